/*
 * Sets the window's first size, either from the geometry saved in the settings or from a design
 * size times the text scale. A size given at launch bypasses the saved geometry, and a saved text
 * that fails a check falls through to the design size.
 */
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/window/task_manager_window.h"
#include "host/linux_client/window/window_settings.h"

namespace kavo::host::linux_client {
namespace {

constexpr int kWindowDesignHeight = 880;
constexpr int kWindowDesignWidths[] = {1483, 760, 1920};  // normal, narrow, wide
// A stored geometry longer than this is not one the window wrote.
constexpr std::size_t kMaxStoredGeometryBytes = 65536;

}  // namespace

void TaskManagerWindow::RestoreWindowGeometry() {
    const int sizeChoice = launchOptions_.windowSize.value_or(0);
    // An unknown choice falls back to the normal width instead of indexing past the array.
    const int designWidth =
        kWindowDesignWidths[sizeChoice >= 0 && sizeChoice <= 2 ? sizeChoice : 0];
    if (!launchOptions_.windowSize) {
        const std::string stored =
            WindowSettingString(liveSettings_.extraStrings, "mainWindowGeometry");
        if (!stored.empty() && stored.size() <= kMaxStoredGeometryBytes) {
            const QByteArray text = QByteArray::fromStdString(stored);
            const QByteArray bytes = QByteArray::fromBase64(text);
            // Only a text the window itself could have written is trusted.
            if (!bytes.isEmpty() && bytes.toBase64() == text && restoreGeometry(bytes)) return;
        }
    }
    // Reached when no saved geometry was applied, so a restored size is not marked as free to
    // grow.
    mayGrowToFitSummary_ = !launchOptions_.automation;
    const double scale = CurrentDesignMetrics().uiScale;
    int height = int(std::lround(kWindowDesignHeight * scale));
    int width = int(std::lround(designWidth * scale));
    const QScreen* screen = this->screen();
    // Automation keeps the computed size whatever the screen. Otherwise the screen limits it,
    // though not below the unscaled design: narrow at scale 1.25 is 950 x 1100, and 1040 available
    // pixels of height make it 950 x 1040.
    if (!launchOptions_.automation && screen) {
        const QRect available = screen->availableGeometry();
        height = std::max(std::min(height, available.height()), kWindowDesignHeight);
        width = std::max(std::min(width, available.width()), designWidth);
    }
    resize(width, height);
}

}  // namespace kavo::host::linux_client
