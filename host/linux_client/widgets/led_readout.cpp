#include "host/linux_client/widgets/led_readout.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "host/linux_client/widgets/design_metrics.h"

namespace kavo::host::linux_client {

LedDigitMetrics MeasureLedDigits(double pixelSize) {
    LedDigitMetrics metrics;
    metrics.font = QFont(QStringLiteral("LED Dot-Matrix"));
    metrics.font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    const QFontMetricsF fm(metrics.font);
    double advance = 1;
    for (char digit = '0'; digit <= '9'; ++digit)
        advance = std::max(advance, fm.horizontalAdvance(QChar(digit)));
    metrics.cellAdvance = int(std::ceil(advance));
    metrics.digitBox = fm.tightBoundingRect(QStringLiteral("0"));
    metrics.shift =
        metrics.digitBox.top() + metrics.digitBox.height() / 2 + (fm.ascent() - fm.descent()) / 2;
    return metrics;
}

QSizeF LedReadoutSize(int cells, double pixelSize) {
    const LedDigitMetrics metrics = MeasureLedDigits(pixelSize);
    const double pad = 8 * CurrentDesignMetrics().uiScale;
    return {std::max(cells, 1) * double(metrics.cellAdvance) + pad,
            metrics.digitBox.height() + pad};
}

}  // namespace kavo::host::linux_client
