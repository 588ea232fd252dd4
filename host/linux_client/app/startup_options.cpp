/*
 * Turns the command line into one StartupOptions and keeps the tables that translate between
 * words, page indices, recording targets and device kinds. Arguments are offered one by one to a
 * row of handlers; the first that claims an argument writes its result, or an error text, into the
 * shared options. Once the arguments have been read, ParseStartupOptions settles what depends on
 * several of them: the default page, and a recording length without a target. The lookup functions
 * at the end search the same tables the handlers use, so accepted words and page numbers agree. An
 * argument that no handler claims is passed over without an error.
 */
#include "host/linux_client/app/startup_options.h"

#include <array>
#include <climits>
#include <string_view>

namespace kavo::host::linux_client {
namespace {

// Alias slots a row does not use stay empty views, which PageRowFor skips.
struct PageIdEntry {
    int key;
    std::string_view id;
    std::array<std::string_view, 3> aliases;
    int page;  // -1: a page this program does not have
};

// `key` and `page` part ways after "app-history", which has no page: "startup" is key 5 but page
// 4, and after "apple-silicon" the gap is two, so "flight-recorder" is key 10 and page 8. Ids and
// aliases must be lower case, because PageRowFor lowers the input before comparing.
constexpr std::array<PageIdEntry, 17> kPageIds{{
    {0, "summary", {}, 0},
    {1, "performance", {}, 1},
    {2, "processes", {"details"}, 2},
    {3, "system-info", {"system"}, 3},
    {4, "app-history", {"apphistory"}, -1},
    {5, "startup", {"startup-apps"}, 4},
    {6, "users", {}, 5},
    {7, "services", {}, 6},
    {8, "power-and-freq", {"power-freq", "power", "powerandfreq"}, 7},
    {9, "apple-silicon", {}, -1},
    {10, "flight-recorder", {"flight", "recorder", "ai"}, 8},
    {11, "connections", {"network-connections"}, 9},
    {12, "installed-apps", {"installedapps", "apps"}, 10},
    {13, "drivers", {"kernel-modules", "modules"}, 11},
    {14, "disk-space", {"diskspace", "disk"}, 12},
    {15, "benchmarks", {"benchmark"}, 13},
    {16, "settings", {}, 14},
}};

struct RecordingPage {
    int page;
    RecordingTarget target;
};
// `page` is the page index from kPageIds, not its key. The row order is also the order of names in
// the --record error text, which is why "disk-space" comes last there.
constexpr std::array<RecordingPage, 6> kRecordingPages{{
    {0, RecordingTarget::Summary},
    {1, RecordingTarget::Performance},
    {7, RecordingTarget::PowerAndFreq},
    {8, RecordingTarget::FlightRecorder},
    {13, RecordingTarget::Benchmarks},
    {12, RecordingTarget::DiskSpace},
}};

struct DeviceWord {
    std::string_view word;
    core::DeviceKind kind;
};
// Two words may share a kind, as "power" and "energy" do. The list of valid words in the --device
// error is written out by hand in ParsePageOption, so a new word has to be added there too.
constexpr std::array<DeviceWord, 10> kDeviceWords{{
    {"cpu", core::DeviceKind::cpu},
    {"memory", core::DeviceKind::memory},
    {"disk", core::DeviceKind::disk},
    {"network", core::DeviceKind::network},
    {"gpu", core::DeviceKind::gpu},
    {"npu", core::DeviceKind::npu},
    {"energy", core::DeviceKind::energy},
    {"power", core::DeviceKind::energy},
    {"thermals", core::DeviceKind::thermals},
    {"temperature", core::DeviceKind::thermals},
}};

// A word an option accepts and the number it stands for.
struct WordChoice {
    std::string_view word;
    int value;
};

constexpr std::array<WordChoice, 2> kThemeWords{{{"dark", 2}, {"light", 1}}};
constexpr std::array<WordChoice, 7> kDisplayWords{{{"color", 0},
                                                   {"mono", 1},
                                                   {"green", 2},
                                                   {"amber", 3},
                                                   {"blue", 4},
                                                   {"red", 5},
                                                   {"purple", 6}}};
constexpr std::array<WordChoice, 3> kWindowSizeWords{{{"normal", 0}, {"narrow", 1}, {"wide", 2}}};
// The only sizes --text-size accepts, in percent; the error text lists them in this order.
constexpr std::array<int, 6> kTextSizes{100, 110, 125, 150, 175, 200};

// Copies by length, so the view need not end in a null character.
QString Latin(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// `text` turns one table item into its printed form, so error texts are built from the same table
// that decides what is accepted.
template <typename Range, typename Text>
QString JoinTable(const Range& range, Text text) {
    QStringList parts;
    for (const auto& item : range) parts << text(item);
    return parts.join(QStringLiteral(", "));
}

// The matching row's page index, or -1 for no row and for rows without a page.
int PageRowFor(const QString& text) {
    if (text.isEmpty()) return -1;
    const QByteArray bytes = text.toLower().toLatin1();
    // The view borrows from `bytes`, which therefore has to be a named local that outlives the
    // loop.
    const std::string_view wanted(bytes.constData(), std::size_t(bytes.size()));
    for (const PageIdEntry& row : kPageIds) {
        bool match = row.id == wanted;
        for (std::string_view alias : row.aliases)
            match = match || (!alias.empty() && alias == wanted);
        // A known row without a page ends the search too: "app-history" gives -1 here, the same as
        // an unknown word.
        if (match) return row.page;
    }
    return -1;
}

// True for the first word, false for the second; any other word leaves the choice to the desktop.
std::optional<bool> EitherWord(const QString& value, QStringView yes, QStringView no) {
    // The comparison is case-sensitive and the callers do not lower the value, so "Dark" counts as
    // any other word.
    if (value == yes) return true;
    if (value == no) return false;
    return std::nullopt;
}

// The value after "name" when the argument begins with it.
std::optional<QString> ValueOf(const QString& argument, QLatin1StringView name) {
    // `name` includes the "=", so "--capture=" does not match "--capture-scope=page". An argument
    // that stops at the "=" yields an empty string rather than nullopt: the option is still
    // recognised, and its handler decides about the empty value.
    if (!argument.startsWith(name)) return std::nullopt;
    return argument.mid(name.size());
}

// Parsing goes on after a failure, and a later failure replaces the message of an earlier one.
void Fail(StartupOptions& options, const QString& message) { options.error = message; }

// The three texts go in through a single arg call, so a "%1" typed by the user inside `value` is
// printed as it is and not filled in.
QString ValuesError(QLatin1StringView option, const QString& value, const QString& valid) {
    return QStringLiteral("unknown %1 value '%2'. Valid values: %3").arg(option, value, valid);
}

// Like the other handlers, returns true once the argument is recognised, even when its value is
// rejected; false only means that the next handler should try.
bool ParseCaptureOrRecordOption(const QString& argument, StartupOptions& options) {
    if (auto value = ValueOf(argument, QLatin1StringView("--capture="))) {
        options.automation = true;
        options.capturePath = *value;
        return true;
    }
    if (auto value = ValueOf(argument, QLatin1StringView("--capture-scope="))) {
        options.automation = true;
        const QString scope = value->toLower();
        if (scope == u"window")
            options.captureScopePage = false;
        else if (scope == u"page")
            options.captureScopePage = true;
        else
            Fail(options, ValuesError(QLatin1StringView("--capture-scope"), scope,
                                      QStringLiteral("window, page")));
        return true;
    }
    if (auto value = ValueOf(argument, QLatin1StringView("--record="))) {
        options.automation = true;
        // A rejected name also clears a target that an earlier --record had set.
        options.recordTarget = ParseRecordingTarget(*value);
        if (!options.recordTarget)
            Fail(options,
                 ValuesError(QLatin1StringView("--record"), *value, RecordingTargetNames()));
        // Five seconds unless a length is already there, so the two options work in either order:
        // "--record-seconds=20 --record=summary" keeps 20, and the reverse order replaces the 5
        // with 20.
        if (options.recordSeconds < 1) options.recordSeconds = 5;
        return true;
    }
    if (auto value = ValueOf(argument, QLatin1StringView("--record-seconds="))) {
        options.automation = true;
        bool ok = false;
        const qlonglong n = value->toLongLong(&ok, 10);
        // toLongLong accepts a leading '+' and blanks the option does not.
        const bool plainDigits =
            !value->isEmpty() && std::all_of(value->begin(), value->end(),
                                             [](QChar c) { return c >= u'0' && c <= u'9'; });
        // The range is checked on the 64-bit number before it is narrowed to int: "2147483648" is
        // one above INT_MAX and fails here instead of wrapping. "0", "+5" and an empty value fail
        // as well.
        if (ok && plainDigits && n >= 1 && n <= INT_MAX)
            options.recordSeconds = int(n);
        else
            Fail(options, QStringLiteral("unknown --record-seconds value '%1'. Valid values: a "
                                         "whole number of seconds, 1 or more")
                              .arg(*value));
        return true;
    }
    return false;
}

// "--smoke" sets nothing but `automation`; ParseStartupOptions then supplies page 0 unless another
// argument chose a page or asked to cycle them.
bool ParseAutomationSwitch(const QString& argument, StartupOptions& options) {
    if (argument == u"--smoke") {
        options.automation = true;
        return true;
    }
    if (argument == u"--cycle-pages") {
        options.automation = true;
        options.cyclePages = true;
        return true;
    }
    return false;
}

// The options here all write `options.page`, so the last accepted one decides the page. The
// literal indices 3, 12 and 1 are the rows "system-info", "disk-space" and "performance" of
// kPageIds and must change with them.
bool ParsePageOption(const QString& argument, StartupOptions& options) {
    if (auto value = ValueOf(argument, QLatin1StringView("--page="))) {
        options.automation = true;
        // An unknown id, or one without a page such as "app-history", leaves the page empty even
        // if an earlier option had set it.
        options.page = PageIndexForId(*value);
        if (!options.page)
            Fail(options, ValuesError(QLatin1StringView("--page"), *value, ValidPageIds()));
        return true;
    }
    if (auto value = ValueOf(argument, QLatin1StringView("--system-info-category="))) {
        options.automation = true;
        const QString category = value->trimmed();
        if (category.isEmpty()) {
            Fail(options, QStringLiteral("--system-info-category requires a category id, such as "
                                         "providers or capabilities"));
        } else {
            // Only emptiness is checked here; any other category text is passed on trimmed.
            options.page = 3;
            options.systemInfoCategory = category;
        }
        return true;
    }
    // Matches the bare word or the form with "=", so "--scanner" is not taken for this option.
    if (argument == u"--scan" || argument.startsWith(u"--scan=")) {
        options.automation = true;
        options.page = 12;
        // 7 is the length of "--scan=": "--scan=/home" leaves "/home". The bare switch gives an
        // empty path.
        options.scanPath = argument == u"--scan" ? QString() : argument.mid(7);
        return true;
    }
    if (auto value = ValueOf(argument, QLatin1StringView("--device="))) {
        options.automation = true;
        // DeviceKindForOptionText compares exactly and its words are lower case, so "GPU" has to
        // be lowered first.
        const QString word = value->toLower();
        if (auto kind = DeviceKindForOptionText(word)) {
            options.page = 1;
            options.device = kind;
        } else {
            Fail(options, ValuesError(QLatin1StringView("--device"), word,
                                      QStringLiteral("cpu, memory, disk, network, gpu, npu, "
                                                     "energy, thermals")));
        }
        return true;
    }
    return false;
}

// Unlike --page, this neither sets `automation` nor reports an unknown id, which just leaves
// `startPage` empty.
bool ParseStartPageOption(const QString& argument, StartupOptions& options) {
    auto value = ValueOf(argument, QLatin1StringView("--start-page="));
    if (!value) return false;
    options.startPage = PageIndexForId(*value);
    return true;
}

// Neither option sets `automation` or fails. An unrecognised word stores nullopt, which also
// clears an earlier value.
bool ParseSystemAppearanceOption(const QString& argument, StartupOptions& options) {
    if (auto value = ValueOf(argument, QLatin1StringView("--system-color-scheme="))) {
        options.systemColorScheme = EitherWord(*value, u"dark", u"light");
        return true;
    }
    if (auto value = ValueOf(argument, QLatin1StringView("--system-contrast="))) {
        options.systemContrastHigh = EitherWord(*value, u"high", u"normal");
        return true;
    }
    return false;
}

// Reads "option" (which ends in "=") and a word, in any letter case, into `target` by `words`; true
// when the argument is this option. An unknown word fails the command line, unless `keepAccepted`
// and an earlier word was accepted.
template <std::size_t N>
bool ParseWordOption(const QString& argument, QLatin1StringView option,
                     const std::array<WordChoice, N>& words, std::optional<int>& target,
                     StartupOptions& options, bool keepAccepted = false) {
    const auto value = ValueOf(argument, option);
    if (!value) return false;
    options.automation = true;
    const QString word = value->toLower();
    for (const WordChoice& choice : words) {
        if (word == Latin(choice.word)) {
            target = choice.value;
            return true;
        }
    }
    // With `keepAccepted`, "--display=green --display=pink" stays at 2 without an error. In the
    // reverse order the error is set first and remains, although green is then stored. chopped(1)
    // drops the "=", so the message names "--display".
    if (!keepAccepted || !target)
        Fail(options,
             ValuesError(option.chopped(1), word, JoinTable(words, [](const WordChoice& choice) {
                             return Latin(choice.word);
                         })));
    return true;
}

// The first call that recognises the argument returns true and stops the chain, so the options
// behind it are not tried.
bool ParseLookOption(const QString& argument, StartupOptions& options) {
    // A rejected colour after an accepted one keeps the accepted one.
    return ParseWordOption(argument, QLatin1StringView("--theme="), kThemeWords, options.theme,
                           options) ||
           ParseWordOption(argument, QLatin1StringView("--display="), kDisplayWords,
                           options.displayColor, options, true) ||
           ParseWordOption(argument, QLatin1StringView("--window-size="), kWindowSizeWords,
                           options.windowSize, options);
}

bool ParseTextSizeOption(const QString& argument, StartupOptions& options) {
    auto value = ValueOf(argument, QLatin1StringView("--text-size="));
    if (!value) return false;
    options.automation = true;
    bool ok = false;
    const uint n = value->toUInt(&ok, 10);
    const bool plainDigits =
        !value->isEmpty() &&
        std::all_of(value->begin(), value->end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // "+125" converts to 125 but is not plain digits, and "120" is a number outside the list; both
    // end in the error.
    if (ok && plainDigits &&
        std::find(kTextSizes.begin(), kTextSizes.end(), int(n)) != kTextSizes.end() && n <= 200) {
        options.textSizePercent = int(n);
    } else {
        Fail(options,
             ValuesError(QLatin1StringView("--text-size"), *value,
                         JoinTable(kTextSizes, [](int size) { return QString::number(size); })));
    }
    return true;
}

// The two switches share one field, so the later one wins. --popout-skin stores only the skin and
// leaves `popoutMode` as it is.
bool ParsePopoutOption(const QString& argument, StartupOptions& options) {
    if (argument == u"--show-popout") {
        options.automation = true;
        options.popoutMode = PopoutMode::Topmost;
        return true;
    }
    if (argument == u"--show-desktop-widget") {
        options.automation = true;
        options.popoutMode = PopoutMode::Desktop;
        return true;
    }
    if (auto value = ValueOf(argument, QLatin1StringView("--popout-skin="))) {
        options.automation = true;
        const QString id = value->trimmed();
        if (id.isEmpty())
            Fail(options, QStringLiteral("--popout-skin requires a non-empty skin identifier"));
        else
            options.popoutSkinId = id.toStdString();
        return true;
    }
    return false;
}

using OptionHandler = bool (*)(const QString&, StartupOptions&);
// No argument matches two handlers, so their order does not affect the result. The size must equal
// the number of entries: a larger one would leave null pointers that ParseStartupOptions would
// call.
constexpr std::array<OptionHandler, 8> kHandlers{
    ParseCaptureOrRecordOption,  ParseAutomationSwitch, ParsePageOption,     ParseStartPageOption,
    ParseSystemAppearanceOption, ParseLookOption,       ParseTextSizeOption, ParsePopoutOption,
};

}  // namespace

StartupOptions ParseCommandLine(int argc, char** argv) {
    QStringList arguments;
    // Starts at 1 because argv[0] is the program itself.
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return ParseStartupOptions(arguments);
}

StartupOptions ParseStartupOptions(const QStringList& arguments) {
    StartupOptions options;
    for (const QString& argument : arguments) {
        for (OptionHandler handler : kHandlers) {
            if (handler(argument, options)) break;
        }
    }
    // An automated run without a chosen page starts on page 0, except when it cycles through them.
    // "--start-page=users" alone does not set `automation`, so `page` stays empty.
    if (!arguments.isEmpty() && options.automation && !options.cyclePages && !options.page)
        options.page = 0;
    // Checked after the loop because --record may follow --record-seconds. A rejected --record
    // also leaves a length of at least 1 and no target; the test for an earlier error keeps its
    // more precise message from being overwritten.
    if (options.recordSeconds > 0 && !options.recordTarget && !options.error)
        options.error =
            QStringLiteral("--record-seconds needs --record=<target> to say what to film");
    return options;
}

std::optional<int> PageIndexForId(const QString& id) {
    const int page = PageRowFor(id);
    if (page < 0) return std::nullopt;
    return page;
}

QString PageIdForIndex(int index) {
    for (const PageIdEntry& row : kPageIds) {
        // The check for a negative index matters: rows without a page hold -1, so without it -1
        // would return "app-history".
        if (row.page == index && index >= 0) return Latin(row.id);
    }
    return {};
}

QString ValidPageIds() {
    QStringList ids;
    // Goes by page index rather than by table row, which puts the ids in page order and leaves out
    // the rows without a page.
    for (int page = 0; page < kPageCount; ++page) ids << PageIdForIndex(page);
    return ids.join(QStringLiteral(", "));
}

std::optional<core::DeviceKind> DeviceKindForOptionText(const QString& word) {
    for (const DeviceWord& entry : kDeviceWords) {
        if (word == Latin(entry.word)) return entry.kind;
    }
    return std::nullopt;
}

std::optional<RecordingTarget> ParseRecordingTarget(const QString& value) {
    // Aliases and any letter case work here too: "Disk" gives page 12 and so DiskSpace.
    // "processes" gives page 2 and an unknown word -1; neither is in kRecordingPages, so both
    // yield nullopt.
    const int page = PageRowFor(value);
    for (const RecordingPage& entry : kRecordingPages) {
        if (entry.page == page) return entry.target;
    }
    return std::nullopt;
}

int RecordingTargetPage(RecordingTarget target) {
    for (const RecordingPage& entry : kRecordingPages) {
        if (entry.target == target) return entry.page;
    }
    return 0;
}

RecordingTarget CurrentRecordingTarget(int pageIndex) {
    for (const RecordingPage& entry : kRecordingPages) {
        if (entry.page == pageIndex) return entry.target;
    }
    // A page that cannot be recorded, such as 2, falls back to the summary.
    return RecordingTarget::Summary;
}

// Takes the target as a plain number, and one that matches no target gives an empty view. A
// returned id points into kPageIds, so it stays valid for the life of the program.
std::string_view RecordingTargetPageId(int target) {
    for (const RecordingPage& entry : kRecordingPages) {
        if (int(entry.target) != target) continue;
        for (const PageIdEntry& row : kPageIds)
            if (row.page == entry.page) return row.id;
    }
    return {};
}

QString RecordingTargetNames() {
    return JoinTable(kRecordingPages,
                     [](const RecordingPage& entry) { return PageIdForIndex(entry.page); });
}

}  // namespace kavo::host::linux_client
