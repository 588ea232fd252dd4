/*
 * Shows a real window, switches it through combinations of theme, contrast and display colour, and
 * measures contrast on pictures of its widgets, so the result follows the painted pixels and not a
 * table of colours. A test fills the window once, then for each look calls Apply, takes pictures
 * with Shot and compares the ratio with kText or kControl. The looks follow one another in the
 * same window. The design metrics, the high-contrast palette and the application's palette, font
 * and style sheet are shared by the process, so the fixture puts them back after each test.
 */
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <string>

#include "host/linux_client/about/about_dialog.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/summary/summary_cpu_vfd_label.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/switch_widget.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "tests/host/linux_client/support/contrast.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_access.h"

// Every text and control of the window against its own ground, in every look the settings
// offer: light and dark, normal and high contrast, each display colour.
namespace kavo::host::linux_client {
namespace {

using Access = TaskManagerWindowTestAccess;
using testing::InkOnGround;
using testing::ReadInk;
using testing::Shot;
using testing::WcagRatio;

// Lowest ratio accepted for text; the checks ask for at least this, so exactly 4.5 passes.
constexpr double kText = 4.5;
// Text is measured drawn four times larger, where its strokes show their full colour rather
// than the edge blend of a small size: contrast is a matter of the colours chosen.
constexpr qreal kInkScale = 4;
// In nanoseconds, the unit of the sample time and cadence given to the builder.
constexpr std::int64_t kSecond = 1'000'000'000;
// Edges of controls: the track against the card, the knob against the track.
constexpr double kControl = 3.0;
// The position is the value stored in displayMode, so the order matters; the names themselves
// appear only in failure messages.
constexpr const char* kModes[] = {"color", "mono", "green", "amber", "blue", "red", "purple"};

// One combination to test. The mode indexes kModes, so it must stay within 0 to 6.
struct Look {
    core::ThemeMode theme;
    bool highContrast;
    int mode;

    // Labels a failure: dark, high contrast and mode 2 give "dark high-contrast green"; light,
    // normal contrast and mode 0 give "light color".
    std::string Name() const {
        return std::string(theme == core::ThemeMode::dark ? "dark" : "light") +
               (highContrast ? " high-contrast " : " ") + kModes[mode];
    }
};

class ReadableColours : public testing::QuietWindowTest {
  protected:
    void SetUp() override {
        QuietWindowTest::SetUp();
        // Saved before the window exists, so that TearDown brings back the values from before any
        // look was applied.
        savedPalette_ = QApplication::palette();
        savedFont_ = QApplication::font();
        StartupOptions options;
        options.systemColorScheme = false;
        options.systemContrastHigh = false;
        window_ = MakeWindow(options);
        // The tests skip what is not visible, so this size affects how much gets measured; the
        // switch test needs one switch of each state to fit.
        window_->resize(1280, 900);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    void TearDown() override {
        // The window goes first, so that resetting the shared state below does not restyle live
        // widgets.
        window_.reset();
        CurrentDesignMetrics() = DesignMetrics{};
        CurrentHighContrastPalette() = HighContrastPalette{};
        qApp->setStyleSheet(QString());
        QApplication::setPalette(savedPalette_);
        QApplication::setFont(savedFont_);
    }
    // Sets all inputs of a look first and then applies them in one go. Events are processed before
    // returning, so that queued layout and repaint work is done when the caller takes its
    // pictures.
    void Apply(const Look& look) {
        window_->LiveSettings().theme = look.theme;
        CurrentDesignMetrics().displayMode = look.mode;
        // Under high contrast the desktop's scheme decides, so it follows the theme here.
        Access::DesktopPrefersDark(*window_) = look.theme == core::ThemeMode::dark;
        Access::DesktopHighContrast(*window_) = look.highContrast;
        window_->ApplyAppearance();
        QApplication::processEvents();
    }
    // Two themes, two contrasts and seven modes make 28 looks, with the mode changing fastest.
    static std::vector<Look> EveryLook() {
        std::vector<Look> looks;
        for (auto theme : {core::ThemeMode::light, core::ThemeMode::dark})
            for (bool high : {false, true})
                for (int mode = 0; mode < int(std::size(kModes)); ++mode)
                    looks.push_back({theme, high, mode});
        return looks;
    }

    std::unique_ptr<TaskManagerWindow> window_;
    QPalette savedPalette_;
    QFont savedFont_;
};

core::SystemSnapshot SnapshotWithAddress() {
    core::SystemSnapshot snapshot;
    core::DeviceSnapshot device;
    device.key = {core::DeviceKind::network, "eth0", 0};
    device.networkDetails.defaultRoute = {core::ObservedValueStatus::valid, true, {}};
    device.networkDetails.ipv4Address = {
        core::ObservedValueStatus::valid, std::string("192.0.2.2"), {}};
    snapshot.devices.push_back(device);
    // Twelve default processes put "12 processes" into the status line, which the link test counts
    // on when it measures the text before the address.
    snapshot.processes.resize(12);
    return snapshot;
}

// The link of a one-line rich-text label: the part of it after `plainPrefix`.
InkOnGround LinkInk(QLabel* label, const QString& plainPrefix) {
    // The crop starts two pixels after the plain text, measured in the label's current font, so
    // that the ordinary text colour is not read as the link's. A prefix 200 pixels wide gives a
    // crop from x = 202 to the label's right edge.
    const int left = label->fontMetrics().horizontalAdvance(plainPrefix) + 2;
    return ReadInk(Shot(label, kInkScale, QRect(left, 0, label->width() - left, label->height())));
}

TEST_F(ReadableColours, DotMatrixTitlesAndReadoutsReadOnTheirGround) {
    test::SnapshotBuilder machine;
    machine.SampledAt(kSecond).Generation(1).Cadence(kSecond);
    machine.LogicalProcessors(4).CpuDevice(53.0, "cpu0");
    machine.MemoryFigures(16ull << 30, 6ull << 30);
    machine.Disk("sda", 1000.0, 500.0).NetworkInterface("eth0", 2000.0, 100.0);
    window_->EnqueueSnapshot(machine.Share());
    window_->ShowPage(kSummaryPage);
    // Lets the queued sample reach the page before the readouts are collected.
    QApplication::processEvents();
    const auto readouts = testing::WidgetsOf<SummaryCpuVfdLabel>(window_.get());
    // An empty list would let the readout loop pass without having measured anything.
    ASSERT_FALSE(readouts.empty());
    for (const Look& look : EveryLook()) {
        Apply(look);
        for (SummaryCpuVfdLabel* readout : readouts) {
            if (!readout->isVisible()) continue;
            // The outer two pixels are left out, so a border there is not taken for ink.
            const InkOnGround ink =
                ReadInk(Shot(readout, kInkScale, readout->rect().adjusted(2, 2, -2, -2)));
            EXPECT_GE(ink.Ratio(), kText) << look.Name() << ", readout \""
                                          << readout->property("vfdTitle").toString().toStdString()
                                          << "\": " << ink.ink.name().toStdString() << " on "
                                          << ink.ground.name().toStdString();
        }
        // Figures and axis labels drawn in a live colour: tile values, graph axes.
        for (QLabel* label : window_->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty() ||
                !label->property("kavoDisplayTint").isValid())
                continue;
            const InkOnGround ink = ReadInk(Shot(label, kInkScale));
            EXPECT_GE(ink.Ratio(), kText) << look.Name() << ", \"" << label->text().toStdString()
                                          << "\": " << ink.ink.name().toStdString() << " on "
                                          << ink.ground.name().toStdString();
        }
        for (VfdMeterWidget* meter : testing::WidgetsOf<VfdMeterWidget>(window_.get())) {
            if (!meter->isVisible() || meter->Title().isEmpty()) continue;
            // Asked for in each look, so that the crop matches the layout in force; an empty
            // rectangle leaves nothing to measure.
            const QRect title = meter->Layout().titleRect;
            if (title.isEmpty()) continue;
            const InkOnGround ink = ReadInk(Shot(meter, kInkScale, title));
            EXPECT_GE(ink.Ratio(), kText)
                << look.Name() << ", meter \"" << meter->Title().toStdString()
                << "\": " << ink.ink.name().toStdString() << " on "
                << ink.ground.name().toStdString();
        }
    }
}

TEST_F(ReadableColours, LinksReadOnTheStatusBarAndInTheAboutBox) {
    window_->RefreshStatusLine(SnapshotWithAddress());
    QLabel* status = Access::StatusLabel(*window_);
    // Makes sure the address is in the label at all before its colour is judged.
    ASSERT_TRUE(status->text().contains(u"IP 192.0.2.2"));
    // Must equal the status text up to the address, as its width decides where the crop begins.
    const QString prefix = QStringLiteral("Native providers healthy • 12 processes • ");
    for (const Look& look : EveryLook()) {
        Apply(look);
        // LinkInk crops to the label's width, so the label is fitted to its text again after the
        // look has changed.
        status->adjustSize();
        const InkOnGround address = LinkInk(status, prefix);
        EXPECT_GE(address.Ratio(), kText)
            << look.Name() << ", status-bar address: " << address.ink.name().toStdString() << " on "
            << address.ground.name().toStdString();

        // Built anew after Apply and destroyed at the end of the round, so no dialog carries an
        // earlier look over.
        std::unique_ptr<QDialog> about(
            BuildAboutDialog(window_.get(), [](const QUrl&) { return true; }));
        about->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(about.get()));
        auto* link = about->findChild<QLabel*>(QStringLiteral("AboutWebSiteLink"));
        ASSERT_NE(link, nullptr);
        const InkOnGround site = LinkInk(link, QString());
        EXPECT_GE(site.Ratio(), kText)
            << look.Name() << ", About link: " << site.ink.name().toStdString() << " on "
            << site.ground.name().toStdString();
    }
}

// A switch shows its state by its track against the card and its knob against the track.
TEST_F(ReadableColours, SwitchesShowOnAndOffOnTheirCard) {
    window_->ShowPage(kSettingsPage);
    QApplication::processEvents();
    LinuxSwitch* on = nullptr;
    LinuxSwitch* off = nullptr;
    // A later match replaces an earlier one, so the last switch of each state is used. One that is
    // partly scrolled off is passed over, because its visible region is smaller than its
    // rectangle.
    for (LinuxSwitch* toggle : testing::WidgetsOf<LinuxSwitch>(window_.get())) {
        // One of each, wholly on screen.
        if (!toggle->isVisible() || !toggle->isEnabled() ||
            toggle->visibleRegion().boundingRect() != toggle->rect())
            continue;
        (toggle->isChecked() ? on : off) = toggle;
    }
    ASSERT_NE(off, nullptr);
    ASSERT_NE(on, nullptr);
    for (const Look& look : EveryLook()) {
        Apply(look);
        for (LinuxSwitch* toggle : {off, on}) {
            const SwitchGeometry g = LinuxSwitch::ComputeGeometry(
                toggle->rect(), toggle->isChecked(), toggle->layoutDirection(),
                CurrentDesignMetrics().uiScale);
            // Taken without kInkScale, because the pixel reads below use the widget's own
            // coordinates.
            const QImage image = Shot(toggle);
            // The corner lies outside the rounded track, so it shows the card behind the switch.
            const QColor card = image.pixel(0, 0);
            // The straight top edge of the track, clear of the knob, and its inside.
            const int x = toggle->isChecked() ? g.track.left() + g.track.height() / 2
                                              : g.track.right() - g.track.height() / 2;
            const QColor edge = image.pixel(g.track.center().x(), g.track.top());
            // Half a track height in from the end away from the knob. With a track from 0 to 39
            // and 20 high, an on switch is read at x = 10 and an off switch at x = 29.
            const QColor inside = image.pixel(x, g.track.center().y());
            const QColor knob = image.pixel(g.knob.center());
            const std::string name = look.Name() + (toggle->isChecked() ? ", on" : ", off");
            // Either the outline or the fill may set the track apart, so a track with a faint fill
            // still passes if its edge is strong enough.
            EXPECT_GE(std::max(WcagRatio(edge, card), WcagRatio(inside, card)), kControl)
                << name << ": track " << edge.name().toStdString() << "/"
                << inside.name().toStdString() << " on card " << card.name().toStdString();
            EXPECT_GE(WcagRatio(knob, inside), kControl)
                << name << ": knob " << knob.name().toStdString() << " on track "
                << inside.name().toStdString();
            const InkOnGround text = ReadInk(Shot(toggle, kInkScale, g.text));
            EXPECT_GE(text.Ratio(), kText) << name << ": text " << text.ink.name().toStdString()
                                           << " on " << text.ground.name().toStdString();
        }
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
