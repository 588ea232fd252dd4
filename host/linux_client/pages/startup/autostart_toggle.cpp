#include "host/linux_client/pages/startup/autostart_toggle.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <vector>

#include "core/io/durable_files.h"
#include "host/linux_client/app/invoking_user.h"

namespace kavo::host::linux_client {
namespace {

constexpr std::string_view kAutostartBlanks = " \t\r\n";

std::string_view AutostartTrim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kAutostartBlanks);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kAutostartBlanks);
    return text.substr(first, last - first + 1);
}

// Makes every missing folder of `directory`, one level at a time, and lists the ones made, so
// that exactly those are handed over: folders that were there keep their owners.
bool MakeAutostartFolders(const std::filesystem::path& directory,
                          std::vector<std::filesystem::path>& created) {
    std::filesystem::path prefix;
    for (const std::filesystem::path& part : directory) {
        prefix /= part;
        if (prefix == prefix.root_path()) continue;
        if (::mkdir(prefix.c_str(), 0700) == 0) {
            created.push_back(prefix);
            continue;
        }
        if (errno != EEXIST) return false;
    }
    struct stat status {};
    return ::stat(directory.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

AutostartRewrite RewriteAutostartEntry(std::string_view bytes, bool enabled) {
    const std::string hiddenLine = enabled ? "Hidden=false" : "Hidden=true";
    const std::string gnomeLine =
        enabled ? "X-GNOME-Autostart-enabled=true" : "X-GNOME-Autostart-enabled=false";
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) {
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
            inGroup = line == "[Desktop Entry]";
            if (inGroup) {
                found = true;
                insertAt = i + 1;
            }
            continue;
        }
        if (!inGroup) continue;
        insertAt = i + 1;
        if (line.front() == '#') continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = AutostartTrim(line.substr(0, equals));
        if (key == "Hidden") {
            lines[i] = hiddenLine;
            hasHidden = true;
        } else if (key == "X-GNOME-Autostart-enabled") {
            lines[i] = gnomeLine;
            hasGnome = true;
        }
    }
    if (!found) return {};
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
        if (config == QStringLiteral("/")) return QStringLiteral("/autostart");
        return config + QStringLiteral("/autostart");
    }
    const QString home = trim(homeDirectory);
    if (home.isEmpty()) return {};
    return home + QStringLiteral("/.config/autostart");
}

AutostartToggleEnvironment CurrentAutostartToggleEnvironment() {
    return {qgetenv("XDG_CONFIG_HOME"), QDir::homePath(),
            [](const std::filesystem::path& path) { ChownToInvokingUser(path); }};
}

bool ToggleAutostartEntry(const core::StartupItemSnapshot& item,
                          const AutostartToggleEnvironment& environment) {
    const std::filesystem::path source = std::filesystem::path(item.location) / item.entryName;
    std::filesystem::path target = source;
    const bool enable = item.state != core::StartupState::enabled;
    const auto handToUser = [&environment](const std::filesystem::path& path) {
        if (environment.handToUser) environment.handToUser(path);
    };

    if (item.source == core::StartupSource::machineXdgAutostart) {
        const QString directory =
            UserAutostartDirectory(environment.xdgConfigHome, environment.homeDirectory);
        if (directory.isEmpty()) return false;
        const std::filesystem::path folder = directory.toStdString();
        std::vector<std::filesystem::path> created;
        const bool made = MakeAutostartFolders(folder, created);
        // Every folder made here goes to the user, a new ~/.config included: left to root
        // it would break the user's other programs. Handed over even when a later level
        // failed, so nothing made stays root's.
        for (const std::filesystem::path& path : created) handToUser(path);
        if (!made) return false;
        if (created.empty() || created.back() != folder) handToUser(folder);
        target = folder / item.entryName;
    }

    QFile file(QString::fromStdString(source.string()));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    const qint64 size = file.size();
    if (size < 0 || std::uint64_t(size) > kAutostartEntryLimit) return false;
    const QByteArray bytes = file.read(qint64(kAutostartEntryLimit) + 1);
    if (std::size_t(bytes.size()) > kAutostartEntryLimit) return false;
    file.close();

    const AutostartRewrite rewrite = RewriteAutostartEntry(
        std::string_view(bytes.constData(), std::size_t(bytes.size())), enable);
    if (!rewrite.ok) return false;
    if (!core::WriteFileAtomically(target, rewrite.text)) return false;
    handToUser(target);
    return true;
}

}  // namespace kavo::host::linux_client
