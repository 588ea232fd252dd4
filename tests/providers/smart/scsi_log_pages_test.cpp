/*
 * Checks the SCSI log page code at three levels: parsing one page, decoding pages into a
 * ScsiSmartLogData record, and walking a drive's pages over SG_IO. Page bytes come from fixture
 * dumps or from PageWith, which builds a minimal page around a chosen value for the edge cases.
 * Decoding adds to the record it is given, so several pages can feed one record and the order of
 * calls can matter. The walk runs against ScriptedDriveIo, whose log shows which pages were asked
 * for and where the walk stopped.
 */
#include "providers/smart/scsi_log_pages.h"

#include <gtest/gtest.h>

#include "tests/providers/smart/scripted_drives.h"

namespace kavo::providers {
namespace {

using testing::Bytes;
using testing::SmartFixture;

// Feeds the pages to one record in the order given, so a test can show which page wins when two
// supply the same field.
ScsiSmartLogData Decoded(std::initializer_list<const char*> dumps) {
    ScsiSmartLogData record;
    for (const char* dump : dumps) {
        const Bytes page = SmartFixture(dump);
        DecodeScsiLogPage(record, page);
    }
    return record;
}

// A one-parameter page with parameter code 0000h and these value bytes.
Bytes PageWith(std::uint8_t page, std::uint8_t subpage, const Bytes& value) {
    // Bit 40h in the first byte marks the subpage format: page 0Dh with subpage 1 starts with 4Dh.
    // The page length counts the 4-byte parameter header plus the value, and only its low byte is
    // set, so values must stay at 251 bytes or fewer.
    Bytes bytes{static_cast<std::uint8_t>(page | (subpage != 0 ? 0x40 : 0)),
                subpage,
                0,
                static_cast<std::uint8_t>(4 + value.size()),
                0x00,
                0x00,
                0x03,
                static_cast<std::uint8_t>(value.size())};
    bytes.resize(8 + value.size());
    std::copy(value.begin(), value.end(), bytes.begin() + 8);
    return bytes;
}

TEST(ScsiLogPages, DecodesThePageDumps) {
    const ScsiSmartLogData record =
        Decoded({"scsi_log_0d.hex", "scsi_log_0e.hex", "scsi_log_02.hex", "scsi_log_03.hex",
                 "scsi_log_15.hex", "scsi_log_2f.hex"});
    EXPECT_EQ(record.temperature, 36.0) << "page 0Dh wins over the exceptions page";
    EXPECT_EQ(record.accumulatedStartStopCycles, 1234u);
    EXPECT_EQ(record.specifiedStartStopCycles, 50000u);
    EXPECT_EQ(record.accumulatedLoadUnloadCycles, 4321u);
    EXPECT_EQ(record.specifiedLoadUnloadCycles, 600000u);
    EXPECT_EQ(record.bytesWritten, 1'000'000'000'000u);
    EXPECT_EQ(record.uncorrectedWriteErrors, 2u);
    EXPECT_EQ(record.bytesRead, 2'000'000'000'000u);
    EXPECT_EQ(record.powerOnMinutes, 480u);
    EXPECT_TRUE(record.informationalExceptionsSeen);
    EXPECT_TRUE(record.thresholdExceeded) << "ASC 5Dh";

    const std::vector<SmartRow> rows = BuildScsiSmartRows(record);
    // Stops the test here if there are too few rows, because the indexing below would run off the
    // end.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0].metricId, "storage.health.smart_threshold_exceeded");
    EXPECT_EQ(rows[0].value, 1.0);
    EXPECT_EQ(rows[1].metricId, "storage.temperature.composite_c");
    const auto powerOn = std::find_if(rows.begin(), rows.end(), [](const SmartRow& row) {
        return row.metricId == "storage.smart.power_on_seconds";
    });
    ASSERT_NE(powerOn, rows.end());
    // 480 minutes times 60 is 28,800 seconds; the record keeps minutes and the row gives seconds.
    EXPECT_EQ(powerOn->value, 28'800.0);
    const auto specified = std::find_if(rows.begin(), rows.end(), [](const SmartRow& row) {
        return row.metricId == "storage.smart.start_stop_cycles_specified";
    });
    ASSERT_NE(specified, rows.end());
    // The specified cycle count is a rating that does not change as the drive runs, so its row
    // must not be marked as a live measurement.
    EXPECT_EQ(specified->semantics, core::TelemetrySemantics::staticProperty);
}

TEST(ScsiLogPages, EnvironmentalReportingGivesTheLifetimeExtremes) {
    const ScsiSmartLogData record = Decoded({"scsi_log_0d_01.hex"});
    EXPECT_EQ(record.temperature, 30.0);
    EXPECT_EQ(record.lifetimeMaximumTemperature, 55.0);
    EXPECT_EQ(record.lifetimeMinimumTemperature, -10.0);

    ScsiSmartLogData rejected;
    // The bytes are signed: 80h is -128, D7h is -41 and D8h is -40. The first two leave their
    // fields unset and the third is kept, which pins -40 as an accepted value and -41 as a
    // rejected one.
    DecodeScsiLogPage(rejected, PageWith(0x0D, 0x01, {0x00, 0x80, 0xD7, 0xD8}));
    EXPECT_FALSE(rejected.temperature.has_value());
    EXPECT_FALSE(rejected.lifetimeMaximumTemperature.has_value());
    EXPECT_EQ(rejected.lifetimeMinimumTemperature, -40.0);
}

TEST(ScsiLogPages, TemperatureFallsBackToTheExceptionsPage) {
    // Both 00h and FFh in the temperature byte of page 0Dh mean no reading, so the field stays
    // unset and the exceptions page can fill it. 2Ah there is 42 degrees.
    for (const Bytes& value : {Bytes{0x00, 0x00}, Bytes{0x00, 0xFF}}) {
        ScsiSmartLogData record;
        DecodeScsiLogPage(record, PageWith(0x0D, 0, value));
        EXPECT_FALSE(record.temperature.has_value());
        DecodeScsiLogPage(record, PageWith(0x2F, 0, {0x00, 0x00, 0x2A}));
        EXPECT_EQ(record.temperature, 42.0);
        EXPECT_TRUE(record.informationalExceptionsSeen);
        EXPECT_FALSE(record.thresholdExceeded) << "ASC 00h";
    }
    ScsiSmartLogData none;
    EXPECT_TRUE(BuildScsiSmartRows(none).empty()) << "no exceptions page, no threshold row";
    EXPECT_FALSE(none.Present());
}

TEST(ScsiLogPages, CountersNeedOneToEightBytes) {
    // Eight bytes of 01h fill a 64-bit counter exactly; a ninth would not fit, so the counter is
    // left unset rather than cut. An empty value is not read as zero either.
    for (const auto& [value, expected] :
         {std::pair{Bytes{0x07}, std::optional<std::uint64_t>{7}},
          std::pair{Bytes(8, 0x01), std::optional<std::uint64_t>{0x0101010101010101}},
          std::pair{Bytes(9, 0x01), std::optional<std::uint64_t>{}},
          std::pair{Bytes{}, std::optional<std::uint64_t>{}}}) {
        ScsiSmartLogData record;
        DecodeScsiLogPage(record, PageWith(0x06, 0, value));
        EXPECT_EQ(record.nonMediumErrors, expected) << value.size();
    }
    // A parameter that runs past the page ends the walk.
    Bytes truncated = PageWith(0x06, 0, {0x01, 0x02});
    // Byte 7 is the parameter's own length. It now claims 9 bytes where 2 follow, while the page
    // header stays valid, so the page parses but holds no parameters.
    truncated[7] = 9;
    const auto page = ParseScsiLogPage(truncated, 0x06, 0);
    ASSERT_TRUE(page.has_value());
    EXPECT_TRUE(page->parameters.empty());
    EXPECT_FALSE(ParseScsiLogPage(truncated, 0x06, 1).has_value()) << "subpage mismatch";
    // Three bytes cannot hold the 4-byte page header, so there is no page at all, unlike the
    // truncated parameter above.
    EXPECT_FALSE(ParseScsiLogPage(Bytes{0x06, 0, 0}, 0x06, 0).has_value());
}

TEST(ScsiLogPages, AsksForTheKnownListedPagesInOrder) {
    testing::ScriptedDriveIo io;
    testing::ScriptedDrive& drive = io.drives["sdc"];
    drive.logPages[{0x00, 0}] = SmartFixture("scsi_log_00.hex");
    drive.logPages[{0x0D, 0}] = SmartFixture("scsi_log_0d.hex");
    drive.logPages[{0x2F, 0}] = SmartFixture("scsi_log_2f.hex");
    const int fd = io.Open("/dev/sdc", 0);
    const auto record = ReadScsiLogPages(io, fd);
    ASSERT_TRUE(record.has_value());
    // Only 00h, 0Dh and 2Fh have scripted answers. The other four requests end in a check
    // condition, and the walk must still reach 2Fh after them.
    EXPECT_EQ(io.CommandsTo("sdc"),
              (std::vector<std::string>{"LOG SENSE 00/00", "LOG SENSE 0D/00", "LOG SENSE 0D/01",
                                        "LOG SENSE 0E/00", "LOG SENSE 02/00", "LOG SENSE 03/00",
                                        "LOG SENSE 2F/00"}))
        << "rejected pages are skipped, 06h and 15h are not listed";
    EXPECT_EQ(record->temperature, 36.0);

    io.log.clear();
    drive.logPages.erase({0x00, 0});
    // Without a scripted page 00h the drive answers with a check condition. For the list that ends
    // the read, though the same answer for a later page is only skipped.
    EXPECT_FALSE(ReadScsiLogPages(io, fd).has_value()) << "a refused page list reads nothing";
    EXPECT_EQ(io.CommandsTo("sdc").size(), 1u);

    io.log.clear();
    drive.logPages[{0x00, 0}] = SmartFixture("scsi_log_00.hex");
    drive.logSenseFails = true;
    EXPECT_FALSE(ReadScsiLogPages(io, fd).has_value());
    // The two commands are the page list, which still succeeds, and the first page after it. The
    // failure also discards the record instead of returning a partial one.
    EXPECT_EQ(io.CommandsTo("sdc").size(), 2u) << "a transport failure ends the walk";
}

}  // namespace
}  // namespace kavo::providers
