#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <memory>

#include "core/settings/settings_file.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/popout/popout_skin_meter.h"
#include "tests/host/linux_client/window/window_test_access.h"
#include "tests/host/linux_client/window/window_test_peer.h"
// After the window helpers: it brings a test-support namespace of its own.
#include "tests/host/linux_client/popout/popout_window_test_peer.h"

namespace kavo::host::linux_client {
namespace {

using Peer = TaskManagerWindowTestPeer;

class PopoutHostTest : public testing::QuietWindowTest {
  protected:
    TaskManagerWindow& Open(const std::map<std::string, std::string>& strings = {}) {
        window_ = MakeWindow();
        for (const auto& [key, value] : strings) window_->LiveSettings().extraStrings[key] = value;
        return *window_;
    }
    // A small sample with one process, so a readout has something to show.
    static std::shared_ptr<const core::SystemSnapshot> Sample() {
        auto snapshot = std::make_shared<core::SystemSnapshot>();
        snapshot->generation = 1;
        core::ProcessSnapshot process;
        process.key.pid = 7;
        process.name = "<b>seven</b>";
        snapshot->processes.push_back(process);
        return snapshot;
    }
    std::uint64_t Handed() const {
        return TaskManagerWindowTestPeer::PopoutOwner(*window_)->ReadoutsHanded();
    }

    std::unique_ptr<TaskManagerWindow> window_;
};

TEST_F(PopoutHostTest, ModesCreateFlagAndKeepOnePopout) {
    TaskManagerWindow& window = Open();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(testing::WaitFor([&] { return window.isActiveWindow(); }));

    window.SetPopoutMode(PopoutMode::Off);
    EXPECT_EQ(window.Popout(), nullptr);  // Off never creates one

    window.SetPopoutMode(PopoutMode::Desktop);
    PopoutWindow* popout = window.Popout();
    ASSERT_NE(popout, nullptr);
    EXPECT_TRUE(popout->isVisible());
    EXPECT_TRUE(popout->windowFlags() & Qt::WindowStaysOnBottomHint);
    EXPECT_FALSE(popout->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window.LiveSettings().extraStrings.at("popoutMode"), "desktop");
    // No position stored: 24 px inside the bottom-right corner of the main window's screen.
    const QRect area = window.screen()->availableGeometry();
    EXPECT_EQ(popout->pos(),
              QPoint(area.right() - popout->width() - 24, area.bottom() - popout->height() - 24));

    window.SetPopoutMode(PopoutMode::Topmost);
    EXPECT_EQ(window.Popout(), popout);
    EXPECT_TRUE(popout->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(popout->windowFlags() & Qt::WindowStaysOnBottomHint);

    window.SetPopoutMode(PopoutMode::Off);
    EXPECT_EQ(window.Popout(), popout);  // hidden, kept alive
    EXPECT_FALSE(popout->isVisible());

    window.SetPopoutMode(PopoutMode::Floating);
    EXPECT_EQ(window.Popout(), popout);
    EXPECT_TRUE(popout->isVisible());
    EXPECT_FALSE(popout->windowFlags() & (Qt::WindowStaysOnTopHint | Qt::WindowStaysOnBottomHint));
    EXPECT_EQ(window.LiveSettings().extraStrings.at("popoutMode"), "normal");
    EXPECT_TRUE(window.isActiveWindow());

    // Closing the main window takes the popout with it.
    window.close();
    EXPECT_EQ(window.Popout(), nullptr);
}

TEST_F(PopoutHostTest, ASkinChangeSavesTheOldSkinsGeometryAndRebuildsAfterTheCallback) {
    TaskManagerWindow& window = Open({{"popoutSize.com.kavo.console", "420,600"}});
    window.SetPopoutMode(PopoutMode::Floating);
    QPointer<PopoutWindow> first = window.Popout();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->IsResizable());
    EXPECT_EQ(first->width(), 420);  // the stored size of this skin
    first->resize(400, first->height());
    const std::string size = first->SizeText().toStdString();

    // Asked from the popout's own menu: nothing happens inside the callback.
    first->requestSkin("com.kavo.heritage");
    EXPECT_TRUE(first);
    ASSERT_TRUE(testing::WaitFor([&] { return first.isNull(); }));
    PopoutWindow* second = window.Popout();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Skin().id, "com.kavo.heritage");
    EXPECT_TRUE(second->isVisible());
    const auto& strings = window.LiveSettings().extraStrings;
    EXPECT_EQ(strings.at("popoutSize.com.kavo.console"), size);
    EXPECT_TRUE(strings.count("popoutPosition"));
    EXPECT_FALSE(strings.count("popoutSize.com.kavo.heritage"));  // not resizable
    EXPECT_EQ(strings.at("popoutSkin"), "com.kavo.heritage");

    // The same skin again changes nothing.
    window.SetPopoutSkin("com.kavo.heritage");
    EXPECT_EQ(window.Popout(), second);
}

// The window manager's move of the popout (an Alt+drag) is stored as its place.
TEST_F(PopoutHostTest, AMoveByTheWindowManagerIsStoredAsThePopoutsPlace) {
    TaskManagerWindow& window = Open();
    window.SetPopoutMode(PopoutMode::Floating);
    PopoutWindow* popout = window.Popout();
    ASSERT_NE(popout, nullptr);
    const QPoint place = window.screen()->availableGeometry().topLeft() + QPoint(40, 30);
    popout->move(place);
    const std::string expected =
        QStringLiteral("%1,%2").arg(place.x()).arg(place.y()).toStdString();
    const auto& strings = window.LiveSettings().extraStrings;
    EXPECT_TRUE(testing::WaitFor([&] {
        const auto it = strings.find("popoutPosition");
        return it != strings.end() && it->second == expected;
    }));
}

// A taller skin or a larger text size keeps the popout's top-left corner; where the popout then
// reaches past the screen's work area it is moved back inside, and that place is remembered.
TEST_F(PopoutHostTest, ATallerSkinOrLargerTextStaysInsideTheWorkArea) {
    TaskManagerWindow& window = Open();
    window.SetPopoutMode(PopoutMode::Floating);
    PopoutWindow* console = window.Popout();
    ASSERT_NE(console, nullptr);
    const QRect area = window.screen()->availableGeometry();
    const auto sitOnTheBottomEdge = [&](PopoutWindow& popout) {
        popout.SetPosition(QPoint(area.left() + 10, area.bottom() - popout.height() + 1));
        return popout.pos();
    };
    const QPoint low = sitOnTheBottomEdge(*console);
    const int consoleHeight = console->height();

    window.SetPopoutSkin("com.kavo.heritage");
    PopoutWindow* heritage = window.Popout();
    ASSERT_NE(heritage, nullptr);
    ASSERT_GT(heritage->height(), consoleHeight) << "the case needs a taller skin";
    EXPECT_TRUE(area.contains(heritage->geometry())) << heritage->geometry().bottom();
    EXPECT_EQ(heritage->x(), low.x()) << "moved only as far as it must";
    EXPECT_EQ(window.LiveSettings().extraStrings.at("popoutPosition"),
              heritage->PositionText().toStdString());

    sitOnTheBottomEdge(*heritage);
    const int before = heritage->height();
    window.SetTextSizePercent(200);
    ASSERT_GT(heritage->height(), before) << "the case needs a popout that grows";
    EXPECT_TRUE(area.contains(heritage->geometry())) << heritage->geometry().bottom();
    window.SetTextSizePercent(100);
}

// A panel's strut along the bottom of the screen: a popout saved reaching under it is pulled
// back above it at start, and so is one a window manager's move leaves there; the place it is
// pulled back to is the one kept.
TEST_F(PopoutHostTest, APopoutUnderAPanelIsPulledBackAboveItAtStartAndOnAMove) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect area = screen.adjusted(0, 0, 0, -28);
    const QPoint low(area.left() + 30, area.bottom() - 10);
    core::SettingsRecord saved;
    saved.extraStrings["popoutMode"] = "normal";
    saved.extraStrings["popoutPosition"] =
        QStringLiteral("%1,%2").arg(low.x()).arg(low.y()).toStdString();
    std::filesystem::create_directories(SettingsFolder());
    ASSERT_TRUE(core::SaveSettingsFile(SettingsFile(), saved));
    WindowSeams seams;
    seams.popout.screenAreas = [area] { return std::vector<QRect>{area}; };
    window_ = MakeWindow({}, std::move(seams));
    PopoutWindow* popout = window_->Popout();
    ASSERT_NE(popout, nullptr);
    ASSERT_TRUE(popout->isVisible());
    ASSERT_GT(popout->height(), 10) << "the case needs a popout reaching under the panel";
    const auto& strings = window_->LiveSettings().extraStrings;
    const auto pulledBack = [&] {
        const auto kept = strings.find("popoutPosition");
        return area.contains(popout->geometry()) && popout->x() == low.x() &&
               kept != strings.end() && kept->second == popout->PositionText().toStdString();
    };
    EXPECT_TRUE(pulledBack()) << popout->geometry().bottom() << " at start";

    // Moved down by the window manager (an Alt+drag), as far as the screen's own edge.
    popout->move(low.x(), screen.bottom() - popout->height() + 1);
    EXPECT_TRUE(testing::WaitFor(pulledBack)) << popout->geometry().bottom() << " after a move";
}

// A process that ended since the popout listed it: the window comes to the Processes page and
// the selection stays as it was.
TEST_F(PopoutHostTest, AGoneProcessRowOpensTheProcessesPageOnly) {
    TaskManagerWindow& window = Open();
    window.SetPopoutMode(PopoutMode::Floating);
    ASSERT_NE(window.Popout(), nullptr);
    core::ProcessKey gone;
    gone.pid = 99999;
    window.Popout()->showProcess(gone);
    EXPECT_EQ(TaskManagerWindowTestAccess::PageStack(window)->currentIndex(), kProcessesPage);
    EXPECT_TRUE(window.isVisible());
    window.Popout()->showDeviceKind(core::DeviceKind::disk);
    EXPECT_EQ(TaskManagerWindowTestAccess::PageStack(window)->currentIndex(), kPerformancePage);
}

TEST_F(PopoutHostTest, TheLegacySecondConsoleIdSelectsDefault) {
    TaskManagerWindow& window = Open();
    window.SetPopoutSkin("com.kavo.console.two");
    EXPECT_EQ(TaskManagerWindowTestPeer::TextMapState(window).popoutSkinId, "com.kavo.console");
    window.SetPopoutMode(PopoutMode::Floating);
    ASSERT_NE(window.Popout(), nullptr);
    EXPECT_EQ(window.Popout()->Skin().id, "com.kavo.console");
    QComboBox* skins = SettingsPageTestPeer::PopoutSkin(window);
    ASSERT_NE(skins, nullptr);
    EXPECT_EQ(skins->currentData().toString(), QStringLiteral("com.kavo.console"));
}

TEST_F(PopoutHostTest, AReloadWithABrokenUserSkinSaysSoAndRebuilds) {
    TemporaryHome::scratch_.Write("data/KAVO/Task Manager KAVO/Skins/Broken.kavoskin", "{");
    TaskManagerWindow& window = Open();
    window.SetPopoutMode(PopoutMode::Floating);
    QPointer<PopoutWindow> before = window.Popout();
    window.PopulateSkinSelector();
    // The folders are read beside the GUI thread; the popout is rebuilt when they are back.
    ASSERT_TRUE(testing::WaitFor([&] { return before.isNull(); }));
    ASSERT_NE(window.Popout(), nullptr);
    EXPECT_TRUE(window.Popout()->isVisible());
    // Settings, built after the reload, shows what it found.
    window.Settings()->EnsureBuilt();
    QLabel* problems = nullptr;
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->text().startsWith(QStringLiteral("Some skins could not be loaded:\n")))
            problems = label;
    ASSERT_NE(problems, nullptr);
    EXPECT_EQ(problems->textFormat(), Qt::PlainText);
    EXPECT_FALSE(problems->isHidden());
    EXPECT_TRUE(SettingsPageTestPeer::PopoutSkin(window)->toolTip().contains(
        QStringLiteral("Some skins could not be loaded:")));
}

TEST_F(PopoutHostTest, ReadoutsReachOnlyAPopoutThatCanBeSeen) {
    TaskManagerWindow& window = Open();
    const auto sample = Sample();
    Peer::SetCurrentSnapshot(window, sample);
    Peer::RefreshAllPages(window, *sample);  // no popout yet: nothing to count
    window.SetPopoutMode(PopoutMode::Floating);
    const std::uint64_t onShow = Handed();
    EXPECT_EQ(onShow, 1u);  // shown with the displayed sample at once
    EXPECT_EQ(window.Popout()->VisibleProcessRowCount(), 1);
    const ProcessRowWidgets& row = PopoutWindowTestPeer::ProcessRows(*window.Popout()).front();
    EXPECT_EQ(row.nameLabel->text(), QStringLiteral("<b>seven</b>"));
    EXPECT_EQ(row.nameLabel->textFormat(), Qt::PlainText);

    window.RefreshPopoutReadouts(*sample);
    EXPECT_EQ(Handed(), onShow + 1);

    window.SetPopoutMode(PopoutMode::Off);
    window.RefreshPopoutReadouts(*sample);
    Peer::RefreshAllPages(window, *sample);
    EXPECT_EQ(Handed(), onShow + 1);
}

TEST_F(PopoutHostTest, FrameRateGlowAndTextSizeReachThePopout) {
    TaskManagerWindow& window = Open();
    window.SetPopoutMode(PopoutMode::Floating);
    PopoutWindow* popout = window.Popout();
    ASSERT_NE(popout, nullptr);

    window.LiveSettings().visualFrameRate = 24;
    Peer::ApplyVisualFrameRate(window);
    EXPECT_EQ(popout->AnimationIntervalMs(), 42);

    window.LiveSettings().visualBloomLevel = 11;
    Peer::ApplyDisplaySaturation(window);
    const std::vector<QuadrantTile>& tiles = PopoutWindowTestPeer::Tiles(*popout);
    ASSERT_FALSE(tiles.empty());
    EXPECT_GT(tiles.front().meter->GlowStrength(), 0.0);
    window.LiveSettings().visualBloomLevel = 1;
    Peer::ApplyDisplaySaturation(window);
    for (const QuadrantTile& tile : tiles) EXPECT_EQ(tile.meter->GlowStrength(), 0.0);

    const QSize before = popout->minimumSizeHint();
    window.SetTextSizePercent(200);
    QApplication::processEvents();
    EXPECT_NE(popout->minimumSizeHint(), before);
}

}  // namespace
}  // namespace kavo::host::linux_client
