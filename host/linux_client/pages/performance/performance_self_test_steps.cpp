#include <QLabel>
#include <QListWidget>

#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/widgets/elided_label.h"

// What the self-test reads and drives of the Performance page beyond its other public names.
namespace kavo::host::linux_client {

bool PerformancePage::ShowsHeading(const QString& heading) const {
    return (performance_graph_title_label_ &&
            performance_graph_title_label_->FullText() == heading) ||
           (performance_title_label_ && performance_title_label_->text() == heading);
}

int PerformancePage::SelfTestAbsentMainGraphDevice() {
    main_graph_device_ = core::DeviceKey{core::DeviceKind::gpu, "self-test:absent", 0};
    RefreshDeviceRows();
    return performance_device_list_ ? performance_device_list_->currentRow() : -1;
}

}  // namespace kavo::host::linux_client
