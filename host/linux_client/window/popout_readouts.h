#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/model/observed_value.h"
#include "core/model/system_snapshot.h"
#include "host/linux_client/popout/popout_readout.h"

// Turning one sample into what the popout shows. The popout computes nothing itself; every
// text, meter position and fallback word is decided here.
namespace kavo::host::linux_client {

// What the readout needs of the window besides the sample.
struct PopoutReadoutInputs {
    // 1.0, or the logical processor count while CPU figures are shown per core.
    double cpuScale = 1.0;
    bool showExitedProcesses = true;
    // Empty means nothing is hidden / nothing glows.
    std::function<bool(const core::ProcessSnapshot&)> isProcessHidden;
    std::function<std::optional<double>(const core::ProcessKey&)> rankGlowStrength;
};

// Whole-number percent with the stale mark, or the status word when there is no value.
QString FormatPopoutPercent(std::optional<double> value, core::ObservedValueStatus status);

// Builds readouts into storage it keeps, so a warm pass reuses the lists' capacity.
class PopoutReadoutBuilder {
  public:
    const PopoutReadout& Build(const core::SystemSnapshot& snapshot,
                               const PopoutReadoutInputs& inputs);

  private:
    struct Entry {
        const core::ProcessSnapshot* process = nullptr;
        bool exited = false;
        double key = -1.0;
    };
    void BuildProcessRows(const core::SystemSnapshot& snapshot, const PopoutReadoutInputs& inputs);

    PopoutReadout readout_;
    std::vector<Entry> entries_;
};

}  // namespace kavo::host::linux_client
