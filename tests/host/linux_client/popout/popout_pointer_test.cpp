/*
 * Sends synthetic mouse and key events to a shown popout and checks whether they end as a click, a
 * drag, a resize or a stored position. Open builds the window on a fake desktop and must run
 * before any other helper, since the window and the two readings exist only from then on. The
 * window's callbacks raise counters in the fixture, and the tests read the outcome from those and
 * from the window's geometry. Mouse events go straight to the popout rather than to the child
 * under the pointer, so the popout itself has to work out which reading was hit. The last test
 * needs no window and checks a plain mapping.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "host/linux_client/popout/popout_surfaces.h"
#include "host/linux_client/popout/popout_window.h"
#include "tests/host/linux_client/popout/popout_window_test_peer.h"

namespace kavo::host::linux_client {
namespace {

using Peer = PopoutWindowTestPeer;
using test_support::ShippedSkin;

// A shown popout with two clickable readings in its body, on a fake desktop.
class PopoutPointerTest : public ::testing::Test {
  protected:
    // A test may call this twice to change the skin: the counters return to zero, and the old
    // window is destroyed together with its reading_ and label_, which are children of its body.
    // acceptResize_ is not reset and carries over.
    void Open(const std::string& skinId, const QString& platform = QStringLiteral("xcb")) {
        placements_ = readingClicks_ = labelClicks_ = systemMoves_ = 0;
        popout_ =
            std::make_unique<PopoutWindow>(ShippedSkin(skinId), std::vector<PopoutSkinChoice>{});
        PopoutSeams seams;
        seams.screenAreas = [] { return std::vector<QRect>{QRect(0, 0, 3000, 2000)}; };
        seams.platformName = [platform] { return platform; };
        // Claims success without moving anything, so a test can tell a move handed over from one
        // the popout makes itself.
        seams.startSystemMove = [this](QWindow*) {
            ++systemMoves_;
            return true;
        };
        // Reads acceptResize_ at each call, so a test can go from refusing to accepting while the
        // window stays open.
        seams.startSystemResize = [this](QWindow*, Qt::Edges) { return acceptResize_; };
        popout_->SetSeams(seams);
        popout_->placementChanged = [this] { ++placements_; };
        reading_ = new PopoutActionSurface(&popout_->Skin(), Peer::Body(*popout_));
        reading_->setFixedSize(120, 30);
        // A QLabel has no click of its own, so labelClicks_ can rise only through the press and
        // release handling of the popout.
        label_ = new QLabel(QStringLiteral("not a button"), Peer::Body(*popout_));
        label_->setFixedSize(120, 30);
        Peer::BodyLayout(*popout_)->addWidget(reading_);
        Peer::BodyLayout(*popout_)->addWidget(label_);
        popout_->RegisterActionSurface(reading_, QStringLiteral("CPU performance"),
                                       [this] { ++readingClicks_; });
        popout_->RegisterActionSurface(label_, QStringLiteral("Memory performance"),
                                       [this] { ++labelClicks_; });
        popout_->adjustSize();
        popout_->SetPosition(QPoint(500, 400));
        popout_->ApplyMode(2);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popout_.get()));
    }

    void Send(QEvent::Type type, QPoint local, Qt::MouseButton button = Qt::LeftButton) {
        // A release names the button that caused it but no longer lists it as held, which is how
        // Qt reports a real one.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, QPointF(local), QPointF(popout_->mapToGlobal(local)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(popout_.get(), &event);
    }
    // A press at `from`, a move by `by`, a release there; global positions follow the window
    // as it stood at the press.
    void Drag(QPoint from, QPoint by) {
        // Taken once, before the press, because the window may move while it is dragged. Local
        // positions are worked out anew for each event: a press at x 60 dragged by 10 is released
        // at local x 70 if the window stayed, but at 60 if it followed the pointer.
        const QPoint origin = popout_->pos();
        auto send = [&](QEvent::Type type, QPoint local) {
            const QPoint global = origin + local;
            const QPoint now = global - popout_->pos();
            QMouseEvent event(type, QPointF(now), QPointF(global), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(popout_.get(), &event);
        };
        send(QEvent::MouseButtonPress, from);
        send(QEvent::MouseMove, from + by);
        send(QEvent::MouseButtonRelease, from + by);
    }
    // Gives window coordinates, which Send and Drag expect, not those of the widget or its direct
    // parent.
    QPoint Centre(QWidget* widget) const {
        return widget->mapTo(popout_.get(), widget->rect().center());
    }

    std::unique_ptr<PopoutWindow> popout_;
    PopoutActionSurface* reading_ = nullptr;
    QLabel* label_ = nullptr;
    int readingClicks_ = 0;
    int labelClicks_ = 0;
    int placements_ = 0;
    int systemMoves_ = 0;
    bool acceptResize_ = false;
};

// The distance adds both axes: |2| + |-1| = 3 is still a click, 3 + 1 = 4 is a drag. A click
// stores no placement and a drag fires no action, so exactly one of the two counters rises each
// time.
TEST_F(PopoutPointerTest, AClickIsAPressAndReleaseWithinThreePixels) {
    Open("retro");
    const QPoint reading = Centre(reading_);
    Drag(reading, QPoint(2, -1));  // 3 pixels: still a click
    EXPECT_EQ(readingClicks_, 1);
    EXPECT_EQ(placements_, 0);
    EXPECT_EQ(popout_->pos(), QPoint(500, 400));
    // A mouse click also hands the reading the keyboard focus.
    EXPECT_TRUE(reading_->hasFocus());

    Drag(reading, QPoint(3, 1));  // 4 pixels: a drag
    EXPECT_EQ(readingClicks_, 1);
    EXPECT_EQ(placements_, 1);
    // The window moves by the full (3, 1), including the first pixels that did not yet count as a
    // drag.
    EXPECT_EQ(popout_->pos(), QPoint(503, 401));

    Drag(Centre(label_), QPoint(1, 1));  // not a button, but clickable
    EXPECT_EQ(labelClicks_, 1);

    // Released over another reading: nothing.
    Send(QEvent::MouseButtonPress, Centre(reading_));
    Send(QEvent::MouseButtonRelease, Centre(label_));
    EXPECT_EQ(readingClicks_, 1);
    EXPECT_EQ(labelClicks_, 1);

    // Only the left button clicks.
    Send(QEvent::MouseButtonPress, Centre(reading_), Qt::RightButton);
    Send(QEvent::MouseButtonRelease, Centre(reading_), Qt::RightButton);
    EXPECT_EQ(readingClicks_, 1);
}

TEST_F(PopoutPointerTest, UnderWaylandTheCompositorMovesTheWindow) {
    // The name has a capital letter and a suffix and must still be taken for Wayland.
    Open("retro", QStringLiteral("Wayland-EGL"));
    Drag(Centre(reading_), QPoint(10, 0));
    // The drag is handed over once. The popout neither changes its own position nor stores one,
    // and the press on a reading no longer ends as a click.
    EXPECT_EQ(systemMoves_, 1);
    EXPECT_EQ(popout_->pos(), QPoint(500, 400));
    EXPECT_EQ(placements_, 0);
    EXPECT_EQ(readingClicks_, 0);
}

TEST_F(PopoutPointerTest, AMoveByTheWindowManagerIsStoredOnceItsMovesStop) {
    Open("retro");
    // An Alt+drag reaches the popout only as moves of its window, a burst of them.
    for (const QPoint step : {QPoint(520, 410), QPoint(600, 450), QPoint(700, 300)}) {
        // Moves the widget directly, past SetPosition and the drag code, so the popout sees only a
        // move event it did not cause. Events are processed after each step so that the burst
        // arrives as separate moves.
        popout_->move(step);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(placements_, 0);
    EXPECT_TRUE(Peer::WindowSystemMoveTimerActive(*popout_));
    // Returns as soon as the placement is reported; the ten seconds are only an upper limit for a
    // slow machine.
    ASSERT_TRUE(QTest::qWaitFor([this] { return placements_ > 0; }, 10000));
    EXPECT_EQ(placements_, 1);
    EXPECT_FALSE(Peer::WindowSystemMoveTimerActive(*popout_));
    EXPECT_EQ(popout_->PositionText(), QStringLiteral("700,300"));
    EXPECT_EQ(Peer::RememberedPosition(*popout_), QPoint(700, 300));

    // The popout's own moves are stored by their own paths, not a second time here.
    popout_->SetPosition(QPoint(100, 100));
    Drag(Centre(label_), QPoint(10, 0));
    QCoreApplication::processEvents();
    // One from the burst and one from the drag. SetPosition reports none, and neither of the two
    // own moves starts the timer.
    EXPECT_EQ(placements_, 2);
    EXPECT_EQ(popout_->pos(), QPoint(110, 100));
    EXPECT_FALSE(Peer::WindowSystemMoveTimerActive(*popout_));
}

TEST_F(PopoutPointerTest, NearTheEdgeAFixedSkinDragsAndTheResizableSkinResizes) {
    Open("retro");
    // Three pixels in from the left border, where the resizable skin below reports an edge and
    // this one reports none.
    const QPoint nearLeft(3, popout_->height() / 2);
    EXPECT_EQ(popout_->ResizeEdgesAt(nearLeft), Qt::Edges());
    Drag(nearLeft, QPoint(-20, 0));
    EXPECT_EQ(popout_->pos(), QPoint(480, 400));
    EXPECT_EQ(popout_->width(), 289);

    Open("com.kavo.console");
    const QRect before = popout_->geometry();
    const QPoint left(3, before.height() / 2);
    EXPECT_EQ(popout_->ResizeEdgesAt(left), Qt::LeftEdge);
    EXPECT_EQ(popout_->ResizeEdgesAt(QPoint(0, 0)), Qt::LeftEdge | Qt::TopEdge);
    // The right band starts at width - 7, so it is seven pixels wide. On the left, x = 7 is the
    // eighth pixel and already lies outside.
    EXPECT_EQ(popout_->ResizeEdgesAt(QPoint(before.width() - 7, before.height() - 1)),
              Qt::RightEdge | Qt::BottomEdge);
    EXPECT_EQ(popout_->ResizeEdgesAt(QPoint(7, 7)), Qt::Edges());

    // Refused by the window system: the window resizes itself from its left edge.
    Drag(left, QPoint(-20, 0));
    // Only the left side moves, by -20, so the window grows by 20 and its right side stays.
    EXPECT_EQ(popout_->geometry(), before.adjusted(-20, 0, 0, 0));
    EXPECT_EQ(placements_, 1);
    EXPECT_TRUE(Peer::SettleTimerActive(*popout_));
    // Never below the minimum width, whichever edge is dragged.
    Drag(QPoint(3, before.height() / 2), QPoint(5000, 0));
    EXPECT_EQ(popout_->width(), popout_->minimumWidth());
    // The pointer goes far past the right side, yet the left edge stops at the minimum width
    // instead of pushing the window along.
    EXPECT_EQ(popout_->geometry().right(), before.right());

    // Accepted by the window system: the window leaves it alone.
    acceptResize_ = true;
    // Taken after the earlier resizes, so any change from here on would be the popout resizing
    // itself on top of the window system.
    const QRect handed = popout_->geometry();
    Drag(QPoint(3, handed.height() / 2), QPoint(-30, 0));
    EXPECT_EQ(popout_->geometry(), handed);
}

TEST_F(PopoutPointerTest, ReturnOnTheCloseButtonTurnsThePopoutOffOnce) {
    Open("retro");
    std::vector<PopoutMode> modes;
    popout_->requestMode = [&modes](PopoutMode mode) { modes.push_back(mode); };
    QPushButton* close = Peer::CloseButton(*popout_);
    // The last argument marks the event as auto-repeat, as sent while a key is held down; it must
    // not request a mode.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(close, &repeated);
    EXPECT_TRUE(modes.empty());
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(close, &press);
    }
    // One request for Return and one for Enter, with nothing from the repeated press.
    EXPECT_EQ(modes, (std::vector<PopoutMode>{PopoutMode::Off, PopoutMode::Off}));

    // A reading takes Return too; a repeated one does nothing.
    QApplication::sendEvent(reading_, &repeated);
    EXPECT_EQ(readingClicks_, 0);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(reading_, &press);
    EXPECT_EQ(readingClicks_, 1);
}

// Open has already registered reading_, so this is its second registration. The old action must
// stay silent, and a second connection would show as second being 2.
TEST_F(PopoutPointerTest, RegisteringAgainReplacesTheActionAndConnectsOnce) {
    Open("retro");
    int second = 0;
    popout_->RegisterActionSurface(reading_, QStringLiteral("CPU performance, 12%"),
                                   [&second] { ++second; });
    reading_->click();
    EXPECT_EQ(readingClicks_, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(reading_->accessibleName(), QStringLiteral("CPU performance, 12%"));
    EXPECT_EQ(reading_->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(reading_->isEnabled());
}

TEST(PopoutChannelKindTest, EachChannelOpensItsDevicePage) {
    using core::DeviceKind;
    using core::SkinChannel;
    // Alert shares the thermal page, and 42, which is none of the channels listed before it, falls
    // back to the CPU page.
    const std::pair<SkinChannel, DeviceKind> cases[] = {
        {SkinChannel::cpu, DeviceKind::cpu},      {SkinChannel::memory, DeviceKind::memory},
        {SkinChannel::gpu, DeviceKind::gpu},      {SkinChannel::thermal, DeviceKind::thermals},
        {SkinChannel::disk, DeviceKind::disk},    {SkinChannel::network, DeviceKind::network},
        {SkinChannel::power, DeviceKind::energy}, {SkinChannel::alert, DeviceKind::thermals},
        {SkinChannel(42), DeviceKind::cpu}};
    for (const auto& [channel, kind] : cases)
        EXPECT_EQ(PopoutWindow::DeviceKindOfChannel(channel), kind) << int(channel);
}

}  // namespace
}  // namespace kavo::host::linux_client
