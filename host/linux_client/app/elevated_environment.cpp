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
#include "providers/dbus/bus_address.h"
#include "providers/dbus/sd_bus_binding.h"
#include "providers/process/child_process.h"
#include "providers/storage/mount_table.h"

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

// The folder an elevated run was started in, before the start-up left it.
std::optional<std::string>& StartWorkingFolder() {
    static std::optional<std::string> folder;
    return folder;
}

// The process's current folder as the kernel names it; empty when it has none that can be named.
std::string CurrentFolderText() {
    std::error_code error;
    const fs::path current = fs::current_path(error);
    return error ? std::string() : current.string();
}

// The whole environment as an elevated run was started, before the start-up changed it.
std::optional<std::vector<std::string>>& StartEnvironment() {
    static std::optional<std::vector<std::string>> entries;
    return entries;
}

// The folders the temporary files of any program may go to, whoever made what is in them.
constexpr const char* kTemporaryFolders[] = {"/tmp", "/var/tmp", "/dev/shm"};

// Root's home when it is root's alone, else a fresh private folder.
fs::path RootWorldHome(const std::string& rootHome, std::optional<fs::path>& temporary) {
    if (!rootHome.empty() && IsRootPrivateFolder(rootHome)) return rootHome;
    temporary = MakeRootPrivateTemporaryFolder("kavo-root-home-");
    return temporary.value_or(fs::path(kNowhereHome));
}

bool NonEmpty(const std::optional<std::string>& value) { return value && !value->empty(); }

// Where what the desktop user's session names may lie in the user's hands: the home, the
// user's runtime folder (as the session named it and as logind makes it), the temporary folders.
std::vector<std::string> DesktopUserPlaces(const InvokingUserInfo& user) {
    std::vector<std::string> places{user.homeDirectory, UserRuntimeDirectory(user.userId)};
    if (const auto runtime = DesktopUserVariable("XDG_RUNTIME_DIR"); NonEmpty(runtime))
        places.push_back(*runtime);
    places.insert(places.end(), std::begin(kTemporaryFolders), std::end(kTemporaryFolders));
    if (const auto temporary = DesktopUserVariable("TMPDIR"); NonEmpty(temporary))
        places.push_back(*temporary);
    return places;
}

// The session's search list (XDG_CONFIG_DIRS, XDG_DATA_DIRS, PATH) for root's own libraries and
// looks: Qt reads its logging rules, icon themes and more from these folders, so only those that
// lie in none of the user's places stay; none left gives the defaults.
void KeepRootsOwnSearchFolders(const char* name) {
    const std::optional<std::string> list = GetEnvironmentValue(name);
    if (!list) return;
    std::string kept;
    std::string_view rest(*list);
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (folder.empty() || providers::LiesInDesktopUserPlace(folder)) continue;
        if (!kept.empty()) kept.push_back(':');
        kept.append(folder);
    }
    if (kept.empty())
        ::unsetenv(name);
    else
        ::setenv(name, kept.c_str(), 1);
}

// A runtime folder of this run's own: Qt makes and checks the one XDG_RUNTIME_DIR names, and
// libraries keep their sockets there, which in the user's runtime folder would be root's looks
// and root's files among the user's.
void UseRootsOwnRuntimeFolder() {
    if (const std::optional<fs::path> folder = MakeRootPrivateTemporaryFolder("kavo-root-runtime-"))
        ::setenv("XDG_RUNTIME_DIR", folder->c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
}

// The socket of the user's Wayland display: WAYLAND_DISPLAY when it is a path, else that name in
// the user's runtime folder, as libwayland finds it.
std::optional<std::string> UserWaylandSocket() {
    const std::optional<std::string> display = DesktopUserVariable("WAYLAND_DISPLAY");
    if (!NonEmpty(display)) return std::nullopt;
    if (display->front() == '/') return display;
    const std::optional<std::string> runtime = DesktopUserVariable("XDG_RUNTIME_DIR");
    if (!NonEmpty(runtime)) return std::nullopt;
    return *runtime + "/" + *display;
}

// Qt's Wayland connection, on a socket the user-side helper connected: libwayland takes
// WAYLAND_SOCKET before it looks for a display by name. A number inherited from the user's side
// names no descriptor of this process.
void HandOverWaylandDisplay() {
    ::unsetenv("WAYLAND_SOCKET");
    providers::OwnedFd socket = ConnectUserWaylandDisplay();
    if (socket) {
        ::setenv("WAYLAND_SOCKET", std::to_string(socket.release()).c_str(), 1);
        return;
    }
    // Without the hand-over a name stays, for the platform choice, but leads nowhere: this run's
    // own runtime folder has no display in it.
    const std::optional<std::string> display = DesktopUserVariable("WAYLAND_DISPLAY");
    if (NonEmpty(display) && display->front() == '/')
        ::setenv("WAYLAND_DISPLAY", fs::path(*display).filename().c_str(), 1);
}

// The session bus, when the user's session named its socket: every bus this process opens is a
// connection the user-side helper made as the user, so the bus sees the user, and nothing of
// this process's own (Qt's bus library included) connects to the user's socket by path.
// Any other address the session named is no bus of this process's: one that runs a program
// (unixexec) would run the user's program as root, and the rest name a bus that admits the user,
// not root.
void HandOverSessionBus() {
    const std::optional<std::string> address = DesktopUserVariable("DBUS_SESSION_BUS_ADDRESS");
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    if (!NonEmpty(address)) return;
    std::optional<std::string> socket = providers::UnixSocketPathOfBusAddress(*address);
    if (!socket) return;
    providers::SetSessionBusConnector([path = std::move(*socket)] {
        HelperReply reply = AskUserFileHelper(UserFileRequest::connectSocket, path);
        if (!reply.ok || !reply.fd) {
            errno = reply.error != 0 ? reply.error : EIO;
            return -1;
        }
        return reply.fd.release();
    });
}

// The display server's key, as the user's side reads it: the file XAUTHORITY names, wherever
// that is (the user's home, the user's runtime folder, a file the user made in /tmp), else the
// one in the user's home. Root uses its own copy of it in a folder of this run's own, which goes
// with the run; a copy started later makes its own. A file the user's side cannot read root
// reads itself only in its own home when that is known to be root's alone (`rootsOwnHome`), so
// that no folder of the user's is looked at on the way; any other is no key of this run's.
void UseRootCopyOfXauthority(const InvokingUserInfo& user, std::optional<fs::path>& temporary,
                             const std::optional<fs::path>& rootsOwnHome) {
    const std::optional<std::string> given = DesktopUserVariable("XAUTHORITY");
    const bool named = NonEmpty(given);
    const std::string source = named ? *given : user.homeDirectory + "/.Xauthority";
    const core::FileReadResult read = UserFilesInUse().ReadFile(source, kXauthorityLimit);
    if (read.status != core::FileReadStatus::ok) {
        const bool inRootsHome =
            rootsOwnHome && source.starts_with('/') &&
            providers::IsPathWithin(fs::path(source).lexically_normal().native(),
                                    rootsOwnHome->native());
        if (named && !inRootsHome) ::unsetenv("XAUTHORITY");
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
                   providers::IsPathWithin(value, rootHome)) {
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

std::optional<std::string> DesktopUserVariable(const char* name) {
    const std::optional<std::vector<std::string>>& start = StartEnvironment();
    if (!start) return GetEnvironmentValue(name);
    const std::string prefix = std::string(name) + "=";
    for (const std::string& entry : *start)
        if (entry.starts_with(prefix)) return entry.substr(prefix.size());
    return std::nullopt;
}

std::string DesktopUserWorkingFolder() {
    const std::optional<std::string>& start = StartWorkingFolder();
    return start ? *start : CurrentFolderText();
}

fs::path WholeUserPath(const fs::path& path) {
    if (path.is_absolute() || path.empty()) return path;
    const std::string folder = DesktopUserWorkingFolder();
    return (folder.empty() ? fs::path("/") : fs::path(folder)) / path;
}

providers::OwnedFd ConnectUserWaylandDisplay() {
    if (!InvokingUser().hasValue) return {};
    const std::optional<std::string> socket = UserWaylandSocket();
    if (!socket) return {};
    HelperReply reply = AskUserFileHelper(UserFileRequest::connectSocket, *socket);
    return reply.ok ? std::move(reply.fd) : providers::OwnedFd();
}

std::vector<std::string> SuccessorEnvironment() {
    const std::optional<std::vector<std::string>>& start = StartEnvironment();
    return start ? *start : providers::CurrentEnvironment();
}

void AdjustElevatedEnvironment() {
    const InvokingUserInfo& user = InvokingUser();
    if (!user.hasValue) return;
    StartEnvironment() = providers::CurrentEnvironment();
    // sudo keeps the folder it was started from, often the user's home: every relative name any
    // library looks up would be looked up there, as root.
    StartWorkingFolder() = CurrentFolderText();
    if (::chdir("/") != 0) StartWorkingFolder().reset();
    RemoveStaleRootPrivateFolders();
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

    // Root's side: its own home, XDG homes and runtime folder, so that Qt, fontconfig, Mesa, the
    // platform theme and user-dirs read and write root's files only, and search lists that name
    // none of the user's folders.
    providers::SetDesktopUserPlaces(DesktopUserPlaces(user));
    std::optional<fs::path> temporary;
    const fs::path home = RootWorldHome(rootHome, temporary);
    const std::optional<fs::path> rootsOwnHome =
        temporary ? std::nullopt : std::optional<fs::path>(home);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (home / ".local/state").c_str(), 1);
    UseRootsOwnRuntimeFolder();
    KeepRootsOwnSearchFolders("XDG_CONFIG_DIRS");
    KeepRootsOwnSearchFolders("XDG_DATA_DIRS");
    // A program root looks for (a bare name in a desktop entry, a tool) is never found in a folder
    // of the user's; the user's programs are looked for on the user's own search path, as the user.
    KeepRootsOwnSearchFolders("PATH");
    if (busAddress) ::setenv("DBUS_SESSION_BUS_ADDRESS", busAddress->c_str(), 1);
    HandOverSessionBus();
    KeepFontconfigOutOfHome();
    UseRootCopyOfXauthority(user, temporary, rootsOwnHome);
    HandOverWaylandDisplay();

    // The pages that list the user's autostart entries and applications look in the user's
    // folders, not in root's, and open what is there through the user-side helper; the search
    // lists are the user's own, whose folders in the user's places are read the same way.
    providers::SetDesktopUserFileAccess(HelperFileAccess());
    const std::string configDirs = DesktopUserVariable("XDG_CONFIG_DIRS").value_or("");
    const std::string dataDirs = DesktopUserVariable("XDG_DATA_DIRS").value_or("");
    if (const std::optional<UserFolders>& folders = HelperUserFolders()) {
        providers::SetDesktopUserHomeVariables({{"HOME", folders->home},
                                                {"XDG_CONFIG_HOME", folders->config},
                                                {"XDG_DATA_HOME", folders->data},
                                                {"XDG_CONFIG_DIRS", configDirs},
                                                {"XDG_DATA_DIRS", dataDirs}});
    } else {
        providers::SetDesktopUserHomeVariables({{"HOME", user.homeDirectory},
                                                {"XDG_CONFIG_HOME", {}},
                                                {"XDG_DATA_HOME", {}},
                                                {"XDG_CONFIG_DIRS", configDirs},
                                                {"XDG_DATA_DIRS", dataDirs}});
    }
}

}  // namespace kavo::host::linux_client
