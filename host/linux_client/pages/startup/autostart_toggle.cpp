/*
 * Switches an XDG autostart entry on or off by rewriting two keys of its text.
 * ToggleAutostartEntry reads the entry, passes its bytes to RewriteAutostartEntry with the
 * opposite state, and writes the result to a target path. That target is the entry's own path, or,
 * for a machine entry, a file of the same name under UserAutostartDirectory. A failure at any step
 * before the write returns a message and leaves the disk untouched.
 */
#include "host/linux_client/pages/startup/autostart_toggle.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <vector>

#include "core/io/durable_files.h"
#include "host/linux_client/app/user_files.h"
#include "host/linux_client/app/user_folders.h"

namespace kavo::host::linux_client {
namespace {

constexpr std::string_view kAutostartBlanks = " \t\r\n";

// The result is a view into `text`, so it is valid only as long as the caller's buffer. Text made
// of blanks alone gives an empty view.
std::string_view AutostartTrim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kAutostartBlanks);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kAutostartBlanks);
    return text.substr(first, last - first + 1);
}

}  // namespace

// Works line by line, so comments, unknown keys, other groups and the order of lines come through
// unchanged.
AutostartRewrite RewriteAutostartEntry(std::string_view bytes, bool enabled) {
    const std::string hiddenLine = enabled ? "Hidden=false" : "Hidden=true";
    const std::string gnomeLine =
        enabled ? "X-GNOME-Autostart-enabled=true" : "X-GNOME-Autostart-enabled=false";
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) {
            // The piece after the last newline is kept even when empty. "a\n" becomes "a" and "",
            // and joining them restores the final newline.
            lines.emplace_back(bytes.substr(start));
            break;
        }
        lines.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }

    bool inGroup = false;
    bool found = false;
    bool hasHidden = false;
    bool hasGnome = false;
    std::size_t insertAt = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = AutostartTrim(lines[i]);
        if (line.empty()) continue;
        if (line.front() == '[') {
            // Any other header ends the group, so a Hidden key in an action's group, for example,
            // is left alone.
            inGroup = line == "[Desktop Entry]";
            if (inGroup) {
                found = true;
                insertAt = i + 1;
            }
            continue;
        }
        if (!inGroup) continue;
        // Moves past each non-blank line of the group, comments included, but not past blank ones,
        // so added keys land before the blank lines that separate the next group. For "[Desktop
        // Entry]", "Name=A", "" it ends at 2.
        insertAt = i + 1;
        if (line.front() == '#') continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = AutostartTrim(line.substr(0, equals));
        if (key == "Hidden") {
            // Every occurrence is replaced, so duplicate keys cannot disagree. The count of lines
            // stays the same, which keeps `insertAt` valid.
            lines[i] = hiddenLine;
            hasHidden = true;
        } else if (key == "X-GNOME-Autostart-enabled") {
            lines[i] = gnomeLine;
            hasGnome = true;
        }
    }
    if (!found) return {};
    // The increment puts the second key after this one: with `insertAt` 2, Hidden goes to index 2
    // and the GNOME key to 3.
    if (!hasHidden) lines.insert(lines.begin() + std::ptrdiff_t(insertAt++), hiddenLine);
    if (!hasGnome) lines.insert(lines.begin() + std::ptrdiff_t(insertAt), gnomeLine);

    AutostartRewrite rewrite;
    rewrite.ok = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) rewrite.text += '\n';
        rewrite.text += lines[i];
    }
    return rewrite;
}

// A relative or empty configuration path is ignored in favour of the home folder. "/home/u/cfg//"
// gives "/home/u/cfg/autostart".
QString UserAutostartDirectory(const QByteArray& xdgConfigHome, const QString& homeDirectory) {
    const auto trim = [](QString text) {
        static const QString blanks = QStringLiteral(" \t\r\n");
        qsizetype first = 0;
        qsizetype last = text.size();
        while (first < last && blanks.contains(text[first])) ++first;
        while (last > first && blanks.contains(text[last - 1])) --last;
        return text.mid(first, last - first);
    };
    QString config = trim(QString::fromUtf8(xdgConfigHome));
    if (config.startsWith(QLatin1Char('/'))) {
        while (config.size() > 1 && config.endsWith(QLatin1Char('/'))) config.chop(1);
        // The loop above keeps a lone "/", which would otherwise produce "//autostart" here.
        if (config == QStringLiteral("/")) return QStringLiteral("/autostart");
        return config + QStringLiteral("/autostart");
    }
    const QString home = trim(homeDirectory);
    if (home.isEmpty()) return {};
    return home + QStringLiteral("/.config/autostart");
}

AutostartToggleEnvironment CurrentAutostartToggleEnvironment() {
    // The user's folders: in an elevated run the process's own HOME and XDG_CONFIG_HOME are
    // root's.
    return {QFile::encodeName(UserWritableLocation(QStandardPaths::GenericConfigLocation)),
            UserWritableLocation(QStandardPaths::HomeLocation)};
}

core::StartupState ToggledStartupState(core::StartupState state) {
    return state == core::StartupState::enabled ? core::StartupState::disabled
                                                : core::StartupState::enabled;
}

UserFileOutcome ToggleAutostartEntry(const core::StartupItemSnapshot& item,
                                     const AutostartToggleEnvironment& environment) {
    const std::filesystem::path source = std::filesystem::path(item.location) / item.entryName;
    std::filesystem::path target = source;
    const bool enable = ToggledStartupState(item.state) == core::StartupState::enabled;
    const auto failed = [](std::string message) {
        return UserFileOutcome{false, std::move(message), {}};
    };

    // Only the target moves; the text still comes from the machine's file. The file name must stay
    // the same, because it is what makes the user's copy take precedence.
    if (item.source == core::StartupSource::machineXdgAutostart) {
        const QString directory =
            UserAutostartDirectory(environment.xdgConfigHome, environment.homeDirectory);
        if (directory.isEmpty()) return failed("no autostart folder for this user");
        target = std::filesystem::path(directory.toStdString()) / item.entryName;
    }

    // Read and written as the user's files of this run are: in an elevated run by the user-side
    // helper, with the user's rights, so a link the user placed leads only where the user may
    // write anyway.
    UserFiles& files = environment.files != nullptr ? *environment.files : UserFilesInUse();
    const core::FileReadResult read = files.ReadFile(source, kAutostartEntryLimit);
    if (read.status == core::FileReadStatus::tooLarge)
        return failed(source.string() + ": larger than an autostart entry may be");
    if (read.status == core::FileReadStatus::notRegularFile)
        return failed(source.string() + ": not a regular file");
    // A missing file has its own status, so its error code is supplied here; other failures carry
    // theirs in `read.error`.
    if (read.status != core::FileReadStatus::ok) {
        const std::error_code error =
            read.status == core::FileReadStatus::missing
                ? std::make_error_code(std::errc::no_such_file_or_directory)
                : read.error;
        return failed(source.string() + ": " + error.message());
    }
    const std::string& bytes = read.bytes;

    const AutostartRewrite rewrite = RewriteAutostartEntry(std::string_view(bytes), enable);
    // Stops before the write, since the rewrite's text is empty in this case.
    if (!rewrite.ok) return failed(source.string() + ": no [Desktop Entry] group");
    return files.WriteFile(target, rewrite.text, kAutostartEntryMode);
}

}  // namespace kavo::host::linux_client
