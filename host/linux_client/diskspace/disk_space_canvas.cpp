/*
 * Draws the disk usage map as movable shaded balls (view 0) or a grid of coloured blocks (view 1),
 * and draws the small category swatches. The setters store their input in Impl, hand the balls to
 * the bubble layout and call KickAnimation, which starts a timer while the layout is unsettled.
 * Each tick advances the layout and asks for a repaint, and stops the timer once the balls settle
 * or the widget is out of sight. Painting reads the same state and keeps a shaded image per ball
 * between frames. The colour and pattern helpers are shared by both views and the swatches.
 */
#include "host/linux_client/diskspace/disk_space_canvas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRadialGradient>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/widgets/application_font.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/store_if_changed.h"

namespace kavo::host::linux_client {
namespace {

constexpr int kPatternSize = 96;
// Index 0 is the blank pattern, so the drawn ones are 1 to 6.
constexpr int kPatternCount = 7;

// Uses floor rather than truncation so that negative input also lands in 0 to 1: -0.25 gives 0.75.
// The u - v stripes depend on this.
double PatternFrac(double a) { return a - std::floor(a); }

// One repeat of a pattern spans 1.0 in u and in v. Cases 1 and 2 are opposite diagonals, 3 and 4
// are stripes along one axis, 5 is a grid and 6 is a centred dot of radius about 0.23, the square
// root of 0.055. Other numbers set no pixel.
bool PatternPixelSet(int pattern, double u, double v) {
    switch (pattern) {
        case 1:
            return PatternFrac(u + v) >= 0.5;
        case 2:
            return PatternFrac(u - v) >= 0.5;
        case 3:
            return PatternFrac(v) >= 0.5;
        case 4:
            return PatternFrac(u) >= 0.5;
        case 5:
            return PatternFrac(u) >= 0.62 || PatternFrac(v) >= 0.62;
        case 6: {
            const double du = PatternFrac(u) - 0.5;
            const double dv = PatternFrac(v) - 0.5;
            return du * du + dv * dv < 0.055;
        }
        default:
            return false;
    }
}

QImage BuildPatternImage(int pattern) {
    QImage image(kPatternSize, kPatternSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The image format stores premultiplied pixels and the loop writes them directly into the scan
    // line, so the ink has to be premultiplied too.
    const QRgb ink = qPremultiply(qRgba(0, 0, 0, 140));
    for (int py = 0; py < kPatternSize; ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        // Samples at the pixel centre and scales the image to four repeats, so one repeat is 24 of
        // the 96 pixels.
        const double v = (py + 0.5) / kPatternSize * 4.0;
        for (int px = 0; px < kPatternSize; ++px) {
            const double u = (px + 0.5) / kPatternSize * 4.0;
            if (PatternPixelSet(pattern, u, v)) line[px] = ink;
        }
    }
    return image;
}

// Expects g within 0 to 1: a channel above 255 would make the QColor invalid. PaintBlocks clamps
// before calling. The result is opaque whatever the alpha of the input.
QColor BlockShade(const QColor& colour, double g) {
    return QColor(int(colour.red() * g), int(colour.green() * g), int(colour.blue() * g));
}

QColor CanvasContrastColour(const QColor& colour) {
    const HighContrastPalette& palette = CurrentHighContrastPalette();
    return palette.active ? MapToHighContrast(colour, palette) : colour;
}

// Bounds of a clamp that may be empty: then the low end.
int InfoBoxClamp(int value, int low, int high) {
    // std::clamp has undefined behaviour when high is below low, which happens when the info box
    // is larger than the canvas leaves room for.
    return high < low ? low : std::clamp(value, low, high);
}

// Larger balls are shaded in place: a sprite of their size would cost more memory than time.
constexpr double kMaxSpriteRadius = 128.0;

// A shaded ball: lit from the upper left, an optional category pattern, a darker rim.
void PaintShadedBall(QPainter& painter, QPointF centre, double r, const QColor& base, int pattern) {
    const QRectF bounds(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    QRadialGradient shade(centre.x() - 0.35 * r, centre.y() - 0.35 * r, 1.15 * r);
    // The highlight sits 0.35 r up and left of the centre. Blending goes 35% toward white there
    // and 30% toward black at the gradient's outer edge, with the plain colour at 55% of the way.
    shade.setColorAt(0.0, BlendColorToward(base, 255, 0.35));
    shade.setColorAt(0.55, base);
    shade.setColorAt(1.0, BlendColorToward(base, 0, 0.3));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(bounds);

    if (pattern != 0) {
        // The saved state drops the clip again before the rim is drawn. The image is stretched to
        // the ball's bounds, so a ball shows the same number of repeats at any size.
        painter.save();
        QPainterPath clip;
        const double inset = 0.08 * r;
        clip.addEllipse(bounds.adjusted(inset, inset, -inset, -inset));
        painter.setClipPath(clip);
        painter.drawImage(bounds.toRect(), CategoryPatternPixmap(pattern));
        painter.restore();
    }

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(BlendColorToward(base, 0, 0.55), std::max(1.0, 0.08 * r), Qt::SolidLine,
                        Qt::SquareCap, Qt::BevelJoin));
    // The inset is half the pen width, so the outer edge of the rim falls on the ball's radius.
    // With r = 50 the pen is 4 wide and centred at 48, covering 46 to 50, and the pattern clip
    // ends at 46, where the rim starts. Below r = 12.5 the one-pixel minimum takes over.
    const double outlineInset = std::max(0.5, 0.04 * r);
    painter.drawEllipse(bounds.adjusted(outlineInset, outlineInset, -outlineInset, -outlineInset));
}

QImage BallSpriteImage(double r, const QColor& base, int pattern) {
    // Leaves at least two transparent pixels on each side for antialiased edges: r = 10 gives a 24
    // pixel image with the ball from 2 to 22. PaintBalls relies on the ball being centred in it.
    const int side = int(std::ceil(2.0 * r)) + 4;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintShadedBall(painter, QPointF(side / 2.0, side / 2.0), r, base, pattern);
    return image;
}

double CanvasElapsedSeconds(const QElapsedTimer& clock) { return double(clock.elapsed()) / 1000.0; }

}  // namespace

// Fills the first part of the grid, as large as the progress, and divides that part among the
// items by share. With progress 0.5 and shares 0.5, 0.3 and 0.2, the block at f = 0.3 has position
// 0.6, past the first item's 0.5, so it belongs to the second. Unfilled blocks get -1, as does the
// whole grid when there are no items.
void AssignCanvasBlocks(const std::vector<DiskSpaceCanvasItem>& items, double progress,
                        CanvasBlockOwners& owners) {
    // The floor avoids dividing by zero and keeps the first block filled when items exist at
    // progress 0.
    const double p = std::max(0.001, progress);
    std::size_t item = 0;
    double runningSum = items.empty() ? 0.0 : items[0].share;
    for (int j = 0; j < kCanvasBlockCount; ++j) {
        const double f = double(j) / kCanvasBlockCount;
        if (f > p || items.empty()) {
            owners[j] = -1;
            continue;
        }
        const double position = f / p;
        // The walk only moves forward, so the whole grid costs one pass over the items.
        while (runningSum <= position && item + 1 < items.size()) runningSum += items[++item].share;
        // When the shares add up to less than 1, the last item takes the remaining blocks, because
        // the walk stops there.
        owners[j] = std::int16_t(item);
    }
}

// The images are built together on the first call and live until the program ends, so the returned
// reference stays valid. Numbers out of range are clamped: -1 gives the blank image and 9 gives
// pattern 6.
const QImage& CategoryPatternPixmap(int pattern) {
    static const std::array<QImage, kPatternCount> images = [] {
        std::array<QImage, kPatternCount> built;
        for (int i = 0; i < kPatternCount; ++i) built[i] = BuildPatternImage(i);
        return built;
    }();
    return images[std::clamp(pattern, 0, kPatternCount - 1)];
}

bool CategoryPatternsShown() { return CurrentDesignMetrics().displayMode != 0; }

QColor BlendColorToward(const QColor& colour, int level, double fraction) {
    const auto blend = [&](int c) { return int(c + (level - c) * fraction); };
    const int r = blend(colour.red());
    const int g = blend(colour.green());
    const int b = blend(colour.blue());
    const auto inRange = [](int c) { return c >= 0 && c <= 255; };
    if (!inRange(r) || !inRange(g) || !inRange(b)) return QColor();
    return QColor(r, g, b);
}

QFont CanvasLabelFont() { return SystemFontAtApplicationSize(); }

QFont SmallApplicationFont() {
    QFont font = QApplication::font();
    // A font sized in pixels reports a point size of -1 and is returned unchanged. The result
    // never goes below one point.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(std::max(1.0, font.pointSizeF() - CurrentDesignMetrics().uiScale));
    return font;
}

struct DiskSpaceCanvasWidget::Impl {
    std::vector<DiskSpaceCanvasItem> items;
    QString message;
    // QPointer turns null when the button is destroyed elsewhere, so PlacePromptButton can test
    // it; the canvas does not own the button.
    QPointer<QAbstractButton> promptButton;
    bool promptAllowed = true;
    double progress = 0.0;
    int view = 0;
    diskspace::BubbleLayout bubbleLayout;
    QElapsedTimer clock;
    // When set, replaces the elapsed timer as the source of time for both the layout and the block
    // shimmer.
    std::function<double()> seconds;
    QTimer* animationTimer = nullptr;
    // Zero means no timer; KickAnimation then advances the layout directly.
    int framesPerSecond = 60;
    // Kept between paints so a frame allocates nothing.
    std::vector<diskspace::BubbleDrawEntry> drawList;
    CanvasBlockOwners blockOwners{};
    struct BallSprite {
        QImage image;
        // Matches no drawn radius, so a freshly inserted sprite is painted on first use.
        double radius = -1.0;
        QRgb base = 0;
        int pattern = 0;
        // The value of spriteFrame when the sprite was last drawn; PaintBalls uses it to find the
        // stale ones.
        quint64 frame = 0;
    };
    QHash<QString, BallSprite> sprites;  // by ball key; dropped once the ball is not drawn
    quint64 spriteFrame = 0;

    double Now() const { return seconds ? seconds() : CanvasElapsedSeconds(clock); }
};

DiskSpaceCanvasWidget::DiskSpaceCanvasWidget(QWidget* parent)
    : QWidget(parent), impl_(std::make_unique<Impl>()) {
    impl_->clock.start();
    impl_->animationTimer = new QTimer(this);
    connect(impl_->animationTimer, &QTimer::timeout, this, [this] { Tick(); });
    SetDesignGeometry(this, 1, 180);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Without tracking, move events arrive only while a button is held, so mouseMoveEvent can
    // treat each one as a drag.
    setMouseTracking(false);
    // Every paint covers the whole canvas.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QCoreApplication::translate("QWidget", "Disk usage map"));
}

// Defined here because unique_ptr needs the complete Impl to delete it.
DiskSpaceCanvasWidget::~DiskSpaceCanvasWidget() = default;

// Replaces the whole set. The layout receives its own input list, matched to the items by key, and
// the prompt button is placed again because its visibility depends on whether there are items.
void DiskSpaceCanvasWidget::SetItems(std::vector<DiskSpaceCanvasItem> items) {
    impl_->items = std::move(items);
    std::vector<diskspace::BubbleInput> inputs;
    inputs.reserve(impl_->items.size());
    for (const DiskSpaceCanvasItem& item : impl_->items)
        inputs.push_back({item.key, item.label, item.bytes, item.colour, item.pattern});
    impl_->bubbleLayout.SetItems(std::move(inputs));
    KickAnimation();
    PlacePromptButton();
    update();
}

void DiskSpaceCanvasWidget::SetProgress(double fraction) {
    impl_->progress = fraction;
    update();
}

void DiskSpaceCanvasWidget::SetView(int view) {
    if (!StoreIfChanged(impl_->view, view)) return;
    // Reached only when the view really changes, so setting the same view again keeps the selected
    // ball.
    impl_->bubbleLayout.ClearSelection();
    KickAnimation();
    update();
}

void DiskSpaceCanvasWidget::SetFrameRate(int framesPerSecond) {
    impl_->framesPerSecond = std::max(0, framesPerSecond);
    // KickAnimation leaves a running timer alone, so the timer must stop first for the new
    // interval to take effect.
    impl_->animationTimer->stop();
    KickAnimation();
    update();
}

void DiskSpaceCanvasWidget::SetPromptAllowed(bool allowed) {
    impl_->promptAllowed = allowed;
    PlacePromptButton();
}

void DiskSpaceCanvasWidget::SetMessage(const QString& message) {
    impl_->message = message;
    PlacePromptButton();
    update();
}

void DiskSpaceCanvasWidget::SetPromptButton(QAbstractButton* button) {
    impl_->promptButton = button;
    PlacePromptButton();
}

// Safe to repeat after any change: it does nothing outside the ball view and does not restart an
// active timer. The timer starts only for an unsettled layout on a canvas that can be seen;
// showEvent and SurfacePresenceChanged call again once that becomes true.
void DiskSpaceCanvasWidget::KickAnimation() {
    Impl& d = *impl_;
    if (d.view != 0) return;
    if (d.framesPerSecond == 0) {
        d.bubbleLayout.Advance(d.Now());
        return;
    }
    if (!d.bubbleLayout.IsSettled() && !d.animationTimer->isActive() && isVisible() &&
        IsSurfacePresent(this)) {
        // Rounds the interval up, so the requested rate is not exceeded and the interval is never
        // 0: 60 frames per second gives 17 ms, and 2000 gives 1 ms.
        d.animationTimer->start((1000 + d.framesPerSecond - 1) / d.framesPerSecond);
    }
}

void DiskSpaceCanvasWidget::Tick() {
    Impl& d = *impl_;
    if (!isVisible() || !IsSurfacePresent(this)) {
        d.animationTimer->stop();
        return;
    }
    d.bubbleLayout.Advance(d.Now());
    // The check follows Advance, and the update below runs either way, so the resting position is
    // painted too.
    if (d.bubbleLayout.IsSettled()) d.animationTimer->stop();
    update();
}

// Shows the button only while the canvas displays a message in place of a map, so each setter that
// changes one of these conditions has to call it.
void DiskSpaceCanvasWidget::PlacePromptButton() {
    Impl& d = *impl_;
    QAbstractButton* button = d.promptButton;
    if (!button) return;
    const bool visible = d.promptAllowed && d.items.empty() && !d.message.isEmpty();
    if (!visible) {
        button->hide();
        return;
    }
    const int w = std::max(button->sizeHint().width(), button->minimumSize().width());
    const int h = std::max(button->sizeHint().height(), button->minimumSize().height());
    const int x = (width() - w) / 2;
    const int lineHeight = QFontMetrics(CanvasLabelFont()).height();
    // Places the button's top 12 scaled pixels below the centred message. In a canvas 300 high
    // with 16 pixel lines at scale 1, the text ends at 158 and the button starts at 170.
    const int y =
        int(std::lround(12.0 * CurrentDesignMetrics().uiScale)) + height() / 2 + lineHeight / 2;
    button->setGeometry(x, y, w, h);
    button->show();
}

const std::vector<DiskSpaceCanvasItem>& DiskSpaceCanvasWidget::Items() const {
    return impl_->items;
}
int DiskSpaceCanvasWidget::View() const { return impl_->view; }
double DiskSpaceCanvasWidget::Progress() const { return impl_->progress; }
int DiskSpaceCanvasWidget::FrameRate() const { return impl_->framesPerSecond; }
bool DiskSpaceCanvasWidget::IsAnimating() const { return impl_->animationTimer->isActive(); }
diskspace::BubbleLayout& DiskSpaceCanvasWidget::Layout() { return impl_->bubbleLayout; }
const diskspace::BubbleLayout& DiskSpaceCanvasWidget::Layout() const { return impl_->bubbleLayout; }

double DiskSpaceCanvasWidget::ClockSeconds() const { return impl_->Now(); }

// An empty function brings back the built-in timer.
void DiskSpaceCanvasWidget::SetClock(std::function<double()> seconds) {
    impl_->seconds = std::move(seconds);
}

void DiskSpaceCanvasWidget::mousePressEvent(QMouseEvent* event) {
    if (impl_->view != 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The base handler is skipped here because it would ignore the event, and the canvas needs to
    // keep the mouse for the drag that may follow.
    impl_->bubbleLayout.Press(event->position().x(), event->position().y());
    KickAnimation();
    // Needed for a change of selection on a settled layout, when no tick is coming to repaint it.
    update();
}

void DiskSpaceCanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    if (impl_->view != 0) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    impl_->bubbleLayout.Drag(event->position().x(), event->position().y());
    KickAnimation();
}

void DiskSpaceCanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Done in both views, so a drag still ends if the view changed while the button was down.
    impl_->bubbleLayout.Release();
    KickAnimation();
    QWidget::mouseReleaseEvent(event);
}

void DiskSpaceCanvasWidget::wheelEvent(QWheelEvent* event) {
    if (impl_->view != 0) {
        QWidget::wheelEvent(event);
        return;
    }
    // Qt reports the wheel in eighths of a degree, so a common notch of 120 passes 15 degrees. The
    // pointer position goes along with it.
    impl_->bubbleLayout.Zoom(event->angleDelta().y() / 8.0, event->position().x(),
                             event->position().y());
    KickAnimation();
    // Accepting keeps the wheel from also scrolling a parent.
    event->accept();
}

void DiskSpaceCanvasWidget::resizeEvent(QResizeEvent* event) {
    impl_->bubbleLayout.SetBounds(width(), height());
    KickAnimation();
    PlacePromptButton();
    QWidget::resizeEvent(event);
}

void DiskSpaceCanvasWidget::showEvent(QShowEvent* event) {
    // The widget already counts as visible here, which KickAnimation requires.
    QWidget::showEvent(event);
    KickAnimation();
}

void DiskSpaceCanvasWidget::hideEvent(QHideEvent* event) {
    impl_->animationTimer->stop();
    QWidget::hideEvent(event);
}

void DiskSpaceCanvasWidget::SurfacePresenceChanged(bool present) {
    if (present) {
        KickAnimation();
        update();
    } else {
        impl_->animationTimer->stop();
    }
}

// Each of the three branches fills the whole rectangle first. The opaque paint attribute makes
// this necessary, since Qt does not clear the background.
void DiskSpaceCanvasWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const Impl& d = *impl_;
    if (d.items.empty()) {
        painter.fillRect(rect(), AdjustColorForDisplay(QColor(9, 12, 22)));
        if (!d.message.isEmpty()) {
            painter.setFont(CanvasLabelFont());
            painter.setPen(AdjustColorForDisplay(QColor(150, 158, 176)));
            painter.drawText(rect(), Qt::AlignCenter, d.message);
        }
    } else if (d.view == 1) {
        PaintBlocks(painter);
    } else {
        painter.fillRect(rect(), AdjustColorForDisplay(QColor(9, 12, 22)));
        PaintBalls(painter);
    }
    painter.end();
    QWidget::paintEvent(event);
}

// Colours the filled blocks by owner and brightens those just behind the progress front. A block
// takes the middle 72% of its cell, leaving a 14% margin on each side.
void DiskSpaceCanvasWidget::PaintBlocks(QPainter& painter) {
    Impl& d = *impl_;
    painter.fillRect(rect(), AdjustColorForDisplay(QColor(14, 17, 26)));
    const double cellW = width() / double(kCanvasBlockColumns);
    const double cellH = height() / double(kCanvasBlockRows);
    const double p = std::max(0.001, d.progress);
    const double t = d.Now();
    const double front = p - 0.06;
    const bool patterns = CategoryPatternsShown();
    const QColor empty = AdjustColorForDisplay(QColor(22, 24, 34));
    AssignCanvasBlocks(d.items, d.progress, d.blockOwners);
    for (int j = 0; j < kCanvasBlockCount; ++j) {
        const int column = j % kCanvasBlockColumns;
        const int row = j / kCanvasBlockColumns;
        const QRectF block((column + 0.14) * cellW, (row + 0.14) * cellH, 0.72 * cellW,
                           0.72 * cellH);
        const int owner = d.blockOwners[j];
        if (owner < 0) {
            painter.fillRect(block, empty);
            continue;
        }
        const DiskSpaceCanvasItem& item = d.items[std::size_t(owner)];
        const double f = double(j) / kCanvasBlockCount;
        double g = 0.6;
        if (f >= front) {
            // A smooth rise to full brightness at the progress front.
            const double s = (f - front) / 0.06;
            // Owned blocks have f of at most p, so s stays within 0 to 1 and g rises from 0.6 to
            // 1.15. At progress 0.5 the front is 0.44, and a block at 0.47 has s = 0.5 and g =
            // 0.875.
            g = 0.6 + 0.55 * s * s * (3.0 - 2.0 * s);
        }
        // The ripple scales g by 0.88 to 1.0, with the block index shifting the phase so that
        // neighbours differ. The clamp is needed because 1.15 would push bright channels past 255
        // in BlockShade.
        g = std::clamp(g * (0.94 + 0.06 * std::sin(6.0 * t + j)), 0.0, 1.0);
        painter.fillRect(block, AdjustColorForDisplay(BlockShade(item.colour, g)));
        if (patterns && item.pattern != 0)
            painter.drawImage(block.toRect(), CategoryPatternPixmap(item.pattern));
    }
}

void DiskSpaceCanvasWidget::PaintBalls(QPainter& painter) {
    Impl& d = *impl_;
    painter.setRenderHint(QPainter::Antialiasing);
    const bool patterns = CategoryPatternsShown();
    const QRectF visible = rect();
    ++d.spriteFrame;
    // Refills the list that PaintInfoBox reads later in the same frame, so this has to come first.
    d.bubbleLayout.DrawList(d.drawList);
    for (const diskspace::BubbleDrawEntry& entry : d.drawList) {
        const double r = entry.radius;
        const QRectF bounds(entry.centre.x() - r, entry.centre.y() - r, 2 * r, 2 * r);
        if (!bounds.intersects(visible)) continue;
        const QColor base = AdjustColorForDisplay(entry.colour);
        // Balls under 5 pixels in radius are drawn without a pattern.
        const int pattern = patterns && r >= 5.0 ? entry.pattern : 0;
        if (r > kMaxSpriteRadius) {
            PaintShadedBall(painter, entry.centre, r, base, pattern);
        } else {
            // A ball is shaded once per size step and colour and then only copied: the shading
            // is most of a frame's cost while the balls move.
            const double spriteRadius = std::round(r * 4.0) / 4.0;
            // Inserts a blank sprite for a new key. The reference must not be kept past this ball,
            // because a later insertion can move the hash's entries.
            Impl::BallSprite& sprite = d.sprites[entry.bubble->key];
            // The radius is compared in quarter-pixel steps, so 10.1 uses the 10.0 sprite and 10.2
            // the 10.25 one. A change of display colours alters base and repaints the sprite as
            // well.
            if (sprite.radius != spriteRadius || sprite.base != base.rgba() ||
                sprite.pattern != pattern) {
                sprite.image = BallSpriteImage(spriteRadius, base, pattern);
                sprite.radius = spriteRadius;
                sprite.base = base.rgba();
                sprite.pattern = pattern;
            }
            sprite.frame = d.spriteFrame;
            const double half = sprite.image.width() / 2.0;
            // Rounds to whole pixels so that the sprite is copied without resampling.
            painter.drawImage(QPoint(int(std::lround(entry.centre.x() - half)),
                                     int(std::lround(entry.centre.y() - half))),
                              sprite.image);
        }
        if (entry.selected) {
            // At this distance the 5 pixel dark stroke runs from the ball's edge to 5 pixels
            // outside it. The 3 pixel light stroke on the same path leaves one dark pixel on
            // either side, which keeps the ring visible on light and dark balls.
            const QRectF ring = bounds.adjusted(-2.5, -2.5, 2.5, 2.5);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(CanvasContrastColour(QColor(0, 0, 0, 153)), 5));
            painter.drawEllipse(ring);
            painter.setPen(QPen(CanvasContrastColour(QColor(255, 255, 255)), 3));
            painter.drawEllipse(ring);
        }
    }
    // Sweeps only when there are more sprites than balls in the list. A ball that is outside the
    // canvas may therefore keep its sprite until then, while the cache stays no larger than the
    // list after each frame.
    if (std::size_t(d.sprites.size()) > d.drawList.size()) {
        d.sprites.removeIf(
            [frame = d.spriteFrame](const auto& kept) { return kept.value().frame != frame; });
    }
    // Comes after the loop so that the box lies on top of the balls.
    if (d.bubbleLayout.SelectedBubble()) PaintInfoBox(painter);
}

// Needs a selected ball, which PaintBalls checks, and the draw list of the current frame for its
// position.
void DiskSpaceCanvasWidget::PaintInfoBox(QPainter& painter) {
    const Impl& d = *impl_;
    const diskspace::Bubble* ball = d.bubbleLayout.SelectedBubble();
    const double uiScale = CurrentDesignMetrics().uiScale;
    const QFont font = SmallApplicationFont();
    const QFontMetrics metrics(font);
    const QString lines[2] = {ball->label, FormatByteSize(ball->bytes)};
    const int lineHeight = metrics.height();
    const int widest =
        std::max(metrics.horizontalAdvance(lines[0]), metrics.horizontalAdvance(lines[1]));
    const int pad = int(std::lround(10.0 * uiScale));
    const int gap = int(std::lround(6.0 * uiScale));
    // A long label cannot make the box wider than the canvas less a gap on each side; the text is
    // shortened to fit below.
    const int boxW = std::min(2 * pad + widest, width() - 2 * gap);
    const int boxH = 2 * gap + 2 * lineHeight;

    // The middle of the canvas serves when the list has no selected entry.
    double wantedX = width() / 2.0;
    double wantedY = height() / 2.0;
    for (const diskspace::BubbleDrawEntry& entry : d.drawList) {
        if (!entry.selected) continue;
        // Up and to the right of the ball, clear of its edge.
        wantedX = entry.centre.x() + 0.71 * entry.radius + pad;
        // 0.71 is close to the sine of 45 degrees, so the box's lower left corner starts near the
        // ball's edge. A ball at (200, 200) with radius 100, a pad of 10 and a box 44 high gives
        // (281, 85).
        wantedY = entry.centre.y() - 0.71 * entry.radius - boxH;
        break;
    }
    // Moves the box back inside the canvas, even if it then covers part of the ball: in a canvas
    // 400 wide, a box of 150 with a gap of 6 can start no further right than 244.
    const int x = InfoBoxClamp(int(wantedX), gap, width() - boxW - gap);
    const int y = InfoBoxClamp(int(wantedY), gap, height() - boxH - gap);

    const QRectF box(x, y, boxW, boxH);
    painter.setPen(Qt::NoPen);
    painter.setBrush(CanvasContrastColour(QColor(18, 21, 32, 235)));
    painter.drawRoundedRect(box, 7, 7);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(CanvasContrastColour(QColor(255, 255, 255, 64)), 1));
    painter.drawRoundedRect(box, 7, 7);

    painter.setFont(font);
    painter.setPen(AdjustColorForDisplay(QColor(226, 232, 240)));
    const int textWidth = boxW - 2 * pad;
    for (int i = 0; i < 2; ++i) {
        const QRect line(x + pad, y + gap + i * lineHeight, textWidth, lineHeight);
        // Shortening in the middle keeps both the beginning and the end of a long name readable.
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(lines[i], Qt::ElideMiddle, textWidth));
    }
}

CategorySwatchWidget::CategorySwatchWidget(diskspace::DiskScanCategory category, QWidget* parent)
    : QWidget(parent), category_(category) {
    SetDesignGeometry(this, 4, 14);
    SetDesignGeometry(this, 5, 14);
}

// Uses the same colour adjustment and pattern images as the map, so a swatch can be matched to its
// blocks and balls.
void CategorySwatchWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), AdjustColorForDisplay(diskspace::CategoryColor(category_)));
    const int pattern = diskspace::CategoryInfo(category_).pattern;
    if (CategoryPatternsShown() && pattern != 0)
        painter.drawImage(rect(), CategoryPatternPixmap(pattern));
    painter.setPen(QColor(0, 0, 0, 90));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline drawn by drawRect reaches one pixel beyond the rectangle's width and
    // height, so the rectangle is reduced to keep the right and bottom edges inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.end();
    QWidget::paintEvent(event);
}

}  // namespace kavo::host::linux_client
