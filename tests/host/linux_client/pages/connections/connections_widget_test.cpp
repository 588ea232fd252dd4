/*
 * Drives the connections page through its test seams: a pass whose progress and failure the test
 * controls, a counted thread start and a settable clock. A request (showing the page, a timer
 * tick, Refresh or a speed change) wakes one collector thread, whose result comes back to fill the
 * model and status line. That thread runs beside the test, so checks of its work wait with
 * SpinUntil or WaitStarted, while checks that nothing happens let a fixed time pass first. The
 * last two tests run real collection, over a fixture tree and over this machine.
 */
#include "host/linux_client/pages/connections/connections_widget.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <latch>
#include <stdexcept>
#include <system_error>

#include "host/linux_client/pages/connections/connections_table_model.h"
#include "host/linux_client/pages/connections/connections_widget_impl.h"
#include "tests/host/linux_client/pages/connections/connections_widget_fixture.h"
#include "tests/host/linux_client/pages/connections/fake_socket_proc.h"
#include "tests/support/fixture_path.h"

namespace kavo::host::linux_client {
namespace {

using namespace connections_testing;
using test_support::FakeSocketProc;

// A page over a held pass whose thread starts are counted; `gate` holds a started thread back
// until the test opens it.
struct CollectorPage : ::testing::Test {
    HeldPass pass;
    std::atomic<int> threadStarts{0};
    // Copied into the thread's closure when the thread is started, so it has to be set before the
    // page is first shown; null lets the thread run at once.
    std::shared_ptr<std::latch> gate;
    bool failStart = false;
    std::unique_ptr<ConnectionsWidget> page;

    void Build() {
        ConnectionsWidgetSeams seams;
        seams.pass = pass.AsPass();
        seams.startThread = [this](std::function<void(std::stop_token)> body) {
            // Counted before the throw, so a failed start also counts as one; the start failure
            // test relies on that to see that no second start was tried.
            ++threadStarts;
            // The same exception type std::jthread throws when the system has no thread to give.
            if (failStart)
                throw std::system_error(
                    std::make_error_code(std::errc::resource_unavailable_try_again));
            // std::jthread passes its own stop token to a callable that accepts one, so a stop
            // requested on the returned thread reaches the body.
            return std::jthread([body = std::move(body), gate = gate](std::stop_token stop) {
                if (gate) gate->wait();
                body(std::move(stop));
            });
        };
        page = std::make_unique<ConnectionsWidget>(nullptr, std::move(seams));
    }
    ConnectionsWidget::Impl& d() { return page->State(); }
    QString Status() { return d().statusLabel->text(); }
    std::size_t ModelRows() { return d().model->rows.size(); }

    ~CollectorPage() override {
        // A pass still held must be let go before the page is destroyed, because destroying the
        // page joins the collector thread that runs it.
        pass.Hold(false);
        if (gate) gate->count_down(gate->max());
        page.reset();
    }
};

TEST_F(CollectorPage, NeverCurrentStartsNoThreadAndShownRunsOnePassAtOnce) {
    Build();
    page->SetUpdateSpeed(2);
    page->SetFilterText(QStringLiteral("x"));
    page->Refresh();
    // Called directly, as the timer is not active before the page is first shown; a tick arriving
    // then must not start the thread either.
    d().TimerTick();
    SpinFor(50ms);
    EXPECT_EQ(threadStarts.load(), 0);
    EXPECT_FALSE(page->CollectorRunning());
    EXPECT_FALSE(d().refreshTimer->isActive());

    // Neither row below contains an x, so the filter is cleared first and the count of two does
    // not depend on it.
    page->SetFilterText(QString());
    pass.SetRows(Share({{"a", "sshd"}, {"b", "cupsd"}}));
    page->SetPageActive(true);
    EXPECT_EQ(threadStarts.load(), 1);
    EXPECT_TRUE(d().refreshTimer->isActive());
    EXPECT_EQ(d().refreshTimer->interval(), 1000);
    ASSERT_TRUE(SpinUntil([&] { return ModelRows() == 2; }));
    EXPECT_EQ(pass.Started(), 1);
    EXPECT_EQ(Status(), QStringLiteral("pass 1"));
}

TEST_F(CollectorPage, SpeedsGiveTheTimerIntervalAndPauseStopsIt) {
    Build();
    // Speeds 0 to 3 have their own intervals in milliseconds; values outside the known range, here
    // 7 and -1, fall back to 1000. Speed 4 is tested apart because it pauses.
    const std::pair<int, int> speeds[] = {{0, 250},  {1, 500},  {2, 1000},
                                          {3, 2000}, {7, 1000}, {-1, 1000}};
    for (const auto& [speed, interval] : speeds) {
        page->SetUpdateSpeed(speed);
        EXPECT_EQ(d().refreshTimer->interval(), interval) << speed;
        EXPECT_FALSE(d().paused);
    }
    // The loop ended with -1, so the interval in force before the pause is 1000.
    page->SetUpdateSpeed(4);
    EXPECT_TRUE(d().paused);
    // The timer keeps the interval of the speed before the pause.
    EXPECT_EQ(d().refreshTimer->interval(), 1000);
}

TEST_F(CollectorPage, PausedThenShownStartsNothingAndRefreshRunsExactlyOnePass) {
    Build();
    page->SetUpdateSpeed(4);
    page->SetPageActive(true);
    d().TimerTick();
    SpinFor(50ms);
    EXPECT_EQ(threadStarts.load(), 0);
    EXPECT_FALSE(d().refreshTimer->isActive());

    // An explicit refresh is answered even under a pause. It is also what first starts the thread,
    // as neither showing the page nor the tick did.
    page->Refresh();
    EXPECT_EQ(threadStarts.load(), 1);
    ASSERT_TRUE(pass.WaitStarted(1));
    SpinFor(150ms);
    EXPECT_EQ(pass.Started(), 1);
    EXPECT_FALSE(d().refreshTimer->isActive());

    // Leaving the pause while shown restarts the timer and asks at once.
    page->SetUpdateSpeed(0);
    EXPECT_TRUE(d().refreshTimer->isActive());
    ASSERT_TRUE(pass.WaitStarted(2));
    // The second pass ran on the thread that served the first.
    EXPECT_EQ(threadStarts.load(), 1);
}

TEST_F(CollectorPage, HidingOrPausingDuringAPassDiscardsItsResultAndKeepsTheRows) {
    Build();
    pass.SetRows(Share({{"kept", "sshd"}}));
    page->SetPageActive(true);
    ASSERT_TRUE(SpinUntil([&] { return ModelRows() == 1; }));

    const std::function<void()> leaves[] = {[&] { page->SetPageActive(false); },
                                            [&] { page->SetUpdateSpeed(4); }};
    // Number of passes begun so far. Without an extra timer pass, the first round's Refresh begins
    // pass 2, whose result is dropped, and coming back begins pass 3.
    int started = 1;
    for (const auto& leave : leaves) {
        const QString shown = Status();
        pass.Hold(true);
        pass.SetRows(Share({{"new1", "a"}, {"new2", "b"}}));
        page->Refresh();
        // The pass must be under way before the page is left, or the test would cover a request
        // dropped early and not a finished result being discarded.
        ASSERT_TRUE(pass.WaitStarted(++started));
        leave();
        pass.Release();
        SpinFor(150ms);
        ASSERT_EQ(ModelRows(), 1U);
        EXPECT_EQ(d().model->rows.front().key, QStringLiteral("kept"));
        EXPECT_EQ(Status(), shown);
        // Back on the page, the next pass is applied again.
        pass.Hold(false);
        pass.SetRows(Share({{"kept", "sshd"}}));
        // Both calls are made because the loop does not know which way it left: the speed ends a
        // pause and the activation ends hiding.
        page->SetUpdateSpeed(2);
        page->SetPageActive(true);
        ASSERT_TRUE(pass.WaitStarted(++started));
        // On a slow machine the page's timer may start one more pass before this looks.
        ASSERT_TRUE(SpinUntil([&] {
            // mid(5) skips the five characters of "pass ", so "pass 3" reads as 3; a lower number
            // means the new result has not been applied yet.
            const QString status = Status();
            return status.startsWith(QStringLiteral("pass ")) && status.mid(5).toInt() >= started;
        }));
        // Reads the count anew so that an extra timer pass does not put the next round's
        // WaitStarted off by one.
        started = pass.Started();
    }
}

// Showing the page and two ticks make three requests while the thread is still waiting at the
// latch. They merge, so a single pass runs once it wakes.
TEST_F(CollectorPage, ShownAndATickBeforeTheCollectorWakesMakeOnePass) {
    gate = std::make_shared<std::latch>(1);
    Build();
    page->SetPageActive(true);
    d().TimerTick();
    d().TimerTick();
    gate->count_down();
    ASSERT_TRUE(pass.WaitStarted(1));
    SpinFor(150ms);
    EXPECT_EQ(pass.Started(), 1);
}

TEST_F(CollectorPage, ShutdownTwiceIsSafeAndStopsTheTimer) {
    Build();
    page->SetPageActive(true);
    // Waits for a running thread, so that the first Shutdown has something to stop.
    ASSERT_TRUE(pass.WaitStarted(1));
    page->Shutdown();
    EXPECT_FALSE(page->CollectorRunning());
    EXPECT_FALSE(d().refreshTimer->isActive());
    page->Shutdown();
    EXPECT_FALSE(page->CollectorRunning());
    // The destructor finds nothing left to join.
    page.reset();
}

TEST_F(CollectorPage, AStartFailureShowsItsTextAndNothingRestarts) {
    failStart = true;
    Build();
    page->SetPageActive(true);
    const QString failed = QStringLiteral("Connection collection worker could not be started.");
    EXPECT_EQ(Status(), failed);
    EXPECT_TRUE(d().collector.collectorFailed.load());
    // The timer runs on without effect.
    EXPECT_TRUE(d().refreshTimer->isActive());
    // Tries the ways of asking one after another: hiding and showing, a tick, a refresh and a
    // speed change. After a failed start none of them may reach the thread seam again.
    page->SetPageActive(false);
    page->SetPageActive(true);
    d().TimerTick();
    page->Refresh();
    page->SetUpdateSpeed(0);
    EXPECT_EQ(threadStarts.load(), 1);
    EXPECT_EQ(Status(), failed);
}

TEST_F(CollectorPage, AFailureWhileHiddenIsShownWhenThePageReturns) {
    Build();
    pass.SetRows(Share({{"a", "sshd"}}));
    page->SetPageActive(true);
    ASSERT_TRUE(SpinUntil([&] { return ModelRows() == 1; }));
    pass.Hold(true);
    // Pass 2 is held as well as set to throw, so the failure comes after the page has been hidden.
    pass.ThrowOn(2);
    page->Refresh();
    ASSERT_TRUE(pass.WaitStarted(2));
    page->SetPageActive(false);
    pass.Release();
    // The flag tells that the failure has happened; the further 100 ms give an unwanted status
    // update time to arrive.
    ASSERT_TRUE(SpinUntil([&] { return d().collector.collectorFailed.load(); }));
    SpinFor(100ms);
    // Hidden: the status line keeps its text.
    EXPECT_EQ(Status(), QStringLiteral("pass 1"));
    page->SetPageActive(true);
    EXPECT_EQ(Status(), QStringLiteral("Connection collection stopped after a resource error."));
    EXPECT_EQ(ModelRows(), 1U);
    // Nothing runs again.
    page->Refresh();
    SpinFor(50ms);
    EXPECT_EQ(pass.Started(), 2);
}

TEST_F(CollectorPage, AFailureWhileShownIsShownAtOnce) {
    Build();
    pass.ThrowOn(1);
    page->SetPageActive(true);
    ASSERT_TRUE(SpinUntil([&] {
        return Status() == QStringLiteral("Connection collection stopped after a resource error.");
    }));
}

// copy_file throws when the source is missing or the target already exists, so a tree can be
// filled once and a lost fixture fails the test.
void CopyFixtureTables(const FakeSocketProc& proc) {
    std::filesystem::create_directories(proc.Root() / "net");
    for (const char* name : {"tcp", "tcp6", "udp", "udp6", "unix", "dev"}) {
        std::filesystem::copy_file(
            test_support::FixturePath(std::string("network/connections/") + name),
            proc.Root() / "net" / name);
    }
}

TEST(ConnectionsWidgetCollector, TheRealCollectorFillsTheTableFromAFixtureTree) {
    const FakeSocketProc proc;
    CopyFixtureTables(proc);
    proc.Add({700, "/usr/sbin/sshd", "sshd", {20412}});
    proc.Scratch().Write("sys/class/net/eth0/device/vendor", "0x8086\n");
    std::atomic<int> passes{0};
    ConnectionsWidgetSeams seams;
    seams.sources = {proc.Root(), proc.Scratch() / "sys"};
    seams.pass = [&](ConnectionCollectorState& state, const std::stop_token& stop) {
        ++passes;
        return RunCollectionPass(state, stop, std::chrono::steady_clock::now());
    };
    // The page's clock counts milliseconds and is moved by the test, so the second between the two
    // results needs no waiting.
    std::int64_t now = 1'700'000'000'000;
    seams.nowMs = [&] { return now; };
    ConnectionsWidget page(nullptr, std::move(seams));
    ConnectionsWidget::Impl& d = page.State();
    // A cut result says so in the collector's status line and on every card.
    d.collector.limits.mostRows = 6;
    EXPECT_EQ(d.trafficValue->text(), QStringLiteral("0 B/sec  /  0 B/sec"));
    page.SetPageActive(true);
    ASSERT_TRUE(SpinUntil([&] { return d.model->rowCount() > 0; }));
    EXPECT_EQ(passes.load(), 1);
    EXPECT_EQ(d.rows.size(), 6U);
    EXPECT_EQ(d.statusLabel->text(),
              QString::fromUtf8("Connections in this process's network namespace · Result limit "
                                "reached; counts are minimums."));
    EXPECT_EQ(d.connectionsValue->text(), QStringLiteral("6+"));
    // A rate needs two results, so after the first one both directions show a dash, unlike the
    // zeros shown before any result.
    EXPECT_EQ(d.trafficValue->text(), QString::fromUtf8("—  /  —"));

    now += 1000;
    page.Refresh();
    ASSERT_TRUE(SpinUntil([&] { return passes.load() == 2; }));
    // The fixture's counters do not move: a rate of nothing, now that there are two results.
    ASSERT_TRUE(
        SpinUntil([&] { return d.trafficValue->text() == QStringLiteral("0 B/sec  /  0 B/sec"); }));
}

TEST(ConnectionsWidgetLive, ATestListenerShowsUpOwnedByThisProcess) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    // The port stays zero from the initialiser, so bind lets the kernel pick a free one and
    // getsockname below reads which.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const QString local = QStringLiteral("127.0.0.1:%1").arg(ntohs(address.sin_port));

    ConnectionsWidget page;
    ConnectionsWidget::Impl& d = page.State();
    page.SetPageActive(true);
    // Searches anew on every call, because a later result may replace the rows and leave an old
    // iterator invalid.
    const auto listed = [&] {
        return std::find_if(d.rows.begin(), d.rows.end(),
                            [&](const ConnectionRow& row) { return row.localEndpoint == local; });
    };
    ASSERT_TRUE(SpinUntil([&] { return listed() != d.rows.end(); }));
    EXPECT_EQ(listed()->pid, ::getpid());
    EXPECT_TRUE(listed()->listening);
    // A cut count such as "6+" converts to 0, so this also checks that the result was not limited.
    EXPECT_EQ(d.connectionsValue->text().toULongLong(), d.rows.size());
    page.Shutdown();
    ::close(listener);
}

}  // namespace
}  // namespace kavo::host::linux_client
