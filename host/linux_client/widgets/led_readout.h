#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>

// Metrics of the "LED Dot-Matrix" font shared by every dot-matrix readout, so readouts of the
// same pixel size line their cells up alike.
namespace kavo::host::linux_client {

struct LedDigitMetrics {
    QFont font;
    int cellAdvance = 1;
    QRectF digitBox;   // tight bounds of "0", relative to the baseline
    double shift = 0;  // where a digit's visual centre falls relative to a centred text box
};

LedDigitMetrics MeasureLedDigits(double pixelSize);

// Width and height of a readout of `cells` characters with its padding; 0 cells is one cell.
QSizeF LedReadoutSize(int cells, double pixelSize);

}  // namespace kavo::host::linux_client
