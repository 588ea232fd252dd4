/*
 * Turns one pass over the NVML devices into a result holding gpu snapshots and per-process use.
 * ReadNvmlDevices initialises the binding, walks the device indexes, builds a snapshot for each
 * usable handle and passes that snapshot's id on to the process sampling. A failed query marks
 * only the figures it feeds, with a status mapped from the return code, so one missing sensor does
 * not lose the device. PCI facts come from the file system instead and are matched to the device
 * by its UUID.
 */
#include "providers/gpu/nvml_devices.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "providers/cpu/system_devices.h"
#include "providers/dbus/async_bus_call.h"
#include "providers/gpu/nvml_process_usage.h"
#include "providers/gpu/pci_identity.h"
#include "providers/procfs/observed_arithmetic.h"
#include "providers/procfs/text_parsers.h"
#include "providers/provenance/sample_provenance.h"

namespace kavo::providers {

namespace {

using core::ObservedValueStatus;

// Room made up front for the devices of one read; a driver's count is not trusted further.
constexpr unsigned int kNvmlDevicesReserved = 16;

// A draw above this many times the enforced limit is a misreading, not a measurement.
constexpr double kImplausiblePowerFactor = 4.0;

template <typename T>
core::ObservedValue<T> Unavailable(ObservedValueStatus status, const core::ValueProvenance& p) {
    return MakeUnavailableValue<T>(status, p);
}

// The number counts only on success, so callers can pass the zero they started with after a failed
// query.
core::ObservedValue<double> DoubleOrFailure(nvml::Return code, unsigned int number,
                                            const core::ValueProvenance& p) {
    if (code != nvml::success) return Unavailable<double>(NvmlErrorStatus(code), p);
    return core::MakeObservedDouble(p, static_cast<double>(number));
}

// The library reports milliwatts, so 215500 becomes 215.5 W.
core::ObservedValue<double> WattsOrFailure(nvml::Return code, unsigned int milliwatts,
                                           const core::ValueProvenance& p) {
    if (code != nvml::success) return Unavailable<double>(NvmlErrorStatus(code), p);
    return core::MakeObservedDouble(p, static_cast<double>(milliwatts) / 1000.0);
}

// The text of a fixed buffer the library filled, up to its first NUL.
std::string BufferText(const char* buffer, std::size_t size) {
    // The size bound keeps the scan inside the buffer when it holds no NUL.
    std::size_t length = 0;
    while (length < size && buffer[length] != '\0') ++length;
    return std::string(buffer, length);
}

std::string LibraryText(const detail::NvmlBinding& binding, nvml::Return code) {
    // Building a std::string from a null pointer is undefined, so a missing text becomes an empty
    // one.
    const char* text = binding.nvmlErrorString(code);
    return text != nullptr ? text : "";
}

// Draw and limit are read together because the limit is the yardstick for the draw.
void ReadNvmlPower(detail::NvmlBinding& binding, nvml::Device handle,
                   const core::ValueProvenance& p, core::GpuDetails& gpu) {
    unsigned int drawMilliwatts = 0;
    const nvml::Return drawCode = binding.nvmlDeviceGetPowerUsage(handle, &drawMilliwatts);
    const core::ObservedValue<double> draw = WattsOrFailure(drawCode, drawMilliwatts, p);
    unsigned int limitMilliwatts = 0;
    const nvml::Return limitCode =
        binding.nvmlDeviceGetEnforcedPowerLimit(handle, &limitMilliwatts);
    gpu.maximumPowerWatts = WattsOrFailure(limitCode, limitMilliwatts, p);
    // The check needs both values and a positive limit; otherwise the draw is passed on as read.
    // With a limit of 300 W, a draw of 1200 W is still accepted and 1201 W becomes a transient
    // error. The limit itself is kept either way.
    const bool implausible = draw.value && gpu.maximumPowerWatts.value &&
                             *gpu.maximumPowerWatts.value > 0 &&
                             *draw.value > kImplausiblePowerFactor * *gpu.maximumPowerWatts.value;
    gpu.powerDrawWatts =
        implausible ? Unavailable<double>(ObservedValueStatus::transientError, p) : draw;
}

core::ObservedValue<double> ReadNvmlCodec(nvml::DeviceGetCodecUtilizationFn entry,
                                          nvml::Device handle, const core::ValueProvenance& p) {
    unsigned int percent = 0;
    // The entry point also reports its sampling period, which needs a place to go but is not used.
    unsigned int periodUs = 0;
    const nvml::Return code = entry(handle, &percent, &periodUs);
    return DoubleOrFailure(code, percent, p);
}

}  // namespace

// Codes without a case of their own count as transient, so the figure is not declared permanently
// missing on an unfamiliar error.
core::ObservedValueStatus NvmlErrorStatus(nvml::Return code) noexcept {
    switch (code) {
        case nvml::errorNotSupported:
            return ObservedValueStatus::unsupported;
        case nvml::errorNoPermission:
            return ObservedValueStatus::accessDenied;
        default:
            return ObservedValueStatus::transientError;
    }
}

NvidiaGpuResult ReadNvmlDevices(detail::NvmlBinding& binding, const core::SampleRequest& request,
                                std::uint64_t now, const NvmlReadPaths& paths, NvmlClockFn clock) {
    if (clock == nullptr) clock = SteadyClockNowNs;
    NvidiaGpuResult result;
    result.message.clear();
    const core::ValueProvenance provenance = MakeSampleProvenance("linux.gpu.nvml", request, now);
    // On failure the result keeps its initial status, carries the reason in its message and has no
    // measured duration.
    if (!binding.EnsureInitialized(result.message)) return result;

    // Timing starts after initialisation, so the cost of loading the library is not part of
    // readDurationNs.
    const std::int64_t started = clock();
    unsigned int count = 0;
    const nvml::Return countCode = binding.nvmlDeviceGetCount_v2(&count);
    if (countCode != nvml::success) {
        result.status = 2;
        result.message = "nvmlDeviceGetCount_v2 failed: " + LibraryText(binding, countCode);
    } else {
        // A count of zero is not a complete reading. ApplyNvmlProcessUsage would otherwise take
        // the absence of figures as proof that processes had stopped using the GPU.
        bool complete = count != 0;
        // The cap limits only the advance allocation; with more than 16 devices the vector grows
        // as usual.
        result.devices.reserve(std::min(count, kNvmlDevicesReserved));
        for (unsigned int index = 0; index < count; ++index) {
            nvml::Device handle = nullptr;
            // One unusable handle does not end the walk. The processes on that device stay
            // unknown, though, so the per-process result can no longer count as complete.
            if (binding.nvmlDeviceGetHandleByIndex_v2(index, &handle) != nvml::success ||
                handle == nullptr) {
                complete = false;
                continue;
            }
            // The snapshot has to be stored first, because the sampling takes its id from the last
            // element. That id also selects the sample history kept in the binding between reads.
            result.devices.push_back(ReadNvmlDevice(binding, handle, index, provenance, paths));
            SampleNvmlProcessUsage(binding, handle, result.devices.back().key.id, now, result,
                                   complete);
        }
        // The status is 0 even when devices were skipped; the completeness flag carries that
        // difference.
        result.status = 0;
        result.processUtilizationComplete = complete;
        result.message = "NVML device telemetry collected";
    }
    // A clock that stepped back would give a negative difference, which would turn into a huge
    // unsigned duration, so it is reported as 0.
    const std::int64_t elapsed = clock() - started;
    result.readDurationNs = elapsed > 0 ? static_cast<std::uint64_t>(elapsed) : 0;
    return result;
}

// The binding must be initialised and the handle must come from it. Entry points that Load
// requires are called unchecked; only the optional fan speed is tested for null.
core::DeviceSnapshot ReadNvmlDevice(detail::NvmlBinding& binding, nvml::Device handle,
                                    unsigned int index, const core::ValueProvenance& provenance,
                                    const NvmlReadPaths& paths) {
    const core::ValueProvenance& p = provenance;
    char uuid[80] = {};
    const nvml::Return uuidCode = binding.nvmlDeviceGetUUID(handle, uuid, sizeof uuid);
    char name[64] = {};
    const nvml::Return nameCode = binding.nvmlDeviceGetName(handle, name, sizeof name);
    // The text stays empty when the query fails, which later makes the PCI lookup give up instead
    // of matching a wrong card.
    const std::string uuidText =
        uuidCode == nvml::success ? BufferText(uuid, sizeof uuid) : std::string();

    core::DeviceSnapshot device;
    // A UUID stays with its card, while the fallback, such as "linux-nvml-index-0", follows the
    // library's enumeration order and may come to mean another card.
    device.key = core::DeviceKey{
        core::DeviceKind::gpu,
        uuidCode == nvml::success ? uuidText : "linux-nvml-index-" + std::to_string(index), 1};
    device.name =
        nameCode == nvml::success ? BufferText(name, sizeof name) : "GPU " + std::to_string(index);

    nvml::Utilization rates{};
    const nvml::Return ratesCode = binding.nvmlDeviceGetUtilizationRates(handle, &rates);
    device.utilizationPercent = DoubleOrFailure(ratesCode, rates.gpu, p);
    // One not-applicable value is built and copied to both transfer rates, which have no meaning
    // for this kind of device.
    device.activityPercent = Unavailable<double>(ObservedValueStatus::notApplicable, p);
    device.readBytesPerSecond = device.activityPercent;
    device.writeBytesPerSecond = device.activityPercent;

    nvml::Memory memory{};
    const nvml::Return memoryCode = binding.nvmlDeviceGetMemoryInfo(handle, &memory);
    // Used and dedicated memory are the same figure here. On failure all three byte counts share
    // one status, so none of them looks measured.
    if (memoryCode == nvml::success) {
        device.capacityBytes = MakeObservedInteger<std::uint64_t>(p, memory.total);
        device.usedBytes = MakeObservedInteger<std::uint64_t>(p, memory.used);
        device.dedicatedMemoryBytes = device.usedBytes;
    } else {
        device.capacityBytes = Unavailable<std::uint64_t>(NvmlErrorStatus(memoryCode), p);
        device.usedBytes = device.capacityBytes;
        device.dedicatedMemoryBytes = device.capacityBytes;
    }
    device.sharedMemoryBytes = Unavailable<std::uint64_t>(ObservedValueStatus::notApplicable, p);

    core::GpuDetails& gpu = device.gpuDetails;
    gpu.currentClockHz =
        ReadNvmlClock(binding.nvmlDeviceGetClockInfo, handle, nvml::clockGraphics, p);
    gpu.maximumClockHz =
        ReadNvmlClock(binding.nvmlDeviceGetMaxClockInfo, handle, nvml::clockGraphics, p);
    gpu.currentMemoryClockHz =
        ReadNvmlClock(binding.nvmlDeviceGetClockInfo, handle, nvml::clockMem, p);
    gpu.maximumMemoryClockHz =
        ReadNvmlClock(binding.nvmlDeviceGetMaxClockInfo, handle, nvml::clockMem, p);
    ReadNvmlPower(binding, handle, p, gpu);

    unsigned int degrees = 0;
    const nvml::Return temperatureCode =
        binding.nvmlDeviceGetTemperature(handle, nvml::temperatureGpu, &degrees);
    gpu.temperatureCelsius = DoubleOrFailure(temperatureCode, degrees, p);

    // A missing entry point means unsupported, while one that is present but fails gets the status
    // mapped from its return code.
    if (binding.nvmlDeviceGetFanSpeed != nullptr) {
        unsigned int fanPercent = 0;
        const nvml::Return fanCode = binding.nvmlDeviceGetFanSpeed(handle, &fanPercent);
        gpu.fanSpeedPercent = DoubleOrFailure(fanCode, fanPercent, p);
    } else {
        gpu.fanSpeedPercent = Unavailable<double>(ObservedValueStatus::unsupported, p);
    }
    // The fan query yields a percentage only, and nothing in this read supplies a speed in RPM or
    // the graphics API versions.
    gpu.fanSpeedRpm = Unavailable<double>(ObservedValueStatus::unsupported, p);
    gpu.graphicsApi = Unavailable<std::string>(ObservedValueStatus::unsupported, p);
    gpu.openGlVersion = gpu.graphicsApi;
    gpu.vulkanVersion = gpu.graphicsApi;

    FillNvmlPciIdentity(uuidText, paths, p, device);

    gpu.videoEncodePercent = ReadNvmlCodec(binding.nvmlDeviceGetEncoderUtilization, handle, p);
    // This takes the figure stored by the statement before it, so the two must stay in this order.
    AppendDeviceEngine(gpu.videoEncodePercent, "video-encode", "Video encode", device);
    gpu.videoDecodePercent = ReadNvmlCodec(binding.nvmlDeviceGetDecoderUtilization, handle, p);
    AppendDeviceEngine(gpu.videoDecodePercent, "video-decode", "Video decode", device);
    return device;
}

core::ObservedValue<std::uint64_t> ReadNvmlClock(nvml::DeviceGetClockFn entry, nvml::Device handle,
                                                 unsigned int selector,
                                                 const core::ValueProvenance& provenance) {
    unsigned int megahertz = 0;
    const nvml::Return code = entry(handle, selector, &megahertz);
    // The megahertz value is widened to 64 bits before the multiplication below. At 5000 MHz the
    // result is 5,000,000,000 Hz, which would overflow a 32-bit unsigned int.
    if (code != nvml::success) return Unavailable<std::uint64_t>(NvmlErrorStatus(code), provenance);
    return MakeObservedInteger<std::uint64_t>(provenance,
                                              static_cast<std::uint64_t>(megahertz) * 1'000'000);
}

// Each GPU has a directory named after its bus id, with an "information" file inside. The files
// are searched for a UUID line equal to the one the library gave, and the name of the first
// matching directory is returned.
std::optional<std::string> FindNvidiaBusIdByUuid(const std::filesystem::path& gpuInformationRoot,
                                                 const std::string& uuid) {
    // An empty UUID would match a file whose UUID line has no value, and so pick an arbitrary
    // card.
    if (uuid.empty()) return std::nullopt;
    constexpr std::string_view prefix = "GPU UUID:";
    std::error_code error;
    std::filesystem::directory_iterator it(gpuInformationRoot, error);
    // The error-code forms keep a missing or unreadable directory from throwing; the loop simply
    // ends and nothing is found. A file that cannot be opened yields no lines and is passed over
    // in the same way.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::ifstream information(it->path() / "information");
        std::string line;
        while (std::getline(information, line)) {
            if (!line.starts_with(prefix)) continue;
            // The value is padded with whitespace after the colon, so it is trimmed before the
            // exact comparison.
            if (TrimAsciiWhitespace(std::string_view(line).substr(prefix.size())) == uuid)
                return it->path().filename().string();
        }
    }
    return std::nullopt;
}

void FillNvmlPciIdentity(const std::string& uuid, const NvmlReadPaths& paths,
                         const core::ValueProvenance& provenance, core::DeviceSnapshot& device) {
    // When no directory matches the UUID, the facts stay empty; the three fields below are still
    // filled from them and the detail text is left alone.
    PciDriverFacts facts;
    if (std::optional<std::string> busId = FindNvidiaBusIdByUuid(paths.gpuInformationRoot, uuid)) {
        std::string address = *busId;
        facts =
            ReadPciDriverFacts(paths.pciDevicesRoot / *busId, address, paths.moduleRoot, "nvidia");
        // The detail text has to be built before the bus address is moved out of the facts below.
        // For a card at 0000:01:00.0 it starts with that address and ends with the driver's name.
        if (facts.busAddress) device.detail = *facts.busAddress + " \u2022 nvidia";
    }
    core::GpuDetails& gpu = device.gpuDetails;
    gpu.pciExpressLink = MakeObservedTextOrUnsupported(std::move(facts.pcieLink), provenance);
    gpu.pciBusAddress = MakeObservedTextOrUnsupported(std::move(facts.busAddress), provenance);
    gpu.driverVersion = MakeObservedTextOrUnsupported(std::move(facts.driverVersion), provenance);
}

}  // namespace kavo::providers
