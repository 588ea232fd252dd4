/*
 * Tests the popout window's behaviour: its size per skin and design scale, its placement,
 * position, opacity, glow timer and menu. The tests drive the window's methods and reach its inner
 * widgets through Peer. Where time or screens matter, PopoutSeams replaces them with fixed answers
 * before the calls that depend on them. ApplyMode takes plain numbers: 0 hides the window, 1 is
 * Desktop, 2 Floating and 3 Topmost. Sizes depend on the current design scale, so a test that
 * varies it sets a ScopedDesignScale before building the window, or calls ApplyDesignScale on one
 * that exists.
 */
#include "host/linux_client/popout/popout_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <string>
#include <vector>

#include "host/linux_client/page_kit/surface_registry.h"
#include "tests/host/linux_client/popout/popout_window_test_peer.h"

namespace kavo::host::linux_client {
namespace {

using Peer = PopoutWindowTestPeer;
using test_support::ScopedDesignScale;
using test_support::ShippedSkin;
using test_support::ShippedSkins;
using test_support::SkinFrom;

// The scale has to be in place before the constructor runs, as the widths are read from a window
// that was never shown. Building a popout must leave it hidden until a mode is applied.
TEST(PopoutWindowTest, TheDefaultSkinResizesAndEveryOtherHasTheFixedWidth) {
    struct Case {
        std::string id;
        double scale;
        bool resizable;
        int width;  // minimum width when resizable, else the fixed width
        int rows;
    };
    // Widths scale from whole numbers and round to the nearest pixel, halves up: 146 x 1.25 =
    // 182.5 gives 183, 289 x 1.25 = 361.25 gives 361 and 289 x 1.5 = 433.5 gives 434.
    const std::vector<Case> cases = {
        {"com.kavo.console", 1.0, true, 146, 5},
        {"com.kavo.console", 1.25, true, 183, 5},
        {"com.kavo.heritage", 1.0, false, 289, 10},
        {"com.kavo.heritage", 1.25, false, 361, 10},
        {"retro", 1.0, false, 289, 5},
        {"classic", 1.5, false, 434, 5},
    };
    for (const Case& c : cases) {
        ScopedDesignScale scale(c.scale);
        PopoutWindow popout(ShippedSkin(c.id), {});
        SCOPED_TRACE(c.id + " at " + std::to_string(c.scale));
        EXPECT_EQ(popout.IsResizable(), c.resizable);
        EXPECT_EQ(popout.ProcessRowCount(), c.rows);
        EXPECT_EQ(popout.minimumWidth(), c.width);
        // A fixed width means minimum and maximum agree; a resizable window is held only by its
        // minimum.
        if (!c.resizable) {
            EXPECT_EQ(popout.maximumWidth(), c.width);
        }
        EXPECT_TRUE(popout.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_FALSE(popout.isVisible());
    }
}

// Insets and the glow band widen a fixed window by whole pixels, unscaled.
TEST(PopoutWindowTest, InsetsAndGlowWidenTheFixedWidthByWholePixels) {
    core::PopoutSkin skin;
    skin.id = "wide";
    skin.frameInset.leading = 3.2F;
    skin.frameInset.trailing = 2.1F;
    skin.windowGlow = core::SkinGlow{std::nullopt, 3.5F};
    ScopedDesignScale scale(2.0);
    PopoutWindow popout(SkinFrom(skin), {});
    // At scale 2 the base is 2 x 289 = 578. The insets are summed before rounding up, 3.2 + 2.1 =
    // 5.3 to 6, and the glow's 3.5 rounds up to 4 on each side, 8 in all.
    EXPECT_EQ(popout.width(), 578 + 6 + 8);
    // Here each inset is rounded up by itself, 3.2 to 4 and 2.1 to 3, then the glow's 4 is added.
    // The side margins therefore sum to 15, one more than the 14 added to the width.
    EXPECT_EQ(popout.layout()->contentsMargins(), QMargins(4 + 4, 4, 3 + 4, 4));
}

TEST(PopoutWindowTest, TheMeterStripTakesTwoColumnsOnlyWhenTheyFit) {
    core::PopoutSkin skin = ShippedSkin("com.kavo.console").skin;  // six readings, two columns
    ASSERT_EQ(skin.padding, 10.0F);
    struct Case {
        double scale;
        int width;
        int height;
    };
    // Two columns of three rows need 2 x 32 + 102 = 166 inside the padding and frame; one pixel
    // less gives a single column of six. Rows are 12 high with a gap of 1 between them, so three
    // rows take 36 + 2, plus a fixed 16.
    const Case cases[] = {
        {1.0, 202, 3 * 12 + 2 + 16},  // 202 - 20 - 16 = 166 = 2 x 32 + 102
        {1.0, 201, 6 * 12 + 5 + 16},  // one column
        {1.5, 234, 3 * 18 + 2 + 16},
        {1.5, 233, 6 * 18 + 5 + 16},
    };
    for (const Case& c : cases) {
        ScopedDesignScale scale(c.scale);
        EXPECT_EQ(PopoutWindow::MeterStripHeight(c.width, skin), c.height)
            << c.width << " at " << c.scale;
    }
    // Channels that are never readings do not count; with none left, six rows' worth do.
    skin.quadrants = {core::SkinChannel::power, core::SkinChannel::alert};
    EXPECT_EQ(PopoutWindow::MeterStripHeight(202, skin), 3 * 12 + 2 + 16);
    // One of the two channels counts as a reading, which leaves a single row and no gap: 12 + 16.
    skin.quadrants = {core::SkinChannel::cpu, core::SkinChannel::power};
    EXPECT_EQ(PopoutWindow::MeterStripHeight(202, skin), 12 + 16);
}

// The title takes the header's free room: shown in full when it fits, cut when it does not,
// and never widening the window.
TEST(PopoutWindowTest, TheTitleShowsWithoutWideningTheWindow) {
    PopoutWindow heritage(ShippedSkin("com.kavo.heritage"), {});
    // The window is shown before measuring, so that its layout has given the title a width.
    heritage.ApplyMode(2);
    const ElidedLabel* title = PopoutWindowTestPeer::Title(heritage);
    EXPECT_EQ(title->FullText(), QStringLiteral("Task Manager"));
    EXPECT_GE(title->width(), title->sizeHint().width());

    LinuxPopoutSkin console = ShippedSkin("com.kavo.console");
    console.skin.titleText = std::string(300, 'W');
    PopoutWindow wide(console, {});
    wide.ApplyMode(2);
    // This skin is resizable with a minimum of 146, so a long title could stretch it; it must
    // still open at 289.
    EXPECT_EQ(wide.width(), 289);
    const ElidedLabel* cut = PopoutWindowTestPeer::Title(wide);
    EXPECT_GT(cut->width(), 20);
    // Title text comes from the skin, and plain text keeps markup in it from being interpreted.
    EXPECT_EQ(cut->textFormat(), Qt::PlainText);
}

// The header's badge is the program's logo, a picture or its stand-in letters "KA", and reads
// as the logo, not as two letters.
TEST(PopoutWindowTest, TheBadgeReadsAsTheLogo) {
    for (const LinuxPopoutSkin& skin : ShippedSkins().skins) {
        SCOPED_TRACE(skin.skin.id);
        PopoutWindow popout(skin, {});
        int badges = 0;
        for (QLabel* label : Peer::Header(popout)->findChildren<QLabel*>()) {
            // A label counts as the badge if it holds the letters or a picture; the others in the
            // header are passed over. The count below then requires exactly one for every shipped
            // skin.
            if (label->text() != QStringLiteral("KA") && label->pixmap().isNull()) continue;
            ++badges;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("KAVO logo"));
        }
        EXPECT_EQ(badges, 1);
    }
}

TEST(PopoutWindowTest, EachModeGetsItsWindowFlagsAndOffHides) {
    struct Case {
        int mode;
        Qt::WindowFlags extra;
    };
    // Numbers outside the known modes, 7 and -1, show the window with no stacking hint, like
    // Floating, yet Mode() still returns the number that was given.
    const Case cases[] = {{1, Qt::WindowStaysOnBottomHint},
                          {2, {}},
                          {3, Qt::WindowStaysOnTopHint},
                          {7, {}},
                          {-1, {}}};
    PopoutWindow popout(ShippedSkin("retro"), {});
    for (const Case& c : cases) {
        popout.ApplyMode(c.mode);
        // The flags are compared whole, so a hint left over from the previous mode fails the test:
        // going from 1 to 2 must drop the bottom hint.
        EXPECT_EQ(popout.windowFlags(), Qt::Window | Qt::FramelessWindowHint | c.extra) << c.mode;
        EXPECT_TRUE(popout.isVisible()) << c.mode;
        EXPECT_EQ(popout.Mode(), c.mode);
    }
    popout.ApplyMode(0);
    EXPECT_FALSE(popout.isVisible());
    EXPECT_EQ(popout.windowFlags(), Qt::Window | Qt::FramelessWindowHint);  // Off keeps them
}

TEST(PopoutWindowTest, StoredPositionsAreReadStrictlyAndKeptOnAScreen) {
    PopoutWindow popout(ShippedSkin("retro"), {});
    PopoutSeams seams;
    // The primary screen starts at (100, 50), not at the origin, so a correction that assumed zero
    // would be noticed. Its last pixels are 1919 across and 1079 down.
    seams.screenAreas = [] {
        return std::vector<QRect>{QRect(100, 50, 1820, 1030), QRect(1920, 0, 1280, 1024)};
    };
    popout.SetSeams(seams);
    popout.RestorePosition(QStringLiteral("12,34"));  // the top strip still reaches the screen
    EXPECT_EQ(Peer::RememberedPosition(popout), QPoint(12, 34));
    // The window is hidden until here: the restored position was only remembered, and showing the
    // window applies it.
    popout.ApplyMode(2);
    EXPECT_EQ(popout.pos(), QPoint(12, 34));

    // One number, three numbers, letters, nothing, a missing half and a value too large for an
    // int: each is refused whole and the window stays where the last good position put it.
    for (const char* text : {"12", "12,34,56", "a,b", "", "5,", "99999999999,3"}) {
        popout.RestorePosition(QString::fromLatin1(text));
        EXPECT_EQ(popout.pos(), QPoint(12, 34)) << text;
    }
    popout.RestorePosition(QStringLiteral("-5000,400"));
    // Only the coordinate that is off the screen changes: x is pulled to the left edge at 100, y
    // stays 400.
    EXPECT_EQ(popout.pos(), QPoint(100, 400));
    // Below every screen: the whole window is lifted onto the primary screen.
    popout.RestorePosition(QStringLiteral("300,5000"));
    // The bottom edge of the area is 50 + 1030 = 1080, and the window's height is taken from that
    // so it ends exactly there.
    EXPECT_EQ(popout.pos(), QPoint(300, 50 + 1030 - popout.height()));

    popout.SetPosition(QPoint(-20, 5));
    // PositionText reports the position as it was set, negative numbers included, in the same
    // "x,y" form that RestorePosition reads.
    EXPECT_EQ(popout.PositionText(), QStringLiteral("-20,5"));
    EXPECT_EQ(popout.SizeText(), QStringLiteral("%1,%2").arg(popout.width()).arg(popout.height()));
}

TEST(PopoutWindowTest, APositionRememberedWhileHiddenIsAppliedWhenShown) {
    PopoutWindow popout(ShippedSkin("retro"), {});
    PopoutSeams seams;
    seams.screenAreas = [] { return std::vector<QRect>{QRect(0, 0, 800, 600)}; };
    popout.SetSeams(seams);
    // SetPosition takes an off-screen point while the window is hidden; the correction to x = 0 is
    // seen once a mode shows it.
    popout.SetPosition(QPoint(-900, 30));
    EXPECT_FALSE(popout.isVisible());
    popout.ApplyMode(3);
    EXPECT_EQ(popout.pos(), QPoint(0, 30));
}

// These are templates because a requires-expression gives false for a call that does not compile
// only when the call depends on a template parameter; outside one it would be a compile error.
template <typename Window>
constexpr bool kTakesOpacityFirst = requires(Window& w) {
    w.SetOpacity(0.5, true);
};
template <typename Window>
constexpr bool kTakesHoverFirst = requires(Window& w) {
    w.SetOpacity(true, 0.5);
};

TEST(PopoutWindowTest, OpacityIsKeptWithinItsRangeAndOrderMatters) {
    PopoutWindow popout(ShippedSkin("retro"), {});
    popout.SetOpacity(false, 0.05);
    // Values are clamped, not refused: 0.05 rises to the lower limit of 0.15, and 1.7 below falls
    // to 1.0.
    EXPECT_DOUBLE_EQ(popout.Opacity(), 0.15);
    EXPECT_FALSE(popout.OpaqueOnHover());
    // In 8 bits 0.15 becomes 38 / 255 = 0.149, so the window's own value is compared with a
    // tolerance while Opacity() is exact.
    EXPECT_NEAR(popout.windowOpacity(), 0.15, 0.005);  // kept in 8 bits
    popout.SetOpacity(true, 1.7);
    EXPECT_DOUBLE_EQ(popout.Opacity(), 1.0);
    EXPECT_TRUE(popout.OpaqueOnHover());
    // bool and double convert into each other silently: the swapped order does not build.
    static_assert(!kTakesOpacityFirst<PopoutWindow>);
    static_assert(kTakesHoverFirst<PopoutWindow>);
}

// A row that glows keeps the timer running, at the frame rate's interval, while shown.
TEST(PopoutWindowTest, FrameRateSetsTheGlowIntervalAndZeroStopsIt) {
    // The clock stands still unless the test moves it, so the glow keeps one strength through all
    // the rate changes below.
    std::int64_t now = 1000;
    PopoutWindow popout(ShippedSkin("retro"), {});
    PopoutSeams seams;
    seams.monotonicMs = [&now] { return now; };
    popout.SetSeams(seams);
    std::vector<QColor> glows;
    // A row of the test's own, exited at full fade, whose setGlow records each colour instead of
    // tinting a widget.
    ProcessRowWidgets row;
    row.exited = true;
    row.exitFade = 1.0;
    row.changedAtMs = now;
    row.setGlow = [&glows](const QColor& color) { glows.push_back(color); };
    Peer::ProcessRows(popout).push_back(row);
    popout.ApplyMode(2);
    // The timer runs only while the window is shown, so the test waits for that before looking at
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popout));

    struct Case {
        std::uint32_t rate;
        int intervalMs;
    };
    // Rates above 30 are held at 30: 60 gives 1000 / 30 = 33 ms. Lower ones are rounded to the
    // nearest millisecond, as 1000 / 24 = 41.7 gives 42.
    for (const Case c : {Case{60, 33}, Case{24, 42}, Case{10, 100}, Case{1, 1000}}) {
        popout.SetVisualFrameRate(c.rate);
        EXPECT_EQ(popout.AnimationIntervalMs(), c.intervalMs) << c.rate;
        EXPECT_TRUE(popout.AnimationRunning()) << c.rate;
    }
    // Zero is no division by zero: the interval reads 1000 and the timer stops, although the row
    // still glows.
    popout.SetVisualFrameRate(0);
    EXPECT_EQ(popout.AnimationIntervalMs(), 1000);
    EXPECT_FALSE(popout.AnimationRunning());
    // The glow of the moment is handed over once: 30 % red, then nothing new until it changes.
    ASSERT_EQ(glows.size(), 1U);
    // 30 % of 255 is 76.5, rounded to 77.
    EXPECT_EQ(glows.front().alpha(), 77);

    // The window's registry reaches the popout by type.
    SurfaceRegistry registry;
    registry.AddAnimated(&popout, &popout);
    registry.ApplyFrameRate(24);
    EXPECT_EQ(popout.AnimationIntervalMs(), 42);
    EXPECT_TRUE(popout.AnimationRunning());

    // Faded out: the glow is taken away and the timer stops.
    now += 6000;
    popout.SetVisualFrameRate(24);
    EXPECT_FALSE(glows.back().isValid());
    EXPECT_FALSE(popout.AnimationRunning());
    popout.ApplyMode(0);
}

TEST(PopoutWindowTest, ShowingTheWindowAgainAsksForAFreshReadout) {
    PopoutWindow popout(ShippedSkin("retro"), {});
    int regained = 0;
    popout.presenceRegained = [&regained] { ++regained; };
    popout.ApplyMode(2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popout));
    // The callback may arrive some time after the window is exposed, so the test waits for the
    // count instead of reading it straight away.
    EXPECT_TRUE(QTest::qWaitFor([&] { return regained == 1; }));
    popout.ApplyMode(0);
    // Gives a wrongly sent notice time to arrive: hiding must not count as regaining presence.
    QTest::qWait(20);
    EXPECT_EQ(regained, 1);
    popout.ApplyMode(3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return regained == 2; }));
}

TEST(PopoutWindowTest, ADesignScaleChangeResizesTheFrameAndItsButtons) {
    PopoutWindow popout(ShippedSkin("retro"), {});
    EXPECT_EQ(popout.width(), 289);
    EXPECT_EQ(Peer::CloseButton(popout)->width(), 20);
    {
        ScopedDesignScale scale(1.25);
        // The window exists already, so the new scale reaches it through this call. The font, the
        // frame and the buttons are all sized anew.
        popout.ApplyDesignScale();
        EXPECT_EQ(popout.width(), 361);
        EXPECT_EQ(Peer::CloseButton(popout)->width(), 25);
        EXPECT_EQ(Peer::CloseButton(popout)->height(), 23);
        EXPECT_DOUBLE_EQ(popout.font().pointSizeF(), CurrentDesignMetrics().basePointSize * 1.25);
    }
    // The scale has ended with the block. Sizes are worked out from the unscaled values again, so
    // the width returns to exactly 289 and rounding does not build up.
    popout.ApplyDesignScale();
    EXPECT_EQ(popout.width(), 289);
}

// What the placement menu offers, read while it is open.
struct MenuEntries {
    QStringList texts;
    QString checked;
    QStringList skins;
    QString checkedSkin;
};

// Opens the placement menu, records its entries, triggers the one whose text equals `trigger` if
// there is one, and closes the menu. If no menu comes up, the entries stay empty and the caller's
// comparisons fail.
MenuEntries OpenMenu(PopoutWindow& popout, const QString& trigger = {}) {
    MenuEntries entries;
    // Queued before the menu opens, because ShowPlacementMenu returns only once the menu is
    // closed; the lambda runs inside the menu's event loop, while the locals it refers to are
    // still alive.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        QAction* toTrigger = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            // An entry with a submenu is the skin list: its title joins the top-level texts, while
            // its items and their check mark are kept apart from the placements.
            if (QMenu* skins = action->menu()) {
                entries.texts << action->text();
                for (QAction* skin : skins->actions()) {
                    entries.skins << skin->text();
                    if (skin->isChecked()) entries.checkedSkin = skin->text();
                    if (skin->text() == trigger) toTrigger = skin;
                }
                continue;
            }
            entries.texts << action->text();
            if (action->isChecked()) entries.checked = action->text();
            if (action->text() == trigger) toTrigger = action;
        }
        // Triggering waits until the whole menu has been read, so that a callback cannot alter
        // what is recorded.
        if (toTrigger) toTrigger->trigger();
        // QAction::trigger does not close the menu, and without this the call that opened it would
        // not return.
        menu->close();
    });
    Peer::ShowPlacementMenu(popout);
    return entries;
}

TEST(PopoutWindowTest, MenuOffersThePlacementsInOrderAndSkinsOnlyWhenGiven) {
    PopoutWindow bare(ShippedSkin("retro"), {});
    bare.ApplyMode(1);
    const MenuEntries plain = OpenMenu(bare);
    // The order runs from mode 3 down to mode 1. Without skin choices there is no "Skin" entry at
    // all.
    EXPECT_EQ(plain.texts, (QStringList{"Topmost", "Floating", "Desktop"}));
    EXPECT_EQ(plain.checked, QStringLiteral("Desktop"));

    // Each choice holds the id, the text shown and whether it is the current one, which the menu
    // ticks.
    std::vector<PopoutSkinChoice> choices = {{"retro", "Retro", true},
                                             {"classic", "Classic", false}};
    PopoutWindow popout(ShippedSkin("retro"), choices);
    std::vector<PopoutMode> modes;
    std::vector<std::string> skins;
    popout.requestMode = [&modes](PopoutMode mode) { modes.push_back(mode); };
    popout.requestSkin = [&skins](const std::string& id) { skins.push_back(id); };
    popout.ApplyMode(3);
    const MenuEntries full = OpenMenu(popout, QStringLiteral("Floating"));
    EXPECT_EQ(full.texts, (QStringList{"Topmost", "Floating", "Desktop", "Skin"}));
    EXPECT_EQ(full.checked, QStringLiteral("Topmost"));
    EXPECT_EQ(full.skins, (QStringList{"Retro", "Classic"}));
    EXPECT_EQ(full.checkedSkin, QStringLiteral("Retro"));
    // Choosing a placement reaches the owner through requestMode, exactly once, as a PopoutMode
    // value.
    EXPECT_EQ(modes, std::vector<PopoutMode>{PopoutMode::Floating});

    OpenMenu(popout, QStringLiteral("Classic"));
    // The request carries the skin's id, "classic", not the text "Classic" that the menu shows.
    EXPECT_EQ(skins, std::vector<std::string>{"classic"});
}

// Closing notes name these files: one picture per shipped skin at 100 % and 150 % text size.
TEST(PopoutWindowTest, EveryShippedSkinDrawsAtBothScales) {
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/popout-skins");
    // mkpath also succeeds when the folder is already there, so repeated runs write over the same
    // pictures.
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const LinuxPopoutSkin& skin : ShippedSkins().skins) {
        for (const double scale : {1.0, 1.5}) {
            ScopedDesignScale scoped(scale);
            PopoutWindow popout(skin, {});
            QImage image(popout.size(), QImage::Format_ARGB32_Premultiplied);
            // A new QImage has undefined contents; starting from transparent is what lets the
            // alpha check below prove that something was painted.
            image.fill(Qt::transparent);
            popout.render(&image);
            // The scale is written with one decimal, so retro at 150 % becomes "retro-1.5.png" and
            // the two scales never share a name.
            const QString name = QStringLiteral("%1/%2-%3.png")
                                     .arg(folder, QString::fromStdString(skin.skin.id))
                                     .arg(scale, 0, 'f', 1);
            EXPECT_TRUE(image.save(name)) << name.toStdString();
            // The middle of the header shows the skin's own header paint.
            const QRect header = Peer::Header(popout)->geometry();
            // Sampled two pixels below the header's top edge, at its horizontal middle. Any alpha
            // above zero passes, since a skin's header may be translucent.
            EXPECT_GT(qAlpha(image.pixel(header.center().x(), header.top() + 2)), 0)
                << skin.skin.id;
        }
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
