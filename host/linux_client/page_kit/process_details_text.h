#pragma once

#include <vector>

#include "core/model/process_snapshot.h"
#include "host/linux_client/widgets/detail_pane_widget.h"

namespace kavo::host::linux_client {

// The rows of the details pane for one process, shown alike by the Processes page, the Users
// page and the process inspector.
std::vector<LabelValueRow> BuildProcessDetailsText(const core::ProcessSnapshot& process);

}  // namespace kavo::host::linux_client
