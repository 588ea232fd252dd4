/*
 * Asks the UDisks2 service over the system bus for SMART data and turns the answers into telemetry
 * readings. CollectUdisksSmart picks the block-device names that have no direct reading, runs the
 * query and maps the answers from names back to telemetry device ids. For each name the query goes
 * from the block object to its drive object, tries the NVMe interface first and the ATA one after
 * it, and reports failure as a status. Bus answers are first put into plain structs, so the Append
 * functions that build metrics need no bus. Messages are read through a cursor, so containers must
 * be entered, read and left in strict order.
 */
#include "providers/smart/udisks_smart.h"

#include <cstring>
#include <string_view>

#include "core/telemetry/hardware_telemetry_frame.h"
#include "core/text/ascii.h"
#include "providers/dbus/sd_bus_binding.h"
#include "providers/provenance/sample_provenance.h"

namespace kavo::providers {
namespace {

using core::TelemetryMetricGroup;
using core::TelemetrySemantics;
using core::TelemetryUnit;

constexpr const char* kService = "org.freedesktop.UDisks2";
constexpr const char* kBlockInterface = "org.freedesktop.UDisks2.Block";
constexpr const char* kDriveInterface = "org.freedesktop.UDisks2.Drive";
constexpr const char* kAtaInterface = "org.freedesktop.UDisks2.Drive.Ata";
constexpr const char* kNvmeInterface = "org.freedesktop.UDisks2.NVMe.Controller";
constexpr const char* kBlockPrefix = "/org/freedesktop/UDisks2/block_devices/";

// Every call carries its own limit rather than relying on the connection's default: a library
// without sd_bus_set_method_call_timeout would otherwise leave each call on the sampling thread
// waiting sd-bus's 25 s.
constexpr std::uint64_t kCallTimeoutUs = 500'000;

constexpr const char* kNvmeDetail = "NVMe controller";
constexpr const char* kNvmeSource = "udisks2 NVMe SMART / Health Information Log";
constexpr const char* kAtaDetail = "ATA/SATA device";
constexpr const char* kAtaSource = "udisks2 ATA SMART attributes";
// Used both as the source id of each reading and for the provenance of the sample, so the two name
// the same source.
constexpr const char* kUdisksSourceId = "linux.udisks2.smart";

// A reply that is released when it goes.
class Reply {
  public:
    Reply() = default;
    ~Reply() { SdBusMessageUnref(message_); }
    // Not copyable because the destructor drops one message reference, and a copy would drop it a
    // second time.
    Reply(const Reply&) = delete;
    Reply& operator=(const Reply&) = delete;
    // The slot SdBusCall fills. Nothing held before is released here, so use a fresh Reply for
    // each call. Strings read from the message point into it and must be copied if they are to
    // outlive the Reply.
    sd_bus_message** Out() { return &message_; }
    sd_bus_message* Get() const { return message_; }

  private:
    sd_bus_message* message_ = nullptr;
};

// The default value is a failure of class `other`, so returning {} reports an error that has no
// D-Bus name. errorClass has a meaning only when ok is false.
struct CallOutcome {
    bool ok = false;
    UdisksErrorClass errorClass = UdisksErrorClass::other;
};

// One method call with the 500 ms limit; `empty` appends the single empty a{sv} argument that
// the SMART methods take, otherwise `first` and `second` are two string arguments.
CallOutcome Call(sd_bus* bus, const char* path, const char* interface, const char* member,
                 Reply& reply, const char* first = nullptr, const char* second = nullptr) {
    sd_bus_message* call = nullptr;
    if (SdBusMessageNewMethodCall(bus, &call, kService, path, interface, member) < 0) {
        return {};
    }
    // `first` alone decides the form of the arguments. In the other form the 0 is the number of
    // dictionary entries that follow, which gives an empty a{sv}.
    const int appended = first != nullptr ? SdBusMessageAppend(call, "ss", first, second)
                                          : SdBusMessageAppend(call, "a{sv}", 0);
    if (appended < 0) {
        SdBusMessageUnref(call);
        return {};
    }
    sd_bus_error error = SdBusErrorNull();
    const int result = SdBusCall(bus, call, kCallTimeoutUs, &error, reply.Out());
    // The request is no longer needed whether or not the call succeeded; the reply is a message of
    // its own, held by `reply`.
    SdBusMessageUnref(call);
    CallOutcome outcome;
    outcome.ok = result >= 0;
    if (!outcome.ok) {
        // The name belongs to `error`, so it has to be classified before SdBusErrorFree below.
        outcome.errorClass = ClassifyUdisksError(error.name);
    }
    SdBusErrorFree(&error);
    return outcome;
}

// org.freedesktop.DBus.Properties.Get; on success the reply stands inside the variant, which
// must hold `type`.
CallOutcome GetProperty(sd_bus* bus, const char* path, const char* interface, const char* property,
                        const char* type, Reply& reply) {
    CallOutcome outcome =
        Call(bus, path, "org.freedesktop.DBus.Properties", "Get", reply, interface, property);
    // Zero and negative results both count as failure: a variant holding another type must not be
    // read as `type`.
    if (outcome.ok && SdBusMessageEnterContainer(reply.Get(), 'v', type) <= 0) {
        // Back to a failure of class `other`, so a property of the wrong type is not taken for a
        // missing interface.
        outcome = {};
    }
    return outcome;
}

// Reads one fixed-size property, or nothing on any failure. T must have the size sd-bus writes for
// `type`: "b" needs an int, not a bool. String types do not fit here, because the pointer would
// refer to a reply that is released on return.
template <typename T>
std::optional<T> GetTrivialProperty(sd_bus* bus, const char* path, const char* interface,
                                    const char* property, const char* type) {
    Reply reply;
    if (!GetProperty(bus, path, interface, property, type, reply).ok) {
        return std::nullopt;
    }
    T value{};
    if (SdBusMessageRead(reply.Get(), type, &value) <= 0) {
        return std::nullopt;
    }
    return value;
}

// Maps an error class to a status where the caller has nothing more exact to say. QueryDrive
// handles noSuchInterface itself before it comes here, because on a drive object that error means
// trying the next interface or looking at the connection.
UdisksSmartStatus StatusOfClass(UdisksErrorClass errorClass) {
    switch (errorClass) {
        case UdisksErrorClass::serviceUnavailable:
            return UdisksSmartStatus::serviceMissing;
        case UdisksErrorClass::noSuchInterface:
            return UdisksSmartStatus::noBlockObject;
        case UdisksErrorClass::udisksFailed:
            return UdisksSmartStatus::notYetRead;
        case UdisksErrorClass::accessDenied:
            return UdisksSmartStatus::policyRefused;
        case UdisksErrorClass::notSupported:
            return UdisksSmartStatus::noSmartFeature;
        case UdisksErrorClass::other:
            break;
    }
    return UdisksSmartStatus::noAnswer;
}

// Limits what is put into an object path: 1 to 64 bytes without "/" or ".". So "sda" is asked
// about, while "a/b" gets noBlockObject without any bus call.
bool NameIsAskable(const std::string& name) {
    return !name.empty() && name.size() <= 64 && name.find('/') == std::string::npos &&
           name.find('.') == std::string::npos;
}

// True only when a value was read. False covers both the end of an array and an error, so loops
// stop on either. T must match the size of `type`, as sd-bus writes through the pointer.
template <typename T>
bool ReadBasic(sd_bus_message* message, const char* type, T& value) {
    return SdBusMessageRead(message, type, &value) > 0;
}

// Reads the value of one entry, with the cursor already inside its variant. The type is checked
// before the key, so a known key with an unexpected type changes no field. Recognised types are
// read even under an unknown key, because the caller can leave the variant only once its value is
// passed.
void ParseNvmeEntryValue(sd_bus_message* reply, std::string_view key, const char* contents,
                         UdisksNvmeSmart& smart) {
    // A missing signature becomes an empty view, which matches no type below and ends in the skip
    // branch.
    const std::string_view type = contents != nullptr ? contents : "";
    if (type == "y") {
        std::uint8_t value = 0;
        if (!ReadBasic(reply, "y", value)) {
            return;
        }
        // A percentage above 100 is dropped and the field stays empty, so no reading is made from
        // it.
        if (key == "avail_spare" && value <= 100) {
            smart.availableSpare = value;
        } else if (key == "spare_thresh" && value <= 100) {
            smart.spareThreshold = value;
        } else if (key == "percent_used") {
            // Not limited to 100: NVMe lets the used percentage go past 100 when a drive outlives
            // its rated endurance.
            smart.percentUsed = value;
        }
    } else if (type == "t") {
        std::uint64_t value = 0;
        if (!ReadBasic(reply, "t", value)) {
            return;
        }
        // Pairs each key with the field it fills. A key outside the table matches nothing and its
        // value, already read, is dropped. A new 64-bit counter needs only a row here and a field
        // in the struct.
        const std::pair<std::string_view, std::optional<std::uint64_t>*> fields[] = {
            {"total_data_read", &smart.totalDataRead},
            {"total_data_written", &smart.totalDataWritten},
            {"ctrl_busy_time", &smart.controllerBusyMinutes},
            {"power_cycles", &smart.powerCycles},
            {"media_errors", &smart.mediaErrors},
            {"unsafe_shutdowns", &smart.unsafeShutdowns},
            {"num_err_log_entries", &smart.errorLogEntries},
        };
        for (const auto& [name, field] : fields) {
            if (key == name) {
                *field = value;
            }
        }
    } else if (type == "u") {
        std::uint32_t value = 0;
        if (!ReadBasic(reply, "u", value)) {
            return;
        }
        if (key == "warning_temp_time") {
            smart.warningTempMinutes = value;
        } else if (key == "critical_temp_time") {
            smart.criticalTempMinutes = value;
        }
    } else if (type == "aq" && key == "temp_sensors") {
        // This array is a third level inside the entry and the variant, so it must be left here
        // before the caller leaves those two.
        if (SdBusMessageEnterContainer(reply, 'a', "q") <= 0) {
            return;
        }
        // Sensors fill the slots in the order received, zeros included, so sensor n stays in slot
        // n - 1. Slots never reached keep their 0.
        std::size_t slot = 0;
        std::uint16_t value = 0;
        while (ReadBasic(reply, "q", value)) {
            // Further sensors are read past so the array can be left; only eight exist.
            if (slot < smart.tempSensors.size()) {
                smart.tempSensors[slot++] = value;
            }
        }
        SdBusMessageExitContainer(reply);
    } else {
        // Passes a value of any other type, and an "aq" under another key, so that the variant can
        // still be left.
        SdBusMessageSkip(reply, contents);
    }
}

// Walks the a{sv} dictionary, which the caller has already entered and this function leaves. Each
// entry is opened, its key read, the signature of its variant peeked at and the variant entered
// with it. Fields filled before a broken entry are kept.
void ParseNvmeDictionary(sd_bus_message* reply, UdisksNvmeSmart& smart) {
    while (SdBusMessageEnterContainer(reply, 'e', "sv") > 0) {
        const char* key = nullptr;
        char type = 0;
        const char* contents = nullptr;
        if (SdBusMessageRead(reply, "s", &key) <= 0 || key == nullptr ||
            SdBusMessagePeekType(reply, &type, &contents) <= 0 || type != 'v') {
            // An entry without a key or a variant means the layout is not the expected one, so
            // reading ends here instead of going on to the next entry.
            SdBusMessageExitContainer(reply);
            break;
        }
        if (SdBusMessageEnterContainer(reply, 'v', contents) <= 0) {
            // The entry can only be left once its value is passed.
            SdBusMessageSkip(reply, "v");
            SdBusMessageExitContainer(reply);
            continue;
        }
        ParseNvmeEntryValue(reply, key, contents, smart);
        // Leaves the variant first and then the dictionary entry, innermost first; the loop can
        // open the next entry only from the array level.
        SdBusMessageExitContainer(reply);
        SdBusMessageExitContainer(reply);
    }
    SdBusMessageExitContainer(reply);
}

// Turns a warning word from UDisks2 back into its bit in the NVMe critical warning byte, so that
// the reading carries a number.
std::uint8_t CriticalWarningBit(std::string_view word) {
    constexpr std::pair<std::string_view, std::uint8_t> kBits[] = {
        {"spare", 0x01},    {"temperature", 0x02},  {"degraded", 0x04},
        {"readonly", 0x08}, {"volatile_mem", 0x10}, {"pmr_readonly", 0x20},
    };
    for (const auto& [name, bit] : kBits) {
        if (word == name) {
            return bit;
        }
    }
    // A word outside the table gets a bit that no known word uses, so an unfamiliar warning still
    // makes the value non-zero. Several such words share this one bit.
    return 0x40;
}

// Adds the values that are read as properties and not from the attribute dictionary. Each is a
// separate call with its own time limit, and one that fails leaves only its own field empty.
void ReadNvmeProperties(sd_bus* bus, const char* drivePath, UdisksNvmeSmart& smart) {
    if (auto hours = GetTrivialProperty<std::uint64_t>(bus, drivePath, kNvmeInterface,
                                                       "SmartPowerOnHours", "t")) {
        smart.powerOnHours = *hours;
    }
    if (auto kelvin = GetTrivialProperty<std::uint16_t>(bus, drivePath, kNvmeInterface,
                                                        "SmartTemperature", "q")) {
        smart.temperature = *kelvin;
    }
    Reply reply;
    if (GetProperty(bus, drivePath, kNvmeInterface, "SmartCriticalWarning", "as", reply).ok &&
        SdBusMessageEnterContainer(reply.Get(), 'a', "s") > 0) {
        std::uint8_t bits = 0;
        const char* word = nullptr;
        while (SdBusMessageRead(reply.Get(), "s", &word) > 0 && word != nullptr) {
            // Words combine into one mask: "spare" and "readonly" give 0x01 | 0x08 = 0x09.
            bits |= CriticalWarningBit(word);
        }
        // Set even when the list was empty: 0 then says there are no warnings, while an empty
        // optional says the property could not be read.
        smart.criticalWarning = bits;
    }
}

// The status of one block device, with its SMART record when the status is ok.
UdisksSmartStatus QueryDrive(sd_bus* bus, const std::string& blockPath, UdisksDriveSmart& drive,
                             bool& serviceGone) {
    std::string drivePath;
    {
        Reply reply;
        const CallOutcome read =
            GetProperty(bus, blockPath.c_str(), kBlockInterface, "Drive", "o", reply);
        if (!read.ok) {
            // Only this first call can report the whole service as gone. The caller then replaces
            // the status returned below with serviceMissing for all names.
            serviceGone = read.errorClass == UdisksErrorClass::serviceUnavailable;
            if (read.errorClass == UdisksErrorClass::noSuchInterface) {
                return UdisksSmartStatus::noBlockObject;
            }
            // StatusOfClass is not used here, since it would turn udisksFailed into notYetRead, a
            // statement about SMART data that a failed read of the Drive property does not
            // support.
            return read.errorClass == UdisksErrorClass::accessDenied
                       ? UdisksSmartStatus::policyRefused
                       : UdisksSmartStatus::noAnswer;
        }
        const char* path = nullptr;
        if (SdBusMessageRead(reply.Get(), "o", &path) <= 0 || path == nullptr) {
            return UdisksSmartStatus::noAnswer;
        }
        // Copied because `path` points into the reply, which is released at the end of this block,
        // while the drive path is needed for all later calls.
        drivePath = path;
    }
    // UDisks2 gives "/" for a block device that has no drive behind it, so there is nothing to ask
    // for SMART data.
    if (drivePath == "/") {
        return UdisksSmartStatus::virtualDevice;
    }
    const char* path = drivePath.c_str();

    {
        Reply reply;
        // The interface a drive object offers tells its kind. NVMe is tried first, and only
        // noSuchInterface leads on to ATA; any other error is the answer for this drive.
        CallOutcome nvme = Call(bus, path, kNvmeInterface, "SmartGetAttributes", reply);
        if (nvme.ok && SdBusMessageEnterContainer(reply.Get(), 'a', "{sv}") > 0) {
            UdisksNvmeSmart smart;
            ParseNvmeDictionary(reply.Get(), smart);
            // Makes further calls while the attribute reply is still held, which works because
            // each call there uses a Reply of its own.
            ReadNvmeProperties(bus, path, smart);
            drive.nvme = smart;
            return UdisksSmartStatus::ok;
        }
        // The call succeeded but the reply was not an a{sv} array. It counts as `other`, which
        // ends in noAnswer below and does not start an ATA attempt.
        if (nvme.ok) {
            nvme.errorClass = UdisksErrorClass::other;
        }
        if (nvme.errorClass != UdisksErrorClass::noSuchInterface) {
            return StatusOfClass(nvme.errorClass);
        }
    }

    // ReadUdisksAtaSmart writes this on each of its failing paths, so it is valid whenever no
    // record comes back.
    UdisksErrorClass ataClass = UdisksErrorClass::other;
    if (auto ata = ReadUdisksAtaSmart(bus, path, ataClass)) {
        drive.ata = std::move(*ata);
        return UdisksSmartStatus::ok;
    }
    // The drive has neither SMART interface. The connection bus separates a USB enclosure from
    // other drives; if it cannot be read, the general status is given.
    if (ataClass == UdisksErrorClass::noSuchInterface) {
        Reply reply;
        const char* connection = nullptr;
        if (GetProperty(bus, path, kDriveInterface, "ConnectionBus", "s", reply).ok &&
            SdBusMessageRead(reply.Get(), "s", &connection) > 0 && connection != nullptr &&
            std::string_view(connection) == "usb") {
            return UdisksSmartStatus::usbBridge;
        }
        return UdisksSmartStatus::noSmartInterface;
    }
    // "Failed" alone does not say why, so two properties are asked to narrow it down. Only a clear
    // false counts: a property that cannot be read moves on to the next question and finally to
    // notYetRead.
    if (ataClass == UdisksErrorClass::udisksFailed) {
        const auto supported =
            GetTrivialProperty<int>(bus, path, kAtaInterface, "SmartSupported", "b");
        if (supported && *supported == 0) {
            return UdisksSmartStatus::noSmartFeature;
        }
        const auto enabled = GetTrivialProperty<int>(bus, path, kAtaInterface, "SmartEnabled", "b");
        if (enabled && *enabled == 0) {
            return UdisksSmartStatus::smartDisabled;
        }
        return UdisksSmartStatus::notYetRead;
    }
    return StatusOfClass(ataClass);
}

// The one place where readings are handed on, so NVMe and ATA rows carry the same source id,
// period and provenance and differ only in their detail and source texts.
void AddUdisksSmartReading(const UdisksMetricContext& context, const std::string& metricId,
                           const std::string& displayName, TelemetryUnit unit,
                           const std::string& detailText, double value,
                           const std::string& sourceText, bool keepStatistics,
                           TelemetryMetricGroup group, TelemetrySemantics semantics) {
    AddTelemetryReading(
        context.target, context.deviceId, metricId,
        {displayName, group, unit, semantics, detailText, context.periodNs, keepStatistics},
        {kUdisksSourceId, sourceText}, value, context.provenance);
}

// Adds nothing for an absent value, so that missing data does not show up as a zero. The scale is
// applied after conversion to double; integers above 2^53 may be rounded.
template <typename T>
void AddUdisksNvmeReading(const UdisksMetricContext& context, const std::string& metricId,
                          const std::string& displayName, TelemetryUnit unit,
                          const std::optional<T>& value, double scale, bool keepStatistics,
                          TelemetryMetricGroup group, TelemetrySemantics semantics) {
    if (!value) {
        return;
    }
    AddUdisksSmartReading(context, metricId, displayName, unit, kNvmeDetail,
                          static_cast<double>(*value) * scale, kNvmeSource, keepStatistics, group,
                          semantics);
}

// Counters share one shape: the smart group, monotonic semantics and no kept statistics. The scale
// turns minutes or hours into seconds.
template <typename T>
void AddUdisksNvmeCounter(const UdisksMetricContext& context, const std::string& metricId,
                          const std::string& displayName, TelemetryUnit unit,
                          const std::optional<T>& value, double scale = 1.0) {
    AddUdisksNvmeReading(context, metricId, displayName, unit, value, scale, false,
                         TelemetryMetricGroup::smart, TelemetrySemantics::monotonicCounter);
}

// Gives nothing outside 200 to 500 K, both ends included. That also removes the 0 of a sensor slot
// that was never filled. For example, 300 K gives 26.85 °C.
std::optional<double> CelsiusOfKelvin(double kelvin) {
    if (kelvin < 200.0 || kelvin > 500.0) {
        return std::nullopt;
    }
    return kelvin - 273.15;
}

// The metric of an ATA counter attribute, or null for an attribute that gives none.
const char* const* AtaCounterMetric(std::uint8_t id) {
    struct Entry {
        std::uint8_t id;
        const char* names[2];
    };
    // Static, because the function returns a pointer into this table. In each row the first name
    // is the metric id and the second the display name. Ids 9, 190 and 194 are left out, as
    // AppendUdisksAtaMetrics handles them before it looks here.
    static constexpr Entry kCounters[] = {
        {4, {"storage.smart.start_stop_cycles", "Start-Stop Cycles"}},
        {5, {"storage.smart.reallocated_sectors", "Reallocated Sectors"}},
        {12, {"storage.power_cycle_count", "Power Cycles"}},
        {171, {"storage.smart.program_failures", "Program Failures"}},
        {172, {"storage.smart.erase_failures", "Erase Failures"}},
        {174, {"storage.smart.unexpected_power_losses", "Unexpected Power Losses"}},
        {181, {"storage.smart.program_failures_total", "Program Failures (Total)"}},
        {182, {"storage.smart.erase_failures_total", "Erase Failures (Total)"}},
        {183, {"storage.smart.sata_downshifts", "SATA Downshifts"}},
        {184, {"storage.smart.end_to_end_errors", "End-to-End Errors"}},
        {187, {"storage.smart.reported_uncorrectable_errors", "Reported Uncorrectable Errors"}},
        {188, {"storage.smart.command_timeouts", "Command Timeouts"}},
        {189, {"storage.smart.high_fly_writes", "High Fly Writes"}},
        {193, {"storage.smart.load_unload_cycles", "Load-Unload Cycles"}},
        {196, {"storage.smart.reallocation_events", "Reallocation Events"}},
        {197, {"storage.smart.pending_sectors", "Pending Sectors"}},
        {198, {"storage.smart.offline_uncorrectable_sectors", "Offline Uncorrectable Sectors"}},
        {199, {"storage.smart.interface_crc_errors", "Interface CRC Errors"}},
    };
    for (const Entry& entry : kCounters) {
        if (entry.id == id) {
            return entry.names;
        }
    }
    return nullptr;
}

}  // namespace

// Sorts D-Bus error names into the classes that decide what is asked next. A null name, as when no
// error was set, becomes an empty view and ends in `other`.
UdisksErrorClass ClassifyUdisksError(const char* errorName) {
    const std::string_view name = errorName != nullptr ? errorName : "";
    // These names come from the bus or from systemd when the service has no owner or could not be
    // started. The last two are prefixes because each stands for a family of errors.
    if (name == "org.freedesktop.DBus.Error.ServiceUnknown" ||
        name == "org.freedesktop.DBus.Error.NameHasNoOwner" ||
        name.starts_with("org.freedesktop.systemd1.") ||
        name.starts_with("org.freedesktop.DBus.Error.Spawn.")) {
        return UdisksErrorClass::serviceUnavailable;
    }
    // InvalidArgs stands with the Unknown names because a property read on an interface the object
    // lacks can be answered with it.
    if (name == "org.freedesktop.DBus.Error.UnknownMethod" ||
        name == "org.freedesktop.DBus.Error.UnknownObject" ||
        name == "org.freedesktop.DBus.Error.UnknownInterface" ||
        name == "org.freedesktop.DBus.Error.UnknownProperty" ||
        name == "org.freedesktop.DBus.Error.InvalidArgs") {
        return UdisksErrorClass::noSuchInterface;
    }
    if (name == "org.freedesktop.UDisks2.Error.Failed") {
        return UdisksErrorClass::udisksFailed;
    }
    // The prefix also covers the longer NotAuthorized names, such as the one for a caller who
    // could still obtain authorization.
    if (name == "org.freedesktop.DBus.Error.AccessDenied" ||
        name.starts_with("org.freedesktop.UDisks2.Error.NotAuthorized")) {
        return UdisksErrorClass::accessDenied;
    }
    if (name == "org.freedesktop.UDisks2.Error.NotSupported") {
        return UdisksErrorClass::notSupported;
    }
    return UdisksErrorClass::other;
}

std::string UdisksBlockObjectPath(const std::string& name) {
    // "-" is byte 0x2d, so "dm-0" becomes "dm_2d0" after the prefix, while "sda" stays as it is.
    return kBlockPrefix + core::EscapeBytesAsHex(name, "", '_', core::HexDigitCase::lower);
}

// Returns a record only when both the attribute table and the SmartFailing property were read.
// errorClass is written only when nothing is returned.
std::optional<UdisksAtaSmart> ReadUdisksAtaSmart(sd_bus* bus, const char* drivePath,
                                                 UdisksErrorClass& errorClass) {
    UdisksAtaSmart smart;
    {
        Reply reply;
        const CallOutcome call = Call(bus, drivePath, kAtaInterface, "SmartGetAttributes", reply);
        if (!call.ok) {
            errorClass = call.errorClass;
            return std::nullopt;
        }
        sd_bus_message* message = reply.Get();
        if (SdBusMessageEnterContainer(message, 'a', "(ysqiiixia{sv})") <= 0) {
            errorClass = UdisksErrorClass::other;
            return std::nullopt;
        }
        // The size is tested first, so a 65th entry is not even opened. A longer table is cut at
        // 64 without an error.
        while (smart.attributes.size() < 64 &&
               SdBusMessageEnterContainer(message, 'r', "ysqiiixia{sv}") > 0) {
            std::uint8_t id = 0;
            const char* name = nullptr;
            std::uint16_t flags = 0;
            std::int32_t value = 0, worst = 0, threshold = 0, prettyUnit = 0;
            std::int64_t pretty = 0;
            // Fields must be read in the order of the signature, so name and flags are read
            // although they are not kept.
            if (SdBusMessageRead(message, "ysqiiixi", &id, &name, &flags, &value, &worst,
                                 &threshold, &pretty, &prettyUnit) <= 0) {
                SdBusMessageExitContainer(message);
                break;
            }
            // The trailing dictionary has to be passed before the struct can be left.
            SdBusMessageSkip(message, "a{sv}");
            SdBusMessageExitContainer(message);
            // The initialisers follow the field order of UdisksAtaAttribute. Several neighbours
            // share a type, so reordering that struct would swap values without a compile error.
            smart.attributes.push_back(
                UdisksAtaAttribute{id, value, worst, threshold, pretty, prettyUnit});
        }
        SdBusMessageExitContainer(message);
    }
    const auto failing =
        GetTrivialProperty<int>(bus, drivePath, kAtaInterface, "SmartFailing", "b");
    // Without the overall verdict the attributes already read are given up too, since `failing`
    // has no state for unknown and AppendUdisksAtaMetrics always reports it.
    if (!failing) {
        errorClass = UdisksErrorClass::other;
        return std::nullopt;
    }
    smart.failing = *failing != 0;
    // Temperature and power-on time may be missing without failing the record. They serve as
    // fallbacks when the attribute table gives no usable value.
    smart.temperature =
        GetTrivialProperty<double>(bus, drivePath, kAtaInterface, "SmartTemperature", "d");
    smart.powerOnSeconds = GetTrivialProperty<std::uint64_t>(bus, drivePath, kAtaInterface,
                                                             "SmartPowerOnSeconds", "t");
    return smart;
}

// Asks about the names one after another on a single connection. The result always holds a status
// for each name unless a stop request ends the loop early.
UdisksSmartQueryResult QueryUdisksSmart(const std::vector<std::string>& names,
                                        std::stop_token stopToken) {
    UdisksSmartQueryResult result;
    sd_bus* bus = nullptr;
    if (SdBusOpenSystem(&bus) < 0 || bus == nullptr) {
        for (const std::string& name : names) {
            result.statuses[name] = UdisksSmartStatus::noSystemBus;
        }
        return result;
    }
    for (const std::string& name : names) {
        // Checked between names only, so a drive already being asked is finished first. Names
        // after the stop have neither a status nor a record.
        if (stopToken.stop_requested()) {
            break;
        }
        if (!NameIsAskable(name)) {
            result.statuses.emplace(name, UdisksSmartStatus::noBlockObject);
            continue;
        }
        UdisksDriveSmart drive;
        bool serviceGone = false;
        const UdisksSmartStatus status =
            QueryDrive(bus, UdisksBlockObjectPath(name), drive, serviceGone);
        if (serviceGone) {
            // A missing service concerns the whole list, so each name gets this status at once and
            // no further calls are made. The assignment also replaces statuses set earlier in this
            // loop.
            for (const std::string& each : names) {
                result.statuses[each] = UdisksSmartStatus::serviceMissing;
            }
            break;
        }
        // For a name listed twice emplace keeps the first status, and the record of the second
        // answer is then dropped as well, so both maps stay with the same answer.
        const bool added = result.statuses.emplace(name, status).second;
        if (added && status == UdisksSmartStatus::ok) {
            result.drives.emplace(name, std::move(drive));
        }
    }
    SdBusUnref(bus);
    return result;
}

bool ContainsDeviceKey(const std::vector<const core::DeviceSnapshot*>& devices,
                       const std::map<std::string, HardwareTelemetryInventory>& readings) {
    for (const core::DeviceSnapshot* device : devices) {
        if (readings.contains(core::TelemetryDeviceIdFor(*device))) {
            return true;
        }
    }
    return false;
}

UdisksSmartResult CollectUdisksSmart(
    const DisksByName& disksByName,
    const std::map<std::string, HardwareTelemetryInventory>& directReadings,
    const core::SampleRequest& request, std::uint64_t now, std::uint64_t period,
    const UdisksSmartQuery& query) {
    UdisksSmartResult result;
    std::vector<std::string> names;
    for (const auto& [name, devices] : disksByName) {
        // One disk with a direct reading takes the whole name off the list, so its other disks are
        // not asked about either.
        if (!ContainsDeviceKey(devices, directReadings)) {
            names.push_back(name);
        }
    }
    if (names.empty()) {
        return result;
    }
    // An empty std::function tests false, and then the real bus is used.
    const UdisksSmartQueryResult answers =
        query ? query(names, request.stopToken) : QueryUdisksSmart(names, request.stopToken);
    // Made once for all readings of this sample. The contexts below hold it by reference, so it
    // must outlive them.
    const core::ValueProvenance provenance = MakeSampleProvenance(kUdisksSourceId, request, now);

    for (const auto& [name, status] : answers.statuses) {
        const auto disks = disksByName.find(name);
        // Answers come from a replaceable query, so a name that is not in the map is passed over.
        if (disks == disksByName.end()) {
            continue;
        }
        for (const core::DeviceSnapshot* device : disks->second) {
            // All devices filed under one block-device name get the same status.
            result.statuses[core::TelemetryDeviceIdFor(*device)] = status;
        }
    }
    for (const auto& [name, drive] : answers.drives) {
        const auto disks = disksByName.find(name);
        if (disks == disksByName.end()) {
            continue;
        }
        for (const core::DeviceSnapshot* device : disks->second) {
            const std::string id = core::TelemetryDeviceIdFor(*device);
            // The context refers to the map entry and to `id`, so both must stay in place while
            // metrics are added; references into a std::map survive later insertions. The
            // subscript creates an empty inventory when there was none.
            const UdisksMetricContext context{result.readings[id], id, provenance, period};
            if (drive.nvme) {
                AppendUdisksNvmeMetrics(*drive.nvme, context);
            } else if (drive.ata) {
                AppendUdisksAtaMetrics(*drive.ata, context);
            }
        }
    }
    // Drops inventories the subscript above created but no metric was added to, so a key in the
    // result means there are readings.
    std::erase_if(result.readings, [](const auto& entry) { return entry.second.metrics.empty(); });
    return result;
}

void AppendUdisksNvmeMetrics(const UdisksNvmeSmart& smart, const UdisksMetricContext& context) {
    using enum TelemetryUnit;
    const auto gauge = TelemetrySemantics::gauge;
    const auto group = TelemetryMetricGroup::smart;
    // The check comes first because CelsiusOfKelvin takes a plain number. It may itself return
    // nothing, and then no row is added.
    if (smart.temperature) {
        AddUdisksNvmeReading(context, "storage.temperature.composite_c", "Composite Temperature",
                             celsius, CelsiusOfKelvin(*smart.temperature), 1.0, true,
                             TelemetryMetricGroup::temperatures, gauge);
    }
    // The value is a bit mask, so no statistics are kept: an average of masks would mean nothing.
    AddUdisksNvmeReading(context, "storage.health.critical_warning", "Critical Warning", count,
                         smart.criticalWarning, 1.0, false, group, gauge);
    AddUdisksNvmeReading(context, "storage.health.available_spare_pct", "Available Spare", percent,
                         smart.availableSpare, 1.0, true, group, gauge);
    AddUdisksNvmeReading(context, "storage.health.available_spare_threshold_pct",
                         "Available Spare Threshold", percent, smart.spareThreshold, 1.0, true,
                         group, gauge);
    AddUdisksNvmeReading(context, "storage.life_used_pct", "Percentage Used", percent,
                         smart.percentUsed, 1.0, true, group, gauge);
    AddUdisksNvmeCounter(context, "storage.smart.data_read_bytes", "Data Read", bytes,
                         smart.totalDataRead);
    AddUdisksNvmeCounter(context, "storage.smart.data_written_bytes", "Data Written", bytes,
                         smart.totalDataWritten);
    // Minutes become seconds, so 90 minutes are reported as 5400.
    AddUdisksNvmeCounter(context, "storage.smart.controller_busy_seconds", "Controller Busy Time",
                         seconds, smart.controllerBusyMinutes, 60.0);
    AddUdisksNvmeCounter(context, "storage.power_cycle_count", "Power Cycles", count,
                         smart.powerCycles);
    // Hours become seconds, so 10 hours are reported as 36000, the same unit the ATA power-on
    // metric uses.
    AddUdisksNvmeCounter(context, "storage.smart.power_on_seconds", "Power-on Time", seconds,
                         smart.powerOnHours, 3600.0);
    AddUdisksNvmeCounter(context, "storage.smart.unsafe_shutdowns", "Unsafe Shutdowns", count,
                         smart.unsafeShutdowns);
    AddUdisksNvmeCounter(context, "storage.smart.media_errors", "Media and Data Errors", count,
                         smart.mediaErrors);
    AddUdisksNvmeCounter(context, "storage.smart.error_log_entries", "Error Log Entries", count,
                         smart.errorLogEntries);
    AddUdisksNvmeCounter(context, "storage.smart.warning_temperature_seconds",
                         "Warning Temperature Time", seconds, smart.warningTempMinutes, 60.0);
    AddUdisksNvmeCounter(context, "storage.smart.critical_temperature_seconds",
                         "Critical Temperature Time", seconds, smart.criticalTempMinutes, 60.0);
    // Counts from 1 for the names and uses slot n - 1. With slots of 310 and then zeros, only
    // sensor 1 gets a row, at 36.85 °C.
    for (std::size_t n = 1; n <= smart.tempSensors.size(); ++n) {
        const std::string number = std::to_string(n);
        AddUdisksNvmeReading(context, "storage.temperature.sensor." + number + "_c",
                             "Temperature Sensor " + number, celsius,
                             CelsiusOfKelvin(smart.tempSensors[n - 1]), 1.0, true,
                             TelemetryMetricGroup::temperatures, gauge);
    }
}

// Builds the ATA rows, where prettyUnit decides how each `pretty` value is converted. Values from
// the attribute table are preferred, and the separate properties fill in only for what the table
// did not give.
void AppendUdisksAtaMetrics(const UdisksAtaSmart& smart, const UdisksMetricContext& context) {
    const auto add = [&context](const std::string& metricId, const std::string& displayName,
                                TelemetryUnit unit, double value, bool keepStatistics,
                                TelemetryMetricGroup group, TelemetrySemantics semantics) {
        AddUdisksSmartReading(context, metricId, displayName, unit, kAtaDetail, value, kAtaSource,
                              keepStatistics, group, semantics);
    };
    const auto addTemperature = [&add](double celsius) {
        add("storage.temperature.composite_c", "Drive Temperature", TelemetryUnit::celsius, celsius,
            true, TelemetryMetricGroup::temperatures, TelemetrySemantics::gauge);
    };
    const auto addPowerOn = [&add](double seconds) {
        add("storage.smart.power_on_seconds", "Power-on Time", TelemetryUnit::seconds, seconds,
            false, TelemetryMetricGroup::smart, TelemetrySemantics::monotonicCounter);
    };
    // Leaves out 0 °C and below, so a reported 0 K, which converts to -273.15, gives no row. 150
    // itself is accepted.
    const auto acceptedCelsius = [](double celsius) { return celsius > 0.0 && celsius <= 150.0; };

    add("storage.health.smart_threshold_exceeded", "SMART Threshold Exceeded", TelemetryUnit::count,
        smart.failing ? 1.0 : 0.0, false, TelemetryMetricGroup::smart, TelemetrySemantics::gauge);
    bool powerOnGiven = false;
    bool temperatureGiven = false;
    for (const UdisksAtaAttribute& attribute : smart.attributes) {
        if (attribute.id == 9) {
            if (attribute.prettyUnit == 2) {
                // Unit 2 is milliseconds, so 3600000 gives 3600 seconds.
                addPowerOn(static_cast<double>(attribute.pretty) / 1000.0);
                powerOnGiven = true;
            } else if (attribute.prettyUnit == 1) {
                // Without a unit the number is taken as hours, so 100 gives 360000 seconds.
                addPowerOn(static_cast<double>(attribute.pretty) * 3600.0);
                powerOnGiven = true;
            }
        } else if (attribute.id == 190 || attribute.id == 194) {
            // Either attribute can supply the temperature, but only one row is wanted, so the
            // first accepted one in table order wins. A value that is not in millikelvin is
            // ignored.
            if (temperatureGiven || attribute.prettyUnit != 4) {
                continue;
            }
            // Millikelvin to Celsius: 308150 gives 308.15 - 273.15 = 35.
            const double celsius = static_cast<double>(attribute.pretty) / 1000.0 - 273.15;
            if (acceptedCelsius(celsius)) {
                addTemperature(celsius);
                // Set only for an accepted value, so after a rejected one a later attribute or the
                // property below can still supply the temperature.
                temperatureGiven = true;
            }
        } else if (const char* const* metric = AtaCounterMetric(attribute.id)) {
            // Only plain numbers and sector counts fit the count unit; a value in milliseconds or
            // millikelvin would be mislabelled.
            if (attribute.prettyUnit == 1 || attribute.prettyUnit == 3) {
                add(metric[0], metric[1], TelemetryUnit::count,
                    static_cast<double>(attribute.pretty), false, TelemetryMetricGroup::smart,
                    TelemetrySemantics::monotonicCounter);
            }
        }
    }
    if (!powerOnGiven && smart.powerOnSeconds) {
        addPowerOn(static_cast<double>(*smart.powerOnSeconds));
    }
    // This property is in kelvin, not millikelvin, so it is not divided by 1000 but passes the
    // same range check.
    if (!temperatureGiven && smart.temperature) {
        const double celsius = *smart.temperature - 273.15;
        if (acceptedCelsius(celsius)) {
            addTemperature(celsius);
        }
    }
}

}  // namespace kavo::providers
