/*
 * Drives the tray gadgets through settings, clicks, polls and snapshots, and watches their icons,
 * menus and saved keys. The fixture replaces the notification area and the root volume with values
 * a test sets, and records the callbacks as text or counters. Make comes first in a test, since it
 * builds the object and loads the given keys; after that a test switches, triggers or updates and
 * reads the outcome from the icons or the readings. No test waits for the poll timer: polls are
 * called directly.
 */
#include "host/linux_client/tray/tray_gadgets.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "tests/host/linux_client/support/snapshot_builder.h"

namespace kavo::host::linux_client {
namespace {

using enum TrayGadget;

// Holds one TrayGadgets at a time along with the state its callbacks and seams reach through this.
// The tray is declared last, so it is destroyed first, while the members its lambdas use still
// exist.
class TrayGadgetsTest : public ::testing::Test {
  protected:
    // Builds a new object and loads a record holding just these keys. The object of an earlier
    // call is destroyed, so a reference it returned must no longer be used. Values such as
    // available_ have to be set beforehand if loading is to see them.
    TrayGadgets& Make(const std::map<std::string, std::string>& keys = {}) {
        TrayGadgetCallbacks c;
        c.showWindow = [this] { calls_.push_back("window"); };
        c.showDeviceKind = [this](core::DeviceKind kind) {
            calls_.push_back("kind " + std::to_string(int(kind)));
        };
        c.showSettings = [this] { calls_.push_back("settings"); };
        c.quit = [this] { calls_.push_back("quit"); };
        c.settingsChanged = [this] { ++saves_; };
        c.availabilityChanged = [this] { ++availabilityChanges_; };
        TrayGadgetSeams seams;
        // Reads the member at each call, so a test can change availability while the object lives.
        seams.notificationAreaAvailable = [this] { return available_; };
        seams.rootVolume = [this] {
            ++volumeReads_;
            return volume_;
        };
        tray_ = std::make_unique<TrayGadgets>(std::move(c), std::move(seams));
        core::SettingsRecord record;
        record.extraStrings = keys;
        tray_->LoadSettings(record);
        return *tray_;
    }
    // The order is that of the enumerators: SSD space, CPU meter, CPU cores, GPU history, memory
    // used. The expected vectors in the tests are to be read that way.
    std::vector<bool> VisibleMeters() const {
        std::vector<bool> out;
        for (int g = 0; g < kTrayGadgetCount; ++g)
            out.push_back(tray_->MeterIcon(TrayGadget(g))->isVisible());
        return out;
    }
    // Matches the whole text, including the single-character ellipsis of "Settings…", and gives
    // nullptr when no item has it.
    QAction* MenuItem(const QString& text) const {
        for (QAction* action : tray_->ContextMenu()->actions())
            if (action->text() == text) return action;
        return nullptr;
    }
    // Starts from an empty record, so whatever it holds afterwards was written by SaveSettings and
    // can be compared as a whole.
    core::SettingsRecord Saved() const {
        core::SettingsRecord record;
        tray_->SaveSettings(record);
        return record;
    }

    bool available_ = true;
    // Whether the read succeeded, the free part and the total: 25 of 100 gives 25 percent free.
    TrayRootVolume volume_{true, 25, 100};
    // Counts the calls of the seam, which lets a test prove that an update did not look at the
    // volume.
    int volumeReads_ = 0;
    int saves_ = 0;
    int availabilityChanges_ = 0;
    std::vector<std::string> calls_;
    std::unique_ptr<TrayGadgets> tray_;
};

TEST_F(TrayGadgetsTest, NoKeysMeansOffAndSwitchingOnSavesTheDefaultMeters) {
    TrayGadgets& tray = Make();
    EXPECT_FALSE(tray.IsEnabled());
    EXPECT_EQ(VisibleMeters(), std::vector<bool>(5, false));
    EXPECT_FALSE(tray.ApplicationIcon()->isVisible());
    EXPECT_EQ(saves_, 0);  // loading never saves

    tray.SetEnabled(true);
    EXPECT_EQ(saves_, 1);
    // All five choices are written, the unchecked ones as "false" too, so the next load finds a
    // key for each meter and need not fall back on the defaults.
    const std::map<std::string, std::string> expected = {
        {"liveTrayIcon", "true"},          {"trayGadgetSsdSpace", "false"},
        {"trayGadgetCpuMeter", "true"},    {"trayGadgetCpuCores", "false"},
        {"trayGadgetGpuHistory", "false"}, {"trayGadgetMemoryUsed", "true"}};
    EXPECT_EQ(Saved().extraStrings, expected);
    EXPECT_EQ(VisibleMeters(), (std::vector<bool>{false, true, false, false, true}));
    // The application icon stands in only when no meter is shown, so it stays hidden here.
    EXPECT_FALSE(tray.ApplicationIcon()->isVisible());

    // The same state again runs nothing.
    tray.SetEnabled(true);
    EXPECT_EQ(saves_, 1);
    tray.SetEnabled(false);
    EXPECT_EQ(saves_, 2);
    EXPECT_EQ(VisibleMeters(), std::vector<bool>(5, false));
    EXPECT_EQ(Saved().extraStrings.at("liveTrayIcon"), "false");
}

TEST_F(TrayGadgetsTest, OnlyTheExactWordFalseReadsAsOff) {
    struct Case {
        const char* value;
        bool on;
    };
    // A missing key means off, but a key that is present counts as on unless its value is exactly
    // "false", even when it is empty.
    for (const Case c : {Case{"", true}, Case{"False", true}, Case{"fals", true},
                         Case{"true", true}, Case{"0", true}, Case{"false", false}}) {
        SCOPED_TRACE(c.value);
        // The same word goes to the main switch and to one meter, so both are held to the same
        // reading rule.
        TrayGadgets& tray = Make({{"liveTrayIcon", c.value}, {"trayGadgetGpuHistory", c.value}});
        EXPECT_EQ(tray.IsEnabled(), c.on);
        EXPECT_EQ(tray.IsChosen(GpuHistory), c.on);
        EXPECT_EQ(tray.MeterAction(GpuHistory)->isChecked(), c.on);
    }
}

TEST_F(TrayGadgetsTest, MeterChoicesKeepTheMenuReachable) {
    // No "liveTrayIcon" key is given, so the object starts switched off although choices for three
    // meters are stored.
    TrayGadgets& tray = Make({{"trayGadgetSsdSpace", "true"},
                              {"trayGadgetCpuMeter", "false"},
                              {"trayGadgetMemoryUsed", "false"}});
    tray.SetEnabled(true);  // a choice already made is kept
    EXPECT_EQ(VisibleMeters(), (std::vector<bool>{true, false, false, false, false}));

    // Unchecking the last meter shows the application icon; any meter hides it again.
    tray.MeterAction(SsdSpace)->trigger();
    EXPECT_FALSE(tray.IsChosen(SsdSpace));
    EXPECT_EQ(VisibleMeters(), std::vector<bool>(5, false));
    EXPECT_TRUE(tray.ApplicationIcon()->isVisible());
    EXPECT_EQ(tray.SelectionSummary(), QStringLiteral("None"));
    // One save for switching on and one for the unchecked meter. The three choices below add one
    // each, which makes 5.
    EXPECT_EQ(saves_, 2);

    // Both menus hold the same actions, so a choice in one shows in the other.
    const QList<QAction*> choices = tray.SelectionMenu()->actions();
    ASSERT_EQ(choices.size(), 5);
    // Triggering toggles an action, and all three are unchecked at this point. The enumerator
    // serves as the index because the menu lists the meters in that order.
    for (TrayGadget g : {CpuMeter, GpuHistory, MemoryUsed}) choices[int(g)]->trigger();
    EXPECT_FALSE(tray.ApplicationIcon()->isVisible());
    EXPECT_EQ(VisibleMeters(), (std::vector<bool>{false, true, false, true, true}));
    EXPECT_EQ(tray.SelectionSummary(), QStringLiteral("CPU Meter, GPU History, Memory Used"));
    EXPECT_TRUE(tray.MeterAction(GpuHistory)->isChecked());
    EXPECT_EQ(Saved().extraStrings.at("trayGadgetGpuHistory"), "true");
    EXPECT_EQ(saves_, 5);

    // The menu: five meters, "Settings…" and "Close", each of the two after a separator.
    const QList<QAction*> items = tray.ContextMenu()->actions();
    ASSERT_EQ(items.size(), 9);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(items[i], choices[i]);
    EXPECT_TRUE(items[5]->isSeparator());
    EXPECT_EQ(items[6]->text(), QStringLiteral("Settings…"));
    EXPECT_TRUE(items[7]->isSeparator());
    EXPECT_EQ(items[8]->text(), QStringLiteral("Close"));
}

TEST_F(TrayGadgetsTest, ClicksAndMenuItemsReachTheOwner) {
    // Only the two default meters are shown, yet signals are sent from hidden icons too, since the
    // connections do not depend on visibility.
    TrayGadgets& tray = Make({{"liveTrayIcon", "true"}});
    emit tray.MeterIcon(GpuHistory)->activated(QSystemTrayIcon::Trigger);
    emit tray.MeterIcon(SsdSpace)->activated(QSystemTrayIcon::DoubleClick);
    emit tray.MeterIcon(MemoryUsed)->activated(QSystemTrayIcon::Context);
    emit tray.MeterIcon(CpuCores)->activated(QSystemTrayIcon::MiddleClick);
    emit tray.ApplicationIcon()->activated(QSystemTrayIcon::DoubleClick);
    MenuItem(QStringLiteral("Settings…"))->trigger();
    MenuItem(QStringLiteral("Close"))->trigger();
    // The numbers are the raw values of core::DeviceKind. Seven actions leave five entries: the
    // context and the middle click must reach nobody, while a single and a double click both open
    // the meter's device.
    EXPECT_EQ(calls_, (std::vector<std::string>{"kind 4", "kind 2", "window", "settings", "quit"}));
    for (QSystemTrayIcon* icon : {tray.MeterIcon(CpuMeter), tray.ApplicationIcon()})
        EXPECT_EQ(icon->contextMenu(), tray.ContextMenu());
    EXPECT_EQ(tray.ApplicationIcon()->toolTip(), QStringLiteral("Task Manager KAVO"));

    QPushButton anchor;
    // Without an anchor there is no place to open, and the call must do nothing.
    tray.PopupMenuBelow(nullptr);
    EXPECT_FALSE(tray.SelectionMenu()->isVisible());
    tray.PopupMenuBelow(&anchor);
    EXPECT_TRUE(tray.SelectionMenu()->isVisible());
    // The menu opens with no entry highlighted.
    EXPECT_EQ(tray.SelectionMenu()->activeAction(), nullptr);
    // Closes the popup before its anchor goes out of scope.
    tray.SelectionMenu()->hide();
}

TEST_F(TrayGadgetsTest, AvailabilityPollShowsAndHidesTheIcons) {
    // Set before Make, so the object starts out without a notification area although it is
    // switched on.
    available_ = false;
    TrayGadgets& tray = Make({{"liveTrayIcon", "true"}});
    EXPECT_EQ(tray.AvailabilityTimer()->interval(), 2000);
    EXPECT_TRUE(tray.AvailabilityTimer()->isActive());
    EXPECT_FALSE(tray.IsNotificationAreaAvailable());
    EXPECT_EQ(VisibleMeters(), std::vector<bool>(5, false));

    tray.PollAvailability();
    EXPECT_EQ(availabilityChanges_, 0);  // no change, no call
    available_ = true;
    EXPECT_TRUE(tray.IsNotificationAreaAvailable());  // asked afresh, before any poll
    // The icons follow the state of the last poll, so they stay hidden although a direct question
    // already answers true.
    EXPECT_EQ(VisibleMeters(), std::vector<bool>(5, false));
    tray.PollAvailability();
    EXPECT_EQ(availabilityChanges_, 1);
    EXPECT_EQ(VisibleMeters(), (std::vector<bool>{false, true, false, false, true}));
    available_ = false;
    tray.PollAvailability();
    EXPECT_EQ(availabilityChanges_, 2);
    EXPECT_EQ(VisibleMeters(), std::vector<bool>(5, false));
    // Icons that come and go with the notification area are not a choice of the user, so nothing
    // is saved.
    EXPECT_EQ(saves_, 0);
}

// Sets status and value separately, so an unusable figure still carries a number that would show
// up if the status were ignored.
core::ObservedValue<double> Figure(double value, core::ObservedValueStatus status) {
    core::ObservedValue<double> figure;
    figure.status = status;
    figure.value = value;
    return figure;
}

TEST_F(TrayGadgetsTest, UpdateDerivesTheFiguresFromUsableValuesOnly) {
    using enum core::ObservedValueStatus;
    TrayGadgets& tray = Make({{"liveTrayIcon", "true"}, {"trayGadgetCpuCores", "true"}});
    core::SystemSnapshot s = test::SnapshotBuilder()
                                 .CpuDevice(37.2)
                                 .MemoryFigures(8000, 2000)
                                 .LogicalProcessors(3, true)
                                 .Gpu("card0", 30.0)
                                 .Gpu("card1", 70.0)
                                 .Get();
    s.system.memoryPressurePercent = Figure(12.0, stale);
    s.system.linuxMemoryPsiSomeAvg10Percent = Figure(61.0, valid);
    // The status is valid here but the number is infinite: a figure needs both a usable status and
    // a finite value.
    s.system.logicalProcessors[1].utilizationPercent =
        Figure(std::numeric_limits<double>::infinity(), valid);
    tray.Update(s, true);
    // A reference and not a copy: the checks after each later Update read the new figures through
    // it.
    const TrayGadgetReadings& r = tray.Readings();
    EXPECT_EQ(r.cpuPercent, 37.2);
    // 2000 of 8000 bytes make 25 percent.
    EXPECT_EQ(r.memoryUsedPercent, 25.0);
    EXPECT_EQ(r.memoryPressurePercent, 61.0);  // a stale pressure gives way to the PSI figure
    EXPECT_EQ(r.rootFreePercent, 25.0);
    ASSERT_EQ(r.coreCells.size(), 3u);
    EXPECT_TRUE(r.coreCells[0].utilizationPercent);
    // The cell stays in place without a figure; dropping it would move the processors after it to
    // other columns.
    EXPECT_FALSE(r.coreCells[1].utilizationPercent);
    EXPECT_FALSE(r.coreCells[0].efficiencyCore);
    EXPECT_TRUE(r.coreCells[2].efficiencyCore);
    // Two cards give one sample per update, here 70 and not 30.
    EXPECT_EQ(r.gpuHistory, std::vector<double>{70.0});
    EXPECT_EQ(tray.MeterIcon(CpuMeter)->toolTip(), QStringLiteral("CPU Meter \u2014 37%"));
    EXPECT_EQ(tray.MeterIcon(CpuCores)->toolTip(), QStringLiteral("CPU Cores \u2014 37%"));
    EXPECT_EQ(tray.MeterIcon(MemoryUsed)->toolTip(), QStringLiteral("Memory Used \u2014 25%"));

    s.system.cpuPercent = Figure(50.0, stale);
    // A total of zero would mean a division by zero, so it has to leave the figure empty. The
    // volume with total 0 below is the same case.
    s.system.physicalMemoryTotalBytes.value = 0;
    // With the main pressure stale and this one failed, neither source is left and the figure must
    // disappear instead of keeping 61.
    s.system.linuxMemoryPsiSomeAvg10Percent.status = transientError;
    volume_ = {true, 5, 0};
    tray.Update(s, true);
    EXPECT_FALSE(r.cpuPercent);
    EXPECT_FALSE(r.memoryUsedPercent);
    EXPECT_FALSE(r.memoryPressurePercent);
    EXPECT_FALSE(r.rootFreePercent);
    EXPECT_EQ(tray.MeterIcon(CpuMeter)->toolTip(), QStringLiteral("CPU Meter \u2014"));

    // A failed read is ignored even though 50 of 100 looks plausible, and a negative free size
    // gives no figure.
    for (const TrayRootVolume v : {TrayRootVolume{false, 50, 100}, TrayRootVolume{true, -1, 100}}) {
        volume_ = v;
        tray.Update(s, true);
        EXPECT_FALSE(r.rootFreePercent);
    }
    // An entirely free volume is the upper limit and still counts.
    volume_ = {true, 100, 100};
    tray.Update(s, true);
    EXPECT_EQ(r.rootFreePercent, 100.0);
}

// Every sample repaints the pictures, but an icon is handed over again only when its picture
// changed: the cache key of the icon it holds tells whether it was.
TEST_F(TrayGadgetsTest, AnIconIsSetAgainOnlyWhenItsPictureChanged) {
    TrayGadgets& tray = Make({{"liveTrayIcon", "true"}});
    const auto snapshot = [](double cpu) {
        return test::SnapshotBuilder().CpuDevice(cpu).MemoryFigures(8000, 2000).Get();
    };
    // Each newly built QIcon gets a cache key of its own, even for equal pixels, so an unchanged
    // key means that the meter still holds the earlier icon.
    const auto key = [&tray](TrayGadget g) { return tray.MeterIcon(g)->icon().cacheKey(); };
    tray.Update(snapshot(40.0), true);
    const qint64 cpu = key(CpuMeter);
    const qint64 memory = key(MemoryUsed);

    tray.Update(snapshot(40.0), true);
    EXPECT_EQ(key(CpuMeter), cpu);
    EXPECT_EQ(key(MemoryUsed), memory);

    // From 40 to 90 percent the CPU bar of the 16-pixel picture grows from 5 rows (5.3 truncated)
    // to 11 (11.3 truncated), so its picture must differ.
    tray.Update(snapshot(90.0), true);
    EXPECT_NE(key(CpuMeter), cpu);
    EXPECT_EQ(key(MemoryUsed), memory);  // its figure stayed
    EXPECT_EQ(tray.MeterIcon(CpuMeter)->toolTip(), QStringLiteral("CPU Meter \u2014 90%"));
    // A new key alone does not prove the right picture, so the pixels are compared with a fresh
    // painting of the current readings.
    EXPECT_EQ(tray.MeterIcon(CpuMeter)->icon().pixmap(16, 16).toImage(),
              RenderTrayGadgetIcon(CpuMeter, tray.Readings()).pixmap(16, 16).toImage());
}

// Most desktops never switch the meters on: a meter's pictures are painted when it is first
// shown.
TEST_F(TrayGadgetsTest, AMeterIsPaintedWhenFirstShown) {
    TrayGadgets& tray = Make();
    for (int g = 0; g < kTrayGadgetCount; ++g)
        EXPECT_TRUE(tray.MeterIcon(TrayGadget(g))->icon().isNull()) << g;

    // No update has arrived yet, so the first pictures come from the readings as they stand and
    // need no sample.
    tray.SetEnabled(true);
    EXPECT_EQ(VisibleMeters(), (std::vector<bool>{false, true, false, false, true}));
    for (TrayGadget g : {CpuMeter, MemoryUsed}) {
        EXPECT_EQ(tray.MeterIcon(g)->icon().pixmap(16, 16).toImage(),
                  RenderTrayGadgetIcon(g, tray.Readings()).pixmap(16, 16).toImage());
    }
    // Meters that remain hidden still hold no icon.
    for (TrayGadget g : {SsdSpace, CpuCores, GpuHistory})
        EXPECT_TRUE(tray.MeterIcon(g)->icon().isNull());
}

TEST_F(TrayGadgetsTest, TheApplicationIconSharesTheWindowIconsPictures) {
    // Without a window icon it reads the embedded picture itself.
    const QIcon before = QGuiApplication::windowIcon();
    QGuiApplication::setWindowIcon(QIcon());
    EXPECT_FALSE(Make().ApplicationIcon()->icon().isNull());
    tray_.reset();

    QPixmap picture(32, 32);
    picture.fill(Qt::red);
    QGuiApplication::setWindowIcon(QIcon(picture));
    // Equal keys mean that both icons share the same data and no second copy of the pictures was
    // made.
    EXPECT_EQ(Make().ApplicationIcon()->icon().cacheKey(),
              QGuiApplication::windowIcon().cacheKey());
    tray_.reset();
    QGuiApplication::setWindowIcon(before);
}

TEST_F(TrayGadgetsTest, GpuHistoryKeepsSixtyFourSamplesAndEmptiesWithoutAFigure) {
    TrayGadgets& tray = Make({{"liveTrayIcon", "true"}});
    // Sample i has the value 2 × i, from 0 to 128, so the value at each end tells which samples
    // remain. The 65th update must push out the first, 0.
    for (int i = 0; i < 65; ++i)
        tray.Update(test::SnapshotBuilder().Gpu("card0", double(i) * 2.0).Get(), true);
    // Refers to the live history, so the checks further down see what each later update did to it.
    const std::vector<double>& history = tray.Readings().gpuHistory;
    ASSERT_EQ(history.size(), 64u);
    EXPECT_EQ(history.front(), 2.0);   // the first sample was dropped
    EXPECT_EQ(history.back(), 128.0);  // kept unclamped

    // Switched off, an update reads nothing and keeps the history.
    tray.SetEnabled(false);
    // The 65 updates above have read the volume already, so the count is compared with its present
    // value and not with zero.
    const int reads = volumeReads_;
    // This snapshot has no GPU. Were it processed, it would empty the history, which makes the
    // unchanged size meaningful.
    tray.Update(test::SnapshotBuilder().Get(), true);
    EXPECT_EQ(history.size(), 64u);
    EXPECT_EQ(volumeReads_, reads);

    tray.SetEnabled(true);
    core::SystemSnapshot stale = test::SnapshotBuilder().Gpu("card0", 10.0).Get();
    // The value 10 stays in place; only the status makes it unusable.
    stale.devices[0].utilizationPercent.status = core::ObservedValueStatus::stale;
    tray.Update(stale, true);
    // One update without a usable figure drops the whole history instead of leaving a gap, so the
    // next sample starts a new one.
    EXPECT_TRUE(history.empty());
    tray.Update(test::SnapshotBuilder().Gpu("card0", 10.0).Get(), true);
    EXPECT_EQ(history, std::vector<double>{10.0});
}

}  // namespace
}  // namespace kavo::host::linux_client
