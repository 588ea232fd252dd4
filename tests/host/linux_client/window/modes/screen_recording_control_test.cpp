#include "host/linux_client/window/modes/screen_recording_control.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>

#include "core/settings/settings_file.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/recording/recording_names.h"
#include "host/linux_client/recording/recording_options_dialog.h"
#include "host/linux_client/recording/recording_transport.h"
#include "host/linux_client/window/modes/window_modes.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/app/app_probe.h"
#include "tests/host/linux_client/recording/file_size_limit.h"
#include "tests/host/linux_client/recording/webm_readback.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/support/paint_regions.h"
#include "tests/host/linux_client/window/modes/message_box_catcher.h"
#include "tests/host/linux_client/window/window_test_support.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client {
namespace {

using testing::MessageBoxCatcher;
using testing::WaitFor;
using namespace std::chrono_literals;

// The real window with a documents folder of its own under a scratch home.
class RecordingWindowTest : public testing::TemporaryHome {
  protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        savedHome_ = qgetenv("HOME");
        qputenv("HOME", QByteArray::fromStdString(root_.string()));
        std::filesystem::create_directories(SettingsFolder());
        EXPECT_TRUE(core::SaveSettingsFile(SettingsFile(), core::SettingsRecord{}));
    }
    void TearDown() override {
        window_.reset();
        qputenv("HOME", savedHome_);
    }
    TaskManagerWindow& Open() {
        window_ = testing::MakeWindow();
        window_->resize(1100, 760);
        window_->show();
        return *window_;
    }
    ScreenRecordingControl& Recording() { return window_->Modes().Recording(); }
    QAction* Item() const {
        for (QAction* action : window_->findChildren<QAction*>()) {
            if (action->shortcut() == QKeySequence(QStringLiteral("Ctrl+Shift+R")) ||
                action->text().contains(QStringLiteral("Recording")))
                return action;
        }
        return nullptr;
    }
    QStackedWidget* Stack() const { return window_->findChild<QStackedWidget*>(); }
    // The window with sampling paused, on the Flight Recorder page once that is on screen:
    // nothing repaints it but the test.
    QWidget* OpenPausedOnFlightRecorder() {
        core::SettingsRecord settings;
        settings.updateSpeed = core::UpdateSpeed::paused;
        EXPECT_TRUE(core::SaveSettingsFile(SettingsFile(), settings));
        Open();
        window_->ShowPage(kFlightRecorderPage);
        QWidget* page = Stack()->widget(kFlightRecorderPage);
        EXPECT_EQ(Stack()->currentWidget(), page);
        EXPECT_TRUE(WaitFor([&] { return page->isVisible(); }));
        return page;
    }
    std::filesystem::path Folder() const { return root_ / "Documents/KAVO"; }

    QByteArray savedHome_;
    std::unique_ptr<TaskManagerWindow> window_;
};

// Picks `target` in the options dialog when it opens; notes what it offered first.
struct DialogAnswer {
    explicit DialogAnswer(RecordingTarget target) {
        QTimer::singleShot(50, [this, target] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = dynamic_cast<RecordingOptionsDialog*>(widget);
                if (!dialog || !dialog->isVisible()) continue;
                preselected = dialog->SelectedTarget();
                for (const RecordingOptionsDialog::Choice& choice : dialog->Choices())
                    if (choice.target == target) choice.button->setChecked(true);
                dialog->accept();
            }
        });
    }
    std::optional<RecordingTarget> preselected;
};

TEST_F(RecordingWindowTest, CountdownRecordingFinishingAndTheSavedNotice) {
    Open();
    ASSERT_NE(Item(), nullptr);
    EXPECT_EQ(Item()->text(), QStringLiteral("New &Video Recording…"));
    DialogAnswer answer(RecordingTarget::Performance);
    window_->Modes().Recording().PresentOptions();
    EXPECT_EQ(answer.preselected, RecordingTarget::Summary);

    ASSERT_TRUE(Recording().IsCountingDown());
    ASSERT_NE(Recording().Overlay(), nullptr);
    EXPECT_EQ(Recording().Overlay()->SecondsRemaining(), 3);
    EXPECT_EQ(Item()->text(), QStringLiteral("Starting Recording…"));
    EXPECT_FALSE(Item()->isEnabled());
    // The item is no way out of a countdown.
    window_->Modes().Recording().PresentOptions();
    EXPECT_TRUE(Recording().IsCountingDown());
    EXPECT_TRUE(WaitFor([&] { return Recording().Overlay()->SecondsRemaining() == 2; }, 1500ms));

    ASSERT_TRUE(WaitFor([&] { return Recording().IsActive(); }, 4s));
    EXPECT_EQ(Recording().Overlay(), nullptr);
    EXPECT_EQ(Item()->text(), QStringLiteral("Stop Video Recording"));
    EXPECT_TRUE(Item()->isEnabled());
    EXPECT_TRUE(Recording().Transport()->IsRecording());
    EXPECT_NE(Recording().TrayIndicator(), nullptr);
    EXPECT_TRUE(window_->IsPageBeingRecorded(kPerformancePage));
    EXPECT_FALSE(window_->IsPageBeingRecorded(kSummaryPage));
    // The filmed page runs in the background at the size it would have on screen.
    EXPECT_EQ(Stack()->currentIndex(), kSummaryPage);
    ASSERT_TRUE(WaitFor([&] { return Recording().Transport()->ElapsedFrames() > 3; }));
    EXPECT_EQ(Stack()->widget(kPerformancePage)->size(), Stack()->size());
    const QString path = Recording().OutputPath();
    EXPECT_TRUE(path.endsWith(QStringLiteral(".webm")));

    MessageBoxCatcher catcher;
    window_->Modes().Recording().PresentOptions();  // the item stops a running recording
    EXPECT_TRUE(Recording().IsFinishing());
    EXPECT_EQ(Item()->text(), QStringLiteral("Finishing Recording…"));
    EXPECT_FALSE(Item()->isEnabled());
    EXPECT_EQ(Recording().TrayIndicator(), nullptr);
    EXPECT_FALSE(window_->IsRecordingActive());

    ASSERT_TRUE(WaitFor([&] { return !catcher.SeenBoxes().empty(); }, 10s));
    EXPECT_EQ(catcher.SeenBoxes()[0].title, QStringLiteral("Recording saved"));
    EXPECT_EQ(catcher.SeenBoxes()[0].text,
              QFileInfo(path).fileName() + QStringLiteral(" was saved to ~/Documents/KAVO."));
    EXPECT_FALSE(Recording().IsBusy());
    EXPECT_EQ(Item()->text(), QStringLiteral("New &Video Recording…"));
    EXPECT_GT(QFileInfo(path).size(), 4096);
}

TEST_F(RecordingWindowTest, AFolderThatCannotBeMadeFailsTheStart) {
    Open();
    scratch_.Write("Documents", "not a folder");
    MessageBoxCatcher catcher;
    EXPECT_FALSE(Recording().Begin(RecordingTarget::Summary));
    ASSERT_EQ(catcher.SeenBoxes().size(), 1u);
    EXPECT_EQ(catcher.SeenBoxes()[0].title, QStringLiteral("Recording failed"));
    // The message names the folder and why.
    EXPECT_EQ(catcher.SeenBoxes()[0].text.toStdString(),
              "The recording folder could not be created. " +
                  (scratch_ / "Documents/KAVO").string() + ": Not a directory");
    EXPECT_FALSE(Recording().IsBusy());
    EXPECT_FALSE(Recording().Target());
}

TEST_F(RecordingWindowTest, TwoRecordingsInOneMinuteGetTwoNames) {
    Open();
    const QString minute = RecordingBaseName(QDateTime::currentDateTime());
    ASSERT_TRUE(Recording().Begin(RecordingTarget::Summary));
    const QString first = Recording().OutputPath();
    window_->Modes().Recording().StopForShutdown();
    ASSERT_TRUE(Recording().Begin(RecordingTarget::Summary));
    const QString second = Recording().OutputPath();
    window_->Modes().Recording().StopForShutdown();
    if (RecordingBaseName(QDateTime::currentDateTime()) != minute) GTEST_SKIP() << "minute turned";
    EXPECT_EQ(QFileInfo(first).fileName(), minute + QStringLiteral(".webm"));
    EXPECT_EQ(QFileInfo(second).fileName(), minute + QStringLiteral("-2.webm"));
}

TEST_F(RecordingWindowTest, ADanglingLinkUnderThisMinutesNameIsPassedOverNotFollowed) {
    Open();
    const QString minute = RecordingBaseName(QDateTime::currentDateTime());
    std::filesystem::create_directories(Folder());
    const std::filesystem::path target = root_ / "elsewhere.webm";
    const std::filesystem::path link = Folder() / (minute + QStringLiteral(".webm")).toStdString();
    std::filesystem::create_symlink(target, link);
    ASSERT_TRUE(Recording().Begin(RecordingTarget::Summary));
    const QString path = Recording().OutputPath();
    window_->Modes().Recording().StopForShutdown();
    if (RecordingBaseName(QDateTime::currentDateTime()) != minute) GTEST_SKIP() << "minute turned";
    EXPECT_EQ(QFileInfo(path).fileName(), minute + QStringLiteral("-2.webm"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(RecordingWindowTest, ClosingCutsACountdownOrARecordingShort) {
    for (bool recording : {false, true}) {
        Open();
        MessageBoxCatcher catcher;
        QString path;
        if (recording) {
            ASSERT_TRUE(Recording().Begin(RecordingTarget::Performance));
            path = Recording().OutputPath();
            ASSERT_TRUE(WaitFor([&] { return Recording().Transport()->ElapsedFrames() > 2; }));
        } else {
            Recording().BeginCountdown(RecordingTarget::Summary);
            ASSERT_TRUE(Recording().IsCountingDown());
        }
        ASSERT_TRUE(window_->close());
        EXPECT_FALSE(Recording().IsBusy());
        EXPECT_EQ(Recording().Overlay(), nullptr);
        EXPECT_EQ(Recording().TrayIndicator(), nullptr);
        EXPECT_FALSE(window_->IsRecordingActive());
        // A tick of the stopped countdown would have begun a recording by now.
        WaitFor([] { return false; }, 1200ms);
        EXPECT_FALSE(Recording().IsBusy());
        EXPECT_TRUE(catcher.SeenBoxes().empty());
        if (recording) {
            EXPECT_TRUE(QFileInfo::exists(path));
        }
        window_.reset();
    }
}

// The bottom strip is the status bar with a separator above it; the page sits aspect-fitted
// above; the stamp's pill keeps 15 pixels from the right and from the page area's bottom.
TEST_F(RecordingWindowTest, AFrameHasTheStatusStripTheFittedPageAndTheStamp) {
    Open();
    // A tall window, so the fitted page leaves bands of window colour beside it.
    window_->resize(700, 1000);
    ASSERT_TRUE(WaitFor([&] { return Stack()->height() > Stack()->width(); }));
    ASSERT_TRUE(Recording().Begin(RecordingTarget::Summary));
    QWidget* bar = window_->findChild<QWidget*>(QStringLiteral("StatusBar"));
    ASSERT_NE(bar, nullptr);
    QImage image(1280, 720, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        Recording().PaintFrame(painter, image.rect(), QDateTime(QDate(2026, 1, 5), QTime(9, 30)),
                               65'000);
    }
    window_->Modes().Recording().StopForShutdown();
    const QRgb background = window_->palette().color(QPalette::Window).rgb();
    const QRgb mid = window_->palette().color(QPalette::Mid).rgb();
    const int strip = int(std::lround(bar->height() * 1280.0 / bar->width()));
    const int separator = 720 - strip - 1;
    for (int x : {0, 640, 1279}) EXPECT_EQ(image.pixel(x, separator), mid) << x;

    const QRect pageArea(0, 0, 1280, 720 - strip);
    const QRect page = AspectFitRect(Stack()->widget(kSummaryPage)->size(), pageArea);
    ASSERT_GT(page.left(), 40);
    for (int y = 0; y < separator; y += 7) {
        EXPECT_EQ(image.pixel(page.left() - 2, y), background) << y;
        EXPECT_EQ(image.pixel(0, y), background) << y;
    }

    // The pill over the right-hand band: its last column and row, and nothing beyond.
    int right = -1;
    const int row = separator - 30;
    for (int x = 1279; x > page.right(); --x) {
        if (image.pixel(x, row) != background) {
            right = x;
            break;
        }
    }
    EXPECT_EQ(right, 1280 - 15 - 1);
    int bottom = -1;
    for (int y = separator - 1; y > 0; --y) {
        if (image.pixel(1280 - 15 - 20, y) != background) {
            bottom = y;
            break;
        }
    }
    EXPECT_EQ(bottom, separator + 1 - 15 - 1);
}

TEST_F(RecordingWindowTest, WithTheStatusBarHiddenThePageFillsTheFittedWholeFrame) {
    Open();
    window_->SetStatusBarVisible(false);
    window_->resize(700, 1000);
    ASSERT_TRUE(WaitFor([&] { return Stack()->height() > Stack()->width(); }));
    ASSERT_TRUE(Recording().Begin(RecordingTarget::Summary));
    QImage image(1280, 720, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        Recording().PaintFrame(painter, image.rect(), QDateTime::currentDateTime(), 0);
    }
    window_->Modes().Recording().StopForShutdown();
    const QRgb background = window_->palette().color(QPalette::Window).rgb();
    const QRect page = AspectFitRect(Stack()->widget(kSummaryPage)->size(), image.rect());
    EXPECT_EQ(page.height(), 720);
    for (int x = 0; x < 1280; x += 9) {
        if (x >= page.left() && x <= page.right()) continue;
        EXPECT_EQ(image.pixel(x, 719), background) << x;
    }
}

// The stamp never covers the page: beside a page that leaves room at its side, else in a band of
// its own under the page, and always inside the content area with its 15 pixel margin.
TEST(RecordingControlTest, TheStampSitsBesideOrUnderThePageNeverOverIt) {
    const QRect frame(0, 0, 1280, 720);
    const QSize stamp(220, 27);
    const struct {
        const char* name;
        int strip;
        QSize page;
        bool room;  // the fitted page leaves the pill's place empty
    } cases[] = {
        {"wide window", 30, {1100, 700}, false},
        {"exactly the frame's shape", 30, {1280, 690}, false},
        {"wider than the frame", 30, {1600, 500}, true},
        {"no status bar", 0, {1100, 700}, false},
        {"tall window", 30, {700, 900}, true},
        {"tiny page", 30, {4, 3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RecordingFrameLayout layout = LayOutRecordingFrame(frame, c.strip, c.page, stamp);
        EXPECT_EQ(layout.content, QRect(0, 0, 1280, 720 - c.strip));
        EXPECT_FALSE(layout.page.intersects(layout.stamp));
        EXPECT_TRUE(layout.content.contains(layout.page));
        EXPECT_TRUE(layout.content.contains(layout.stamp));
        EXPECT_EQ(layout.stamp.size(), stamp);
        EXPECT_EQ(layout.stamp.right(), 1280 - 15 - 1);
        // The page keeps its shape.
        EXPECT_NEAR(double(layout.page.width()) / layout.page.height(),
                    double(c.page.width()) / c.page.height(), 0.02);
        if (c.room) {
            EXPECT_EQ(layout.page, AspectFitRect(c.page, layout.content));
            EXPECT_EQ(layout.stamp.bottom(), layout.content.bottom() - 15);
        } else {
            EXPECT_LT(layout.page.bottom(), layout.stamp.top());
            // The band costs the page no more than the pill and a little air.
            EXPECT_GE(layout.page.bottom(), layout.stamp.top() - 20);
        }
    }
}

// What PaintFrame draws follows that layout: two frames that differ only in their stamps differ
// only inside the pill, which stays clear of the page on an ordinary wide window.
TEST_F(RecordingWindowTest, TheStampIsDrawnClearOfThePage) {
    Open();
    ASSERT_TRUE(Recording().Begin(RecordingTarget::Summary));
    QWidget* bar = window_->findChild<QWidget*>(QStringLiteral("StatusBar"));
    ASSERT_NE(bar, nullptr);
    QImage frames[2];
    const QDateTime stamps[2] = {QDateTime(QDate(2026, 1, 5), QTime(9, 30)),
                                 QDateTime(QDate(2027, 11, 28), QTime(18, 47, 59))};
    for (int i = 0; i < 2; ++i) {
        frames[i] = QImage(1280, 720, QImage::Format_RGB32);
        QPainter painter(&frames[i]);
        Recording().PaintFrame(painter, frames[i].rect(), stamps[i], i * 5'025'000);
    }
    QFont font = QGuiApplication::font();
    font.setPixelSize(12);
    font.setWeight(QFont::Weight(500));
    const QFontMetrics metrics(font);
    const QString text = RecordingStampText(stamps[0], 0);
    const QSize pill(metrics.horizontalAdvance(text) + 20, metrics.height() + 10);
    const int strip = int(std::lround(bar->height() * 1280.0 / bar->width()));
    const RecordingFrameLayout layout =
        LayOutRecordingFrame(QRect(0, 0, 1280, 720), strip, Stack()->size(), pill);
    window_->Modes().Recording().StopForShutdown();

    ASSERT_FALSE(layout.page.intersects(layout.stamp));
    int differing = 0;
    for (int y = 0; y < 720; ++y) {
        for (int x = 0; x < 1280; ++x) {
            if (frames[0].pixel(x, y) == frames[1].pixel(x, y)) continue;
            ++differing;
            ASSERT_FALSE(layout.page.contains(x, y)) << x << "," << y;
        }
    }
    EXPECT_GT(differing, 50);
}

// A filmed page that has not painted since the last frame is drawn from the last rendering: with
// sampling paused, the Flight Recorder page on screen is rendered again only once it repaints.
TEST_F(RecordingWindowTest, AnUnchangedFilmedPageIsNotRenderedAgain) {
    QWidget* page = OpenPausedOnFlightRecorder();
    ASSERT_FALSE(HasFailure());
    test::PaintCount counter;
    page->installEventFilter(&counter);
    ASSERT_TRUE(Recording().Begin(RecordingTarget::FlightRecorder));
    ASSERT_TRUE(WaitFor([&] { return Recording().Transport()->ElapsedFrames() > 3; }));
    WaitFor([] { return false; }, 100ms);  // Qt's own paint of the shown page settles
    const int settled = counter.paints;
    const std::int64_t from = Recording().Transport()->ElapsedFrames();
    ASSERT_TRUE(WaitFor([&] { return Recording().Transport()->ElapsedFrames() > from + 45; }, 20s));
    EXPECT_LE(counter.paints - settled, 2)
        << "frames: " << Recording().Transport()->ElapsedFrames() - from;

    // A repaint of the page reaches the next frame through Qt's paint: the page is on screen, so
    // the recording takes it from the window.
    const int before = counter.paints;
    page->update();
    EXPECT_TRUE(WaitFor([&] { return counter.paints >= before + 1; }));
    window_->Modes().Recording().StopForShutdown();
    page->removeEventFilter(&counter);
}

// A patch of the test's own colour over part of the page; a style sheet cannot restyle it.
struct Patch : QWidget {
    using QWidget::QWidget;
    QColor colour{20, 160, 40};
    int paints = 0;
    void paintEvent(QPaintEvent*) override {
        ++paints;
        QPainter(this).fillRect(rect(), colour);
    }
};

// A frame after a change renders only what changed into the frame kept from the last one, and
// must come out as a frame rendered whole would, pixel for pixel.
TEST_F(RecordingWindowTest, AFrameRenderedInPartEqualsOneRenderedWhole) {
    QWidget* page = OpenPausedOnFlightRecorder();
    ASSERT_FALSE(HasFailure());
    // A patch of the test's own colour over the page's corner.
    auto* patch = new Patch(page);
    patch->setGeometry(40, 40, 90, 30);
    patch->show();
    ASSERT_TRUE(WaitFor([&] { return patch->paints > 0; }));

    const QDateTime when(QDate(2026, 3, 2), QTime(11, 15, 7));
    const auto paint = [&] {
        QImage image(1280, 720, QImage::Format_RGB32);
        QPainter painter(&image);
        Recording().PaintFrame(painter, image.rect(), when, 12'000);
        return image;
    };
    ASSERT_TRUE(Recording().Begin(RecordingTarget::FlightRecorder));
    const QImage before = paint();
    const int paintsBefore = patch->paints;
    patch->colour = QColor(220, 30, 30);
    patch->update();
    ASSERT_TRUE(WaitFor([&] { return patch->paints > paintsBefore; }));
    const QImage partial = paint();
    Recording().StopForShutdown();
    ASSERT_TRUE(Recording().Begin(RecordingTarget::FlightRecorder));
    const QImage whole = paint();
    Recording().StopForShutdown();
    delete patch;

    EXPECT_NE(partial, before) << "the change reached the frame";
    // The status strip is left out: the second recording's transport shows its own time.
    const QStatusBar* bar = window_->statusBar();
    const int strip = int(std::ceil(bar->height() * double(whole.width()) / bar->width())) + 2;
    int differing = 0;
    for (int y = 0; y < whole.height() - strip; ++y)
        for (int x = 0; x < whole.width(); ++x)
            differing += partial.pixel(x, y) != whole.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// The session's pooled images each get only what changed since they were last filled. Over a
// sequence of frames that repaint parts of the page, painted into the images in a changing order
// with a stamp that moves on, every frame must come out as one copied whole, pixel for pixel.
// (The running session paints frames of its own in between, into its own images.)
TEST_F(RecordingWindowTest, PooledFramesFilledInPartEqualFramesCopiedWhole) {
    QWidget* page = OpenPausedOnFlightRecorder();
    ASSERT_FALSE(HasFailure());
    std::vector<Patch*> patches;
    for (const QRect& place :
         {QRect(40, 40, 90, 30), QRect(301, 203, 121, 41), QRect(597, 81, 61, 59)}) {
        patches.push_back(new Patch(page));
        patches.back()->setGeometry(place);
        patches.back()->show();
    }
    ASSERT_TRUE(WaitFor([&] {
        return std::all_of(patches.begin(), patches.end(), [](Patch* p) { return p->paints > 0; });
    }));
    const auto paintInto = [&](QImage& image, int second) {
        QPainter painter(&image);
        Recording().PaintFrame(painter, image.rect(),
                               QDateTime(QDate(2026, 3, 2), QTime(11, 15, second)),
                               std::int64_t(second) * 1000);
    };
    ASSERT_TRUE(Recording().Begin(RecordingTarget::FlightRecorder));
    const QStatusBar* bar = window_->statusBar();
    // The status strip is left out: the transport shows the recording's own time.
    const int rows = 720 - int(std::ceil(bar->height() * 1280.0 / bar->width())) - 2;
    std::array<QImage, 3> pool;
    for (QImage& image : pool) {
        image = QImage(1280, 720, QImage::Format_RGB32);
        image.fill(Qt::black);
    }
    const int order[] = {0, 1, 2, 0, 2, 1, 1, 0, 2, 2, 1, 0};
    QImage previous;
    for (int step = 0; step < int(std::size(order)); ++step) {
        for (Patch* patch : {patches[std::size_t(step) % 3], patches[std::size_t(step * 2) % 3]}) {
            const int paints = patch->paints;
            patch->colour = QColor((step * 53) % 256, (step * 97 + 40) % 256, 200 - step * 9);
            patch->update();
            ASSERT_TRUE(WaitFor([&] { return patch->paints > paints; }));
        }
        QImage& image = pool[std::size_t(order[step])];
        const int second = 7 + step * 5;  // the stamp moves on with every frame
        paintInto(image, second);
        QImage whole(1280, 720, QImage::Format_RGB32);
        paintInto(whole, second);
        int stale = 0;
        for (int y = 0; y < rows; ++y) {
            const auto* got = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            const auto* want = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
            for (int x = 0; x < 1280; ++x) stale += got[x] != want[x];
        }
        EXPECT_EQ(stale, 0) << "frame " << step << " in image " << order[step];
        if (step > 0) EXPECT_NE(image, previous) << "frame " << step << " changed";
        previous = image.copy();
    }
    Recording().StopForShutdown();
    qDeleteAll(patches);
}

// On screen, a changed part of the page is copied from what the window's repaint painted rather
// than painted again, and must come out as the page rendered whole does, pixel for pixel.
TEST_F(RecordingWindowTest, APageCopiedFromTheWindowEqualsThePageRendered) {
    QWidget* page = OpenPausedOnFlightRecorder();
    ASSERT_FALSE(HasFailure());
    test::PaintCount counter;
    page->installEventFilter(&counter);
    const QDateTime when(QDate(2026, 3, 2), QTime(11, 15, 7));
    const auto paint = [&] {
        QImage image(1280, 720, QImage::Format_RGB32);
        QPainter painter(&image);
        Recording().PaintFrame(painter, image.rect(), when, 12'000);
        return image;
    };
    ASSERT_TRUE(Recording().Begin(RecordingTarget::FlightRecorder));
    paint();
    // Qt's own paints of the shown page, and the recording's renderings of them, settle.
    for (int seen = -1, i = 0; seen != counter.paints && i < 20; ++i) {
        seen = counter.paints;
        WaitFor([] { return false; }, 300ms);
    }
    // All of the page but its last row repaints: the frames that follow take nearly all of it
    // from the window, and only Qt paints it.
    const int painted = counter.paints;
    page->update(QRect(0, 0, page->width(), page->height() - 1));
    ASSERT_TRUE(WaitFor([&] { return counter.paints > painted; }));
    WaitFor([] { return false; }, 200ms);
    const QImage copied = paint();
    EXPECT_EQ(counter.paints, painted + 1) << "the on-screen page was painted again";
    Recording().StopForShutdown();
    const int beforeRender = counter.paints;
    ASSERT_TRUE(Recording().Begin(RecordingTarget::FlightRecorder));
    const QImage rendered = paint();
    EXPECT_GT(counter.paints, beforeRender) << "a first frame renders the page";
    Recording().StopForShutdown();
    page->removeEventFilter(&counter);

    const QStatusBar* bar = window_->statusBar();
    const int strip = int(std::ceil(bar->height() * double(rendered.width()) / bar->width())) + 2;
    int differing = 0;
    for (int y = 0; y < rendered.height() - strip; ++y)
        for (int x = 0; x < rendered.width(); ++x)
            differing += copied.pixel(x, y) != rendered.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

TEST(RecordingControlTest, TargetsFilmTheirPagesAndTheNoticeShortensTheHomeFolder) {
    const struct {
        int target;
        int page;
    } pages[] = {{0, 0}, {1, 1}, {2, 7}, {3, 8}, {4, 13}, {5, 12}, {6, 0}, {-1, 0}};
    for (const auto& c : pages)
        EXPECT_EQ(RecordingTargetPage(RecordingTarget(c.target)), c.page) << c.target;
    for (int page = 0; page < kPageCount; ++page) {
        const RecordingTarget target = CurrentRecordingTarget(page);
        EXPECT_EQ(RecordingTargetPage(target), target == RecordingTarget::Summary ? 0 : page)
            << page;
    }
    const struct {
        const char* folder;
        const char* home;
        const char* shown;
    } folders[] = {
        {"/home/ann/Documents/KAVO", "/home/ann", "~/Documents/KAVO"},
        {"/srv/videos/KAVO", "/home/ann", "/srv/videos/KAVO"},
        {"/home/ann2/Documents/KAVO", "/home/ann", "/home/ann2/Documents/KAVO"},
        {"/home/Ann/Documents/KAVO", "/home/ann", "/home/Ann/Documents/KAVO"},
        {"/home/ann/Documents/KAVO", "", "/home/ann/Documents/KAVO"},
    };
    for (const auto& c : folders)
        EXPECT_EQ(
            RecordingFolderForNotice(QString::fromLatin1(c.folder), QString::fromLatin1(c.home)),
            QString::fromLatin1(c.shown))
            << c.folder;
}

// The unattended run of the real program: its exit status says whether a useful file was made.
TEST(RecordingProgramTest, RecordOptionExitsWithTheOutcome) {
    for (bool foldable : {true, false}) {
        test_support::ScratchDir home;
        if (!foldable) home.Write("Documents", "not a folder");
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const auto path = [&home](const char* sub) {
            return QString::fromStdString((home.path() / sub).string());
        };
        environment.insert(QStringLiteral("HOME"), path(""));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KAVO_TASK_MANAGER_BINARY),
                      {QStringLiteral("--record=summary"), QStringLiteral("--record-seconds=2")});
        ASSERT_TRUE(program.waitForFinished(60'000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), foldable ? 0 : 1)
            << program.readAllStandardError().toStdString();
        if (!foldable) continue;
        const QFileInfoList files =
            QDir(path("Documents/KAVO")).entryInfoList({QStringLiteral("*.webm")}, QDir::Files);
        ASSERT_EQ(files.size(), 1);
        EXPECT_GT(files[0].size(), 4096);
    }
}

// The real program recording into a scratch home; `prepare` runs in the child before exec.
struct RecordingRun {
    test_support::ScratchDir home;
    QProcess program;

    QString PathIn(const char* sub) const {
        return QString::fromStdString((home.path() / sub).string());
    }
    void Start(int seconds, std::function<void()> prepare = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), PathIn(""));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), PathIn("config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), PathIn("data"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        if (prepare) program.setChildProcessModifier(std::move(prepare));
        program.start(QStringLiteral(KAVO_TASK_MANAGER_BINARY),
                      {QStringLiteral("--record=summary"),
                       QStringLiteral("--record-seconds=%1").arg(seconds)});
    }
    bool Finish() { return program.waitForFinished(60'000 * test_support::kSanitizerSlowdown); }
    QFileInfoList Recordings() const {
        return QDir(PathIn("Documents/KAVO"))
            .entryInfoList({QStringLiteral("*.webm")}, QDir::Files | QDir::System);
    }
    // The recording's own lines; Qt and the sampling engine may add lines of theirs.
    QStringList RecordingLines() {
        return QString::fromUtf8(program.readAllStandardError())
            .split(u'\n')
            .filter(QRegularExpression(QStringLiteral("^kavo: recording")));
    }
};

TEST(RecordingProgramTest, AFullDiskIsReportedOnOneLineAndLeavesNoFile) {
    RecordingRun run;
    run.Start(2, [] { testing::LimitFileSize(32 * 1024); });
    ASSERT_TRUE(run.Finish());
    EXPECT_EQ(run.program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.program.exitCode(), 1);
    const QStringList lines = run.RecordingLines();
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("kavo: recording failed: could not ")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(".webm: File too large")))
        << lines[0].toStdString();
    EXPECT_TRUE(run.Recordings().isEmpty());
}

// Log-out or Ctrl+C: the program finishes the file before it goes, so players see its length.
TEST(RecordingProgramTest, ATerminationSignalFinishesTheFileFirst) {
    for (int signo : {SIGTERM, SIGINT}) {
        RecordingRun run;
        run.Start(600);
        ASSERT_TRUE(WaitFor([&] { return !run.Recordings().isEmpty(); },
                            std::chrono::seconds(60 * test_support::kSanitizerSlowdown)))
            << run.program.readAllStandardError().toStdString();
        ASSERT_EQ(::kill(pid_t(run.program.processId()), signo), 0);
        ASSERT_TRUE(run.Finish());
        EXPECT_EQ(run.program.exitStatus(), QProcess::NormalExit) << signo;
        const QFileInfoList files = run.Recordings();
        ASSERT_EQ(files.size(), 1) << signo;
        const auto probed = testing::FfprobeWebm(files[0].filePath());
        ASSERT_TRUE(probed) << signo;
        EXPECT_GE(probed->frames, 1) << signo;
        EXPECT_GT(probed->durationSeconds, 0) << signo;
    }
}

// Elevated, a recording cut short by the window's shutdown is the user's, with its folders.
TEST(RecordingProgramTest, AnElevatedRecordingCutShortBelongsToTheUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "an elevated run needs root";
    test_support::ScratchDir scratch;
    ::chmod(scratch.path().c_str(), 0755);
    const auto home = scratch / "home";
    const auto rootHome = scratch / "roothome";
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(rootHome);
    ::chmod(rootHome.c_str(), 0700);
    test_support::HandToUnprivileged(home);
    std::map<std::string, std::string> set =
        testing_probe::SudoForNobodyEnvironment(scratch, rootHome, home);
    set["XDG_CONFIG_HOME"] = (home / ".config").string();
    const auto run = testing_probe::RunProbe({QStringLiteral("record-abort")}, set);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::string prefix = "path=";
    ASSERT_TRUE(run.out.starts_with(prefix)) << run.out;
    const std::filesystem::path file =
        run.out.substr(prefix.size(), run.out.find('\n') - prefix.size());
    EXPECT_EQ(file.parent_path(), home / "Documents/KAVO");
    for (const auto& made : {home / "Documents", home / "Documents/KAVO", file}) {
        struct stat status {};
        ASSERT_EQ(::lstat(made.c_str(), &status), 0) << made;
        EXPECT_EQ(status.st_uid, 65534u) << made;
    }
    // The helper made them as the user: nothing under the home is root's.
    testing_probe::ExpectTreeOwnedBy(home, 65534u, "recording");
}

}  // namespace
}  // namespace kavo::host::linux_client
