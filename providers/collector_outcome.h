#pragma once

#include <cstdint>
#include <string>

namespace kavo::providers {

// What a stage of the collection pass (processes, disks, network interfaces) hands back.
struct StageOutcome {
    bool ok = false;         // the stage produced its figures
    bool cancelled = false;  // it stopped early on a stop request; the pass ends
    std::int32_t error = 0;  // an errno value; 0 on success and on a stop
    std::string message;     // one sentence on the run; empty on a stop
};

// The disk and network collectors report in the same form.
using CollectorOutcome = StageOutcome;

}  // namespace kavo::providers
