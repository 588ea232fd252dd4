#pragma once

#include "host/linux_client/pages/drivers/drivers_widget.h"
#include "host/linux_client/pages/drivers/drivers_widget_impl.h"

namespace kavo::host::linux_client {

// Reaches the Drivers page's widgets and rows, which the page keeps to itself.
struct DriversWidgetTestPeer {
    static DriversWidget::Impl& State(DriversWidget& page) { return *page.impl_; }
};

}  // namespace kavo::host::linux_client
