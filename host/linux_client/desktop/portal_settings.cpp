/*
 * Finds out whether the desktop prefers a dark scheme or high contrast, once on request and then
 * through change signals. Single reads open a connection of their own and, without a clear answer
 * from the portal, turn to the toolkits' settings files and, for contrast, to environment
 * variables too. The watcher holds one connection for its lifetime, serviced by the pump on the Qt
 * loop, and passes each relevant change to a callback on a later loop turn.
 */
#include "host/linux_client/desktop/portal_settings.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QStandardPaths>
#include <cstring>
#include <utility>

#include "core/text/ascii.h"
#include "host/linux_client/app/user_files.h"
#include "host/linux_client/app/user_folders.h"
#include "host/linux_client/desktop/desktop_bus_pump.h"
#include "host/linux_client/desktop/portal_names.h"
#include "host/linux_client/desktop/session_appearance.h"
#include "providers/dbus/sd_bus_binding.h"

namespace kavo::host::linux_client {

using namespace providers;

namespace detail {

// File-local to this program: reached only through InstallPortalSettingsWatcher.
class PortalSettingsWatcher : public QObject {
  public:
    PortalSettingsWatcher(QObject* parent, std::function<void(std::optional<bool>)> onColorScheme,
                          std::function<void(bool)> onContrast)
        : QObject(parent),
          onColorScheme_(std::move(onColorScheme)),
          onContrast_(std::move(onContrast)) {}

    ~PortalSettingsWatcher() override {
        // The pump goes first because its notifiers watch the connection's descriptor; the match
        // slot is released before the bus it belongs to.
        pump_.Detach();
        SdBusSlotUnref(match_);
        SdBusUnref(bus_);
    }

    void Start();

  private:
    static int OnSettingChanged(sd_bus_message* message, void* userData, sd_bus_error*);

    std::function<void(std::optional<bool>)> onColorScheme_;
    std::function<void(bool)> onContrast_;
    sd_bus* bus_ = nullptr;
    sd_bus_slot* match_ = nullptr;
    DesktopBusPump pump_;
};

// On failure the watcher simply stays idle and its callbacks do not run; whatever was opened by
// then is released in the destructor.
void PortalSettingsWatcher::Start() {
    if (SdBusOpenUser(&bus_) < 0) {
        bus_ = nullptr;
        return;
    }
    // Only the portal itself speaks for the desktop's settings; any other client could send
    // the same signal on the same path.
    if (SdBusMatchSignalAsync(bus_, &match_, kPortalService, kPortalObject,
                              "org.freedesktop.portal.Settings", "SettingChanged",
                              &PortalSettingsWatcher::OnSettingChanged, &SdBusIgnoreMessage,
                              this) < 0) {
        match_ = nullptr;
        return;
    }
    if (!pump_.Attach(this, bus_)) return;
    // The match was only queued by the asynchronous call. This first drain gets it sent and sets
    // up the write notifier and the timer.
    pump_.Pump();
}

int PortalSettingsWatcher::OnSettingChanged(sd_bus_message* message, void* userData,
                                            sd_bus_error*) {
    auto* self = static_cast<PortalSettingsWatcher*>(userData);
    const char* space = nullptr;
    const char* key = nullptr;
    // Fields are read in message order: namespace, key, then the variant with the value. Signals
    // for other settings are dropped before the variant is opened.
    if (SdBusMessageRead(message, "ss", &space, &key) <= 0 || !space || !key) return 0;
    if (std::strcmp(space, kAppearanceNamespace) != 0) return 0;
    const bool isScheme = std::strcmp(key, "color-scheme") == 0;
    const bool isContrast = std::strcmp(key, "contrast") == 0;
    if (!isScheme && !isContrast) return 0;
    std::uint32_t value = 0;
    if (SdBusMessageEnterContainer(message, 'v', "u") <= 0) return 0;
    if (SdBusMessageRead(message, "u", &value) <= 0) return 0;
    if (isScheme && self->onColorScheme_) {
        // 1 becomes dark and 2 light; any other value, such as 0, is passed on as an empty
        // optional, without the settings-file fallback of ReadPortalColorScheme.
        std::optional<bool> dark;
        if (value == 1) dark = true;
        if (value == 2) dark = false;
        // Queued so that the callback runs outside sd-bus's message dispatch. With the watcher as
        // context, Qt drops the call if the watcher is destroyed first.
        QMetaObject::invokeMethod(
            self, [self, dark] { self->onColorScheme_(dark); }, Qt::QueuedConnection);
    } else if (isContrast && self->onContrast_) {
        // A portal value of 0 can still report high contrast when a theme name asks for it. The
        // files and variables are consulted only if the value is not 1.
        const bool high = value == 1 || DesktopThemeSuggestsHighContrast();
        QMetaObject::invokeMethod(
            self, [self, high] { self->onContrast_(high); }, Qt::QueuedConnection);
    }
    return 0;
}

}  // namespace detail

namespace {

constexpr int kPortalReadTimeoutMs = 200;

std::optional<std::uint32_t> ReadPortalSettingOnce(const char* key) {
    sd_bus* bus = nullptr;
    if (SdBusOpenUser(&bus) < 0) return std::nullopt;
    const auto value = ReadAppearanceSetting(bus, key, kPortalReadTimeoutMs);
    SdBusUnref(bus);
    return value;
}

// Everything except an empty text, "0" and "false" counts as true, so "1" and "yes" both do. The
// result always holds a value; a missing key is handled by the caller.
std::optional<bool> PortalIniBool(const QString& text) {
    const QString lowered = text.trimmed().toLower();
    return !(lowered.isEmpty() || lowered == u"0" || lowered == u"false");
}

QString UserConfigFolder() { return UserWritableLocation(QStandardPaths::GenericConfigLocation); }

// A desktop settings file is a few lines; a larger one is not read.
constexpr std::uint64_t kUserIniLimit = 256 * 1024;

// The user's desktop files are read as the user's files of this run are (in an elevated run by
// the user-side helper), and the few keys asked for are taken from the text here rather than by
// Qt's reader, which opens by path and reads its own dialect of the format.
std::optional<QString> UserIniValue(const QString& path, const QString& key) {
    const core::FileReadResult read =
        UserFilesInUse().ReadFile(QFile::encodeName(path).toStdString(), kUserIniLimit);
    if (read.status != core::FileReadStatus::ok) return std::nullopt;
    // "Settings/gtk-theme-name" looks for gtk-theme-name under [Settings]; a key without a slash,
    // such as "ColorScheme", is looked for under [General].
    const qsizetype slash = key.indexOf(u'/');
    const QString group = slash < 0 ? QStringLiteral("General") : key.left(slash);
    const QString name = slash < 0 ? key : key.mid(slash + 1);
    // Entries ahead of the first header count as part of [General].
    QString current = QStringLiteral("General");
    for (const QString& raw : QString::fromUtf8(read.bytes).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            current = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Skips lines without "=" or with nothing before it. Names are compared with case, and the
        // first match in the file wins.
        if (equals <= 0 || current != group || line.left(equals).trimmed() != name) continue;
        QString value = line.mid(equals + 1).trimmed();
        // The length test keeps a value that is one lone quote mark from matching as both the
        // opening and the closing quote.
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return std::nullopt;
}

}  // namespace

// A failed read and a portal value other than 1 or 2 are treated alike: both leave the decision to
// the GTK files.
std::optional<bool> ReadPortalColorScheme() {
    const auto value = ReadPortalSettingOnce("color-scheme");
    if (value == 1u) return true;
    if (value == 2u) return false;
    return ReadGtkPreferDarkTheme();
}

bool ReadPortalContrast() {
    if (ReadPortalSettingOnce("contrast") == 1u) return true;
    return DesktopThemeSuggestsHighContrast();
}

std::optional<bool> ReadGtkPreferDarkTheme() {
    const QString folder = UserConfigFolder();
    if (folder.isEmpty()) return std::nullopt;
    const QString key = QStringLiteral("Settings/gtk-application-prefer-dark-theme");
    // The first file that has the key decides, even with a false value: 0 in gtk-4.0 gives false
    // although gtk-3.0 may say 1.
    for (const char* toolkit : {"gtk-4.0", "gtk-3.0"}) {
        const QString path =
            folder + u'/' + QLatin1StringView(toolkit) + QStringLiteral("/settings.ini");
        if (const std::optional<QString> value = UserIniValue(path, key))
            return PortalIniBool(*value);
    }
    return std::nullopt;
}

// A missing folder, file or key gives an empty string, which callers can't tell from an empty
// value.
QString ReadUserConfigIniValue(const QString& relativePath, const QString& key) {
    const QString folder = UserConfigFolder();
    if (folder.isEmpty()) return {};
    return UserIniValue(folder + u'/' + relativePath, key).value_or(QString());
}

// Finds "high" and "contrast" in any ASCII case, joined directly or by one blank, hyphen or
// underscore: "HighContrastInverse" and "high-contrast" match, but two blanks between the words do
// not.
bool MentionsHighContrast(std::string_view text) {
    const auto matchesAt = [text](std::size_t at, std::string_view word) {
        // substr throws if the start lies past the end. Both later starts stay within the text: a
        // match of "high" proves that four characters exist, and next + 1 is used only after next
        // < size.
        return core::EqualsIgnoringAsciiCase(text.substr(at, word.size()), word);
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!matchesAt(at, "high")) continue;
        std::size_t next = at + 4;
        if (matchesAt(next, "contrast")) return true;
        if (next < text.size() && (text[next] == ' ' || text[next] == '-' || text[next] == '_') &&
            matchesAt(next + 1, "contrast"))
            return true;
    }
    return false;
}

// Stops at the first hint, in the order GTK variable, GTK files, Qt variable, KDE colour scheme,
// so a match in a variable saves the file reads after it.
bool DesktopThemeSuggestsHighContrast() {
    const auto mentions = [](const QByteArray& text) {
        return MentionsHighContrast(std::string_view(text.constData(), text.size()));
    };
    if (mentions(qgetenv("GTK_THEME"))) return true;
    const QString themeKey = QStringLiteral("Settings/gtk-theme-name");
    for (const char* file : {"gtk-4.0/settings.ini", "gtk-3.0/settings.ini"}) {
        if (mentions(ReadUserConfigIniValue(QLatin1StringView(file), themeKey).toUtf8()))
            return true;
    }
    if (mentions(qgetenv("QT_STYLE_OVERRIDE"))) return true;
    // Qt's INI reader files the entries of a [General] group as top-level keys.
    return mentions(
        ReadUserConfigIniValue(QStringLiteral("kdeglobals"), QStringLiteral("ColorScheme"))
            .toUtf8());
}

void InstallPortalSettingsWatcher(QObject* parent,
                                  std::function<void(std::optional<bool>)> onColorScheme,
                                  std::function<void(bool)> onContrast) {
    // Owned by the parent through Qt's object tree and not returned; destroying the parent ends
    // the watch.
    auto* watcher =
        new detail::PortalSettingsWatcher(parent, std::move(onColorScheme), std::move(onContrast));
    watcher->Start();
}

}  // namespace kavo::host::linux_client
