#include <QRegion>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTimer>
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/pages/summary/summary_rank_glow.h"
#include "host/linux_client/pages/summary/summary_top_lists.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/display_levels.h"
#include "host/linux_client/widgets/fade_steps.h"
#include "host/linux_client/widgets/rank_glow_delegate.h"

// The top list's rank glow: the colour behind each row, and the fade clock
// that repaints only the rows whose glow changed.
namespace kavo::host::linux_client {
namespace {

const QColor kRankGlowGreen(0x57, 0xFF, 0x73);
const QColor kRankGlowRed(0xFF, 0x5F, 0x57);

QColor RankGlowPaint(const QColor& base, int alpha) {
    if (alpha <= 0) return {};
    // Asked for every glowing cell on every step of a fade: the two colours are adjusted once
    // for each state of the display settings.
    struct Adjusted {
        QRgb base = 0;
        double colorStrength = -1;
        int displayMode = -1;
        QColor color;
    };
    static Adjusted kept[2];
    const HighContrastPalette& contrast = CurrentHighContrastPalette();
    const DesignMetrics& metrics = CurrentDesignMetrics();
    QColor color;
    Adjusted& slot = kept[base == kRankGlowGreen ? 0 : 1];
    if (contrast.active) {
        color = AdjustColorForDisplay(base);
    } else {
        if (slot.base != base.rgba() || slot.colorStrength != metrics.colorStrength ||
            slot.displayMode != metrics.displayMode || !slot.color.isValid()) {
            slot = {base.rgba(), metrics.colorStrength, metrics.displayMode,
                    AdjustColorForDisplay(base)};
        }
        color = slot.color;
    }
    color.setAlpha(alpha);
    return color;
}

}  // namespace

void SummaryTopListPanel::UpdateRankGlow(const std::vector<ProcessAttributionRow>& rows,
                                         bool inspecting) {
    rankGlow_.Update(rows, inspecting, parts_.inspector.Inspection().Series(),
                     parts_.settings().highlightProcessUpdates, SummaryNowMs());
    AnimateRankGlow();
}

QColor SummaryTopListPanel::RankGlowColorForPid(std::uint32_t pid) const {
    return RankGlowPaint(kRankGlowGreen, rankGlow_.GreenAlpha(pid, SummaryNowMs()));
}

QColor SummaryTopListPanel::RankGlowColor(int row) const {
    if (!summary_top_table_) return {};
    const QTableWidgetItem* item = summary_top_table_->item(row, 0);
    if (!item) return {};
    return RankGlowColorOfItem(*item, item->data(Qt::UserRole).toUInt(), SummaryNowMs());
}

QColor SummaryTopListPanel::RankGlowColorOfItem(const QTableWidgetItem& item, std::uint32_t pid,
                                                std::int64_t now) const {
    if (!item.data(kTopListDepartingRole).toBool())
        return RankGlowPaint(kRankGlowGreen, rankGlow_.GreenAlpha(pid, now));
    const std::uint64_t start = item.data(Qt::UserRole + 1).toULongLong();
    double level = 0.0;
    if (const auto departed = departingTopRows_.DepartureTime({pid, start})) {
        level = DepartedRowLevel(*departed, now);
    } else if (const auto exited = RankGlowStrength(core::ProcessKey{pid, start, std::nullopt})) {
        level = *exited;
    } else {
        return {};
    }
    return RankGlowPaint(kRankGlowRed, DepartingGlowAlpha(level));
}

std::optional<double> SummaryTopListPanel::RankGlowStrength(const core::ProcessKey& key) const {
    const auto exited = exited_at_times_.find(key);
    if (exited == exited_at_times_.end()) return std::nullopt;
    return ExitedGlowStrength(exited->second, SummaryNowMs());
}

void SummaryTopListPanel::AnimateRankGlow() {
    QTableWidget* table = summary_top_table_;
    if (!table) return;
    const std::int64_t now = SummaryNowMs();
    rankGlow_.DropFaded(now);
    std::unordered_map<std::uint32_t, int>& painted = rankGlow_.PaintedAlpha();
    // This step's alpha of each glowing row's pid, the first row of a pid counting; kept from
    // step to step for its storage. The painted alphas are compared with the last step's until
    // every row has been seen.
    std::vector<std::pair<std::uint32_t, int>>& next = rankGlowNextAlpha_;
    next.clear();
    bool departingVisible = false;
    // The changed rows' bands, handed to the view at once.
    std::vector<QRect>& bands = rankGlowBands_;
    bands.clear();
    QWidget* viewport = table->viewport();
    // Only the row's glow band changes as it fades.
    if (!rankGlowFontHeight_ || table->font() != rankGlowFont_) {
        rankGlowFont_ = table->font();
        rankGlowFontHeight_ = table->fontMetrics().height();
    }
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, 0);
        if (!item) continue;
        const std::uint32_t pid = item->data(Qt::UserRole).toUInt();
        const QColor color = RankGlowColorOfItem(*item, pid, now);
        const auto before = painted.find(pid);
        const int last = before == painted.end() ? 0 : before->second;
        int alpha = 0;
        if (color.isValid() && color.alpha() > 0) {
            alpha = color.alpha();
            if (std::none_of(next.begin(), next.end(),
                             [pid](const auto& entry) { return entry.first == pid; }))
                next.emplace_back(pid, alpha);
            if (item->data(kTopListDepartingRole).toBool()) departingVisible = true;
        } else if (!color.isValid() && before == painted.end()) {
            continue;
        }
        if (alpha != last) {
            const int height = table->rowHeight(row);
            const int inset = RankGlowDelegate::BandInset(height, *rankGlowFontHeight_);
            const QRect band(0, table->rowViewportPosition(row) + inset, viewport->width(),
                             height - 2 * inset);
            if (!band.isEmpty()) bands.push_back(band);
        }
    }
    // Updated in place: a row that keeps glowing keeps its entry rather than having it freed
    // and made again on every step.
    std::erase_if(painted, [&next](const auto& entry) {
        return std::none_of(next.begin(), next.end(),
                            [&entry](const auto& glowing) { return glowing.first == entry.first; });
    });
    for (const auto& [pid, alpha] : next) painted.insert_or_assign(pid, alpha);
    if (!bands.empty()) {
        // Rows lie one under another: their bands, in order, make the region as they are.
        std::sort(bands.begin(), bands.end(),
                  [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
        QRegion changed;
        changed.setRects(bands.data(), int(bands.size()));
        if (summaryTopGlow_) summaryTopGlow_->ExpectGlowStep(changed);
        viewport->update(changed);
    }

    rankGlowSteppedAt_ = now;
    rankGlowFading_ = false;
    const int rate = int(std::min<std::uint32_t>(parts_.settings().visualFrameRate, 1000));
    if (rate == 0) {
        if (rankGlowTimer_ && rankGlowTimer_->isActive()) rankGlowTimer_->stop();
        return;
    }
    if (parts_.windowPresent && parts_.windowPresent() &&
        (rankGlow_.HasGlows() || departingVisible)) {
        rankGlowFading_ = true;
        const int interval = AnimationClockIntervalMs(rate);
        const int frame = parts_.frameClockInterval ? parts_.frameClockInterval() : 0;
        if (frame > 0 && frame <= interval) {
            // The graphs' frame clock ticks at least as often: stepping on its ticks lets a
            // fade step and a graph step share one repaint of the window.
            if (rankGlowTimer_ && rankGlowTimer_->isActive()) rankGlowTimer_->stop();
            return;
        }
        if (!rankGlowTimer_) {
            rankGlowTimer_ = new QTimer(&parts_.lifetime);
            rankGlowTimer_->setObjectName(QStringLiteral("RankGlowTimer"));
            rankGlowTimer_->setInterval(interval);
            QObject::connect(rankGlowTimer_, &QTimer::timeout, &parts_.lifetime, [this] {
                // Every glow changes only at a grid line: a tick before the next one has
                // nothing to step.
                if (FadeGridStep(SummaryNowMs()) != FadeGridStep(rankGlowSteppedAt_))
                    AnimateRankGlow();
            });
        }
        if (!rankGlowTimer_->isActive()) rankGlowTimer_->start();
    } else if (rankGlowTimer_ && rankGlowTimer_->isActive()) {
        rankGlowTimer_->stop();
    }
}

void SummaryTopListPanel::OnFrameClockTick() {
    if (!rankGlowFading_) return;
    const int rate = int(std::min<std::uint32_t>(parts_.settings().visualFrameRate, 1000));
    const int interval = AnimationClockIntervalMs(rate);
    const int frame = parts_.frameClockInterval ? parts_.frameClockInterval() : 0;
    // A clock that stopped or slowed hands the fade back to its own clock.
    if (rate == 0 || frame == 0 || frame > interval) {
        AnimateRankGlow();
        return;
    }
    // The first tick after each line of the fade grid: the glows change only there, and a
    // tick shorter than a grid step misses none.
    if (FadeGridStep(SummaryNowMs()) == FadeGridStep(rankGlowSteppedAt_)) return;
    AnimateRankGlow();
}

}  // namespace kavo::host::linux_client
