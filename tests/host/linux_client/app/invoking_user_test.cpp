#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/app/user_file_helper.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "tests/host/linux_client/app/app_probe.h"
#include "tests/host/linux_client/app/nobody_helper.h"
#include "tests/support/sanitizer_slowdown.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client {
namespace {

using testing_probe::RunProbe;

std::optional<PasswdEntry> FakeById(std::uint32_t id) {
    if (id == 1000) return PasswdEntry{1000, 1000, "alice", "/home/alice", "/bin/bash"};
    if (id == 1002) return PasswdEntry{1002, 100, "bob", "/home/bob", ""};
    if (id == 42) return PasswdEntry{0, 0, "toor", "/root", "/bin/sh"};
    return std::nullopt;
}

std::optional<PasswdEntry> FakeByName(const std::string& name) {
    if (name == "alice") return FakeById(1000);
    if (name == "bob") return FakeById(1002);
    if (name == "toor") return FakeById(42);
    return std::nullopt;
}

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
        EXPECT_EQ(info.hasValue, c.hasValue) << c.what;
        if (!c.hasValue || !info.hasValue) continue;
        EXPECT_EQ(info.method, c.method) << c.what;
        EXPECT_EQ(info.userName, c.userName) << c.what;
        EXPECT_NE(info.userId, 0u) << c.what;
    }
}

TEST(InvokingUserTest, UserIdVariableBounds) {
    EXPECT_EQ(ParseUserIdVariable(std::string("4294967295")), 4294967295u);
    EXPECT_EQ(ParseUserIdVariable(std::string("4294967296")), std::nullopt);
    EXPECT_EQ(ParseUserIdVariable(std::string("+1000")), std::nullopt);
    EXPECT_EQ(ParseUserIdVariable(std::string("1000 ")), std::nullopt);
    EXPECT_EQ(ParseUserIdVariable(std::nullopt), std::nullopt);
}

TEST(InvokingUserTest, RunningAsDescriptions) {
    InvokingUserInfo sudo =
        ResolveInvokingUser(0, {std::string("1000"), std::string("al"), std::nullopt, std::nullopt},
                            FakeById, FakeByName);
    InvokingUserInfo declaredOnly;
    declaredOnly.hasValue = true;
    declaredOnly.method = ElevationMethod::Pkexec;
    declaredOnly.declaredUserId = 1000;
    InvokingUserInfo declaredName = declaredOnly;
    declaredName.method = ElevationMethod::Doas;
    declaredName.declaredUserId.reset();
    declaredName.declaredUserName = "carol";

    EXPECT_TRUE(DescribeRunningAs(1000, sudo).isNull());
    EXPECT_EQ(DescribeRunningAs(0, InvokingUserInfo{}), QStringLiteral("root"));
    EXPECT_EQ(DescribeRunningAs(0, sudo), QStringLiteral("root (sudo: alice)"));
    EXPECT_EQ(DescribeRunningAs(0, declaredOnly), QStringLiteral("root (pkexec: uid 1000)"));
    EXPECT_EQ(DescribeRunningAs(0, declaredName), QStringLiteral("root (doas: carol)"));
}

class ElevatedProbeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "an elevated run needs root";
    }
};

TEST_F(ElevatedProbeTest, SudoForNobodyIsDescribedAndDrops) {
    const auto describe = RunProbe({QStringLiteral("describe")}, {{"SUDO_UID", "65534"}});
    ASSERT_EQ(describe.status, 0) << describe.err;
    EXPECT_NE(describe.out.find("hasValue=1\nmethod=0\nuserId=65534\n"), std::string::npos)
        << describe.out;
    EXPECT_NE(describe.out.find("runningAs=root (sudo: nobody)\n"), std::string::npos)
        << describe.out;

    const auto drop = RunProbe({QStringLiteral("drop")}, {{"SUDO_UID", "65534"}});
    EXPECT_EQ(drop.out, "drop=0 uid=65534 euid=65534 regained=0\n") << drop.err;

    const auto plain = RunProbe({QStringLiteral("describe")});
    EXPECT_NE(plain.out.find("hasValue=0\n"), std::string::npos);
    EXPECT_NE(plain.out.find("runningAs=root\n"), std::string::npos);
}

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
    for (const Case& c : cases) {
        auto environment = users.Environment();
        environment["SUDO_UID"] = c.uid;
        const auto run = RunProbe({QStringLiteral("groups")}, environment);
        ASSERT_EQ(run.status, 0) << run.err;
        const auto lines =
            static_cast<std::size_t>(std::count(run.out.begin(), run.out.end(), '\n'));
        EXPECT_EQ(lines, c.groups) << c.uid;
        // The primary group is always among them.
        EXPECT_NE(run.out.find(std::string(c.uid) + "\n"), std::string::npos) << c.uid;
    }
}

uid_t OwnerOf(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_uid : static_cast<uid_t>(-1);
}

constexpr UserFileOwner kNobodyOwner{true, test_support::kNobody, test_support::kNobody};

// A home folder that belongs to "nobody", who plants what the cases name there; root then
// writes for nobody as an elevated run does.
class UserFileTest : public ElevatedProbeTest {
  protected:
    void SetUp() override {
        ElevatedProbeTest::SetUp();
        if (IsSkipped()) return;
        ::chmod(scratch_.path().c_str(), 0755);
        std::filesystem::create_directories(home_);
        test_support::HandToUnprivileged(home_);
        scratch_.Write("rootdir/keep", "root's");
        // The user-side helper of an elevated run for nobody, whose home this is.
        ASSERT_TRUE(testing_probe::StartNobodyHelper(home_));
    }
    void TearDown() override { StopUserFileHelper(); }
    // Runs `plant` as the user; false when the child failed.
    static bool AsUser(const std::function<void()>& plant) {
        return test_support::RunUnprivileged([&] {
                   try {
                       plant();
                       return 0;
                   } catch (...) {
                       return 1;
                   }
               }) == 0;
    }
    test_support::ScratchDir scratch_;
    const std::filesystem::path home_ = scratch_ / "home";
};

TEST_F(UserFileTest, WritesMakeFoldersAndFilesThatBelongToTheUser) {
    const auto file = home_ / ".config/KAVO/Task Manager KAVO/settings.json";
    const UserFileOutcome written = WriteFileForInvokingUser(file, "{}", 0600, kNobodyOwner);
    ASSERT_TRUE(written.ok) << written.message;
    EXPECT_EQ(test_support::ReadFile(file), "{}");
    for (const char* made : {".config", ".config/KAVO", ".config/KAVO/Task Manager KAVO",
                             ".config/KAVO/Task Manager KAVO/settings.json"}) {
        EXPECT_EQ(OwnerOf(home_ / made), 65534u) << made;
    }
    struct stat status {};
    ASSERT_EQ(::lstat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(OwnerOf(scratch_.path()), 0u);

    // A second write replaces the content and leaves no temporary behind.
    ASSERT_TRUE(WriteFileForInvokingUser(file, "{\"a\":1}", 0600, kNobodyOwner).ok);
    EXPECT_EQ(test_support::ReadFile(file), "{\"a\":1}");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);

    // A folder of root's on the way is one the user may not write: refused with its path, and
    // nothing is made there.
    std::filesystem::create_directories(home_ / ".cache");
    const UserFileOutcome refused = MakeFoldersForInvokingUser(home_ / ".cache/KAVO", kNobodyOwner);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, (home_ / ".cache/KAVO").string() + ": Permission denied");
    EXPECT_TRUE(std::filesystem::is_empty(home_ / ".cache"));
}

// The helper works with the user's rights: a link to a folder of root's, or a folder of another
// user's, is one the user may not write, and the refusal names the path asked for.
TEST_F(UserFileTest, APlantedLinkOrForeignFolderIsRefusedAndItsTargetUntouched) {
    const std::filesystem::path rootdir = scratch_ / "rootdir";
    const struct {
        const char* name;
        std::function<void()> plant;
        const char* reason;
    } cases[] = {
        {"~/.config is a link",
         [&] { std::filesystem::create_directory_symlink(rootdir, home_ / ".config"); },
         ": Permission denied"},
        {"~/.config/KAVO is a link",
         [&] {
             std::filesystem::create_directory(home_ / ".config");
             std::filesystem::create_directory_symlink(rootdir, home_ / ".config/KAVO");
         },
         ": Permission denied"},
        {"~/.config is a file", [&] { std::ofstream(home_ / ".config") << "x"; },
         ": Not a directory"},
    };
    const auto file = home_ / ".config/KAVO/Task Manager KAVO/settings.json";
    for (const auto& c : cases) {
        std::filesystem::remove_all(home_ / ".config");
        ASSERT_TRUE(AsUser(c.plant)) << c.name;
        const UserFileOutcome written = WriteFileForInvokingUser(file, "{}", 0600, kNobodyOwner);
        EXPECT_FALSE(written.ok) << c.name;
        EXPECT_EQ(written.message, file.string() + c.reason) << c.name;
        const UserFileOutcome made = MakeFoldersForInvokingUser(file.parent_path(), kNobodyOwner);
        EXPECT_FALSE(made.ok) << c.name;
        EXPECT_EQ(made.message, file.parent_path().string() + c.reason) << c.name;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(rootdir), {}), 1) << c.name;
        EXPECT_EQ(OwnerOf(rootdir), 0u) << c.name;
    }

    std::filesystem::remove_all(home_ / ".config");
    std::filesystem::create_directory(home_ / ".config");
    ASSERT_EQ(::chown((home_ / ".config").c_str(), 1234, 1234), 0);
    const UserFileOutcome foreign = WriteFileForInvokingUser(file, "{}", 0600, kNobodyOwner);
    EXPECT_EQ(foreign.message, file.string() + ": Permission denied");
    EXPECT_TRUE(std::filesystem::is_empty(home_ / ".config"));
}

TEST_F(UserFileTest, ALinkInPlaceOfTheFileIsReplacedNotFollowed) {
    ASSERT_TRUE(AsUser([&] {
        std::filesystem::create_symlink(scratch_ / "rootdir/keep", home_ / "settings.json");
    }));
    ASSERT_TRUE(WriteFileForInvokingUser(home_ / "settings.json", "new", 0600, kNobodyOwner).ok);
    EXPECT_FALSE(std::filesystem::is_symlink(home_ / "settings.json"));
    EXPECT_EQ(test_support::ReadFile(home_ / "settings.json"), "new");
    EXPECT_EQ(test_support::ReadFile(scratch_ / "rootdir/keep"), "root's");
    EXPECT_EQ(OwnerOf(scratch_ / "rootdir/keep"), 0u);
}

TEST_F(UserFileTest, UniqueFilesGetAnUnguessableNameAndTheUser) {
    std::filesystem::create_directories(scratch_ / "tmp");
    ::chmod((scratch_ / "tmp").c_str(), 01777);
    std::set<std::string> names;
    for (int i = 0; i < 3; ++i) {
        const UserFileOutcome written = WriteUniqueFileForInvokingUser(
            scratch_ / "tmp", "TaskManager-1-2-", "-sample.txt", "report", 0600, kNobodyOwner);
        ASSERT_TRUE(written.ok) << written.message;
        const std::string name = written.path.filename().string();
        EXPECT_EQ(name.size(), std::string("TaskManager-1-2-XXXXXX-sample.txt").size()) << name;
        EXPECT_EQ(name.rfind("TaskManager-1-2-", 0), 0u) << name;
        EXPECT_EQ(OwnerOf(written.path), 65534u);
        EXPECT_EQ(test_support::ReadFile(written.path), "report");
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 3u);
}

TEST_F(UserFileTest, RemovingAndListingInAWalkedFolderNeverFollowALink) {
    const auto data = home_ / "data";
    ASSERT_TRUE(AsUser([&] {
        std::filesystem::create_directories(data / "sub");
        std::ofstream(data / "a.json") << "mine";
        std::filesystem::create_symlink(scratch_ / "rootdir/keep", data / "b.json");
        std::filesystem::create_directory_symlink(scratch_ / "rootdir", home_ / "linked");
    }));
    const auto listed = ListFilesForInvokingUser(data, 10, kNobodyOwner);
    ASSERT_TRUE(listed.has_value());
    EXPECT_EQ(*listed, std::vector<std::filesystem::path>{data / "a.json"});
    EXPECT_FALSE(ListFilesForInvokingUser(data, 2, kNobodyOwner).has_value());
    EXPECT_EQ(ListFilesForInvokingUser(home_ / "missing", 10, kNobodyOwner),
              std::vector<std::filesystem::path>{});

    // The link itself goes; what it leads to stays.
    EXPECT_TRUE(RemoveFileForInvokingUser(data / "b.json", kNobodyOwner).ok);
    EXPECT_FALSE(std::filesystem::is_symlink(data / "b.json"));
    EXPECT_FALSE(RemoveFileForInvokingUser(data / "sub", kNobodyOwner).ok);
    EXPECT_TRUE(std::filesystem::is_directory(data / "sub"));
    EXPECT_TRUE(RemoveFileForInvokingUser(data / "gone.json", kNobodyOwner).ok);
    EXPECT_TRUE(RemoveFileForInvokingUser(data / "a.json", kNobodyOwner).ok);
    EXPECT_FALSE(std::filesystem::exists(data / "a.json"));

    // Through a link to a folder of root's the user may look but not remove.
    const UserFileOutcome refused = RemoveFileForInvokingUser(home_ / "linked/keep", kNobodyOwner);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, (home_ / "linked/keep").string() + ": Permission denied");
    EXPECT_EQ(test_support::ReadFile(scratch_ / "rootdir/keep"), "root's");
}

// The settings save of an elevated run goes the same way.
TEST_F(UserFileTest, AnElevatedSettingsSaveRefusesALinkedConfigFolder) {
    ASSERT_TRUE(AsUser([&] {
        std::filesystem::create_directory(home_ / ".config");
        std::filesystem::create_directory_symlink(scratch_ / "rootdir", home_ / ".config/KAVO");
    }));
    const auto file = home_ / ".config/KAVO/Task Manager KAVO/settings.json";
    const QString path = QString::fromStdString(file.string());
    const auto elevated = RunProbe({QStringLiteral("save-settings"), path},
                                   {{"SUDO_UID", "65534"}, {"HOME", home_.string()}});
    EXPECT_EQ(elevated.out, "saved=0 " + file.string() + ": Permission denied\n") << elevated.err;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch_ / "rootdir"), {}), 1);

    std::filesystem::remove(home_ / ".config/KAVO");
    const auto fine = RunProbe({QStringLiteral("save-settings"), path},
                               {{"SUDO_UID", "65534"}, {"HOME", home_.string()}});
    EXPECT_EQ(fine.out, "saved=1 \n") << fine.err;
    EXPECT_EQ(OwnerOf(file), 65534u);
    EXPECT_EQ(OwnerOf(home_ / ".config/KAVO"), 65534u);
}

}  // namespace
}  // namespace kavo::host::linux_client
