#include "host/linux_client/diskspace/folder_scanner.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "host/linux_client/diskspace/scan_root.h"
#include "providers/held_path.h"
#include "providers/owned_fd.h"

namespace kavo::host::linux_client::diskspace {

namespace {

using ScanClock = std::chrono::steady_clock;

constexpr int kMaxOpenStreams = 32;
constexpr std::size_t kLargestFolders = 512;
constexpr std::size_t kLargestFiles = 1000;
constexpr std::chrono::nanoseconds kProgressInterval{499'999'999};
constexpr long kPausePollNanoseconds = 120'000'000;
constexpr std::uint64_t kImplausibleBlocks = std::uint64_t{1} << 55;
constexpr std::uint64_t kMinimumSlack = 1048576;
constexpr std::int64_t kProportionalSlackFrom = 67108928;
constexpr double kRunningProgressCap = 0.99;
constexpr const char* kNestingLimitReason =
    "Directory nesting limit reached. Scan a smaller folder.";
constexpr const char* kLinkedRootReason =
    "The path leads through a symbolic link, which a scan run as administrator does not follow.";
constexpr std::size_t kMaxOmissions = 8;
constexpr std::size_t kMaxUnreadablePaths = 3;

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

struct FileIdentityHash {
    std::size_t operator()(const FileIdentity& id) const noexcept {
        const std::uint64_t dev = id.device;
        return static_cast<std::size_t>(dev ^ (id.inode + 2654435769u + (dev << 6) + (dev >> 2)));
    }
};

using IdentitySet = std::unordered_set<FileIdentity, FileIdentityHash>;

// The names of the mount points of other file systems inside each folder of one root's walk,
// keyed by the folder's path as walked.
using MountNamesByFolder = std::unordered_map<std::string, std::vector<std::string>>;

FileIdentity IdentityOf(const struct stat& status) {
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

struct DirectoryCloser {
    void operator()(DIR* stream) const noexcept { ::closedir(stream); }
};
using DirectoryStream = std::unique_ptr<DIR, DirectoryCloser>;

// One folder of a root's walk. Its stream is closed while the folder waits below deeper
// levels ("parked"); the saved position brings the walk back to the same entry.
struct ScanFolderFrame {
    std::string path;
    std::int32_t depth = 0;
    std::optional<DiskScanCategory> bundleCategory;
    const std::vector<std::string>* mountNames = nullptr;  // mount points in this folder
    DirectoryStream stream;
    long savedPosition = 0;
    bool positionValid = false;
    std::uint64_t bytes = 0;
    std::uint32_t fileCount = 0;
};

// The `capacity` entries with the most bytes, as a min-heap: an entry replaces the smallest
// only with strictly more bytes, so on a tie the earlier one stays.
template <typename Entry>
class LargestEntries {
  public:
    explicit LargestEntries(std::size_t capacity) : capacity_(capacity) {}

    // Asked before an entry is built, so that files too small to be kept cost no strings.
    bool WouldKeep(std::uint64_t bytes) const {
        return heap_.size() < capacity_ || bytes > heap_.front().bytes;
    }
    void Offer(Entry entry) {
        if (heap_.size() < capacity_) {
            heap_.push_back(std::move(entry));
            std::push_heap(heap_.begin(), heap_.end(), SmallestFirst);
        } else if (entry.bytes > heap_.front().bytes) {
            std::pop_heap(heap_.begin(), heap_.end(), SmallestFirst);
            heap_.back() = std::move(entry);
            std::push_heap(heap_.begin(), heap_.end(), SmallestFirst);
        }
    }
    std::vector<Entry> LargestFirst() const {
        std::vector<Entry> sorted = heap_;
        std::sort(sorted.begin(), sorted.end(),
                  [](const Entry& a, const Entry& b) { return a.bytes > b.bytes; });
        return sorted;
    }

  private:
    static bool SmallestFirst(const Entry& a, const Entry& b) { return a.bytes > b.bytes; }
    std::size_t capacity_;
    std::vector<Entry> heap_;
};

struct DiskScanState {
    DiskScanState(std::uint64_t expected, const DiskScanUpdateCallback& callback,
                  const DiskScanHooks& scanHooks)
        : onUpdate(callback),
          hooks(scanHooks),
          rootLinks(scanHooks.rootLinks.value_or(ScanRootLinksOfThisRun())),
          expectedBytes(expected) {}

    ScanClock::time_point Now() const { return hooks.now ? hooks.now() : ScanClock::now(); }

    const DiskScanUpdateCallback& onUpdate;
    const DiskScanHooks& hooks;
    const ScanRootLinks rootLinks;
    DiskScanUpdate running;  // every member but the two lists, progress and complete
    LargestEntries<DiskScanFolderEntry> folders{kLargestFolders};
    LargestEntries<DiskScanFileEntry> files{kLargestFiles};
    std::uint64_t expectedBytes;
    ScanClock::time_point lastProgress = Now();
    // Something was counted or noted since the last update.
    bool unreported = false;
    IdentitySet visitedFolders;
    IdentitySet hardLinks;
    std::vector<providers::MountInfoEntry> mounts;
};

// One root's walk: its own stack, device and count of open streams. The root's folder is held
// from the start, and its stream is never parked: every folder below is reached from it.
struct RootWalk {
    providers::OwnedFd rootHandle;  // until the root's stream is open
    std::vector<ScanFolderFrame> stack;
    std::uint64_t device = 0;
    int openStreams = 0;
    MountNamesByFolder mountNames;

    const std::vector<std::string>* MountNamesIn(const std::string& folderPath) const {
        if (mountNames.empty()) return nullptr;
        const auto found = mountNames.find(folderPath);
        return found == mountNames.end() ? nullptr : &found->second;
    }
};

std::string ScanErrorText(int error) {
    char buffer[256];
    return ::strerror_r(error, buffer, sizeof buffer);
}

bool IsPermissionError(int error) { return error == EACCES || error == EPERM; }

std::string FolderName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash + 1 == path.size()) return path;
    return path.substr(slash + 1);
}

void AddScanOmission(DiskScanUpdate& update, std::string_view path, std::string_view reason) {
    if (update.omissions.size() >= kMaxOmissions) return;
    std::string line;
    line.reserve(path.size() + 2 + reason.size());
    line.append(path).append(": ").append(reason);
    if (std::find(update.omissions.begin(), update.omissions.end(), line) !=
        update.omissions.end()) {
        return;
    }
    update.omissions.push_back(std::move(line));
}

// `reason`, when given, says why in place of the error's own text.
void RecordUnreadableFolder(DiskScanState& state, const std::string& path, int error,
                            const char* reason = nullptr) {
    DiskScanUpdate& running = state.running;
    AddScanOmission(running, path, reason != nullptr ? std::string(reason) : ScanErrorText(error));
    ++running.unreadableFolders;
    if (IsPermissionError(error)) running.permissionDenied = true;
    if (running.unreadableFolderPaths.size() < kMaxUnreadablePaths) {
        running.unreadableFolderPaths.push_back(path);
    }
}

std::unique_ptr<DiskScanUpdate> MakeDiskScanUpdate(const DiskScanState& state, bool complete) {
    auto update = std::make_unique<DiskScanUpdate>(state.running);
    update->folders = state.folders.LargestFirst();
    update->files = state.files.LargestFirst();
    update->progress =
        complete ? 1.0 : ScanProgressFraction(update->totalBytes, state.expectedBytes);
    update->complete = complete;
    return update;
}

void EmitScanProgress(DiskScanState& state, ScanClock::time_point now) {
    state.lastProgress = now;
    state.unreported = false;
    state.onUpdate(MakeDiskScanUpdate(state, false));
}

void EmitScanProgressIfDue(DiskScanState& state) {
    const ScanClock::time_point now = state.Now();
    if (now - state.lastProgress <= kProgressInterval) {
        state.unreported = true;
        return;
    }
    EmitScanProgress(state, now);
}

void FinishScanFolder(RootWalk& walk, DiskScanState& state) {
    ScanFolderFrame frame = std::move(walk.stack.back());
    walk.stack.pop_back();
    if (frame.stream) {
        frame.stream.reset();
        --walk.openStreams;
    }
    if (frame.bytes != 0 && state.folders.WouldKeep(frame.bytes)) {
        std::string name = FolderName(frame.path);
        state.folders.Offer(DiskScanFolderEntry{std::move(name), std::move(frame.path), frame.bytes,
                                                frame.fileCount, frame.depth});
    }
    if (!walk.stack.empty()) walk.stack.back().bytes += frame.bytes;
    EmitScanProgressIfDue(state);
}

// Opens the top frame's folder as a stream; null with errno set on failure. Below a root no
// link is followed: a folder is opened relative to its parent's stream while that is open
// (always so for a folder met for the first time), so a name swapped for a link after it was
// examined cannot lead the walk elsewhere, and below a parked parent it is reached from the
// root's stream without following a link or leaving the root's file system.
DIR* OpenTopFolder(RootWalk& walk) {
    const ScanFolderFrame& top = walk.stack.back();
    int fd = -1;
    if (walk.stack.size() == 1) {
        fd = ::openat(walk.rootHandle.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        walk.rootHandle = providers::OwnedFd();
    } else if (const ScanFolderFrame& parent = walk.stack[walk.stack.size() - 2]; parent.stream) {
        fd = ::openat(::dirfd(parent.stream.get()), FolderName(top.path).c_str(),
                      O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    } else {
        const std::string& root = walk.stack.front().path;
        std::string_view below = std::string_view(top.path).substr(root.size());
        while (below.starts_with('/')) below.remove_prefix(1);
        fd = OpenFolderBelow(::dirfd(walk.stack.front().stream.get()), below);
    }
    if (fd < 0) return nullptr;
    DIR* stream = ::fdopendir(fd);
    if (stream == nullptr) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return stream;
}

// Closes the streams of the shallowest folders below the root until a new one may open; false
// when none can be parked.
bool MakeRoomForStream(RootWalk& walk) {
    while (walk.openStreams >= kMaxOpenStreams) {
        const auto parkable =
            std::find_if(walk.stack.begin() + 1, walk.stack.end() - 1,
                         [](const ScanFolderFrame& f) { return f.stream && f.positionValid; });
        if (parkable == walk.stack.end() - 1) return false;
        parkable->stream.reset();
        --walk.openStreams;
    }
    return true;
}

// Files the mount points of other file systems below `root` by the folder that holds them. A
// mount point is found by where the table puts it, so it is never examined: examining the mount
// of a server that went away would never return. The table names real paths; the walk uses the
// root as given, so each mount point is moved onto the root's spelling; the root's real path is
// the one the kernel gives its held folder, so nothing on the way is looked up again.
MountNamesByFolder FindMountPointsBelow(const std::vector<providers::MountInfoEntry>& mounts,
                                        const std::string& root, const std::string& realRoot,
                                        std::uint64_t device) {
    MountNamesByFolder found;
    if (mounts.empty()) return found;
    const auto deviceMajor = static_cast<std::uint32_t>(::major(device));
    const auto deviceMinor = static_cast<std::uint32_t>(::minor(device));
    for (const providers::MountInfoEntry& mount : mounts) {
        if (mount.major == deviceMajor && mount.minor == deviceMinor) continue;
        if (mount.mountPoint == realRoot || !providers::IsPathWithin(mount.mountPoint, realRoot))
            continue;
        // What follows the root in the mount point, from its "/" on.
        const std::string_view below =
            std::string_view(mount.mountPoint).substr(realRoot == "/" ? 0 : realRoot.size());
        std::string walked = root == "/" ? std::string(below) : root + std::string(below);
        const std::size_t slash = walked.rfind('/');
        if (slash == std::string::npos || slash + 1 == walked.size()) continue;
        std::string name = walked.substr(slash + 1);
        walked.resize(slash == 0 ? 1 : slash);
        std::vector<std::string>& names = found[walked];
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    }
    return found;
}

bool IsMountPointEntry(const ScanFolderFrame& folder, std::string_view name) {
    return folder.mountNames != nullptr &&
           std::find(folder.mountNames->begin(), folder.mountNames->end(), name) !=
               folder.mountNames->end();
}

void EnterSubfolder(RootWalk& walk, DiskScanState& state, std::string_view name,
                    const struct stat& status) {
    if (static_cast<std::uint64_t>(status.st_dev) != walk.device) return;
    if (!state.visitedFolders.insert(IdentityOf(status)).second) return;
    const ScanFolderFrame& parent = walk.stack.back();
    if (!MakeRoomForStream(walk)) {
        AddScanOmission(state.running, JoinScanPath(parent.path, name), kNestingLimitReason);
        state.running.nestingLimitReached = true;
        return;
    }
    ScanFolderFrame child;
    child.path = JoinScanPath(parent.path, name);
    child.depth =
        parent.depth == std::numeric_limits<std::int32_t>::max() ? parent.depth : parent.depth + 1;
    child.bundleCategory =
        parent.bundleCategory ? parent.bundleCategory : BundleFolderCategory(name);
    child.mountNames = walk.MountNamesIn(child.path);
    walk.stack.push_back(std::move(child));
}

void CountFile(ScanFolderFrame& folder, DiskScanState& state, std::string_view name,
               const struct stat& status) {
    if (status.st_nlink > 1 && !state.hardLinks.insert(IdentityOf(status)).second) return;
    const std::uint64_t bytes =
        MeasuredFileBytes(status.st_size, static_cast<std::uint64_t>(status.st_blocks));
    const DiskScanCategory category = folder.bundleCategory
                                          ? *folder.bundleCategory
                                          : ClassifyFileName(name, (status.st_mode & 0111) != 0);
    folder.bytes += bytes;
    if (folder.fileCount < std::numeric_limits<std::uint32_t>::max()) ++folder.fileCount;
    DiskScanUpdate& running = state.running;
    running.totalBytes += bytes;
    ++running.fileCount;
    const auto index = static_cast<std::size_t>(category);
    running.categoryBytes[index] += bytes;
    ++running.categoryCounts[index];
    if (state.files.WouldKeep(bytes)) {
        state.files.Offer(
            DiskScanFileEntry{std::string(name), JoinScanPath(folder.path, name), bytes, category});
    }
    EmitScanProgressIfDue(state);
}

void SleepOnePausePoll() {
    timespec remaining{0, kPausePollNanoseconds};
    while (::nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
    }
}

// False when a stop was requested while paused. As the pause takes hold, what was counted since
// the last update is reported once, so the figures a paused page shows are where the walk holds
// and a stop from the pause keeps them.
bool WaitWhilePaused(DiskScanState& state, const std::atomic<bool>* pauseFlag,
                     const std::stop_token& stopToken) {
    if (pauseFlag == nullptr || !pauseFlag->load(std::memory_order_relaxed)) return true;
    if (state.unreported) EmitScanProgress(state, state.Now());
    while (pauseFlag->load(std::memory_order_relaxed)) {
        if (stopToken.stop_requested()) return false;
        if (state.hooks.pausePolled) state.hooks.pausePolled();
        SleepOnePausePoll();
    }
    // A stop that ends the pause ends the walk too: not one more entry is counted.
    return !stopToken.stop_requested();
}

// A root that cannot be reached. One reached through a link the run does not follow says so.
void RecordUnreachableRoot(DiskScanState& state, const std::string& root, int error) {
    const bool refusedLink = error == ELOOP && state.rootLinks == ScanRootLinks::refuse;
    RecordUnreadableFolder(state, root, error, refusedLink ? kLinkedRootReason : nullptr);
}

void WalkRoot(DiskScanState& state, const std::string& rootPath, const std::atomic<bool>* pauseFlag,
              const std::stop_token& stopToken) {
    std::string root = rootPath;
    while (root.size() >= 2 && root.back() == '/') root.pop_back();
    errno = 0;
    providers::OwnedFd rootHandle(OpenScanRoot(root, state.rootLinks));
    struct stat rootStatus {};
    if (!rootHandle || ::fstat(rootHandle.get(), &rootStatus) != 0) {
        RecordUnreachableRoot(state, root, errno);
        return;
    }
    // The same folder as an earlier root, or one an earlier root's walk covered.
    if (!state.visitedFolders.insert(IdentityOf(rootStatus)).second) return;

    RootWalk walk;
    walk.device = static_cast<std::uint64_t>(rootStatus.st_dev);
    if (!state.mounts.empty()) {
        walk.mountNames = FindMountPointsBelow(
            state.mounts, root, providers::HeldPath(rootHandle.get()).value_or(root), walk.device);
    }
    walk.rootHandle = std::move(rootHandle);
    walk.stack.push_back(ScanFolderFrame{});
    walk.stack.back().mountNames = walk.MountNamesIn(root);
    walk.stack.back().path = std::move(root);

    while (!walk.stack.empty()) {
        if (stopToken.stop_requested()) break;
        if (!WaitWhilePaused(state, pauseFlag, stopToken)) break;
        ScanFolderFrame& top = walk.stack.back();
        if (!top.stream) {
            errno = 0;
            top.stream.reset(OpenTopFolder(walk));
            if (!top.stream) {
                RecordUnreadableFolder(state, top.path, errno);
                FinishScanFolder(walk, state);
                continue;
            }
            ++walk.openStreams;
            if (state.hooks.streamOpened) state.hooks.streamOpened(top.path);
            if (top.positionValid) {
                errno = 0;
                ::seekdir(top.stream.get(), top.savedPosition);
                if (errno != 0) {
                    RecordUnreadableFolder(state, top.path, errno);
                    FinishScanFolder(walk, state);
                    continue;
                }
            }
        }
        errno = 0;
        const dirent* entry = ::readdir(top.stream.get());
        if (entry == nullptr) {
            if (errno != 0) RecordUnreadableFolder(state, top.path, errno);
            FinishScanFolder(walk, state);
            continue;
        }
        top.savedPosition = ::telldir(top.stream.get());
        top.positionValid = top.savedPosition != -1;
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..") continue;
        // Like any other file system's folder below the root, left out without a trace.
        if (IsMountPointEntry(top, name)) continue;
        if (state.hooks.entryExamined) state.hooks.entryExamined(JoinScanPath(top.path, name));
        struct stat status {};
        if (::fstatat(::dirfd(top.stream.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) !=
            0) {
            const int error = errno;
            AddScanOmission(state.running, JoinScanPath(top.path, name), ScanErrorText(error));
            ++state.running.unmeasuredItems;
            if (IsPermissionError(error)) state.running.permissionDenied = true;
            state.unreported = true;
            continue;
        }
        // Links, devices, pipes and sockets leave no trace.
        if (S_ISDIR(status.st_mode)) {
            EnterSubfolder(walk, state, name, status);
        } else if (S_ISREG(status.st_mode)) {
            CountFile(top, state, name, status);
        }
    }
}

}  // namespace

std::uint64_t MeasuredFileBytes(std::int64_t size, std::uint64_t blocks) {
    const std::uint64_t apparent = size < 0 ? 0 : static_cast<std::uint64_t>(size);
    if (blocks >= kImplausibleBlocks) return apparent;
    const std::uint64_t allocated = blocks * 512;
    const std::uint64_t slack = size < kProportionalSlackFrom ? kMinimumSlack : apparent / 64;
    return allocated <= apparent + slack ? allocated : apparent;
}

double ScanProgressFraction(std::uint64_t counted, std::uint64_t expected) {
    if (expected == 0) return 0.0;
    return std::min(static_cast<double>(counted) / static_cast<double>(expected),
                    kRunningProgressCap);
}

std::string JoinScanPath(std::string_view folder, std::string_view name) {
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path.append(folder);
    if (!folder.ends_with('/')) path.push_back('/');
    path.append(name);
    return path;
}

void RunDiskScan(const std::vector<std::string>& roots, std::uint64_t expectedBytes,
                 const std::atomic<bool>* pauseFlag, std::stop_token stopToken,
                 DiskScanUpdateCallback onUpdate) {
    RunDiskScan(roots, expectedBytes, pauseFlag, std::move(stopToken), std::move(onUpdate),
                DiskScanHooks{});
}

void RunDiskScan(const std::vector<std::string>& roots, std::uint64_t expectedBytes,
                 const std::atomic<bool>* pauseFlag, std::stop_token stopToken,
                 DiskScanUpdateCallback onUpdate, const DiskScanHooks& hooks) {
    DiskScanState state(expectedBytes, onUpdate, hooks);
    state.mounts = hooks.readMounts ? hooks.readMounts() : providers::ReadMountInfo();
    for (const std::string& root : roots) {
        if (stopToken.stop_requested()) break;
        WalkRoot(state, root, pauseFlag, stopToken);
    }
    onUpdate(MakeDiskScanUpdate(state, !stopToken.stop_requested()));
}

}  // namespace kavo::host::linux_client::diskspace
