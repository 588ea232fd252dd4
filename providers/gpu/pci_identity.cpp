/*
 * Turns small sysfs text files into the identity of a PCI graphics adapter: vendor, ids, label,
 * link and driver version. One table holds the facts for each vendor, and classification, naming
 * and label checks look things up in it. The file readers return no value when a file is missing,
 * and the functions above them pass that on or try another source. No state is kept between calls.
 */
#include "providers/gpu/pci_identity.h"

#include <array>
#include <cctype>
#include <fstream>
#include <span>

#include "providers/procfs/text_parsers.h"

namespace kavo::providers {

namespace {

// Label words are compared whole and after lower-casing, so entries must be lower-case and contain
// only ASCII letters and digits.
constexpr std::array<const char*, 5> kAmdWords = {"amd", "ati", "radeon", "firepro", "instinct"};
constexpr std::array<const char*, 4> kIntelWords = {"intel", "arc", "iris", "uhd"};
constexpr std::array<const char*, 7> kNvidiaWords = {"nvidia", "geforce", "quadro", "rtx",
                                                     "gtx",    "tesla",   "titan"};

struct GpuVendorFacts {
    GpuVendor vendor;
    std::string_view pciVendorId;  // lower-case hex without "0x"
    const char* name;
    const char* drmDriver;  // the in-tree driver, for when uevent names none
    std::span<const char* const> labelWords;
};

// The order matters: the last row also answers for a vendor value that is not in the table.
constexpr std::array<GpuVendorFacts, 3> kGpuVendors = {{
    {GpuVendor::amd, "1002", "AMD", "amdgpu", kAmdWords},
    {GpuVendor::intel, "8086", "Intel", "i915", kIntelWords},
    {GpuVendor::nvidia, "10de", "NVIDIA", "nouveau", kNvidiaWords},
}};

const GpuVendorFacts* FindVendorFacts(GpuVendor vendor) {
    for (const GpuVendorFacts& facts : kGpuVendors) {
        if (facts.vendor == vendor) return &facts;
    }
    return nullptr;
}

// A value outside the enumeration reads as the last vendor.
const GpuVendorFacts& VendorFactsOrLast(GpuVendor vendor) {
    const GpuVendorFacts* facts = FindVendorFacts(vendor);
    return facts != nullptr ? *facts : kGpuVendors.back();
}

bool IsVendorWord(std::string_view word, GpuVendor vendor) {
    const GpuVendorFacts* facts = FindVendorFacts(vendor);
    if (facts == nullptr) return false;
    for (const char* candidate : facts->labelWords) {
        if (word == candidate) return true;
    }
    return false;
}

// The range is tested only after the text has parsed as a number: "16" passes, while "0", "64" and
// "x8" do not.
bool IsDecimalFrom1To32(std::string_view text) {
    std::uint32_t value = 0;
    return ParseDecimalDigitsUInt32(text, &value) && value >= 1 && value <= 32;
}

}  // namespace

std::optional<GpuVendor> ClassifyGpuVendor(std::string_view text) {
    // Only a lower-case "0x" is removed and the digits are not lower-cased: "0x10de" matches,
    // "0x10DE" does not.
    if (text.starts_with("0x")) text.remove_prefix(2);
    for (const GpuVendorFacts& facts : kGpuVendors) {
        if (text == facts.pciVendorId) return facts.vendor;
    }
    return std::nullopt;
}

const char* GpuVendorName(GpuVendor vendor) { return VendorFactsOrLast(vendor).name; }

const char* DefaultDrmDriver(GpuVendor vendor) { return VendorFactsOrLast(vendor).drmDriver; }

std::string NormalizeHexId(std::string_view text) {
    std::string_view id = TrimAsciiWhitespace(text);
    // " 0x10DE " becomes "10de". A bare "0x" keeps its prefix, and the "x" then fails the hex
    // test, giving an empty id.
    if (id.size() > 2 && id[0] == '0' && (id[1] == 'x' || id[1] == 'X')) id.remove_prefix(2);
    std::string result;
    result.reserve(id.size());
    for (const char c : id) {
        // One bad character empties the whole id, so a partial id is not returned. The cast is
        // needed because isxdigit is undefined for negative char values.
        if (!std::isxdigit(static_cast<unsigned char>(c))) return {};
        result.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return result;
}

std::optional<std::string> ReadUeventValue(const std::filesystem::path& directory,
                                           std::string_view key) {
    std::ifstream file(directory / "uevent");
    std::string line;
    while (std::getline(file, line)) {
        // The length test demands at least one character after "=", and also keeps the index in
        // range. "DRIVER=" is passed over, and a longer key such as "DRIVER_X=a" fails the "="
        // test.
        if (line.size() > key.size() + 1 && line.starts_with(key) && line[key.size()] == '=') {
            return line.substr(key.size() + 1);
        }
    }
    return std::nullopt;
}

std::optional<std::string> ReadFirstLine(const std::filesystem::path& path) {
    std::ifstream file(path);
    // Peeking tells an empty file, which gives none, from a file whose first line is blank, which
    // gives an empty string.
    if (!file || file.peek() == std::ifstream::traits_type::eof()) return std::nullopt;
    std::string line;
    std::getline(file, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r' ||
                             line.back() == '\n')) {
        line.pop_back();
    }
    return line;
}

std::optional<std::string> ReadTrimmedFirstLine(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string line;
    if (!file || !std::getline(file, line)) return std::nullopt;
    const std::string_view trimmed = TrimAsciiWhitespace(line);
    if (trimmed.empty()) return std::nullopt;
    return std::string(trimmed);
}

bool LabelNamesVendor(std::string_view label, GpuVendor vendor) {
    std::string word;
    // Ends the current word: reports whether it names the vendor and clears it for the next.
    // Adjacent separators leave an empty word, which does not match.
    auto wordMatches = [&] {
        const bool match = !word.empty() && IsVendorWord(word, vendor);
        word.clear();
        return match;
    };
    for (const char c : label) {
        // Anything but an ASCII letter or digit separates words: in "Intel(R) UHD" the "(" ends
        // "intel", which matches, while "Arctic" does not match "arc". The 0x80 bound keeps this
        // independent of the locale.
        if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80) {
            word.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        } else if (wordMatches()) {
            return true;
        }
    }
    // The last word has no separator after it and must be tested here.
    return wordMatches();
}

std::optional<std::string> AcceptVendorLabel(const std::optional<std::string>& label,
                                             GpuVendor vendor) {
    if (!label || !LabelNamesVendor(*label, vendor)) return std::nullopt;
    return label;
}

PciDriverFacts ReadPciDriverFacts(const std::filesystem::path& deviceDirectory,
                                  std::string& address, const std::filesystem::path& moduleRoot,
                                  std::string_view defaultDriver) {
    PciDriverFacts facts;
    if (!address.empty()) {
        facts.busAddress = address;
    } else if (std::optional<std::string> slot =
                   ReadUeventValue(deviceDirectory, "PCI_SLOT_NAME")) {
        // Copied for the caller before the same string is moved into the facts on the next line.
        address = *slot;
        if (!slot->empty()) facts.busAddress = std::move(*slot);
    }
    facts.pcieLink = ReadPcieLink(deviceDirectory);
    std::optional<std::string> driver = ReadUeventValue(deviceDirectory, "DRIVER");
    if (!driver && !defaultDriver.empty()) driver = std::string(defaultDriver);
    if (driver) facts.driverVersion = ReadTrimmedFirstLine(moduleRoot / *driver / "version");
    // Tried when the module directory gave no version, and also when no driver name is known; it
    // follows the device's own driver link.
    if (!facts.driverVersion) {
        facts.driverVersion = ReadTrimmedFirstLine(deviceDirectory / "driver/module/version");
    }
    return facts;
}

std::optional<std::string> ReadPcieLink(const std::filesystem::path& deviceDirectory) {
    std::optional<std::string> speed = ReadTrimmedFirstLine(deviceDirectory / "current_link_speed");
    // An unusable speed or width is dropped on its own, so the other still shows: "8.0 GT/s PCIe"
    // with width "4" gives "8.0 GT/s PCIe x4", and with width "0" the speed alone.
    if (speed == "Unknown") speed.reset();
    std::optional<std::string> width = ReadTrimmedFirstLine(deviceDirectory / "current_link_width");
    if (width && !IsDecimalFrom1To32(*width)) width.reset();
    if (speed && width) return *speed + " x" + *width;
    if (speed) return speed;
    if (width) return "x" + *width;
    return std::nullopt;
}

}  // namespace kavo::providers
