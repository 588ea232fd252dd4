#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The screensaver's picture: a tunnel of glowing line segments (wobbling rings with spokes,
// streaks and particles) coloured by four load channels. Pure computation, so it runs and is
// tested without a display; the window hands it the channels, the frame time and its size.
namespace kavo::host::screensaver {

// One drawn line, uploaded to the renderer as is (36 bytes, no padding).
struct LineInstance {
    float start[2];  // window pixels, origin top left, y downwards
    float end[2];
    float colour[4];  // red, green, blue, alpha in 0..1
    float width;      // pixels, never below 0.45
};
static_assert(sizeof(LineInstance) == 36, "the renderer's attribute layout expects 36 bytes");

inline constexpr int kTunnelRings = 72;
inline constexpr int kRingSegments = 192;
inline constexpr int kTunnelStreaks = 2400;
inline constexpr int kStreakMaxPieces = 4;
inline constexpr int kTunnelParticles = 12000;
inline constexpr std::size_t kTunnelInstanceCapacity =
    std::size_t(kTunnelRings) * kRingSegments * 2 + std::size_t(kTunnelStreaks) * kStreakMaxPieces +
    kTunnelParticles;
static_assert(kTunnelInstanceCapacity == 49248);

// Channel order of the load values and levels.
enum TunnelChannel : int { kChannelCpu = 0, kChannelMemory = 1, kChannelGpu = 2, kChannelDisk = 3 };
using TunnelValues = std::array<double, 4>;

// The pseudo-random number of a small whole number, in [0, 1).
double TunnelHash(std::uint32_t x) noexcept;

// Per-frame constants derived from the window size and the scene clock.
struct TunnelFrameGeometry {
    double minSide = 0;  // M
    double centreX = 0;
    double centreY = 0;
    double scale = 0;       // s = M / 1080
    double wallRadius = 0;  // R0
    double swayX = 0;       // Ax
    double swayY = 0;       // Ay
};
TunnelFrameGeometry MakeTunnelFrameGeometry(double width, double height, double time) noexcept;

// Depth of ring `ring` at scene time `time`, and the fade of a ring at depth z.
double RingDepth(int ring, double time) noexcept;
double RingFade(double z) noexcept;
// How many pieces streak `streak` is drawn in at scene time `time` (1 or 4).
int StreakPieceCount(int streak, double time) noexcept;

struct TunnelInstances {
    const LineInstance* data = nullptr;
    std::size_t count = 0;
};

class TunnelScene {
  public:
    TunnelScene();

    // values: CPU, memory, GPU and disk percentages; a negative or non-finite value means the
    // channel has none. The result stays valid until the next call.
    TunnelInstances Build(const TunnelValues& values, double frameSeconds, double width,
                          double height);

    double Time() const noexcept { return time_; }
    const std::array<double, 4>& Levels() const noexcept { return levels_; }
    const std::array<bool, 4>& Available() const noexcept { return available_; }

  private:
    struct Particle {
        double depthPhase;  // u in [0, 1)
        double angle;       // φ in [0, 2π)
    };
    struct Frame;

    void AppendRings(const Frame& frame);
    void AppendStreaks(const Frame& frame);
    void AppendParticles(const Frame& frame);

    double time_ = 0;
    std::array<double, 4> levels_{};
    std::vector<Particle> particles_;
    std::array<bool, 4> available_{};
    std::vector<LineInstance> instances_;
};

}  // namespace kavo::host::screensaver
