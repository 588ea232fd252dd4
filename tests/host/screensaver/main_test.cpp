// kavo-screensaver as a program: its options, its exit statuses and its embedding into a
// screensaver manager's window, on the X server the display tests run on.
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tests/host/screensaver/screensaver_process.h"
#include "tests/host/screensaver/x_test_window.h"
#include "tests/support/sanitizer_slowdown.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::screensaver {
namespace {

using namespace std::chrono_literals;
using test_support::ScreensaverProcess;
using test_support::XTestConnection;

constexpr char kMessage[] = "A screensaver manager must provide XSCREENSAVER_WINDOW.\n";
constexpr char kNotCurrentMessage[] =
    "Screensaver: the OpenGL 3.3 context could not be made current.\n";

std::vector<std::string> Command(std::initializer_list<std::string> arguments) {
    std::vector<std::string> words{KAVO_SCREENSAVER_BINARY};
    words.insert(words.end(), arguments);
    return words;
}

std::string Format(const char* format, unsigned value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

int FramesReported(const std::string& output) {
    int frames = -1;
    const std::size_t at = output.find("Screensaver frames: ");
    if (at != std::string::npos)
        std::sscanf(output.c_str() + at, "Screensaver frames: %d", &frames);
    return frames;
}

TEST(ScreensaverProgram, RefusesBadArgumentsWithStatus2) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::map<std::string, std::string> environment;
        bool message;
    };
    const Case cases[] = {
        {"id beyond 32 bits", {"-window-id", "4294967296"}, {}, true},
        {"largest id parses, but no such window", {"-window-id", "4294967295"}, {}, false},
        {"id that is not a number", {}, {{"XSCREENSAVER_WINDOW", "screen0"}}, true},
        {"-window-id without a value", {"-window-id"}, {}, false},
        {"-window-id with an empty value", {"-window-id", ""}, {}, true},
        {"-root without an id", {"-root"}, {}, true},
        {"zero test seconds", {"--test-seconds", "0"}, {}, false},
        {"61 test seconds", {"--test-seconds", "61"}, {}, false},
        {"not current without test seconds", {"--test-gl-not-current", "2"}, {}, false},
        {"capture without test seconds", {"--capture", "frame.png"}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> command{KAVO_SCREENSAVER_BINARY};
        command.insert(command.end(), c.arguments.begin(), c.arguments.end());
        ScreensaverProcess run(command, c.environment);
        ASSERT_TRUE(run.Started());
        EXPECT_EQ(run.WaitForExit(20s), 2);
        EXPECT_EQ(run.Errors().find(kMessage) != std::string::npos, c.message) << run.Errors();
        EXPECT_EQ(FramesReported(run.Output()), -1);
    }
}

TEST(ScreensaverProgram, ConfigureShowsTheNoteEvenWithAWindowId) {
    XTestConnection x;
    ASSERT_TRUE(x.Ok());
    ScreensaverProcess run(Command({"--configure", "-window-id", "42"}));
    std::optional<xcb_window_t> note;
    for (int i = 0; i < 1000 && !note && run.Running(); ++i) {
        std::this_thread::sleep_for(10ms);
        note = x.FindTopLevel("KAVO Screensaver");
    }
    ASSERT_TRUE(note) << "no configuration note appeared; " << run.Errors();
    // The note may be titled before its dialog runs, or made anew when shown, and a close
    // request would then be lost; look it up and ask again until it goes.
    std::optional<int> status;
    for (int i = 0; i < 40 && !status; ++i) {
        if (const auto current = x.FindTopLevel("KAVO Screensaver")) x.RequestClose(*current);
        status = run.WaitForExit(500ms);
    }
    EXPECT_EQ(status, 0);
}

TEST(ScreensaverProgram, TestRunDrawsFramesAndCapturesOne) {
    test_support::ScratchDir scratch;
    const std::string capture = (scratch / "frame.png").string();
    ScreensaverProcess run(Command({"--test-seconds", "3", "--capture", capture}),
                           {{"XSCREENSAVER_WINDOW", ""}});
    ASSERT_EQ(run.WaitForExit(60s), 0) << run.Errors();
    EXPECT_GT(FramesReported(run.Output()), 1) << run.Output();
    const QImage frame(QString::fromStdString(capture));
    ASSERT_FALSE(frame.isNull());
    int lit = 0;
    for (int y = 0; y < frame.height(); y += 4)
        for (int x = 0; x < frame.width(); x += 4) lit += qGray(frame.pixel(x, y)) > 40 ? 1 : 0;
    EXPECT_GT(lit, 100) << "the captured frame is (nearly) black";
}

TEST(ScreensaverProgram, ContextThatIsNeverCurrentGivesUpAfterTwoSeconds) {
    // The run outlasts the two seconds of retries however slowly a sanitizer build starts.
    const std::string seconds = std::to_string(3 * test_support::kSanitizerSlowdown);
    ScreensaverProcess run(Command({"--test-seconds", seconds, "--test-gl-not-current", "always"}));
    ASSERT_EQ(run.WaitForExit(60s), 4) << run.Errors();
    EXPECT_NE(run.Errors().find(kNotCurrentMessage), std::string::npos) << run.Errors();
    EXPECT_EQ(FramesReported(run.Output()), 0);
    EXPECT_GE(run.RunTime(), 2000ms);
}

TEST(ScreensaverProgram, ContextCurrentOnTheFourthAttemptBecomesReady) {
    // Long enough for frames after the retries however slowly a sanitizer build starts.
    const std::string seconds = std::to_string(2 * test_support::kSanitizerSlowdown);
    ScreensaverProcess run(Command({"--test-seconds", seconds, "--test-gl-not-current", "3"}));
    ASSERT_EQ(run.WaitForExit(60s), 0) << run.Errors();
    EXPECT_GT(FramesReported(run.Output()), 1);
    EXPECT_EQ(run.Errors().find("Screensaver: the OpenGL"), std::string::npos) << run.Errors();
}

TEST(ScreensaverProgram, TaskManagerHandsScreensaverOverToTheProgram) {
    ScreensaverProcess run({KAVO_TASK_MANAGER_BINARY, "--screensaver", "--test-seconds", "1"});
    ASSERT_EQ(run.WaitForExit(60s), 0) << run.Errors();
    EXPECT_GE(FramesReported(run.Output()), 2) << run.Output();
}

// A screensaver manager's window with kavo-screensaver embedded in it.
//
// The window follows the manager's window within two ticks of its 100 ms timer. Under Mesa's
// software renderer a frame of the tunnel takes well over 100 ms on a busy machine, and a tick
// that falls due during a frame runs after it, as does the resize it asks for; so the bound for
// following is 300 ms plus three of the frames this very run drew (its frame report gives their
// mean). The first frames also compile the renderer's shaders, so the resizing starts once the
// tunnel shows and has run for half a second. On a machine busy with other work the program's
// thread also waits its turn for a processor; that wait is the machine's, not the program's, so
// the bounds are checked on the elapsed time less what the main thread spent waiting to run.
class ScreensaverEmbedding : public ::testing::Test {
  protected:
    using Clock = std::chrono::steady_clock;

    void SetUp() override {
        ASSERT_TRUE(x_.Ok());
        parent_ = x_.CreateWindow(640, 480);
    }

    // The screensaver's window once it is the parent's only child and shows the tunnel. The first
    // picture waits for Mesa to compile its shaders, which on a machine busy with other builds
    // takes far longer than it does alone, so the embedded runs are given the longest test time the
    // program takes and are ended by destroying the parent; the limit only ends a run that hangs.
    std::optional<xcb_window_t> WaitForChild(ScreensaverProcess& run) {
        const auto deadline = Clock::now() + 120s * test_support::kSanitizerSlowdown;
        while (Clock::now() < deadline && run.Running()) {
            const auto children = x_.Children(parent_);
            if (children.size() == 1 && x_.ShowsPicture(children.front())) {
                shown_ = Clock::now();
                std::this_thread::sleep_for(500ms);
                return children.front();
            }
            std::this_thread::sleep_for(10ms);
        }
        return std::nullopt;
    }

    // How long the child takes to reach `expected` after the parent was resized.
    std::chrono::milliseconds FollowResize(ScreensaverProcess& run, xcb_window_t child,
                                           int width, int height,
                                           XTestConnection::Size expected) {
        const auto start = Clock::now();
        const auto waitedBefore = run.RunQueueWait();
        x_.Resize(parent_, width, height);
        while (x_.Geometry(child) != expected && Clock::now() - start < 5s)
            std::this_thread::sleep_for(2ms);
        EXPECT_EQ(x_.Geometry(child), expected);
        return Elapsed(start) - (run.RunQueueWait() - waitedBefore);
    }

    static std::chrono::milliseconds Elapsed(Clock::time_point since) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since);
    }

    // Destroys the manager's window; the run must end with 0 within a second (plus a frame).
    void EndByDestroyingTheParent(ScreensaverProcess& run) {
        const auto destroyed = Clock::now();
        const auto waitedBefore = run.RunQueueWait();
        x_.Destroy(parent_);
        ASSERT_EQ(run.WaitForExit(10s), 0) << run.Errors();
        const auto took = Elapsed(destroyed) - (run.RunQueueWait() - waitedBefore);
        const int frames = FramesReported(run.Output());
        ASSERT_GT(frames, 1) << run.Output();
        frame_ =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - shown_) / frames;
        EXPECT_LE(took, 1000ms + frame_) << "mean frame " << frame_.count() << " ms";
    }

    void ExpectFollowedInTime(std::chrono::milliseconds latency) const {
        EXPECT_LE(latency, 300ms + 3 * frame_) << "mean frame " << frame_.count() << " ms";
        std::printf("followed in %lld ms; mean frame %lld ms\n", (long long)latency.count(),
                    (long long)frame_.count());
    }

    XTestConnection x_;
    xcb_window_t parent_ = 0;
    Clock::time_point shown_;
    std::chrono::milliseconds frame_{0};
};

TEST_F(ScreensaverEmbedding, FollowsTheManagersWindowAndEndsWithIt) {
    ScreensaverProcess run(
        Command({"-window-id", std::to_string(parent_), "--test-seconds", "60"}));
    const auto child = WaitForChild(run);
    ASSERT_TRUE(child) << run.Errors();
    EXPECT_EQ(x_.Geometry(*child), (XTestConnection::Size{640, 480}));

    const auto latency = FollowResize(run, *child, 800, 600, {800, 600});

    // Input belongs to the manager: a click, a key or a movement ends nothing.
    x_.SendInput(*child);
    EXPECT_FALSE(run.WaitForExit(600ms)) << "input ended the embedded screensaver";

    EndByDestroyingTheParent(run);
    ExpectFollowedInTime(latency);
}

TEST_F(ScreensaverEmbedding, ManagerWindowFromTheEnvironmentInCNotation) {
    // Hexadecimal and octal name the same window as decimal would.
    for (const char* format : {"0x%x", "0%o"}) {
        SCOPED_TRACE(format);
        ScreensaverProcess run(Command({"-root"}),
                               {{"XSCREENSAVER_WINDOW", Format(format, parent_)}});
        const auto child = WaitForChild(run);
        ASSERT_TRUE(child) << run.Errors();
        EXPECT_EQ(x_.Geometry(*child), (XTestConnection::Size{640, 480}));
    }
}

TEST_F(ScreensaverEmbedding, ScaledWindowFollowsInLogicalPixels) {
    ScreensaverProcess run(Command({"-window-id", std::to_string(parent_), "--test-seconds", "60"}),
                           {{"QT_SCALE_FACTOR", "2"}});
    const auto child = WaitForChild(run);
    ASSERT_TRUE(child) << run.Errors();
    // 320 × 240 logical pixels fill the 640 × 480 device pixels; 400 × 300 fill 800 × 600.
    EXPECT_EQ(x_.Geometry(*child), (XTestConnection::Size{640, 480}));
    const auto latency = FollowResize(run, *child, 800, 600, {800, 600});
    EndByDestroyingTheParent(run);
    ExpectFollowedInTime(latency);
}

TEST_F(ScreensaverEmbedding, WindowThatDoesNotExistIsRefused) {
    const xcb_window_t gone = x_.CreateWindow(10, 10);
    x_.Destroy(gone);
    ScreensaverProcess run(Command({"-window-id", std::to_string(gone)}));
    EXPECT_EQ(run.WaitForExit(20s), 2) << run.Errors();
    EXPECT_EQ(run.Errors().find(kMessage), std::string::npos);
    const std::string line = "Screensaver: the screensaver manager's window " +
                             std::to_string(gone) + " was not found.\n";
    EXPECT_NE(run.Errors().find(line), std::string::npos) << run.Errors();
}

}  // namespace
}  // namespace kavo::host::screensaver
