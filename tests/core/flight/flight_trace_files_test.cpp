/*
 * Checks that a flight trace is saved whole under a name nobody else holds, and that loading
 * refuses files that are linked, too large or changing. A save prepares a hidden temporary file
 * beside the target and publishes it by hard link, or by exclusive creation and rename where links
 * are refused. FlightTraceFileSeams lets the tests replace the link call and the clock, or run a
 * hook after the size query. An empty optional from SaveFlightTrace means success; otherwise it
 * holds the message. The last test kills a saving child at random moments and inspects what is
 * left.
 */
#include "core/flight/flight_trace_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/flight/flight_trace_json.h"
#include "tests/core/flight/flight_trace_fixture.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::core {
namespace {

namespace fs = std::filesystem;
using flight_test::SmallTrace;
using test_support::ReadFile;
using test_support::ScratchDir;

const std::string kExists = "A recording already exists at that path.";

// Hidden names are included, since directory_iterator skips only the dot and dot-dot entries, so a
// leftover temporary file shows up in the comparisons.
std::set<std::string> Entries(const fs::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Fails with EPERM, as a file system without hard links does, which sends the save down its other
// publishing path.
FlightTraceFileSeams HardLinksRefused() {
    FlightTraceFileSeams seams;
    seams.link = [](const char*, const char*) {
        errno = EPERM;
        return -1;
    };
    return seams;
}

TEST(FlightTraceFilesTest, NamesTheFirstFreeTraceFile) {
    ScratchDir dir;
    EXPECT_EQ(BuildTraceFilePath(dir.path(), "20240101_0930"),
              dir / "KAVO_AI_20240101_0930.kavotrace");
    dir.Write("KAVO_AI_20240101_0930.kavotrace", "x");
    // Numbering starts at 2 for the second file, so with the plain name and -2 taken the next free
    // one is -3.
    dir.Write("KAVO_AI_20240101_0930-2.kavotrace", "x");
    EXPECT_EQ(BuildTraceFilePath(dir.path(), "20240101_0930"),
              dir / "KAVO_AI_20240101_0930-3.kavotrace");
}

// A folder the saver may not look into still gets a name at once, and the save then says why
// it cannot be used.
TEST(FlightTraceFilesTest, NamesAFileInAFolderItCannotSearch) {
    if (const std::string why = test_support::WhyPermissionTestCannotRun(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    ScratchDir dir;
    const fs::path folder = dir / "closed";
    fs::create_directory(folder);
    ::chmod(dir.path().c_str(), 0755);
    ::chmod(folder.c_str(), 0700);
    const FlightTrace trace = SmallTrace(2);
    // The lambda reports by number: 1 for a wrong name, 2 for an unexpected save result, 0 when
    // both fit. The optional is checked before it is read, because it can come back without a
    // code.
    const std::optional<int> code = test_support::RunUnprivileged([&] {
        const fs::path path = BuildTraceFilePath(folder, "20240101_0930");
        if (path != folder / "KAVO_AI_20240101_0930.kavotrace") return 1;
        return SaveFlightTrace(trace, path) == std::optional<std::string>(kExists) ? 0 : 2;
    });
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, 0);
}

TEST(FlightTraceFilesTest, SavedTraceLoadsBackEqualAndNothingElseRemains) {
    ScratchDir dir;
    const FlightTrace trace = SmallTrace(50);
    const fs::path target = dir / "KAVO_AI_20240101_0930.kavotrace";
    ASSERT_EQ(SaveFlightTrace(trace, target), std::nullopt);
    EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"KAVO_AI_20240101_0930.kavotrace"});
    // Byte equality shows that the saver adds nothing to the serialized text; the test with killed
    // savers relies on this when it compares raw contents.
    EXPECT_EQ(ReadFile(target), SerializeFlightTrace(trace));
    const FlightTraceLoadResult loaded = LoadFlightTraceFile(target);
    ASSERT_EQ(loaded.status, FlightTraceLoadStatus::ok) << loaded.message;
    EXPECT_EQ(loaded.message, "");
    EXPECT_TRUE(*loaded.trace == trace);
}

TEST(FlightTraceFilesTest, NeverReplacesAnExistingFileOrLink) {
    ScratchDir dir;
    const fs::path target = dir.Write("taken.kavotrace", "keep me");
    EXPECT_EQ(SaveFlightTrace(SmallTrace(3), target), kExists);
    EXPECT_EQ(ReadFile(target), "keep me");
    // A link to a missing file still takes the name.
    fs::create_symlink(dir / "nowhere", dir / "dangling.kavotrace");
    // The name test has to look at the link itself, as one that follows it would find no file and
    // call the name free. The next check shows that nothing was written through the link.
    EXPECT_EQ(SaveFlightTrace(SmallTrace(3), dir / "dangling.kavotrace"), kExists);
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
    EXPECT_EQ(Entries(dir.path()),
              (std::set<std::string>{"taken.kavotrace", "dangling.kavotrace"}));
}

TEST(FlightTraceFilesTest, InvalidTraceCreatesNoFile) {
    ScratchDir dir;
    FlightTrace trace = SmallTrace(3);
    trace.samples[1].gpu = 101;
    EXPECT_EQ(SaveFlightTrace(trace, dir / "bad.kavotrace"),
              "The trace contains an invalid utilization value.");
    EXPECT_TRUE(Entries(dir.path()).empty());
}

TEST(FlightTraceFilesTest, ReadOnlyFolderCannotTakeTheRecording) {
    if (const std::string why = test_support::WhyPermissionTestCannotRun(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    ScratchDir dir;
    const fs::path folder = dir / "read-only";
    fs::create_directory(folder);
    ::chmod(dir.path().c_str(), 0755);
    ::chmod(folder.c_str(), 0555);
    const FlightTrace trace = SmallTrace(3);
    // Mode 0555 still lets the saver search the folder, so the name counts as free and the save
    // fails only when it creates its file. Hence the message differs from that of the closed
    // folder.
    const std::optional<int> code = test_support::RunUnprivileged([&] {
        const auto message = SaveFlightTrace(trace, folder / "trace.kavotrace");
        return message == std::optional<std::string>("The recording could not be created.") ? 0 : 1;
    });
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, 0);
    EXPECT_TRUE(Entries(folder).empty());
}

TEST(FlightTraceFilesTest, WithoutHardLinksTheTraceIsStillPublished) {
    ScratchDir dir;
    const FlightTrace trace = SmallTrace(20);
    const fs::path target = dir / "nolink.kavotrace";
    ASSERT_EQ(SaveFlightTrace(trace, target, HardLinksRefused()), std::nullopt);
    EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"nolink.kavotrace"});
    const FlightTraceLoadResult loaded = LoadFlightTraceFile(target);
    ASSERT_EQ(loaded.status, FlightTraceLoadStatus::ok) << loaded.message;
    EXPECT_TRUE(*loaded.trace == trace);
}

// Another saver takes the name between the free-name test and the publication.
TEST(FlightTraceFilesTest, ANameTakenWhileSavingIsLeftToItsOwner) {
    ScratchDir dir;
    const fs::path target = dir / "race.kavotrace";
    for (const bool hardLinks : {true, false}) {
        SCOPED_TRACE(hardLinks ? "hard link" : "exclusive creation");
        fs::remove(target);
        FlightTraceFileSeams seams;
        // The save calls this when it is about to publish, which is the moment to let a rival in.
        // Once "theirs" exists the real link call fails; in the second round EPERM forces the
        // fallback, whose exclusive creation must fail as well.
        seams.link = [&](const char* from, const char* to) {
            test_support::WriteFile(target, "theirs");
            if (hardLinks) return ::link(from, to);
            errno = EPERM;
            return -1;
        };
        EXPECT_EQ(SaveFlightTrace(SmallTrace(3), target, seams), kExists);
        EXPECT_EQ(ReadFile(target), "theirs");
        EXPECT_EQ(Entries(dir.path()), std::set<std::string>{"race.kavotrace"});
    }
}

// A link planted under the temporary name is never written through, as root neither.
TEST(FlightTraceFilesTest, PlantedLinkAtTheTemporaryNameIsNotFollowed) {
    ScratchDir dir;
    const fs::path victim = dir.Write("victim", "precious");
    const fs::path target = dir / "KAVO_AI_x.kavotrace";
    FlightTraceFileSeams seams;
    seams.steadyClockNs = [] { return std::int64_t{-42}; };
    // The temporary name is a dot, the target's file name, the clock value and .tmp. Fixing the
    // clock at -42 makes it predictable, so a link can be put in its way.
    const fs::path planted = dir / ".KAVO_AI_x.kavotrace.-42.tmp";
    fs::create_symlink(victim, planted);
    // The save gives up instead of trying another temporary name, and the link, which it did not
    // create, stays in place.
    EXPECT_EQ(SaveFlightTrace(SmallTrace(3), target, seams), "The recording could not be created.");
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_TRUE(fs::is_symlink(planted));
    EXPECT_FALSE(fs::exists(target));
}

TEST(FlightTraceFilesTest, LoadsOnlyRegularFiles) {
    ScratchDir dir;
    const fs::path trace = dir / "real.kavotrace";
    ASSERT_EQ(SaveFlightTrace(SmallTrace(3), trace), std::nullopt);
    // The link points to a loadable trace, so its refusal is about the link and not the content. A
    // missing file gets the same status.
    fs::create_symlink(trace, dir / "link.kavotrace");
    fs::create_directory(dir / "folder.kavotrace");
    for (const fs::path& path :
         {dir / "link.kavotrace", dir / "folder.kavotrace", dir / "missing.kavotrace"}) {
        const FlightTraceLoadResult result = LoadFlightTraceFile(path);
        EXPECT_EQ(result.status, FlightTraceLoadStatus::notRegularFile) << path;
        EXPECT_EQ(result.message, "The selected trace is not a regular file.");
        EXPECT_FALSE(result.trace.has_value());
    }
}

TEST(FlightTraceFilesTest, RefusesAFileOverThirtyTwoMebibytesBeforeReadingIt) {
    ScratchDir dir;
    const fs::path big = dir / "big.kavotrace";
    test_support::WriteFile(big, "");
    // The limit is 32 * 1024 * 1024 = 33,554,432 bytes, so this file is one byte over. The hook
    // that runs after the size query must stay unreached, which shows that the size alone ends the
    // load.
    fs::resize_file(big, 33'554'433);  // sparse: nothing is written
    bool reached = false;
    FlightTraceFileSeams seams;
    seams.afterSizeQuery = [&] { reached = true; };
    const FlightTraceLoadResult result = LoadFlightTraceFile(big, seams);
    EXPECT_EQ(result.status, FlightTraceLoadStatus::tooLarge);
    EXPECT_EQ(result.message, "The selected trace is too large.");
    EXPECT_FALSE(reached);
}

TEST(FlightTraceFilesTest, NoticesAFileThatChangesWhileItIsRead) {
    ScratchDir dir;
    const fs::path path = dir / "moving.kavotrace";
    const std::string text = SerializeFlightTrace(SmallTrace(10));
    // One byte more, one byte less and empty: growth has to be noticed as well as a short read, or
    // a file with a tail added during the load would pass.
    for (const std::uintmax_t size : {text.size() + 1, text.size() - 1, std::uintmax_t{0}}) {
        SCOPED_TRACE(size);
        test_support::WriteFile(path, text);
        FlightTraceFileSeams seams;
        seams.afterSizeQuery = [&] { fs::resize_file(path, size); };
        const FlightTraceLoadResult result = LoadFlightTraceFile(path, seams);
        EXPECT_EQ(result.status, FlightTraceLoadStatus::readFailed);
        EXPECT_EQ(result.message, "The selected trace changed while it was being read.");
    }
    // A file the right size throughout reads as usual.
    test_support::WriteFile(path, text);
    EXPECT_EQ(LoadFlightTraceFile(path).status, FlightTraceLoadStatus::ok);
}

// A child saves a full-size trace over and over and is killed at random moments. Whatever then
// stands under a trace name is the whole trace or is refused, never another trace.
TEST(FlightTraceFilesTest, KilledSaversLeaveWholeTracesOrRefusedFiles) {
    ScratchDir dir;
    const FlightTrace trace = SmallTrace(21'600);
    const auto started = std::chrono::steady_clock::now();
    // Times a single save, so that the kill moments can be scaled to the speed of this machine.
    ASSERT_EQ(SaveFlightTrace(trace, dir / "probe.kavotrace"), std::nullopt);
    const auto saveTime = std::chrono::steady_clock::now() - started;
    fs::remove(dir / "probe.kavotrace");

    // A file holding exactly this text loads as the trace; checking the bytes of the others
    // keeps fifty rounds quick.
    const std::string text = SerializeFlightTrace(trace);
    test_support::WriteFile(dir / "expected.kavotrace", text);
    const FlightTraceLoadResult expected = LoadFlightTraceFile(dir / "expected.kavotrace");
    ASSERT_EQ(expected.status, FlightTraceLoadStatus::ok);
    ASSERT_TRUE(*expected.trace == trace);
    fs::remove(dir / "expected.kavotrace");

    // A fixed seed repeats the same random draws, though where a kill lands within a save still
    // depends on scheduling.
    std::mt19937 random(66);
    // Moments span one and a half saves; a busy machine slows the child, so a round that saw
    // no save finish widens the span for the next.
    const std::int64_t saveUs =
        std::chrono::duration_cast<std::chrono::microseconds>(saveTime).count();
    // For a save of 40,000 microseconds the delays range from 0 to 60,000.
    std::int64_t span = saveUs * 3 / 2;
    int whole = 0;
    int refused = 0;
    for (int round = 0; round < 50; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Every other round publishes by exclusive creation and rename.
            const FlightTraceFileSeams seams =
                round % 2 == 0 ? FlightTraceFileSeams{} : HardLinksRefused();
            // The child does not leave this loop by itself, so it can't run on into the checks
            // below; the signal ends it. Each pass asks for the next free name, so one round can
            // leave several finished traces.
            for (;;) SaveFlightTrace(trace, BuildTraceFilePath(dir.path(), "kill"), seams);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(
            std::uniform_int_distribution<std::int64_t>(0, span)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child to be gone ensures that it writes nothing more while the folder is
        // examined.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const int wholeBefore = whole;
        for (const std::string& name : Entries(dir.path())) {
            if (name.starts_with("KAVO_AI_kill")) {
                if (ReadFile(dir / name) == text) {
                    ++whole;
                } else {
                    // Other content under a trace name, such as an empty or partly written file,
                    // must be refused by the loader.
                    ++refused;
                    const FlightTraceLoadResult result = LoadFlightTraceFile(dir / name);
                    EXPECT_NE(result.status, FlightTraceLoadStatus::ok)
                        << name << " in round " << round;
                    EXPECT_FALSE(result.trace.has_value());
                }
            } else {
                // Temporaries of killed savers are hidden, never under a trace name.
                EXPECT_TRUE(name.starts_with(".KAVO_AI_kill") && name.ends_with(".tmp")) << name;
            }
            // Emptying the folder keeps leftovers from being counted again in the next round and
            // frees their names.
            fs::remove(dir / name);
        }
        // The span grows by a quarter up to five saves: in the example above 60,000 becomes
        // 75,000, then 93,750, and stops at 200,000.
        if (whole == wholeBefore) span = std::min(span + span / 4, saveUs * 5);
    }
    // At least one whole trace is required, or the rounds would have seen nothing but early kills.
    // How many files are refused depends on timing, so that count is only recorded.
    EXPECT_GT(whole, 0);
    RecordProperty("whole", whole);
    RecordProperty("refused", refused);
}

}  // namespace
}  // namespace kavo::core
