#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

#include "core/model/observed_value.h"

// Shared value texts and the display colour mapping the process table needs before the shared
// widgets provide them; each keeps the signature the shared one will have.
namespace kavo::host::linux_client {

// The colour as the display settings show it; passes through until the display modes exist.
QColor AdjustColorForDisplay(const QColor& color);

QString ObservedValueStatusText(core::ObservedValueStatus status);
QString AppendStaleSuffix(const QString& text, core::ObservedValueStatus status);
QString FormatByteSize(std::uint64_t bytes);

}  // namespace kavo::host::linux_client
