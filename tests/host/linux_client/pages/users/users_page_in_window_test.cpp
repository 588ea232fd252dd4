/*
 * Runs the Users page inside a whole window, feeding it snapshots and checking the rows, icons,
 * menus, selection and details pane that result. A replaced menu seam records the entries and
 * picks one by its text, so the tests use context menus without a modal loop. The later tests fill
 * the startup, users and services tables and run the window's self-test over their headers, which
 * has to leave settings, sort state and current page as it found them. A page is filled by passing
 * a snapshot through the test peer, so a new state needs a new call.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/sortable_table_header.h"
#include "host/linux_client/pages/users/session_row_key.h"
#include "host/linux_client/pages/users/user_session_actions.h"
#include "host/linux_client/pages/users/users_page.h"
#include "host/linux_client/window/modes/window_modes.h"
#include "host/linux_client/window/self_test/window_self_test_steps.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/pages/users/users_page_test_peer.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

using Peer = UsersPageTestPeer;

core::ProcessSnapshot Process(std::uint32_t pid, std::string name) {
    core::ProcessSnapshot process;
    process.key = {pid, 5, std::nullopt};
    process.name = std::move(name);
    process.cpuPercent = test::SnapshotBuilder::Valid(1.0);
    return process;
}

// The CPU value equals the session number, giving sessions with different numbers different
// values. The account name is copied before the user name takes over the string.
core::SessionSnapshot Session(std::uint32_t number, std::string user) {
    core::SessionSnapshot session;
    session.sessionNumber = number;
    session.discriminator = 1;
    session.accountName = user;
    session.userName = std::move(user);
    session.stateText = "active";
    session.cpuPercent = test::SnapshotBuilder::Valid(double(number));
    return session;
}

// Session actions are disabled unless the collector reports sessions as supported; a plain
// snapshot lacks that status.
std::shared_ptr<core::SystemSnapshot> Supported() {
    auto snapshot = std::make_shared<core::SystemSnapshot>();
    snapshot->collectorStatus["sessions"].status = core::CapabilityStatus::supported;
    return snapshot;
}

struct MenuEntry {
    QString text;
    bool enabled;
};

class UsersPageTest : public testing::TemporaryHome {
  protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        auto sessionSeams = std::make_shared<UserSessionSeams>(DefaultUserSessionSeams());
        // Pins the program's user to uid 0, so the permission cases do not depend on who runs the
        // tests.
        sessionSeams->effectiveUserId = [] { return uid_t(0); };
        WindowSeams seams;
        seams.userSessions = sessionSeams;
        // Prompts are recorded and declined, so a confirmation cannot lead on to a real action.
        seams.prompt = [this](PromptKind, const QString& title, const QString& text) {
            prompts_.push_back(title + ": " + text);
            return false;
        };
        // Separators are skipped, so the first recorded entry is the first one with a text. If no
        // entry bears the chosen text the result is null, as when a menu is dismissed.
        seams.execMenu = [this](QMenu& menu, const QPoint&) -> QAction* {
            menu_.clear();
            QAction* chosen = nullptr;
            for (QAction* action : menu.actions()) {
                if (action->isSeparator()) continue;
                menu_.push_back({action->text(), action->isEnabled()});
                if (action->text() == choose_) chosen = action;
            }
            return chosen;
        };
        window_ = testing::MakeWindow(StartupOptions{}, seams);
    }
    void TearDown() override {
        // The window is released before the members its seams write to.
        window_.reset();
        QLocale::setDefault(QLocale::system());
    }
    QTableWidget* Table() { return Peer::Table(*window_); }
    // The menu of a row, with `choose` picked when it is there.
    std::vector<MenuEntry> MenuOf(int row, const QString& choose = {}) {
        choose_ = choose;
        // The menu is requested at a point with no row under it, so the current cell set here
        // decides which row it belongs to.
        Table()->setCurrentCell(row, 0);
        window_->Users()->ShowContextMenu(QPoint(-1, -1));
        return menu_;
    }
    static bool Enabled(const std::vector<MenuEntry>& menu, const QString& text) {
        for (const MenuEntry& entry : menu)
            if (entry.text == text) return entry.enabled;
        // A missing entry fails the test outright; returning false alone would let it pass where a
        // disabled entry is expected.
        ADD_FAILURE() << "no entry " << text.toStdString();
        return false;
    }

    std::unique_ptr<TaskManagerWindow> window_;
    std::vector<QString> prompts_;
    std::vector<MenuEntry> menu_;
    QString choose_;
};

TEST_F(UsersPageTest, BranchIconsShowOnlyForSessionsWithProcessesAndExpandingListsThem) {
    auto snapshot = Supported();
    snapshot->processes = {Process(40, "bash"), Process(41, "vim")};
    snapshot->sessions = {Session(1, "alice"), Session(2, "bob")};
    // The members are listed in the opposite order to the processes, and the expanded rows are
    // expected to follow the members: vim, then pid 40.
    snapshot->sessions[0].members = {snapshot->processes[1].key, snapshot->processes[0].key};
    Peer::ShowSnapshot(*window_, snapshot);
    QTableWidget* table = Table();
    ASSERT_EQ(table->rowCount(), 2);
    const QIcon collapsed = table->item(0, 0)->icon();
    const QIcon none = table->item(1, 0)->icon();
    // The session without processes has an icon of its own, not null and with the same sizes as
    // the branch icon, so its name can line up with the others.
    EXPECT_NE(collapsed.cacheKey(), none.cacheKey());
    EXPECT_FALSE(none.isNull());
    EXPECT_EQ(none.availableSizes(), collapsed.availableSizes());

    const auto menu = MenuOf(0, QStringLiteral("Expand"));
    ASSERT_FALSE(menu.empty());
    EXPECT_EQ(menu.front().text, "Expand");
    // Expansion is remembered in the settings under the session's row key, not under its row
    // number, which changes with the order.
    EXPECT_EQ(window_->LiveSettings().expandedUserIDs,
              std::vector<std::string>{SessionRowKey(snapshot->sessions[0])});
    // Two sessions plus two processes: alice at row 0, her processes at 1 and 2, and bob pushed
    // down to 3.
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->item(1, 0)->text(), "    vim");
    EXPECT_EQ(table->item(2, 5)->text(), "40");
    // Process rows carry the empty icon, the expanded session a different one.
    EXPECT_EQ(table->item(1, 0)->icon().cacheKey(), table->item(3, 0)->icon().cacheKey());
    EXPECT_NE(table->item(0, 0)->icon().cacheKey(), collapsed.cacheKey());

    // A process row opens the process menu, headed by the session's Collapse.
    const auto processMenu = MenuOf(1, QStringLiteral("Collapse"));
    ASSERT_FALSE(processMenu.empty());
    EXPECT_EQ(processMenu.front().text, "Collapse");
    // Collapsing from a process row acts on the session above it and removes its stored key.
    EXPECT_TRUE(window_->LiveSettings().expandedUserIDs.empty());
    EXPECT_EQ(table->rowCount(), 2);
}

TEST_F(UsersPageTest, AReorderKeepsTheSelectedSessionWithoutScrollingAndAGoneOneEmptiesThePane) {
    auto snapshot = Supported();
    for (std::uint32_t i = 1; i <= 60; ++i)
        snapshot->sessions.push_back(Session(i, "user" + std::to_string(100 + i)));
    window_->resize(900, 500);
    window_->show();
    window_->ShowPage(kUsersPage);
    Peer::ShowSnapshot(*window_, snapshot);
    QTableWidget* table = Table();
    // Row 30 counts from 0, so it holds session 31, named "user" plus 100 + 31.
    table->setCurrentCell(30, 0);
    Peer::RefreshDetails(*window_);
    ASSERT_FALSE(Peer::Details(*window_)->Entries().empty());
    EXPECT_EQ(Peer::Details(*window_)->Entries()[0].value, "user131");
    table->verticalScrollBar()->setValue(3);
    // Read back instead of assumed, as a scroll bar limits a value to its range.
    const int scroll = table->verticalScrollBar()->value();

    auto reversed = Supported();
    reversed->sessions.assign(snapshot->sessions.rbegin(), snapshot->sessions.rend());
    Peer::ShowSnapshot(*window_, reversed);
    // In the reversed list of 60 the session moves from row 30 to 59 - 30 = 29, and the selection
    // has to follow it by identity.
    EXPECT_EQ(table->currentRow(), 29);
    EXPECT_EQ(table->item(29, 0)->text(), "user131");
    EXPECT_EQ(table->verticalScrollBar()->value(), scroll);

    auto without = Supported();
    for (const auto& session : reversed->sessions)
        if (session.userName != "user131") without->sessions.push_back(session);
    Peer::ShowSnapshot(*window_, without);
    // Nothing else is selected in its place, so neither the pane nor Disconnect pick it up.
    EXPECT_TRUE(Peer::Details(*window_)->Entries().empty());
    // With the session gone the selection is empty, even though another session now occupies its
    // row.
    EXPECT_FALSE(window_->Users()->SelectedSession().has_value());
    EXPECT_EQ(table->verticalScrollBar()->value(), scroll);
}

TEST_F(UsersPageTest, OnlyTheProgramsOwnAccountMayDisconnectSignOffOrMessage) {
    // The program runs as uid 0, named "root" in the user database.
    const struct {
        const char* name;
        std::optional<std::uint32_t> userId;
        std::uint32_t number;
        bool capability;
        bool allowed;
    } cases[] = {
        {"own user id", 0, 3, true, true},
        {"other user id", 1000, 3, true, false},
        {"own name without an id", std::nullopt, 3, true, true},
        {"other name without an id", std::nullopt, 3, true, false},
        {"no session number", 0, 0, true, false},
        {"sessions not supported", 0, 3, false, false},
    };
    for (const auto& c : cases) {
        auto snapshot = c.capability ? Supported() : std::make_shared<core::SystemSnapshot>();
        // The label supplies data too: one beginning with "own" yields the name root, the others
        // mallory. In the last two cases the user id matches while the name does not, so the
        // refusal comes from the missing session number or the unsupported collector.
        core::SessionSnapshot session =
            Session(c.number, std::string(c.name).starts_with("own") ? "root" : "mallory");
        // Without an id the field keeps its default, and the decision falls back to the account
        // name.
        if (c.userId) session.linuxUserId = test::SnapshotBuilder::Valid(*c.userId);
        snapshot->sessions = {session};
        Peer::ShowSnapshot(*window_, snapshot);
        const auto menu = MenuOf(0);
        for (const char* entry : {"Disconnect", "Sign off", "Send message"})
            EXPECT_EQ(Enabled(menu, QString::fromLatin1(entry)), c.allowed) << c.name << entry;
        // Switching user does not act on the selected session, so it stays enabled in each case.
        EXPECT_TRUE(Enabled(menu, QStringLiteral("Switch user account"))) << c.name;
        EXPECT_EQ(window_->Users()->CanDisconnectSession(SessionTargetOf(session)), c.allowed)
            << c.name;
        // The command-bar button does nothing for a session it may not lock.
        window_->Users()->DisconnectSelectedSession();
        if (!c.allowed) {
            EXPECT_TRUE(prompts_.empty()) << c.name;
        }
        // An allowed attempt may leave prompts behind; they must not count against the next case.
        prompts_.clear();
    }
}

// The walk over the three sortable headers, with rows in every table.
class HeaderSelfTestTest : public UsersPageTest {
  protected:
    std::shared_ptr<core::SystemSnapshot> Filled() {
        auto snapshot = Supported();
        snapshot->collectorStatus["services"].status = core::CapabilityStatus::supported;
        // Sessions, services and startup items are listed out of alphabetical order, so sorting by
        // name has something to move.
        snapshot->sessions = {Session(2, "zoe"), Session(1, "amy"), Session(3, "kim")};
        std::vector<core::ServiceSnapshot> services;
        for (const char* name : {"ssh", "cron", "dbus"}) {
            core::ServiceSnapshot service;
            service.key = name;
            service.displayName = name;
            services.push_back(service);
        }
        snapshot->services = core::MakeSharedList(std::move(services));
        std::vector<core::StartupItemSnapshot> items;
        for (const char* name : {"tray", "agent"}) {
            core::StartupItemSnapshot item;
            item.name = name;
            item.entryName = name;
            items.push_back(item);
        }
        snapshot->startupItems = core::MakeSharedList(std::move(items));
        return snapshot;
    }
    void Show(const std::shared_ptr<core::SystemSnapshot>& snapshot) {
        window_->resize(1000, 600);
        window_->show();
        // Each page is opened before it receives the snapshot, so its table is filled while on
        // show. The walk ends on the summary page, which is where the self-test must return.
        for (int page : {kStartupPage, kUsersPage, kServicesPage}) {
            window_->ShowPage(page);
            Peer::ShowSnapshot(*window_, snapshot);
        }
        window_->ShowPage(kSummaryPage);
    }
};

TEST_F(HeaderSelfTestTest, PassesOnAllThreeTablesAndPutsLayoutsSettingsAndPageBack) {
    core::SettingsRecord& settings = window_->LiveSettings();
    settings.usersTableHiddenColumns = {"pid"};
    settings.servicesTableColumnWidths = {{"name", 150}};
    // The settings were written directly, behind the headers' backs, so the headers have to be
    // told to take the layout over.
    window_->TableHeader(int(ColumnTable::users))->ApplyStoredLayout();
    window_->TableHeader(int(ColumnTable::services))->ApplyStoredLayout();
    // A copy, not a reference: the self-test changes the live record, and the comparison needs the
    // earlier values.
    const core::SettingsRecord before = settings;
    Show(Filled());

    ::testing::internal::CaptureStderr();
    const bool passed =
        WindowSelfTestSteps::ServicesPage(*window_, window_->Modes().SelfTestParts());
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(passed) << printed;
    // Empty output also rules out notes, which are printed without failing the test.
    EXPECT_EQ(printed, "");
    for (int table = 0; table < kColumnTableCount; ++table) {
        // The table's entry holds pointers to members of the settings record, so one loop can
        // compare the fields of each table before and after.
        const ColumnTableSpec& spec = ColumnTableSpecFor(ColumnTable(table));
        EXPECT_EQ(settings.*spec.hiddenColumns, before.*spec.hiddenColumns) << table;
        EXPECT_EQ(settings.*spec.columnWidths, before.*spec.columnWidths) << table;
        // -1 means that no column is sorted.
        EXPECT_EQ(window_->TableHeader(table)->SortState().column, -1) << table;
    }
    // Table 1 is users, whose column 5 is the hidden "pid"; table 2 is services, whose column 1 is
    // "name" with its width of 150. The views are checked as well, since correct settings alone
    // would not show that the headers were put back.
    EXPECT_TRUE(window_->TableHeader(1)->View()->horizontalHeader()->isSectionHidden(5));
    EXPECT_EQ(window_->TableHeader(2)->View()->horizontalHeader()->sectionSize(1), 150);
    EXPECT_EQ(window_->findChild<QStackedWidget*>(QStringLiteral("PageStack"))->currentIndex(),
              kSummaryPage);
}

TEST_F(HeaderSelfTestTest, ServicesNoticeIsANoteWhenUnsupportedAndAFailureOtherwise) {
    auto snapshot = Filled();
    snapshot->collectorStatus["services"].status = core::CapabilityStatus::unsupported;
    Show(snapshot);
    // Index 1 of the stack is the notice and index 0 the table.
    ASSERT_EQ(Peer::ServicesStack(*window_)->currentIndex(), 1);
    ::testing::internal::CaptureStderr();
    // An unsupported service manager is a property of the machine, so the self-test passes and
    // merely leaves a note.
    EXPECT_TRUE(WindowSelfTestSteps::ServicesPage(*window_, window_->Modes().SelfTestParts()));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(
                  "self-test note: this machine's service manager is not one the provider reads"),
              std::string::npos);

    // The notice while the provider reports services as supported is a fault.
    Show(Filled());
    // A notice that stays up whatever the page's own refresh decides.
    QStackedWidget* stack = Peer::ServicesStack(*window_);
    // Whenever the page returns to the table, the handler brings the notice back. Its own change
    // emits the signal again with index 1, which the condition ignores, so this does not loop.
    QObject::connect(stack, &QStackedWidget::currentChanged, stack, [stack](int index) {
        if (index == 0) stack->setCurrentIndex(1);
    });
    // Raises the notice once by hand, because the filled snapshot has just put the table in front.
    stack->setCurrentIndex(1);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(WindowSelfTestSteps::ServicesPage(*window_, window_->Modes().SelfTestParts()));
    ::testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace kavo::host::linux_client
