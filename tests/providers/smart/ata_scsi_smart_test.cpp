/*
 * Covers SMART reading for ATA and SCSI disks, from decoding raw sectors and sense data up to a
 * whole pass over several drives. The decoding tests feed hex dumps or hand-built buffers straight
 * to the parsers. The probe tests put a scripted drive behind the device access and a fake sysfs
 * tree beside it, then compare both the decoded result and the log of commands sent. That log
 * matters as much as the values, because a sleeping or suspended drive must be left alone and each
 * opened device must be closed again.
 */
#include "providers/smart/ata_scsi_smart.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "providers/provenance/sample_provenance.h"
#include "tests/providers/smart/scripted_drives.h"
#include "tests/providers/smart/smart_test_support.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

using testing::Bytes;
using testing::SmartFixture;
using testing::ValueOf;

constexpr const char* kDevice = "storage:sda";
using Sector = std::array<std::uint8_t, kAtaSectorBytes>;

// Fits a dump to exactly one sector: a shorter one is padded with zeros and a longer one is cut
// off.
Sector SectorOf(const Bytes& bytes) {
    Sector sector{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), sector.size()), sector.begin());
    return sector;
}

// Sets the last byte so that all 512 bytes add up to 0 modulo 256. If the first 511 sum to 0x105,
// the low byte is 5 and the checksum becomes 0xFB.
void FixChecksum(Sector& sector) {
    unsigned sum = 0;
    for (std::size_t i = 0; i < 511; ++i) {
        sum += sector[i];
    }
    sector[511] = static_cast<std::uint8_t>(-static_cast<int>(sum & 0xFF));
}

// Puts attribute `id` with the six raw bytes into entry `slot` of a data sector.
void SetAttribute(Sector& sector, std::size_t slot, std::uint8_t id, const Bytes& raw) {
    // The table starts at byte 2 and each entry takes 12 bytes, so slot 1 begins at byte 14.
    // Within an entry the id is at offset 0, the normalised value at 3 and the six raw bytes at 5
    // to 10.
    std::uint8_t* entry = sector.data() + 2 + slot * 12;
    std::fill_n(entry, 12, 0);
    entry[0] = id;
    entry[3] = 100;
    std::copy(raw.begin(), raw.end(), entry + 5);
    // Any change to the sector alters its sum, so the checksum must be renewed last or the parser
    // would reject the whole sector.
    FixChecksum(sector);
}

// The row context refers to the local inventory, so the append call fills the object that is
// returned.
HardwareTelemetryInventory Rows(const AtaSmartData& data) {
    HardwareTelemetryInventory inventory;
    const core::ValueProvenance provenance =
        MakeSampleProvenance("linux.ata.smart", testing::Request(), 5);
    AppendAtaAttributeRows(data, DriveRowContext{inventory, kDevice, kAtaSmartTexts, provenance});
    return inventory;
}

// The view only borrows the caller's threshold sector and stays empty when there is none, which
// lets the tests parse data without thresholds.
std::optional<AtaSmartData> Parse(const Sector& data, const std::optional<Sector>& thresholds) {
    std::optional<std::span<const std::uint8_t, kAtaSectorBytes>> view;
    if (thresholds) {
        view.emplace(*thresholds);
    }
    return ParseAtaSmartData(data, view);
}

TEST(AtaSmartData, DecodesTheSectorDumps) {
    const Sector data = SectorOf(SmartFixture("ata_smart_data.hex"));
    const auto parsed = Parse(data, SectorOf(SmartFixture("ata_smart_thresholds.hex")));
    ASSERT_TRUE(parsed.has_value());
    ASSERT_EQ(parsed->attributes.size(), 6u);
    EXPECT_EQ(parsed->attributes[1].id, 5);
    EXPECT_EQ(parsed->attributes[1].threshold, 36);
    // The lowest raw byte, 0x25, is the 37 degrees expected further down. The 0x2A higher up must
    // not leak into the temperature row.
    EXPECT_EQ(parsed->attributes[4].raw, 0x2A0025u);

    // The return status comes from a separate command and is not in either sector, so it is set by
    // hand on a copy. The untouched original serves the last check of this test.
    AtaSmartData withStatus = *parsed;
    withStatus.returnStatusKnown = true;
    withStatus.thresholdExceeded = true;
    const auto rows = Rows(withStatus);
    EXPECT_EQ(ValueOf(rows, kDevice, "storage.health.smart_threshold_exceeded"), 1);
    EXPECT_EQ(ValueOf(rows, kDevice, "storage.temperature.composite_c"), 37);
    // 1000 power-on hours times 3600.
    EXPECT_EQ(ValueOf(rows, kDevice, "storage.smart.power_on_seconds"), 3'600'000);
    EXPECT_EQ(ValueOf(rows, kDevice, "storage.power_cycle_count"), 42);
    EXPECT_EQ(ValueOf(rows, kDevice, "storage.smart.reallocated_sectors"), 0);
    EXPECT_EQ(ValueOf(rows, kDevice, "storage.smart.interface_crc_errors"), 3);
    // Five of the six attributes give a row, and the return status adds the sixth.
    EXPECT_EQ(rows.metrics.size(), 6u) << "attribute 1 and the thresholds give no row";
    EXPECT_EQ(rows.metrics.front().sourceId, "linux.ata.smart");
    EXPECT_EQ(rows.metrics.front().scope, "ATA/SATA device");
    // 30 minutes in nanoseconds.
    EXPECT_EQ(rows.metrics.front().updatePeriodNs, 1'800'000'000'000ULL);
    EXPECT_FALSE(ValueOf(Rows(*parsed), kDevice, "storage.health.smart_threshold_exceeded"))
        << "no row without a known return status";
}

TEST(AtaSmartData, ChecksumsDecideWhatIsKept) {
    Sector data = SectorOf(SmartFixture("ata_smart_data.hex"));
    Sector thresholds = SectorOf(SmartFixture("ata_smart_thresholds.hex"));
    // Flipping one bit without renewing the checksum leaves the sum off by one.
    thresholds[100] ^= 1;
    const auto kept = Parse(data, thresholds);
    ASSERT_TRUE(kept.has_value()) << "a bad threshold sector only loses the thresholds";
    EXPECT_EQ(kept->attributes.size(), 6u);
    // The same attribute has threshold 36 when the sector is intact, so the missing value is due
    // to the bad checksum alone.
    EXPECT_FALSE(kept->attributes[1].threshold.has_value());

    // The data sector is indispensable: without a valid checksum nothing is returned, not even a
    // partial result.
    data[100] ^= 1;
    EXPECT_FALSE(Parse(data, std::nullopt).has_value());
}

TEST(AtaSmartData, TemperatureAttributes) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::uint8_t, Bytes>> attributes;
        std::optional<double> celsius;
    };
    // Attribute 190 wins over 194 when its reading is plausible. Its lowest byte 0x1F gives 31,
    // and when that byte is 0 the third byte is used, here 0x1E for 30. Attribute 194 has no such
    // second choice, so its 0x2A is ignored. A reading of 0xC8, or 200, is rejected and 194
    // supplies 37 instead.
    const Case cases[] = {
        {"194 lowest byte", {{194, {0x25, 0x00, 0x2A, 0, 0, 0}}}, 37},
        {"194 lowest byte 0", {{194, {0x00, 0x00, 0x2A, 0, 0, 0}}}, std::nullopt},
        {"190 third byte", {{190, {0x00, 0x00, 0x1E, 0, 0, 0}}}, 30},
        {"190 before 194", {{190, {0x1F, 0, 0, 0, 0, 0}}, {194, {0x25, 0, 0, 0, 0, 0}}}, 31},
        {"invalid 190 leaves 194",
         {{190, {0xC8, 0, 0, 0, 0, 0}}, {194, {0x25, 0, 0, 0, 0, 0}}},
         37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An all-zero sector is enough as a base, since each SetAttribute call leaves it with a
        // valid checksum.
        Sector data{};
        for (std::size_t slot = 0; slot < c.attributes.size(); ++slot) {
            SetAttribute(data, slot, c.attributes[slot].first, c.attributes[slot].second);
        }
        const auto parsed = Parse(data, std::nullopt);
        ASSERT_TRUE(parsed.has_value());
        const auto rows = Rows(*parsed);
        EXPECT_EQ(ValueOf(rows, kDevice, "storage.temperature.composite_c"), c.celsius);
        // Even when 190 and 194 are both present, only one temperature row may come out.
        EXPECT_LE(rows.metrics.size(), 1u);
    }
}

TEST(AtaStatusReturn, DescriptorAndFixedSense) {
    // The three arguments are the count, LBA mid and LBA high registers that the parser has to
    // hand back.
    const Bytes descriptor = testing::AtaStatusSense(0x80, 0xF4, 0x2C);
    const auto fromDescriptor = ParseAtaStatusReturn(descriptor.data(), descriptor.size());
    ASSERT_TRUE(fromDescriptor.has_value());
    EXPECT_EQ(fromDescriptor->count, 0x80);
    EXPECT_EQ(fromDescriptor->lbaMid, 0xF4);
    EXPECT_EQ(fromDescriptor->lbaHigh, 0x2C);
    EXPECT_EQ(fromDescriptor->status, 0x50);

    // Fixed format: error 3, status 4, device 5, count 6, LBA 9 to 11, ASC/ASCQ 00h/1Dh.
    Bytes fixed(18, 0);
    // Response code 0x70 marks the fixed format, in which the registers sit at fixed offsets
    // instead of inside a descriptor.
    fixed[0] = 0x70;
    fixed[4] = 0x50;
    fixed[6] = 0xFF;
    // The additional length counts the bytes after byte 7, so 8 plus 10 covers the whole 18-byte
    // buffer.
    fixed[7] = 10;
    fixed[10] = 0x4F;
    fixed[11] = 0xC2;
    // The code in bytes 12 and 13 is what says that the other bytes hold ATA registers. Without it
    // they would be ordinary sense data.
    fixed[13] = 0x1D;
    const auto fromFixed = ParseAtaStatusReturn(fixed.data(), fixed.size());
    ASSERT_TRUE(fromFixed.has_value());
    EXPECT_EQ(fromFixed->count, 0xFF);
    EXPECT_EQ(fromFixed->lbaMid, 0x4F);
    EXPECT_EQ(fromFixed->lbaHigh, 0xC2);

    // Each bad buffer differs from a good one in a single byte, so each refusal has exactly one
    // cause.
    Bytes otherAsc = fixed;
    otherAsc[12] = 0x24;
    Bytes shortDescriptor = descriptor;
    // A length of 8 leaves 8 bytes after the header, while the ATA status return descriptor needs
    // 14.
    shortDescriptor[7] = 8;  // the descriptor no longer fits
    Bytes wrongCode = fixed;
    wrongCode[0] = 0x7F;
    for (const Bytes* bad : {&otherAsc, &shortDescriptor, &wrongCode}) {
        EXPECT_FALSE(ParseAtaStatusReturn(bad->data(), bad->size()).has_value());
    }
    // Seven bytes end before the additional length at byte 7 and the LBA bytes at 9 to 11.
    EXPECT_FALSE(ParseAtaStatusReturn(fixed.data(), 7).has_value());
}

TEST(AtaScsiNames, WholeSdAndHdDisksOnly) {
    for (const char* name : {"sda", "sdz", "sdab", "hdc"}) {
        EXPECT_TRUE(IsSdOrHdDiskName(name)) << name;
    }
    // A digit marks a partition, an upper-case letter is no disk letter, and "sd" without any
    // letter names no disk.
    for (const char* name : {"sda1", "sr0", "vda", "nvme0n1", "sd", "sdA", ""}) {
        EXPECT_FALSE(IsSdOrHdDiskName(name)) << name;
    }
    const std::uint8_t vendor[] = {'A', 'T', 'A', ' ', ' ', ' ', ' ', ' '};
    EXPECT_EQ(PrintableAsciiTrimmed(vendor, 8), "ATA");
    // Unprintable bytes turn into spaces before the trimming. The 0x00 in the middle therefore
    // survives as the space in "SEA G", while 0x01 and 0xFF vanish at the ends.
    const std::uint8_t odd[] = {0x01, 'S', 'E', 'A', 0x00, 'G', ' ', 0xFF};
    EXPECT_EQ(PrintableAsciiTrimmed(odd, 8), "SEA G");
}

// A drive seen through the scripted seam, with its sysfs entry in a scratch tree.
class DriveProbe : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(sysfs.path().empty());
        // The access object keeps a pointer to io. Both are members of the fixture, so the pointer
        // stays valid for the whole test.
        access = SmartDeviceAccess{"/dev", sysfs / "class/block", &io};
    }

    // An internal disk: its sysfs entry resolves to a path without a USB port.
    void Internal(const std::string& name) {
        std::filesystem::create_directories(sysfs / "devices/pci0000:00/ata1/host0/block" / name);
        std::filesystem::create_directories(sysfs / "class/block");
        std::filesystem::create_directory_symlink(
            sysfs / "devices/pci0000:00/ata1/host0/block" / name, sysfs / "class/block" / name);
    }

    // Has the same shape as an internal disk, except that the link resolves to a path below
    // usb2/2-1. That path is the only thing that marks the drive as USB.
    void Usb(const std::string& name) {
        const auto target = sysfs / "devices/pci0000:00/usb2/2-1/2-1:1.0/host6/block" / name;
        std::filesystem::create_directories(target);
        std::filesystem::create_directories(sysfs / "class/block");
        std::filesystem::create_directory_symlink(target, sysfs / "class/block" / name);
    }

    // Scripts a healthy, awake drive: power mode 0xFF lets the SMART commands through, and
    // registers 4Fh/C2h report that no threshold is exceeded. Tests change single replies through
    // the returned reference.
    testing::ScriptedDrive& AtaDrive(const std::string& name) {
        testing::ScriptedDrive& drive = io.drives[name];
        drive.powerMode = 0xFF;
        drive.smartData = SmartFixture("ata_smart_data.hex");
        drive.smartThresholds = SmartFixture("ata_smart_thresholds.hex");
        drive.returnStatus = std::pair<std::uint8_t, std::uint8_t>{0x4F, 0xC2};
        return drive;
    }

    // A SAS disk: INQUIRY vendor SEAGATE, awake, listing the pages of the dumps.
    testing::ScriptedDrive& ScsiDrive(const std::string& name) {
        testing::ScriptedDrive& drive = io.drives[name];
        Bytes inquiry(96, 0);
        // The additional length counts from byte 5, so 5 plus 91 matches the 96-byte reply.
        inquiry[4] = 91;
        // The vendor field is eight bytes wide, at 8 to 15, and is padded with spaces.
        const std::string vendor = "SEAGATE ";
        std::copy(vendor.begin(), vendor.end(), inquiry.begin() + 8);
        drive.inquiry = inquiry;
        // Fixed-format sense with additional sense code 00h/00h, so nothing in it points to a
        // low-power state.
        drive.requestSense = Bytes{0x70, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        // Each key is a page and subpage pair. Page 00h comes first because it lists the pages the
        // drive supports.
        drive.logPages[{0x00, 0}] = SmartFixture("scsi_log_00.hex");
        drive.logPages[{0x0D, 0}] = SmartFixture("scsi_log_0d.hex");
        drive.logPages[{0x0E, 0}] = SmartFixture("scsi_log_0e.hex");
        drive.logPages[{0x02, 0}] = SmartFixture("scsi_log_02.hex");
        drive.logPages[{0x03, 0}] = SmartFixture("scsi_log_03.hex");
        drive.logPages[{0x2F, 0}] = SmartFixture("scsi_log_2f.hex");
        return drive;
    }

    test_support::ScratchDir sysfs;
    testing::ScriptedDriveIo io;
    SmartDeviceAccess access;
};

TEST_F(DriveProbe, AnAtaDriveAnswersInquiryAsAtaAndGetsTheSatCommands) {
    Internal("sda");
    testing::ScriptedDrive& drive = AtaDrive("sda");
    Bytes inquiry(96, 0);
    inquiry[4] = 91;
    const std::string vendor = "ATA     ";
    std::copy(vendor.begin(), vendor.end(), inquiry.begin() + 8);
    drive.inquiry = inquiry;
    const DriveSmartProbe probe = ProbeDriveSmart(access, "sda");
    ASSERT_TRUE(probe.ata.has_value());
    EXPECT_FALSE(probe.scsi.has_value());
    EXPECT_TRUE(probe.ata->returnStatusKnown);
    EXPECT_FALSE(probe.ata->thresholdExceeded);
    // INQUIRY has an open and close of its own, and the SMART commands run on a second open. CHECK
    // POWER MODE leads them, so a sleeping drive is noticed before any data is requested.
    EXPECT_EQ(io.log, (std::vector<std::string>{"open sda", "sda INQUIRY", "close sda", "open sda",
                                                "sda CHECK POWER MODE", "sda SMART READ DATA",
                                                "sda SMART READ THRESHOLDS",
                                                "sda SMART RETURN STATUS", "close sda"}));
}

TEST_F(DriveProbe, AUsbDiskSkipsInquiry) {
    Usb("sdb");
    AtaDrive("sdb");
    EXPECT_TRUE(ProbeDriveSmart(access, "sdb").ata.has_value());
    // For a USB disk the power check is the very first command, with no INQUIRY before it.
    EXPECT_EQ(io.CommandsTo("sdb").front(), "CHECK POWER MODE");
    // No sysfs entry was made for sdz. The answer is then unknown, which is not the same as "not
    // USB".
    EXPECT_FALSE(IsUsbAttachedBlockDevice(access, "sdz").has_value());
}

TEST_F(DriveProbe, OnlyAnActiveOrIdleDriveGetsSmartCommands) {
    Usb("sdb");
    testing::ScriptedDrive& drive = AtaDrive("sdb");
    // Modes 41h, 80h and FFh let the read go on, and the other three stop it right after the power
    // check. That explains the 4 or 1 commands expected below.
    for (const auto& [mode, read] : {std::pair<std::uint8_t, bool>{0x00, false},
                                     {0x01, false},
                                     {0x40, false},
                                     {0x41, true},
                                     {0x80, true},
                                     {0xFF, true}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The scripted log grows across iterations, so it is emptied to count only this mode's
        // commands.
        io.log.clear();
        drive.powerMode = mode;
        EXPECT_EQ(ReadSatSmart(access, "sdb").has_value(), read);
        EXPECT_EQ(io.CommandsTo("sdb").size(), read ? 4u : 1u);
        // The device must be closed on the refused path too, not just after a full read.
        EXPECT_EQ(io.log.back(), "close sdb");
    }
}

TEST_F(DriveProbe, ReturnStatusRegistersGiveTheThresholdRow) {
    Usb("sdb");
    testing::ScriptedDrive& drive = AtaDrive("sdb");
    // F4h/2Ch is the counterpart of 4Fh/C2h and means that a threshold is exceeded.
    drive.returnStatus = std::pair<std::uint8_t, std::uint8_t>{0xF4, 0x2C};
    auto data = ReadSatSmart(access, "sdb");
    ASSERT_TRUE(data.has_value());
    EXPECT_TRUE(data->returnStatusKnown && data->thresholdExceeded);
    // This pair matches neither answer, so the status stays unknown instead of being taken for
    // healthy.
    drive.returnStatus = std::pair<std::uint8_t, std::uint8_t>{0x12, 0x34};
    data = ReadSatSmart(access, "sdb");
    ASSERT_TRUE(data.has_value());
    EXPECT_FALSE(data->returnStatusKnown);
    drive.returnStatus.reset();
    drive.smartThresholds.clear();
    data = ReadSatSmart(access, "sdb");
    ASSERT_TRUE(data.has_value()) << "failed thresholds and status only lose their parts";
    EXPECT_FALSE(data->returnStatusKnown);
}

TEST_F(DriveProbe, AScsiDiskInStandbyGetsNoLogSense) {
    Internal("sdc");
    testing::ScriptedDrive& drive = ScsiDrive("sdc");
    struct Case {
        const char* what;
        Bytes sense;
        bool read;
    };
    Bytes fixedStandby(18, 0);
    fixedStandby[0] = 0x70;
    // With an additional length of 10 the sense data reaches bytes 12 and 13, where the power
    // condition code sits.
    fixedStandby[7] = 10;
    fixedStandby[12] = 0x5E;
    fixedStandby[13] = 0x02;
    Bytes fixedIdle = fixedStandby;
    fixedIdle[13] = 0x01;
    // Qualifiers 02h and 00h under code 5Eh stop the read, while 01h and 42h allow it. Sense data
    // too short to hold a code counts as awake, but an unknown response code does not, because
    // nothing can be concluded from it.
    const Case cases[] = {
        {"fixed 5Eh/02h standby by timer", fixedStandby, false},
        {"fixed 5Eh/01h idle", fixedIdle, true},
        {"descriptor 5Eh/00h", Bytes{0x72, 0x00, 0x5E, 0x00, 0, 0, 0, 0}, false},
        {"descriptor 5Eh/42h to active", Bytes{0x72, 0x00, 0x5E, 0x42, 0, 0, 0, 0}, true},
        {"fixed, 8 bytes, no additional length", Bytes{0x70, 0, 0, 0, 0, 0, 0, 0}, true},
        {"unknown response code", Bytes{0x7F, 0, 0, 0, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        io.log.clear();
        drive.requestSense = c.sense;
        const DriveSmartProbe probe = ProbeDriveSmart(access, "sdc");
        EXPECT_EQ(probe.scsi.has_value(), c.read);
        EXPECT_FALSE(probe.ata.has_value());
        const auto commands = io.CommandsTo("sdc");
        // Has to be fatal, since the next line indexes the second command.
        ASSERT_GE(commands.size(), 2u);
        EXPECT_EQ(commands[1], "REQUEST SENSE");
        // A drive that may be read gets further commands after REQUEST SENSE. One in standby gets
        // none.
        EXPECT_EQ(commands.size() > 2, c.read);
        EXPECT_EQ(io.log.back(), "close sdc");
    }
}

TEST_F(DriveProbe, ASuspendedDriveIsNotTouched) {
    Internal("sda");
    AtaDrive("sda");
    Internal("sdc");
    ScsiDrive("sdc");
    // The status goes into the directory the class/block link points to, so it belongs to sda
    // alone and sdc stays readable.
    sysfs.Write("devices/pci0000:00/ata1/host0/block/sda/device/power/runtime_status",
                "suspended\n");
    const core::DeviceSnapshot sda = testing::Disk("sda");
    const core::DeviceSnapshot sdc = testing::Disk("sdc");
    // The pass receives pointers to the two snapshots, which therefore have to outlive the call.
    const auto result =
        ReadAtaScsiSmartPass(access, {{"sda", &sda}, {"sdc", &sdc}}, testing::Request(), 9);
    EXPECT_TRUE(io.CommandsTo("sda").empty());
    // The suspended drive has no entry at all, rather than an entry with empty rows, and it does
    // not keep sdc from being read in the same pass.
    EXPECT_FALSE(result.rows.contains(testing::TelemetryIdOf("sda")));
    const std::string sdcId = testing::TelemetryIdOf("sdc");
    ASSERT_TRUE(result.rows.contains(sdcId));
    EXPECT_EQ(result.scsiDeviceIds, std::set<std::string>{sdcId});
    const auto& rows = result.rows.at(sdcId);
    EXPECT_EQ(ValueOf(rows, sdcId, "storage.temperature.composite_c"), 36);
    EXPECT_EQ(ValueOf(rows, sdcId, "storage.health.smart_threshold_exceeded"), 1);
    EXPECT_EQ(rows.metrics.front().sourceId, "linux.scsi.smart");
    EXPECT_EQ(rows.metrics.front().scope, "SCSI/SAS device");
}

}  // namespace
}  // namespace kavo::providers
