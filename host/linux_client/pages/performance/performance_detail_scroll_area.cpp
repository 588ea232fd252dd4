/*
 * Sizes the scroll area's content by hand: a resize of the area and a layout request from the
 * content both end in FitDetailContent, after the base class has had its turn.
 */
#include "host/linux_client/pages/performance/performance_detail_scroll_area.h"

#include <QEvent>
#include <QLayout>
#include <algorithm>

namespace kavo::host::linux_client {

void PerformanceDetailScrollArea::FitDetailContent() {
    QWidget* content = widget();
    if (!content) return;
    const int width = viewport()->width();
    // With a 600 by 400 viewport, a minimum of 900 gives 600 by 900 and scrolls; a minimum of 300
    // is stretched to 400.
    const int minimum = content->layout() ? content->layout()->minimumHeightForWidth(width)
                                          : content->minimumSizeHint().height();
    content->resize(width, std::max(viewport()->height(), minimum));
}

bool PerformanceDetailScrollArea::eventFilter(QObject* object, QEvent* event) {
    if (object == widget() && event->type() == QEvent::LayoutRequest) {
        const bool handled = QScrollArea::eventFilter(object, event);
        FitDetailContent();
        return handled;
    }
    return QScrollArea::eventFilter(object, event);
}

void PerformanceDetailScrollArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    FitDetailContent();
}

}  // namespace kavo::host::linux_client
