#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace kavo::providers {

// The kernel calls of the per-cgroup byte counters, in one place so that tests can script the
// kernel. Each call behaves as the system call: a negative result with errno telling why.
class BpfSyscalls {
  public:
    virtual ~BpfSyscalls() = default;
    virtual long Bpf(int command, void* attributes, unsigned size) = 0;
    virtual int Open(const char* path, int flags) = 0;
    virtual int Stat(const char* path, struct stat* status) = 0;
    virtual int Fstat(int fd, struct stat* status) = 0;
    virtual int Close(int fd) = 0;
};

// The running kernel's calls.
BpfSyscalls& SystemBpfSyscalls();

enum class CgroupBpfState : std::int32_t {
    untried = 0,
    active = 1,
    accessDenied = 2,
    unsupported = 3,
    failed = 4,
};

// The 16-byte value the kernel keeps per cgroup: received bytes, then sent bytes.
struct CgroupByteCounters {
    std::uint64_t receivedBytes = 0;
    std::uint64_t sentBytes = 0;

    bool operator==(const CgroupByteCounters&) const = default;
};

struct CgroupAttachment {
    std::uint64_t cgroupId = 0;  // inode of the cgroup directory; the storage key
    std::int32_t ingressLinkFd = -1;
    std::int32_t egressLinkFd = -1;
};

// Keyed by cgroup path, ordered byte by byte, searchable by a view of a prefix.
using CgroupErrnoMap = std::map<std::string, std::int32_t, std::less<>>;
using CgroupCounterMap = std::map<std::string, CgroupByteCounters, std::less<>>;

struct CgroupAttachmentSync {
    std::set<std::string> detached;
    CgroupErrnoMap failures;
};

inline constexpr char kCgroupBpfNotInitialized[] =
    "cgroup-v2 eBPF network attribution has not been initialized";

// Two cgroup-skb programs that add each packet's length to the received or sent half of a
// per-cgroup storage value, attached through links to every sampled cgroup. Owned by the
// platform services and used only on the sampling thread. Cgroup paths are normalised
// ("/", "/a/b") and the maps ordered byte by byte.
class CgroupBpfNetworkAccounting {
  public:
    explicit CgroupBpfNetworkAccounting(std::filesystem::path root = "/sys/fs/cgroup",
                                        BpfSyscalls* syscalls = nullptr);
    ~CgroupBpfNetworkAccounting();
    CgroupBpfNetworkAccounting(const CgroupBpfNetworkAccounting&) = delete;
    CgroupBpfNetworkAccounting& operator=(const CgroupBpfNetworkAccounting&) = delete;

    // The one probe of the object's life: creates the map and loads both programs, or records
    // why not. Does nothing once tried.
    void Initialize();
    void RecordFailure(std::int32_t error, const std::string& context);
    // Counters of every attachment whose storage was read; failed reads go into `failures`.
    CgroupCounterMap ReadCounters(CgroupErrnoMap& failures);
    // Releases every kernel object; the state and texts stay.
    void Close();

    BpfSyscalls& Syscalls() { return *syscalls_; }
    // Where a normalised cgroup path lives in the file system.
    std::filesystem::path LocationOf(const std::string& cgroupPath) const;

    std::filesystem::path cgroupRoot;
    CgroupBpfState state = CgroupBpfState::untried;
    std::int32_t lastErrno = 0;
    std::string detailText = kCgroupBpfNotInitialized;
    CgroupCounterMap baselines;
    std::map<std::string, CgroupAttachment> attachments;
    std::int32_t mapFd = -1;
    std::int32_t ingressProgramFd = -1;
    std::int32_t egressProgramFd = -1;

  private:
    BpfSyscalls* syscalls_;
};

// Loads the counting program for one direction; the descriptor, or -1 with errno.
int LoadCgroupSkbCounterProgram(BpfSyscalls& syscalls, std::int32_t mapFd, std::uint32_t attachType,
                                std::int16_t valueOffset);

// The sentence that names the missing capabilities and the command that grants them.
std::string DescribeCgroupBpfPrivilegeNeed(const std::string& what, const std::string& context);

// Keeps both programs attached to exactly the wanted cgroups that still exist.
CgroupAttachmentSync SyncCgroupAttachments(CgroupBpfNetworkAccounting& accounting,
                                           const std::set<std::string>& wanted);

}  // namespace kavo::providers
