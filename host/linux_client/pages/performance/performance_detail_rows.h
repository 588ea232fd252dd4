#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/device_snapshot.h"
#include "core/model/observed_value.h"
#include "core/model/system_snapshot.h"
#include "host/linux_client/widgets/detail_pane_widget.h"

// The label/value rows under the Performance page's graph: live figures of the selected device
// on the left (primary), its properties on the right (secondary). Rows are rebuilt from the
// snapshot on every sample; a figure the snapshot does not have usually leaves no row at all.
namespace kavo::host::linux_client {

using DetailRowList = std::vector<LabelValueRow>;

struct PerformanceDetailRows {
    DetailRowList primary;
    DetailRowList secondary;
};

// What the rows read besides the device: the displayed snapshot (null before the first
// sample) and the factor CPU percentages are shown with.
struct PerformanceDetailSource {
    const core::SystemSnapshot* snapshot = nullptr;
    double cpuPercentScale = 1.0;
};

// Labels and words of these rows, translated in the context "QMainWindow".
// Each appender adds nothing for a figure without a usable value and marks a stale one.
void AppendYesNoRow(DetailRowList& rows, const QString& label,
                    const core::ObservedValue<bool>& figure);
void AppendFrequencyRow(DetailRowList& rows, const QString& label,
                        const core::ObservedValue<std::uint64_t>& hertz);
void AppendCountRow(DetailRowList& rows, const QString& label,
                    const core::ObservedValue<std::uint64_t>& figure);
void AppendByteSizeRow(DetailRowList& rows, const QString& label,
                       const core::ObservedValue<std::uint64_t>& bytes);
void AppendTextRow(DetailRowList& rows, const QString& label,
                   const core::ObservedValue<std::string>& figure);
void AppendWattsRow(DetailRowList& rows, const QString& label,
                    const core::ObservedValue<double>& watts);
// To the secondary list: the fallback word for a merged device whose figure has no value.
void AppendTextOrFallbackRow(PerformanceDetailRows& rows, bool combined, const QString& label,
                             const core::ObservedValue<std::string>& figure,
                             const QString& fallback);
// A row always: the reading's text, else its status word ("—" where that is empty).
void AppendStatusRow(DetailRowList& rows, const QString& label, QString reading);

// Capacity, used, the two transfer rates and the link speed, for every kind.
void AppendCommonDeviceRows(PerformanceDetailRows& rows, const core::DeviceSnapshot& device);

// One row from the telemetry reading (device id, metric id), in the unit of `unitKind` (the
// telemetry unit code; 3 prints the user's temperature unit). Nothing without a usable reading.
void AppendTelemetryRow(const core::SystemSnapshot* snapshot, DetailRowList& rows,
                        const QString& label, std::string_view deviceId, std::string_view metricId,
                        int unitKind);

// Panels by kind; those that read the whole machine need the snapshot.
void AppendCpuDetailRows(PerformanceDetailRows& rows, const core::SystemSnapshot& snapshot,
                         double cpuPercentScale, const core::DeviceSnapshot& device);
void AppendMemoryDetailRows(PerformanceDetailRows& rows, const core::SystemSnapshot& snapshot);
void AppendDiskDetailRows(PerformanceDetailRows& rows, const core::SystemSnapshot* snapshot,
                          const core::DeviceSnapshot& device);
void AppendSmartRows(PerformanceDetailRows& rows, const core::SystemSnapshot* snapshot,
                     const core::DeviceSnapshot& device);
// The SMART route of a disk, or the machine's "storage.smart" row for the merged disk.
const core::CollectorStatus* FindSmartCapability(const core::SystemSnapshot* snapshot,
                                                 const core::DeviceSnapshot& device);
void AppendNetworkDetailRows(PerformanceDetailRows& rows, const core::DeviceSnapshot& device);
void AppendPowerDetailRows(PerformanceDetailRows& rows, const core::SystemSnapshot& snapshot);
void AppendThermalsDetailRows(PerformanceDetailRows& rows, const core::SystemSnapshot& snapshot,
                              const core::DeviceSnapshot& device);
void AppendGpuDetailRows(PerformanceDetailRows& rows, const core::DeviceSnapshot& device);

// The whole machine's power as the energy device shows it: the input-power reading, else the
// system figure, else the processor package's power.
core::ObservedValue<double> SelectSystemPowerFigure(const core::SystemSnapshot& snapshot);

PerformanceDetailRows BuildPerformanceDetailRows(const PerformanceDetailSource& source,
                                                 const core::DeviceSnapshot& device);

// The line under the device name in the Performance header.
QString PerformanceHeaderSubtitle(const PerformanceDetailSource& source,
                                  const core::DeviceSnapshot& device);

// Where access hints send the user for restricted memory and power sources.
QString PerformanceHelpAddress(const char* path);

}  // namespace kavo::host::linux_client
