/*
 * Decides which rows of the top list light up after a refresh and how strongly each glow still
 * shows. Update compares the new rows with the ranks and figures kept from the previous call and
 * starts or renews a glow per pid. The alpha and strength queries then derive the fade from a
 * glow's start time, so nothing is stored per frame. All times passed in must come from one
 * millisecond clock. The free functions at the end grade the fade of departed rows and exited
 * processes without tracker state.
 */
#include "host/linux_client/pages/summary/summary_rank_glow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "host/linux_client/widgets/fade_steps.h"

namespace kavo::host::linux_client {
namespace {

// Falls in a straight line: 650 ms after the start gives 0.5, and 1300 ms or more gives 0. A start
// later than now is held at 1.
double RankGlowRemaining(std::int64_t startMs, std::int64_t nowMs) {
    const double elapsed = double(nowMs - startMs) / 1000.0;
    return std::clamp(1.0 - elapsed / kRankGlowSeconds, 0.0, 1.0);
}

std::optional<double> RankGlowFigure(const ProcessAttributionRow& row, std::int32_t mode) {
    if (mode == 1) {
        if (!row.memory) return std::nullopt;
        return double(*row.memory);
    }
    return row.cpu;
}

}  // namespace

// While live the mode is fixed at 0, so a change of `series` resets the baseline only during
// inspection.
void RankGlowTracker::Update(const std::vector<ProcessAttributionRow>& rows, bool inspecting,
                             std::int32_t series, bool highlight, std::int64_t nowMs) {
    const int limit = std::min<int>(int(rows.size()), kRankGlowRows);
    const std::int32_t mode = inspecting ? series : 0;
    if (inspecting != baseline_inspecting_ || mode != baseline_series_) {
        previous_ranks_.clear();
        previous_figures_.clear();
        glows_.clear();
        baseline_inspecting_ = inspecting;
        baseline_series_ = mode;
        // Entering inspection or switching its series falls through with an empty baseline, so the
        // top rows count as new.
        if (!inspecting) {
            // Back to live: this list is only the baseline the next one is compared with.
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (rows[i].departing) continue;
                previous_ranks_[rows[i].key.pid] = std::int32_t(i);
                previous_figures_[rows[i].key.pid] = rows[i].cpu;
            }
            return;
        }
    }
    next_ranks_.clear();
    next_figures_.clear();
    int started = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ProcessAttributionRow& row = rows[i];
        if (row.departing) continue;
        const std::uint32_t pid = row.key.pid;
        const std::optional<double> figure = RankGlowFigure(row, mode);
        next_ranks_[pid] = std::int32_t(i);
        next_figures_[pid] = figure;
        // Ranks and figures are stored before this test, so rows below the limit, or seen with
        // highlighting off, still serve the next comparison.
        if (int(i) >= limit || !highlight) continue;
        double multiplier = 0.0;
        const auto rank = previous_ranks_.find(pid);
        const auto before = previous_figures_.find(pid);
        if (rank == previous_ranks_.end()) {
            multiplier = 1.0;
        } else if (inspecting && (before == previous_figures_.end() ||
                                  before->second.has_value() != figure.has_value() ||
                                  (figure && *before->second != *figure))) {
            multiplier = 1.0;
        } else if (rank->second == std::int32_t(i)) {
            continue;
        } else {
            // One place moved gives 0.25, two give 0.5, and four or more give the full 1.0.
            const double d = std::abs(rank->second - std::int32_t(i)) * 0.25;
            multiplier = d >= 1.0 ? 1.0 : d;
        }
        // Later glows of the same refresh start weaker: the first keeps its full multiplier, the
        // second 0.9 of it, the tenth 0.1.
        const double strength = multiplier * std::max(1.0 - 0.1 * started, 0.1);
        ++started;
        double carry = 0.0;
        // What is left of a running glow is added: a full glow half faded, plus 0.25, restarts at
        // 0.75.
        if (const auto running = glows_.find(pid); running != glows_.end()) {
            carry = RankGlowRemaining(running->second.startMs, nowMs) *
                    std::clamp(running->second.strength, 0.0, 1.0);
        }
        glows_[pid] = {std::clamp(carry + strength, 0.0, 1.0), nowMs};
    }
    previous_ranks_.swap(next_ranks_);
    previous_figures_.swap(next_figures_);
    std::erase_if(glows_, [nowMs](const auto& glow) {
        return glow.second.startMs < nowMs - kRankGlowDropMs;
    });
}

void RankGlowTracker::DropFaded(std::int64_t nowMs) {
    std::erase_if(glows_, [this, nowMs](const auto& glow) {
        return EffectiveStrength(glow.first, nowMs) <= 0.0;
    });
}

double RankGlowTracker::EffectiveStrength(std::uint32_t pid, std::int64_t nowMs) const {
    const auto glow = glows_.find(pid);
    if (glow == glows_.end()) return 0.0;
    return RankGlowRemaining(glow->second.startMs, nowMs) *
           std::clamp(glow->second.strength, 0.0, 1.0);
}

int RankGlowTracker::GreenAlpha(std::uint32_t pid, std::int64_t nowMs) const {
    const auto glow = glows_.find(pid);
    if (glow == glows_.end()) return 0;
    // Painted in the shared fade grid's steps: a frame between two of them repaints no row.
    const std::int64_t start = glow->second.startMs;
    // A start later than `nowMs` counts as just started.
    const double level = SteppedChangeStrength(glow->second.strength, start, std::max(nowMs, start));
    return int(level * kRankGlowMaxAlpha + 0.5);
}

int DepartingGlowAlpha(double level) {
    const int alpha = int(level * kDepartingGlowMaxAlpha + 0.5);
    return alpha < 1 ? 0 : alpha;
}

double DepartedRowLevel(std::int64_t departedMs, std::int64_t nowMs) {
    return SteppedFadeLevel(departedMs, nowMs, kDepartedRowFadeMs);
}

// An exit at or after now is at full strength. A strength that reaches zero becomes empty, so
// callers see one form of "no glow".
std::optional<double> ExitedGlowStrength(std::int64_t exitedMs, std::int64_t nowMs) {
    if (exitedMs >= nowMs) return 1.0;
    if (double(nowMs - exitedMs) / 1000.0 >= kExitedGlowSeconds) return std::nullopt;
    // The exit fade's own steps, as the process table and the popout fade an ended process.
    const double strength = 1.0 - SteppedExitProgress(exitedMs, nowMs);
    if (strength > 0.0) return strength;
    return std::nullopt;
}

}  // namespace kavo::host::linux_client
