/*
 * Drives the tunnel scene through Build with channel values, a frame length and a window size,
 * then checks the clock, the levels and the lines that come back; the geometry helpers are checked
 * on their own against worked numbers. Build carries clock and levels over from frame to frame, so
 * the number and length of earlier frames decide what a later check sees. Several tests also rely
 * on the order of the returned lines, in which the particles are the last kTunnelParticles
 * entries.
 */
#include "host/screensaver/tunnel_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kavo::host::screensaver {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// A negative value means that the channel has no reading, which is different from a load of 0.
const TunnelValues kAllNegative{-1, -1, -1, -1};
const TunnelValues kFullLoad{100, 100, 100, 100};

// The scene after one warm-up frame, so that clock and levels have moved away from zero.
TunnelScene WarmScene() {
    TunnelScene scene;
    // 0.2 s is below the quarter-second cap, so the clock reads 0.2 and each level is part of the
    // way to its target, the first one at 0.4 * (1 - exp(-0.2 / 0.65)), about 0.106.
    scene.Build({40, 50, 60, 70}, 0.2, 800, 600);
    return scene;
}

TEST(TunnelScene, UnusableFramesLeaveClockAndLevelsAlone) {
    struct Case {
        const char* name;
        double frameSeconds, width, height;
        // An unusable size draws nothing, whereas an unusable frame time still draws the scene as
        // it stands.
        bool yieldsLines;
    };
    const Case cases[] = {
        {"empty window", 0.1, 0, 0, false},
        {"zero width", 0.1, 0, 600, false},
        {"wider than 32768", 0.1, 32769, 600, false},
        {"taller than 32768", 0.1, 800, 32768.5, false},
        {"NaN size", 0.1, kNaN, 600, false},
        {"infinite size", 0.1, 800, kInf, false},
        {"negative frame time", -1, 800, 600, true},
        {"NaN frame time", kNaN, 800, 600, true},
        {"infinite frame time", -kInf, 800, 600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TunnelScene scene = WarmScene();
        const double time = scene.Time();
        const auto levels = scene.Levels();
        // Full load differs from the warm-up values, so the levels would visibly move if this
        // frame were counted.
        const TunnelInstances lines =
            scene.Build({100, 100, 100, 100}, c.frameSeconds, c.width, c.height);
        EXPECT_EQ(lines.count > 0, c.yieldsLines);
        // Compared exactly, without a tolerance, because a refused frame must not touch the state
        // at all.
        EXPECT_EQ(scene.Time(), time);
        EXPECT_EQ(scene.Levels(), levels);
    }
}

TEST(TunnelScene, LongFramesAdvanceAQuarterSecondAtMost) {
    TunnelScene scene;
    scene.Build(kFullLoad, 2.0, 800, 600);
    // The 2 s frame is cut to 0.25 s; the 0.1 s frame after it counts in full and gives 0.35.
    EXPECT_DOUBLE_EQ(scene.Time(), 0.25);
    scene.Build(kFullLoad, 0.1, 800, 600);
    EXPECT_DOUBLE_EQ(scene.Time(), 0.35);
    // 32768 is still a usable side.
    scene.Build(kFullLoad, 0.25, 32768, 32768);
    // Had the size been refused, the clock would still read 0.35.
    EXPECT_DOUBLE_EQ(scene.Time(), 0.6);
}

TEST(TunnelScene, ChannelValuesBecomeLevelTargets) {
    struct Case {
        const char* name;
        double value;
        bool available;
        double target;
    };
    const Case cases[] = {
        {"above 100 counts as full", 250, true, 1.0},
        {"exactly zero is a value", 0, true, 0.0},
        {"half", 50, true, 0.5},
        {"negative means none", -0.5, false, 0.0},
        {"NaN means none", kNaN, false, 0.0},
        {"infinite means none", kInf, false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TunnelScene scene;
        // Long enough frames for the level to settle on its target.
        for (int i = 0; i < 60; ++i) scene.Build({c.value, -1, -1, -1}, 0.25, 800, 600);
        // Zero and "none" both settle at level 0, so only the availability flag tells them apart.
        EXPECT_EQ(scene.Available()[0], c.available);
        EXPECT_FALSE(scene.Available()[1]);
        // 60 frames of 0.25 s make 15 s, after which exp(-15 / 0.65), about 1e-10, is left of the
        // distance, well inside the tolerance.
        EXPECT_NEAR(scene.Levels()[0], c.target, 1e-6);
    }
}

TEST(TunnelScene, LevelsFollowWithATimeConstantOf065Seconds) {
    TunnelScene scene;
    // 65 frames of 0.01 s add up to one time constant, where an exponential approach from 0 to 1
    // stands at about 0.632.
    for (int i = 0; i < 65; ++i) scene.Build({100, 100, 100, 100}, 0.01, 800, 600);
    for (double level : scene.Levels()) EXPECT_NEAR(level, 1.0 - std::exp(-1.0), 1e-9);
    // The frame length does not change where the level is after the same time.
    TunnelScene coarse;
    // 13 frames of 0.05 s are the same 0.65 s. A plain step of dt / 0.65 per frame would end near
    // 0.647 here, so the step has to be exponential in the frame length.
    for (int i = 0; i < 13; ++i) coarse.Build({100, 100, 100, 100}, 0.05, 800, 600);
    EXPECT_NEAR(coarse.Levels()[0], 1.0 - std::exp(-1.0), 1e-9);
}

TEST(TunnelScene, FrameGeometryOfAFullHdWindow) {
    const TunnelFrameGeometry geometry = MakeTunnelFrameGeometry(1920, 1080, 0);
    EXPECT_DOUBLE_EQ(geometry.minSide, 1080);
    EXPECT_DOUBLE_EQ(geometry.scale, 1.0);
    // The wall radius is 0.88 of the shorter side: 0.88 * 1080 = 950.4.
    EXPECT_DOUBLE_EQ(geometry.wallRadius, 950.4);
    EXPECT_DOUBLE_EQ(geometry.centreX, 960);
    EXPECT_DOUBLE_EQ(geometry.centreY, 540);
    EXPECT_DOUBLE_EQ(geometry.swayX, 0);
    EXPECT_DOUBLE_EQ(geometry.swayY, 1080 * 0.15);
    // A portrait window takes its width as the shorter side.
    EXPECT_DOUBLE_EQ(MakeTunnelFrameGeometry(540, 960, 0).wallRadius, 0.88 * 540);
}

TEST(TunnelScene, RingsStartAtTheViewerAndFlowTowardsIt) {
    EXPECT_DOUBLE_EQ(RingDepth(0, 0), 0);
    // The fade is zero at depth 0 and again at the far end, so a ring jumping from front to back
    // is invisible at that moment.
    EXPECT_DOUBLE_EQ(RingFade(RingDepth(0, 0)), 0);
    EXPECT_DOUBLE_EQ(RingDepth(1, 0), 0.7);
    // Rings are 0.7 apart, so ring 71 lies at 49.7 and one more step reaches the tunnel's depth of
    // 50.4.
    EXPECT_NEAR(RingDepth(71, 0), 49.7, 1e-12);
    // After one second ring 0 has wrapped to the far end of the 50.4-deep tunnel.
    EXPECT_NEAR(RingDepth(0, 1), 50.4 - 1.65, 1e-12);
    // Depth shrinks by 1.65 a second: ring 1 goes from 0.7 to -0.95 and wraps to 49.45, still 0.7
    // behind ring 0.
    EXPECT_NEAR(RingDepth(1, 1), 50.4 + 0.7 - 1.65, 1e-12);
    // Fully lit from half a unit in, faded out at the far end.
    EXPECT_NEAR(RingFade(0.5), 1 / 1.06, 1e-12);
    EXPECT_NEAR(RingFade(50.4), 0, 1e-12);
}

TEST(TunnelScene, StreaksNearTheViewerAreOnePieceOthersFour) {
    // Count the streaks of each kind from the hash directly.
    int onePiece = 0;
    int fourPieces = 0;
    for (int i = 0; i < kTunnelStreaks; ++i) {
        // Each streak has its own group of four hash indices, 4i + 1 to 4i + 4; the first gives
        // the start depth and the last the length.
        const double z = std::fmod(7 * TunnelHash(4u * i + 1), 7.0);
        const double length = 0.055 + 0.24 * TunnelHash(4u * i + 4);
        // The far end of the streak decides: a start of 1.2 with length 0.1 stays one piece, a
        // start of 1.45 with the same length passes 1.5 and takes four.
        const int expected = z + length <= 1.5 ? 1 : 4;
        ASSERT_EQ(StreakPieceCount(i, 0), expected) << "streak " << i;
        (expected == 1 ? onePiece : fourPieces) += 1;
    }
    // Without both kinds present, the loop would have checked just one of the two outcomes.
    EXPECT_GT(onePiece, 0);
    EXPECT_GT(fourPieces, 0);
}

TEST(TunnelScene, NeverMoreThanTheBufferHolds) {
    TunnelScene scene;
    // Includes the largest usable side, a single pixel and a very narrow window; the one scene
    // runs on through all of them, 10 s for each size.
    const double sizes[][2] = {{1920, 1080}, {3840, 2160}, {32768, 32768}, {1, 1}, {200, 3000}};
    for (const auto& size : sizes) {
        for (int frame = 0; frame < 40; ++frame) {
            const TunnelInstances lines = scene.Build(kFullLoad, 0.25, size[0], size[1]);
            ASSERT_LE(lines.count, kTunnelInstanceCapacity);
            ASSERT_GE(lines.count, std::size_t(kTunnelParticles));
        }
    }
}

TEST(TunnelScene, UnavailableChannelsAreGreyAndDimButParticlesKeepTheirColours) {
    TunnelScene scene;
    TunnelInstances lines{};
    for (int i = 0; i < 8; ++i) lines = scene.Build(kAllNegative, 0.1, 1920, 1080);
    // Guards the unsigned subtraction below, which would wrap to a huge index if there were fewer
    // lines than particles.
    ASSERT_GT(lines.count, std::size_t(kTunnelParticles));
    const std::size_t firstParticle = lines.count - kTunnelParticles;
    for (std::size_t i = 0; i < firstParticle; ++i) {
        const LineInstance& line = lines.data[i];
        ASSERT_FLOAT_EQ(line.colour[0], 0.34f) << i;
        ASSERT_FLOAT_EQ(line.colour[1], 0.34f) << i;
        ASSERT_FLOAT_EQ(line.colour[2], 0.34f) << i;
        // The brightest a ring, spoke or streak gets is its full glow times 0.2.
        ASSERT_LE(line.colour[3], 0.2f + 1e-6f) << i;
        ASSERT_GE(line.width, 0.45f);
    }
    const float channelColours[4][3] = {
        {0.0f, 1.0f, 0.24f}, {1.0f, 0.0f, 0.56f}, {0.0f, 0.32f, 1.0f}, {1.0f, 1.0f, 0.62f}};
    // Particles take the channel colours in turn, so particle 5 has the colour of channel 1, even
    // with no channel available.
    for (std::size_t i = 0; i < std::size_t(kTunnelParticles); ++i) {
        const LineInstance& line = lines.data[firstParticle + i];
        for (int k = 0; k < 3; ++k) ASSERT_FLOAT_EQ(line.colour[k], channelColours[i % 4][k]);
    }
}

// Load brightens the lines (brightness factor) and stretches the spokes (length factor).
TEST(TunnelScene, LoadLightsAndLengthensWhatIsDrawn) {
    // Each call starts a fresh scene and runs it for 5 s, which brings the levels to within 0.05 %
    // of their targets. The clock is the same in all calls, so differences come from the values
    // alone.
    const auto brightnessAndLength = [](const TunnelValues& values) {
        TunnelScene scene;
        TunnelInstances lines{};
        for (int i = 0; i < 20; ++i) lines = scene.Build(values, 0.25, 1920, 1080);
        float brightest = 0;
        double totalLength = 0;
        // Leaves out the particles at the end; adding on the left instead of subtracting on the
        // right keeps the unsigned arithmetic from wrapping.
        for (std::size_t i = 0; i + kTunnelParticles < lines.count; ++i) {
            const LineInstance& line = lines.data[i];
            brightest = std::max(brightest, line.colour[3]);
            totalLength += std::hypot(line.end[0] - line.start[0], line.end[1] - line.start[1]);
        }
        return std::pair{brightest, totalLength};
    };
    const auto idle = brightnessAndLength({0, 0, 0, 0});
    const auto busy = brightnessAndLength(kFullLoad);
    const auto none = brightnessAndLength(kAllNegative);
    EXPECT_GT(busy.first, idle.first);
    // A channel at zero load is still available and so outshines one without a reading.
    EXPECT_GT(idle.first, none.first);
    EXPECT_LE(busy.first, 1.0f);
    EXPECT_GT(busy.second, 2 * idle.second);
}

TEST(TunnelScene, EveryLineIsFiniteAndParticlesAreNeverCulled) {
    TunnelScene scene;
    // The values mix available channels with an unavailable one, and the 7.5 s of clock time let
    // rings wrap from the viewer to the far end.
    for (int frame = 0; frame < 30; ++frame) {
        // A sliver of a window culls nearly every ring line, never a particle.
        const TunnelInstances lines = scene.Build({10, 90, -1, 55}, 0.25, 4, 4000);
        ASSERT_GE(lines.count, std::size_t(kTunnelParticles));
        for (std::size_t i = 0; i < lines.count; ++i) {
            const LineInstance& line = lines.data[i];
            for (float v : {line.start[0], line.start[1], line.end[0], line.end[1], line.width,
                            line.colour[3]}) {
                ASSERT_TRUE(std::isfinite(v)) << "line " << i << " of frame " << frame;
            }
        }
    }
}

}  // namespace
}  // namespace kavo::host::screensaver
