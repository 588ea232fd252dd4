#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/linux_client/processes/process_attribution.h"

// Which rows of the Summary top list light up when they enter or move, how strongly, and how
// the light fades; the window paints and times it.
namespace kavo::host::linux_client {

struct RankGlowRecord {
    double strength = 0.0;
    std::int64_t startMs = 0;
};

inline constexpr double kRankGlowSeconds = 1.3;
inline constexpr std::int64_t kRankGlowDropMs = 1299;
inline constexpr int kRankGlowRows = 10;
inline constexpr double kRankGlowMaxAlpha = 117.3;
inline constexpr double kDepartingGlowMaxAlpha = 0.3 * 255;
inline constexpr double kDepartedRowFadeMs = 1250.0;
inline constexpr double kExitedGlowSeconds = 5.0;

class RankGlowTracker {
  public:
    // One top-list refresh with its final rows; `series` counts only while inspecting.
    void Update(const std::vector<ProcessAttributionRow>& rows, bool inspecting,
                std::int32_t series, bool highlight, std::int64_t nowMs);
    // Forgets every glow that has faded out.
    void DropFaded(std::int64_t nowMs);
    // The green alpha a row of this process is painted with now, in the fade grid's steps; 0
    // for none.
    int GreenAlpha(std::uint32_t pid, std::int64_t nowMs) const;
    double EffectiveStrength(std::uint32_t pid, std::int64_t nowMs) const;
    bool HasGlows() const { return !glows_.empty(); }
    const std::unordered_map<std::uint32_t, RankGlowRecord>& Glows() const { return glows_; }
    // The alpha each pid's row was last painted with; absent when none was.
    std::unordered_map<std::uint32_t, int>& PaintedAlpha() { return painted_alpha_; }

  private:
    std::unordered_map<std::uint32_t, std::int32_t> previous_ranks_;
    std::unordered_map<std::uint32_t, std::optional<double>> previous_figures_;
    std::unordered_map<std::uint32_t, std::int32_t> next_ranks_;
    std::unordered_map<std::uint32_t, std::optional<double>> next_figures_;
    std::unordered_map<std::uint32_t, RankGlowRecord> glows_;
    std::unordered_map<std::uint32_t, int> painted_alpha_;
    bool baseline_inspecting_ = false;
    std::int32_t baseline_series_ = 0;
};

// The red alpha of a departing row at fade level `level` (1 full, 0 gone); 0 for none.
int DepartingGlowAlpha(double level);
// A row that left the list at `departedMs` fades over 1250 ms, in the fade grid's steps.
double DepartedRowLevel(std::int64_t departedMs, std::int64_t nowMs);
// A process that exited at `exitedMs` fades over five seconds in the exit fade's steps; nothing
// once it has.
std::optional<double> ExitedGlowStrength(std::int64_t exitedMs, std::int64_t nowMs);

}  // namespace kavo::host::linux_client
