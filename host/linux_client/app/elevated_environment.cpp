#include "host/linux_client/app/elevated_environment.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "core/io/write_all.h"
#include "host/linux_client/app/font_cache_guard.h"
#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/app/invoking_user_programs.h"
#include "host/linux_client/app/root_private_folder.h"
#include "host/linux_client/app/user_file_helper.h"
#include "host/linux_client/app/user_files.h"
#include "providers/apps/census_environment.h"
#include "providers/apps/census_files.h"
#include "providers/process/child_process.h"

namespace kavo::host::linux_client {
namespace {

namespace fs = std::filesystem;

constexpr const char* kElevatedEnvironmentNames[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                                     "XDG_CACHE_HOME", "XDG_STATE_HOME",
                                                     "DBUS_SESSION_BUS_ADDRESS"};

// Under this, nothing can be made: root's home when no folder of root's alone is to be had.
constexpr char kNowhereHome[] = "/nonexistent";
// An X authority file is a few records; a larger one is not copied.
constexpr std::uint64_t kXauthorityLimit = 1024 * 1024;

// The string test only: no normalisation, no link resolution.
bool LiesAtOrBelow(const std::string& value, const std::string& home) {
    if (value.size() < home.size() || value.compare(0, home.size(), home) != 0) return false;
    return value.size() == home.size() || value[home.size()] == '/' || home.back() == '/';
}

// XAUTHORITY as the program was started, once the start-up has replaced it with root's copy.
struct StartXauthorityRecord {
    bool recorded = false;
    std::optional<std::string> value;
};

StartXauthorityRecord& StartXauthority() {
    static StartXauthorityRecord record;
    return record;
}

// The whole environment as an elevated run was started, before the start-up changed it.
std::optional<std::vector<std::string>>& StartEnvironment() {
    static std::optional<std::vector<std::string>> entries;
    return entries;
}

// Root's home when it is root's alone, else a fresh private folder.
fs::path RootWorldHome(const std::string& rootHome, std::optional<fs::path>& temporary) {
    if (!rootHome.empty() && IsRootPrivateFolder(rootHome)) return rootHome;
    temporary = MakeRootPrivateTemporaryFolder("kavo-root-home-");
    return temporary.value_or(fs::path(kNowhereHome));
}

// The display server's key, as the user's side reads it: the file XAUTHORITY names, wherever
// that is (the user's home, the user's runtime folder, a file the user made in /tmp), else the
// one in the user's home. Root uses its own copy of it in a folder of this run's own, which goes
// with the run; a copy started later makes its own. Root opens such a file itself only in a
// folder of root's alone; a file the user's side cannot read is not root's to read either.
void UseRootCopyOfXauthority(const InvokingUserInfo& user, std::optional<fs::path>& temporary) {
    const std::optional<std::string>& given = StartXauthority().value;
    const bool named = given && !given->empty();
    const std::string source = named ? *given : user.homeDirectory + "/.Xauthority";
    const core::FileReadResult read = UserFilesInUse().ReadFile(source, kXauthorityLimit);
    if (read.status != core::FileReadStatus::ok) {
        const fs::path folder = fs::path(source).parent_path();
        const bool usersOwn = LiesAtOrBelow(source, user.homeDirectory) ||
                              LiesAtOrBelow(source, UserRuntimeDirectory(user.userId));
        if (named && (usersOwn || !IsRootPrivateFolder(folder))) ::unsetenv("XAUTHORITY");
        return;
    }
    const std::string& bytes = read.bytes;
    if (!temporary) temporary = MakeRootPrivateTemporaryFolder("kavo-root-home-");
    if (!temporary) return;
    const fs::path copy = *temporary / "Xauthority";
    providers::OwnedFd file(
        ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file || !core::WriteAll(file.get(), bytes).complete || !file.Close()) {
        ::unlink(copy.c_str());
        if (named) ::unsetenv("XAUTHORITY");
        return;
    }
    ::setenv("XAUTHORITY", copy.c_str(), 1);
}

// The desktop user's folders as the census and autostart readers open them: every open is the
// user-side helper's, with the user's rights, and only the descriptor comes back.
providers::DesktopUserFileAccess HelperFileAccess() {
    const auto handed = [](HelperReply reply) {
        if (!reply.ok || !reply.fd) {
            errno = reply.error != 0 ? reply.error : EIO;
            return -1;
        }
        return reply.fd.release();
    };
    providers::DesktopUserFileAccess access;
    access.openFolder = [handed](const fs::path& folder) {
        return handed(AskUserFileHelper(UserFileRequest::openFolder, folder.native()));
    };
    access.openFile = [handed](const fs::path& file) {
        return handed(AskUserFileHelper(UserFileRequest::openForReading, file.native()));
    };
    access.followedType = [](const fs::path& path) -> std::optional<std::uint32_t> {
        const HelperReply reply =
            AskUserFileHelper(UserFileRequest::status, path.native(), {}, {}, 0, kStatusFollow);
        if (!reply.ok) return std::nullopt;
        return reply.mode & S_IFMT;
    };
    return access;
}

}  // namespace

std::vector<EnvironmentChange> ElevatedEnvironmentChanges(const std::string& userHome,
                                                          const std::string& rootHome,
                                                          const PresentVariables& present) {
    std::vector<EnvironmentChange> changes{{"HOME", userHome}};
    bool busAddress = false;
    for (const auto& [name, value] : present) {
        if (name == "DBUS_SESSION_BUS_ADDRESS") {
            busAddress = busAddress || !value.empty();
        } else if (name.starts_with("XDG_") && !rootHome.empty() &&
                   LiesAtOrBelow(value, rootHome)) {
            changes.push_back({name, std::nullopt});
        }
    }
    // Later code reads "disabled:" as no bus, rather than falling back to root's own.
    if (!busAddress) changes.push_back({"DBUS_SESSION_BUS_ADDRESS", std::string("disabled:")});
    return changes;
}

std::string RootHomeDirectory() {
    const auto root = LookupPasswdEntryByUid(0);
    return root ? root->homeDirectory : std::string("/root");
}

std::optional<std::string> DesktopUserXauthority() {
    const StartXauthorityRecord& start = StartXauthority();
    return start.recorded ? start.value : GetEnvironmentValue("XAUTHORITY");
}

std::vector<std::string> SuccessorEnvironment() {
    const std::optional<std::vector<std::string>>& start = StartEnvironment();
    return start ? *start : providers::CurrentEnvironment();
}

void AdjustElevatedEnvironment() {
    const InvokingUserInfo& user = InvokingUser();
    if (!user.hasValue) return;
    StartEnvironment() = providers::CurrentEnvironment();
    RemoveStaleRootPrivateFolders();
    StartXauthority() = {true, GetEnvironmentValue("XAUTHORITY")};
    const std::string rootHome = RootHomeDirectory();
    PresentVariables present;
    for (const char* name : kElevatedEnvironmentNames) {
        if (auto value = GetEnvironmentValue(name)) present.emplace_back(name, std::move(*value));
    }

    // The user's side: the user's home, and the XDG variables the elevation tool kept unless
    // they describe root.
    UserHelperEnvironment userSide;
    userSide.home = user.homeDirectory;
    std::optional<std::string> busAddress;
    for (const auto& [name, value] : present) {
        if (name == "XDG_CONFIG_HOME") userSide.configHome = value;
        if (name == "XDG_DATA_HOME") userSide.dataHome = value;
        if (name == "XDG_CACHE_HOME") userSide.cacheHome = value;
        if (name == "XDG_STATE_HOME") userSide.stateHome = value;
    }
    for (const EnvironmentChange& change :
         ElevatedEnvironmentChanges(user.homeDirectory, rootHome, present)) {
        if (change.name == "XDG_CONFIG_HOME") userSide.configHome.reset();
        if (change.name == "XDG_DATA_HOME") userSide.dataHome.reset();
        if (change.name == "XDG_CACHE_HOME") userSide.cacheHome.reset();
        if (change.name == "XDG_STATE_HOME") userSide.stateHome.reset();
        if (change.name == "DBUS_SESSION_BUS_ADDRESS") busAddress = change.value;
    }
    StartUserFileHelper(user, userSide);
    // Chosen for good: without a helper the user's files fail with a message, and are never
    // taken over by this process.
    UseHelperForUserFiles();

    // Root's side: its own home and XDG homes, so that Qt, fontconfig, Mesa, the platform theme
    // and user-dirs read and write root's files only.
    std::optional<fs::path> temporary;
    const fs::path home = RootWorldHome(rootHome, temporary);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (home / ".local/state").c_str(), 1);
    if (busAddress) ::setenv("DBUS_SESSION_BUS_ADDRESS", busAddress->c_str(), 1);
    KeepFontconfigOutOfHome();
    UseRootCopyOfXauthority(user, temporary);

    // The pages that list the user's autostart entries and applications look in the user's
    // folders, not in root's, and open what is there through the user-side helper.
    providers::SetDesktopUserFileAccess(HelperFileAccess());
    if (const std::optional<UserFolders>& folders = HelperUserFolders()) {
        providers::SetDesktopUserHomeVariables({{"HOME", folders->home},
                                                {"XDG_CONFIG_HOME", folders->config},
                                                {"XDG_DATA_HOME", folders->data}});
    } else {
        providers::SetDesktopUserHomeVariables(
            {{"HOME", user.homeDirectory}, {"XDG_CONFIG_HOME", {}}, {"XDG_DATA_HOME", {}}});
    }
}

}  // namespace kavo::host::linux_client
