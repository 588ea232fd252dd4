/*
 * Tests the tracking that tells widgets whether their window is present on screen. A lock change
 * reaches the listeners before SetSurfacesLocked returns, whereas window events are gathered and
 * judged once from the event loop. The fixture brings a window into the present state and then
 * clears the recorded calls, so a test sees just the changes it causes. The lock state belongs to
 * no single window and would carry over into the next test if TearDown did not release it.
 */
#include "host/linux_client/widgets/surface_presence.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace kavo::host::linux_client {
namespace {

// Records the presence values it is told and then runs an optional hook, which lets a test act
// from inside a notification.
class ProbeWidget : public QWidget, public SurfacePresenceListener {
  public:
    explicit ProbeWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {})
        : QWidget(parent, flags) {}
    void SurfacePresenceChanged(bool present) override {
        calls.push_back(present);
        if (onCall) onCall();
    }
    std::vector<bool> calls;
    std::function<void()> onCall;
};

// A shown, exposed, tracked top-level window with two listeners inside it.
class SurfacePresence : public ::testing::Test {
  protected:
    void SetUp() override {
        window_ = std::make_unique<ProbeWidget>();
        window_->resize(200, 100);
        inner_ = new ProbeWidget(window_.get());
        // A plain QWidget stands between the two listeners, so the search for listeners has to go
        // on below widgets that are not listeners themselves.
        deeper_ = new ProbeWidget(new QWidget(inner_));
        TrackSurfacePresence(window_.get());
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        // Lets the notification caused by showing the window arrive now, so that Forget() clears
        // it and it does not land in a test.
        Settle();
        ASSERT_TRUE(IsSurfacePresent(deeper_));
        Forget();
    }
    void TearDown() override {
        SetSurfacesLocked(false);
        window_.reset();
    }
    static void Settle() { QCoreApplication::processEvents(); }
    void Forget() {
        for (ProbeWidget* probe : {window_.get(), inner_, deeper_}) probe->calls.clear();
    }

    std::unique_ptr<ProbeWidget> window_;
    ProbeWidget* inner_ = nullptr;
    ProbeWidget* deeper_ = nullptr;
};

TEST_F(SurfacePresence, LockingTellsEveryListenerBeforeReturningAndOnlyOnce) {
    SetSurfacesLocked(true);
    EXPECT_TRUE(IsScreenLocked());
    EXPECT_FALSE(IsSurfacePresent(inner_));
    for (ProbeWidget* probe : {window_.get(), inner_, deeper_})
        EXPECT_EQ(probe->calls, std::vector<bool>{false});
    // Locking again changes no state, so the lists must still hold a single entry even after the
    // event loop has run.
    SetSurfacesLocked(true);
    Settle();
    for (ProbeWidget* probe : {window_.get(), inner_, deeper_})
        EXPECT_EQ(probe->calls, std::vector<bool>{false});
    SetSurfacesLocked(false);
    EXPECT_TRUE(IsSurfacePresent(deeper_));
    EXPECT_EQ(deeper_->calls, (std::vector<bool>{false, true}));
}

TEST_F(SurfacePresence, BurstOfWindowEventsGivesOneEvaluationOfTheFinalState) {
    window_->hide();
    window_->show();
    window_->hide();
    EXPECT_TRUE(inner_->calls.empty()) << "listeners are told from the event loop";
    Settle();
    EXPECT_EQ(inner_->calls, std::vector<bool>{false});
    EXPECT_FALSE(IsSurfacePresent(inner_));
}

TEST_F(SurfacePresence, MinimiseAndRestoreBeforeTheLoopRunsTellsNobody) {
    window_->setWindowState(Qt::WindowMinimized);
    window_->setWindowState(Qt::WindowNoState);
    Settle();
    EXPECT_TRUE(window_->calls.empty());
    EXPECT_TRUE(inner_->calls.empty());

    // Locking while minimised changes nothing for a window that was already absent.
    window_->setWindowState(Qt::WindowMinimized);
    Settle();
    EXPECT_EQ(inner_->calls, std::vector<bool>{false});
    SetSurfacesLocked(true);
    SetSurfacesLocked(false);
    EXPECT_EQ(inner_->calls, std::vector<bool>{false});
}

TEST_F(SurfacePresence, SeparateWindowInsideIsNotToldAndTrackingTwiceKeepsOneTracker) {
    // A child by ownership but a window of its own through Qt::Window, and it is not tracked
    // itself.
    auto* dialog = new ProbeWidget(window_.get(), Qt::Window);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    TrackSurfacePresence(window_.get());
    Settle();
    SetSurfacesLocked(true);
    EXPECT_TRUE(dialog->calls.empty());
    EXPECT_EQ(inner_->calls, std::vector<bool>{false}) << "a second tracker would call twice";
}

TEST_F(SurfacePresence, ListenerDeletingAnotherDuringTheCallIsSafe) {
    // The QPointer turns null when the widget dies, while deeper_ is left dangling and must not be
    // used after the lock call.
    QPointer<ProbeWidget> victim = deeper_;
    inner_->onCall = [&victim] { delete victim.data(); };
    SetSurfacesLocked(true);
    EXPECT_TRUE(victim.isNull());
    EXPECT_EQ(inner_->calls, std::vector<bool>{false});
    // The hook holds a reference to the local victim. TearDown's unlock notifies inner_ again
    // after this body has ended, so the hook has to be gone by then.
    inner_->onCall = nullptr;
}

TEST(SurfacePresenceUntracked, WidgetWithoutNativeWindowIsAbsent) {
    QWidget never;
    EXPECT_FALSE(IsSurfacePresent(&never));
    EXPECT_FALSE(IsSurfacePresent(nullptr));
}

}  // namespace
}  // namespace kavo::host::linux_client
