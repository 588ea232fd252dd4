/*
 * Checks which input and launch conditions the window reacts to: the startup update timer, wheel
 * turns over an unfocused combo box, and the keys and clicks that end a summary inspection.
 * Settings are written to disk before a window is opened, since the launch is what picks them up.
 * Input events are built by hand and either sent synchronously or passed straight to the
 * inspector's filter, so each result can be checked on the next line. A true result from the
 * filter means the event was consumed.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariant>
#include <QWheelEvent>

#include "core/settings/settings_file.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/window/window_test_peer.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

using Peer = TaskManagerWindowTestPeer;

class InputGuardsTest : public testing::TemporaryHome {
  protected:
    std::unique_ptr<TaskManagerWindow> Open(StartupOptions options = {}) {
        return testing::MakeWindow(options);
    }
    // Must run before Open for the window to start with this value. Creating the folder again on
    // later calls does no harm, and a failed save is reported as a test failure.
    void SaveUpdateCheck(bool on) {
        core::SettingsRecord record;
        record.checkForUpdatesOnStart = on;
        std::filesystem::create_directories(SettingsFolder());
        ASSERT_TRUE(core::SaveSettingsFile(SettingsFile(), record));
    }
    // Sends a wheel turn at the widget's centre. One notch is 120 units and a negative delta turns
    // towards the user, so a positive step count scrolls down or picks the next combo entry: 1
    // step gives a delta of -120.
    static void Wheel(QWidget* widget, int steps) {
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(widget, &event);
    }
};

TEST_F(InputGuardsTest, UpdateTimerOnlyForAnInteractiveLaunchThatAsksForIt) {
    StartupOptions automation;
    automation.automation = true;
    // Each case holds the saved setting, the launch options and whether a timer is expected. The
    // last one shows that automation wins even when the setting is on.
    const std::tuple<bool, StartupOptions, bool> cases[] = {
        {true, StartupOptions{}, true},
        {false, StartupOptions{}, false},
        {true, automation, false},
    };
    for (const auto& [setting, options, expected] : cases) {
        SaveUpdateCheck(setting);
        // The window lives for one pass only, so the next case opens a fresh one after its own
        // setting is saved.
        auto window = Open(options);
        auto* timer = window->findChild<QTimer*>(QStringLiteral("StartupUpdateTimer"));
        ASSERT_EQ(timer != nullptr, expected) << setting << " " << options.automation;
        // Where no timer is expected, its absence was the whole check, and the lines below would
        // dereference null.
        if (!timer) continue;
        EXPECT_TRUE(timer->isSingleShot());
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), 5000);
    }
    auto window = Open();
    // Looked up by object name, so renaming the timer in the window breaks this test.
    auto* frame = window->findChild<QTimer*>(QStringLiteral("FrameClock"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->interval(), 16);
    EXPECT_EQ(frame->timerType(), Qt::CoarseTimer);
}

TEST_F(InputGuardsTest, StrayWheelScrollsThePageUntilTheComboHasFocus) {
    auto window = Open();
    QScrollArea area;
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    // Takes the focus when the window opens, so the combo starts unfocused.
    auto* before = new QLineEdit(content);
    layout->addWidget(before);
    auto* combo = new QComboBox(content);
    combo->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    layout->addWidget(combo);
    // Makes the content far taller than the 200 pixel area, so that the scroll bar has a range to
    // move in.
    layout->addSpacing(3000);
    // The area takes ownership of the content. The layout is filled first because the content's
    // size is taken from its size hint at this point.
    area.setWidget(content);
    area.resize(300, 200);
    window->GuardAgainstStrayWheel(combo);
    // A null combo must be accepted without a crash.
    window->GuardAgainstStrayWheel(nullptr);
    // Strong focus covers Tab and click but not the wheel, so a wheel turn cannot give the combo
    // the focus by itself.
    EXPECT_EQ(combo->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(combo->property("kavoGuardsStrayWheel").toBool());
    area.show();
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));

    before->setFocus();
    ASSERT_FALSE(combo->hasFocus());
    Wheel(combo, 1);
    EXPECT_EQ(combo->currentIndex(), 0);
    // The turn the combo refused has to reach the scroll area instead of being lost.
    EXPECT_GT(area.verticalScrollBar()->value(), 0);

    // Back to the top, so that a value of 0 at the end proves the second turn went to the combo
    // alone.
    area.verticalScrollBar()->setValue(0);
    combo->setFocus();
    ASSERT_TRUE(combo->hasFocus());
    Wheel(combo, 1);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(area.verticalScrollBar()->value(), 0);
}

TEST_F(InputGuardsTest, InspectionKeysOnlyWhileInspecting) {
    auto window = Open();
    window->ShowPage(kSummaryPage);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    // With no inspection active, even Escape passes through unconsumed.
    EXPECT_FALSE(
        window->Summary()->Inspector().FilterSummaryInspectionInput(window.get(), &escape));

    window->Summary()->Inspector().InspectNewestSample(0);  // nothing kept yet: no inspection
    EXPECT_FALSE(window->Summary()->Inspection().Active());
    Peer::KeepSummarySample(*window, 3);
    window->Summary()->Inspector().InspectNewestSample(0);
    ASSERT_TRUE(window->Summary()->Inspection().Active());
    // During an inspection an ordinary key and a null event are both left alone; the Escape below
    // is consumed and ends it.
    EXPECT_FALSE(window->Summary()->Inspector().FilterSummaryInspectionInput(window.get(), &other));
    EXPECT_FALSE(
        window->Summary()->Inspector().FilterSummaryInspectionInput(window.get(), nullptr));
    EXPECT_EQ(window->Summary()->Inspector().FilterSummaryInspectionInput(window.get(), &escape),
              true);
    EXPECT_FALSE(window->Summary()->Inspection().Active());
}

TEST_F(InputGuardsTest, ClickOnTheSummaryOnlyDismissesTheInspection) {
    auto window = Open();
    window->show();
    window->ShowPage(kSummaryPage);
    auto* stack = window->findChild<QStackedWidget*>(QStringLiteral("PageStack"));
    QScrollArea* summary = nullptr;
    // Keeps the last scroll area found on the summary page; the check below catches a page that
    // has none.
    for (QScrollArea* area : stack->widget(kSummaryPage)->findChildren<QScrollArea*>())
        summary = area;
    ASSERT_NE(summary, nullptr);
    QWidget* inside = summary->widget();
    // Has no parent and so lies outside the summary, standing for a click elsewhere.
    QWidget outside;

    Peer::KeepSummarySample(*window, 3);
    // Both presses end the inspection, but only the one inside the summary is consumed; the other
    // is left for its target to handle.
    const std::pair<QObject*, bool> cases[] = {{inside, true}, {&outside, false}};
    for (const auto& [target, consumed] : cases) {
        // Started anew on each pass, because the press in the pass before ended it.
        window->Summary()->Inspector().InspectNewestSample(0);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        EXPECT_EQ(window->Summary()->Inspector().FilterSummaryInspectionInput(target, &press),
                  consumed);
        EXPECT_FALSE(window->Summary()->Inspection().Active());
    }
    // A right press leaves the inspection running.
    window->Summary()->Inspector().InspectNewestSample(0);
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    EXPECT_FALSE(window->Summary()->Inspector().FilterSummaryInspectionInput(inside, &right));
    EXPECT_TRUE(window->Summary()->Inspection().Active());
}

}  // namespace
}  // namespace kavo::host::linux_client
