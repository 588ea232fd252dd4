#pragma once

#include <cstdint>

// The enumerations of the snapshot records. All are 32-bit and a record may hold a number
// outside the listed values: it is stored and copied unchanged, and the word functions of
// enumeration_words.h map it to their fallback word.

namespace kavo::core {

enum class DeviceKind : std::int32_t {
    cpu = 0,
    memory = 1,
    disk = 2,
    network = 3,
    gpu = 4,
    npu = 5,
    other = 6,
    energy = 7,
    thermals = 8,
};

enum class ProcessState : std::int32_t {
    running = 0,
    sleeping = 1,
    stopped = 2,
    suspended = 3,
    zombie = 4,
    notResponding = 5,
    unknown = 6,
};

enum class ProcessArchitecture : std::int32_t {
    x86 = 0,
    x64 = 1,
    arm32 = 2,
    arm64 = 3,
    arm64ec = 4,
    unknown = 5,
};

enum class ProcessClass : std::int32_t {
    apps = 0,
    background = 1,
    windows = 2,
};

// Any other value means unknown.
enum class LogicalProcessorClass : std::int32_t {
    performance = 1,
    efficiency = 2,
};

enum class ProviderHealthStatus : std::int32_t {
    healthy = 0,
    degraded = 1,
    unavailable = 2,
    restarting = 3,
};

enum class FailureClass : std::int32_t {
    unclassified = 0,
    byDesign = 1,
    notOffered = 2,
    accessRestricted = 3,
    missingComponent = 4,
    elevationRequired = 5,
    fault = 6,
};

enum class CapabilityStatus : std::int32_t {
    supported = 0,
    degraded = 1,
    unsupported = 2,
    notApplicable = 3,
    accessDenied = 4,
};

enum class ServiceState : std::int32_t {
    running = 0,
    stopped = 1,
    starting = 2,
    stopping = 3,
    paused = 4,
    failed = 5,
};

enum class StartupState : std::int32_t {
    enabled = 0,
    disabled = 1,
};

enum class StartupSource : std::int32_t {
    userRun = 0,
    machineRun = 1,
    userStartupFolder = 2,
    machineStartupFolder = 3,
    packagedTask = 4,
    launchAgent = 5,
    launchDaemon = 6,
    userXdgAutostart = 7,
    machineXdgAutostart = 8,
};

enum class InstalledAppSource : std::int32_t {
    windowsUninstallRegistry = 0,
    windowsMsi = 1,
    windowsMsix = 2,
    linuxDpkg = 3,
    linuxRpm = 4,
    linuxFlatpak = 5,
    linuxSnap = 6,
    linuxAppImage = 7,
    linuxDesktopEntry = 8,
    macBundle = 9,
};

enum class InstallScope : std::int32_t {
    machine = 0,
    user = 1,
};

}  // namespace kavo::core
