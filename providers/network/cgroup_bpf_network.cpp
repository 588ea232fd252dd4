/*
 * Counts network bytes per cgroup inside the kernel and reads the totals back. Initialize creates
 * one storage map and loads an ingress and an egress program that add to it, SyncCgroupAttachments
 * links both programs to the wanted cgroups, and ReadCounters looks up each attached cgroup by its
 * inode. They share the map, program and link descriptors held in the accounting object, so
 * syncing and reading need an Initialize that ended in the active state. Failures travel as a
 * negative result with errno, which must be read before another call can change it.
 */
#include "providers/network/cgroup_bpf_network.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include "providers/network/bpf_capabilities.h"
#include "providers/procfs/read_errors.h"

namespace kavo::providers {

namespace {

constexpr int kBpfMapCreate = 0;
constexpr int kBpfMapLookupElem = 1;
constexpr int kBpfProgLoad = 5;
constexpr int kBpfLinkCreate = 28;
constexpr std::uint32_t kMapTypeCgroupStorage = 19;
constexpr std::uint32_t kProgTypeCgroupSkb = 8;
constexpr std::uint32_t kAttachIngress = 0;
constexpr std::uint32_t kAttachEgress = 1;
constexpr std::size_t kAttributeSize = 144;
constexpr std::size_t kVerifierLogSize = 16384;
constexpr std::int32_t kErrnoNoDevice = ENODEV;

constexpr char kNotSupportedSentence[] =
    "; this kernel or cgroup hierarchy does not support the required cgroup-v2 BPF hooks";
constexpr char kBothCapabilities[] = "CAP_BPF and CAP_NET_ADMIN";

// The zero-filled attribute block of one bpf call, written at the kernel's field offsets.
class BpfAttributes {
  public:
    // The width of T decides how many bytes are written, so callers spell it out where the kernel
    // field is 32 bits wide. The offset plus that width must stay within kAttributeSize; nothing
    // checks it. Copying bytes avoids any alignment demand on the block.
    template <typename T>
    BpfAttributes& Set(std::size_t offset, T value) {
        std::memcpy(bytes_.data() + offset, &value, sizeof value);
        return *this;
    }
    BpfAttributes& SetAddress(std::size_t offset, const void* address) {
        // The kernel's pointer fields are 64 bits wide whatever the size of a pointer in the
        // program.
        return Set<std::uint64_t>(offset, reinterpret_cast<std::uintptr_t>(address));
    }
    long Issue(BpfSyscalls& syscalls, int command) {
        // Clearing errno first keeps a stale value from being taken for the reason of this call's
        // failure.
        errno = 0;
        // The whole block is passed for every command. The kernel accepts a block larger than it
        // knows as long as the excess bytes are zero, which the zero-filled array provides.
        return syscalls.Bpf(command, bytes_.data(), kAttributeSize);
    }

  private:
    std::array<unsigned char, kAttributeSize> bytes_{};
};

struct BpfInstruction {
    std::uint8_t opcode;
    std::uint8_t registers;  // destination in the low four bits, source in the high four
    std::int16_t offset;
    std::int32_t immediate;
};
static_assert(sizeof(BpfInstruction) == 8);

// Registers(6, 1) gives 0x16: source 1 in the high half, destination 6 in the low half.
constexpr std::uint8_t Registers(int destination, int source) {
    return static_cast<std::uint8_t>((source << 4) | destination);
}

// Owns one descriptor until Release hands it over, so an early exit from the attach loop closes
// whatever was opened so far. A negative descriptor is held without being closed.
class LinkedDescriptor {
  public:
    LinkedDescriptor(BpfSyscalls& syscalls, int fd) : syscalls_(syscalls), fd_(fd) {}
    ~LinkedDescriptor() {
        if (fd_ >= 0) syscalls_.Close(fd_);
    }
    LinkedDescriptor(const LinkedDescriptor&) = delete;
    LinkedDescriptor& operator=(const LinkedDescriptor&) = delete;
    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

  private:
    BpfSyscalls& syscalls_;
    int fd_;
};

int CreateLink(BpfSyscalls& syscalls, int programFd, int cgroupFd, std::uint32_t attachType) {
    // Declared first and so destroyed last; its destructor restores errno, which the caller reads
    // once this function has returned -1.
    const ScopedBpfCapabilities privileged;
    BpfAttributes attributes;
    attributes.Set<std::uint32_t>(0, static_cast<std::uint32_t>(programFd))
        .Set<std::uint32_t>(4, static_cast<std::uint32_t>(cgroupFd))
        .Set<std::uint32_t>(8, attachType);
    const long fd = attributes.Issue(syscalls, kBpfLinkCreate);
    return fd < 0 ? -1 : static_cast<int>(fd);
}

void CloseIfOpen(BpfSyscalls& syscalls, std::int32_t& fd) {
    if (fd >= 0) syscalls.Close(fd);
    // Resetting to -1 makes a second call harmless, so Close can run after a failed Initialize and
    // again in the destructor.
    fd = -1;
}

class SystemCalls final : public BpfSyscalls {
  public:
    long Bpf(int command, void* attributes, unsigned size) override {
        return ::syscall(SYS_bpf, command, attributes, size);
    }
    int Open(const char* path, int flags) override { return ::open(path, flags); }
    int Stat(const char* path, struct stat* status) override { return ::stat(path, status); }
    int Fstat(int fd, struct stat* status) override { return ::fstat(fd, status); }
    int Close(int fd) override { return ::close(fd); }
};

}  // namespace

BpfSyscalls& SystemBpfSyscalls() {
    static SystemCalls calls;
    return calls;
}

CgroupBpfNetworkAccounting::CgroupBpfNetworkAccounting(std::filesystem::path root,
                                                       BpfSyscalls* syscalls)
    : cgroupRoot(std::move(root)),
      syscalls_(syscalls != nullptr ? syscalls : &SystemBpfSyscalls()) {}

CgroupBpfNetworkAccounting::~CgroupBpfNetworkAccounting() { Close(); }

std::filesystem::path CgroupBpfNetworkAccounting::LocationOf(const std::string& cgroupPath) const {
    if (cgroupPath.size() <= 1) return cgroupRoot;
    // The leading slash is cut because joining an absolute path would replace the root. With the
    // default root, "/a/b" becomes "/sys/fs/cgroup/a/b"; "/" and the empty path name the root
    // itself.
    return cgroupRoot / cgroupPath.substr(1);
}

void CgroupBpfNetworkAccounting::Initialize() {
    if (state != CgroupBpfState::untried) return;
    struct stat status {};
    errno = 0;
    // The cgroup.controllers file exists only in a cgroup v2 hierarchy, so its presence serves as
    // the test for v2.
    const std::string controllers = (cgroupRoot / "cgroup.controllers").string();
    if (syscalls_->Stat(controllers.c_str(), &status) != 0) {
        const std::int32_t error = errno;
        // A missing file, or a failure without a reason, is turned into ENODEV so that
        // RecordFailure classes it as unsupported. Other errors, such as EACCES, keep their own
        // meaning.
        const bool missing = error == 0 || error == ENOENT || error == ENOTDIR;
        RecordFailure(missing ? kErrnoNoDevice : error, "cgroup v2 is unavailable");
        return;
    }
    {
        // The block ends this scope before LoadCgroupSkbCounterProgram opens its own, and errno of
        // the map call survives its end for the check below.
        const ScopedBpfCapabilities privileged;
        BpfAttributes attributes;
        // The key is the bare 8-byte cgroup id, so both programs share one 16-byte value per
        // cgroup instead of having one each. The entry limit at offset 12 stays zero, as the
        // kernel demands for this map type.
        attributes.Set<std::uint32_t>(0, kMapTypeCgroupStorage)
            .Set<std::uint32_t>(4, sizeof(std::uint64_t))
            .Set<std::uint32_t>(8, sizeof(CgroupByteCounters));
        const long fd = attributes.Issue(*syscalls_, kBpfMapCreate);
        mapFd = fd < 0 ? -1 : static_cast<std::int32_t>(fd);
    }
    if (mapFd < 0) {
        RecordFailure(errno, "eBPF cgroup storage map creation failed");
        return;
    }
    // Received bytes sit at offset 0 of a cgroup's counters, sent bytes at 8.
    const struct {
        std::int32_t* programFd;
        std::uint32_t attachType;
        std::int16_t valueOffset;
        const char* failure;
    } programs[] = {
        {&ingressProgramFd, kAttachIngress, 0, "eBPF ingress program load failed"},
        {&egressProgramFd, kAttachEgress, 8, "eBPF egress program load failed"},
    };
    for (const auto& program : programs) {
        *program.programFd =
            LoadCgroupSkbCounterProgram(*syscalls_, mapFd, program.attachType, program.valueOffset);
        if (*program.programFd < 0) {
            // Saved before Close, whose own calls may overwrite errno. Close also releases the map
            // and, when the egress load fails, the ingress program already loaded.
            const std::int32_t error = errno;
            Close();
            RecordFailure(error, program.failure);
            return;
        }
    }
    // Reached only with the map and both programs in place; collection relies on that when it sees
    // the active state.
    state = CgroupBpfState::active;
    detailText = "cgroup-v2 eBPF network attribution initialized";
}

// Sorts an error into one of three lasting states. Since Initialize returns at once for any state
// but untried, a failure recorded here is not retried by it. It releases nothing, so descriptors
// have to be closed separately.
void CgroupBpfNetworkAccounting::RecordFailure(std::int32_t error, const std::string& context) {
    lastErrno = error;
    switch (error) {
        case EPERM:
        case EACCES:
            state = CgroupBpfState::accessDenied;
            detailText = DescribeCgroupBpfPrivilegeNeed(kBothCapabilities, context);
            return;
        case ENOENT:
        case ENODEV:
        // Kernels answer EINVAL for map types, program types or commands they do not know, so it
        // counts as missing support rather than as a fault.
        case EINVAL:
        case ENOSYS:
        case EOPNOTSUPP:
            state = CgroupBpfState::unsupported;
            detailText = context + kNotSupportedSentence;
            return;
        default:
            state = CgroupBpfState::failed;
            detailText = context + ": " + std::generic_category().message(error);
            return;
    }
}

CgroupCounterMap CgroupBpfNetworkAccounting::ReadCounters(CgroupErrnoMap& failures) {
    CgroupCounterMap counters;
    for (const auto& [path, attachment] : attachments) {
        std::uint64_t key = attachment.cgroupId;
        // The kernel copies the full 16-byte value here: index 0 is the received half at offset 0,
        // index 1 the sent half at offset 8.
        std::array<std::uint64_t, 2> value{};
        BpfAttributes attributes;
        attributes.Set<std::uint32_t>(0, static_cast<std::uint32_t>(mapFd))
            .SetAddress(8, &key)
            .SetAddress(16, value.data());
        if (attributes.Issue(*syscalls_, kBpfMapLookupElem) < 0) {
            // A failed path is left out of the result, so a caller can tell it from a cgroup with
            // zero traffic. The fallback keeps a zero errno from being recorded as a failure
            // reason.
            failures.insert_or_assign(path, errno != 0 ? errno : kErrnoIo);
            continue;
        }
        counters.emplace(path, CgroupByteCounters{value[0], value[1]});
    }
    return counters;
}

// Closing a link's last descriptor detaches its program from the cgroup. After an active object is
// closed, Initialize does not reopen it, because the state is no longer untried.
void CgroupBpfNetworkAccounting::Close() {
    for (auto& [path, attachment] : attachments) {
        CloseIfOpen(*syscalls_, attachment.ingressLinkFd);
        CloseIfOpen(*syscalls_, attachment.egressLinkFd);
    }
    attachments.clear();
    CloseIfOpen(*syscalls_, ingressProgramFd);
    CloseIfOpen(*syscalls_, egressProgramFd);
    CloseIfOpen(*syscalls_, mapFd);
}

int LoadCgroupSkbCounterProgram(BpfSyscalls& syscalls, std::int32_t mapFd, std::uint32_t attachType,
                                std::int16_t valueOffset) {
    // Registers r6 to r9 survive a helper call while r1 to r5 do not, so the length waits in r7.
    // Source register 1 in the map load marks the immediate as a map descriptor. A 1500-byte
    // packet on egress adds 1500 at offset 8. The final 1 matters: returning 0 would drop the
    // packet.
    const std::array<BpfInstruction, 10> program = {{
        {0xbf, Registers(6, 1), 0, 0},            // r6 = r1, the socket-buffer context
        {0x61, Registers(7, 6), 0, 0},            // r7 = packet length
        {0x18, Registers(1, 1), 0, mapFd},        // r1 = the storage map
        {0x00, 0, 0, 0},                          //   second half of the 64-bit load
        {0xb7, Registers(2, 0), 0, 0},            // r2 = 0
        {0x85, 0, 0, 81},                         // r0 = bpf_get_local_storage(r1, r2)
        {0x15, Registers(0, 0), 1, 0},            // no storage: skip the add
        {0xdb, Registers(0, 7), valueOffset, 0},  // atomic *(u64*)(r0 + offset) += r7
        {0xb7, Registers(0, 0), 0, 1},            // r0 = 1: the packet passes
        {0x95, 0, 0, 0},                          // exit
    }};
    static constexpr char kLicence[] = "GPL";
    std::vector<char> log(kVerifierLogSize, '\0');
    const ScopedBpfCapabilities privileged;
    BpfAttributes attributes;
    // Offset 4 takes the number of instructions, 10, not their size in bytes. The program, licence
    // and log buffers need to live only until the call returns.
    attributes.Set<std::uint32_t>(0, kProgTypeCgroupSkb)
        .Set<std::uint32_t>(4, program.size())
        .SetAddress(8, program.data())
        .SetAddress(16, kLicence)
        .Set<std::uint32_t>(24, 1)
        .Set<std::uint32_t>(28, kVerifierLogSize)
        .SetAddress(32, log.data())
        .Set<std::uint32_t>(68, attachType);
    const long fd = attributes.Issue(syscalls, kBpfProgLoad);
    return fd < 0 ? -1 : static_cast<int>(fd);
}

std::string DescribeCgroupBpfPrivilegeNeed(const std::string& what, const std::string& context) {
    return "per-process network attribution needs " + what +
           "; grant both to the installed binary with sudo setcap cap_bpf,cap_net_admin+ep "
           "/usr/bin/kavo-task-manager (an AppImage cannot hold them); " +
           context;
}

// Works in two passes, detaching before attaching. A cgroup removed and recreated under the same
// path therefore loses its old entry and gets new links within one call, and its path is still
// reported in `detached` so the caller can discard the old baseline.
CgroupAttachmentSync SyncCgroupAttachments(CgroupBpfNetworkAccounting& accounting,
                                           const std::set<std::string>& wanted) {
    CgroupAttachmentSync result;
    BpfSyscalls& calls = accounting.Syscalls();
    for (auto it = accounting.attachments.begin(); it != accounting.attachments.end();) {
        const std::string& path = it->first;
        CgroupAttachment& attachment = it->second;
        struct stat status {};
        const std::string location = accounting.LocationOf(path).string();
        // The inode comparison catches a recreated directory: the path still exists, but the
        // stored links and key belong to the old cgroup. A failed Stat also ends the attachment.
        const bool keep = wanted.contains(path) && calls.Stat(location.c_str(), &status) == 0 &&
                          static_cast<std::uint64_t>(status.st_ino) == attachment.cgroupId;
        if (keep) {
            ++it;
            continue;
        }
        CloseIfOpen(calls, attachment.ingressLinkFd);
        CloseIfOpen(calls, attachment.egressLinkFd);
        // The path must be copied before the erase below, which destroys the map key it refers to.
        result.detached.insert(path);
        it = accounting.attachments.erase(it);
    }
    for (const std::string& path : wanted) {
        if (accounting.attachments.contains(path)) continue;
        const std::string location = accounting.LocationOf(path).string();
        errno = 0;
        // The directory is opened once, and both the inode and the links come from this
        // descriptor, so they describe the same cgroup even if the path is replaced meanwhile.
        // O_NOFOLLOW refuses a symbolic link as the last component.
        LinkedDescriptor directory(
            calls, calls.Open(location.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (directory.Get() < 0) {
            result.failures.insert_or_assign(path, errno);
            continue;
        }
        struct stat status {};
        if (calls.Fstat(directory.Get(), &status) != 0) {
            result.failures.insert_or_assign(path, errno);
            continue;
        }
        LinkedDescriptor ingress(
            calls, CreateLink(calls, accounting.ingressProgramFd, directory.Get(), kAttachIngress));
        if (ingress.Get() < 0) {
            result.failures.insert_or_assign(path, errno);
            continue;
        }
        LinkedDescriptor egress(
            calls, CreateLink(calls, accounting.egressProgramFd, directory.Get(), kAttachEgress));
        // When egress fails, the ingress link is closed on leaving the iteration, so no cgroup is
        // recorded with only one direction counted. The path stays out of the attachments and is
        // tried again by the next sync that wants it.
        if (egress.Get() < 0) {
            result.failures.insert_or_assign(path, errno);
            continue;
        }
        // Release passes both links to the stored attachment. The directory descriptor is closed
        // here; the links do not need it.
        accounting.attachments.insert_or_assign(
            path, CgroupAttachment{static_cast<std::uint64_t>(status.st_ino), ingress.Release(),
                                   egress.Release()});
    }
    return result;
}

}  // namespace kavo::providers
