/*
 * Fixes the binary contract for calling NVML through pointers looked up by the caller: the
 * constants are passed to or returned from the function types at the end, and the structs are
 * filled in by the library through pointers.
 */
#pragma once

// The few declarations of NVIDIA's management library this program calls, written from its
// published interface. The library is opened at run time; nothing links against it.
namespace kavo::providers::nvml {

using Return = int;
using Device = struct DeviceOpaque*;

// These values come from the library, so they must keep its numbering; the list has gaps, such as
// 5.
inline constexpr Return success = 0;
inline constexpr Return errorUninitialized = 1;
inline constexpr Return errorInvalidArgument = 2;
inline constexpr Return errorNotSupported = 3;
inline constexpr Return errorNoPermission = 4;
inline constexpr Return errorNotFound = 6;
inline constexpr Return errorInsufficientSize = 7;

// Selects which clock a DeviceGetClockFn call reports.
inline constexpr unsigned int clockGraphics = 0;
inline constexpr unsigned int clockSm = 1;
inline constexpr unsigned int clockMem = 2;
inline constexpr unsigned int temperatureGpu = 0;

struct Utilization {
    unsigned int gpu;
    unsigned int memory;
};

struct Memory {
    // Byte counts, 64 bits wide because a 32-bit count would end at 4 GiB.
    unsigned long long total;
    unsigned long long free;
    unsigned long long used;
};

// 32 bytes per process, as the library lays it out.
struct ProcessUtilizationSample {
    unsigned int pid;
    // Its 8-byte alignment leaves four unused bytes after `pid`: offsets run 0, 8, 16, 20, 24, 28,
    // for 32 in total.
    unsigned long long timeStamp;
    unsigned int smUtil;
    unsigned int memUtil;
    unsigned int encUtil;
    unsigned int decUtil;
};
// The library writes an array of these, so another size would shift every element after the first.
static_assert(sizeof(ProcessUtilizationSample) == 32);

using InitFn = Return (*)();
using ShutdownFn = Return (*)();
using ErrorStringFn = const char* (*)(Return);
using DeviceGetCountFn = Return (*)(unsigned int*);
using DeviceGetHandleByIndexFn = Return (*)(unsigned int, Device*);
using DeviceGetTextFn = Return (*)(Device, char*, unsigned int);
using DeviceGetUtilizationRatesFn = Return (*)(Device, Utilization*);
using DeviceGetMemoryInfoFn = Return (*)(Device, Memory*);
using DeviceGetTemperatureFn = Return (*)(Device, unsigned int, unsigned int*);
using DeviceGetUnsignedFn = Return (*)(Device, unsigned int*);
using DeviceGetClockFn = Return (*)(Device, unsigned int, unsigned int*);
using DeviceGetCodecUtilizationFn = Return (*)(Device, unsigned int*, unsigned int*);
using DeviceGetProcessUtilizationFn = Return (*)(Device, ProcessUtilizationSample*, unsigned int*,
                                                 unsigned long long);

}  // namespace kavo::providers::nvml
