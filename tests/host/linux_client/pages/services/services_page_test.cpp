/*
 * Checks the Services page's table, filter, sort order, action button and worker against a context
 * supplied by the test. The fixture's inherited fields carry both what the page reads, such as
 * settings, filter text and the shutdown flag, and what it gives back, such as the status message.
 * Build comes first and Show then fills the rows; StartWorkers must run before a request can be
 * queued. Results are handed to the page by the test, since the replacement worker takes nothing
 * from the queue.
 */
#include "host/linux_client/pages/services/services_page.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStackedWidget>
#include <QTableWidget>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "tests/host/linux_client/pages/services/services_page_test_peer.h"
#include "tests/host/linux_client/support/fake_page_context.h"

// The Services page built and fed without a window: everything it reaches goes through the
// context these tests hand it.
namespace kavo::host::linux_client {
namespace {

using Peer = ServicesPageTestPeer;

// With `systemd` false the unit name is empty, which gives a service that is listed but cannot be
// started or stopped.
core::ServiceSnapshot Unit(const std::string& name, core::ServiceState state, bool systemd = true) {
    core::ServiceSnapshot service;
    service.key = name;
    service.displayName = name;
    service.unitName = systemd ? name + ".service" : "";
    service.state = state;
    service.description = "The " + name + " daemon";
    return service;
}

// Returned as non-const so that a test can still set a collector status before showing it. The
// generation is 4 each time; Refresh is called directly and takes up the new rows all the same.
std::shared_ptr<core::SystemSnapshot> Listing(std::vector<core::ServiceSnapshot> services) {
    auto snapshot = std::make_shared<core::SystemSnapshot>();
    snapshot->generation = 4;
    snapshot->services = core::MakeSharedList(std::move(services));
    return snapshot;
}

class ServicesPageAloneTest : public ::testing::Test, protected test::FakePageContext {
  protected:
    PageContext Context() {
        PageContext context = MakeContext();
        // A worker that never takes a request, so requests stay queued.
        context.startWorker = [](std::function<void(std::stop_token)>) {
            return std::jthread([](std::stop_token stop) {
                std::mutex mutex;
                std::condition_variable_any idle;
                std::unique_lock lock(mutex);
                // Ends only on a stop request, which lets the page join this thread when it is
                // destroyed.
                idle.wait(lock, stop, [] { return false; });
            });
        };
        return context;
    }
    void Build() {
        page_ = std::make_unique<ServicesPage>(Context());
        // The fixture takes ownership of the widget that Build returns, while table_ is only
        // borrowed.
        widget_.reset(page_->Build());
        table_ = page_->Table();
        ASSERT_NE(table_, nullptr);
    }
    void Show(std::shared_ptr<core::SystemSnapshot> snapshot) {
        // Refresh takes a reference, so the snapshot is stored first and stays alive after the
        // call returns.
        shown_ = std::move(snapshot);
        page_->Refresh(*shown_);
    }
    // Sorting moves rows, so tests look them up by name. Only the start is compared, because a
    // pending row reads "ssh — Stopping…"; the result is -1 when no row fits.
    int RowNamed(const QString& name) const {
        for (int row = 0; row < table_->rowCount(); ++row) {
            if (table_->item(row, 1)->text().startsWith(name)) return row;
        }
        return -1;
    }
    QStringList Names() const {
        QStringList names;
        for (int row = 0; row < table_->rowCount(); ++row) names << table_->item(row, 1)->text();
        return names;
    }

    std::unique_ptr<ServicesPage> page_;
    std::unique_ptr<QWidget> widget_;
    QTableWidget* table_ = nullptr;
};

TEST_F(ServicesPageAloneTest, RefreshFillsSortsFiltersAndShowsTheNotice) {
    // Settings and filter are in place before Build. The PID column, section 2, is already hidden
    // before the first refresh.
    settings_.servicesTableHiddenColumns = {"pid"};
    filter_ = QStringLiteral("CRON");
    Build();
    EXPECT_TRUE(table_->horizontalHeader()->isSectionHidden(2));
    Show(Listing({Unit("ssh", core::ServiceState::running),
                  Unit("cron", core::ServiceState::stopped),
                  Unit("acpid", core::ServiceState::failed)}));
    ASSERT_EQ(table_->rowCount(), 3);
    // The filter already typed applies to rows that arrive later.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(table_->isRowHidden(row), row != RowNamed("cron")) << row;
    page_->ApplyFilter(QString());
    EXPECT_FALSE(table_->isRowHidden(RowNamed("ssh")));

    // A click on the Name header sorts by name, and the next refresh keeps that order.
    table_->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
    EXPECT_EQ(Names(), (QStringList{"acpid", "cron", "ssh"}));
    // The list arrives as ssh, bluetooth and is shown as bluetooth, ssh, so the refresh sorts the
    // new rows again.
    Show(Listing({Unit("ssh", core::ServiceState::running),
                  Unit("bluetooth", core::ServiceState::running)}));
    EXPECT_EQ(Names(), (QStringList{"bluetooth", "ssh"}));

    auto unreadable = Listing({});
    unreadable->collectorStatus["services"].status = core::CapabilityStatus::unsupported;
    Show(unreadable);
    EXPECT_TRUE(page_->ShowsUnreadableNotice());
    Show(Listing({Unit("ssh", core::ServiceState::running)}));
    EXPECT_FALSE(page_->ShowsUnreadableNotice());
}

TEST_F(ServicesPageAloneTest, ActionButtonFollowsTheSelectedServiceAndItsRequest) {
    Build();
    Show(Listing({Unit("ssh", core::ServiceState::running),
                  Unit("rc-local", core::ServiceState::running, false)}));
    EXPECT_FALSE(page_->ActionButton()->enabled);  // nothing selected

    // This service is running, yet the button stays off: without a unit name there is nothing to
    // act on.
    table_->selectRow(RowNamed("rc-local"));
    EXPECT_FALSE(page_->ActionButton()->enabled);
    EXPECT_EQ(page_->ActionButton()->toolTip, "Starting and stopping services needs systemd.");

    table_->selectRow(RowNamed("ssh"));
    EXPECT_TRUE(page_->ActionButton()->enabled);
    EXPECT_GT(actionChanges_, 0);

    // Without a worker the request is refused and nothing reads as pending.
    page_->RunAction();
    EXPECT_EQ(status_, "Service actions unavailable");
    EXPECT_TRUE(Peer::Pending(*page_).empty());

    // Workers start separately from Build, so the same RunAction that was refused above is now
    // accepted.
    page_->StartWorkers();
    EXPECT_EQ(page_->RunningWorkerCount(), 1);
    page_->RunAction();
    EXPECT_EQ(Peer::QueuedRequests(*page_), 1u);
    EXPECT_EQ(table_->item(RowNamed("ssh"), 1)->text(), QString("ssh — Stopping…"));
    EXPECT_FALSE(page_->ActionButton()->enabled);

    // A report that arrives during shutdown changes nothing.
    shuttingDown_ = true;
    // The same refusal is delivered twice. With the shutdown flag set the entry stays; with the
    // flag cleared it is removed and the message appears, so the flag alone makes the difference.
    page_->ApplyActionResult(
        {{core::ActionOutcome::accessDenied, -13, "action.service.failed", std::nullopt},
         "ssh.service",
         ServiceActionKind::stop,
         "Stop \"ssh\""});
    EXPECT_EQ(Peer::Pending(*page_).size(), 1u);
    shuttingDown_ = false;
    page_->ApplyActionResult(
        {{core::ActionOutcome::accessDenied, -13, "action.service.failed", std::nullopt},
         "ssh.service",
         ServiceActionKind::stop,
         "Stop \"ssh\""});
    EXPECT_TRUE(Peer::Pending(*page_).empty());
    EXPECT_EQ(status_, "Stop \"ssh\" failed: action.service.failed");
    // The entry is gone and the last list still says running, so the button is offered again
    // without another refresh.
    EXPECT_TRUE(page_->ActionButton()->enabled);

    // The page stops and joins its own worker when it goes.
    page_.reset();
}

}  // namespace
}  // namespace kavo::host::linux_client
