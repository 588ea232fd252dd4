/*
 * Picks the system's memory-pressure reading with a test the caller supplies, returning a
 * reference into the record passed in, so that record must outlive the result.
 */
#include "host/linux_client/readings/memory_stall_figure.h"

namespace kavo::host::linux_client {

const core::ObservedValue<double>& MemoryStallFigure(const core::SystemRecord& system,
                                                     StallFigureUsable usable) {
    if (usable(system.memoryPressurePercent)) return system.memoryPressurePercent;
    if (usable(system.linuxMemoryPsiSomeAvg10Percent)) return system.linuxMemoryPsiSomeAvg10Percent;
    return system.memoryPressurePercent;
}

}  // namespace kavo::host::linux_client
