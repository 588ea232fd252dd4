/*
 * Paints a row of round lights, one per disk, and turns mouse and keyboard input into calls of
 * openDisk, openSettings and diskToolTip, each used only when set. SetDisks replaces the row and
 * SetDiskActive switches one light; both just mark areas for repainting, and paintEvent draws them
 * from kept images. Position ties it together: light i fills the cell starting at i times
 * CellSize, and painting, hit-testing and the selection all use that index. The selection stays
 * below the number of lights, or is 0 when there are none.
 */
#include "host/linux_client/disk_lights/disk_lights_strip.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <optional>

#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/painting.h"

namespace kavo::host::linux_client {
namespace {

constexpr int kDesignCell = 18;
constexpr int kFixedHeightKind = 5;

// Keeps 30% of each channel, cut to a whole number (255 becomes 76), so an unlit light still hints
// at its colour.
QColor Dimmed(const QColor& color) {
    return QColor(int(color.red() * 0.3), int(color.green() * 0.3), int(color.blue() * 0.3), 255);
}

// The solid colour the strip shows where no light is drawn: its own styled ground when it has
// one, else the ground that shows through it. Empty when that is not one known solid colour.
std::optional<QColor> GroundShownBy(const QWidget* strip) {
    if (strip->testAttribute(Qt::WA_StyledBackground)) {
        const QBrush& own = strip->palette().brush(strip->backgroundRole());
        if (own.style() == Qt::SolidPattern && own.color().alpha() == 255) return own.color();
        // A fully transparent brush lets the ground beneath decide. A pattern or a partly
        // transparent colour has no single answer, so the result is empty.
        const bool seeThrough = own.style() == Qt::NoBrush ||
                                (own.style() == Qt::SolidPattern && own.color().alpha() == 0);
        if (!seeThrough) return std::nullopt;
    }
    return SolidGroundUnder(strip);
}

// With a cell of 18, light 2 gets a 15 by 15 disc at x 37.5. The margin of 1.5 leaves room for the
// shadow and outline.
QRectF DiscRect(std::size_t index, int cell) {
    return QRectF(1.5 + double(index) * cell, 1.5, cell - 3.0, cell - 3.0);
}

// The layers build on each other: a dark disc half a pixel larger, the body, a white highlight,
// then the outline. Lit and unlit differ only in colours and opacity, never in shape.
void PaintNormalLight(QPainter& painter, const QRectF& disc, const DiskLight& light) {
    const double x = disc.x();
    const double y = disc.y();
    const double w = disc.width();
    const double h = disc.height();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawEllipse(disc.adjusted(-0.5, -0.5, 0.5, 0.5));

    const DiskLightColorRow& row = DiskLightColorRowOf(light.color);
    // The centre sits up and left of the middle: for a disc 15 wide, at 6.3 and 5.7 from its
    // corner, with a radius of 9.
    QRadialGradient body(QPointF(x + 0.42 * w, y + 0.38 * h), 0.6 * w);
    body.setColorAt(0.0, light.lit ? row.core : Dimmed(row.core));
    body.setColorAt(0.55, light.lit ? row.mid : Dimmed(row.mid));
    body.setColorAt(1.0, light.lit ? row.rim : Dimmed(row.rim));
    painter.setBrush(body);
    painter.drawEllipse(disc);

    // Beyond its radius the gradient keeps its last, fully transparent stop, so drawing the whole
    // disc brightens only the spot.
    QRadialGradient highlight(QPointF(x + 0.32 * w, y + 0.28 * h), 0.28 * w);
    highlight.setColorAt(0.0, QColor(255, 255, 255, light.lit ? 210 : 40));
    highlight.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(highlight);
    painter.drawEllipse(disc);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, light.lit ? 115 : 140), 1.0));
    painter.drawEllipse(disc);
}

// The light's own colour is ignored here; only the fill tells lit from unlit.
void PaintHighContrastLight(QPainter& painter, const QRectF& disc, const DiskLight& light) {
    const HighContrastPalette& palette = CurrentHighContrastPalette();
    painter.setPen(QPen(palette.foreground, 1.0));
    painter.setBrush(light.lit ? palette.accent : palette.background);
    painter.drawEllipse(disc);
}

// One light's cell, transparent around the disc, at the painter's pixel ratio.
QImage RenderLight(const DiskLight& light, int cell, qreal ratio, bool highContrast) {
    // Rounded up so the cell is not cut: 18 at a ratio of 1.25 needs 22.5 pixels and gets 23.
    const int side = int(std::ceil(cell * ratio));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is made, so the drawing below can use the same logical coordinates as
    // the widget.
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels; without this they would show around the disc.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (highContrast)
        PaintHighContrastLight(painter, DiscRect(0, cell), light);
    else
        PaintNormalLight(painter, DiscRect(0, cell), light);
    return image;
}

}  // namespace

DiskLightsStripWidget::DiskLightsStripWidget(QWidget* parent) : QWidget(parent) {
    SetDesignGeometry(this, kFixedHeightKind, kDesignCell);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QWidget::tr("Disk activity lights"));
    setAccessibleDescription(
        QWidget::tr("Use Left and Right to choose a disk, then Enter to open it."));
}

DiskLightsStripWidget::~DiskLightsStripWidget() = default;

int DiskLightsStripWidget::CellSize() {
    // At a uiScale of 1.25 the cell is 22.5, rounded to 23. It is never below 1, because LightAt
    // divides by it.
    return std::max(1, int(std::lround(kDesignCell * CurrentDesignMetrics().uiScale)));
}

void DiskLightsStripWidget::SetDisks(std::vector<DiskLight>&& lights) {
    lights_ = std::move(lights);
    // The selection is kept by position, not by disk, and pulled back to the last light when the
    // row shrinks: 3 becomes 1 with two lights left.
    selection_ = lights_.empty() ? 0 : std::min(selection_, lights_.size() - 1);
    // The size hint depends on the number of lights, so the layout has to ask again.
    updateGeometry();
    update();
}

void DiskLightsStripWidget::SetDiskActive(const std::string& diskName, bool lit) {
    const auto light = std::find_if(lights_.begin(), lights_.end(),
                                    [&](const DiskLight& l) { return l.diskName == diskName; });
    // An unknown disk or an unchanged state causes no repaint.
    if (light == lights_.end() || light->lit == lit) return;
    light->lit = lit;
    // Only this light's surroundings are repainted. The margin of 2 covers the focus frame, which
    // reaches 1.75 beyond the disc.
    update(DiscRect(std::size_t(light - lights_.begin()), CellSize())
               .toAlignedRect()
               .adjusted(-2, -2, 2, 2));
}

QSize DiskLightsStripWidget::sizeHint() const {
    const int cell = CellSize();
    // An empty strip still asks for one cell, so its width never falls to zero.
    return QSize(cell * int(std::max<std::size_t>(1, lights_.size())), cell);
}

// Returns the number of lights for a position past the last one, which callers must test for. With
// three cells of 18, x 40 gives 2 and x 60 gives 3, meaning none; a negative x counts as the first
// light.
std::size_t DiskLightsStripWidget::LightAt(int x) const {
    const std::size_t index = std::size_t(std::max(0, x) / CellSize());
    return std::min(index, lights_.size());
}

bool DiskLightsStripWidget::event(QEvent* event) {
    // Everything else must reach the base class, which passes events on to the mouse, key and
    // paint handlers.
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const std::size_t index = LightAt(help->pos().x());
    if (index < lights_.size() && diskToolTip) {
        // Labels and mount points are anyone's text: shown as written, never as markup.
        QToolTip::showText(
            help->globalPos(),
            Qt::convertFromPlainText(diskToolTip(lights_[index].diskName), Qt::WhiteSpacePre), this,
            QRect());
    } else {
        // Showing an empty text hides a tooltip still up from a neighbouring light.
        QToolTip::showText(QPoint(), QString(), nullptr);
        event->ignore();
    }
    return true;
}

void DiskLightsStripWidget::mousePressEvent(QMouseEvent* event) {
    if (lights_.empty()) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Works anywhere on the strip, not just on a light, but only while there are lights.
    if (event->button() == Qt::RightButton) {
        if (openSettings) openSettings();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const std::size_t index = LightAt(int(event->position().x()));
    if (index >= lights_.size() || !openDisk) return;
    // The selection moves with the click, so the arrow keys continue from the clicked light. The
    // callback comes last, once the strip's own state is settled.
    selection_ = index;
    setFocus(Qt::MouseFocusReason);
    update();
    openDisk(lights_[index].diskName);
}

void DiskLightsStripWidget::keyPressEvent(QKeyEvent* event) {
    const std::size_t count = lights_.size();
    if (count == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            // Wraps round: with three lights, Left from 0 goes to 2. The test for 0 is needed
            // because the index is unsigned.
            selection_ = selection_ == 0 ? count - 1 : selection_ - 1;
            update();
            event->accept();
            return;
        case Qt::Key_Right:
            selection_ = (selection_ + 1) % count;
            update();
            event->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // With no handler set, the key falls through to the base class and can reach the
            // parent.
            if (openDisk) {
                event->accept();
                openDisk(lights_[selection_].diskName);
                return;
            }
            break;
        case Qt::Key_Menu:
            if (openSettings) {
                event->accept();
                openSettings();
                return;
            }
            break;
        default:
            break;
    }
    QWidget::keyPressEvent(event);
}

void DiskLightsStripWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The selection frame is drawn only with focus, so gaining or losing it needs a repaint.
    update();
}

void DiskLightsStripWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

const QImage& DiskLightsStripWidget::LightImage(const DiskLight& light, int cell, qreal ratio) {
    const HighContrastPalette& palette = CurrentHighContrastPalette();
    // Holds everything that affects all the images alike. When any of it changes, such as the
    // pixel ratio on another screen, every kept image is dropped.
    const KeptLightsLook look{cell,
                              ratio,
                              palette.active,
                              palette.foreground.rgba(),
                              palette.accent.rgba(),
                              palette.background.rgba()};
    if (!(look == kept_look_)) {
        kept_lights_.clear();
        kept_look_ = look;
    }
    const DiskLightColorRow& row = DiskLightColorRowOf(light.color);
    // Two keys per colour: value 2 gives 4 unlit and 5 lit.
    const int key = int(row.value) * 2 + (light.lit ? 1 : 0);
    // Adds an empty image only for a new key, so drawing happens once per colour and state. The
    // returned reference points into this store and ends when the store is cleared.
    auto [kept, added] = kept_lights_.try_emplace(key);
    if (added) kept->second = RenderLight(light, cell, ratio, palette.active);
    return kept->second;
}

void DiskLightsStripWidget::paintEvent(QPaintEvent* event) {
    // A light flashes up to twenty times a second. Over a known solid ground the strip fills
    // that ground itself and says it is opaque, so a flash repaints the strip alone instead of
    // the status bar and the window under it first.
    const std::optional<QColor> ground = GroundShownBy(this);
    KeepOpaquePaint(this, ground.has_value());
    QPainter painter(this);
    // Under that attribute Qt paints nothing beneath the widget, so each exposed rectangle must be
    // filled here or old pixels would remain. It comes before the check for no lights, since an
    // empty strip needs its ground too.
    if (ground && testAttribute(Qt::WA_OpaquePaintEvent))
        for (const QRect& rect : event->region()) painter.fillRect(rect, *ground);
    if (lights_.empty()) return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int cell = CellSize();
    const qreal ratio = devicePixelRatioF();
    for (std::size_t i = 0; i < lights_.size(); ++i) {
        const QRectF disc = DiscRect(i, cell);
        // A light flashes up to twenty times a second and looks the same every time: it is
        // drawn from a kept image of its colour and state, not from its gradients.
        painter.drawImage(QPointF(double(i) * cell, 0.0), LightImage(lights_[i], cell, ratio));
        // Drawn over the image and not kept in it, because it depends on the selection and focus
        // rather than on the light.
        if (hasFocus() && i == selection_) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
            painter.drawRoundedRect(disc.adjusted(-1.0, -1.0, 1.0, 1.0), 2.0, 2.0);
        }
    }
}

}  // namespace kavo::host::linux_client
