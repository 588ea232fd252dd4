/*
 * Runs the Services page inside a whole window and checks the table, status line, context menu and
 * detail pane against hand-made snapshots. A test shows a snapshot, queues an action through the
 * page, then reports the result itself and shows further snapshots. The steps are tied together by
 * the map of pending actions, keyed by unit name: a queued action adds an entry, and a failure, a
 * passed deadline or a newer service list with the wanted state removes it. While an entry stands,
 * the row's name carries a marker and the service takes no second action.
 */
#include "host/linux_client/pages/services/services_page.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QStackedWidget>
#include <QTableWidget>
#include <condition_variable>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/widgets/detail_pane_widget.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/window/table_pages_test_peer.h"
#include "tests/host/linux_client/window/window_test_access.h"

namespace kavo::host::linux_client {
namespace {

using Peer = TablePagesTestPeer;
using Clock = std::chrono::steady_clock;

// Key and display name are both `name`. An empty `unit` becomes the name plus ".service", so
// Unit("ssh", ...) gets ssh.service; a test that needs a service without a unit name has to clear
// the field afterwards.
core::ServiceSnapshot Unit(const std::string& name, core::ServiceState state, std::string unit = "",
                           std::optional<std::uint32_t> pid = {}) {
    core::ServiceSnapshot service;
    service.key = name;
    service.displayName = name;
    service.unitName = unit.empty() ? name + ".service" : unit;
    service.state = state;
    service.description = "The " + name + " daemon";
    service.location = "/lib/systemd/system/" + service.unitName;
    // Without a pid the main process stays unset, which the page shows as a dash and which keeps
    // "Go to details" out of the menu.
    if (pid) service.mainProcess = core::ProcessKey{*pid, 7, std::nullopt};
    return service;
}

// A snapshot of `generation` whose service list was last read at `listedAt`.
std::shared_ptr<const core::SystemSnapshot> Services(std::uint64_t generation,
                                                     std::uint64_t listedAt,
                                                     std::vector<core::ServiceSnapshot> services) {
    auto snapshot = std::make_shared<core::SystemSnapshot>();
    snapshot->generation = generation;
    snapshot->services = core::MakeSharedList(std::move(services));
    core::ProviderHealthRecord health;
    health.id = "linux.services";
    // Kept apart from the snapshot's own generation so that a new snapshot can carry an old list:
    // Services(11, 10, ...) is snapshot 11 with the list read at 10.
    health.lastSuccessGeneration = listedAt;
    snapshot->providerHealth.push_back(health);
    return snapshot;
}

// A window whose worker threads never take a request, so requests stay queued and each test
// plays the worker's reports itself; the pending deadlines run on a fake clock.
class ServicesPageTest : public testing::QuietWindowTest {
  protected:
    void SetUp() override {
        QuietWindowTest::SetUp();
        WindowSeams seams;
        seams.startThread = [](std::function<void(std::stop_token)>) {
            return std::jthread([](std::stop_token stop) {
                std::mutex mutex;
                std::condition_variable_any idle;
                std::unique_lock lock(mutex);
                // The predicate stays false and nobody notifies, so only a stop request ends the
                // wait. A std::jthread requests stop and then joins when it is destroyed; a wait
                // that ignored the token would hang there.
                idle.wait(lock, stop, [] { return false; });
            });
        };
        // Takes the place of running the menu: it copies the entries and returns null, as
        // QMenu::exec does when the user picks nothing. Separators are left out, so the entry
        // counts and indexes in the tests cover real entries only.
        seams.execMenu = [this](QMenu& menu, const QPoint&) -> QAction* {
            menuEntries_.clear();
            for (QAction* action : menu.actions()) {
                if (!action->isSeparator())
                    menuEntries_.push_back(
                        {action->text(), action->isEnabled(), action->toolTip()});
            }
            tooltipsShown_ = menu.toolTipsVisible();
            return nullptr;
        };
        window_ = MakeWindow({}, seams);
        // Set before any test queues an action, so that deadlines are reckoned from now_ and not
        // from the real clock.
        Peer::SetServiceClock(*window_, [this] { return now_; });
        window_->ShowPage(kServicesPage);
        table_ = Peer::ServicesTable(*window_);
        // A fatal failure in SetUp keeps the test body from running, so the helpers below can use
        // table_ unchecked.
        ASSERT_NE(table_, nullptr);
    }
    // The seams and the clock hold `this`. window_ is declared first and would otherwise be
    // destroyed last, after menuEntries_, which the menu seam writes to.
    void TearDown() override { window_.reset(); }

    void Show(std::shared_ptr<const core::SystemSnapshot> snapshot) {
        Peer::ShowSnapshot(*window_, std::move(snapshot));
    }
    // Column 1 holds the name plus any pending marker; column 0 gives the state in words through
    // its tool tip.
    QString NameCell(int row) const { return table_->item(row, 1)->text(); }
    QString StatusOf(int row) const { return table_->item(row, 0)->toolTip(); }
    // The request is filed under `unit`, while `name` only goes into the message, so several units
    // may share one name.
    void Stop(const std::string& unit, const char* name) {
        window_->Services()->QueueAction(unit, ServiceActionKind::stop,
                                         ServiceActionDisplayText(ServiceActionKind::stop, name));
    }
    // Plays the worker's completion on the test's own thread. The message text is fixed to "ssh",
    // so this suits reports about that service only.
    void Report(const std::string& unit, ServiceActionKind kind, core::ActionResult result) {
        window_->Services()->ApplyActionResult(
            {std::move(result), unit, kind, ServiceActionDisplayText(kind, "ssh")});
    }
    static core::ActionResult Refused() {
        return {core::ActionOutcome::accessDenied, -13, "action.service.failed", std::nullopt};
    }

    std::unique_ptr<TaskManagerWindow> window_;
    QTableWidget* table_ = nullptr;
    // Stands still unless a test moves it, so no deadline can pass by itself during a slow run.
    Clock::time_point now_ = Clock::time_point(std::chrono::hours(1));
    struct MenuEntry {
        QString text;
        bool enabled;
        QString toolTip;
    };
    // The menu is gone once it returns, so its entries are kept as they were shown.
    std::vector<MenuEntry> menuEntries_;
    bool tooltipsShown_ = false;
};

// Two things must hold before a completed stop is confirmed: the list was read after the
// completion, and it shows the service stopped. The success arrives while list 10 is current.
// Snapshot 11 says stopped but still carries list 10, list 12 is newer but says running, and list
// 13 meets both.
TEST_F(ServicesPageTest, AStopReadsStoppingUntilANewerServiceListShowsItStopped) {
    Show(Services(10, 10, {Unit("ssh", core::ServiceState::running)}));
    ASSERT_EQ(NameCell(0), "ssh");
    Stop("ssh.service", "ssh");
    EXPECT_EQ(window_->StatusMessage(), QString("Stop \"ssh\"") + QChar(0x2026));
    EXPECT_EQ(NameCell(0), QString("ssh — Stopping…"));
    EXPECT_EQ(StatusOf(0), PlainToolTip(QStringLiteral("Stopping")));

    Report("ssh.service", ServiceActionKind::stop, core::MakeActionSuccess());
    EXPECT_EQ(window_->StatusMessage(), "Stop \"ssh\" succeeded");
    // Success only means that the request went through, so the entry is marked completed and kept
    // until a list confirms the stop.
    ASSERT_TRUE(Peer::Pending(*window_).at("ssh.service").completed);

    // The same list read again, and a list read before the completion, confirm nothing.
    Show(Services(11, 10, {Unit("ssh", core::ServiceState::stopped)}));
    EXPECT_EQ(NameCell(0), QString("ssh — Stopping…"));
    Show(Services(12, 12, {Unit("ssh", core::ServiceState::running)}));
    EXPECT_EQ(NameCell(0), QString("ssh — Stopping…"));

    Show(Services(13, 13, {Unit("ssh", core::ServiceState::stopped)}));
    EXPECT_TRUE(Peer::Pending(*window_).empty());
    EXPECT_EQ(NameCell(0), "ssh");
    EXPECT_EQ(StatusOf(0), PlainToolTip(QStringLiteral("Stopped")));
    EXPECT_EQ(table_->item(0, 0)->data(Qt::UserRole).toInt(), 0);
}

// Covers the endings that need no confirming list: a deadline found passed during a refresh, a
// failed result, and the expiry call.
TEST_F(ServicesPageTest, PendingActionsEndOnFailureOrAfterTheirDeadline) {
    Show(Services(
        10, 10,
        {Unit("ssh", core::ServiceState::running), Unit("cron", core::ServiceState::failed)}));
    // A stop the service ignores: the marker goes 120 s after the success.
    Stop("ssh.service", "ssh");
    Report("ssh.service", ServiceActionKind::stop, core::MakeActionSuccess());
    now_ += std::chrono::seconds(119);
    Show(Services(11, 11, {Unit("ssh", core::ServiceState::running)}));
    EXPECT_EQ(NameCell(0), QString("ssh — Stopping…"));
    // This brings the clock to exactly 120 s, which already counts as expired; at 119 s the marker
    // still stood. Both lists say running, so time alone ends the entry.
    now_ += std::chrono::seconds(1);
    Show(Services(12, 12, {Unit("ssh", core::ServiceState::running)}));
    EXPECT_TRUE(Peer::Pending(*window_).empty());
    EXPECT_EQ(NameCell(0), "ssh");

    // A refused start: the marker goes at once and the message key is shown as it stands.
    window_->Services()->QueueAction("ssh.service", ServiceActionKind::start, "Start \"ssh\"");
    EXPECT_EQ(NameCell(0), QString("ssh — Starting…"));
    // The entry is dropped by the report itself, and the name cell is plain again without another
    // snapshot being shown.
    Report("ssh.service", ServiceActionKind::start, Refused());
    EXPECT_TRUE(Peer::Pending(*window_).empty());
    EXPECT_EQ(NameCell(0), "ssh");
    EXPECT_EQ(window_->StatusMessage(), "Start \"ssh\" failed: action.service.failed");

    // The expiry timer only removes the entry it was started for.
    Stop("ssh.service", "ssh");
    Report("ssh.service", ServiceActionKind::stop, core::MakeActionSuccess());
    // Taken as a copy, because the last call below erases the entry it comes from and still passes
    // this value.
    const Clock::time_point deadline = Peer::Pending(*window_).at("ssh.service").deadline;
    window_->Services()->ExpirePendingAction("ssh.service", ServiceActionKind::stop, deadline);
    EXPECT_EQ(Peer::Pending(*window_).size(), 1u);  // not yet due
    now_ = deadline;
    window_->Services()->ExpirePendingAction("ssh.service", ServiceActionKind::start, deadline);
    EXPECT_EQ(Peer::Pending(*window_).size(), 1u);  // another kind
    window_->Services()->ExpirePendingAction("ssh.service", ServiceActionKind::stop, deadline);
    EXPECT_TRUE(Peer::Pending(*window_).empty());
}

// Nothing drains the queue here, so its size is the number of requests accepted so far.
TEST_F(ServicesPageTest, RequestsAreRefusedWhilePendingWhenTheQueueIsFullAndAfterShutdown) {
    Stop("ssh.service", "ssh");
    // The unit already has a pending entry, so this second request is refused and the queue stays
    // at one.
    Stop("ssh.service", "ssh");
    EXPECT_EQ(window_->StatusMessage(), "Service action already in progress");
    EXPECT_EQ(Peer::QueuedServiceRequests(*window_), 1u);
    // The ssh request plus unit1 to unit7 makes eight, which fills the queue. The ninth is turned
    // away and must leave no pending entry, or its row would read Stopping with no request behind
    // it.
    for (int i = 1; i < 8; ++i) Stop("unit" + std::to_string(i) + ".service", "unit");
    EXPECT_EQ(Peer::QueuedServiceRequests(*window_), 8u);
    Stop("ninth.service", "ninth");
    EXPECT_EQ(window_->StatusMessage(), "Service action queue is busy");
    EXPECT_EQ(Peer::QueuedServiceRequests(*window_), 8u);
    EXPECT_FALSE(Peer::Pending(*window_).contains("ninth.service"));
    window_->Services()->QueueAction("", ServiceActionKind::start, "Start \"\"");
    EXPECT_EQ(window_->StatusMessage(), "Service action queue is busy");

    // A report that arrives once shutdown began changes nothing.
    window_->ShutDown();
    Report("ssh.service", ServiceActionKind::stop, Refused());
    EXPECT_TRUE(Peer::Pending(*window_).contains("ssh.service"));
    EXPECT_EQ(window_->StatusMessage(), "Service action queue is busy");
    // After shutdown a new request gets its own message, different from the one for a full queue.
    Stop("late.service", "late");
    EXPECT_EQ(window_->StatusMessage(), "Service actions unavailable");
}

// The toggle chooses by the state of the selected row. No column is sorted, so rows 0 to 3 are the
// running, stopped, paused and failed services in the order given.
TEST_F(ServicesPageTest, TheToggleStopsRunningAndStartsStoppedServicesOnly) {
    Show(Services(3, 3,
                  {Unit("a-running", core::ServiceState::running),
                   Unit("b-stopped", core::ServiceState::stopped),
                   Unit("c-paused", core::ServiceState::paused),
                   Unit("d-failed", core::ServiceState::failed)}));
    const auto toggleRow = [this](int row) {
        table_->selectRow(row);
        window_->Services()->ToggleSelectedService();
    };
    // The paused and failed rows go first, while the queue is empty, so a count of zero shows that
    // neither made a request.
    for (int row : {2, 3}) toggleRow(row);
    EXPECT_EQ(Peer::QueuedServiceRequests(*window_), 0u);
    toggleRow(0);
    toggleRow(0);  // now pending, so it reads Stopping and is left alone
    toggleRow(1);
    EXPECT_EQ(Peer::QueuedServiceRequests(*window_), 2u);
    // The entry stores the kind as a number: 1 for the running service, which is to stop, and 0
    // for the stopped one, which is to start.
    EXPECT_EQ(Peer::Pending(*window_).at("a-running.service").action, 1);
    EXPECT_EQ(Peer::Pending(*window_).at("b-stopped.service").action, 0);
}

TEST_F(ServicesPageTest, AServiceWithoutUnitNameOffersNoActionsAndSaysWhy) {
    core::ServiceSnapshot sysv = Unit("legacy", core::ServiceState::stopped);
    sysv.unitName.clear();
    sysv.location = "/etc/init.d/legacy";
    Show(Services(3, 3, {sysv, Unit("ssh", core::ServiceState::running, "", 812)}));
    table_->selectRow(0);
    window_->Services()->ToggleSelectedService();
    EXPECT_EQ(Peer::QueuedServiceRequests(*window_), 0u);

    // The point is the middle of the row's name cell in viewport coordinates. The same row was
    // selected above, so point and selection name the same service.
    window_->Services()->ShowContextMenu(table_->visualRect(table_->model()->index(0, 1)).center());
    ASSERT_EQ(menuEntries_.size(), 5u);  // no "Go to details" without a main process
    // QMenu does not show its actions' tool tips by default, so the reason checked below would
    // stay unseen if the page did not turn them on.
    EXPECT_TRUE(tooltipsShown_);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(menuEntries_[std::size_t(i)].enabled);
        EXPECT_EQ(menuEntries_[std::size_t(i)].toolTip,
                  "Starting and stopping services needs systemd.");
    }
    // Without a unit name the pane uses other labels: one "Name" replaces "Unit name" and "Display
    // name", and "Location" replaces "Unit file".
    EXPECT_EQ(Peer::ServiceDetails(*window_)->Entries(),
              (std::vector<LabelValueRow>{{"Name", "legacy"},
                                          {"Status", "Stopped"},
                                          {"PID", "—"},
                                          {"Description", "The legacy daemon"},
                                          {"Location", "/etc/init.d/legacy"}}));

    table_->selectRow(1);
    window_->Services()->ShowContextMenu(table_->visualRect(table_->model()->index(1, 1)).center());
    ASSERT_EQ(menuEntries_.size(), 6u);
    EXPECT_TRUE(menuEntries_[0].enabled);
    // QAction::toolTip gives the action's own text when no tool tip was set, so either result
    // means that no reason is attached.
    EXPECT_TRUE(menuEntries_[0].toolTip.isEmpty() ||
                menuEntries_[0].toolTip == menuEntries_[0].text);
    EXPECT_EQ(menuEntries_[5].text, "Go to details");
    EXPECT_EQ(Peer::ServiceDetails(*window_)->Entries(),
              (std::vector<LabelValueRow>{{"Unit name", "ssh.service"},
                                          {"Display name", "ssh"},
                                          {"Status", "Running"},
                                          {"PID", "812"},
                                          {"Description", "The ssh daemon"},
                                          {"Unit file", "/lib/systemd/system/ssh.service"}}));

    // Pending: the three actions stay in the menu, disabled.
    Stop("ssh.service", "ssh");
    window_->Services()->ShowContextMenu(table_->visualRect(table_->model()->index(1, 1)).center());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(menuEntries_[std::size_t(i)].enabled);
}

TEST_F(ServicesPageTest, FilterNoticeAndDashes) {
    // `bare` has neither unit name nor description, `quiet` lacks only the description. The
    // description column shows a dash for the first and an empty cell for the second, so the dash
    // depends on the missing unit name.
    core::ServiceSnapshot bare = Unit("rsync", core::ServiceState::stopped);
    bare.unitName.clear();
    bare.description.clear();
    core::ServiceSnapshot quiet = Unit("quiet", core::ServiceState::stopped);
    quiet.description.clear();
    Show(Services(3, 3,
                  {Unit("OpenSSH", core::ServiceState::running), bare, quiet,
                   Unit("agent", core::ServiceState::running)}));
    // Rows follow the snapshot order while no column is sorted.
    EXPECT_EQ(table_->item(1, 3)->text(), "—");
    EXPECT_EQ(table_->item(2, 3)->text(), "");
    EXPECT_EQ(table_->item(1, 2)->text(), "—");
    // The filter hides rows and does not remove them, so the numbers collected here remain
    // positions in the snapshot's list.
    const auto shown = [this] {
        std::vector<int> rows;
        for (int row = 0; row < table_->rowCount(); ++row)
            if (!table_->isRowHidden(row)) rows.push_back(row);
        return rows;
    };
    // Matching ignores case and outer spaces, and a blank filter shows every row. "ssh" finds
    // OpenSSH in row 0; "AGENT daemon" needs the description "The agent daemon", since the name is
    // only "agent".
    const struct {
        QString filter;
        std::vector<int> rows;
    } cases[] = {{"ssh", {0}}, {"  SSH ", {0}}, {"AGENT daemon", {3}}, {"   ", {0, 1, 2, 3}}};
    for (const auto& c : cases) {
        window_->Services()->FilterRows(c.filter);
        EXPECT_EQ(shown(), c.rows) << c.filter.toStdString();
    }

    // Services returns a pointer to a const snapshot, so a copy is made whose collector status can
    // be changed.
    auto unsupported = std::make_shared<core::SystemSnapshot>(*Services(4, 4, {}));
    unsupported->collectorStatus["services"].status = core::CapabilityStatus::unsupported;
    Show(unsupported);
    EXPECT_EQ(Peer::ServicesStack(*window_)->currentIndex(), 1);
    // This list is just as empty as the one before. Only the unsupported status brought up page 1
    // of the stack, so an empty list by itself shows page 0.
    Show(Services(5, 5, {}));
    EXPECT_EQ(Peer::ServicesStack(*window_)->currentIndex(), 0);
}

}  // namespace
}  // namespace kavo::host::linux_client
