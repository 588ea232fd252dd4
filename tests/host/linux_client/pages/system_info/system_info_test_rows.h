#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include "core/model/observed_value.h"
#include "host/linux_client/format/system_info_rows.h"

// Reading System Info rows back in tests: figures of any status, and rows by caption.
namespace kavo::test {

template <typename T>
core::ObservedValue<T> SystemInfoFigure(core::ObservedValueStatus status,
                                        std::optional<T> value = std::nullopt) {
    core::ObservedValue<T> figure;
    figure.status = status;
    figure.value = std::move(value);
    return figure;
}

inline QStringList SystemInfoRowCaptions(const host::linux_client::SystemInfoRows& rows) {
    QStringList captions;
    for (const auto& row : rows) captions << row.caption;
    return captions;
}

// The value of the first row captioned `caption`; nothing when there is no such row.
inline std::optional<QString> SystemInfoRowValue(const host::linux_client::SystemInfoRows& rows,
                                                 const char* caption) {
    for (const auto& row : rows) {
        if (row.caption == QLatin1String(caption)) return row.value;
    }
    return std::nullopt;
}

}  // namespace kavo::test
