#include "host/linux_client/window/modes/screen_recording_control.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <utility>

#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/recording/recording_countdown.h"
#include "host/linux_client/recording/recording_names.h"
#include "host/linux_client/recording/recording_options_dialog.h"
#include "host/linux_client/recording/recording_transport.h"
#include "host/linux_client/recording/recording_tray_indicator.h"
#include "host/linux_client/recording/screen_recording_session.h"
#include "host/linux_client/recording/termination_signal_relay.h"
#include "host/linux_client/widgets/plain_text.h"

namespace kavo::host::linux_client {
namespace {

constexpr int kCountdownSeconds = 3;
constexpr qint64 kSmallestUsefulRecording = 4096;
constexpr int kStampMargin = 15;
constexpr QWidget::RenderFlags kRenderFlags = QWidget::DrawWindowBackground | QWidget::DrawChildren;

// Renders `widget` at its own size into `buffer`, then draws that scaled from `area`'s
// top-left: text drawn through a scaled painter would go through paths, several times slower.
void DrawWidgetScaled(QPainter& painter, QWidget& widget, const QRect& area, double scale,
                      QImage& buffer) {
    if (buffer.size() != widget.size()) buffer = QImage(widget.size(), QImage::Format_RGB32);
    if (buffer.isNull()) return;
    widget.render(&buffer, QPoint(), QRegion(), kRenderFlags);
    const QSizeF scaled = QSizeF(widget.size()) * scale;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRectF(area.topLeft(), scaled), buffer);
    painter.restore();
}

std::filesystem::path LocalPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

int RecordingTargetPage(RecordingTarget target) {
    static constexpr int kPages[] = {1, 7, 8, 13, 12};
    const int value = int(target);
    return value >= 1 && value <= 5 ? kPages[value - 1] : 0;
}

RecordingTarget CurrentRecordingTarget(int pageIndex) {
    switch (pageIndex) {
        case 1:
            return RecordingTarget::Performance;
        case 7:
            return RecordingTarget::PowerAndFreq;
        case 8:
            return RecordingTarget::FlightRecorder;
        case 12:
            return RecordingTarget::DiskSpace;
        case 13:
            return RecordingTarget::Benchmarks;
        default:
            return RecordingTarget::Summary;
    }
}

QString RecordingFolderForNotice(const QString& folder, const QString& home) {
    // Only the home folder itself counts, not a sibling whose name merely begins the same way.
    if (home.isEmpty() || !folder.startsWith(home)) return folder;
    if (folder.size() > home.size() && folder[home.size()] != u'/' && !home.endsWith(u'/'))
        return folder;
    return u'~' + folder.mid(home.size());
}

QString RecordingFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) return {};
    return documents + QStringLiteral("/KAVO");
}

ScreenRecordingControl::ScreenRecordingControl(const WindowModeLinks& links) : links_(links) {}

// A session still held aborts itself as it goes.
ScreenRecordingControl::~ScreenRecordingControl() = default;

void ScreenRecordingControl::Post(std::function<void()> step) {
    QTimer::singleShot(0, links_.window, std::move(step));
}

QWidget* ScreenRecordingControl::TargetPage(RecordingTarget target) const {
    QStackedWidget* stack = links_.pageStack ? links_.pageStack() : nullptr;
    return stack ? stack->widget(RecordingTargetPage(target)) : nullptr;
}

void ScreenRecordingControl::BuildTransport(QWidget* parent, QHBoxLayout* layout) {
    transport_ = new RecordingTransportWidget(parent);
    transport_->onStartRequested = [this] { Post([this] { PresentOptions(); }); };
    transport_->onStopRequested = [this] { Post([this] { Stop(true); }); };
    layout->addWidget(transport_, 0);
    UpdateAction();
}

void ScreenRecordingControl::UpdateAction() {
    const bool active = IsActive();
    if (transport_) transport_->SetRecording(active);
    if (links_.publishRecording)
        links_.publishRecording(active, active && target_
                                            ? std::optional<int>(RecordingTargetPage(*target_))
                                            : std::nullopt);
    QAction* action = links_.recordingAction ? links_.recordingAction() : nullptr;
    if (!action) return;
    if (active) {
        action->setEnabled(true);
        action->setText(QMainWindow::tr("Stop Video Recording"));
        return;
    }
    action->setEnabled(!IsBusy());
    action->setText(finishing_        ? QMainWindow::tr("Finishing Recording…")
                    : countdownTimer_ ? QMainWindow::tr("Starting Recording…")
                                      : QMainWindow::tr("New &Video Recording…"));
}

void ScreenRecordingControl::PresentOptions() {
    if (IsActive()) {
        Stop(true);
        return;
    }
    if (IsBusy()) return;
    QStackedWidget* stack = links_.pageStack();
    const RecordingTarget preselected = CurrentRecordingTarget(stack ? stack->currentIndex() : -1);
    const std::optional<RecordingTarget> chosen = RecordingOptionsDialog::Choose(
        links_.window, int(preselected),
        [this](RecordingTarget target) { return TargetPage(target) != nullptr; });
    if (chosen) BeginCountdown(*chosen);
}

void ScreenRecordingControl::BeginCountdown(RecordingTarget target) {
    QStackedWidget* stack = links_.pageStack();
    if (IsBusy() || !stack) return;
    target_ = target;
    overlay_ = new RecordingCountdownOverlay(stack);
    overlay_->SetSecondsRemaining(kCountdownSeconds);
    overlay_->show();
    overlay_->raise();
    countdownTimer_ = new QTimer(links_.window);
    countdownTimer_->setInterval(1000);
    // The counter belongs to the tick alone, so a tick still queued after a shutdown finds it.
    auto remaining = std::make_shared<int>(kCountdownSeconds);
    QObject::connect(countdownTimer_, &QTimer::timeout, links_.window, [this, remaining, target] {
        if (--*remaining > 0) {
            if (overlay_) overlay_->SetSecondsRemaining(*remaining);
            return;
        }
        if (countdownTimer_) {
            countdownTimer_->stop();
            countdownTimer_->deleteLater();
        }
        delete overlay_.data();
        overlay_ = nullptr;
        countdownTimer_ = nullptr;
        if (!Begin(target) && target_) target_.reset();
        UpdateAction();
    });
    countdownTimer_->start();
    UpdateAction();
}

bool ScreenRecordingControl::Begin(RecordingTarget target) {
    if (session_ || !TargetPage(target)) return false;
    const QString folder = RecordingFolder();
    // Made as the desktop user's when elevated, never through a link the user could have placed.
    const UserFileOutcome made =
        folder.isEmpty() ? UserFileOutcome{} : MakeFoldersForInvokingUser(LocalPath(folder));
    if (!made.ok) {
        Warn(QMainWindow::tr("The recording folder could not be created."));
        return false;
    }
    ChownToInvokingUser(LocalPath(folder));
    const QString name = UniqueRecordingPath(
        RecordingBaseName(QDateTime::currentDateTime()),
        [&folder](const QString& candidate) { return RecordingNameTaken(folder, candidate); });
    target_ = target;
    const QString path = folder + u'/' + name;
    auto session = std::make_unique<ScreenRecordingSession>(
        path, [this](QPainter& painter, const QRect& frame, const QDateTime& now,
                     std::int64_t elapsedMs) { PaintFrame(painter, frame, now, elapsedMs); });
    session->onEncoderFailure = [this] { Stop(true); };
    session->onFrameCaptured = [this](std::int64_t frames) {
        if (transport_) transport_->SetElapsedFrames(frames);
    };
    // Watched from before the file exists, so no signal can end the program mid-file.
    WatchForTheEnd();
    QString error;
    if (!session->Start(error)) {
        signalRelay_.reset();
        QObject::disconnect(sessionEnd_);
        target_.reset();
        session.reset();
        Warn(error);
        return false;
    }
    session_ = std::move(session);
    outputPath_ = path;
    trayIndicator_.reset();
    trayIndicator_ = std::make_unique<RecordingTrayIndicator>(links_.window);
    trayIndicator_->onClicked = [this] { Post([this] { Stop(true); }); };
    // The refresh pass and the graph clock read whether the filmed page must stay live.
    UpdateAction();
    links_.updateGraphScrollClock();
    QStackedWidget* stack = links_.pageStack();
    const int page = RecordingTargetPage(target);
    if (stack && stack->currentIndex() != page) links_.refreshPageNow(page);
    UpdateAction();
    return true;
}

void ScreenRecordingControl::WatchForTheEnd() {
    quitWhenFinished_ = false;
    signalRelay_ = TerminationSignalRelay::Install([this](int) {
        Post([this] {
            if (!session_) return;
            quitWhenFinished_ = true;
            Stop(false);
        });
    });
#if QT_CONFIG(sessionmanager)
    // The session manager may end the program right after asking: the file is finished now.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        sessionEnd_ = QObject::connect(gui, &QGuiApplication::commitDataRequest, links_.window,
                                       [this](QSessionManager&) {
                                           if (session_) StopForShutdown();
                                       });
#endif
}

void ScreenRecordingControl::Stop(bool showNotice) {
    if (!session_ || finishing_) return;
    trayIndicator_.reset();
    finishing_ = true;
    UpdateAction();
    links_.updateGraphScrollClock();
    const QString path = outputPath_;
    session_->Stop([this, path, showNotice](ScreenRecordingSession::Outcome outcome) {
        Finished(outcome.saved, outcome.message, path, showNotice);
    });
}

void ScreenRecordingControl::Finished(bool saved, const QString& message, const QString& path,
                                      bool showNotice) {
    finishing_ = false;
    target_.reset();
    signalRelay_.reset();
    QObject::disconnect(sessionEnd_);
    const bool quit = std::exchange(quitWhenFinished_, false);
    ChownToInvokingUser(LocalPath(path));
    // Called from inside the session's own timer: it goes once that has returned.
    if (session_) session_.release()->deleteLater();
    outputPath_.clear();
    UpdateAction();
    const QString failure = message.isEmpty()
                                ? QMainWindow::tr("The recording could not be written to %1.")
                                      .arg(QFileInfo(path).fileName())
                                : message;
    if (links_.options.recordTarget) {
        const qint64 size = saved ? QFileInfo(path).size() : 0;
        if (!saved)
            Warn(failure);
        else if (size <= kSmallestUsefulRecording)
            Warn(QStringLiteral("%1 holds only %2 bytes, too few for a recording")
                     .arg(path)
                     .arg(size));
        QCoreApplication::exit(saved && size > kSmallestUsefulRecording ? 0 : 1);
        return;
    }
    if (quit) {
        QCoreApplication::quit();
        return;
    }
    if (!showNotice || links_.shuttingDown()) return;
    if (saved) {
        ShowSavedNotice(path);
        return;
    }
    Warn(failure);
}

void ScreenRecordingControl::ShowSavedNotice(const QString& path) {
    const QFileInfo file(path);
    const QString folder = RecordingFolderForNotice(file.absolutePath(), QDir::homePath());
    std::unique_ptr<QMessageBox> box =
        PlainMessageBox(links_.window, QMessageBox::Information, QMainWindow::tr("Recording saved"),
                        QMainWindow::tr("%1 was saved to %2.").arg(file.fileName(), folder), {});
    QPushButton* reveal =
        box->addButton(QMainWindow::tr("Show in File Manager"), QMessageBox::ActionRole);
    QPushButton* ok = box->addButton(QMessageBox::Ok);
    box->setDefaultButton(ok);
    box->exec();
    if (box->clickedButton() == reveal && links_.revealInFileManager)
        links_.revealInFileManager(path);
}

void ScreenRecordingControl::Warn(const QString& text) {
    // An unattended run has nobody to close a box: its one line goes to standard error.
    if (links_.options.recordTarget) {
        std::fprintf(stderr, "kavo: recording failed: %s\n", qUtf8Printable(text));
        return;
    }
    ShowPlainMessageBox(links_.window, QMessageBox::Warning, QMainWindow::tr("Recording failed"),
                        text);
}

void ScreenRecordingControl::StopForShutdown() {
    if (countdownTimer_) {
        countdownTimer_->stop();
        countdownTimer_->deleteLater();
    }
    countdownTimer_ = nullptr;
    delete overlay_.data();
    overlay_ = nullptr;
    trayIndicator_.reset();
    signalRelay_.reset();
    QObject::disconnect(sessionEnd_);
    quitWhenFinished_ = false;
    if (session_) {
        session_->Abort();
        ChownToInvokingUser(LocalPath(outputPath_));
        session_.reset();
        finishing_ = false;
        outputPath_.clear();
    }
    target_.reset();
    if (links_.publishRecording) links_.publishRecording(false, std::nullopt);
    if (transport_) transport_->SetRecording(false);
}

void ScreenRecordingControl::StartCommandLine() {
    const std::optional<RecordingTarget> target = links_.options.recordTarget;
    if (!target) return;
    if (!Begin(*target)) {
        std::fputs("kavo: the requested recording could not be started\n", stderr);
        QCoreApplication::exit(1);
        return;
    }
    const int seconds = links_.options.recordSeconds;
    QTimer::singleShot(seconds < 2 ? 1000 : seconds * 1000, links_.window, [this] { Stop(false); });
}

void ScreenRecordingControl::PaintFrame(QPainter& painter, const QRect& frame, const QDateTime& now,
                                        std::int64_t elapsedMs) {
    const QPalette& palette = links_.window->palette();
    painter.fillRect(frame, palette.color(QPalette::Window));

    QRect pageArea = frame;
    QWidget* bar = links_.statusBar ? links_.statusBar() : nullptr;
    // Shown in the window, whether or not the window itself is on screen just now.
    if (bar && bar->isVisibleTo(links_.window) && !bar->size().isEmpty()) {
        const double scale = double(frame.width()) / bar->width();
        const int strip = int(std::lround(bar->height() * scale));
        pageArea.setHeight(std::max(1, frame.height() - strip));
        const QRect stripRect(frame.left(), pageArea.top() + pageArea.height(), frame.width(),
                              frame.height() - pageArea.height());
        DrawWidgetScaled(painter, *bar, stripRect, scale, barImage_);
    }
    const bool separated = pageArea.height() < frame.height();

    QStackedWidget* stack = links_.pageStack ? links_.pageStack() : nullptr;
    QWidget* page = target_ ? TargetPage(*target_) : nullptr;
    if (page && stack) {
        // A page filmed in the background has the size it would have on screen.
        if (page != stack->currentWidget() && page->size() != stack->size() &&
            stack->width() >= 1 && stack->height() >= 1)
            page->resize(stack->size());
        if (!page->size().isEmpty()) {
            const QRect target = AspectFitRect(page->size(), pageArea);
            painter.save();
            painter.setClipRect(target);
            DrawWidgetScaled(painter, *page, target, double(target.width()) / page->width(),
                             pageImage_);
            painter.restore();
        }
    }

    // Drawn after the page, which may fill the page area down to its last row.
    if (separated) {
        painter.setPen(QPen(palette.color(QPalette::Mid), 1));
        painter.drawLine(frame.left(), pageArea.bottom(), frame.right(), pageArea.bottom());
    }

    const QString stamp = RecordingStampText(now, elapsedMs / 1000);
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setWeight(QFont::Weight(500));
    painter.setFont(font);
    const QFontMetrics metrics(font);
    QRect pill(0, 0, metrics.horizontalAdvance(stamp) + 20, metrics.height() + 10);
    pill.moveBottomRight(QPoint(frame.right() - kStampMargin, pageArea.bottom() - kStampMargin));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF shape = QRectF(pill).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(255, 255, 255, 46), 1));
    painter.setBrush(QColor(0, 0, 0, 140));
    painter.drawRoundedRect(shape, shape.height() / 2, shape.height() / 2);
    painter.setPen(Qt::white);
    painter.drawText(pill, Qt::AlignCenter, stamp);
    painter.restore();
}

}  // namespace kavo::host::linux_client
