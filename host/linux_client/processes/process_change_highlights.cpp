// Change highlights and exit fades of the process table: which cells light up, how strongly,
// and which of them the window must repaint.
#include <algorithm>
#include <cstdio>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/processes/process_table_model.h"

namespace kavo::host::linux_client {

using core::ProcessKey;

namespace {

constexpr double kChangeFadeSeconds = 1.3;
constexpr double kExitFadeSeconds = 5.0;

int ChangeAlpha(double strength) { return std::min(117, static_cast<int>(strength * 117.3 + 0.5)); }

template <typename Map, typename AlphaOf>
void CollectPaintChanges(const Map& live, std::unordered_map<ProcessKey, std::int32_t,
                                                             ProcessKeyHash>& painted,
                         AlphaOf alphaOf, std::vector<ProcessKey>& listed) {
    std::unordered_map<ProcessKey, std::int32_t, ProcessKeyHash> next;
    next.reserve(live.size());
    for (const auto& entry : live) {
        const int alpha = alphaOf(entry);
        if (alpha != 0) next.emplace(entry.first, alpha);
        const auto old = painted.find(entry.first);
        if (old == painted.end() ? alpha != 0 : old->second != alpha) listed.push_back(entry.first);
    }
    for (const auto& old : painted) {
        if (!live.contains(old.first)) listed.push_back(old.first);
    }
    painted = std::move(next);
}

}  // namespace

std::int64_t ProcessTableModel::Now() const {
    return clock_ ? clock_() : clock_timer_.elapsed();
}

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

void ProcessTableModel::ApplyHighlight(HighlightMap& map, const ProcessKey& key, int changes,
                                       std::int64_t now) const {
    double fresh = 1.0 - changes * 0.1;
    if (!(fresh > 0.1)) fresh = 0.1;
    const auto [entry, inserted] = map.try_emplace(key, Highlight{fresh, now});
    if (inserted) return;
    entry->second = Highlight{std::clamp(StrengthAt(entry->second, now) + fresh, 0.0, 1.0), now};
}

void ProcessTableModel::SetHighlightUpdates(bool enabled) {
    highlight_updates_ = enabled;
    if (!enabled) {
        cpu_highlights_.clear();
        memory_highlights_.clear();
    }
}

void ProcessTableModel::UpdateChangeHighlights() {
    const std::int64_t now = Now();
    PruneChangeHighlights(cpu_highlights_, now);
    PruneChangeHighlights(memory_highlights_, now);
    int cpuChanges = 0;
    int memoryChanges = 0;
    const std::uint64_t pass = ++text_pass_;
    const auto note = [&](TextMap& last, HighlightMap& map, int& changes, const ProcessKey& key,
                          auto&& text) {
        auto [entry, inserted] = last.try_emplace(key);
        const bool changed = inserted ? texts_initialised_ : entry->second.text != text;
        if (inserted || changed) entry->second.text = QString(text);
        entry->second.pass = pass;
        if (changed) {
            if (highlight_updates_) ApplyHighlight(map, key, changes, now);
            ++changes;
        }
    };
    for (const auto& row : rows_) {
        if (row.free || row.shown.exited || row.shown.groupRow) continue;
        const auto& key = row.own.key;
        if (row.shown.cpuPercent.value) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.1f%%", *row.shown.cpuPercent.value);
            note(last_cpu_texts_, cpu_highlights_, cpuChanges, key, QLatin1StringView(buffer));
        } else {
            static const QString kDash = QStringLiteral("\u2014");
            note(last_cpu_texts_, cpu_highlights_, cpuChanges, key, kDash);
        }
        note(last_memory_texts_, memory_highlights_, memoryChanges, key, MemoryText(row.shown));
    }
    const auto stale = [pass](const auto& entry) { return entry.second.pass != pass; };
    std::erase_if(last_cpu_texts_, stale);
    std::erase_if(last_memory_texts_, stale);
    texts_initialised_ = true;
    const auto gone = [&](const auto& entry) {
        const auto found = row_by_key_.find(entry.first);
        return found == row_by_key_.end() ||
               rows_[static_cast<std::size_t>(found->second)].own.exited;
    };
    std::erase_if(cpu_highlights_, gone);
    std::erase_if(memory_highlights_, gone);
}

ProcessHighlightChanges ProcessTableModel::CollectHighlights() {
    const std::int64_t now = Now();
    PruneChangeHighlights(cpu_highlights_, now);
    PruneChangeHighlights(memory_highlights_, now);
    ProcessHighlightChanges changes;
    const auto changeAlpha = [&](const auto& entry) {
        return ChangeAlpha(StrengthAt(entry.second, now));
    };
    CollectPaintChanges(cpu_highlights_, painted_cpu_alpha_, changeAlpha, changes.cpu);
    CollectPaintChanges(memory_highlights_, painted_memory_alpha_, changeAlpha, changes.memory);
    CollectPaintChanges(
        exit_stamps_, painted_exit_alpha_,
        [&](const auto& entry) {
            const auto strength = ExitFadeStrengthAt(entry.first, now);
            return strength ? static_cast<int>(*strength * 0.3 * 255 + 0.5) : 0;
        },
        changes.exited);
    return changes;
}

bool ProcessTableModel::HasHighlights() const {
    return !cpu_highlights_.empty() || !memory_highlights_.empty();
}

bool ProcessTableModel::HasRecentChanges() const {
    const std::int64_t now = Now();
    return std::any_of(exit_stamps_.begin(), exit_stamps_.end(), [&](const auto& entry) {
        const auto strength = ExitFadeStrengthAt(entry.first, now);
        return strength && *strength > 0.0;
    });
}

std::optional<double> ProcessTableModel::ExitFadeStrengthAt(const ProcessKey& key,
                                                            std::int64_t now) const {
    const auto found = exit_stamps_.find(key);
    if (found == exit_stamps_.end()) return std::nullopt;
    if (found->second >= now) return 1.0;
    const double x = static_cast<double>(now - found->second) / 1000.0;
    if (x <= 0.0) return 1.0;
    if (x >= kExitFadeSeconds) return std::nullopt;
    const double strength = 1.0 - x / kExitFadeSeconds;
    if (!(strength > 0.0)) return std::nullopt;
    return strength;
}

std::optional<double> ProcessTableModel::ExitFadeStrength(const ProcessKey& key) const {
    return ExitFadeStrengthAt(key, Now());
}

int ProcessTableModel::ExitFadeAlpha(const ProcessKey& key) const {
    const auto strength = ExitFadeStrength(key);
    return strength ? std::min(77, static_cast<int>(*strength * 0.3 * 255 + 0.5)) : 0;
}

QColor ProcessTableModel::ChangeHighlightColor(const ProcessKey& key, int column) const {
    const HighlightMap* map = column == kCpuColumn      ? &cpu_highlights_
                              : column == kMemoryColumn ? &memory_highlights_
                                                        : nullptr;
    if (!map) return {};
    const auto found = map->find(key);
    if (found == map->end()) return {};
    const int alpha = ChangeAlpha(StrengthAt(found->second, Now()));
    if (alpha == 0) return {};
    QColor color = AdjustColorForDisplay(QColor(87, 255, 115));
    color.setAlpha(alpha);
    return color;
}

QVariant ProcessTableModel::BackgroundColor(const ProcessCellRecord& cell, int column) const {
    if (!cell.exited) {
        if (column != kCpuColumn && column != kMemoryColumn) return {};
        const QColor color = ChangeHighlightColor(cell.key, column);
        return color.isValid() ? QVariant(color) : QVariant();
    }
    const int alpha = ExitFadeAlpha(cell.key);
    if (alpha == 0) return {};
    QColor color = AdjustColorForDisplay(QColor(255, 87, 95));
    color.setAlpha(alpha);
    return color;
}

}  // namespace kavo::host::linux_client
