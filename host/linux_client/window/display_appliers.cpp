/*
 * Pushes the visual settings (frame rate, glow strength and display colour) out to the widgets
 * that draw with them. A new frame rate goes to the surfaces, the branding widget and the two glow
 * timers first, and then to the graph timeline, whose clock is decided again last. Pages and rail
 * parts that do not exist are skipped.
 */
#include <QListWidget>
#include <QTimer>
#include <algorithm>
#include <array>

#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/pages/processes/processes_page.h"
#include "host/linux_client/remote/icon_descriptors.h"
#include "host/linux_client/widgets/branding_widget.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/display_levels.h"
#include "host/linux_client/window/appearance.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
// Either entry is null when its page does not exist, so callers test before use. The self-test
// reads the same pair to check that a locked window stops them.
std::array<QTimer*, 2> GlowClocks(const TypedPages& pages) {
    return {pages.processes ? pages.processes->HighlightClock() : nullptr,
            pages.summary ? pages.summary->TopLists().RankGlowClock() : nullptr};
}

void TaskManagerWindow::ApplyVisualFrameRate() {
    // Clamped while still unsigned, so a huge stored value cannot turn negative in the conversion
    // to int.
    const int rate = int(std::min<std::uint32_t>(liveSettings_.visualFrameRate, 1000));
    surfaces_.ApplyFrameRate(rate);
    if (rail_.branding) rail_.branding->SetFrameRate(rate);
    for (QTimer* timer : GlowClocks(typedPages_)) {
        if (!timer) continue;
        // A positive rate changes the interval alone, which leaves a resting timer at rest.
        if (rate > 0) {
            timer->setInterval(AnimationClockIntervalMs(rate));
        } else {
            timer->stop();
        }
    }
    // With animation off a graph never rests between two sample positions.
    if (rate == 0 && timeline_.scrollPosition != 0) {
        timeline_.CatchUp();
        SetGraphScrollPhase();
    }
    timeline_.scrollClock.restart();
    // Ends in UpdateGraphScrollClock, which starts or stops the frame clock under the new rate.
    ApplyGraphPixelsPerUpdate();
}

void TaskManagerWindow::ApplyDisplaySaturation() {
    const double strength =
        GlowStrength(int(std::min<std::uint32_t>(liveSettings_.visualBloomLevel, 11)),
                     CurrentHighContrastPalette().active, IsLightUntintedDisplay(this));
    // The readouts get the glow scaled by the colour strength; the surfaces get it unscaled.
    const double readout = strength * ReadoutSaturationFactor(CurrentDesignMetrics().colorStrength);
    if (typedPages_.summary) typedPages_.summary->SetReadoutBloom(readout);
    surfaces_.ApplyGlow(strength);
    if (typedPages_.performance) typedPages_.performance->RepaintDeviceRows();
}

// Renders every icon and tinted text of the window again after the display colour, its
// strength, high contrast or the theme changed.
void TaskManagerWindow::ApplyDisplayColor() {
    RetintWidgetTree(this);
    if (rail_.branding) rail_.branding->RefreshForPalette();
    if (rail_.list) {
        // Rail icons are item data, not widgets, so they are rendered again here from the page
        // number kept under Qt::UserRole.
        for (int row = 0; row < rail_.list->count(); ++row) {
            QListWidgetItem* item = rail_.list->item(row);
            item->setData(Qt::DecorationRole,
                          RenderTintedIcon(PageIconSpec(item->data(Qt::UserRole).toInt())));
        }
    }
    update();
}

}  // namespace kavo::host::linux_client
