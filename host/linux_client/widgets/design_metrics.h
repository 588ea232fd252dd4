#pragma once

#include <QColor>

#include "host/linux_client/widgets/display_color.h"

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

}  // namespace kavo::host::linux_client
