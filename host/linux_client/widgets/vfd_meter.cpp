/*
 * Draws a percentage as a row or column of glowing cells, and animates it from inside its own
 * painting. Setters store state in Impl and request a repaint. Each paint fetches the cached
 * layout, draws the texts, advances the glide and the afterglow by the elapsed time, and then
 * draws the cells. That step also starts or stops the frame timer, whose timeout does nothing but
 * request the next paint, so a meter at rest costs no frames. The order within a paint matters:
 * the layout fixes the cell count, the step sizes the afterglow to it, and the cell painter reads
 * that afterglow.
 */
#include "host/linux_client/widgets/vfd_meter.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>

#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/widgets/announcement_clock.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/kept_text_line.h"
#include "host/linux_client/widgets/painting.h"
#include "host/linux_client/widgets/store_if_changed.h"
#include "host/linux_client/widgets/value_announcer.h"
#include "host/linux_client/widgets/vfd_cells.h"

namespace kavo::host::linux_client {
namespace {

// ln(0.05) / 0.1 s: the glide covers 95 % of the remaining distance every 100 ms.
constexpr double kVfdMeterGlideRate = -29.957322735539908;
// Time for a cell to fade from full to dark once the fill has left it; a 17 ms frame takes away
// about 0.077.
constexpr double kVfdMeterFadeSeconds = 0.22;
// Percentage points. The exponential glide only approaches its target, so a remainder this small
// is dropped to let the animation end: a fall from 100 to 0 lands after about 254 ms.
constexpr double kVfdMeterSnap = 0.05;
// Cell length and gap are not multiplied by the UI scale: a longer meter gets more cells, not
// longer ones.
constexpr int kVfdMeterCell = 8;
constexpr int kVfdMeterGap = 2;
constexpr double kVfdMeterMaxPad = 15.75;

int VfdMeterScaled(double designPixels) {
    return int(std::lround(designPixels * CurrentDesignMetrics().uiScale));
}

// A missing value and NaN both read as 0. NaN has to be caught first: std::clamp would pass it
// through, and as it equals nothing, not even itself, the fill would never count as having reached
// its target.
double VfdMeterClampPercent(const std::optional<double>& value) {
    if (!value || std::isnan(*value)) return 0.0;
    return std::clamp(*value, 0.0, 100.0);
}

// Milliseconds per frame, rounded up: 60 gives 1059 / 60 = 17. The rate must not be 0; both
// callers test for that first.
int VfdMeterFrameInterval(int rate) { return (rate + 999) / rate; }

// Count, length and centring offset of the cells along a length of `along` pixels.
struct VfdMeterRun {
    int count;
    double length;
    double offset;
};

// Fits whole cells with gaps between them and centres the rest. For 100 pixels, 102 / 10 gives 10
// cells, which use 80 + 18 = 98, so the offset is 1. A length under one cell gives a single
// shortened cell, and zero or a negative length still gives one cell of 1 pixel, so the count is
// at least 1.
VfdMeterRun VfdMeterCellRun(double along) {
    if (along <= 1) return {1, 1, 0};
    if (along < kVfdMeterCell) return {1, along, 0};
    const int n =
        std::max(1, int(std::floor((along + kVfdMeterGap) / (kVfdMeterCell + kVfdMeterGap))));
    const double used = n * double(kVfdMeterCell) + kVfdMeterGap * double(n - 1);
    return {n, double(kVfdMeterCell), std::max(0.0, (along - used) / 2)};
}

}  // namespace

struct VfdMeterWidget::Impl {
    Qt::Orientation orientation;
    QString title;
    // The value as given, unclamped; targetFill is its clamped form and displayedFill is what the
    // cells show on the way there.
    std::optional<double> value;
    QString valueText = QString(QChar(0x2014));
    QString reservedValueText;
    QString contentKey;
    int readoutPixelSize = 12;
    bool readoutVisible = true;
    QColor color = QColor(54, 211, 102);
    double bloomStrength = 1.0;
    bool colorKeyed = false;
    int frameRate = 60;
    double displayedFill = 0;
    double targetFill = 0;
    // False until a first value is taken over; that value is shown at once instead of gliding up
    // from 0.
    bool initialised = false;
    // Set when the target moves; the next step then leaves the fill where it is, and the glide
    // begins with the step after it.
    bool retargetPending = false;
    // One entry per cell: 1 while lit, then falling to 0. StepAnimation keeps its size equal to
    // the cell count.
    std::vector<double> afterglow;
    bool animating = false;
    bool animationEnabled = true;
    QElapsedTimer animationClock;
    // Milliseconds on animationClock; 0 means no step yet and makes the next step take no time.
    qint64 lastStepTime = 0;
    qint64 forcedStepTime = 0;
    bool forcedStepPending = false;
    // Made by the first step that needs it, as a child of the widget, which deletes it.
    QTimer* frameTimer = nullptr;
    VfdCellLayerCache cache;
    KeptTextLine titleLine;
    KeptTextLine readoutLine;
    AnnouncementGate announcements;

    // What the layout was made from; a paint at up to 60 frames a second reuses it.
    struct LayoutKey {
        // The key holds what MakeLayout reads, except the orientation, which is set once in the
        // constructor. Anything new that MakeLayout reads has to be added here, or a stale layout
        // would be reused.
        QSize size;
        QFont font;
        double uiScale = 0;
        int readoutPixelSize = 0;
        bool readoutVisible = false;
        QString valueText;
        QString reservedValueText;
        bool operator==(const LayoutKey&) const = default;
    };
    std::optional<LayoutKey> layoutKey;
    VfdMeterLayout layout;
    // Filled by MakeLayout along with the layout, so it is valid only after CachedLayout has run.
    QFont titleFont;

    // Leaves out cells at exactly 1: they are lit and steady and need no further frames.
    bool SomeAfterglowFading() const {
        return std::any_of(afterglow.begin(), afterglow.end(),
                           [](double a) { return a > 0 && a < 1; });
    }
    bool SomeAfterglowLit() const {
        return std::any_of(afterglow.begin(), afterglow.end(), [](double a) { return a > 0; });
    }
    void StopFrameTimer() {
        if (frameTimer && frameTimer->isActive()) frameTimer->stop();
    }
};

VfdMeterWidget::VfdMeterWidget(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), impl_(std::make_unique<Impl>()) {
    impl_->orientation = orientation;
    MarkPaintedWidget(this);
    impl_->animationClock.start();
}

// Defined here because unique_ptr needs the complete Impl to delete it.
VfdMeterWidget::~VfdMeterWidget() = default;

QSize VfdMeterWidget::minimumSizeHint() const {
    if (impl_->orientation == Qt::Vertical) return QSize(VfdMeterScaled(34), VfdMeterScaled(140));
    return QSize(VfdMeterScaled(140), VfdMeterScaled(36));
}

void VfdMeterWidget::SetTitle(const QString& title) {
    if (StoreIfChanged(impl_->title, title)) update();
}

void VfdMeterWidget::SetReservedValueText(const QString& text) {
    if (StoreIfChanged(impl_->reservedValueText, text)) update();
}

void VfdMeterWidget::SetReadoutPixelSize(int pixels) {
    if (pixels <= 0 || pixels == impl_->readoutPixelSize) return;
    impl_->readoutPixelSize = pixels;
    updateGeometry();
    update();
}

void VfdMeterWidget::SetReadoutVisible(bool visible) {
    if (StoreIfChanged(impl_->readoutVisible, visible)) update();
}

void VfdMeterWidget::SetColor(const QColor& color) {
    if (StoreIfChanged(impl_->color, color)) update();
}

bool VfdMeterWidget::ColorKeyed() const { return impl_->colorKeyed; }

void VfdMeterWidget::SetColorKeyed(bool keyed) {
    if (StoreIfChanged(impl_->colorKeyed, keyed)) update();
}

// Levels map linearly to a strength of 0 to 1: 4 gives 0.5, and 8 or more gives 1.
void VfdMeterWidget::SetBloomLevel(double level) {
    const double strength = std::clamp(level * 0.125, 0.0, 1.0);
    if (StoreIfChanged(impl_->bloomStrength, strength)) update();
}

void VfdMeterWidget::SetFrameRate(int framesPerSecond) {
    // A negative rate is no rate: it would otherwise divide into a negative timer interval.
    const int rate = std::max(0, framesPerSecond);
    Impl& d = *impl_;
    if (!StoreIfChanged(d.frameRate, rate)) return;
    const bool enabled = rate != 0;
    if (enabled != d.animationEnabled) {
        d.animationEnabled = enabled;
        // Without animation there is no glide to finish, so the fill jumps to its target.
        if (!enabled) {
            d.targetFill = std::clamp(d.targetFill, 0.0, 100.0);
            d.displayedFill = d.targetFill;
            d.initialised = true;
            d.retargetPending = false;
        }
        d.animating = d.displayedFill != d.targetFill || d.SomeAfterglowLit();
    }
    // A running timer takes the new interval at once. A stopped one is not started here: the
    // repaint requested below does that if something still moves.
    if (d.frameTimer) {
        if (rate != 0)
            d.frameTimer->setInterval(VfdMeterFrameInterval(rate));
        else
            d.frameTimer->stop();
    }
    update();
}

const QString& VfdMeterWidget::ContentKey() const { return impl_->contentKey; }

// Forgets the fill but keeps the value. The next SetValue or, if the value stays the same, the
// next animation step then jumps straight to it. Set the new value before the next paint:
// otherwise that paint takes over the old value, and the new one glides from there.
void VfdMeterWidget::SetContentKey(const QString& key) {
    Impl& d = *impl_;
    if (!StoreIfChanged(d.contentKey, key)) return;
    d.displayedFill = d.targetFill = 0;
    d.initialised = false;
    d.retargetPending = false;
    // Empties the glow and frees its memory, so no cell lit for the old content fades out under
    // the new.
    std::vector<double>().swap(d.afterglow);
    d.animating = false;
    d.animationEnabled = d.frameRate != 0;
    if (d.frameRate == 0) d.initialised = true;
    d.lastStepTime = d.animationClock.elapsed();
    update();
}

// Applies to one step only, and negative times count as 0. If that step is the first after a new
// target, it fades cells but does not move the fill.
void VfdMeterWidget::ForceNextStepElapsed(qint64 milliseconds) {
    impl_->forcedStepTime = std::max<qint64>(0, milliseconds);
    impl_->forcedStepPending = true;
}

// An unchanged value causes neither a repaint nor an announcement. A change from 120 to 130 passes
// that test, but both clamp to 100, so the target stays.
void VfdMeterWidget::SetValue(std::optional<double> percent) {
    Impl& d = *impl_;
    if (!StoreIfChanged(d.value, percent)) return;
    const double target = VfdMeterClampPercent(percent);
    if (d.animationEnabled && d.initialised) {
        if (target != d.targetFill) {
            d.targetFill = target;
            d.retargetPending = true;
        }
    } else {
        d.displayedFill = d.targetFill = target;
        d.initialised = true;
    }
    d.animating = d.displayedFill != d.targetFill || d.SomeAfterglowFading();
    // Restarts the step time, so that a long rest before this call is not counted: otherwise the
    // cells a drop leaves behind would lose their whole afterglow in the first step.
    d.lastStepTime = d.animationClock.elapsed();
    update();
    Announce();
}

void VfdMeterWidget::SetValueText(const QString& text) {
    if (!StoreIfChanged(impl_->valueText, text)) return;
    update();
    Announce();
}

// Called for changes of the number and of its text. The gate judges the text, while the
// announcement carries the number, with 0 for a missing value.
void VfdMeterWidget::Announce() {
    Impl& d = *impl_;
    const QVariant announcedValue(d.value ? *d.value : 0.0);
    const QString spoken = ValueTextOrUnavailable(d.valueText);
    if (!QAccessible::isActive()) return;
    if (d.announcements.Admit(spoken, AnnouncementClockNow()))
        AnnounceValueChange(this, announcedValue);
}

const QString& VfdMeterWidget::Title() const { return impl_->title; }
const QString& VfdMeterWidget::ValueText() const { return impl_->valueText; }
const std::optional<double>& VfdMeterWidget::Value() const { return impl_->value; }
double VfdMeterWidget::DisplayedFill() const { return impl_->displayedFill; }
const std::vector<double>& VfdMeterWidget::Afterglow() const { return impl_->afterglow; }
const VfdCellLayerCache& VfdMeterWidget::CellLayerCache() const { return impl_->cache; }

bool VfdMeterWidget::FrameTimerRunning() const {
    return impl_->frameTimer && impl_->frameTimer->isActive();
}

double VfdMeterWidget::BloomStrength() const { return impl_->bloomStrength; }

VfdMeterLayout VfdMeterWidget::Layout() const { return CachedLayout(); }

// Const, yet it refreshes the cache, which works because Impl sits behind a pointer. The reference
// is to the one stored layout, which a later call overwrites when a key field has changed. The key
// is empty before the first call and so matches nothing.
const VfdMeterLayout& VfdMeterWidget::CachedLayout() const {
    Impl& d = *impl_;
    Impl::LayoutKey key{size(),
                        font(),
                        CurrentDesignMetrics().uiScale,
                        d.readoutPixelSize,
                        d.readoutVisible,
                        d.valueText,
                        d.reservedValueText};
    if (d.layoutKey == key) return d.layout;
    d.layout = MakeLayout(d.titleFont);
    d.layoutKey = std::move(key);
    return d.layout;
}

VfdMeterLayout VfdMeterWidget::MakeLayout(QFont& titleFont) const {
    const Impl& d = *impl_;
    const double s = CurrentDesignMetrics().uiScale;
    VfdMeterLayout layout;
    // Right and bottom are the last pixels inside the widget, as QRect's two-point constructor
    // expects; widths and heights therefore add 1.
    const int left = 0, top = 0, right = width() - 1, bottom = height() - 1;

    titleFont = font();
    titleFont.setPixelSize(std::max(1, VfdMeterScaled(11)));
    QFont readoutFont = font();
    readoutFont.setPixelSize(std::max(1, VfdMeterScaled(d.readoutPixelSize)));
    readoutFont.setWeight(QFont::Bold);
    const int th = QFontMetrics(titleFont).height();
    const int rh = QFontMetrics(readoutFont).height();
    layout.readoutFont = readoutFont;

    // From top to bottom: title, cells, value. The visibility flag and the reserved text are read
    // only by the horizontal branch below.
    if (d.orientation == Qt::Vertical) {
        layout.titleRect = QRect(QPoint(left, top), QPoint(right, top + th + 1));
        layout.readoutRect = QRect(QPoint(left, bottom - rh - 2), QPoint(right, bottom - 1));
        layout.readoutText =
            QFontMetrics(readoutFont).elidedText(d.valueText, Qt::ElideRight, right - left + 1);
        layout.readoutFlags = Qt::AlignHCenter | Qt::AlignBottom;
        const int cellTop = top + th + 2;
        const int cellBottom = bottom - rh - 2;
        const VfdMeterRun run = VfdMeterCellRun(cellBottom - cellTop + 1);
        const double w = right - left + 1;
        // A fifth of the width stays free on each side, up to the limit: a width of 34 gives 6.8
        // and cells 20.4 wide, a width of 100 gives 15.75 and cells 68.5 wide.
        const double inset = std::min(0.2 * w, kVfdMeterMaxPad);
        const double cellWidth = std::max(1.0, w - 2 * inset);
        for (int k = 0; k < run.count; ++k) {
            // Counts upwards, so that index 0 is the bottom cell: with no offset, cell 0 starts 8
            // pixels above cellBottom and cell 1 starts 18 above it.
            const double y = (cellBottom - run.offset) - (k + 1) * run.length - kVfdMeterGap * k;
            layout.cells.emplace_back(left + inset, y, cellWidth, run.length);
        }
        return layout;
    }

    int cellRight = right;
    if (d.readoutVisible) {
        QFont used = readoutFont;
        // The value column gets at most half the width.
        int w = (right - left + 1) / 2;
        int textWidth;
        if (d.reservedValueText.isEmpty()) {
            layout.readoutText = QFontMetrics(used).elidedText(d.valueText, Qt::ElideRight, w);
            textWidth = QFontMetrics(used).horizontalAdvance(layout.readoutText);
        } else {
            // Reserved text fixes the column width, so the cells keep their places while the value
            // changes. Without it the column is as wide as the drawn text, and the row of cells
            // changes with it.
            w = std::min(w, QFontMetrics(used).horizontalAdvance(d.reservedValueText));
            // Text wider than the column first falls back to a regular weight of at most 13 design
            // pixels; what still does not fit is elided.
            if (QFontMetrics(used).horizontalAdvance(d.valueText) > w) {
                used = font();
                used.setPixelSize(
                    std::max(1, int(std::lround(std::min(d.readoutPixelSize, 13) * s))));
                used.setWeight(QFont::Normal);
            }
            layout.readoutText = QFontMetrics(used).elidedText(d.valueText, Qt::ElideRight, w);
            textWidth = w;
        }
        layout.readoutFont = used;
        layout.readoutRect = QRect(QPoint(right - textWidth, top), QPoint(right - 1, bottom));
        layout.readoutFlags = Qt::AlignRight | Qt::AlignVCenter;
        cellRight = right - textWidth - VfdMeterScaled(8);
    }
    const int h = bottom - top + 1;
    // Aims at cells 12 design pixels high, centred. At scale 1, a height of 36 gives a pad of 12.
    // A height of 60 would give 24, is held at 15.75 and makes the cells 28.5 high. Below 12 the
    // cells take the full height.
    double pad = (h - 12 * s) / 2;
    int sideInset;
    if (pad < 0) {
        pad = 0;
        sideInset = 0;
    } else if (pad > kVfdMeterMaxPad) {
        pad = kVfdMeterMaxPad;
        sideInset = 16;
    } else {
        sideInset = int(std::lround(pad));
    }
    const int cellLeft = left + sideInset;
    cellRight -= sideInset;
    const VfdMeterRun run = VfdMeterCellRun(cellRight - cellLeft + 1);
    const double cellHeight = std::max(1.0, h - 2 * pad);
    for (int i = 0; i < run.count; ++i) {
        // The centring offset can be half a pixel, for example 0.5 for a length of 99; truncating
        // starts each cell on a whole pixel.
        const double x = std::trunc(cellLeft + run.offset + i * (run.length + kVfdMeterGap));
        layout.cells.emplace_back(x, top + pad, run.length, cellHeight);
    }
    return layout;
}

// Runs once per paint, before the cells are drawn. It takes over the target, moves the fill,
// updates the glow of each cell and decides whether another frame is needed.
void VfdMeterWidget::StepAnimation(int cellCount) {
    Impl& d = *impl_;
    const qint64 now = d.animationClock.elapsed();
    qint64 dt = d.lastStepTime != 0 ? now - d.lastStepTime : 0;
    if (d.forcedStepPending) {
        d.forcedStepPending = false;
        dt = d.forcedStepTime;
    }
    d.lastStepTime = now;

    // Read again from the value because SetContentKey clears the target without clearing the
    // value.
    const double target = VfdMeterClampPercent(d.value);
    if (d.animationEnabled) {
        if (d.initialised && target != d.targetFill) {
            d.targetFill = target;
            d.retargetPending = true;
        } else if (!d.initialised) {
            d.displayedFill = d.targetFill = target;
            d.initialised = true;
        }
    } else {
        d.displayedFill = d.targetFill = target;
        d.initialised = true;
        d.retargetPending = false;
    }

    const std::size_t n = std::size_t(std::max(0, cellCount));
    // A different cell count drops fades in progress, since an index no longer means the same
    // place; lit cells are set again below.
    if (d.afterglow.size() != n) d.afterglow.assign(n, 0.0);
    const double t = std::max(0.0, double(dt) / 1000.0);

    if (d.displayedFill != d.targetFill) {
        if (d.retargetPending) {
            d.retargetPending = false;
        } else {
            // Scaling the remaining distance by an exponential makes the result independent of the
            // frame rate: two steps of 50 ms equal one of 100 ms. From 0 towards 80, 100 ms leaves
            // 5 % of the distance, so the fill stands at 76.
            d.displayedFill =
                d.targetFill + (d.displayedFill - d.targetFill) * std::exp(kVfdMeterGlideRate * t);
            if (std::fabs(d.displayedFill - d.targetFill) <= kVfdMeterSnap)
                d.displayedFill = d.targetFill;
        }
    }

    std::size_t lit = 0;
    // Rounded up, so that any fill above 0 lights at least one cell: with 10 cells, 1 % lights one
    // and 31 % lights four.
    if (d.displayedFill > 0)
        lit = std::min(n, std::size_t(std::ceil(double(n) * d.displayedFill / 100.0)));
    bool fading = false;
    for (std::size_t i = 0; i < n; ++i) {
        double& a = d.afterglow[i];
        // Cells light at full strength at once; only going dark takes time.
        if (i < lit) {
            a = 1.0;
        } else if (a > 0) {
            a = std::max(0.0, a - t / kVfdMeterFadeSeconds);
            fading = fading || a > 0;
        }
    }
    d.animating = d.displayedFill != d.targetFill || fading;

    // The timer runs only while something moves on a present surface. Its timeout leads to a paint
    // and so back here, where it is stopped once the fill has arrived and the last cell is dark.
    if (d.animating && d.frameRate != 0 && IsSurfacePresent(this)) {
        if (!d.frameTimer) {
            d.frameTimer = new QTimer(this);
            d.frameTimer->setInterval(VfdMeterFrameInterval(d.frameRate));
            connect(d.frameTimer, &QTimer::timeout, this, [this] { update(); });
        }
        if (!d.frameTimer->isActive()) d.frameTimer->start();
    } else {
        d.StopFrameTimer();
    }
}

void VfdMeterWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Over a known solid ground the meter fills that ground itself, so each frame of its
    // animation repaints the meter alone instead of every ancestor's ground under it first.
    const std::optional<QColor> under = SolidGroundUnder(this);
    KeepOpaquePaint(this, under.has_value());
    if (under) painter.fillRect(rect(), *under);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor textColour = DisplayTextColor(impl_->color);
    // Has to come before the title is drawn, because it also sets titleFont.
    const VfdMeterLayout& layout = CachedLayout();
    painter.setPen(textColour);
    if (impl_->orientation == Qt::Vertical) {
        impl_->titleLine.Draw(&painter, layout.titleRect, Qt::AlignHCenter | Qt::AlignTop,
                              impl_->title, impl_->titleFont);
    }
    // Null for a horizontal meter whose value is hidden.
    if (!layout.readoutRect.isNull()) {
        impl_->readoutLine.Draw(&painter, layout.readoutRect, Qt::Alignment(layout.readoutFlags),
                                layout.readoutText, layout.readoutFont);
    }
    // Stepping first gives the painter a glow entry for each cell and this frame's values.
    StepAnimation(int(layout.cells.size()));
    PaintCells(&painter, layout.cells);
}

void VfdMeterWidget::PaintCells(QPainter* painter, const std::vector<QRectF>& cells) {
    VfdCellPaintState state;
    state.color = impl_->color;
    state.colorKeyed = impl_->colorKeyed;
    state.bloomStrength = impl_->bloomStrength;
    // Points at the live glow values, not a copy; they have to stay unchanged until the painter
    // returns.
    state.afterglow = &impl_->afterglow;
    state.windowColor = palette().color(QPalette::Window);
    state.widgetSize = size();
    PaintVfdCells(painter, cells, state, impl_->cache);
}

void VfdMeterWidget::hideEvent(QHideEvent* event) {
    // The fill and the glow are kept. The time spent hidden counts in the first step once shown,
    // so after a long absence an unfinished glide ends there.
    impl_->StopFrameTimer();
    // The unlit layer is the size of the meter and the sprites are many: a page the user left
    // should not hold them. The first paint once shown draws them again.
    impl_->cache = VfdCellLayerCache{};
    QWidget::hideEvent(event);
}

// The repaint on return runs a step, which restarts the timer if the animation is unfinished.
void VfdMeterWidget::SurfacePresenceChanged(bool present) {
    if (present)
        update();
    else
        impl_->StopFrameTimer();
}

}  // namespace kavo::host::linux_client
