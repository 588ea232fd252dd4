#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

#include "core/model/observed_value.h"
#include "host/linux_client/widgets/display_color.h"

// Shared value texts and the display colour mapping the process table needs before the shared
// widgets provide them; each keeps the signature the shared one will have.
namespace kavo::host::linux_client {

QString ObservedValueStatusText(core::ObservedValueStatus status);
QString AppendStaleSuffix(const QString& text, core::ObservedValueStatus status);
QString FormatByteSize(std::uint64_t bytes);

}  // namespace kavo::host::linux_client
