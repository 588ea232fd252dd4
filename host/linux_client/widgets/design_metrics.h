#pragma once

#include <QColor>

namespace kavo::host::linux_client {

// Process-wide design values every custom widget reads on its next layout or paint. Written
// only on the GUI thread.
struct DesignMetrics {
    double basePointSize = 11.0;
    double uiScale = 1.0;
    int displayMode = 0;
    double colorStrength = 1.0;
    int vfdTextChoice = 0;
};

DesignMetrics& CurrentDesignMetrics();

// The colour as the current display mode, colour strength and high contrast show it. Passes
// the colour through until the display colour modes are built.
QColor AdjustColorForDisplay(const QColor& color);

}  // namespace kavo::host::linux_client
