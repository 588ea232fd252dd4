/*
 * Paints a one-line readout of equal cells, the title from the left and the value against the
 * right edge. Its inputs are the label's text and dynamic properties for the title, the value's
 * cell count and the glow. Render fits the cells to the width, draws the background or reuses its
 * cached image, lays out the characters, then paints glow, sharp glyphs and frame in that order.
 * Each paint ends by offering the value to assistive technology, which Announce limits in rate.
 * Hiding the label drops the cached image.
 */
#include "host/linux_client/pages/summary/summary_cpu_vfd_label.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHideEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QRawFont>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "host/linux_client/widgets/announcement_clock.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/led_readout.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/vfd_cells.h"

namespace kavo::host::linux_client {

namespace {

constexpr double kSummaryReadoutPixelSize = 17.5;
constexpr qint64 kSummaryReadoutAnnounceGapMs = 999;
const QString kSummaryReadoutDash = QStringLiteral("\u2014");

QString SummaryReadoutTitle(const QWidget& label) {
    const QString title = label.property("vfdTitle").toString();
    return title.isEmpty() ? QCoreApplication::translate("QObject", "CPU Overview") : title;
}

// An unset property means 4 cells; one that is set but is no number, or is below 1, means 1.
int SummaryReadoutValueCells(const QWidget& label) {
    const QVariant value = label.property("vfdValueCells");
    if (!value.isValid()) return 4;
    bool ok = false;
    const int cells = value.toInt(&ok);
    return ok && cells >= 1 ? cells : 1;
}

// An unset or unreadable property gives 0, which Render takes as no glow.
double SummaryReadoutBloom(const QWidget& label) {
    bool ok = false;
    const double bloom = label.property("vfdBloomMultiplier").toDouble(&ok);
    return ok ? bloom : 0.0;
}

// A transform the cached background can stand in for: a whole-number scale of 1 to 8 with
// whole-pixel translation; anything else is rendered directly.
std::optional<int> SummaryReadoutCacheScale(const QTransform& transform) {
    // Transform types are ordered by complexity, so this turns away rotation, shear and
    // projection. A scale of 2 moved by (10, 4) gives 2; a scale of 1.5, or a shift by half a
    // pixel, gives none.
    if (transform.type() > QTransform::TxScale) return std::nullopt;
    const double sx = transform.m11();
    const double sy = transform.m22();
    if (sx != sy || sx < 1 || sx > 8 || sx != std::floor(sx)) return std::nullopt;
    if (transform.dx() != std::floor(transform.dx()) ||
        transform.dy() != std::floor(transform.dy()))
        return std::nullopt;
    return int(sx);
}

// How a cell whose character the dot-matrix font lacks is drawn.
struct PlainGlyph {
    QFont font;
    // A wide East Asian character stands as tall as the dot-matrix capitals beside it: drawn
    // narrowed by `across`, its ink box `ink` centred on theirs. Others are drawn centred in
    // their cells as they come.
    bool wide = false;
    // Horizontal factor, at most 1: ink 20 wide in a room of 10 gives 0.5, and ink that already
    // fits is not stretched.
    double across = 1;
    QRectF ink;
};

// Han, kana, Hangul, bopomofo and the full-width punctuation they are written with.
bool IsWideCharacter(QChar c) {
    const char16_t u = c.unicode();
    // Full-width Latin letters and shared punctuation do not carry one of the scripts listed
    // below, so they are matched by code point.
    if ((u >= 0x3000 && u <= 0x303F) || (u >= 0xFF01 && u <= 0xFF60)) return true;
    switch (c.script()) {
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Hangul:
        case QChar::Script_Bopomofo:
            return true;
        default:
            return false;
    }
}

// For each cell of `shown`, how it is drawn: none for a character of the dot-matrix font, the
// plain font `plain` for one it has no glyph for (a Han title), each standing whole in its cell
// with a pixel clear on each side. At the dot-matrix size such a glyph would be wider than the
// cell and cut at its edges; shrunk whole to the cell, a wide one would stand at half the height
// of the capitals `capHeight` tall beside it, so it is narrowed instead.
std::vector<std::optional<PlainGlyph>> SummaryReadoutPlainGlyphs(const QString& shown,
                                                                 const QFont& dotMatrix,
                                                                 QFont plain, double advance,
                                                                 double capHeight) {
    std::vector<std::optional<PlainGlyph>> glyphs(std::size_t(shown.size()));
    // The dot-matrix font covers ASCII; only other characters are looked up.
    if (std::all_of(shown.begin(), shown.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return glyphs;
    const QRawFont raw = QRawFont::fromFont(dotMatrix);
    plain.setPixelSize(dotMatrix.pixelSize());
    // One pixel is kept clear on each side. The floor of 1 keeps the room positive for very narrow
    // cells.
    const double room = std::max(1.0, advance - 2);
    std::optional<QFont> wideFont;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown[i];
        if (c.unicode() < 0x80 || (raw.isValid() && raw.supportsCharacter(c))) continue;
        PlainGlyph glyph{plain};
        if (IsWideCharacter(c)) {
            // One full-box ideograph sizes them all, so a flat one such as "一" stays flat.
            if (!wideFont) {
                wideFont = plain;
                const double box =
                    QFontMetricsF(plain).tightBoundingRect(QString(QChar(0x56FD))).height();
                // Scales the font so that the reference ink is as tall as the capitals: at 24
                // pixels with ink 20 high and capitals 14 high, 24 * 14 / 20 = 16.8 gives 17.
                // Without measurable ink the plain size stays.
                if (box > 0)
                    wideFont->setPixelSize(
                        std::max(1, int(std::lround(plain.pixelSize() * capHeight / box))));
            }
            glyph.font = *wideFont;
            glyph.ink = QFontMetricsF(glyph.font).tightBoundingRect(QString(c));
            // A character without ink, such as the ideographic space, has no width to divide by
            // and falls through to the plain path.
            if (glyph.ink.width() > 0) {
                glyph.wide = true;
                glyph.across = std::min(1.0, room / glyph.ink.width());
                glyphs[std::size_t(i)] = glyph;
                continue;
            }
            glyph.font = plain;
        }
        // Shrinks the glyph in both directions until it fits: a 20 pixel font with ink 25 wide in
        // a room of 10 becomes 8. Rounding down keeps the estimate from exceeding the room.
        const double wide = QFontMetricsF(glyph.font).tightBoundingRect(QString(c)).width();
        if (wide > room)
            glyph.font.setPixelSize(
                std::max(1, int(std::floor(glyph.font.pixelSize() * room / wide))));
        glyphs[std::size_t(i)] = glyph;
    }
    return glyphs;
}

}  // namespace

// Lays out exactly max(1, cells) characters. With 20 cells, the title "CPU Overview" and the value
// "37%" in 4 value cells, the room is 20 - 13 = 7, the value starts at cell 17 and the title fills
// cells 0 to 11. With 10 cells there is no room for a value, and the title becomes "CPU Overv…".
QString SummaryReadoutCells(int cells, const QString& title, int valueCells, const QString& text) {
    const int n = std::max(1, cells);
    const int room = n - (int(title.size()) + 1);
    QString value;
    // A value too long for its cells turns into a dash instead of being cut, since a number
    // missing digits would read as another number. The extra cell taken off the room above keeps a
    // blank between title and value.
    if (room > 0)
        value = text.size() <= std::min(room, std::max(1, valueCells)) ? text : kSummaryReadoutDash;
    const int start = std::max(0, n - int(value.size()));
    QString shown(n, QLatin1Char(' '));
    const int titleCells = std::min(int(title.size()), start);
    for (int i = 0; i < titleCells; ++i) shown[i] = title[i];
    // A title cut short says so in its last cell; the readout's tool tip reads it whole.
    if (titleCells < int(title.size()) && titleCells > 1) shown[titleCells - 1] = QChar(0x2026);
    for (int i = 0; i < value.size() && start + i < n; ++i) shown[start + i] = value[i];
    return shown;
}

// Radius and opacity grow in step with the bloom up to 1.5 and stay there. A bloom of 1 gives
// radii 1.25 and 3; at 1.5 the products are 1.875 and 4.5, the fixed values, so there is no jump
// at the limit.
std::array<VfdGlowPass, 2> SummaryReadoutGlowPasses(double bloom) {
    if (bloom >= 1.5) return {{{1.875, 0.36}, {4.5, 0.135}}};
    return {{{1.25 * bloom, 0.24 * bloom}, {3 * bloom, 0.09 * bloom}}};
}

SummaryCpuVfdLabel::SummaryCpuVfdLabel(QWidget* parent) : QLabel(parent) {}

// The hint follows hintCells_ and the interface scale; the label's current text does not enter
// into it.
QSize SummaryCpuVfdLabel::sizeHint() const {
    const QSizeF size =
        LedReadoutSize(hintCells_, kSummaryReadoutPixelSize * CurrentDesignMetrics().uiScale);
    return {int(std::lround(size.width())), int(std::lround(size.height()))};
}

// The kept background is the size of the readout: Summary left for another page should not
// hold it. The first paint once shown draws it again.
void SummaryCpuVfdLabel::hideEvent(QHideEvent* event) {
    cachedBackground_ = QImage();
    cachedParameters_ = {};
    QLabel::hideEvent(event);
}

void SummaryCpuVfdLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Render(painter);
    // Announcing from the paint means that a value set while the label is not being painted goes
    // unspoken until a later paint.
    Announce();
}

// Comparing first spares a repaint when a sample brings the same value again. The update is needed
// because the readout's properties are read during painting.
void SummaryCpuVfdLabel::SetReadoutProperty(const char* name, const QVariant& value) {
    if (property(name) == value) return;
    setProperty(name, value);
    update();
}

void SummaryCpuVfdLabel::Render(QPainter& painter) {
    const double scale = CurrentDesignMetrics().uiScale;
    const double pixelSize = kSummaryReadoutPixelSize * scale;
    // Measured again when the interface scale changes the digit size, not on every paint.
    if (digitPixelSize_ != pixelSize) {
        digitMetrics_ = MeasureLedDigits(pixelSize);
        digitPixelSize_ = pixelSize;
    }
    const LedDigitMetrics& metrics = digitMetrics_;
    const int width = this->width();
    const int height = this->height();
    const double advance = metrics.cellAdvance;
    // Whole cells that fit beside a margin of 8 scaled pixels, and at least one. At scale 1, a
    // width of 208 and an advance of 10 give 20 cells, and centring them puts the first at 4.
    const int cells = std::max(1, int(std::floor((width - 8 * scale) / advance)));

    // These values serve twice: RenderBackground draws from them, and the cached image is reused
    // while they compare equal to those it was drawn with.
    VfdRenderParameters parameters;
    parameters.width = width;
    parameters.height = height;
    parameters.light = QGuiApplication::palette().color(QPalette::Window).lightness() > 127;
    parameters.litColor = DisplayTextColor();
    parameters.cellCount = cells;
    parameters.firstCellLeft = (width - cells * advance) / 2;
    parameters.cellAdvance = advance;
    parameters.glyphBox = metrics.digitBox;
    parameters.verticalCentre = height / 2.0;
    parameters.glyphCentreOffset = metrics.shift;

    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (const std::optional<int> s = SummaryReadoutCacheScale(painter.deviceTransform())) {
        parameters.devicePixelRatio = *s;
        if (cachedBackground_.isNull() || !(cachedParameters_ == parameters)) {
            // The image is sized in device pixels and told its ratio, so drawing still uses the
            // label's coordinates: 200 by 30 at scale 2 makes an image of 400 by 60.
            QImage image(int(std::lround(width * double(*s))),
                         int(std::lround(height * double(*s))),
                         QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(*s);
            image.fill(Qt::transparent);
            QPainter imagePainter(&image);
            imagePainter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            RenderBackground(imagePainter, parameters);
            imagePainter.end();
            cachedBackground_ = image;
            cachedParameters_ = parameters;
        }
        painter.drawImage(QPointF(0, 0), cachedBackground_);
    } else {
        RenderBackground(painter, parameters);
    }

    const QString title = SummaryReadoutTitle(*this);
    const QString shown =
        SummaryReadoutCells(cells, title, SummaryReadoutValueCells(*this), text());
    // The tool tip exists while the title is cut short and goes away when it fits. It is set on a
    // change alone, because this runs in every paint.
    const QString tip = shown.startsWith(title) ? QString() : PlainToolTip(title);
    if (toolTip() != tip) setToolTip(tip);
    const double lineHeight = QFontMetricsF(metrics.font).height();
    const std::vector<std::optional<PlainGlyph>> plainGlyphs =
        SummaryReadoutPlainGlyphs(shown, metrics.font, font(), advance, metrics.digitBox.height());
    // Where the dot-matrix capitals' ink is centred: their baseline lies an ascent below the top
    // of the centred line.
    const double capCentre = parameters.verticalCentre - lineHeight / 2 +
                             QFontMetricsF(metrics.font).ascent() + metrics.digitBox.center().y();
    painter.setFont(metrics.font);
    const auto glyphRect = [&](int cell) {
        return QRectF(parameters.firstCellLeft + cell * advance,
                      parameters.verticalCentre - lineHeight / 2, advance, lineHeight);
    };
    // Draws the whole line shifted by an offset. The glow and the sharp text share it, so both
    // land on the same cells; a font changed for one character is put back before the next.
    const auto drawGlyphs = [&](QPointF offset) {
        for (int i = 0; i < shown.size(); ++i) {
            const QChar c = shown[i];
            if (c == QLatin1Char(' ') || c.isNull()) continue;
            const std::optional<PlainGlyph>& plain = plainGlyphs[std::size_t(i)];
            if (plain && plain->wide) {
                painter.save();
                painter.setFont(plain->font);
                // Moving the origin to the glyph's centre before scaling narrows it about the
                // middle of its cell and leaves its height alone.
                painter.translate(glyphRect(i).center().x() + offset.x(), capCentre + offset.y());
                painter.scale(plain->across, 1);
                painter.drawText(-plain->ink.center(), QString(c));
                painter.restore();
                continue;
            }
            if (plain) painter.setFont(plain->font);
            painter.drawText(glyphRect(i).translated(offset), Qt::AlignCenter, QString(c));
            if (plain) painter.setFont(metrics.font);
        }
    };

    const double bloom = SummaryReadoutBloom(*this);
    if (bloom > 0) {
        // The diagonal steps use 0.707, about one over the square root of two, so all eight copies
        // lie at the same distance from the glyph.
        static constexpr double kDirections[8][2] = {
            {-1, 0},          {1, 0},          {0, -1},         {0, 1},
            {-0.707, -0.707}, {0.707, -0.707}, {-0.707, 0.707}, {0.707, 0.707}};
        painter.save();
        // Overlapping copies add their light, brightest where they meet. The mode has to be
        // restored before the sharp glyphs are drawn over them.
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        for (const VfdGlowPass& pass : SummaryReadoutGlowPasses(bloom)) {
            QColor glow = parameters.litColor;
            glow.setAlphaF(float(std::clamp(pass.alpha, 0.0, 1.0)));
            painter.setPen(glow);
            for (const auto& d : kDirections) drawGlyphs({pass.radius * d[0], pass.radius * d[1]});
        }
        painter.restore();
    }
    painter.setPen(parameters.litColor);
    drawGlyphs({0, 0});

    painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    // Half a pixel in from the edge, a line one unit wide covers whole pixels and stays inside the
    // label: at a width of 200 it runs from 0.5 to 199.5.
    const QRectF frame(0.5, 0.5, width - 1, height - 1);
    if (parameters.light)
        painter.drawRect(frame);
    else
        painter.drawRoundedRect(frame, 3, 3);
}

// Draws the panel and its unlit cells, either into the cached image or straight onto the label.
// The painter's state is saved and restored, so a direct draw does not disturb the text that
// follows.
void SummaryCpuVfdLabel::RenderBackground(QPainter& painter,
                                          const VfdRenderParameters& parameters) const {
    const HighContrastPalette& contrast = CurrentHighContrastPalette();
    // An active high contrast palette overrides both the light and the dark fill.
    const QColor fill = contrast.active    ? contrast.background
                        : parameters.light ? QColor(0x0F, 0x2B, 0x80)
                                           : QColor(Qt::black);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    const QRectF whole(0, 0, parameters.width, parameters.height);
    if (parameters.light) {
        painter.drawRect(whole);
    } else {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawRoundedRect(whole, 3, 3);
    }
    const QRectF& g = parameters.glyphBox;
    const QImage& texture = parameters.light ? QImage() : VfdGridTexture(parameters.litColor);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < parameters.cellCount; ++i) {
        // The box is centred in its cell and moved vertically by the glyph offset, so the unlit
        // pattern lies behind the digits. With the first cell at 4, an advance of 12 and a box 10
        // wide, cell 0 begins at 4 + 6 - 5 = 5.
        const QRectF box(
            parameters.firstCellLeft + (i + 0.5) * parameters.cellAdvance - g.width() / 2,
            parameters.verticalCentre + parameters.glyphCentreOffset - g.height() / 2, g.width(),
            g.height());
        if (parameters.light) {
            // Light mode draws the cell as dots, 5 across and 7 down. A box of 10 by 14 gives a
            // spacing of 2 each way and dots 1.36 across; the smaller spacing decides, so
            // neighbours do not touch.
            const double px = g.width() / 5;
            const double py = g.height() / 7;
            const double d = 0.68 * std::min(px, py);
            painter.setBrush(QColor(255, 255, 255, 31));
            for (int m = 0; m < 7; ++m) {
                for (int k = 0; k < 5; ++k) {
                    const QPointF centre(box.x() + (k + 0.5) * px, box.y() + (m + 0.5) * py);
                    painter.drawEllipse(centre, d / 2, d / 2);
                }
            }
        } else if (!texture.isNull()) {
            painter.drawImage(box, texture);
        }
    }
    painter.restore();
}

// Empty text says nothing, while a dash or mere blanks are spoken as unavailable.
void SummaryCpuVfdLabel::Announce() {
    const QString current = text();
    if (current.isEmpty()) return;
    const QString trimmed = current.trimmed();
    const QString spoken = trimmed.isEmpty() || trimmed == kSummaryReadoutDash
                               ? QCoreApplication::translate("QObject", "Unavailable")
                               : current;
    // Returns before anything is recorded, so the first paint after a screen reader starts can
    // speak the current value.
    if (!QAccessible::isActive()) return;
    const qint64 now = AnnouncementClockNow();
    // A repeated value is skipped, and so is a new one within 999 ms of the last. After speaking
    // at 0 ms, a change painted at 500 ms is passed over and not queued; a paint at 1000 ms speaks
    // whatever is shown then.
    if (announced_ && (spoken == lastAnnouncedText_ ||
                       now - lastAnnouncementTime_ <= kSummaryReadoutAnnounceGapMs))
        return;
    announced_ = true;
    lastAnnouncedText_ = spoken;
    lastAnnouncementTime_ = now;
    QAccessibleValueChangeEvent valueEvent(this, spoken);
    QAccessible::updateAccessibility(&valueEvent);
    QAccessibleEvent descriptionEvent(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&descriptionEvent);
}

}  // namespace kavo::host::linux_client
