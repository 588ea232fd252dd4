#include "host/linux_client/pages/installed_apps/appimage_trash_set.h"

#include <QFile>
#include <QFileInfo>
#include <stop_token>
#include <system_error>

#include "providers/apps/desktop_entry_census.h"

namespace kavo::host::linux_client::installed_apps {

namespace {

bool EndsWithAppImageSuffix(std::string_view text) {
    constexpr std::string_view kSuffix = ".appimage";
    if (text.size() < kSuffix.size()) return false;
    const std::string_view tail = text.substr(text.size() - kSuffix.size());
    for (std::size_t i = 0; i < kSuffix.size(); ++i) {
        char c = tail[i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != kSuffix[i]) return false;
    }
    return true;
}

bool IsExecBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<std::string> LauncherProgram(std::string_view exec) {
    std::size_t at = 0;
    while (true) {
        while (at < exec.size() && IsExecBlank(exec[at])) ++at;
        if (at == exec.size()) return std::nullopt;
        std::string_view word;
        if (exec[at] == '"') {
            const std::size_t close = exec.find('"', at + 1);
            if (close == std::string_view::npos) return std::nullopt;
            word = exec.substr(at + 1, close - at - 1);
            at = close + 1;
        } else {
            std::size_t end = at;
            while (end < exec.size() && !IsExecBlank(exec[end])) ++end;
            word = exec.substr(at, end - at);
            at = end;
        }
        if (word == "env" || word.find('=') != std::string_view::npos) continue;
        if (word.empty()) return std::nullopt;
        if (EndsWithAppImageSuffix(word)) return std::string(word);
        std::error_code error;
        const std::filesystem::path resolved = std::filesystem::canonical(word, error);
        if (error || !EndsWithAppImageSuffix(resolved.native())) return std::nullopt;
        return resolved.native();
    }
}

std::vector<std::filesystem::path> FindAppImageTrashPaths(
    const std::string& appImage, const std::vector<providers::ApplicationsDirectory>& directories) {
    std::vector<std::filesystem::path> paths{appImage};
    for (const providers::DesktopApplicationEntry& entry :
         providers::CollectDesktopApplicationEntries(directories, std::stop_token())) {
        const std::optional<std::string> program = LauncherProgram(entry.exec);
        if (program && *program == appImage) paths.emplace_back(entry.path);
    }
    return paths;
}

void ResolveAppImage(Plan& plan, const std::vector<providers::ApplicationsDirectory>& directories) {
    plan.trashPaths = FindAppImageTrashPaths(plan.key, directories);
    plan.explanation = QCoreApplication::translate(
        "InstalledAppsWidget",
        "The AppImage and the desktop entries that launch it will be moved to the Trash, so "
        "this can be undone until you empty it. Documents and other files you created are left "
        "alone.");
}

bool MovePlanToTrash(Plan& plan) {
    for (const std::filesystem::path& path : plan.trashPaths) {
        const QString name = QString::fromStdString(path.native());
        const qint64 size = QFileInfo(name).size();
        QFile file(name);
        if (file.moveToTrash()) {
            ++plan.movedCount;
            if (size >= 0) plan.movedBytes += std::uint64_t(size);
        } else {
            plan.trashFailures << JoinWithDash(QFileInfo(name).fileName(), file.errorString());
        }
    }
    return plan.trashFailures.isEmpty();
}

QString TrashFailureMessage(const Plan& plan) {
    return QCoreApplication::translate("InstalledAppsWidget", "These could not be removed:") +
           QLatin1Char(' ') + plan.trashFailures.join(QStringLiteral("; "));
}

}  // namespace kavo::host::linux_client::installed_apps
