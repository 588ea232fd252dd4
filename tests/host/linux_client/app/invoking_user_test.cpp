/*
 * Checks how an elevated start finds the user behind it, using two kinds of test. The table and
 * description tests run in this process, where ResolveInvokingUser gets its account lookups as
 * functions, so a small fake account list replaces the system's. The ElevatedProbeTest cases start
 * a separate probe program with chosen environment variables and read its printed lines, because
 * dropping root or preloading a library cannot be tried in the test process itself. Those cases
 * need root and are skipped without it.
 */
#include "host/linux_client/app/invoking_user.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "tests/host/linux_client/app/app_probe.h"
#include "tests/support/sanitizer_slowdown.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client {
namespace {

using testing_probe::RunProbe;

// The id asked for and the id returned may differ: 42 yields an entry whose user id is 0, an
// account that is root under another name. A resolver that only compared the variable with 0 would
// let it through. 1001 is unknown here, which the table relies on.
std::optional<PasswdEntry> FakeById(std::uint32_t id) {
    if (id == 1000) return PasswdEntry{1000, 1000, "alice", "/home/alice", "/bin/bash"};
    if (id == 1002) return PasswdEntry{1002, 100, "bob", "/home/bob", ""};
    if (id == 42) return PasswdEntry{0, 0, "toor", "/root", "/bin/sh"};
    return std::nullopt;
}

// Goes through FakeById, so both lookups give the same entry for an account. "root" is not listed
// and yields nothing, while "toor" is found and has id 0; the doas cases use both.
std::optional<PasswdEntry> FakeByName(const std::string& name) {
    if (name == "alice") return FakeById(1000);
    if (name == "bob") return FakeById(1002);
    if (name == "toor") return FakeById(42);
    return std::nullopt;
}

// The variables stand in the order sudo id, sudo name, pkexec id, doas name. An id that does not
// parse passes the search on to the next method, but one that parses and names no account or root
// ends without a user, as "1001" does despite the name "alice" beside it. The length limit is ten
// digits: "0000001000" is read as 1000, while "00000001000" is refused although its value is the
// same.
TEST(InvokingUserTest, ElevationVariableRules) {
    using V = std::optional<std::string>;
    const V none;
    struct Case {
        const char* what;
        uid_t euid;
        ElevationVariables variables;
        bool hasValue;
        ElevationMethod method;
        const char* userName;
    } cases[] = {
        {"not elevated", 1000, {V("1000"), none, none, none}, false, {}, ""},
        {"root through sudo", 0, {V("0"), V("root"), none, none}, false, {}, ""},
        {"sudo", 0, {V("1000"), V("alice"), none, none}, true, ElevationMethod::Sudo, "alice"},
        {"sudo wins over pkexec",
         0,
         {V("1000"), none, V("1002"), none},
         true,
         ElevationMethod::Sudo,
         "alice"},
        {"1000x falls to pkexec",
         0,
         {V("1000x"), none, V("1002"), none},
         true,
         ElevationMethod::Pkexec,
         "bob"},
        {"leading blank falls to doas",
         0,
         {V(" 1000"), none, none, V("bob")},
         true,
         ElevationMethod::Doas,
         "bob"},
        {"empty falls to doas",
         0,
         {V(""), none, none, V("alice")},
         true,
         ElevationMethod::Doas,
         "alice"},
        {"eleven digits",
         0,
         {V("00000001000"), none, V("1000"), none},
         true,
         ElevationMethod::Pkexec,
         "alice"},
        {"ten digits with leading zeros",
         0,
         {V("0000001000"), none, none, none},
         true,
         ElevationMethod::Sudo,
         "alice"},
        {"unknown id never falls back to the name",
         0,
         {V("1001"), V("alice"), none, none},
         false,
         {},
         ""},
        {"doas root", 0, {none, none, none, V("root")}, false, {}, ""},
        {"doas account with id 0", 0, {none, none, none, V("toor")}, false, {}, ""},
        {"pkexec id of root's alias", 0, {none, none, V("42"), none}, false, {}, ""},
        {"nothing", 0, {none, none, none, none}, false, {}, ""},
    };
    for (const Case& c : cases) {
        const InvokingUserInfo info =
            ResolveInvokingUser(c.euid, c.variables, FakeById, FakeByName);
        // This comparison runs for every row, so a wrong presence is reported before the line
        // below leaves the row.
        EXPECT_EQ(info.hasValue, c.hasValue) << c.what;
        // Method and name have meaning only when a user was expected and found; rows without one
        // carry placeholders there.
        if (!c.hasValue || !info.hasValue) continue;
        EXPECT_EQ(info.method, c.method) << c.what;
        EXPECT_EQ(info.userName, c.userName) << c.what;
        // Whatever the method, a resolved user must never be root.
        EXPECT_NE(info.userId, 0u) << c.what;
    }
}

// The largest accepted value is 2^32 - 1, which still fits 32 bits; one more must give no value
// instead of wrapping round to 0, which is root. Signs and trailing blanks are refused too, so the
// text has to be digits from end to end.
TEST(InvokingUserTest, UserIdVariableBounds) {
    EXPECT_EQ(ParseUserIdVariable(std::string("4294967295")), 4294967295u);
    EXPECT_EQ(ParseUserIdVariable(std::string("4294967296")), std::nullopt);
    EXPECT_EQ(ParseUserIdVariable(std::string("+1000")), std::nullopt);
    EXPECT_EQ(ParseUserIdVariable(std::string("1000 ")), std::nullopt);
    EXPECT_EQ(ParseUserIdVariable(std::nullopt), std::nullopt);
}

TEST(InvokingUserTest, RunningAsDescriptions) {
    // The sudo name given is "al", yet the description below expects "alice": the name comes from
    // the account found by id, not from the variable.
    InvokingUserInfo sudo =
        ResolveInvokingUser(0, {std::string("1000"), std::string("al"), std::nullopt, std::nullopt},
                            FakeById, FakeByName);
    // Built by hand to stand for a user who was declared but has no account data: only the
    // declared id, or in the copy below only the declared name, is set.
    InvokingUserInfo declaredOnly;
    declaredOnly.hasValue = true;
    declaredOnly.method = ElevationMethod::Pkexec;
    declaredOnly.declaredUserId = 1000;
    InvokingUserInfo declaredName = declaredOnly;
    declaredName.method = ElevationMethod::Doas;
    declaredName.declaredUserId.reset();
    declaredName.declaredUserName = "carol";

    // Without effective id 0 there is nothing to describe, even when the sudo data is filled in.
    // The result is a null string, not just an empty one.
    EXPECT_TRUE(DescribeRunningAs(1000, sudo).isNull());
    EXPECT_EQ(DescribeRunningAs(0, InvokingUserInfo{}), QStringLiteral("root"));
    EXPECT_EQ(DescribeRunningAs(0, sudo), QStringLiteral("root (sudo: alice)"));
    EXPECT_EQ(DescribeRunningAs(0, declaredOnly), QStringLiteral("root (pkexec: uid 1000)"));
    EXPECT_EQ(DescribeRunningAs(0, declaredName), QStringLiteral("root (doas: carol)"));
}

class ElevatedProbeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so the tests need no check of
        // their own.
        if (::geteuid() != 0) GTEST_SKIP() << "an elevated run needs root";
    }
};

TEST_F(ElevatedProbeTest, SudoForNobodyIsDescribedAndDrops) {
    // Only the id is passed, so the name "nobody" in the output has to come from the account
    // lookup.
    const auto describe = RunProbe({QStringLiteral("describe")}, {{"SUDO_UID", "65534"}});
    ASSERT_EQ(describe.status, 0) << describe.err;
    EXPECT_NE(describe.out.find("hasValue=1\nmethod=0\nuserId=65534\n"), std::string::npos)
        << describe.out;
    EXPECT_NE(describe.out.find("runningAs=root (sudo: nobody)\n"), std::string::npos)
        << describe.out;

    // The whole line is compared: real and effective id must both be 65534, and regained must be
    // 0.
    const auto drop = RunProbe({QStringLiteral("drop")}, {{"SUDO_UID", "65534"}});
    EXPECT_EQ(drop.out, "drop=0 uid=65534 euid=65534 regained=0\n") << drop.err;

    const auto plain = RunProbe({QStringLiteral("describe")});
    EXPECT_NE(plain.out.find("hasValue=0\n"), std::string::npos);
    EXPECT_NE(plain.out.find("runningAs=root\n"), std::string::npos);
}

// Runs the probe against an account list written for the test, to see that a user's groups arrive
// complete for short and long lists.
TEST_F(ElevatedProbeTest, SupplementaryGroupsThroughNssWrapper) {
    if (!std::filesystem::exists(testing_probe::kNssWrapperLibrary))
        GTEST_SKIP() << "libnss-wrapper is not installed";
    if (test_support::kThreadSanitizerBuild)
        GTEST_SKIP() << "the probe, a Qt program, does not start with nss_wrapper preloaded "
                        "under ThreadSanitizer";
    if (test_support::kAddressSanitizerBuild)
        GTEST_SKIP() << "nss_wrapper preloaded ahead of AddressSanitizer reads this 70,000-group "
                        "file for minutes (well under a second without the sanitizer)";
    test_support::ScratchDir scratch;
    const auto users = testing_probe::WriteNssUsers(scratch);
    struct Case {
        const char* uid;
        std::size_t groups;
    } cases[] = {{"70064", 64}, {"70100", 100}, {"70070", 1}};
    // The second number is the full count of groups expected: 70070 has just its primary group, so
    // 1 line, and 70064 has 64.
    for (const Case& c : cases) {
        auto environment = users.Environment();
        environment["SUDO_UID"] = c.uid;
        const auto run = RunProbe({QStringLiteral("groups")}, environment);
        ASSERT_EQ(run.status, 0) << run.err;
        // The probe prints one group per line, so the newlines give the count.
        const auto lines =
            static_cast<std::size_t>(std::count(run.out.begin(), run.out.end(), '\n'));
        EXPECT_EQ(lines, c.groups) << c.uid;
        // The primary group is always among them.
        EXPECT_NE(run.out.find(std::string(c.uid) + "\n"), std::string::npos) << c.uid;
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
