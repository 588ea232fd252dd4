/*
 * Checks how session rows get their account fields and which users and groups count as
 * administrators. UnresolvedSessionUserNames fills rows from a cache and returns the names that
 * still need a look-up, so its tests hand it made-up cache entries and a sample number and then
 * inspect rows, names and cache. The administrator test takes another path: it writes its own
 * account databases, starts a probe program that reads them through a preloaded library, and
 * compares the printed answers.
 */
#include "providers/sessions/session_accounts.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <limits>
#include <string>
#include <vector>

#include "providers/sessions/session_rows.h"
#include "tests/support/sanitizer_slowdown.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

using core::ObservedValueStatus;

const core::ValueProvenance kProvenance{"linux.sessions", 40, 100, 250,
                                        core::ValueQuality::authoritative};
// As a retry time this is never reached, so an entry that carries it is not looked up again.
constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

std::vector<ObservedValueStatus> AccountStatuses(const core::SessionSnapshot& row) {
    return {row.linuxUserId.status,       row.linuxFullName.status,
            row.linuxPrimaryGroup.status, row.linuxHomeDirectory.status,
            row.linuxLoginShell.status,   row.linuxAdministrator.status};
}

// The count of 6 must match the number of fields in AccountStatuses; add a field there and this
// has to follow, or the comparisons fail on length alone.
std::vector<ObservedValueStatus> All(ObservedValueStatus status) {
    return std::vector<ObservedValueStatus>(6, status);
}

TEST(UnresolvedSessionUserNames, NamesANewUserOnceAndMarksAllItsRowsNotYetAvailable) {
    std::vector<core::SessionSnapshot> rows = {NewSessionRow(0, 1, "dave", "online"),
                                               NewSessionRow(0, 2, "erin", "online"),
                                               NewSessionRow(0, 3, "dave", "online")};
    SessionAccountCache cache;
    // Dave has two rows but is named once, and the names come in order of first appearance.
    EXPECT_EQ(UnresolvedSessionUserNames(rows, kProvenance, cache, 40),
              (std::vector<std::string>{"dave", "erin"}));
    for (const core::SessionSnapshot& row : rows) {
        EXPECT_EQ(AccountStatuses(row), All(ObservedValueStatus::notYetAvailable));
        EXPECT_EQ(row.linuxFullName.provenance, kProvenance);
    }
    // Naming a user does not create an entry; the cache stays empty until a look-up result is put
    // in.
    EXPECT_TRUE(cache.empty());
}

TEST(UnresolvedSessionUserNames, FillsFromTheCacheAndRetriesFailuresOnlyWhenDue) {
    // The full name is left unset on purpose, to see how a record without one reaches the row.
    detail::AccountRecord root;
    root.userId = 0;
    root.primaryGroup = "root";
    root.homeDirectory = "/root";
    root.loginShell = "/bin/sh";
    SessionAccountCache cache;
    cache["root"] = CachedAccount{root, 1, kNever};
    // An entry without a record stands for a failed look-up, and its last value says when to try
    // again. At sample 40 an entry due at 70 is left alone, while one due at exactly 40 is named
    // again.
    cache["lost"] = CachedAccount{std::nullopt, 1, 70};
    cache["due"] = CachedAccount{std::nullopt, 1, 40};
    std::vector<core::SessionSnapshot> rows = {NewSessionRow(0, 1, "root", "online"),
                                               NewSessionRow(0, 2, "lost", "online"),
                                               NewSessionRow(0, 3, "due", "online")};

    EXPECT_EQ(UnresolvedSessionUserNames(rows, kProvenance, cache, 40),
              (std::vector<std::string>{"due"}));
    // User id 0 is a real answer, so the row has the value 0 with the status zero. The missing
    // full name becomes notApplicable with no value, which keeps it apart from a failed read.
    EXPECT_EQ(rows[0].linuxUserId.status, ObservedValueStatus::zero);
    EXPECT_EQ(rows[0].linuxUserId.value, 0u);
    EXPECT_EQ(rows[0].linuxFullName.status, ObservedValueStatus::notApplicable);
    EXPECT_FALSE(rows[0].linuxFullName.value.has_value());
    EXPECT_EQ(rows[0].linuxHomeDirectory.value, "/root");
    EXPECT_EQ(rows[0].linuxAdministrator.status, ObservedValueStatus::zero);
    EXPECT_EQ(AccountStatuses(rows[1]), All(ObservedValueStatus::transientError));
    // A user who is due for a retry still shows the old failure, because the new look-up has not
    // happened yet.
    EXPECT_EQ(AccountStatuses(rows[2]), All(ObservedValueStatus::transientError));
    // Reading an entry stamps it with the current sample, failed look-ups included, so that users
    // who are still on screen are not the first to be dropped.
    for (const auto& [name, entry] : cache) {
        EXPECT_EQ(entry.lastUsedSample, 40u) << name;
    }
}

TEST(UnresolvedSessionUserNames, KeepsThe1024MostRecentlyReadUsers) {
    SessionAccountCache cache;
    for (std::uint64_t i = 0; i < 1100; ++i) {
        // Last use runs from 100 for user0 to 1199 for user1099, so without a new read user0 would
        // be dropped first.
        cache["user" + std::to_string(i)] = CachedAccount{detail::AccountRecord{}, 100 + i, kNever};
    }
    // Reading the oldest user now makes it the most recent one.
    std::vector<core::SessionSnapshot> rows = {NewSessionRow(0, 1, "user0", "online")};
    EXPECT_TRUE(UnresolvedSessionUserNames(rows, kProvenance, cache, 5000).empty());
    // 1100 entries less 1024 makes 76 to drop. User0 was stamped with 5000 before the trimming, so
    // user1 to user76 go and user77 is the oldest of the rest.
    ASSERT_EQ(cache.size(), 1024u);
    EXPECT_EQ(cache.count("user0"), 1u);
    for (int i = 1; i <= 76; ++i) {
        EXPECT_EQ(cache.count("user" + std::to_string(i)), 0u) << i;
    }
    EXPECT_EQ(cache.count("user77"), 1u);
    EXPECT_EQ(cache.count("user1099"), 1u);
}

// Administrator checks run in a child with nss_wrapper preloaded over fixture databases, so
// the group look-ups see these accounts and groups only.
class AdministratorAccounts : public ::testing::Test {
  protected:
    static constexpr char kNssWrapper[] = "/usr/lib/x86_64-linux-gnu/libnss_wrapper.so";

    void SetUp() override {
        if (::access(kNssWrapper, R_OK) != 0) {
            GTEST_SKIP() << "libnss-wrapper is not installed";
        }
        std::string passwd;
        std::string group;
        const auto user = [&passwd](const std::string& name, int id, int gid) {
            passwd += name + ":x:" + std::to_string(id) + ":" + std::to_string(gid) + ":" + name +
                      ":/home/" + name + ":/bin/sh\n";
        };
        // The last number is the primary group. Only prim has 27, the id of sudo, and that group's
        // member list does not name prim, so the primary group alone must be enough.
        user("many", 2001, 2001);
        user("near", 2002, 2002);
        user("huge", 2003, 2003);
        user("prim", 2004, 27);
        user("plain", 2005, 2005);
        // The names admins and Admin are near misses of admin, so they catch a match by prefix or
        // one that ignores case.
        group +=
            "sudo:x:27:huge\nwheel:x:10:many\nadmin:x:11:\nadmins:x:12:near\n"
            "Admin:x:13:near\nplain:x:2005:\nmany:x:2001:\nnear:x:2002:\nhuge:x:2003:\n";
        // "many" is in 70 groups with wheel as the last; "huge" is in more than 4096.
        for (int i = 0; i < 68; ++i) {
            group += "m" + std::to_string(i) + ":x:" + std::to_string(3000 + i) + ":many\n";
        }
        for (int i = 0; i < 4100; ++i) {
            group += "h" + std::to_string(i) + ":x:" + std::to_string(10000 + i) + ":huge\n";
        }
        passwdPath_ = dir_.Write("passwd", passwd).string();
        groupPath_ = dir_.Write("group", group).string();
    }

    // The probe's answers, "1" or "0" each, or an error text.
    std::string Ask(const std::vector<std::string>& queries) {
        std::vector<std::string> argv = {KAVO_SESSION_ACCOUNT_PROBE};
        argv.insert(argv.end(), queries.begin(), queries.end());
        // This is the child's whole environment, nothing is inherited. The preload only takes
        // effect when a program starts, hence a separate probe and not a call from this process.
        std::vector<std::string> env = {std::string("LD_PRELOAD=") + kNssWrapper,
                                        "NSS_WRAPPER_PASSWD=" + passwdPath_,
                                        "NSS_WRAPPER_GROUP=" + groupPath_};
        // nss_wrapper takes some of its locks where ThreadSanitizer cannot see them, so the
        // sanitizer reports their unlocks as misuse; its race reports stay on.
        // An AddressSanitizer build wants its runtime first among the loaded libraries, and the
        // preloaded wrapper comes before it; other builds ignore the variable.
        env.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
        if (test_support::kThreadSanitizerBuild) {
            env.push_back("TSAN_OPTIONS=report_mutex_bugs=0 ignore_noninstrumented_modules=1");
        }
        int out[2];
        // Close-on-exec shuts both pipe ends when the probe starts. The copy that dup2 makes on
        // standard output does not have the flag, so it stays open for the answers.
        if (::pipe2(out, O_CLOEXEC) != 0) return "pipe failed";
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            // The pointers refer to strings in argv and env, which must stay alive until execve,
            // and both lists have to end in a null pointer. The call returns only on failure, and
            // the child then exits with 127.
            std::vector<char*> args;
            for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            std::vector<char*> envp;
            for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
            envp.push_back(nullptr);
            ::execve(args[0], args.data(), envp.data());
            ::_exit(127);
        }
        ::close(out[1]);
        // The parent's write end is closed by now; if it were open, the read below would never see
        // the end of the output. All output is read before waiting, so a probe that fills the pipe
        // cannot block for good.
        std::string text;
        char buffer[256];
        ssize_t n = 0;
        while ((n = ::read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, n);
        ::close(out[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        // On a failed exit the output is kept behind a prefix, so the comparison in the test fails
        // and shows what the probe printed.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "probe failed: " + text;
        return text;
    }

    test_support::ScratchDir dir_;
    std::string passwdPath_;
    std::string groupPath_;
};

TEST_F(AdministratorAccounts, OnlyExactAdministratorGroupsWithinTheLimitCount) {
    // An admin query takes a user name and a primary group id, a group query only a group id. The
    // ten answers come back in the order asked, so the last four say that of groups 11, 12, 13 and
    // 99999 only 11, named admin, counts.
    EXPECT_EQ(Ask({"admin", "many",     "2001",  // 70 groups, wheel the 70th
                   "admin", "near",     "2002",  // admins and Admin only
                   "admin", "huge",     "2003",  // sudo among more than 4096 groups
                   "admin", "prim",     "27",    // sudo as the primary group
                   "admin", "plain",    "2005",  // no group at all
                   "admin", "stranger", "2005",  // not in the password database
                   "group", "11",       "group", "12", "group", "13", "group", "99999"}),
              "1 0 0 1 0 0 1 0 0 0\n");
}

}  // namespace
}  // namespace kavo::providers
