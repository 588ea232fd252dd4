/*
 * Quantises fades onto a shared clock grid of 40.625 ms steps. Levels come from counting the grid
 * lines between stamp and now, not from elapsed time, so rows stamped at different moments step
 * together. The MsToNext functions find the next line, and WakeForNextFadeStep arms a timer for
 * it.
 */
#include "host/linux_client/widgets/fade_steps.h"

#include <QTimer>
#include <algorithm>

namespace kavo::host::linux_client {
namespace {

// A grid step is 1300 / 32 = 325 / 8 ms.
constexpr std::int64_t kStepGridNumerator = 8;
constexpr std::int64_t kStepGridDenominator = 325;
constexpr int kChangeSteps = 32;
constexpr int kExitGridStepsPerStep = 4;
// The share of an exit fade run in one exit step: 162.5 / 5000 = 0.0325.
constexpr double kExitStepFraction =
    double(kChangeFadeMs) / kChangeSteps * kExitGridStepsPerStep / double(kExitFadeMs);

// Plain division rounds towards zero, so a negative remainder takes one off: -1 over 325 gives -1,
// not 0. `b` must be positive.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

// Floor division, so stamps before the clock's start fall on the grid too.
std::int64_t GridStep(std::int64_t ms) {
    return FloorDiv(ms * kStepGridNumerator, kStepGridDenominator);
}

// The first millisecond in grid step `step`.
std::int64_t GridStepStart(std::int64_t step) {
    // Negating twice turns the floor into a ceiling: step 1 starts at 40.625, so its first whole
    // millisecond is 41.
    return -FloorDiv(-step * kStepGridDenominator, kStepGridNumerator);
}

}  // namespace

std::int64_t FadeGridStep(std::int64_t ms) { return GridStep(ms); }

std::int64_t MsToNextFadeStep(std::int64_t nowMs) {
    return GridStepStart(GridStep(nowMs) + 1) - nowMs;
}

std::int64_t MsToNextExitStep(std::int64_t nowMs) {
    // Rounds down to a multiple of four and moves one on, so the wait is never zero: from 0 the
    // next is step 4, at 163 ms.
    const std::int64_t next = (FloorDiv(GridStep(nowMs), kExitGridStepsPerStep) + 1) *
                              kExitGridStepsPerStep;
    return GridStepStart(next) - nowMs;
}

void WakeForNextFadeStep(QTimer& clock, std::int64_t nextStepMs, int fastestMs) {
    clock.setSingleShot(true);
    clock.setTimerType(Qt::PreciseTimer);
    // std::clamp needs ordered bounds, so `fastestMs` must not exceed a minute.
    const int due = int(std::clamp<std::int64_t>(nextStepMs, fastestMs, 60'000));
    // A running clock is only ever brought forward, so several fades can share it and the earliest
    // wins.
    if (!clock.isActive() || clock.remainingTime() > due) clock.start(due);
}

double SteppedFadeLevel(std::int64_t stampMs, std::int64_t nowMs, double fadeMs) {
    if (nowMs <= stampMs) return 1.0;
    // Written as a negation so that a zero, negative or NaN `fadeMs` ends here, before the
    // division below.
    if (!(double(nowMs - stampMs) < fadeMs)) return 0.0;
    constexpr double kStepMs = double(kChangeFadeMs) / kChangeSteps;
    const double run = double(GridStep(nowMs) - GridStep(stampMs)) * kStepMs;
    return std::clamp(1.0 - run / fadeMs, 0.0, 1.0);
}

double SteppedChangeStrength(double intensity, std::int64_t stampMs, std::int64_t nowMs) {
    if (stampMs > nowMs || nowMs - stampMs >= kChangeFadeMs) return 0.0;
    // Stamped at 0, by 650 ms 16 lines have passed and 16 of 32 steps are left, half strength.
    const std::int64_t left = kChangeSteps - (GridStep(nowMs) - GridStep(stampMs));
    return std::clamp(double(left) / kChangeSteps, 0.0, 1.0) * std::clamp(intensity, 0.0, 1.0);
}

double SteppedExitProgress(std::int64_t stampMs, std::int64_t nowMs) {
    if (stampMs >= nowMs) return 0.0;
    const std::int64_t steps = FloorDiv(GridStep(nowMs), kExitGridStepsPerStep) -
                               FloorDiv(GridStep(stampMs), kExitGridStepsPerStep);
    // Not capped at 1: a fade stamped at 0 stands at 30 steps, 0.975, at 5000 ms and keeps growing
    // after that.
    return double(steps) * kExitStepFraction;
}

}  // namespace kavo::host::linux_client
