/*
 * Builds SMBIOS tables byte by byte and checks what the parser, the file probe and the record
 * store make of them. A Module is laid out as a memory device structure, appended to a byte vector
 * and handed to the parser, whose summary is compared with the expected slots, speed and names.
 * Damaged tables show where parsing stops and that the slots counted before that point are kept.
 * The last two tests go on from there: a table written to a scratch file is read through the
 * probe, and probe results are stored in a system record as values or failure statuses.
 */
#include "providers/memory/smbios_memory.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/fixture_path.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

using core::ObservedValueStatus;
using test_support::ScratchDir;
using Bytes = std::vector<std::uint8_t>;

// The defaults describe a populated slot with no speed reported, so `{}` in a case means an
// ordinary module. `length` is the formatted length the structure claims, and a smaller one cuts
// off the fields that lie beyond it.
struct Module {
    std::uint16_t size = 8192;
    std::uint8_t formFactor = 0x0D;  // SODIMM
    std::uint8_t type = 0x1A;        // DDR4
    std::uint16_t speed = 0;
    std::uint16_t configuredSpeed = 0;
    std::uint8_t length = 0x28;
};

// SMBIOS words are little-endian: 8192 is 0x2000 and is stored as 00 20. `bytes` must already
// reach at + 1, because nothing here grows it.
void PutWord(Bytes& bytes, std::size_t at, std::uint16_t word) {
    bytes[at] = static_cast<std::uint8_t>(word & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(word >> 8);
}

// One structure with a formatted area of `length` bytes and an optional string set.
void AppendStructure(Bytes& table, std::uint8_t type, std::uint8_t length, const Bytes& area,
                     const char* strings = nullptr) {
    // `length` must be at least 2, as the type and length bytes are written without a check. Bytes
    // 2 and 3, the handle, stay zero.
    Bytes structure(length, 0);
    structure[0] = type;
    structure[1] = length;
    // Offsets in `area` count from the start of the structure, and its first four bytes are
    // ignored because the header owns them. An empty area leaves zeros, and a short `length` drops
    // the rest: with 0x0E the size at 0x0C and 0x0D is kept but the form factor at 0x0E is lost.
    for (std::size_t i = 4; i < area.size() && i < length; ++i) structure[i] = area[i];
    table.insert(table.end(), structure.begin(), structure.end());
    if (strings != nullptr) {
        // Copying stops at the first zero, so this form can append one string at most.
        for (const char* c = strings; *c != '\0'; ++c)
            table.push_back(static_cast<std::uint8_t>(*c));
        table.push_back(0);
    } else {
        // A structure without strings still ends in two zeros. This is the first, and the push
        // after the branch is the second; after a string, that same push closes the set.
        table.push_back(0);
    }
    table.push_back(0);
}

// Places the fields at the offsets of a type 17 structure, the SMBIOS memory device. The area is
// always filled to 0x28 bytes, and AppendStructure cuts it to the module's own length.
void AppendModule(Bytes& table, const Module& module) {
    Bytes area(0x28, 0);
    PutWord(area, 0x0C, module.size);
    area[0x0E] = module.formFactor;
    area[0x12] = module.type;
    PutWord(area, 0x15, module.speed);
    PutWord(area, 0x20, module.configuredSpeed);
    AppendStructure(table, 17, module.length, area, "DIMM 0");
}

SmbiosMemorySummary Parse(const Bytes& table) {
    return ParseSmbiosMemoryDevices(table.data(), table.size());
}

TEST(ParseSmbiosMemoryDevices, SummarisesModules) {
    struct Case {
        const char* name;
        std::vector<Module> modules;
        std::uint64_t populated;
        std::uint64_t total;
        std::optional<std::uint64_t> speed;
        const char* formFactor;
        const char* type;
    };
    // Sizes 0 and 0xFFFF count as slots but not as populated ones, hence 2 of 4 in the first row.
    // Speeds are given in millions of transfers, so 2666 becomes 2666000000. The speed word fills
    // bytes 0x15 and 0x16 and needs a length of 23; the last row's 0x16 is 22 and cuts the word in
    // half, so no speed is expected.
    const Case cases[] = {
        {"empty slots",
         {{}, {.size = 0}, {}, {.size = 0xFFFF}},
         2,
         4,
         std::nullopt,
         "SODIMM",
         "DDR4"},
        {"slowest module wins",
         {{.speed = 3200}, {.speed = 2666}},
         2,
         2,
         2666000000,
         "SODIMM",
         "DDR4"},
        {"configured speed preferred",
         {{.speed = 3200, .configuredSpeed = 2933}},
         1,
         1,
         2933000000,
         "SODIMM",
         "DDR4"},
        {"unknown configured speed",
         {{.speed = 4800, .configuredSpeed = 0xFFFF}},
         1,
         1,
         4800000000,
         "SODIMM",
         "DDR4"},
        {"mixed form factors",
         {{.formFactor = 0x09}, {.formFactor = 0x0D}},
         2,
         2,
         std::nullopt,
         "Mixed",
         "DDR4"},
        {"unknown type is not mixed",
         {{.type = 0x1A}, {.type = 0x02}},
         2,
         2,
         std::nullopt,
         "SODIMM",
         "DDR4"},
        {"mixed types", {{.type = 0x1A}, {.type = 0x22}}, 2, 2, std::nullopt, "SODIMM", "Mixed"},
        {"short structure", {{.speed = 3200, .length = 0x0E}}, 1, 1, std::nullopt, "", ""},
        {"extended size marker",
         {{.size = 0x7FFF, .formFactor = 0x08}},
         1,
         1,
         std::nullopt,
         "Proprietary",
         "DDR4"},
        {"unknown form factor",
         {{.formFactor = 0x03, .type = 0x23}},
         1,
         1,
         std::nullopt,
         "",
         "LPDDR5"},
        {"speed needs length 23",
         {{.speed = 3200, .length = 0x16}},
         1,
         1,
         std::nullopt,
         "SODIMM",
         "DDR4"},
    };
    for (const Case& c : cases) {
        Bytes table;
        // A structure of another type comes first, so the parser has to step over its formatted
        // area and its strings to reach the modules.
        AppendStructure(table, 0, 0x18, {}, "BIOS vendor\0");
        for (const Module& module : c.modules) AppendModule(table, module);
        AppendStructure(table, 127, 4, {});
        const SmbiosMemorySummary summary = Parse(table);
        EXPECT_EQ(summary.populatedSlotCount, c.populated) << c.name;
        EXPECT_EQ(summary.totalSlotCount, c.total) << c.name;
        EXPECT_EQ(summary.hasSpeed, c.speed.has_value()) << c.name;
        // Without a speed the number must be 0 as well as hasSpeed being false.
        EXPECT_EQ(summary.speedTransfersPerSecond, c.speed.value_or(0)) << c.name;
        EXPECT_EQ(summary.formFactor, c.formFactor) << c.name;
        EXPECT_EQ(summary.memoryType, c.type) << c.name;
    }
}

TEST(ParseSmbiosMemoryDevices, DamagedTablesKeepWhatCameBefore) {
    Bytes table;
    AppendModule(table, {});
    Bytes truncated = table;
    AppendModule(truncated, {});
    // Ten bytes of the second structure remain while its header claims 40, so it must not be
    // counted.
    truncated.resize(table.size() + 10);  // second structure runs past the end
    EXPECT_EQ(Parse(truncated).totalSlotCount, 1U);

    // Type 127 marks the end of the table, so a well-formed module behind it is ignored.
    Bytes afterEnd = table;
    AppendStructure(afterEnd, 127, 4, {});
    AppendModule(afterEnd, {});
    EXPECT_EQ(Parse(afterEnd).totalSlotCount, 1U);

    Bytes unterminated = table;
    AppendModule(unterminated, {});
    // The formatted area of the second module is still whole, so that module counts although its
    // string set is cut short.
    unterminated.pop_back();  // no double zero after the last strings
    EXPECT_EQ(Parse(unterminated).totalSlotCount, 2U);
    // The new module now follows a single zero, so its leading type and length bytes read as one
    // more string of the second module. It is not recognised as a third slot.
    AppendModule(unterminated, {});
    EXPECT_EQ(Parse(unterminated).totalSlotCount, 2U);

    // A length of 3 is less than the four-byte header. Trusting such a length would leave the walk
    // inside the header.
    Bytes badLength = {17, 3, 0, 0, 0, 0};
    EXPECT_EQ(Parse(badLength).totalSlotCount, 0U);
    EXPECT_EQ(ParseSmbiosMemoryDevices(nullptr, 0).totalSlotCount, 0U);
    // Three bytes cannot hold even the header, whatever length it claims.
    EXPECT_EQ(Parse({17, 4, 0}).totalSlotCount, 0U);
}

TEST(ReadSmbiosMemoryProbe, ClassifiesTheRead) {
    ScratchDir tree;
    Bytes table;
    AppendModule(table, {.speed = 3200});
    tree.Write("DMI", std::string(table.begin(), table.end()));
    const SmbiosMemoryProbe read = ReadSmbiosMemoryProbe(tree.path() / "DMI");
    EXPECT_EQ(read.status, kSmbiosProbeRead);
    EXPECT_EQ(read.summary.speedTransfersPerSecond, 3200000000U);

    const SmbiosMemoryProbe missing = ReadSmbiosMemoryProbe(tree.path() / "none");
    EXPECT_EQ(missing.status, kSmbiosProbeNoTable);
    // Error number 2 is ENOENT on Linux.
    EXPECT_EQ(missing.errorNumber, 2);
    // Here a regular file stands where a folder is needed. That is a different error from a
    // missing name, yet it too means there is no table.
    EXPECT_EQ(ReadSmbiosMemoryProbe(tree.path() / "DMI/x").status, kSmbiosProbeNoTable);
    // A folder exists but cannot be read as a file, so the result is a failure and not a missing
    // table.
    EXPECT_EQ(ReadSmbiosMemoryProbe(tree.path()).status, kSmbiosProbeFailed);
}

TEST(StoreSystemProbeValues, WritesModuleFieldsOrTheProbeFailure) {
    core::ValueProvenance provenance;
    provenance.sourceId = "linux.memory.smbios";
    struct Case {
        const char* name;
        std::int32_t status;
        std::uint64_t total;
        ObservedValueStatus failure;
    };
    // The last row is a successful read that found no slots, which is reported as unsupported and
    // not as zero modules.
    const Case failures[] = {
        {"refused", kSmbiosProbeAccessDenied, 0, ObservedValueStatus::accessDenied},
        {"no table", kSmbiosProbeNoTable, 0, ObservedValueStatus::unsupported},
        {"failed", kSmbiosProbeFailed, 0, ObservedValueStatus::transientError},
        {"no memory devices", kSmbiosProbeRead, 0, ObservedValueStatus::unsupported},
    };
    for (const Case& c : failures) {
        core::SystemRecord record;
        SmbiosMemoryProbe probe;
        probe.status = c.status;
        StoreSystemProbeValues(record, probe, provenance);
        const auto& details = record.memoryDetails;
        // A failure has to reach all five fields, so that none keeps a status from before the
        // store.
        for (auto status :
             {details.speedTransfersPerSecond.status, details.populatedSlotCount.status,
              details.totalSlotCount.status, details.formFactor.status, details.type.status}) {
            EXPECT_EQ(status, c.failure) << c.name;
        }
        EXPECT_EQ(details.type.provenance, provenance) << c.name;
        EXPECT_FALSE(details.totalSlotCount.value) << c.name;
    }

    // Fields are judged one by one after a good read: the speed and form factor left unset here
    // become unsupported, while the counts and the type carry values.
    core::SystemRecord record;
    SmbiosMemoryProbe probe;
    probe.status = kSmbiosProbeRead;
    probe.summary.totalSlotCount = 4;
    probe.summary.populatedSlotCount = 2;
    probe.summary.memoryType = "DDR5";
    StoreSystemProbeValues(record, probe, provenance);
    const auto& details = record.memoryDetails;
    EXPECT_EQ(details.speedTransfersPerSecond.status, ObservedValueStatus::unsupported);
    EXPECT_EQ(details.populatedSlotCount.value, 2U);
    EXPECT_EQ(details.totalSlotCount.value, 4U);
    EXPECT_EQ(details.formFactor.status, ObservedValueStatus::unsupported);
    EXPECT_EQ(details.type.value, "DDR5");
    EXPECT_EQ(details.populatedSlotCount.provenance, provenance);
}

}  // namespace
}  // namespace kavo::providers
