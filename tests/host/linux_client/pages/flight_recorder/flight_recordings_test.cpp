/*
 * Checks how flight durations and recording starts turn into and out of text, then who ends up
 * owning a saved trace and where it may land. The text cases are tables run in process. The
 * elevated save runs in a separate probe process whose environment names a sudo user, and the test
 * inspects the files left behind. The link test calls SaveTraceInFolder directly, first through
 * the user-side helper and then with the process's own rights, and counts what reached the link's
 * target.
 */
#include "host/linux_client/pages/flight_recorder/flight_recordings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/flight/flight_trace_files.h"
#include "tests/host/linux_client/app/app_probe.h"
#include "tests/host/linux_client/app/nobody_helper.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client {
namespace {

// Seconds are cut, not rounded, so 59.99 reads 00:00:59. 3723 is 1 × 3600 + 2 × 60 + 3, and hours
// run past two digits instead of wrapping into days. Negative and NaN input read as zero.
TEST(FlightRecordingsTest, DurationsReadAsWholeHoursMinutesAndSeconds) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"},    {-5, "00:00:00"},      {59.99, "00:00:59"},
                 {3723, "01:02:03"}, {360000, "100:00:00"}, {std::nan(""), "00:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatFlightDuration(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
}

// A zone offset is subtracted to reach UTC: 10:00 at +02:00 is 08:00Z, hence minus 7200, and
// -01:30 adds 5400. A fraction is dropped but needs at least one digit. Impossible dates, second
// 60, an offset of 24 hours and trailing text give no instant.
TEST(FlightRecordingsTest, RecordingStartsParseOnlyWithAZone) {
    const struct {
        const char* text;
        std::optional<std::int64_t> instant;
    } cases[] = {
        {"2024-05-01T10:00:00Z", 1714557600},
        {"2024-05-01T10:00:00.5+02:00", 1714557600 - 7200},
        {"2024-05-01T10:00:00-01:30", 1714557600 + 5400},
        {"2024-02-29T00:00:00Z", 1709164800},
        {"2024-05-01T10:00:00", std::nullopt},
        {"2024-05-01T10:00:00.Z", std::nullopt},
        {"2024-05-01T10:00:00Zjunk", std::nullopt},
        {"2024-05-01T10:00:00+24:00", std::nullopt},
        {"2023-02-29T00:00:00Z", std::nullopt},
        {"2024-05-01 10:00:00Z", std::nullopt},
        {"2024-05-01T10:00:60Z", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseRecordedAt(c.text), c.instant) << c.text;
}

// An elevated save that has to make ~/Documents hands every folder it made to the user, not
// only the last one, and the trace too.
TEST(FlightRecordingsTest, AnElevatedSaveHandsEveryFolderItMadeToTheUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "an elevated run needs root";
    test_support::ScratchDir scratch;
    ::chmod(scratch.path().c_str(), 0755);
    const auto home = scratch / "home";
    std::filesystem::create_directories(home);
    // Only the home itself changes hands here; Documents does not exist yet, so its owner later
    // shows what the save did.
    test_support::HandToUnprivileged(home);
    std::filesystem::create_directories(scratch / "roothome");
    ::chmod((scratch / "roothome").c_str(), 0700);
    auto set = testing_probe::NssHomesEnvironment(scratch, scratch / "roothome", home);
    // The owner check below expects this same uid, so the two must change together.
    set["SUDO_UID"] = "65534";
    set["HOME"] = home.string();
    set["XDG_CONFIG_HOME"] = (home / ".config").string();
    const auto run = testing_probe::RunProbe({QStringLiteral("flight-save")}, set);
    const auto file = home / "Documents/KAVO/KAVO_AI_20240101_0930.kavotrace";
    ASSERT_EQ(run.out, "saved=1 " + file.string() + "\n") << run.err;
    for (const auto& made : {home / "Documents", home / "Documents/KAVO", file}) {
        struct stat status {};
        ASSERT_EQ(::lstat(made.c_str(), &status), 0) << made;
        EXPECT_EQ(status.st_uid, 65534u) << made;
    }
    EXPECT_TRUE(core::LoadFlightTraceFile(file).trace);

    // A second save in the same minute takes the next name and never replaces the first.
    const auto again = testing_probe::RunProbe({QStringLiteral("flight-save")}, set);
    // The name carries no seconds, so two saves at 09:30 collide and the later one gets -2.
    EXPECT_EQ(
        again.out,
        "saved=1 " + (home / "Documents/KAVO/KAVO_AI_20240101_0930-2.kavotrace").string() + "\n")
        << again.err;
}

// Through the user-side helper of an elevated run, a documents folder the user turned into a
// link to a folder of root's is never written through; a normal run follows a link of its own.
TEST(FlightRecordingsTest, ALinkedFolderIsWrittenThroughOnlyWithItsOwnRights) {
    if (::geteuid() != 0) GTEST_SKIP() << "an elevated run needs root";
    test_support::ScratchDir scratch;
    ::chmod(scratch.path().c_str(), 0755);
    const std::filesystem::path home = scratch / "home";
    std::filesystem::create_directories(home / "Documents");
    std::filesystem::create_directories(scratch / "elsewhere");
    std::filesystem::create_directory_symlink(scratch / "elsewhere", home / "Documents/KAVO");
    // lchown changes the link itself, so the link is the user's while the folder it points to
    // stays root's.
    for (const auto& path : {home, home / "Documents", home / "Documents/KAVO"})
        ASSERT_EQ(::lchown(path.c_str(), test_support::kNobody, test_support::kNobody), 0);
    core::FlightTrace trace;
    trace.samples.emplace_back();
    ASSERT_TRUE(testing_probe::StartNobodyHelper(home));
    const FlightSaveOutcome refused =
        SaveTraceInFolder(trace, home / "Documents/KAVO", "20240101_0930", *MakeHelperUserFiles());
    // Stopped before the assertions, since a failing ASSERT returns at once and would leave the
    // helper running.
    StopUserFileHelper();
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch / "elsewhere"), {}), 0);

    // Without the helper argument the save uses this process's rights, so the same link is
    // followed and exactly one file appears.
    EXPECT_FALSE(SaveTraceInFolder(trace, home / "Documents/KAVO", "20240101_0930").error);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch / "elsewhere"), {}), 1);
}

}  // namespace
}  // namespace kavo::host::linux_client
