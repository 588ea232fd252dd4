/*
 * Builds and runs a frameless popout window made of a header, quadrants, a core section and
 * process rows. The constructor creates the sections in dependency order and links them with
 * callbacks, then stacks them in one layout and settles the first size. Readings enter through
 * ApplyReadout, which hands them to the sections and then fits the rows to the window. One timer
 * drives the row glows: each tick asks the process section for its next step and is rescheduled or
 * stopped by the answer. The remembered position is shared by restoring, dragging and window
 * manager moves, and tells the popout's own moves from foreign ones.
 */
#include "host/linux_client/popout/popout_window.h"

#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "host/linux_client/popout/popout_core_section.h"
#include "host/linux_client/popout/popout_frame_painter.h"
#include "host/linux_client/popout/popout_layout.h"
#include "host/linux_client/popout/popout_pointer.h"
#include "host/linux_client/popout/popout_process_section.h"
#include "host/linux_client/popout/popout_quadrants.h"
#include "host/linux_client/popout/popout_skin_style.h"
#include "host/linux_client/widgets/application_font.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/design_scaling.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/fade_steps.h"
#include "host/linux_client/widgets/store_if_changed.h"

namespace kavo::host::linux_client {
namespace {

// Design pixels: FixedWidth() scales it and then adds the skin's frame insets and the glow band.
constexpr int kBaseWidth = 289;
// Design pixels too. RestoreSize scales it to hold a saved width up, and the constructor hands it
// to SetDesignGeometry unscaled.
constexpr int kResizableMinimumWidth = 146;
// Plain pixels. A saved side above this makes RestoreSize ignore the whole text instead of cutting
// it down.
constexpr int kLargestSavedSide = 10000;
// The quiet time after the last move or resize before it is reported; both single-shot timers
// restart on each event, so a burst gives one report.
constexpr int kSettleMs = 250;
// A floor on the step interval, about 30 steps a second, however high the requested frame rate is.
constexpr int kFastestAnimationMs = 33;

// Rounds up so that a fractional skin length still gets its whole last pixel: 2.25 becomes 3.
int Ceil(double value) { return int(std::ceil(value)); }

// Rounds to the nearest pixel, halves away from zero: at a scale of 1.25, 289 gives 361 (from
// 361.25) and 146 gives 183 (from 182.5).
int Scaled(int designPixels) {
    return int(std::lround(designPixels * CurrentDesignMetrics().uiScale));
}

// Counts from an arbitrary start and does not jump when the wall clock is set, so only differences
// between two readings mean anything.
std::int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// The skin is moved into skin_ first, because the painter and the sections below keep pointers
// into that member. Nothing is shown here; ApplyMode does that.
PopoutWindow::PopoutWindow(LinuxPopoutSkin skin, std::vector<PopoutSkinChoice> skinChoices)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), skin_(std::move(skin)) {
    painter_ = std::make_unique<PopoutFramePainter>(&skin_);
    // Showing the popout must not take the keyboard focus from the window the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The glow band around the outline needs real transparency; without it the band would be an
    // opaque border.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setWindowTitle(QWidget::tr("KAVO Popout"));

    QFont font = SystemFontAtApplicationSize();
    setProperty("kavoBodyRelativePoints", 0.0);
    font.setPointSizeF((CurrentDesignMetrics().basePointSize + 0) * CurrentDesignMetrics().uiScale);
    setFont(font);
    setMouseTracking(true);

    const core::PopoutSkin& description = skin_.skin;
    // Only the default skin gives a resizable window; with any other skin the width is pinned and
    // the height comes from the content.
    resizable_ = description.id == kDefaultPopoutSkinId;
    const int processRowCount = description.id == "com.kavo.heritage" ? 10 : 5;

    // Pinned for a fixed window; for a resizable one it is just the opening width, used again at
    // the end of the constructor.
    const int width = FixedWidth();
    if (resizable_) {
        SetDesignGeometry(this, 0, kResizableMinimumWidth);
    } else {
        setFixedWidth(width);
    }

    // Made before the quadrants, cores and processes, which are all given this pointer object.
    pointer_ = std::make_unique<PopoutPointer>(
        this, PopoutPointerLinks{
                  .startSystemResize =
                      [this](Qt::Edges edges) {
                          // Looked up at each call, since there is no native window until the
                          // widget has been created. A null handle returns false, as does a
                          // refusal by the window system.
                          QWindow* window = windowHandle();
                          return window &&
                                 (seams_.startSystemResize ? seams_.startSystemResize(window, edges)
                                                           : window->startSystemResize(edges));
                      },
                  // Wayland lets no client place its own window: the compositor moves it.
                  .startSystemMove =
                      [this] {
                          QWindow* window = windowHandle();
                          return PlatformName().startsWith(QLatin1String("wayland"),
                                                           Qt::CaseInsensitive) &&
                                 window &&
                                 (seams_.startSystemMove ? seams_.startSystemMove(window)
                                                         : window->startSystemMove());
                      },
                  .resizable = [this] { return resizable_; },
                  .heightForWidth = [this](int w) { return HeightForWidth(w); },
                  .moveTo = [this](QPoint position) { SetPosition(position); },
                  .resizeTo =
                      [this](const QRect& r) {
                          setGeometry(r);
                          // Dragging the left or top edge moves the corner as well, so the
                          // remembered position has to follow the resize.
                          rememberedPosition_ = r.topLeft();
                      },
                  .resizeBegun = [this] { sizeRestored_ = true; },
                  .resizeEnded =
                      [this] {
                          if (placementChanged) placementChanged();
                          settleTimer_.start();
                      },
                  .dragEnded =
                      [this] {
                          if (placementChanged) placementChanged();
                      },
              });
    header_ = std::make_unique<PopoutHeader>(this, &skin_, std::move(skinChoices),
                                             PopoutHeaderLinks{.requestMode =
                                                                   [this](PopoutMode mode) {
                                                                       if (requestMode)
                                                                           requestMode(mode);
                                                                   },
                                                               .requestSkin =
                                                                   [this](const std::string& id) {
                                                                       if (requestSkin)
                                                                           requestSkin(id);
                                                                   },
                                                               .mode = [this] { return mode_; }});
    // The callbacks here and below test showDeviceKind and showProcess when they run, so the owner
    // may set them after construction or leave them empty.
    quadrants_ = std::make_unique<PopoutQuadrants>(
        &skin_.skin, pointer_.get(), [this](core::SkinChannel channel) {
            if (showDeviceKind) showDeviceKind(DeviceKindOfChannel(channel));
        });
    cores_ = std::make_unique<PopoutCoreSection>(&skin_.skin, pointer_.get(), [this] {
        if (showDeviceKind) showDeviceKind(core::DeviceKind::cpu);
    });
    processes_ = std::make_unique<PopoutProcessSection>(
        &skin_.skin, pointer_.get(), processRowCount,
        PopoutProcessLinks{.showProcess =
                               [this](const std::optional<core::ProcessKey>& key) {
                                   if (showProcess) showProcess(key);
                               },
                           .rowsFilled = [this] { AnimationTick(); }});

    // The band of GlowBand() pixels outside the painted outline holds the window glow.
    const int g = GlowBand();
    const core::SkinInsets& inset = description.frameInset;
    outerLayout_ = new QVBoxLayout(this);
    // The glow band is added on all four sides, matching the 2 * GlowBand() in FixedWidth(). A top
    // inset of 1.5 with a glow radius of 8 gives a margin of 2 + 8 = 10.
    outerLayout_->setContentsMargins(Ceil(inset.leading) + g, Ceil(inset.top) + g,
                                     Ceil(inset.trailing) + g, Ceil(inset.bottom) + g);
    outerLayout_->setSpacing(0);
    header_->Build(outerLayout_);

    body_ = new QWidget(this);
    MakeTransparentContainer(body_);
    bodyLayout_ = new QVBoxLayout(body_);
    bodyLayout_->setContentsMargins(Ceil(description.padding), Ceil(description.headerGap),
                                    Ceil(description.padding), Ceil(description.padding));
    bodyLayout_->setSpacing(int(std::lroundf(description.sectionSpacing)));
    // The sections share one vertical layout, which stacks widgets in the order they are added, so
    // the order of these calls is the order on screen.
    quadrants_->BuildQuadrants(body_, bodyLayout_, painter_->Backdrop(), resizable_);
    cores_->Build(body_, bodyLayout_, resizable_);
    processes_->Build(body_, bodyLayout_, painter_->Backdrop());
    quadrants_->BuildAuxiliaryRow(body_, bodyLayout_);
    outerLayout_->addWidget(body_);
    // Built last because it takes the finished sections and both layouts. Until then
    // HeightForWidth and PreferredHeight answer 1.
    layout_ = std::make_unique<PopoutLayout>(PopoutLayoutParts{.window = this,
                                                               .skin = &skin_.skin,
                                                               .resizable = resizable_,
                                                               .outerLayout = outerLayout_,
                                                               .header = header_->Widget(),
                                                               .body = body_,
                                                               .bodyLayout = bodyLayout_,
                                                               .quadrants = quadrants_.get(),
                                                               .cores = cores_.get(),
                                                               .processes = processes_.get()});

    // Needs the sections to exist, and comes before the size is measured below, since the fonts
    // decide how much room the content takes.
    ApplySkinStyle();

    animationFastestMs_ = kFastestAnimationMs;
    animationTimer_.setInterval(kFastestAnimationMs);
    QObject::connect(&animationTimer_, &QTimer::timeout, this, [this] { AnimationTick(); });
    TrackSurfacePresence(this);
    settleTimer_.setSingleShot(true);
    settleTimer_.setInterval(kSettleMs);
    QObject::connect(&settleTimer_, &QTimer::timeout, this, [this] {
        rememberedPosition_ = pos();
        if (placementSettled) placementSettled();
    });
    movedByWindowSystemTimer_.setSingleShot(true);
    movedByWindowSystemTimer_.setInterval(kSettleMs);
    QObject::connect(&movedByWindowSystemTimer_, &QTimer::timeout, this, [this] {
        if (placementChanged) placementChanged();
    });

    // The layout is activated first so that adjustSize measures the styled content. A resizable
    // window then grows, if needed, to the height its process rows and core grid prefer, and is
    // reflowed at that size.
    outerLayout_->activate();
    adjustSize();
    if (resizable_) {
        layout_->FollowHeight();
        resize(width, std::max(height(), PreferredHeight(width, processRowCount, true)));
        layout_->ReflowForSize();
    }
    // A circle needs equal sides, so the longer one wins and nothing is cut from the measured
    // content.
    if (description.shape == core::SkinShape::circle) {
        const int side = std::max(height(), width);
        setFixedSize(side, side);
    }
    UpdateShapeMask();
}

// Defined where the section headers are included: destroying the unique_ptr members needs their
// complete types.
PopoutWindow::~PopoutWindow() = default;

// Replaces the whole set. A seam left empty falls back to the real screens, clock, platform name
// or window call.
void PopoutWindow::SetSeams(PopoutSeams seams) { seams_ = std::move(seams); }

// The primary screen comes first, because ClampToScreen falls back on the front entry. These are
// work areas, without the space that panels reserve.
std::vector<QRect> PopoutWindow::ScreenAreas() const {
    if (seams_.screenAreas) return seams_.screenAreas();
    std::vector<QRect> areas;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) areas.push_back(primary->availableGeometry());
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != primary) areas.push_back(screen->availableGeometry());
    return areas;
}

// Both TakeRows and AnimateRows are given this clock, so the start of a glow and its later steps
// are measured on the same time line.
std::int64_t PopoutWindow::NowMs() const {
    return seams_.monotonicMs ? seams_.monotonicMs() : SteadyMs();
}

QString PopoutWindow::PlatformName() const {
    return seams_.platformName ? seams_.platformName() : QGuiApplication::platformName();
}

int PopoutWindow::GlowBand() const {
    return skin_.skin.windowGlow ? Ceil(skin_.skin.windowGlow->radius) : 0;
}

// Skin lengths are plain pixels; only the window's own 289 follows the design scale.
int PopoutWindow::FixedWidth() const {
    // With a scale of 1.25, insets of 3 on each side and a glow radius of 8 this is 361 + 6 + 16 =
    // 383.
    const core::SkinInsets& inset = skin_.skin.frameInset;
    return Scaled(kBaseWidth) + Ceil(inset.leading + inset.trailing) + 2 * GlowBand();
}

Qt::WindowFlags PopoutWindow::ModeFlags(int mode) {
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
    if (mode == int(PopoutMode::Desktop)) flags |= Qt::WindowStaysOnBottomHint;
    if (mode == int(PopoutMode::Topmost)) flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

// Stores the mode even for Off, so the header's mode link reports it. A position remembered while
// hidden is applied here, clamped again because the screens may have changed meanwhile.
void PopoutWindow::ApplyMode(int mode) {
    mode_ = mode;
    if (mode == int(PopoutMode::Off)) {
        hide();
        return;
    }
    const Qt::WindowFlags flags = ModeFlags(mode);
    // Changing the flags of a window hides it, so they are set only when they differ, and show()
    // below brings it back.
    if (windowFlags() != flags) setWindowFlags(flags);
    // A remembered position of exactly 0,0 counts as none, and the window is then not moved.
    if (rememberedPosition_ != QPoint(0, 0)) {
        rememberedPosition_ = ClampToScreen(rememberedPosition_, size());
        move(rememberedPosition_);
    }
    show();
}

void PopoutWindow::SetPosition(QPoint position) {
    // Stored before the move, so that moveEvent finds pos() equal to it and does not take the move
    // for the window manager's. A hidden window only remembers; ApplyMode moves it.
    rememberedPosition_ = position;
    if (isVisible()) move(position);
}

// A position whose top strip, at most 44 pixels high, touches any work area is kept as it is, even
// if the rest hangs off screen. Otherwise the window is pulled into the first area.
QPoint PopoutWindow::ClampToScreen(QPoint position, QSize size) const {
    const std::vector<QRect> areas = ScreenAreas();
    // The top strip is what the user grabs to drag the window back.
    const QRect probe(position, QSize(size.width(), std::min(size.height(), 44)));
    for (const QRect& area : areas)
        if (probe.intersects(area)) return position;
    if (areas.empty()) return position;
    const QRect& primary = areas.front();
    // QRect::right() is the last pixel inside, hence the + 1: on an area from 0 to 1919 a window
    // 300 wide stops at 1620. The outer max lets the left edge win when the window is wider than
    // the area.
    const int x =
        std::max(primary.left(), std::min(position.x(), primary.right() - size.width() + 1));
    const int y =
        std::max(primary.top(), std::min(position.y(), primary.bottom() - size.height() + 1));
    return {x, y};
}

// Stricter than ClampToScreen: the whole window is moved into the work area it overlaps most.
// Returns true only if it moved; a hidden window or one that overlaps no area stays put.
bool PopoutWindow::KeepInsideWorkArea() {
    if (!isVisible()) return false;
    const QRect window(pos(), size());
    QRect area;
    qint64 overlap = 0;
    for (const QRect& candidate : ScreenAreas()) {
        const QRect common = candidate.intersected(window);
        // Widened before multiplying, so the product of two large sides cannot overflow an int.
        const qint64 covered = qint64(common.width()) * common.height();
        if (!common.isEmpty() && covered > overlap) {
            overlap = covered;
            area = candidate;
        }
    }
    if (area.isEmpty()) return false;
    const QPoint inside(
        std::max(area.left(), std::min(window.left(), area.right() - window.width() + 1)),
        std::max(area.top(), std::min(window.top(), area.bottom() - window.height() + 1)));
    if (inside == window.topLeft()) return false;
    SetPosition(inside);
    return true;
}

// Reads the "x,y" text that PositionText writes. Text with another number of parts or a part that
// is not a whole number changes nothing; empty parts are kept, so "5," fails on its second number.
void PopoutWindow::RestorePosition(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 2) return;
    bool xOk = false;
    bool yOk = false;
    const int x = parts[0].toInt(&xOk, 10);
    const int y = parts[1].toInt(&yOk, 10);
    if (!xOk || !yOk) return;
    SetPosition(ClampToScreen(QPoint(x, y), size()));
}

QString PopoutWindow::PositionText() const { return QStringLiteral("%1,%2").arg(x()).arg(y()); }

QString PopoutWindow::SizeText() const {
    return QStringLiteral("%1,%2").arg(width()).arg(height());
}

void PopoutWindow::SetOpacity(bool opaqueOnHover, double opacity) {
    // The lower bound keeps the window from fading out of sight: 0 becomes 0.15.
    opacity_ = std::clamp(opacity, 0.15, 1.0);
    opaqueOnHover_ = opaqueOnHover;
    setWindowOpacity(opaqueOnHover_ && testAttribute(Qt::WA_UnderMouse) ? 1.0 : opacity_);
}

void PopoutWindow::enterEvent(QEnterEvent* event) {
    if (opaqueOnHover_) setWindowOpacity(1.0);
    QWidget::enterEvent(event);
}

void PopoutWindow::leaveEvent(QEvent* event) {
    setWindowOpacity(opacity_);
    // During a resize the pointer may run ahead of the edge and leave the window; the resize
    // cursor stays until that ends.
    if (!pointer_->Resizing()) unsetCursor();
    QWidget::leaveEvent(event);
}

void PopoutWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The opacity is set again on each show, and the tick restarts the timer that hideEvent
    // stopped.
    setWindowOpacity(opaqueOnHover_ && testAttribute(Qt::WA_UnderMouse) ? 1.0 : opacity_);
    AnimationTick();
}

void PopoutWindow::hideEvent(QHideEvent* event) {
    animationTimer_.stop();
    QWidget::hideEvent(event);
}

void PopoutWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Reflows only once the layout follows the height, which the constructor turns on for
    // resizable windows alone.
    if (layout_->FollowsHeight()) layout_->ReflowForSize();
    UpdateShapeMask();
    // A resize by the window system ends with the size stored once it has settled.
    if (resizable_ && isVisible()) settleTimer_.start();
}

void PopoutWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Every move the popout makes itself goes through the remembered position first; any other
    // is the window manager's (an Alt+drag, a keyboard move), stored once the burst of moves a
    // drag sends has stopped.
    if (!isVisible() || pointer_->Busy() || pos() == rememberedPosition_) return;
    // Remembering it at once makes a repeated event for the same place return early. Each new
    // place restarts the timer, so placementChanged runs once, after the last move.
    rememberedPosition_ = pos();
    movedByWindowSystemTimer_.start();
}

void PopoutWindow::SetBloomMultiplier(double multiplier) {
    quadrants_->SetBloomMultiplier(multiplier);
}

// A rate of 0 stops the animation through the tick below and leaves the last interval stored.
void PopoutWindow::SetVisualFrameRate(std::uint32_t rate) {
    visualFrameRate_ = rate;
    if (rate != 0) {
        // 1000 / rate rounded up, in 64 bits so that a huge rate cannot overflow the sum. A rate
        // of 24 gives 1023 / 24 = 42 ms; 60 gives 17, which the floor raises to 33.
        const auto interval = (std::uint64_t(rate) + 999) / rate;
        animationFastestMs_ = int(std::max<std::uint64_t>(interval, kFastestAnimationMs));
        animationTimer_.setInterval(animationFastestMs_);
    }
    AnimationTick();
}

void PopoutWindow::SetRowAnimationsEnabled(bool on) {
    // SetAnimationsEnabled stands first in the condition so that it runs for both values; only
    // switching off needs a tick at once.
    if (processes_->SetAnimationsEnabled(on) && !on) AnimationTick();
}

void PopoutWindow::SetFrameRate(int framesPerSecond) {
    // Negative rates become 0, which stops the animation, instead of wrapping to a huge unsigned
    // rate.
    SetVisualFrameRate(std::uint32_t(std::max(framesPerSecond, 0)));
}

void PopoutWindow::SetGlowStrength(double strength) { SetBloomMultiplier(strength); }

// The timer's whole cycle: AnimateRows brings the glows up to now and returns when the next step
// is due, or nothing, and that answer sets or stops the timer.
void PopoutWindow::AnimationTick() { UpdateAnimationTimer(processes_->AnimateRows(NowMs())); }

void PopoutWindow::UpdateAnimationTimer(std::optional<std::int64_t> nextStepMs) {
    // The timer runs only with a nonzero rate, a step still to come and a present surface, so an
    // idle or unseen popout causes no wake-ups.
    const bool run = visualFrameRate_ != 0 && nextStepMs && IsSurfacePresent(this);
    if (run) {
        // The row glows change only at the fade grid's lines.
        WakeForNextFadeStep(animationTimer_, *nextStepMs, animationFastestMs_);
    } else if (animationTimer_.isActive()) {
        animationTimer_.stop();
    }
}

// The tick serves both directions, since UpdateAnimationTimer checks the presence itself; the
// owner is told only of the return.
void PopoutWindow::SurfacePresenceChanged(bool present) {
    AnimationTick();
    if (present && presenceRegained) presenceRegained();
}

// The glows are forgotten before the tick, so it works them out anew under the changed style.
// Children are updated one by one, as restyling need not repaint each of them.
void PopoutWindow::ReapplySkin() {
    ApplySkinStyle();
    processes_->ForgetGlows();
    AnimationTick();
    for (QWidget* child : findChildren<QWidget*>()) child->update();
    update();
}

// The metrics reach the window and its children first, because the restyling and the measuring
// after it depend on the scaled fonts.
void PopoutWindow::ApplyDesignScale() {
    ApplyDesignMetrics(this);
    updateGeometry();
    for (QWidget* child : findChildren<QWidget*>()) {
        ApplyDesignMetrics(child);
        child->updateGeometry();
    }
    ReapplySkin();
    if (resizable_) {
        // Reflowed before the resize so that the minimum sizes match the new scale, and after it
        // to lay the content out in the final size.
        layout_->ReflowForSize();
        resize(std::max(width(), minimumWidth()), std::max(height(), minimumHeight()));
        layout_->ReflowForSize();
    } else {
        // A circular skin had both sides pinned by setFixedSize. Unless the height is released
        // here, adjustSize could not follow the new content.
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        setFixedWidth(FixedWidth());
        outerLayout_->invalidate();
        outerLayout_->activate();
        adjustSize();
        // The figures' widths follow the new sizes and the new window width.
        quadrants_->FitTileWidths();
        quadrants_->FitAuxiliaryWidths();
        // Names are cut again to the new widths.
        processes_->Populate(false);
    }
    if (skin_.skin.shape == core::SkinShape::circle) {
        const int side = std::max(width(), height());
        setFixedSize(side, side);
    }
    UpdateShapeMask();
}

int PopoutWindow::VisibleProcessRowCount() const { return processes_->VisibleRowCount(); }

int PopoutWindow::ProcessRowCount() const { return processes_->RowCount(); }

QPushButton* PopoutWindow::CloseButton() const { return header_->CloseButton(); }

int PopoutWindow::MeterStripHeight(int width, const core::PopoutSkin& skin) {
    return PopoutLayout::MeterStripHeight(width, skin);
}

int PopoutWindow::HeightForWidth(int width) const {
    return layout_ ? layout_->HeightForWidth(width) : 1;
}

int PopoutWindow::PreferredHeight(int width, int rows, bool withCoreGrid) const {
    return layout_ ? layout_->PreferredHeight(width, rows, withCoreGrid) : 1;
}

// The process section takes its rows before the visible count is settled, and Populate comes last,
// when the rows and their widths are known.
void PopoutWindow::ApplyReadout(const PopoutReadout& readout) {
    quadrants_->ApplyReadout(readout);
    cores_->ApplyReadout(readout, resizable_);
    quadrants_->ApplyAuxiliaryReadout(readout);
    processes_->TakeRows(readout.processes, NowMs());

    if (resizable_) {
        // Only the first readout may grow the window, and not if a size was restored or dragged by
        // hand. The max means that it never shrinks here.
        if (!initialFitDone_) {
            initialFitDone_ = true;
            if (!sizeRestored_)
                resize(width(),
                       std::max(height(), PreferredHeight(width(), ProcessRowCount(), true)));
        }
        layout_->ReflowForSize();
    } else {
        processes_->SetVisibleRows(ProcessRowCount());
        processes_->EnsureRows(ProcessRowCount());
    }
    processes_->Populate(true);
}

// Reads the "width,height" text of SizeText; malformed or out-of-range text leaves the size alone.
// Fixed windows ignore it, as their size comes from the skin.
void PopoutWindow::RestoreSize(const QString& text) {
    if (!resizable_) return;
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 2) return;
    bool widthOk = false;
    bool heightOk = false;
    int w = parts[0].toInt(&widthOk, 10);
    int h = parts[1].toInt(&heightOk, 10);
    if (!widthOk || !heightOk || w < 1 || w > kLargestSavedSide || h < 1 || h > kLargestSavedSide)
        return;

    // The window's own screen, or the primary one while it has none.
    QRect area;
    if (seams_.screenAreas) {
        const std::vector<QRect> areas = seams_.screenAreas();
        // The first area is the fallback when no area contains the window's centre.
        if (!areas.empty()) area = areas.front();
        for (const QRect& candidate : areas)
            if (candidate.contains(geometry().center())) area = candidate;
    } else if (QScreen* screen =
                   this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    if (area.isValid()) {
        w = std::min(w, area.width());
        h = std::min(h, area.height());
    }
    // Applied after the screen limit, so on a very narrow screen the minimum width wins.
    w = std::max(w, Scaled(kResizableMinimumWidth));

    sizeRestored_ = true;
    resize(w, h);
    layout_->ReflowForSize();
    // The reflow at the new width may have changed the minimum height, so it is read only now and
    // the window is sized once more.
    resize(w, std::max(h, minimumHeight()));
}

}  // namespace kavo::host::linux_client
