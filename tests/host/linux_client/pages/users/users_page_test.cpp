/*
 * Drives the Users page through its public calls and reads the results back from its table, its
 * action button and the fake context. SetUp builds the page with session seams whose effective
 * user is 1000, then fills the context's snapshot with two sessions, the first holding two
 * processes. The tests then refresh, expand, filter or select. Expanding a session has to write
 * its key to the settings and redraw the rows, so the row numbers in the checks depend on which
 * sessions are open.
 */
#include "host/linux_client/pages/users/users_page.h"

#include <gtest/gtest.h>

#include <QTableWidget>
#include <memory>

#include "host/linux_client/pages/users/session_row_key.h"
#include "tests/host/linux_client/support/fake_page_context.h"
#include "tests/host/linux_client/support/snapshot_builder.h"

// The Users page built and fed without a window: everything it reaches goes through the
// context these tests hand it.
namespace kavo::host::linux_client {
namespace {

// The second key field is the same 5 for each process, so the pid alone tells these keys apart.
core::ProcessSnapshot Process(std::uint32_t pid, std::string name) {
    core::ProcessSnapshot process;
    process.key = {pid, 5, std::nullopt};
    process.name = std::move(name);
    return process;
}

core::SessionSnapshot Session(std::uint32_t number, std::string user, std::uint32_t uid) {
    core::SessionSnapshot session;
    session.sessionNumber = number;
    session.discriminator = 1;
    session.accountName = user;
    session.userName = std::move(user);
    session.stateText = "active";
    session.linuxUserId = test::SnapshotBuilder::Valid(uid);
    return session;
}

class UsersPageAloneTest : public ::testing::Test, protected test::FakePageContext {
  protected:
    void SetUp() override {
        auto sessions = std::make_shared<UserSessionSeams>(DefaultUserSessionSeams());
        // Uid 1000 is alice's in the snapshot below and bob has 1001, so her session counts as the
        // user's own whoever runs the tests.
        sessions->effectiveUserId = [] { return uid_t(1000); };
        PageContext context = MakeContext();
        page_ = std::make_unique<UsersPage>(context, sessions);
        widget_.reset(page_->Build());
        table_ = page_->Table();
        ASSERT_NE(table_, nullptr);

        shown_ = std::make_shared<core::SystemSnapshot>();
        shown_->collectorStatus["sessions"].status = core::CapabilityStatus::supported;
        shown_->processes = {Process(40, "bash"), Process(41, "vim")};
        shown_->sessions = {Session(1, "alice", 1000), Session(2, "bob", 1001)};
        // Members hold process keys, not processes, so the process list has to be filled before
        // this line copies from it.
        shown_->sessions[0].members = {shown_->processes[0].key, shown_->processes[1].key};
    }
    QStringList FirstColumn() const {
        QStringList texts;
        for (int row = 0; row < table_->rowCount(); ++row) texts << table_->item(row, 0)->text();
        return texts;
    }

    std::unique_ptr<UsersPage> page_;
    std::unique_ptr<QWidget> widget_;
    QTableWidget* table_ = nullptr;
};

TEST_F(UsersPageAloneTest, RefreshListsSessionsAndExpandingOneSavesItAndListsItsProcesses) {
    page_->Refresh(*shown_);
    EXPECT_EQ(FirstColumn(), (QStringList{"alice", "bob"}));

    page_->ToggleExpanded(SessionTargetOf(shown_->sessions[0]));
    EXPECT_EQ(settings_.expandedUserIDs,
              std::vector<std::string>{SessionRowKey(shown_->sessions[0])});
    EXPECT_EQ(saves_, 1);
    EXPECT_EQ(FirstColumn(), (QStringList{"alice", "    bash", "    vim", "bob"}));

    // The filter shows a session with all its processes when one of them matches.
    page_->ApplyFilter(QStringLiteral("vim"));
    // The rows are alice, bash, vim, bob. Bash stays visible although it does not match, because
    // vim in the same session does; row 3 is hidden.
    for (int row = 0; row < 4; ++row) EXPECT_EQ(table_->isRowHidden(row), row == 3) << row;
    // The filter now comes from the context, not from ApplyFilter, and Refresh has to pick it up:
    // "bob" leaves row 3 alone.
    filter_ = QStringLiteral("bob");
    page_->Refresh(*shown_);
    for (int row = 0; row < 4; ++row) EXPECT_EQ(table_->isRowHidden(row), row != 3) << row;
}

TEST_F(UsersPageAloneTest, DisconnectIsOfferedOnlyForTheUsersOwnSessionRow) {
    // No Refresh comes first, so the toggle itself has to fill the table from the context's
    // snapshot; row 3 exists because alice's two processes are listed.
    page_->ToggleExpanded(SessionTargetOf(shown_->sessions[0]));
    struct Case {
        int row;
        bool enabled;
    };
    // alice's session (ours), one of its processes, bob's session.
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{3, false}}) {
        table_->selectRow(c.row);
        ASSERT_TRUE(page_->ActionButton());
        EXPECT_EQ(page_->ActionButton()->text, "Disconnect");
        EXPECT_EQ(page_->ActionButton()->enabled, c.enabled) << c.row;
    }
    // Without the sessions collector nothing can be disconnected.
    shown_->collectorStatus.clear();
    // The loop ended on row 3, so selecting row 0 is a real change of selection.
    table_->selectRow(0);
    EXPECT_FALSE(page_->ActionButton()->enabled);
}

}  // namespace
}  // namespace kavo::host::linux_client
