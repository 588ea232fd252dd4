/*
 * Checks the functions that turn a system snapshot into the Users page's rows, heat colours,
 * filter result, detail list and list of expanded sessions, without building the page. Small
 * helpers make processes and sessions with predictable figures. Rows are built as groups, a
 * session followed by its processes, and sorting and filtering have to keep such a group together.
 * Logind ids come from a registry shared by the whole process, so a test that fills it relies on
 * TearDown to empty it again.
 */
#include "host/linux_client/pages/users/users_rows.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>

#include "host/linux_client/pages/users/session_row_key.h"
#include "host/linux_client/widgets/display_color.h"
#include "providers/sessions/logind_sessions.h"

namespace kavo::host::linux_client {
namespace {

template <typename T>
core::ObservedValue<T> Figure(T value,
                              core::ObservedValueStatus status = core::ObservedValueStatus::valid) {
    core::ObservedValue<T> figure;
    figure.status = status;
    figure.value = value;
    return figure;
}

// The value stays as its type constructs it, so a reader has to go by the status and not by the
// number.
template <typename T>
core::ObservedValue<T> Missing(core::ObservedValueStatus status) {
    core::ObservedValue<T> figure;
    figure.status = status;
    return figure;
}

// The key's second field is ten times the pid, so pid 11 gives {11, 110}. Passing no CPU figure
// yields the unsupported status rather than 0 %.
core::ProcessSnapshot Process(std::uint32_t pid, std::string name, std::optional<double> cpu,
                              std::uint64_t memory = 4096) {
    core::ProcessSnapshot process;
    process.key = {pid, pid * 10ull, std::nullopt};
    process.name = std::move(name);
    process.cpuPercent =
        cpu ? Figure(*cpu) : Missing<double>(core::ObservedValueStatus::unsupported);
    process.residentMemoryBytes = Figure(memory);
    process.state = core::ProcessState::running;
    return process;
}

// The figures follow from the number: session 2 gets discriminator 14 and 20 % CPU. The member
// pointers are read here for their keys and not kept, so the processes need not outlive the call.
core::SessionSnapshot Session(std::uint32_t number, std::string user,
                              std::vector<const core::ProcessSnapshot*> members = {}) {
    core::SessionSnapshot session;
    session.sessionNumber = number;
    session.discriminator = number * 7ull;
    session.accountName = user;
    session.userName = std::move(user);
    session.stateText = "active";
    for (const auto* member : members) session.members.push_back(member->key);
    session.cpuPercent = Figure(10.0 * number);
    session.memoryBytes = Figure<std::uint64_t>(1024);
    return session;
}

// English collation, so the sort order does not depend on the machine; an empty registry after.
class UsersRowsTest : public ::testing::Test {
  protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override {
        providers::LogindSessionIdRegistry::Clear();
        QLocale::setDefault(QLocale::system());
    }
};

TEST_F(UsersRowsTest, HeatColourFollowsTheLoadFraction) {
    // Up to 0.75 red and alpha rise: 0.375 is halfway, giving red 127 and alpha 0.205, midway
    // between 0.1 and 0.31. From there to 1.0 green falls from 210 to 45 and alpha reaches 0.38.
    // Fractions outside 0 to 1 take the nearest end, and NaN takes the colour of 0.
    const struct {
        double fraction;
        int red, green, blue;
        double alpha;
    } cases[] = {
        {1.0, 255, 45, 20, 0.38},     {0.75, 255, 210, 20, 0.31},
        {0.375, 127, 210, 30, 0.205}, {0.0, 0, 210, 30, 0.1},
        {-0.5, 0, 210, 30, 0.1},      {std::numeric_limits<double>::quiet_NaN(), 0, 210, 30, 0.1},
        {3.0, 255, 45, 20, 0.38},
    };
    for (const auto& c : cases) {
        const QColor color = HeatColor(c.fraction);
        EXPECT_EQ(color.red(), c.red) << c.fraction;
        EXPECT_EQ(color.green(), c.green) << c.fraction;
        EXPECT_EQ(color.blue(), c.blue) << c.fraction;
        // An alpha rounded to 8 bits is off by up to 1/510, about 0.00196, which this tolerance
        // just allows.
        EXPECT_NEAR(color.alphaF(), c.alpha, 0.002) << c.fraction;
    }
}

TEST_F(UsersRowsTest, RowsCarryTextsHeatAndBranchStateOfTheirSession) {
    core::SystemSnapshot snapshot;
    snapshot.system.physicalMemoryTotalBytes = Figure<std::uint64_t>(4096);
    snapshot.processes = {Process(11, "editor", 100.0, 1024), Process(12, "shell", 75.0)};
    snapshot.sessions = {Session(1, "alice", {&snapshot.processes[0], &snapshot.processes[1]}),
                         Session(2, "bob")};
    snapshot.sessions[0].memoryBytes = Figure<std::uint64_t>(1024);  // a quarter
    snapshot.sessions[0].members.push_back({99, 1, std::nullopt});   // gone from the snapshot
    snapshot.sessions[1].cpuPercent = Missing<double>(core::ObservedValueStatus::accessDenied);

    // Only alice is in the expanded list, and -1 stands for no sort column.
    const auto groups = BuildUsersRowGroups(snapshot, {SessionRowKey(snapshot.sessions[0])}, -1);
    ASSERT_EQ(groups.size(), 2u);
    const UsersRow& alice = groups[0].session;
    EXPECT_EQ(alice.texts[0], "alice");
    // The count is of member keys, so the one without a process is included: three here, while the
    // group below has two process rows.
    EXPECT_EQ(alice.texts[2], "3");
    EXPECT_TRUE(alice.hasChildren);
    EXPECT_TRUE(alice.expanded);
    // 1024 of 4096 bytes is a fraction of 0.25, yet the heat is that of 1.0: a quarter of physical
    // memory already gets the strongest colour.
    EXPECT_EQ(alice.memoryHeat, AdjustColorForDisplay(HeatColor(1.0)));
    ASSERT_EQ(groups[0].processes.size(), 2u);
    const UsersRow& editor = groups[0].processes[0];
    EXPECT_EQ(editor.texts[0], "    editor");
    EXPECT_EQ(editor.texts[1], "Running");
    EXPECT_EQ(editor.texts[2], "");
    EXPECT_EQ(editor.texts[5], "11");
    // A process's CPU heat is its percentage over 100, so 100 % gives 1.0 and the shell's 75 %
    // gives 0.75.
    EXPECT_EQ(editor.cpuHeat, AdjustColorForDisplay(HeatColor(1.0)));
    EXPECT_EQ(groups[0].processes[1].cpuHeat, AdjustColorForDisplay(HeatColor(0.75)));
    EXPECT_FALSE(editor.key.isSessionRow);
    // A process row carries the key of the session it belongs to, and isSessionRow tells the two
    // kinds of row apart.
    EXPECT_EQ(editor.key.session, alice.key.session);

    // No members: no branch, and an unusable figure leaves the cell without heat.
    const UsersRow& bob = groups[1].session;
    EXPECT_FALSE(bob.hasChildren);
    EXPECT_FALSE(bob.expanded);
    EXPECT_TRUE(groups[1].processes.empty());
    EXPECT_EQ(bob.cpuHeat, QColor(Qt::transparent));
    EXPECT_EQ(bob.texts[3], "Access denied");
}

TEST_F(UsersRowsTest, ProcessesKeepMemberOrderUntilASortColumnThenSortInsideTheirGroup) {
    core::SystemSnapshot snapshot;
    snapshot.processes = {Process(30, "zsh", 1.0), Process(10, "bash", 9.0),
                          Process(20, "vim", 5.0), Process(40, "top", 2.0)};
    snapshot.sessions = {
        Session(2, "zoe", {&snapshot.processes[3]}),
        Session(1, "amy",
                {&snapshot.processes[0], &snapshot.processes[1], &snapshot.processes[2]})};
    // Both sessions are expanded so that their processes appear in the groups; the order inside a
    // group could not be seen otherwise.
    const std::vector<std::string> expanded = {SessionRowKey(snapshot.sessions[0]),
                                               SessionRowKey(snapshot.sessions[1])};
    const auto names = [](const std::vector<UsersRowGroup>& groups) {
        std::vector<std::string> out;
        for (const auto& group : groups) {
            out.push_back(group.session.texts[0].toStdString());
            for (const auto& row : group.processes)
                out.push_back(row.texts[0].trimmed().toStdString());
        }
        return out;
    };

    // With no sort column both levels keep the snapshot's order: zoe before amy, and amy's
    // processes as her member list has them.
    auto unsorted = BuildUsersRowGroups(snapshot, expanded, -1);
    SortUserRows(unsorted, -1, Qt::AscendingOrder);
    EXPECT_EQ(names(unsorted),
              (std::vector<std::string>{"zoe", "top", "amy", "zsh", "bash", "vim"}));

    auto byName = BuildUsersRowGroups(snapshot, expanded, 0);
    SortUserRows(byName, 0, Qt::AscendingOrder);
    EXPECT_EQ(names(byName), (std::vector<std::string>{"amy", "bash", "vim", "zsh", "zoe", "top"}));

    // Sessions are compared with sessions, 20 % for zoe against 10 % for amy, and processes within
    // their own group: bash 9, vim 5, zsh 1. Top's 2 % stays under zoe and is not ranked against
    // amy's processes.
    auto byCpu = BuildUsersRowGroups(snapshot, expanded, 3);
    SortUserRows(byCpu, 3, Qt::DescendingOrder);
    EXPECT_EQ(names(byCpu), (std::vector<std::string>{"zoe", "top", "amy", "bash", "vim", "zsh"}));
}

TEST_F(UsersRowsTest, FilterShowsWholeGroupsByNameOrLogindIdAndBlanksShowAll) {
    const UserSessionTarget alice{1, 7, "alice"};
    const UserSessionTarget bob{2, 14, "bob"};
    const std::vector<UsersRowKey> keys = {
        {alice, true, {}, false},
        {alice, false, {11, 1, std::nullopt}, true},
        {alice, false, {12, 1, std::nullopt}, true},
        {bob, true, {}, false},
    };
    const std::vector<QString> texts = {"alice", "    Firefox", "    bash", "bob"};
    // Bob gets a logind id that appears in none of the row texts, so a match on it can come only
    // from the registry.
    providers::LogindSessionIdRegistry::Replace({{bob, "c42"}});
    // Matching ignores case and accepts part of a text: "C4" finds bob through "c42", and
    // "firefox" finds row 1, which brings in alice's rows 0 to 2. A filter of spaces counts as
    // empty.
    const struct {
        const char* filter;
        std::vector<bool> shown;
    } cases[] = {
        {"firefox", {true, true, true, false}},
        {"C4", {false, false, false, true}},
        {"   ", {true, true, true, true}},
        {"", {true, true, true, true}},
        {"nobody", {false, false, false, false}},
        // A process row's session holds no logind id of its own to match.
        {"alice", {true, true, true, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UsersRowsShownByFilter(keys, texts, QString::fromUtf8(c.filter)), c.shown)
            << c.filter;
}

TEST_F(UsersRowsTest, DetailsListTwelveFactsAndTheFourBusiestProcesses) {
    core::SystemSnapshot snapshot;
    // By CPU the order is c 50, g 30, e 20, a 5, then d 1, f 0.5 and b without a figure; the last
    // three fall outside the four that are listed.
    snapshot.processes = {Process(1, "a", 5.0),  Process(2, "b", std::nullopt),
                          Process(3, "c", 50.0), Process(4, "d", 1.0),
                          Process(5, "e", 20.0), Process(6, "f", 0.5),
                          Process(7, "g", 30.0)};
    std::vector<const core::ProcessSnapshot*> all;
    for (const auto& process : snapshot.processes) all.push_back(&process);
    core::SessionSnapshot session = Session(0, "alice", all);
    session.linuxUserId = Figure<std::uint32_t>(1000, core::ObservedValueStatus::stale);
    session.linuxFullName = Figure<std::string>("");
    session.linuxAdministrator = Figure(true);
    session.linuxLoginShell = Missing<std::string>(core::ObservedValueStatus::accessDenied);

    const auto rows = BuildUserSessionDetailRows(session, snapshot);
    // Twelve facts fill rows 0 to 11, so the busiest processes start at row 12 and four of them
    // make 16.
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[0].label, "User");
    EXPECT_EQ(rows[1].value, "—");  // no logind id and session number 0
    EXPECT_EQ(rows[2].value, "—");  // an empty name counts as none
    EXPECT_EQ(rows[3].value, "1000 (stale)");
    EXPECT_EQ(rows[6].value, "Access denied");
    EXPECT_EQ(rows[7].value, "Yes");
    EXPECT_EQ(rows[9].value, "7");
    EXPECT_EQ(rows[12].label, "1. c");
    EXPECT_EQ(rows[13].label, "2. g");
    EXPECT_EQ(rows[14].label, "3. e");
    EXPECT_EQ(rows[15].label, "4. a");
    // The memory part is the helper's default of 4096 bytes.
    EXPECT_EQ(rows[12].value, "50.0% · 4.0 KB");

    // The logind id wins over the number; a denied user id shows its status word.
    session.sessionNumber = 5;
    session.linuxUserId = Missing<std::uint32_t>(core::ObservedValueStatus::accessDenied);
    // The registry is keyed by the session's target, so the number has to be changed to 5 before
    // the target is taken here.
    providers::LogindSessionIdRegistry::Replace({{SessionTargetOf(session), "c5"}});
    const auto again = BuildUserSessionDetailRows(session, snapshot);
    EXPECT_EQ(again[1].value, "c5");
    EXPECT_EQ(again[3].value, "Access denied");
    providers::LogindSessionIdRegistry::Clear();
    // With the registry empty the same row falls back to the session number.
    EXPECT_EQ(BuildUserSessionDetailRows(session, snapshot)[1].value, "5");

    // Two processes list two; one without a CPU figure ranks as 0 %.
    session.members = {snapshot.processes[1].key, snapshot.processes[5].key};
    const auto two = BuildUserSessionDetailRows(session, snapshot);
    ASSERT_EQ(two.size(), 14u);
    EXPECT_EQ(two[12].label, "1. f");
    EXPECT_EQ(two[13].label, "2. b");
}

TEST_F(UsersRowsTest, ExpandedListStaysSortedUniqueAndDropsEndedSessions) {
    const UserSessionTarget a{1, 1, "a"};
    const UserSessionTarget b{2, 2, "b"};
    const UserSessionTarget gone{3, 3, "gone"};
    const std::vector<UserSessionTarget> present = {b, a};
    // The starting list is out of order, names b twice and holds a session that is no longer
    // present.
    std::vector<std::string> list = {SessionRowKey(b), SessionRowKey(gone), SessionRowKey(b)};

    // Toggling a adds it, and the same call sorts the list, merges the two entries for b and drops
    // the ended session.
    list = ToggledExpandedUsers(list, a, present);
    EXPECT_EQ(list, (std::vector<std::string>{SessionRowKey(a), SessionRowKey(b)}));
    EXPECT_TRUE(IsUserExpanded(list, a));
    // B is already in the list, so toggling it again takes it out and leaves a.
    list = ToggledExpandedUsers(list, b, present);
    EXPECT_EQ(list, std::vector<std::string>{SessionRowKey(a)});
    EXPECT_FALSE(IsUserExpanded(list, b));
}

}  // namespace
}  // namespace kavo::host::linux_client
