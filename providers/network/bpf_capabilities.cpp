/*
 * Edits the bits of two capabilities in the thread's sets: each change reads the sets with capget,
 * alters them and writes them back with capset. The drop at start leaves the permitted bits alone,
 * which is what lets a later scope raise the effective bits again. Failures are silent here; the
 * kernel call made inside the scope then reports the refusal.
 */
#include "providers/network/bpf_capabilities.h"

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace kavo::providers {

namespace {

constexpr int kCapNetAdmin = 12;
constexpr int kCapBpf = 39;

struct CapabilitySets {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
};

// capset through the raw call acts on the calling thread only, which is the point: the
// other threads never see the raised set.
bool ReadSets(CapabilitySets& sets) { return ::syscall(SYS_capget, &sets.header, sets.data) == 0; }

bool WriteSets(CapabilitySets& sets) {
    sets.header.pid = 0;
    return ::syscall(SYS_capset, &sets.header, sets.data) == 0;
}

// The sets are split into 32-bit words, so capability 39 is bit 7 (39 % 32) of word 1 (39 / 32),
// while 12 is bit 12 of word 0.
constexpr std::uint32_t Bit(int capability) { return 1U << (capability % 32); }

template <typename Change>
void ForBoth(CapabilitySets& sets, Change change) {
    for (const int capability : {kCapNetAdmin, kCapBpf}) {
        change(sets.data[capability / 32], Bit(capability));
    }
}

bool BothPermitted(const CapabilitySets& sets) {
    for (const int capability : {kCapNetAdmin, kCapBpf}) {
        if ((sets.data[capability / 32].permitted & Bit(capability)) == 0) return false;
    }
    return true;
}

}  // namespace

void DropBpfCapabilitiesAtStart() {
    if (::geteuid() == 0) return;
    static_cast<void>(::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0));
    CapabilitySets sets;
    if (!ReadSets(sets)) return;
    ForBoth(sets, [](__user_cap_data_struct& word, std::uint32_t bit) {
        word.effective &= ~bit;
        word.inheritable &= ~bit;
    });
    static_cast<void>(WriteSets(sets));
}

ScopedBpfCapabilities::ScopedBpfCapabilities() {
    if (::geteuid() == 0) return;
    CapabilitySets sets;
    // The kernel refuses a capset whose effective set exceeds the permitted one, so both bits are
    // checked first.
    if (!ReadSets(sets) || !BothPermitted(sets)) return;
    ForBoth(sets, [](__user_cap_data_struct& word, std::uint32_t bit) { word.effective |= bit; });
    raised_ = WriteSets(sets);
}

ScopedBpfCapabilities::~ScopedBpfCapabilities() {
    if (!raised_) return;
    // The caller reads errno of the privileged call after this scope ends.
    const int savedErrno = errno;
    CapabilitySets sets;
    if (!ReadSets(sets)) {
        errno = savedErrno;
        return;
    }
    // Lowers both bits whatever they were before, so scopes must not nest on one thread: the inner
    // end would lower them for the outer too.
    ForBoth(sets, [](__user_cap_data_struct& word, std::uint32_t bit) { word.effective &= ~bit; });
    static_cast<void>(WriteSets(sets));
    errno = savedErrno;
}

}  // namespace kavo::providers
