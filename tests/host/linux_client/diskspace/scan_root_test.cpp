#include "host/linux_client/diskspace/scan_root.h"

#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "providers/held_path.h"
#include "providers/owned_fd.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client::diskspace {
namespace {

namespace fs = std::filesystem;
using kavo::test_support::ScratchDir;

// Makes openat2 fail with ENOSYS in this process from now on, as on kernels before 5.6.
bool RefuseOpenAt2() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat2, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (ENOSYS & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Runs `check` in a child, with openat2 refused when `withoutOpenAt2`; its exit status, or 77
// when the filter could not be set.
int InChild(bool withoutOpenAt2, const std::function<int()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (withoutOpenAt2 && !RefuseOpenAt2()) ::_exit(77);
        ::_exit(check());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The device and inode of what `fd` holds, and those of `path`.
bool Holds(int fd, const fs::path& path) {
    struct stat held {};
    struct stat named {};
    return fd >= 0 && ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Both ways of walking a path, with openat2 and without: a link anywhere on the way is refused
// with ELOOP, the folder below a held one is reached only by its plain way, and a held folder
// tells its real path.
TEST(ScanRoot, ReachesFoldersWithoutFollowingLinksWithAndWithoutOpenAt2) {
    const ScratchDir scratch;
    const fs::path real = scratch / "real";
    fs::create_directories(real / "a/b/c");
    fs::create_directory_symlink(real / "a", scratch / "a-link");
    fs::create_directory_symlink(real / "a/b/c", real / "a/c-link");
    fs::create_directory_symlink(real, real / "a/b/up");

    struct RootCase {
        fs::path path;
        ScanRootLinks links;
        fs::path reaches;  // empty: refused with ELOOP
    };
    const RootCase roots[] = {
        {real / "a/b", ScanRootLinks::refuse, real / "a/b"},
        {real / "a/b/../b/c", ScanRootLinks::refuse, real / "a/b/c"},
        {scratch / "a-link", ScanRootLinks::refuse, {}},
        {scratch / "a-link/b", ScanRootLinks::refuse, {}},
        {scratch / "a-link/b", ScanRootLinks::follow, real / "a/b"},
        {"/", ScanRootLinks::refuse, "/"},
    };
    struct BelowCase {
        const char* relative;
        fs::path reaches;  // empty: refused
    };
    const BelowCase below[] = {
        {"a/b/c", real / "a/b/c"},
        {"", real},
        {"a/c-link", {}},
        {"a/b/up/a", {}},
    };

    for (const bool withoutOpenAt2 : {false, true}) {
        SCOPED_TRACE(withoutOpenAt2 ? "without openat2" : "with openat2");
        const int status = InChild(withoutOpenAt2, [&] {
            int failed = 0;
            for (const RootCase& c : roots) {
                ++failed;
                errno = 0;
                const providers::OwnedFd fd(OpenScanRoot(c.path.string(), c.links));
                if (c.reaches.empty() ? (fd || errno != ELOOP) : !Holds(fd.get(), c.reaches))
                    return failed;
                if (!c.reaches.empty() &&
                    providers::HeldPath(fd.get()) != fs::canonical(c.reaches).string())
                    return 20 + failed;
            }
            const providers::OwnedFd base(OpenScanRoot(real.string(), ScanRootLinks::refuse));
            for (const BelowCase& c : below) {
                ++failed;
                const providers::OwnedFd fd(OpenFolderBelow(base.get(), c.relative));
                if (c.reaches.empty() ? bool(fd) : !Holds(fd.get(), c.reaches)) return failed;
            }
            if (!IsScanRootFolder(real.string(), ScanRootLinks::refuse) ||
                IsScanRootFolder((scratch / "a-link").string(), ScanRootLinks::refuse) ||
                !IsScanRootFolder((scratch / "a-link").string(), ScanRootLinks::follow))
                return 40;
            return 0;
        });
        if (status == 77) GTEST_SKIP() << "no seccomp filter allowed here";
        EXPECT_EQ(status, 0) << "the case that failed, counted from 1";
    }
}

}  // namespace
}  // namespace kavo::host::linux_client::diskspace
