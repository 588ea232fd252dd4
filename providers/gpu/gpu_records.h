#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/model/device_snapshot.h"

// The plain records the graphics adapter collectors hand to one another.
namespace kavo::providers {

enum class GpuVendor : std::int32_t {
    amd = 0,     // PCI vendor 0x1002
    intel = 1,   // 0x8086
    nvidia = 2,  // 0x10de
};

// The per-process part of a DRM scan.
struct GpuDrmFdinfoScan {
    bool someAdapterHasEngineStatistics = false;
    bool everyAdapterHasEngineStatistics = false;
    std::set<std::uint32_t> examinedProcesses;  // whose DRM descriptors were read completely
    std::set<std::uint32_t> drmHolders;         // hold at least one DRM node open
    std::map<std::uint32_t, double> processGpuPercent;
    std::set<std::uint32_t> processesAwaitingBaseline;  // hold clients first seen this sample
};

// What one adapter collector found in one sample.
struct GpuAdapterScan {
    std::vector<core::DeviceSnapshot> devices;  // sorted by DeviceKeyLess
    std::string diagnostics;
    std::uint64_t unsupportedUtilizationCount = 0;
    bool intelWithoutEngineStatistics = false;
    bool intelUtilizationFromFdinfo = false;
    GpuDrmFdinfoScan fdinfo;
    std::vector<std::string> nvidiaAdapterIds;
};

// One accepted DRM card, for the duration of one scan.
struct DrmCardRecord {
    std::filesystem::path cardPath;
    std::filesystem::path devicePath;
    std::string adapterId;  // the card's PCI address as the kernel writes it
    GpuVendor vendor = GpuVendor::amd;
    std::string driver;
    std::optional<std::string> label;
    // Normalised hex ids; all empty when a firmware label names the card.
    std::string vendorId;
    std::string deviceId;
    std::string revision;
};

// Per-card state kept between scans, for power from the energy counter.
struct DrmAdapterCacheEntry {
    std::uint64_t stamp = 0;
    std::uint64_t energyMicrojoules = 0;
    bool energyValid = false;
};

struct DrmTelemetryOutcome {
    bool utilisationFound = false;
    bool utilisationFromFdinfo = false;
};

struct DrmFdinfoAdapterUse {
    bool present = false;
    double utilizationPercent = 0;
    bool hasValue = false;
};

// One read of the NVIDIA management library.
struct NvidiaGpuResult {
    std::vector<core::DeviceSnapshot> devices;  // in device index order
    // 0 collected, 1 library unusable or nothing read yet, 2 the device count failed.
    std::int32_t status = 1;
    std::string message = "NVML device telemetry has not been read";
    std::uint64_t readDurationNs = 0;
    std::map<std::uint32_t, double> processUtilization;
    bool processUtilizationComplete = false;
};

}  // namespace kavo::providers
