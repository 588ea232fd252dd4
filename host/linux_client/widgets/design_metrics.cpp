/*
 * Holds the one process-wide set of design values, built with its defaults on first use.
 */
#include "host/linux_client/widgets/design_metrics.h"

namespace kavo::host::linux_client {

DesignMetrics& CurrentDesignMetrics() {
    static DesignMetrics metrics;
    return metrics;
}

QColor AdjustColorForDisplay(const QColor& color) { return color; }

}  // namespace kavo::host::linux_client
