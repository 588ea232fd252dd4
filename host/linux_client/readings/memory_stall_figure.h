#pragma once

#include "core/model/observed_value.h"
#include "core/model/system_record.h"

namespace kavo::host::linux_client {

// Which figure tells how often tasks stall on memory: the generic pressure figure when the
// reader can use it, else the kernel's pressure-stall "some" avg10 when it can, else the
// generic figure with its status. The Linux memory collector leaves the generic figure
// unsupported, so there the stall figure is what every pressure reading shows. Readers differ
// only in what they call usable (a live meter refuses stale figures).
using StallFigureUsable = bool (*)(const core::ObservedValue<double>&);

const core::ObservedValue<double>& MemoryStallFigure(
    const core::SystemRecord& system, StallFigureUsable usable = core::HasUsableFiniteValue);

}  // namespace kavo::host::linux_client
