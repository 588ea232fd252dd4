/*
 * Draws a text as a row of equal-width cells in a dot-matrix font and tells callers how much room
 * such a row takes. Sizing and painting both start from MeasureLedDigits and add the same padding,
 * so for the same cell count the two agree. Colours and scale are looked up on each call, so a
 * change to them shows at the next paint.
 */
#include "host/linux_client/widgets/led_readout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/vfd_cells.h"

namespace kavo::host::linux_client {

LedDigitMetrics MeasureLedDigits(double pixelSize) {
    LedDigitMetrics metrics;
    metrics.font = QFont(QStringLiteral("LED Dot-Matrix"));
    metrics.font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    const QFontMetricsF fm(metrics.font);
    double advance = 1;
    for (char digit = '0'; digit <= '9'; ++digit)
        advance = std::max(advance, fm.horizontalAdvance(QChar(digit)));
    // The widest of the ten digits, rounded up to whole pixels, so a changing digit does not move
    // its neighbours.
    metrics.cellAdvance = int(std::ceil(advance));
    metrics.digitBox = fm.tightBoundingRect(QStringLiteral("0"));
    // A text line centred on y has its baseline at y + (ascent - descent) / 2, and the digit's
    // middle lies at top + height / 2 from that baseline. With ascent 16, descent 4, top -14 and
    // height 14 the shift is -7 + 6 = -1, one pixel above the centre.
    metrics.shift =
        metrics.digitBox.top() + metrics.digitBox.height() / 2 + (fm.ascent() - fm.descent()) / 2;
    return metrics;
}

QSizeF LedReadoutSize(int cells, double pixelSize) {
    const LedDigitMetrics metrics = MeasureLedDigits(pixelSize);
    // Twice the 4 scaled pixels that DrawLedReadout puts on each side; the two must change
    // together.
    const double pad = 8 * CurrentDesignMetrics().uiScale;
    return {std::max(cells, 1) * double(metrics.cellAdvance) + pad,
            metrics.digitBox.height() + pad};
}

QColor DisplayTextColor() {
    const HighContrastPalette& contrast = CurrentHighContrastPalette();
    if (contrast.active) return contrast.foreground;
    const DesignMetrics& metrics = CurrentDesignMetrics();
    return VfdTextColorFor(metrics.vfdTextChoice, metrics.displayMode);
}

void DrawLedReadout(QPainter* painter, const QString& text, int minimumCells, double pixelSize,
                    double centreX, double centreY) {
    const QString shown = text.isEmpty() ? QStringLiteral("0") : text;
    const int length = int(shown.size());
    const int cells = std::max(minimumCells, length);
    const LedDigitMetrics metrics = MeasureLedDigits(pixelSize);
    const double scale = CurrentDesignMetrics().uiScale;
    const double advance = metrics.cellAdvance;
    const QRectF content(centreX - cells * advance / 2,
                         centreY + metrics.shift - metrics.digitBox.height() / 2, cells * advance,
                         metrics.digitBox.height());
    const HighContrastPalette& contrast = CurrentHighContrastPalette();

    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->setPen(Qt::NoPen);
    const double pad = 4 * scale;
    painter->setBrush(contrast.active ? contrast.background : QColor(Qt::black));
    painter->drawRoundedRect(content.adjusted(-pad, -pad, pad, pad), 3, 3, Qt::AbsoluteSize);

    const QColor colour = DisplayTextColor();
    const QImage& texture = VfdGridTexture(colour);
    painter->setFont(metrics.font);
    painter->setPen(colour);
    const double lineHeight = QFontMetricsF(metrics.font).height();
    const double textureWidth = metrics.digitBox.width();
    for (int k = 0; k < cells; ++k) {
        const double cellLeft = content.left() + k * advance;
        if (!texture.isNull()) {
            painter->drawImage(QRectF(cellLeft + (advance - textureWidth) / 2, content.top(),
                                      textureWidth, content.height()),
                               texture);
        }
        // Right-aligned: the leading cells stay empty when the text is shorter.
        const int character = k - (cells - length);
        // With 4 cells and a text of 2, k = 0 gives -2 and is skipped, while k = 2 draws the first
        // character.
        if (character < 0) continue;
        painter->drawText(QRectF(cellLeft, centreY - lineHeight / 2, advance, lineHeight),
                          Qt::AlignCenter, shown.at(character));
    }
    painter->restore();
}

}  // namespace kavo::host::linux_client
