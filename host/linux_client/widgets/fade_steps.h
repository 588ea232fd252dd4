#pragma once

#include <cstdint>

class QTimer;

// Painted fades move in steps a viewer can tell apart rather than on every frame: a change
// highlight (1.3 s) in 1/32 steps, an exit fade (5 s) on every fourth of those. The steps fall
// on one clock grid for every row, so rows that lit up or exited at different moments change
// in the same frame, and a frame in which no step falls repaints nothing. Times are monotonic
// milliseconds.
namespace kavo::host::linux_client {

// How long a change highlight and an exit fade last.
inline constexpr std::int64_t kChangeFadeMs = 1300;
inline constexpr std::int64_t kExitFadeMs = 5000;

// The strength a change highlight of `intensity` stamped at `stampMs` is painted with at
// `nowMs`: full at its stamp, one step less at each grid line, 0 from 1.3 s after it (and
// before it).
double SteppedChangeStrength(double intensity, std::int64_t stampMs, std::int64_t nowMs);

// How much of a five-second exit fade stamped at `stampMs` has run by `nowMs`, in its steps:
// 0 up to its first step, then 1/5000 for every millisecond up to the last step passed.
double SteppedExitProgress(std::int64_t stampMs, std::int64_t nowMs);

// The level, 1 down to 0, of a fade lasting `fadeMs` stamped at `stampMs`, at `nowMs`: full up
// to the first grid line after the stamp, less by one grid step's share of the fade at each line
// after it, and 0 from `fadeMs` after the stamp.
double SteppedFadeLevel(std::int64_t stampMs, std::int64_t nowMs, double fadeMs);

// The grid step `ms` falls in: a fade painted at two times in the same step looks the same at
// both, so a clock tick in the step of the last one painted has nothing to repaint.
std::int64_t FadeGridStep(std::int64_t ms);

// Milliseconds from `nowMs` to the first millisecond past the next grid line, where every
// change highlight takes its next step; and to the next line an exit fade steps on.
std::int64_t MsToNextFadeStep(std::int64_t nowMs);
std::int64_t MsToNextExitStep(std::int64_t nowMs);

// Makes `clock` a one-shot that wakes `nextStepMs` from now, but never sooner than `fastestMs`
// (the frame rate's interval) nor later than a minute, unless it is already due sooner. The
// clock of a fade then sleeps until its next step rather than waking on every frame; it is
// precise, as a coarse tick may come a little early and miss its line.
void WakeForNextFadeStep(QTimer& clock, std::int64_t nextStepMs, int fastestMs);

}  // namespace kavo::host::linux_client
