/*
 * Helpers for tests that read detail rows and feed hardware telemetry. Row lists are searched by
 * label or reduced to their labels in order. Figure and Valid build the observed values that
 * FrameFixture pairs with a device and metric, and Share hands the result out as a frame nobody
 * can change.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "core/telemetry/hardware_telemetry_frame.h"
#include "host/linux_client/pages/performance/performance_detail_rows.h"

namespace kavo::host::linux_client::testing {

// The first row with the label wins, so a repeated label further down goes unseen. A nullopt tells
// a missing row from one whose value is empty text.
inline std::optional<QString> RowValue(const DetailRowList& rows, const QString& label) {
    for (const LabelValueRow& row : rows) {
        if (row.label == label) return row.value;
    }
    return std::nullopt;
}

inline QStringList RowLabels(const DetailRowList& rows) {
    QStringList labels;
    for (const LabelValueRow& row : rows) labels.push_back(row.label);
    return labels;
}

template <typename T>
core::ObservedValue<T> Figure(core::ObservedValueStatus status, std::optional<T> value = {}) {
    core::ObservedValue<T> figure;
    figure.status = status;
    figure.value = std::move(value);
    return figure;
}

template <typename T>
core::ObservedValue<T> Valid(T value) {
    return Figure<T>(core::ObservedValueStatus::valid, std::move(value));
}

// A telemetry frame whose metrics and readings are added in any order and sorted on Share.
struct FrameFixture {
    core::HardwareTelemetryFrame frame;

    FrameFixture& Reading(const std::string& device, const std::string& metric,
                          core::ObservedValue<double> value) {
        core::HardwareTelemetryMetric entry;
        entry.deviceId = device;
        entry.metricId = metric;
        frame.metrics.push_back(entry);
        core::HardwareTelemetryReading reading;
        reading.deviceId = device;
        reading.metricId = metric;
        reading.current = std::move(value);
        frame.readings.push_back(std::move(reading));
        return *this;
    }
    // Both lists are sorted by device, then metric, so they line up entry for entry while no pair
    // is added twice. The result is a copy: later Reading calls don't reach a frame already
    // shared.
    std::shared_ptr<const core::HardwareTelemetryFrame> Share() {
        const auto byKey = [](const auto& a, const auto& b) {
            return std::tie(a.deviceId, a.metricId) < std::tie(b.deviceId, b.metricId);
        };
        std::sort(frame.metrics.begin(), frame.metrics.end(), byKey);
        std::sort(frame.readings.begin(), frame.readings.end(), byKey);
        return std::make_shared<const core::HardwareTelemetryFrame>(frame);
    }
};

}  // namespace kavo::host::linux_client::testing
