/*
 * Checks how a probe program holds file capabilities, by granting them to a scratch copy and
 * running it as an unprivileged user. The program prints its capability sets as name and hex
 * pairs, which are read into a map and compared with the two bits of interest. Both must be
 * permitted, effective only while raised, and absent from a child. The test is skipped where
 * setcap, the file system or the change of user is not available.
 */
#include "providers/network/bpf_capabilities.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::providers {
namespace {

// A capability's number is its bit position in the kernel's masks: 12 for CAP_NET_ADMIN and 39 for
// CAP_BPF, which therefore needs a 64-bit constant.
constexpr std::uint64_t kNetAdmin = 1ULL << 12;
constexpr std::uint64_t kBpf = 1ULL << 39;
constexpr std::uint64_t kBoth = kNetAdmin | kBpf;

// Runs argv, as `uid` when it is not root's, and gives its exit code and standard output.
std::pair<int, std::string> RunProgram(const std::vector<std::string>& argv, uid_t uid) {
    int out[2];
    // The descriptors close on exec, while the copies dup2 makes on standard output and error do
    // not, so the program holds no stray pipe ends.
    if (::pipe2(out, O_CLOEXEC) != 0) return {-1, {}};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(out[1], STDERR_FILENO);
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups. Code 125 tells the caller that this step failed.
        if (uid != 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0)) {
            ::_exit(125);
        }
        // execv needs a null-terminated array of pointers. They point into `argv`, which outlives
        // the call.
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(out[1]);
    // The parent has closed its own write end, otherwise read would never report the end. Draining
    // the pipe before waitpid keeps a child with much output from blocking on a full pipe.
    std::string text;
    char buffer[512];
    ssize_t n = 0;
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, n);
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit code and is reported as -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

std::string FindSetcap() {
    for (const char* path : {"/usr/sbin/setcap", "/sbin/setcap"}) {
        if (::access(path, X_OK) == 0) return path;
    }
    return {};
}

TEST(BpfCapabilities, FileCapabilitiesStayOutOfTheEffectiveSetAndOutOfChildren) {
    if (const std::string why = test_support::WhyPermissionTestCannotRun(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    const std::string setcap = FindSetcap();
    if (setcap.empty()) GTEST_SKIP() << "setcap (libcap2-bin) is not installed";
    test_support::ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    // The unprivileged user must be able to enter the folder and run the copy.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::filesystem::path probe = dir / "probe";
    std::filesystem::copy_file(KAVO_BPF_CAPABILITY_PROBE, probe);
    ASSERT_EQ(::chmod(probe.c_str(), 0755), 0);
    const auto [granted, refusal] =
        RunProgram({setcap, "cap_bpf,cap_net_admin+ep", probe.string()}, 0);
    if (granted != 0) GTEST_SKIP() << "the file system refuses capabilities: " << refusal;

    const auto [code, output] = RunProgram({probe.string()}, test_support::kNobody);
    if (code == 125) GTEST_SKIP() << "could not become user 65534";
    ASSERT_EQ(code, 0) << output;
    std::map<std::string, std::uint64_t> sets;
    std::istringstream lines(output);
    std::string name;
    std::string hex;
    while (lines >> name >> hex) sets[name] = std::stoull(hex, nullptr, 16);
    // Presence is checked first because operator[] creates a missing entry as 0, which would
    // satisfy the zero expectations below.
    for (const char* key : {"CapPrm:", "CapEff:", "CapInh:", "CapAmb:", "RaisedCapEff:",
                            "AfterCapEff:", "ChildCapPrm:", "ChildCapEff:"}) {
        ASSERT_TRUE(sets.contains(key)) << key << " missing from:\n" << output;
    }
    EXPECT_EQ(sets["CapPrm:"] & kBoth, kBoth) << "the file grants both";
    // The +ep grant makes the kernel start the program with both bits effective, so a zero here
    // means the program had lowered them before it printed.
    EXPECT_EQ(sets["CapEff:"] & kBoth, 0U);
    EXPECT_EQ(sets["CapInh:"] & kBoth, 0U);
    EXPECT_EQ(sets["CapAmb:"], 0U);
    EXPECT_EQ(sets["RaisedCapEff:"] & kBoth, kBoth) << "raised around the kernel calls";
    EXPECT_EQ(sets["AfterCapEff:"] & kBoth, 0U);
    EXPECT_EQ(sets["ChildCapPrm:"] & kBoth, 0U) << "a child gets neither";
    EXPECT_EQ(sets["ChildCapEff:"] & kBoth, 0U);
}

}  // namespace
}  // namespace kavo::providers
