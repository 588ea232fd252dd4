/*
 * Finds the files that belong to an AppImage, moves them to the Trash and records the result in
 * the Plan. ResolveAppImage fills the plan's paths, CurrentTrashMover describes who moves them,
 * and MovePlanToTrash does it, either in this process through Qt or, for a mover marked
 * asInvokingUser, in a child running as that user. The child works from strings prepared
 * beforehand and sends fixed-size reports through a pipe in path order, so a report's position
 * alone ties it to its path. A path that fails adds a text to the plan and does not stop the
 * others.
 */
#include "host/linux_client/pages/installed_apps/appimage_trash_set.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>
#include <cstdint>
#include <stop_token>
#include <system_error>

#include "core/io/write_all.h"
#include "host/linux_client/app/child_process.h"
#include "host/linux_client/app/user_folders.h"
#include "providers/apps/census_environment.h"
#include "providers/apps/census_files.h"
#include "providers/apps/desktop_entry_attribution.h"
#include "providers/apps/desktop_entry_census.h"

namespace kavo::host::linux_client::installed_apps {

namespace {

namespace fs = std::filesystem;

// Names tried in the Trash for one file before giving up: "name", then "stem-1.ext" and on.
constexpr int kTrashNameTries = 100;

// Where a move ended. Only `trash` makes the message name the Trash folder; `becomeUser` is set by
// the parent when the start failed, the other values come from the child.
enum class TrashChildStage : std::int32_t { moved = 0, becomeUser = 1, trash = 2, file = 3 };

// What the child reports for each path, in order, through its pipe: how the move went, and the
// size it saw before (the process that may be root looks at none of the user's files).
struct TrashChildReport {
    TrashChildStage stage = TrashChildStage::moved;
    std::int32_t error = 0;
    // -1 when the size could not be read; the move still counts then, but adds no bytes to the
    // plan.
    std::int64_t size = -1;
};

// Everything the child needs, made before the fork: after it, the child only makes system
// calls, since another thread may have held the allocator's lock when the process forked.
struct TrashPreparedItem {
    std::string source;
    // Parallel to infoPaths: the same index in both is one attempt at a name, so they must stay
    // equally long.
    std::vector<std::string> trashedPaths;
    std::vector<std::string> infoPaths;
    std::string infoText;
};

struct TrashPreparedMove {
    // Parents come before their children, since mkdir makes one level at a time.
    std::vector<std::string> foldersToMake;
    std::string filesFolder;
    std::string infoFolder;
    std::vector<TrashPreparedItem> items;
};

// The number goes before the last extension, so the type stays recognizable: attempt 1 for
// "Tool.AppImage" is "Tool-1.AppImage", attempt 2 for "a.tar.gz" is "a.tar-2.gz".
std::string TrashNameFor(const fs::path& name, int attempt) {
    if (attempt == 0) return name.native();
    return name.stem().native() + "-" + std::to_string(attempt) + name.extension().native();
}

TrashPreparedMove PrepareTrashMove(const std::vector<fs::path>& paths, const fs::path& dataHome,
                                   const QDateTime& deletedAt) {
    TrashPreparedMove prepared;
    const fs::path trash = (dataHome / "Trash").lexically_normal();
    fs::path walked;
    // Collects each prefix of the Trash path except the root: "/home/u/.local/share" gives /home,
    // /home/u, and so on down to the Trash itself, so a missing data folder is made too.
    for (const fs::path& part : trash) {
        walked /= part;
        if (walked != walked.root_path()) prepared.foldersToMake.push_back(walked.native());
    }
    prepared.filesFolder = (trash / "files").native();
    prepared.infoFolder = (trash / "info").native();
    prepared.foldersToMake.push_back(prepared.filesFolder);
    prepared.foldersToMake.push_back(prepared.infoFolder);

    const QByteArray date = deletedAt.toString(Qt::ISODate).toUtf8();
    for (const fs::path& path : paths) {
        TrashPreparedItem item;
        const fs::path source = fs::absolute(path).lexically_normal();
        item.source = source.native();
        // All candidate names are built now, because the child may not allocate memory when it
        // finds one taken.
        for (int attempt = 0; attempt < kTrashNameTries; ++attempt) {
            const std::string name = TrashNameFor(source.filename(), attempt);
            item.trashedPaths.push_back(prepared.filesFolder + "/" + name);
            item.infoPaths.push_back(prepared.infoFolder + "/" + name + ".trashinfo");
        }
        // Slashes stay as they are and other special characters are escaped: "/home/u/My
        // App.AppImage" is stored as "/home/u/My%20App.AppImage".
        const QByteArray encoded =
            QUrl::toPercentEncoding(QString::fromStdString(item.source), "/");
        item.infoText = "[Trash Info]\nPath=" + encoded.toStdString() +
                        "\nDeletionDate=" + date.toStdString() + "\n";
        prepared.items.push_back(std::move(item));
    }
    return prepared;
}

// The freedesktop order: the info file claims the name first, then the file takes it.
TrashChildReport MoveOneToTrash(const TrashPreparedItem& item) {
    for (std::size_t attempt = 0; attempt < item.infoPaths.size(); ++attempt) {
        const char* info = item.infoPaths[attempt].c_str();
        const char* trashed = item.trashedPaths[attempt].c_str();
        // O_EXCL makes the claim atomic: of two programs trashing the same name at once, only one
        // creates the info file and the other sees EEXIST.
        const int fd = ::open(info, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            // A taken name is worth another try; other errors, such as a full disk, concern the
            // Trash itself and end the attempts.
            if (errno == EEXIST) continue;
            return {TrashChildStage::trash, errno};
        }
        const bool written = core::WriteAll(fd, item.infoText).complete;
        // Kept before close, which may overwrite errno. A failed close counts as a failed write
        // too, since the text may not have reached the file.
        const int writeError = errno;
        if (::close(fd) != 0 || !written) {
            const int error = written ? errno : writeError;
            ::unlink(info);
            return {TrashChildStage::trash, error};
        }
        // The Trash may hold a file of this name without an info file, so the claim alone does not
        // prove the name free; RENAME_NOREPLACE keeps that file from being overwritten.
        if (::renameat2(AT_FDCWD, item.source.c_str(), AT_FDCWD, trashed, RENAME_NOREPLACE) == 0)
            return {TrashChildStage::moved, 0};
        // Copied now, because the unlink further down may change errno.
        int error = errno;
        if (error == EINVAL) {
            // A file system without the no-replace flag: the name is checked, then taken.
            struct stat status {};
            // lstat rather than stat, so that a dangling link also counts as a taken name.
            if (::lstat(trashed, &status) == 0) {
                error = EEXIST;
            } else if (::rename(item.source.c_str(), trashed) == 0) {
                return {TrashChildStage::moved, 0};
            } else {
                error = errno;
            }
        }
        ::unlink(info);
        // The info file is gone by now, so a failed move leaves no entry without its file. A taken
        // name leads to the next attempt; anything else, such as EXDEV for a source on another
        // file system, is reported against the file.
        if (error != EEXIST) return {TrashChildStage::file, error};
    }
    return {TrashChildStage::trash, EEXIST};
}

// Borrowed by the child through a plain pointer. `out` is the descriptor number at which the child
// finds the pipe's write end, and must match the mapping in the launch.
struct TrashChildContext {
    int out = 3;
    const TrashPreparedMove* prepared = nullptr;
};

// Runs as the user already: the drop is StartChildProcess's first step.
[[noreturn]] void RunTrashChild(void* context) {
    const auto& [out, prepared] = *static_cast<const TrashChildContext*>(context);
    TrashChildReport shared{};
    // Results are ignored on purpose: the folders usually exist already, and the access check
    // below finds out whether they can be used.
    for (const std::string& folder : prepared->foldersToMake) ::mkdir(folder.c_str(), 0700);
    // Creating or renaming an entry takes both write and search permission on its folder.
    if (::access(prepared->filesFolder.c_str(), W_OK | X_OK) != 0 ||
        ::access(prepared->infoFolder.c_str(), W_OK | X_OK) != 0) {
        shared = {TrashChildStage::trash, errno};
    }
    for (const TrashPreparedItem& item : prepared->items) {
        struct stat status {};
        // Read before the move, after which the source path no longer exists.
        const std::int64_t size =
            ::stat(item.source.c_str(), &status) == 0 ? std::int64_t(status.st_size) : -1;
        // With an unusable Trash no file is touched, but each path still gets a report carrying
        // the shared error, which keeps reports and paths in step.
        TrashChildReport report =
            shared.stage == TrashChildStage::moved ? MoveOneToTrash(item) : shared;
        report.size = size;
        // The raw bytes can be sent as they are because both ends run the same program. If the
        // parent can't be told, the child stops before moving more files. _exit skips the exit
        // handlers and buffered output inherited from the parent.
        if (!core::WriteAll(out, &report, sizeof report).complete) ::_exit(1);
    }
    ::_exit(0);
}

// The system's own words, and the Trash folder when it was the Trash that failed.
QString DescribeTrashReport(const TrashChildReport& report, const QString& trashFolder) {
    if (report.stage == TrashChildStage::moved) return {};
    const QString reason = qt_error_string(report.error);
    return report.stage == TrashChildStage::trash ? trashFolder + QStringLiteral(": ") + reason
                                                  : reason;
}

}  // namespace

std::optional<std::string> LauncherProgram(std::string_view exec, std::string_view searchPath,
                                           bool userEntry) {
    const std::optional<std::string> program = providers::DesktopExecProgram(exec);
    if (!program) return std::nullopt;
    return providers::AppImagePathForProgram(*program, searchPath, userEntry);
}

// The AppImage itself comes first and is listed even when no desktop entry launches it.
std::vector<std::filesystem::path> FindAppImageTrashPaths(
    const std::string& appImage, const std::vector<providers::ApplicationsDirectory>& directories) {
    std::vector<std::filesystem::path> paths{appImage};
    const std::string searchPath = providers::ProcessEnvironment()("PATH").value_or(std::string());
    for (const providers::DesktopApplicationEntry& entry :
         providers::CollectDesktopApplicationEntries(directories, std::stop_token())) {
        const std::optional<std::string> program =
            LauncherProgram(entry.exec, searchPath, entry.user);
        // The paths are compared as text, so another spelling of the same file does not match.
        if (program && *program == appImage) paths.emplace_back(entry.path);
    }
    return paths;
}

// Expects the AppImage's path in plan.key and replaces trashPaths, so it has to run before
// MovePlanToTrash.
void ResolveAppImage(Plan& plan, const std::vector<providers::ApplicationsDirectory>& directories) {
    plan.trashPaths = FindAppImageTrashPaths(plan.key, directories);
    plan.explanation = QCoreApplication::translate(
        "InstalledAppsWidget",
        "The AppImage and the desktop entries that launch it will be moved to the Trash, so "
        "this can be undone until you empty it. Documents and other files you created are left "
        "alone.");
}

TrashMover CurrentTrashMover() {
    // Elevated, the Trash is the desktop user's, moved into by a child running as the user.
    if (!InvokingUser().hasValue) return {};
    TrashMover mover;
    mover.asInvokingUser = true;
    mover.user = InvokingUser();
    mover.groups = InvokingUserGroups(mover.user);
    // The user's data folder: the process's own is root's in an elevated run.
    mover.dataHome = UserWritableLocation(QStandardPaths::GenericDataLocation).toStdString();
    return mover;
}

// Returns one result per path, at the same index. `prepared` and `context` stay alive here until
// the child has been waited for.
std::vector<TrashMoveResult> MoveToTrashAsUser(const std::vector<fs::path>& paths,
                                               const TrashMover& mover,
                                               const QDateTime& deletedAt) {
    std::vector<TrashMoveResult> results(paths.size());
    if (paths.empty()) return results;
    const QString trashFolder = QString::fromStdString((mover.dataHome / "Trash").native());
    const TrashPreparedMove prepared = PrepareTrashMove(paths, mover.dataHome, deletedAt);

    std::vector<TrashChildReport> reports;
    int pipe[2];
    int startError = 0;
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        startError = errno;
    } else {
        TrashChildContext context{3, &prepared};
        ChildLaunch launch;
        launch.user = ChildUserOf(mover.user);
        launch.groups = mover.groups;
        launch.descriptors = {{pipe[1], context.out}};
        launch.run = &RunTrashChild;
        launch.context = &context;
        // The parent's write end is closed right after the start; left open, it would keep the
        // read loop waiting forever once a child ended early.
        const ChildStart started = StartChildProcess(launch);
        ::close(pipe[1]);
        startError = started.error;
        if (started.pid > 0) {
            TrashChildReport report;
            std::size_t filled = 0;
            // A read may return part of a report, so `filled` remembers how far it got: of 16
            // bytes, 10 may come first and 6 later. An end in the middle drops the incomplete
            // report.
            while (reports.size() < paths.size()) {
                const ssize_t n = ::read(pipe[0], reinterpret_cast<char*>(&report) + filled,
                                         sizeof report - filled);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) break;
                filled += static_cast<std::size_t>(n);
                if (filled == sizeof report) {
                    reports.push_back(report);
                    filled = 0;
                }
            }
            int status = 0;
            // Waits even when all reports have arrived, since an unwaited child would remain as a
            // zombie.
            while (::waitpid(started.pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
        ::close(pipe[0]);
    }
    // With three paths, one report and no start error, the first path takes its report and the
    // other two read as an input/output error.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (i < reports.size()) {
            results[i].moved = reports[i].stage == TrashChildStage::moved;
            results[i].error = DescribeTrashReport(reports[i], trashFolder);
            results[i].size = reports[i].size;
        } else if (startError != 0) {
            // No child, or one that could not become the user.
            results[i].error =
                DescribeTrashReport({TrashChildStage::becomeUser, startError}, trashFolder);
        } else {
            // A child that ended before reporting this path.
            results[i].error = qt_error_string(EIO);
        }
    }
    return results;
}

// Adds to the plan's counts and failures without resetting them, so a plan that already holds
// failures returns false even if this run moved everything. With no paths and no earlier failures
// it returns true.
bool MovePlanToTrash(Plan& plan, const TrashMover& mover) {
    std::vector<qint64> sizes;
    std::vector<TrashMoveResult> asUser;
    if (mover.asInvokingUser) {
        asUser = MoveToTrashAsUser(plan.trashPaths, mover, QDateTime::currentDateTime());
        for (const TrashMoveResult& result : asUser) sizes.push_back(result.size);
    } else {
        // Sizes are taken for all paths before the first move, at the same index as the path.
        for (const fs::path& path : plan.trashPaths)
            sizes.push_back(QFileInfo(QString::fromStdString(path.native())).size());
    }
    for (std::size_t i = 0; i < plan.trashPaths.size(); ++i) {
        const QString name = QString::fromStdString(plan.trashPaths[i].native());
        bool moved = false;
        QString error;
        if (mover.asInvokingUser) {
            moved = asUser[i].moved;
            error = asUser[i].error;
        } else {
            QFile file(name);
            moved = file.moveToTrash();
            if (!moved) error = file.errorString();
        }
        if (moved) {
            ++plan.movedCount;
            // An unknown size must not be added: -1 converted to unsigned would be a huge number.
            if (sizes[i] >= 0) plan.movedBytes += std::uint64_t(sizes[i]);
        } else {
            plan.trashFailures << JoinWithDash(QFileInfo(name).fileName(), error);
        }
    }
    return plan.trashFailures.isEmpty();
}

// Meant for a plan whose move returned false; without failures only the leading words remain.
QString TrashFailureMessage(const Plan& plan) {
    return QCoreApplication::translate("InstalledAppsWidget", "These could not be removed:") +
           QLatin1Char(' ') + plan.trashFailures.join(QStringLiteral("; "));
}

}  // namespace kavo::host::linux_client::installed_apps
