#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/system_snapshot.h"
#include "core/remote/remote_text.h"

// The words and value texts the remote viewer sends to a phone, in the user's language and
// with the desktop pages' units and status words. Stateless; on the GUI thread only, since
// the temperature unit is read from the application object on every call.
namespace kavo::host::linux_client {

class LinuxRemoteText final : public core::remote::RemoteText {
  public:
    std::string Label(core::remote::RemoteLabel label) const override;
    // "%n logical processors" with the count clamped to 0 ... 2147483647.
    std::string LogicalProcessorsText(std::int64_t count) const override;
    // Both thermal texts pass through unchanged.
    std::string ThermalStateText(std::string_view text) const override;
    std::string ThermalLevelText(std::string_view text) const override;
    // "AC Power" and "Battery" are translated; any other text passes through.
    std::string PowerSourceText(std::string_view text) const override;
    std::string StatusText(core::ObservedValueStatus status) const override;
    std::string StaleSuffix() const override;
    // Units beyond watts (counts, milliseconds) print as a plain number.
    std::string FormatValue(core::remote::DetailUnit unit, double value) const override;
};

// One sentence on the health of the snapshot's providers, for the host texts phones show.
std::string RemoteProviderHealthText(const core::SystemSnapshot& snapshot);

}  // namespace kavo::host::linux_client
