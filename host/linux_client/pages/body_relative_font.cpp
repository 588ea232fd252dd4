/*
 * Sets a widget's font size in points from the current design metrics plus an offset, and stores
 * that offset on the widget.
 */
#include "host/linux_client/pages/body_relative_font.h"

#include <QWidget>

#include "host/linux_client/widgets/design_metrics.h"

namespace kavo::host::linux_client {

void SetBodyRelativeFont(QWidget* widget, double relativePoints, QFont::Weight weight) {
    const DesignMetrics& metrics = CurrentDesignMetrics();
    widget->setProperty("kavoBodyRelativePoints", relativePoints);
    QFont font = widget->font();
    // The offset is scaled too: base 10, offset -1 and scale 1.5 give 13.5 points.
    font.setPointSizeF((metrics.basePointSize + relativePoints) * metrics.uiScale);
    font.setWeight(weight);
    widget->setFont(font);
}

}  // namespace kavo::host::linux_client
