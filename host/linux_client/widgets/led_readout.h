#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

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

// The colour of dot-matrix text now: the high-contrast foreground while that is on, else the
// fixed phosphor or display colour of the design metrics.
QColor DisplayTextColor();

// A right-aligned readout of at least `minimumCells` cells centred on (centreX, centreY): a dark
// rounded backing, the dot grid behind every cell and the text in the dot-matrix colour. An
// empty text reads "0"; a longer text widens the readout rather than being cut.
void DrawLedReadout(QPainter* painter, const QString& text, int minimumCells, double pixelSize,
                    double centreX, double centreY);

}  // namespace kavo::host::linux_client
