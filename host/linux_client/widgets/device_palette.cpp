/*
 * Picks a device kind's accent by using its enum value as a table index; a value past the table
 * gets the fallback colour.
 */
#include "host/linux_client/widgets/device_palette.h"

#include <cstddef>

namespace kavo::host::linux_client {

QColor DeviceKindAccentColor(core::DeviceKind kind) {
    const auto index = std::size_t(kind);
    const auto& accents = kDevicePalette.kindAccentColors;
    return QColor(index < accents.size() ? accents[index] : kDevicePalette.unlistedKindAccentColor);
}

}  // namespace kavo::host::linux_client
