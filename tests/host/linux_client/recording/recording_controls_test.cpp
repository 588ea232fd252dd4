/*
 * Exercises the widgets around a recording: the dialog that picks the page to film, the countdown
 * drawn over the page area, and the tray indicator. Most dialog tests build it with a current page
 * and an availability predicate and read the selection back, while one goes through the blocking
 * Choose and answers it from a timer. The overlay tests compare its geometry with the parent's and
 * sample its pixels. The tray test runs just on desktops without a tray and is skipped elsewhere.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include "host/linux_client/recording/recording_countdown.h"
#include "host/linux_client/recording/recording_options_dialog.h"
#include "host/linux_client/recording/recording_tray_indicator.h"

namespace kavo::host::linux_client {
namespace {

// Finds the button by its visible text, so a changed label in the dialog makes this return null.
QPushButton* StartButton(const QDialog& dialog) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == "Start Recording") return button;
    return nullptr;
}

TEST(RecordingOptionsDialog, ChecksTheCurrentPageOrTheFirstAvailableOne) {
    struct Case {
        const char* name;
        int current;
        std::vector<int> unavailable;
        std::optional<RecordingTarget> selected;
    };
    // Pages are numbered by their enum values, 0 to 5. With 3 current and both 0 and 3
    // unavailable, the first free page counted from the front is 1, Performance. An index outside
    // the range, such as -1, also falls back to the first available page.
    const Case cases[] = {
        {"current available", 2, {}, RecordingTarget::PowerAndFreq},
        {"current unavailable", 3, {0, 3}, RecordingTarget::Performance},
        {"current out of range", -1, {}, RecordingTarget::Summary},
        {"nothing available", 1, {0, 1, 2, 3, 4, 5}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto available = [&c](RecordingTarget target) {
            return std::find(c.unavailable.begin(), c.unavailable.end(), int(target)) ==
                   c.unavailable.end();
        };
        RecordingOptionsDialog dialog(nullptr, c.current, available);
        EXPECT_EQ(dialog.SelectedTarget(), c.selected) << c.name;
        ASSERT_EQ(dialog.Choices().size(), 6u);
        for (const auto& choice : dialog.Choices())
            EXPECT_EQ(choice.button->isEnabled(), available(choice.target)) << c.name;
        ASSERT_TRUE(StartButton(dialog));
        // With no page left to film there is nothing to start, so the button must be disabled too.
        EXPECT_EQ(StartButton(dialog)->isEnabled(), c.selected.has_value()) << c.name;
    }
}

TEST(RecordingOptionsDialog, LabelsShowTheirAmpersandAndSayWhatIsMissing) {
    RecordingOptionsDialog dialog(
        nullptr, 0, [](RecordingTarget target) { return target != RecordingTarget::DiskSpace; });
    // A lone ampersand in Qt button text marks a shortcut letter and is not drawn; a doubled one
    // shows as a single ampersand.
    EXPECT_EQ(dialog.Choices()[2].button->text(), "Power && Freq");
    EXPECT_EQ(dialog.Choices()[5].button->text(), "Disk Space (not available on this machine)");
    EXPECT_EQ(dialog.windowTitle(), "New Video Recording");
}

TEST(RecordingOptionsDialog, NeverSelectsADisabledPage) {
    RecordingOptionsDialog dialog(nullptr, 1, nullptr);
    // Disabled after construction, so the empty answer has to come from the button's state at the
    // time of the call, not from the availability given at the start.
    dialog.Choices()[1].button->setEnabled(false);
    EXPECT_EQ(dialog.SelectedTarget(), std::nullopt);
}

TEST(RecordingOptionsDialog, ChooseReturnsThePickOnlyWhenAccepted) {
    const auto answerWith = [](bool accept) {
        // Choose does not return until its dialog is closed, so the answer is queued first and
        // runs from the dialog's own event loop, when it is the active modal widget. The flag is
        // captured by value because the timer fires after this lambda has returned.
        QTimer::singleShot(0, [accept] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            if (accept) {
                // Entry 4 is Benchmarks while Choose is called with page 0, so the expected result
                // can only come from this click and not from the initial selection.
                static_cast<RecordingOptionsDialog*>(dialog)->Choices()[4].button->click();
                StartButton(*dialog)->click();
            } else {
                dialog->reject();
            }
        });
    };
    answerWith(true);
    EXPECT_EQ(RecordingOptionsDialog::Choose(nullptr, 0, nullptr), RecordingTarget::Benchmarks);
    answerWith(false);
    EXPECT_EQ(RecordingOptionsDialog::Choose(nullptr, 0, nullptr), std::nullopt);
}

TEST(RecordingCountdownOverlay, CoversThePageAreaAndLetsClicksThrough) {
    QWidget pageArea;
    pageArea.resize(600, 400);
    auto* button = new QPushButton(QStringLiteral("page"), &pageArea);
    button->setGeometry(10, 10, 100, 30);
    RecordingCountdownOverlay overlay(&pageArea);
    EXPECT_EQ(overlay.geometry(), QRect(0, 0, 600, 400));
    pageArea.show();
    EXPECT_EQ(overlay.SecondsRemaining(), 3);
    EXPECT_EQ(overlay.accessibleName(), "Recording starts in 3");
    pageArea.resize(900, 500);
    EXPECT_EQ(overlay.geometry(), QRect(0, 0, 900, 500));
    // The point lies inside the button (x 10 to 109, y 10 to 39) and inside the overlay's
    // rectangle as well; getting the button back means the mouse lookup passes over the overlay.
    EXPECT_EQ(pageArea.childAt(QPoint(20, 20)), button);
}

TEST(RecordingCountdownOverlay, BoxFitsTheCaptionAndSitsInTheMiddle) {
    QWidget pageArea;
    // Odd sizes give the area an exact middle pixel, (400, 300). The checks below still allow one
    // pixel, since a box of even size has no middle pixel of its own.
    pageArea.resize(801, 601);
    RecordingCountdownOverlay overlay(&pageArea);
    overlay.SetSecondsRemaining(1);
    EXPECT_EQ(overlay.accessibleName(), "Recording starts in 1");
    const QRect box = overlay.BoxRect();
    QFont caption = overlay.font();
    caption.setPixelSize(16);
    EXPECT_GE(box.width(),
              QFontMetrics(caption).horizontalAdvance(QStringLiteral("Recording starts…")));
    EXPECT_LE(std::abs(box.center().x() - 400), 1);
    EXPECT_LE(std::abs(box.center().y() - 300), 1);

    // The box is drawn where BoxRect says, over the darkened page.
    pageArea.show();
    const QImage image = overlay.grab().toImage();
    // Both samples are on the same row, two pixels below the box's top edge: one in its middle
    // column, the other four pixels outside its left edge.
    EXPECT_NE(image.pixelColor(box.center().x(), box.top() + 2),
              image.pixelColor(box.left() - 4, box.top() + 2));
}

TEST(RecordingTrayIndicator, WithoutATrayShowsNothingAndCallsNothing) {
    if (QSystemTrayIcon::isSystemTrayAvailable()) GTEST_SKIP() << "this desktop has a tray";
    QObject owner;
    int clicks = 0;
    {
        RecordingTrayIndicator indicator(&owner);
        indicator.onClicked = [&] { ++clicks; };
        EXPECT_EQ(indicator.Icon(), nullptr);
        EXPECT_TRUE(owner.children().isEmpty());
    }
    // Checked after the block, so a call made while the indicator is being destroyed would count
    // too.
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace kavo::host::linux_client
