#include "host/linux_client/window/modes/screen_recording_control.h"

#include <QAction>
#include <QBackingStore>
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
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "host/linux_client/app/user_files.h"
#include "host/linux_client/app/user_folders.h"
#include "host/linux_client/recording/recorded_paint_watch.h"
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
// Space above and below the pill when it takes a band of its own.
constexpr int kStampBandPadding = 6;
constexpr QWidget::RenderFlags kRenderFlags = QWidget::DrawWindowBackground | QWidget::DrawChildren;

// Whether another widget of the window may lie over part of `widget`, or an ancestor clips it:
// then the window's pixels there are not the widget's.
bool CoveredInWindow(const QWidget& widget) {
    for (const QWidget* w = &widget; !w->isWindow(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        if (!parent || !parent->rect().contains(w->geometry())) return true;
        const QObjectList& siblings = parent->children();
        // Later children are stacked above earlier ones.
        for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            if (above && !above->isWindow() && !above->isHidden() &&
                above->geometry().intersects(w->geometry()))
                return true;
        }
    }
    return false;
}

// The window's backing store, when it holds `widget` exactly as render() would draw it: the
// window is on screen, so Qt's own repaint has already painted every change the watch reports
// into it, at one device pixel per pixel, and nothing else of the window covers the widget.
// Null otherwise; the caller renders.
const QImage* PaintedWindowImage(const QWidget& widget, QPoint& offset) {
    if (!widget.isVisible()) return nullptr;
    QWidget* top = widget.window();
    const QWindow* handle = top->windowHandle();
    if (!handle || !handle->isExposed() || top->isMinimized()) return nullptr;
    QBackingStore* store = top->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return nullptr;
    const auto* image = static_cast<const QImage*>(device);
    if (image->devicePixelRatio() != 1.0 || image->depth() != 32) return nullptr;
    offset = widget.mapTo(top, QPoint());
    if (!image->rect().contains(QRect(offset, widget.size())) || CoveredInWindow(widget))
        return nullptr;
    return image;
}

// Brings `region` of `widget` into `buffer`, which holds the widget at its own size, to be drawn
// scaled: text drawn through a scaled painter would go through paths, several times slower. A
// buffer of another size is made anew and filled whole. Returns the part brought in.
// `painted` says that Qt's repaint has painted all of `region` into the window.
QRegion RenderChanged(QWidget& widget, QImage& buffer, QRegion region, bool painted,
                      RecordedPaintWatch* watch) {
    if (buffer.size() != widget.size()) {
        buffer = QImage(widget.size(), QImage::Format_RGB32);
        region = widget.rect();
        painted = false;
    }
    region &= widget.rect();
    if (buffer.isNull() || region.isEmpty()) return {};
    // On screen the window's repaint has just painted these pixels: copying them spares painting
    // the widget a second time, which is most of a frame's cost on the GUI thread.
    QPoint offset;
    if (const QImage* window = painted ? PaintedWindowImage(widget, offset) : nullptr) {
        QPainter copy(&buffer);
        copy.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& r : region) copy.drawImage(r.topLeft(), *window, r.translated(offset));
        return region;
    }
    // The widget's paints for this rendering are the recording's own, not a change.
    std::optional<RecordedPaintWatch::Rendering> rendering;
    if (watch) rendering.emplace(*watch);
    // The region's top-left lands on the offset: the buffer keeps the widget's coordinates.
    widget.render(&buffer, region.boundingRect().topLeft(), region, kRenderFlags);
    return region;
}

// The frame pixels within `whole` that `source` pixels reach when drawn at `scale` from
// `topLeft`: smooth scaling blends each frame pixel from the source pixels around it, hence the
// margins. Below half size Qt filters from a source area that follows the clip, so only the whole
// image comes out exactly as a full drawing does.
QRegion ScaledFootprint(const QRegion& source, QPoint topLeft, double scale, const QRect& whole) {
    if (scale < 0.5) return whole;
    const int margin = 2 + int(std::ceil(1.0 / scale));
    QRegion footprint;
    for (const QRect& r : source) {
        const QRectF reach(topLeft.x() + (r.left() - margin) * scale,
                           topLeft.y() + (r.top() - margin) * scale,
                           (r.width() + 2 * margin) * scale, (r.height() + 2 * margin) * scale);
        footprint += reach.toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    return footprint & whole;
}

void DrawScaled(QPainter& painter, const QImage& buffer, QPoint topLeft, double scale) {
    if (buffer.isNull()) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRectF(topLeft, QSizeF(buffer.size()) * scale), buffer);
    painter.restore();
}

std::filesystem::path LocalPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

QString RecordingFolderForNotice(const QString& folder, const QString& home) {
    // Only the home folder itself counts, not a sibling whose name merely begins the same way.
    if (home.isEmpty() || !folder.startsWith(home)) return folder;
    if (folder.size() > home.size() && folder[home.size()] != u'/' && !home.endsWith(u'/'))
        return folder;
    return u'~' + folder.mid(home.size());
}

RecordingFrameLayout LayOutRecordingFrame(const QRect& frame, int stripHeight, QSize pageSize,
                                          QSize stampSize) {
    RecordingFrameLayout layout;
    layout.content = frame;
    if (stripHeight > 0) layout.content.setHeight(std::max(1, frame.height() - stripHeight));
    layout.stamp = QRect(QPoint(), stampSize);
    layout.stamp.moveBottomRight(
        QPoint(frame.right() - kStampMargin, layout.content.bottom() - kStampMargin));
    if (pageSize.isEmpty()) return layout;
    layout.page = AspectFitRect(pageSize, layout.content);
    if (!layout.page.intersects(layout.stamp)) return layout;
    // The page reaches the pill's corner: the pill takes a band of its own under the page.
    const int band = stampSize.height() + 2 * kStampBandPadding;
    QRect area = layout.content;
    area.setHeight(std::max(1, area.height() - band));
    layout.page = AspectFitRect(pageSize, area);
    layout.stamp.moveBottom(layout.content.bottom() - kStampBandPadding);
    return layout;
}

QString RecordingFolder() {
    const QString documents = UserWritableLocation(QStandardPaths::DocumentsLocation);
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
    // Made as the user's files of this run are: when elevated by the desktop user's own helper,
    // with the user's rights.
    const UserFileOutcome made =
        folder.isEmpty() ? UserFileOutcome{} : UserFilesInUse().MakeFolders(LocalPath(folder));
    if (!made.ok) {
        QString text = QMainWindow::tr("The recording folder could not be created.");
        if (!made.message.empty()) text += u' ' + QString::fromStdString(made.message);
        Warn(text);
        return false;
    }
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
    // Only the page's paints make a new frame: the status bar changes every second (its clock,
    // the disk lights), and its changes reach the next frame painted for the page or the stamp.
    EndWatching();
    paintWatch_ = std::make_unique<RecordedPaintWatch>();
    paintWatch_->Watch(TargetPage(target));
    if (QWidget* bar = links_.statusBar ? links_.statusBar() : nullptr) {
        barWatch_ = std::make_unique<RecordedPaintWatch>();
        barWatch_->Watch(bar);
    }
    lastStamp_.clear();
    session->contentChanged = [this] { return FrameContentChanged(); };
    session->paintedChange = [this] { return frameDifference_; };
    // Watched from before the file exists, so no signal can end the program mid-file.
    WatchForTheEnd();
    QString error;
    if (!session->Start(error)) {
        EndWatching();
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
    // Called from inside the session's own timer: it goes once that has returned.
    if (session_) session_.release()->deleteLater();
    EndWatching();
    outputPath_.clear();
    UpdateAction();
    const QString failure = message.isEmpty()
                                ? QMainWindow::tr("The recording could not be written to %1.")
                                      .arg(QFileInfo(path).fileName())
                                : message;
    if (links_.options.recordTarget) {
        const std::optional<UserFileStatus> status =
            saved ? UserFilesInUse().Status(LocalPath(path)) : std::nullopt;
        const qint64 size = status ? qint64(status->size) : 0;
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
    const QString folder = RecordingFolderForNotice(
        file.absolutePath(), UserWritableLocation(QStandardPaths::HomeLocation));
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
        session_.reset();
        EndWatching();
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

void ScreenRecordingControl::EndWatching() {
    paintWatch_.reset();
    barWatch_.reset();
    pageChanged_ = QRegion();
    pageUnpainted_ = false;
    keptLayout_.reset();
    keptFrame_ = QImage();
    pageImage_ = QImage();
    barImage_ = QImage();
    pooledImages_.clear();
    lastStampRect_ = QRect();
    frameDifference_ = QRegion();
}

bool ScreenRecordingControl::FrameContentChanged() {
    if (paintWatch_) {
        pageChanged_ += paintWatch_->TakeChangedRegion();
        pageUnpainted_ = pageUnpainted_ || paintWatch_->LastTakeWasWhole();
    }
    if (!pageChanged_.isEmpty() || !paintWatch_ || !session_) return true;
    // The stamp counts seconds: it alone makes a new frame once a second, drawn over the frame
    // kept from the last one.
    return RecordingStampText(QDateTime::currentDateTime(), session_->ElapsedMs() / 1000) !=
           lastStamp_;
}

QRegion ScreenRecordingControl::UpdateKeptFrame(const QRect& frame, QWidget* bar, QWidget* page,
                                                int strip, const QRect& pageRect) {
    const QPalette& palette = links_.window->palette();
    const KeptLayout layout{frame,
                            pageRect,
                            strip,
                            page ? page->size() : QSize(),
                            bar ? bar->size() : QSize(),
                            palette.color(QPalette::Window).rgb(),
                            palette.color(QPalette::Mid).rgb()};
    const bool afresh = keptLayout_ != layout || keptFrame_.size() != frame.size();
    if (keptFrame_.size() != frame.size()) keptFrame_ = QImage(frame.size(), QImage::Format_RGB32);
    keptLayout_ = layout;

    // Without a watch, or when the kept frame is drawn afresh, everything is rendered.
    // Only what the watches saw Qt paint is in the window already.
    QRegion barRegion = bar ? QRegion(bar->rect()) : QRegion();
    bool barPainted = false;
    if (bar && barWatch_) {
        const QRegion changed = barWatch_->TakeChangedRegion();
        barPainted = !afresh && !barWatch_->LastTakeWasWhole();
        if (!afresh) barRegion = changed;
    }
    QRegion pageRegion = page ? QRegion(page->rect()) : QRegion();
    bool pagePainted = false;
    if (page && paintWatch_) {
        const QRegion changed = pageChanged_ + paintWatch_->TakeChangedRegion();
        pagePainted = !afresh && !pageUnpainted_ && !paintWatch_->LastTakeWasWhole();
        if (!afresh) pageRegion = changed;
    }
    pageChanged_ = QRegion();
    pageUnpainted_ = false;
    const QRegion barDrawn =
        bar ? RenderChanged(*bar, barImage_, barRegion, barPainted, barWatch_.get()) : QRegion();
    const QRegion pageDrawn =
        page ? RenderChanged(*page, pageImage_, pageRegion, pagePainted, paintWatch_.get())
             : QRegion();

    QPainter kept(&keptFrame_);
    kept.translate(-frame.topLeft());
    if (afresh) kept.fillRect(frame, palette.color(QPalette::Window));
    QRegion changed = afresh ? QRegion(frame) : QRegion();
    const int contentBottom = frame.bottom() - strip;
    if (!barDrawn.isEmpty()) {
        const double scale = double(frame.width()) / bar->width();
        const QPoint topLeft(frame.left(), contentBottom + 1);
        kept.save();
        if (!afresh) {
            const QRegion footprint =
                ScaledFootprint(barDrawn, topLeft, scale, QRect(topLeft, frame.bottomRight()));
            kept.setClipRegion(footprint);
            changed += footprint;
        }
        DrawScaled(kept, barImage_, topLeft, scale);
        kept.restore();
    }
    if (!pageDrawn.isEmpty()) {
        const double scale = double(pageRect.width()) / page->width();
        const QRegion footprint =
            afresh ? QRegion(pageRect)
                   : ScaledFootprint(pageDrawn, pageRect.topLeft(), scale, pageRect);
        kept.save();
        kept.setClipRegion(footprint);
        DrawScaled(kept, pageImage_, pageRect.topLeft(), scale);
        kept.restore();
        if (!afresh) changed += footprint;
    }
    // Drawn after the page, which may fill the content area down to its last row.
    if (bar) {
        kept.setPen(QPen(palette.color(QPalette::Mid), 1));
        kept.drawLine(frame.left(), contentBottom, frame.right(), contentBottom);
    }
    return changed;
}

void ScreenRecordingControl::CopyKeptFrame(QPainter& painter, const QRect& frame,
                                           const QRegion& changed, const QRect& stamp) {
    for (PooledImage& image : pooledImages_) image.stale += changed;
    // The session's pool is four images; a few more are remembered so that a frame painted
    // into an image of someone else's (a test's, say) does not push a pooled one out.
    constexpr std::size_t kRemembered = 8;
    const QPaintDevice* device = painter.device();
    const bool image = device && device->devType() == QInternal::Image;
    const qint64 serial = image ? static_cast<const QImage*>(device)->cacheKey() >> 32 : 0;
    auto known = std::find_if(pooledImages_.begin(), pooledImages_.end(),
                              [serial](const PooledImage& p) { return p.serial == serial; });
    QRegion copy = frame;
    if (image && known != pooledImages_.end()) {
        copy = known->stale + known->stamp;
        // Kept in painting order: the one painted longest ago is the one forgotten first.
        std::rotate(known, known + 1, pooledImages_.end());
    } else if (image) {
        if (pooledImages_.size() >= kRemembered) pooledImages_.erase(pooledImages_.begin());
        pooledImages_.push_back({serial, {}, {}});
    }
    if (image) {
        pooledImages_.back().stale = QRegion();
        pooledImages_.back().stamp = stamp;
    }
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : copy& frame)
        painter.drawImage(r.topLeft(), keptFrame_, r.translated(-frame.topLeft()));
    painter.restore();
}

void ScreenRecordingControl::PaintFrame(QPainter& painter, const QRect& frame, const QDateTime& now,
                                        std::int64_t elapsedMs) {
    QWidget* bar = links_.statusBar ? links_.statusBar() : nullptr;
    // Shown in the window, whether or not the window itself is on screen just now.
    const bool barShown = bar && bar->isVisibleTo(links_.window) && !bar->size().isEmpty();
    const double barScale = barShown ? double(frame.width()) / bar->width() : 0.0;
    const int strip = barShown ? int(std::lround(bar->height() * barScale)) : 0;

    QStackedWidget* stack = links_.pageStack ? links_.pageStack() : nullptr;
    QWidget* page = target_ && stack ? TargetPage(*target_) : nullptr;
    // A page filmed in the background has the size it would have on screen.
    if (page && page != stack->currentWidget() && page->size() != stack->size() &&
        stack->width() >= 1 && stack->height() >= 1)
        page->resize(stack->size());
    if (page && page->size().isEmpty()) page = nullptr;

    const QString stamp = RecordingStampText(now, elapsedMs / 1000);
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setWeight(QFont::Weight(500));
    const QFontMetrics metrics(font);
    const QSize pillSize(metrics.horizontalAdvance(stamp) + 20, metrics.height() + 10);
    const RecordingFrameLayout layout =
        LayOutRecordingFrame(frame, strip, page ? page->size() : QSize(), pillSize);

    const QRegion changed =
        UpdateKeptFrame(frame, barShown ? bar : nullptr, page, strip, layout.page);
    // The pill's antialiased edge stays inside its rectangle; a pixel more is kept for safety.
    const QRect stampRect = layout.stamp.adjusted(-1, -1, 1, 1) & frame;
    CopyKeptFrame(painter, frame, changed, stampRect);
    frameDifference_ = changed + lastStampRect_ + stampRect;
    lastStampRect_ = stampRect;

    painter.save();
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF shape = QRectF(layout.stamp).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(255, 255, 255, 46), 1));
    painter.setBrush(QColor(0, 0, 0, 140));
    painter.drawRoundedRect(shape, shape.height() / 2, shape.height() / 2);
    painter.setPen(Qt::white);
    painter.drawText(layout.stamp, Qt::AlignCenter, stamp);
    painter.restore();
    lastStamp_ = stamp;
}

}  // namespace kavo::host::linux_client
