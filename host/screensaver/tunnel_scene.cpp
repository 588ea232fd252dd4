/*
 * Turns four load percentages and a frame duration into one list of line segments that shows a
 * tunnel flowing towards the viewer. Build advances the scene clock, eases the levels, collects
 * what the passes share in a Frame, then lets rings, streaks and particles append to the same
 * vector in that order. A point's place follows from the scene time, the window size and fixed
 * hashed numbers, so only the clock and the levels carry over from one frame to the next. Depth
 * becomes a screen position by dividing a radius by the depth plus the near plane, then turning it
 * by Twist and moving the centre by Sway.
 */
#include "host/screensaver/tunnel_scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kavo::host::screensaver {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Equals kTunnelRings times kRingSpacing (72 * 0.7), so a ring that wraps to the far end keeps the
// even spacing. Change the three together.
constexpr double kTunnelDepth = 50.4;
constexpr double kRingSpacing = 0.7;
constexpr double kFlowSpeed = 1.65;  // depth units per second towards the viewer
constexpr double kStreakDepth = 7.0;
// After a stall the picture moves on by at most 0.25 * 1.65 = 0.4125 depth units.
constexpr double kMaxFrameSeconds = 0.25;
constexpr double kSmoothingSeconds = 0.65;
constexpr double kMaxWindowSide = 32768.0;
constexpr float kMinLineWidth = 0.45f;
// Added to every depth before dividing, so the radius stays finite at depth 0: the wall is then
// 0.88 / 0.22 = 4 short window sides away from the centre.
constexpr double kNearPlane = 0.22;
// Nearer than this both Twist and Sway give 0, so lines along the tunnel are straight there; the
// single-piece streaks rely on it.
constexpr double kTwistStart = 1.5;

struct Rgb {
    float red, green, blue;
};
constexpr std::array<Rgb, 4> kChannelColours = {{
    {0.0f, 1.0f, 0.24f},  // CPU
    {1.0f, 0.0f, 0.56f},  // memory
    {0.0f, 0.32f, 1.0f},  // GPU
    {1.0f, 1.0f, 0.62f},  // disk
}};
constexpr Rgb kUnavailableColour = {0.34f, 0.34f, 0.34f};

// Rounds down rather than towards zero, so the negative depths that a growing clock produces wrap
// to the far end: Mod(-1.65, 50.4) is 48.75.
double Mod(double x, double length) { return x - length * std::floor(x / length); }

// The per-line angles go through single-precision sine and cosine: the results end up in
// 32-bit floats anyway, and the double versions would take most of the frame's budget. Every
// angle handed to them stays within a few hundred radians (the clock's phases are reduced
// first), where a float still resolves it to well under a thousandth of a radian.

double Twist(double z) {
    if (!std::isfinite(z) || z < kTwistStart) return 0.0;
    // The turn grows with the square of the distance, about 155 radians at the far end. The cap of
    // 64 lies beyond the tunnel's depth, so it does not flatten the twist inside it.
    const double d = std::min(z - kTwistStart, 64.0);
    return 0.065 * d * d;
}

// Blends from 0 at depth 1.5 to 1 at depth 6 and passes 0.5 at 3.75. Slope and curvature are zero
// at both ends, so the tunnel's centre line bends without a kink.
double Sway(double z) {
    const double x = (z - kTwistStart) / 4.5;
    if (x < 0) return 0.0;
    if (x > 1) return 1.0;
    return x * x * x * (x * (6 * x - 15) + 10);
}

// Sine and cosine of the angles the ring passes use at each of the 193 segment ends.
struct RingAngleTable {
    // The multiples 9, 23 and 31 are the wobble and glow frequencies of AppendRings, which
    // combines them with a ring's phase and so needs no sine call per segment. A changed frequency
    // there needs its column changed here.
    std::array<double, kRingSegments + 1> cosine, sine, sin9, cos9, sin23, cos23, sin31, cos31;
    RingAngleTable() {
        const double step = kTwoPi / kRingSegments;
        for (int k = 0; k <= kRingSegments; ++k) {
            // The closing end is the last segment's start plus one step, as every segment's
            // second end is.
            const double theta = k < kRingSegments
                                     ? kTwoPi * k / kRingSegments
                                     : kTwoPi * (kRingSegments - 1) / kRingSegments + step;
            cosine[k] = std::cos(theta);
            sine[k] = std::sin(theta);
            sin9[k] = std::sin(9 * theta);
            cos9[k] = std::cos(9 * theta);
            sin23[k] = std::sin(23 * theta);
            cos23[k] = std::cos(23 * theta);
            sin31[k] = std::sin(31 * theta);
            cos31[k] = std::cos(31 * theta);
        }
    }
};

const RingAngleTable& RingAngles() {
    static const RingAngleTable table;
    return table;
}

}  // namespace

// The multiplications wrap modulo 2^32 and the divisor is 2^32, so even the largest result stays
// below 1. Equal inputs give equal results, which lets streaks and spokes recompute their numbers
// each frame instead of storing them; 0 maps to 0.
double TunnelHash(std::uint32_t x) noexcept {
    std::uint32_t v = x * 0x7FEB352Du;
    v ^= v >> 15;
    v *= 0x846CA68Bu;
    v ^= v >> 16;
    return double(v) / 4294967296.0;
}

// Lengths follow the shorter side, so the tunnel stays round in a window of any shape. For 1920 by
// 1080 the scale is 1, the centre (960, 540) and the wall radius 950.4.
TunnelFrameGeometry MakeTunnelFrameGeometry(double width, double height, double time) noexcept {
    TunnelFrameGeometry geometry;
    geometry.minSide = std::min(width, height);
    geometry.centreX = width / 2;
    geometry.centreY = height / 2;
    geometry.scale = geometry.minSide / 1080.0;
    geometry.wallRadius = 0.88 * geometry.minSide;
    geometry.swayX =
        geometry.minSide * (0.18 * std::sin(0.11 * time) + 0.04 * std::sin(0.037 * time));
    geometry.swayY =
        geometry.minSide * (0.15 * std::cos(0.11 * time) + 0.035 * std::sin(0.053 * time));
    return geometry;
}

// Ring 3 starts at depth 2.1 and is at 0.45 after one second; ring 0 has by then wrapped to 48.75.
double RingDepth(int ring, double time) noexcept {
    return Mod(kRingSpacing * ring - kFlowSpeed * time, kTunnelDepth);
}

// Reaches zero at both ends of the tunnel, which hides the jump when a ring wraps. In between,
// brightness falls with depth: at z = 5 it is 1 / 1.6 = 0.625.
double RingFade(double z) noexcept {
    return std::min(2 * z, 1.0) * std::min(1.0, (kTunnelDepth - z) / 1.2) / (1 + 0.12 * z);
}

// Repeats the depth, length and piece formulas of AppendStreaks, so a change to either has to be
// made in both.
int StreakPieceCount(int streak, double time) noexcept {
    const double z =
        Mod(kStreakDepth * TunnelHash(4u * streak + 1) - kFlowSpeed * time, kStreakDepth);
    const double length = 0.055 + 0.24 * TunnelHash(4u * streak + 4);
    return z + length <= kTwistStart ? 1 : kStreakMaxPieces;
}

// Everything a pass needs of the current frame.
struct TunnelScene::Frame {
    TunnelFrameGeometry geometry;
    double time = 0;
    double width = 0;
    double height = 0;
    std::array<float, 4> brightness{};    // b(c)
    std::array<double, 4> widthFactor{};  // g(c)
    // The share of the way to the spoke's target point that is drawn; above 1 the spoke runs on
    // past that point.
    std::array<double, 4> spokeLength{};  // a
    std::array<Rgb, 4> colour{};

    double CentreX(double sway) const { return geometry.centreX + geometry.swayX * sway; }
    double CentreY(double sway) const { return geometry.centreY + geometry.swayY * sway; }
};

namespace {

// Appends a ring, spoke or streak line unless it lies wholly beyond one edge of the window.
void AppendCulled(std::vector<LineInstance>& out, double x0, double y0, double x1, double y1,
                  const Rgb& colour, double alpha, double width, double windowWidth,
                  double windowHeight) {
    // The width is raised to its minimum first, because the margin below is derived from it: a 2
    // pixel line is kept until it is 14 pixels outside.
    const float lineWidth = std::max(float(width), kMinLineWidth);
    const double margin = 5.0 * lineWidth + 4.0;
    // Both ends must lie beyond the same edge. A line that passes outside a corner is therefore
    // kept, while one that crosses the window with both ends outside is not lost.
    if ((x0 < -margin && x1 < -margin) || (y0 < -margin && y1 < -margin) ||
        (x0 > windowWidth + margin && x1 > windowWidth + margin) ||
        (y0 > windowHeight + margin && y1 > windowHeight + margin)) {
        return;
    }
    out.push_back(LineInstance{{float(x0), float(y0)},
                               {float(x1), float(y1)},
                               {colour.red, colour.green, colour.blue, float(std::min(alpha, 1.0))},
                               lineWidth});
}

}  // namespace

// Each particle's depth phase and angle are drawn once from the hash and stay fixed. The table of
// ring angles is built here too, so the first frame does not pay for it.
TunnelScene::TunnelScene() {
    particles_.reserve(kTunnelParticles);
    for (std::uint32_t i = 0; i < std::uint32_t(kTunnelParticles); ++i)
        particles_.push_back({TunnelHash(4 * i + 1), kTwoPi * TunnelHash(4 * i + 2)});
    // Room for the case where nothing is culled, so the passes do not reallocate while they
    // append.
    instances_.reserve(kTunnelInstanceCapacity);
    RingAngles();
}

TunnelInstances TunnelScene::Build(const TunnelValues& values, double frameSeconds, double width,
                                   double height) {
    instances_.clear();
    const auto usableSide = [](double side) {
        return std::isfinite(side) && side > 0 && side <= kMaxWindowSide;
    };
    // Leaves before the clock and levels move, so the scene stands still while the window has no
    // usable size.
    if (!usableSide(width) || !usableSide(height)) return {instances_.data(), 0};

    double dt = frameSeconds;
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    dt = std::min(dt, kMaxFrameSeconds);
    time_ += dt;
    // Exponential easing that does not depend on the frame rate: two steps of half the length end
    // where one full step does. A frame of 0.25 s closes about 32 percent of the gap.
    const double k = 1.0 - std::exp(-dt / kSmoothingSeconds);

    Frame frame;
    frame.time = time_;
    frame.width = width;
    frame.height = height;
    frame.geometry = MakeTunnelFrameGeometry(width, height, time_);
    for (int c = 0; c < 4; ++c) {
        const double value = values[c];
        available_[c] = std::isfinite(value) && value >= 0;
        // A missing channel eases towards 0 behind its grey colour, so when it returns its level
        // climbs from there instead of jumping.
        const double target = available_[c] ? std::clamp(value / 100.0, 0.0, 1.0) : 0.0;
        levels_[c] += (target - levels_[c]) * k;
        // With a value, load 0 to 1 maps to brightness 0.5 to 1, width factor 1 to 3.4 and spoke
        // length 0.1 to 5.
        frame.brightness[c] = available_[c] ? float(0.5 + 0.5 * levels_[c]) : 0.2f;
        frame.widthFactor[c] = available_[c] ? 1.0 + 2.4 * levels_[c] : 1.0;
        frame.spokeLength[c] = available_[c] ? 0.1 + 4.9 * levels_[c] : 0.1;
        frame.colour[c] = available_[c] ? kChannelColours[c] : kUnavailableColour;
    }

    AppendRings(frame);
    AppendStreaks(frame);
    AppendParticles(frame);
    return {instances_.data(), instances_.size()};
}

// Computes all 193 wall points of a ring first, then gives each segment one ring line and one
// spoke, which share the segment's start point. The channel is the ring number modulo 4, and as 72
// is a multiple of 4 the colour order also holds across the wrap.
void TunnelScene::AppendRings(const Frame& frame) {
    const RingAngleTable& angles = RingAngles();
    const double T = frame.time;
    const double R0 = frame.geometry.wallRadius;
    const double s = frame.geometry.scale;
    std::array<double, kRingSegments + 1> px, py;
    for (int m = 0; m < kTunnelRings; ++m) {
        const int c = m % 4;
        const double z = RingDepth(m, T);
        const double fade = RingFade(z);
        const double ringWidth = (2.7 / (z + 1) + 0.65) * s * frame.widthFactor[c];
        const double spokeWidth = (2.9 / (z + 1) + 0.55) * s * frame.widthFactor[c];
        const double a = frame.spokeLength[c];
        const float b = frame.brightness[c];
        const Rgb& colour = frame.colour[c];

        const double twist = Twist(z);
        const double sway = Sway(z);
        const double cx = frame.CentreX(sway);
        const double cy = frame.CentreY(sway);
        const double radius = R0 / (kNearPlane + z);
        // Phases of the two wobble waves, which travel with depth and time. AppendParticles uses
        // the same coefficients so that its particles lie on this wall.
        const double p1 = 0.7 * z - 0.6 * T;
        const double p2 = -1.1 * z + 0.35 * T;
        const double s1 = std::sin(p1), c1 = std::cos(p1);
        const double s2 = std::sin(p2), c2 = std::cos(p2);
        const double ct = std::cos(twist), st = std::sin(twist);
        for (int k = 0; k <= kRingSegments; ++k) {
            // The sum formula sin(a + p) = sin a cos p + cos a sin p gives both waves from the
            // table. They shift the radius by at most 9.3 percent.
            const double wobble = 1 + 0.065 * (angles.sin9[k] * c1 + angles.cos9[k] * s1) +
                                  0.028 * (angles.sin23[k] * c2 + angles.cos23[k] * s2);
            const double dx = angles.cosine[k] * ct - angles.sine[k] * st;
            const double dy = angles.sine[k] * ct + angles.cosine[k] * st;
            px[k] = cx + radius * wobble * dx;
            py[k] = cy + radius * wobble * dy;
        }

        const double glowPhase = z + 0.7 * T;
        const double sg = std::sin(glowPhase), cg = std::cos(glowPhase);
        const bool beyondTwistStart = z > kTwistStart;
        // The twist's slope at z is 0.13 * (z - 1.5), so this depth keeps a spoke's turn to about
        // 0.14 radians. At z = 11.5 the slope is 1.3 and the limit about 11.39. The strict
        // comparison above keeps the division away from zero.
        const double nearLimit = beyondTwistStart ? z - 0.14 / (0.13 * (z - kTwistStart)) : 0;
        for (int i = 0; i < kRingSegments; ++i) {
            const double glowSine = angles.sin31[i] * cg + angles.cos31[i] * sg;
            const double glow = (0.66 + 0.34 * glowSine * glowSine) * fade;
            AppendCulled(instances_, px[i], py[i], px[i + 1], py[i + 1], colour, 0.28 * glow * b,
                         ringWidth, frame.width, frame.height);

            // The spoke reaches towards where this wall point sits at a slightly greater depth.
            const double v = TunnelHash(std::uint32_t(kRingSegments * m + i));
            // Dividing by 1.025 to 1.09 gives a depth nearer to the viewer, so the target lies 2.5
            // to 9 percent further from the centre unless nearLimit holds it back. It can drop
            // slightly below 0, but kNearPlane + zt stays positive.
            double zt = (kNearPlane + z) / (1.025 + 0.065 * v) - kNearPlane;
            if (beyondTwistStart) zt = std::max(zt, nearLimit);
            const double stretch = (kNearPlane + z) / (kNearPlane + zt);
            // The offset already holds the ring's wobble and twist, so it only needs stretching
            // and the difference in twist between the two depths.
            double ox = (px[i] - cx) * stretch;
            double oy = (py[i] - cy) * stretch;
            const double turn = Twist(zt) - twist;
            if (turn != 0) {
                const double cr = std::cos(float(turn)), sr = std::sin(float(turn));
                const double rx = ox * cr - oy * sr;
                oy = ox * sr + oy * cr;
                ox = rx;
            }
            const double targetSway = Sway(zt);
            const double qx = frame.CentreX(targetSway) + ox;
            const double qy = frame.CentreY(targetSway) + oy;
            AppendCulled(instances_, px[i], py[i], px[i] + a * (qx - px[i]),
                         py[i] + a * (qy - py[i]), colour, glow * b, spokeWidth, frame.width,
                         frame.height);
        }
    }
}

// Each streak takes four hash numbers, for depth, angle, radius and length, and keeps no state.
// Streaks fill only the nearest 7 depth units and wrap within them.
void TunnelScene::AppendStreaks(const Frame& frame) {
    const double T = frame.time;
    const double M = frame.geometry.minSide;
    const double s = frame.geometry.scale;
    for (int i = 0; i < kTunnelStreaks; ++i) {
        const int c = i % 4;
        const std::uint32_t base = 4u * std::uint32_t(i);
        const double z = Mod(kStreakDepth * TunnelHash(base + 1) - kFlowSpeed * T, kStreakDepth);
        const double phi = kTwoPi * TunnelHash(base + 2);
        const double rho = (0.8 + 0.32 * TunnelHash(base + 3)) * M;
        const double length = 0.055 + 0.24 * TunnelHash(base + 4);
        // Since 7 and 4 share no factor, the bright streaks reach all four channels: 0, 7, 14 and
        // 21 fall on channels 0, 3, 2 and 1.
        const bool bright = i % 7 == 0;
        const double fade = std::min(z / 0.45, 1.0) * std::min(1.0, (kStreakDepth - z) / 1.2);
        const double alpha = fade * (bright ? 0.95 : 0.4) * frame.brightness[c];
        const double width =
            (0.35 + 1.3 / (0.35 + z)) * s * (bright ? 2.6 : 1.0) * frame.widthFactor[c];
        const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
        const auto point = [&](double y, double& x, double& yOut) {
            const double twist = Twist(y);
            double dx = cosPhi, dy = sinPhi;
            if (twist != 0) {
                const double ct = std::cos(float(twist)), st = std::sin(float(twist));
                dx = cosPhi * ct - sinPhi * st;
                dy = sinPhi * ct + cosPhi * st;
            }
            const double sway = Sway(y);
            const double r = rho / (kNearPlane + y);
            x = frame.CentreX(sway) + r * dx;
            yOut = frame.CentreY(sway) + r * dy;
        };
        // One piece is exact where there is neither twist nor sway; further in, four pieces follow
        // the curve.
        const int pieces = z + length <= kTwistStart ? 1 : kStreakMaxPieces;
        double x0, y0;
        point(z, x0, y0);
        for (int j = 1; j <= pieces; ++j) {
            double x1, y1;
            point(z + j * length / pieces, x1, y1);
            AppendCulled(instances_, x0, y0, x1, y1, frame.colour[c], alpha, width, frame.width,
                         frame.height);
            x0 = x1;
            y0 = y1;
        }
    }
}

// Particles take their channel's colour even when it has no value, ignore the load and are not
// culled, so each frame adds exactly kTunnelParticles lines.
void TunnelScene::AppendParticles(const Frame& frame) {
    const double T = frame.time;
    const double R0 = frame.geometry.wallRadius;
    const double s = frame.geometry.scale;
    const double p1 = Mod(-0.6 * T, kTwoPi);
    const double p2 = Mod(0.35 * T, kTwoPi);
    const auto wall = [&](double phi, double z, float& x, float& y) {
        const float wobble = 1 + 0.065f * std::sin(float(9 * phi + 0.7 * z + p1)) +
                             0.028f * std::sin(float(23 * phi - 1.1 * z + p2));
        const float angle = float(phi + Twist(z));
        const double sway = Sway(z);
        const double r = R0 * wobble / (kNearPlane + z);
        x = float(frame.CentreX(sway) + r * std::cos(angle));
        y = float(frame.CentreY(sway) + r * std::sin(angle));
    };
    for (int i = 0; i < kTunnelParticles; ++i) {
        const Particle& particle = particles_[std::size_t(i)];
        const Rgb& colour = kChannelColours[std::size_t(i % 4)];
        const double z = Mod(kTunnelDepth * particle.depthPhase - kFlowSpeed * T, kTunnelDepth);
        // The slope of the twist. Dividing 0.025 by it limits a particle's turn to about 0.025
        // radians; the 0.01 branch covers slopes of zero and below. At z = 11.5 the twist decides,
        // with a length of 0.019; at z = 2 the second limit does, with 0.018.
        const double f = 0.13 * (z - kTwistStart);
        const double firstLimit = f < 0.01 ? 2.5 : 0.025 / f;
        const double secondLimit = 0.008 * (kNearPlane + z);
        const double z2 = std::min(z + std::min(firstLimit, secondLimit), kTunnelDepth);
        LineInstance line;
        wall(particle.angle, z, line.start[0], line.start[1]);
        wall(particle.angle, z2, line.end[0], line.end[1]);
        const double alpha = 0.5 * std::min(2 * z, 1.0) * std::min(1.0, (kTunnelDepth - z) / 1.2);
        line.colour[0] = colour.red;
        line.colour[1] = colour.green;
        line.colour[2] = colour.blue;
        line.colour[3] = float(std::min(alpha, 1.0));
        line.width = std::max(float((0.55 + 1.2 / (0.6 + z)) * s), kMinLineWidth);
        instances_.push_back(line);
    }
}

}  // namespace kavo::host::screensaver
