#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/model/enumerations.h"
#include "core/model/observed_value.h"

namespace kavo::core {

// The fixed lower-camel word of each enumeration value, as written to files and other
// programs. A value outside an enumeration's table gives that enumeration's fallback word.
std::string ObservedValueStatusName(ObservedValueStatus status);
std::string ValueQualityName(ValueQuality quality);
std::string DeviceKindName(DeviceKind kind);
std::string ProcessStateName(ProcessState state);
std::string ArchitectureName(ProcessArchitecture architecture);
std::string ProcessClassName(ProcessClass processClass);
std::string ProviderHealthStatusName(ProviderHealthStatus status);
std::string FailureClassName(FailureClass failureClass);
std::string CapabilityStatusName(CapabilityStatus status);
std::string ServiceStateName(ServiceState state);
std::string StartupStateName(StartupState state);
std::string StartupSourceName(StartupSource source);
std::string InstalledAppSourceName(InstalledAppSource source);
std::string InstallScopeName(InstallScope scope);

// The kind whose word equals `text` exactly (case-sensitive, no trimming); empty otherwise.
std::optional<DeviceKind> ParseDeviceKind(std::string_view text);

}  // namespace kavo::core
