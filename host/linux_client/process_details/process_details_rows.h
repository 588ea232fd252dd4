#pragma once

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/model/observed_value.h"
#include "core/model/process_snapshot.h"

// The figures of the inspector's summary and detail grid, from one snapshot's process record.
namespace kavo::host::linux_client {

using InspectorRow = std::pair<QString, QString>;

QString FormatObservedCount(const core::ObservedValue<std::uint64_t>& figure);
QString FormatObservedBytes(const core::ObservedValue<std::uint64_t>& figure);
QString FormatObservedByteRate(const core::ObservedValue<double>& figure);

// The details pane's rows without Threads and Memory (the summary shows those), then the
// inspector's own rows.
std::vector<InspectorRow> BuildProcessInspectorRows(const core::ProcessSnapshot& process);

// The process's status word; "Exited" once it is gone.
QString InspectorStatusText(const core::ProcessSnapshot& process, bool exited);

}  // namespace kavo::host::linux_client
