// Change highlights and exit fades of the process table: which cells light up, how strongly,
// and which of them the window must repaint.
#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "host/linux_client/processes/process_table_model.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/fade_steps.h"

namespace kavo::host::linux_client {

using core::ProcessKey;

namespace {

constexpr double kChangeFadeSeconds = kChangeFadeMs / 1000.0;
constexpr double kExitFadeSeconds = kExitFadeMs / 1000.0;

// Painted strength of an exit fade still running, in the steps of the shared fade grid.
double PaintedExitStrength(std::int64_t stamp, std::int64_t now) {
    return std::max(0.0, 1.0 - SteppedExitProgress(stamp, now));
}

// Strength of an exit fade whose stamp is `stamp`; none once it has run out.
std::optional<double> ExitStampStrength(std::int64_t stamp, std::int64_t now) {
    // A stamp equal to or later than now counts as a fade that has just begun. Otherwise the
    // strength falls in a straight line: halfway through kExitFadeMs it is 0.5, and at the full
    // length there is none.
    if (stamp >= now) return 1.0;
    const double x = static_cast<double>(now - stamp) / 1000.0;
    if (x <= 0.0) return 1.0;
    if (x >= kExitFadeSeconds) return std::nullopt;
    const double strength = 1.0 - x / kExitFadeSeconds;
    if (!(strength > 0.0)) return std::nullopt;
    return strength;
}

// Rounds to the nearest whole alpha by adding 0.5 before the cast: strength 0.5 gives 59.15 and so
// 59, full strength gives 117. Very small strengths come out as 0, which callers treat as not lit.
int ChangeAlpha(double strength) { return std::min(117, static_cast<int>(strength * 117.3 + 0.5)); }

// Same rounding as ChangeAlpha on a lower scale: strength 1.0 gives 76.5 + 0.5 = 77, and 0.5 gives
// 38.75, cut to 38.
int ExitAlpha(double strength) {
    return std::min(77, static_cast<int>(strength * 0.3 * 255 + 0.5));
}

// Painted alpha of an exit fade: its steps while the fade lasts, 0 after.
int ExitStampAlpha(std::int64_t stamp, std::int64_t now) {
    // The exact strength decides whether the fade is over and the stepped one sets the alpha, so
    // the colour ends with the fade even if its last step is still above zero.
    return ExitStampStrength(stamp, now) ? ExitAlpha(PaintedExitStrength(stamp, now)) : 0;
}

// The change and exit colours as the display settings show them, worked out again only when
// those settings change: every lit cell of every repaint asks for one.
struct ShownHighlightColors {
    QColor change;
    QColor exit;
    bool known = false;
    int displayMode = 0;
    double colorStrength = 0;
    HighContrastPalette palette;
};

// The returned object is shared and rewritten in place when the settings change. Callers copy a
// colour out before setting an alpha on it.
const ShownHighlightColors& HighlightColors() {
    static ShownHighlightColors kept;
    const DesignMetrics& metrics = CurrentDesignMetrics();
    const HighContrastPalette& palette = CurrentHighContrastPalette();
    if (!kept.known || kept.displayMode != metrics.displayMode ||
        kept.colorStrength != metrics.colorStrength || kept.palette != palette) {
        kept.change = AdjustColorForDisplay(QColor(87, 255, 115));
        kept.exit = AdjustColorForDisplay(QColor(255, 87, 95));
        kept.known = true;
        kept.displayMode = metrics.displayMode;
        kept.colorStrength = metrics.colorStrength;
        kept.palette = palette;
    }
    return kept;
}

// Lists the keys whose alpha differs from the one remembered in `painted`, and remembers the new
// alphas. A key not seen before starts at 0, so an entry too faint to show is not listed.
template <typename Map, typename AlphaOf>
void CollectPaintChanges(const Map& live,
                         std::unordered_map<ProcessKey, std::int32_t, ProcessKeyHash>& painted,
                         AlphaOf alphaOf, std::vector<ProcessKey>& listed) {
    // Updated in place: a fading highlight changes its alpha on every frame, and rebuilding the
    // map each time would allocate once per lit cell.
    for (const auto& entry : live) {
        const int alpha = alphaOf(entry);
        const auto [old, inserted] = painted.try_emplace(entry.first, 0);
        if (old->second != alpha) listed.push_back(entry.first);
        old->second = alpha;
    }
    // The predicate also does the listing. A key gone from `live` is listed once, so that its cell
    // is cleared, and then forgotten. A live key at alpha 0 was already listed above when it fell
    // to 0, so it goes quietly; what stays in the map is therefore non-zero.
    std::erase_if(painted, [&](const auto& old) {
        if (live.contains(old.first)) return old.second == 0;
        listed.push_back(old.first);
        return true;
    });
}

// Lists the keys of `onScreen` whose alpha differs from the painted one and remembers the new
// alphas; painted alphas of keys off screen are dropped.
template <typename Map, typename AlphaOf>
void CollectShownPaintChanges(std::span<const ProcessKey> onScreen, const Map& live,
                              std::unordered_map<ProcessKey, std::int32_t, ProcessKeyHash>& painted,
                              AlphaOf alphaOf, std::vector<ProcessKey>& listed) {
    // The binary search needs `onScreen` sorted by the key's own ordering. A key dropped here
    // counts as painted with 0 when it scrolls back, so a cell still lit is listed again.
    if (!painted.empty()) {
        std::erase_if(painted, [&](const auto& old) {
            return !std::binary_search(onScreen.begin(), onScreen.end(), old.first);
        });
    }
    if (live.empty() && painted.empty()) return;
    for (const ProcessKey& key : onScreen) {
        const auto found = live.find(key);
        const int alpha = found == live.end() ? 0 : alphaOf(*found);
        const auto old = painted.find(key);
        if ((old == painted.end() ? 0 : old->second) == alpha) continue;
        listed.push_back(key);
        // Alpha 0 at this point means a remembered entry exists: a missing one counts as 0 and was
        // skipped as equal above. The iterator given to erase is therefore valid.
        if (alpha == 0)
            painted.erase(old);
        else if (old != painted.end())
            old->second = alpha;
        else
            painted.emplace(key, alpha);
    }
}

}  // namespace

// The one time source for highlight and fade calculations here, in milliseconds. Stamps may only
// be compared with values from the same clock.
std::int64_t ProcessTableModel::Now() const { return clock_ ? clock_() : clock_timer_.elapsed(); }

// The exact strength, without the steps used for painting: intensity 0.9 halfway through the fade
// gives 0.45. A stamp later than now gives 0 here, whereas an exit fade with such a stamp counts
// as full.
double ProcessTableModel::StrengthAt(const Highlight& entry, std::int64_t now) const {
    const double fade =
        entry.stamp > now
            ? 0.0
            : std::clamp(1.0 - static_cast<double>(now - entry.stamp) / 1000.0 / kChangeFadeSeconds,
                         0.0, 1.0);
    return fade * std::clamp(entry.intensity, 0.0, 1.0);
}

void ProcessTableModel::PruneChangeHighlights(HighlightMap& map, std::int64_t now) const {
    std::erase_if(map, [&](const auto& entry) { return StrengthAt(entry.second, now) <= 0.0; });
}

// `changes` is how many cells of the same column changed earlier in this pass, so that a burst of
// changes lights up less and less: the first gets 1.0, the fourth 0.7, and from the tenth on 0.1.
// A cell still lit adds what is left of its old strength and starts anew: 0.2 left plus 0.7 gives
// 0.9, and 0.45 plus 0.7 is capped at 1.0.
void ProcessTableModel::ApplyHighlight(HighlightMap& map, const ProcessKey& key, int changes,
                                       std::int64_t now) const {
    double fresh = 1.0 - changes * 0.1;
    if (!(fresh > 0.1)) fresh = 0.1;
    const auto [entry, inserted] = map.try_emplace(key, Highlight{fresh, now});
    if (inserted) return;
    entry->second = Highlight{std::clamp(StrengthAt(entry->second, now) + fresh, 0.0, 1.0), now};
}

// Turning updates off empties the live maps but leaves the painted alphas alone, so the next
// collection still lists the lit cells for clearing. Exit fades are not affected.
void ProcessTableModel::SetHighlightUpdates(bool enabled) {
    highlight_updates_ = enabled;
    if (!enabled) {
        cpu_highlights_.clear();
        memory_highlights_.clear();
    }
}

// Lights the CPU and memory cells whose displayed text differs from the previous pass. Text is
// compared, not the raw figure: a move from 3.21 to 3.24 reads "3.2%" both times and lights
// nothing. The texts are kept up to date even while highlighting is off, so turning it on does not
// light up older changes.
void ProcessTableModel::UpdateChangeHighlights() {
    const std::int64_t now = Now();
    PruneChangeHighlights(cpu_highlights_, now);
    PruneChangeHighlights(memory_highlights_, now);
    int cpuChanges = 0;
    int memoryChanges = 0;
    // The count is raised after use, so the first changed row of a column gets full strength. CPU
    // and memory are counted separately.
    const auto note = [&](HighlightMap& map, int& changes, const ProcessKey& key, bool changed) {
        if (!changed) return;
        if (highlight_updates_) ApplyHighlight(map, key, changes, now);
        ++changes;
    };
    static const std::string kDash = "\u2014";
    for (auto& row : rows_) {
        if (row.free) continue;
        const ProcessCellRecord& cell = row.Shown();
        ProcessShownTexts& texts = row.texts;
        // Marking the texts invalid makes the row count as fresh if it later shows a running
        // process again, so it is not compared with stale texts.
        if (cell.exited || cell.groupRow) {
            texts.valid = false;
            continue;
        }
        const bool fresh = !texts.valid;
        texts.valid = true;
        // A text is formatted again only when the figure behind it moved.
        if (fresh || texts.cpu != cell.cpuPercent.value) {
            char buffer[64];
            std::string_view text = kDash;
            if (cell.cpuPercent.value) {
                // snprintf returns the length the whole text would have had, or a negative number
                // on failure. The clamp to 0..63 keeps the view inside the buffer in both cases.
                const int length =
                    std::snprintf(buffer, sizeof buffer, "%.1f%%", *cell.cpuPercent.value);
                text = std::string_view(buffer, static_cast<std::size_t>(
                                                    std::clamp(length, 0, int(sizeof buffer) - 1)));
            }
            // A fresh row counts as changed only once a first pass has finished. The initial fill
            // thus lights nothing, while a process that appears later lights both its cells.
            const bool changed = fresh ? texts_initialised_ : texts.cpuText != text;
            texts.cpuText.assign(text);
            texts.cpu = cell.cpuPercent.value;
            note(cpu_highlights_, cpuChanges, row.own.key, changed);
        }
        // These conditions only decide whether the text is formatted again. The percentage setting
        // and the physical total belong to them because they can alter the text while the row's
        // own figure stays the same; the highlight still depends on the text.
        if (fresh || !(texts.memory == cell.residentMemoryBytes) ||
            texts.percents != show_percents_ || texts.memoryTotal != physical_memory_total_) {
            QString text = MemoryText(cell);
            const bool changed = fresh ? texts_initialised_ : texts.memoryText != text;
            if (fresh || changed) texts.memoryText = std::move(text);
            texts.memory = cell.residentMemoryBytes;
            texts.percents = show_percents_;
            texts.memoryTotal = physical_memory_total_;
            note(memory_highlights_, memoryChanges, row.own.key, changed);
        }
    }
    // Set only after the loop, because every row of the first pass must still see it unset.
    texts_initialised_ = true;
    // Matches keys that no longer have a row and rows whose process has exited. Exited rows take
    // only the exit colour in BackgroundColor, so a change highlight would never show there.
    const auto gone = [&](const auto& entry) {
        const auto found = row_by_key_.find(entry.first);
        return found == row_by_key_.end() ||
               rows_[static_cast<std::size_t>(found->second)].own.exited;
    };
    std::erase_if(cpu_highlights_, gone);
    std::erase_if(memory_highlights_, gone);
}

// Pruning comes first: a highlight that has ended is then missing from the live map, and its key
// is listed once to be cleared. The call also records the new alphas as painted, so the caller has
// to repaint what it gets; a second call within the same step finds nothing to list.
ProcessHighlightChanges ProcessTableModel::CollectHighlights() {
    const std::int64_t now = Now();
    PruneChangeHighlights(cpu_highlights_, now);
    PruneChangeHighlights(memory_highlights_, now);
    ProcessHighlightChanges changes;
    const auto changeAlpha = [&](const auto& entry) {
        return ChangeAlpha(SteppedChangeStrength(entry.second.intensity, entry.second.stamp, now));
    };
    CollectPaintChanges(cpu_highlights_, painted_cpu_alpha_, changeAlpha, changes.cpu);
    CollectPaintChanges(memory_highlights_, painted_memory_alpha_, changeAlpha, changes.memory);
    CollectPaintChanges(
        exit_stamps_, painted_exit_alpha_,
        [&](const auto& entry) { return ExitStampAlpha(entry.second, now); }, changes.exited);
    return changes;
}

// Does the work of CollectHighlights for the visible rows alone and reuses the caller's lists.
// `onScreen` must be sorted. Both methods share the painted maps, so a call here forgets the
// alphas of rows out of view.
void ProcessTableModel::CollectShownHighlights(std::span<const ProcessKey> onScreen,
                                               ProcessHighlightChanges& into) {
    into.cpu.clear();
    into.memory.clear();
    into.exited.clear();
    // Ended highlights are not pruned here: their alpha is 0, and the next sample prunes them.
    const std::int64_t now = Now();
    const auto changeAlpha = [&](const auto& entry) {
        return ChangeAlpha(SteppedChangeStrength(entry.second.intensity, entry.second.stamp, now));
    };
    CollectShownPaintChanges(onScreen, cpu_highlights_, painted_cpu_alpha_, changeAlpha, into.cpu);
    CollectShownPaintChanges(onScreen, memory_highlights_, painted_memory_alpha_, changeAlpha,
                             into.memory);
    CollectShownPaintChanges(
        onScreen, exit_stamps_, painted_exit_alpha_,
        [&](const auto& entry) { return ExitStampAlpha(entry.second, now); }, into.exited);
}

// Counts entries, not strengths: a highlight that has run out but is not yet pruned still makes
// this true.
bool ProcessTableModel::HasHighlights() const {
    return !cpu_highlights_.empty() || !memory_highlights_.empty();
}

// Looks at exit fades only; change highlights do not count here.
bool ProcessTableModel::HasRecentChanges() const {
    const std::int64_t now = Now();
    return std::any_of(exit_stamps_.begin(), exit_stamps_.end(), [&](const auto& entry) {
        const auto strength = ExitStampStrength(entry.second, now);
        return strength && *strength > 0.0;
    });
}

// Milliseconds until a painted colour may next change, or none when nothing is fading. The change
// highlights share one step grid, so a single running one is enough to ask for its next step; each
// exit fade adds its own end.
std::optional<std::int64_t> ProcessTableModel::MsToNextHighlightStep() const {
    const std::int64_t now = Now();
    std::optional<std::int64_t> next;
    const auto sooner = [&next](std::int64_t ms) { next = next ? std::min(*next, ms) : ms; };
    // Highlights that ended are pruned only when collected: one still counts while it runs.
    const auto running = [now](const auto& entry) {
        return SteppedChangeStrength(entry.second.intensity, entry.second.stamp, now) > 0.0;
    };
    if (std::any_of(cpu_highlights_.begin(), cpu_highlights_.end(), running) ||
        std::any_of(memory_highlights_.begin(), memory_highlights_.end(), running))
        sooner(MsToNextFadeStep(now));
    for (const auto& [key, stamp] : exit_stamps_) {
        const auto strength = ExitStampStrength(stamp, now);
        // Stamps whose fade is over would otherwise give an end in the past and, through the floor
        // of 1, a wait of 1 ms on each call.
        if (!strength || !(*strength > 0.0)) continue;
        // The last step before five seconds is not the fade's end: the row's colour goes then.
        sooner(
            std::max<std::int64_t>(1, std::min(MsToNextExitStep(now), stamp + kExitFadeMs - now)));
    }
    return next;
}

// None stands both for a key without an exit stamp and for a fade that has run out.
std::optional<double> ProcessTableModel::ExitFadeStrengthAt(const ProcessKey& key,
                                                            std::int64_t now) const {
    const auto found = exit_stamps_.find(key);
    if (found == exit_stamps_.end()) return std::nullopt;
    return ExitStampStrength(found->second, now);
}

std::optional<double> ProcessTableModel::ExitFadeStrength(const ProcessKey& key) const {
    return ExitFadeStrengthAt(key, Now());
}

int ProcessTableModel::ExitFadeAlpha(const ProcessKey& key) const {
    return ExitFadeAlphaAt(key, Now());
}

int ProcessTableModel::ExitFadeAlphaAt(const ProcessKey& key, std::int64_t now) const {
    const auto found = exit_stamps_.find(key);
    return found == exit_stamps_.end() ? 0 : ExitStampAlpha(found->second, now);
}

// Uses the same stepped strength and rounding as the collecting methods, so the colour shown
// matches the alpha they compare. The result is an invalid colour for other columns, unlit cells
// and alpha 0.
QColor ProcessTableModel::ChangeHighlightColor(const ProcessKey& key, int column) const {
    const HighlightMap* map = column == kCpuColumn      ? &cpu_highlights_
                              : column == kMemoryColumn ? &memory_highlights_
                                                        : nullptr;
    if (!map) return {};
    const auto found = map->find(key);
    if (found == map->end()) return {};
    const int alpha =
        ChangeAlpha(SteppedChangeStrength(found->second.intensity, found->second.stamp, Now()));
    if (alpha == 0) return {};
    QColor color = HighlightColors().change;
    color.setAlpha(alpha);
    return color;
}

// An exited row is coloured in whichever column is asked for, a running one only under CPU and
// memory. An empty variant means no background.
QVariant ProcessTableModel::BackgroundColor(const ProcessCellRecord& cell, int column) const {
    if (!cell.exited) {
        if (column != kCpuColumn && column != kMemoryColumn) return {};
        const QColor color = ChangeHighlightColor(cell.key, column);
        return color.isValid() ? QVariant(color) : QVariant();
    }
    const int alpha = ExitFadeAlpha(cell.key);
    if (alpha == 0) return {};
    QColor color = HighlightColors().exit;
    color.setAlpha(alpha);
    return color;
}

}  // namespace kavo::host::linux_client
