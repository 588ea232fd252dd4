/*
 * Gathers helpers the window leans on: text keys for session rows and devices, moving a block
 * within a list of strings, the starting size of the window, and small clipboard, raising and
 * focus actions. The key and list functions are pure and work on copies. RestoreWindowGeometry is
 * the one that reads window state, taking a launch size first, then the stored geometry, then a
 * scaled design size.
 */
#include "host/linux_client/window/window_utilities.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/model/enumeration_words.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/focus_ring.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
namespace {

constexpr int kWindowDesignHeight = 880;
// Indexed by the launch option's size choice; a choice outside 0 to 2 falls back to the first
// width.
constexpr int kWindowDesignWidths[] = {1483, 760, 1920};  // normal, narrow, wide
// A stored geometry longer than this is not one the window wrote.
constexpr std::size_t kMaxStoredGeometryBytes = 65536;

}  // namespace

// Session 2 with discriminator 0 and account "ann" gives "session|2|0|3:ann"; the length counts
// bytes, not characters.
std::string SessionRowKey(const core::SessionKey& key) {
    const auto& [number, discriminator, account] = key;
    return "session|" + std::to_string(number) + "|" + std::to_string(discriminator) + "|" +
           std::to_string(account.size()) + ":" + account;
}

std::string SessionRowKey(const core::SessionSnapshot& session) {
    return SessionRowKey(
        core::SessionKey{session.sessionNumber, session.discriminator, session.accountName});
}

std::vector<std::string> DeviceOrderKeys(const core::DeviceSnapshot* devices, std::size_t count) {
    std::vector<std::string> keys;
    keys.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        keys.push_back(core::DeviceKindName(devices[i].key.kind) + ":" + devices[i].key.id);
    return keys;
}

std::vector<std::string> MoveStringBlock(const std::string* items, std::size_t count,
                                         std::size_t first, std::size_t last,
                                         std::size_t destination) {
    std::vector<std::string> result(items, items + count);
    // An empty list also leaves here, since any last is then at or past count.
    if (last >= count || destination > count || first > last) return result;
    // A destination inside the block, or just after it, would leave the order as it is.
    if (destination >= first && destination <= last + 1) return result;
    const auto begin = result.begin();
    // Either way only the span between block and destination is rotated. With a b c d e and block
    // 1 to 2, destination 0 gives b c a d e and destination 4 gives a d b c e.
    if (destination < first) {
        std::rotate(begin + std::ptrdiff_t(destination), begin + std::ptrdiff_t(first),
                    begin + std::ptrdiff_t(last + 1));
    } else {
        std::rotate(begin + std::ptrdiff_t(first), begin + std::ptrdiff_t(last + 1),
                    begin + std::ptrdiff_t(destination));
    }
    return result;
}

void TaskManagerWindow::RestoreWindowGeometry() {
    const int sizeChoice = launchOptions_.windowSize.value_or(0);
    const int designWidth =
        kWindowDesignWidths[sizeChoice >= 0 && sizeChoice <= 2 ? sizeChoice : 0];
    // A size asked for at launch wins over the stored geometry, which is then not even read.
    if (!launchOptions_.windowSize) {
        const std::string stored =
            WindowSettingString(liveSettings_.extraStrings, "mainWindowGeometry");
        if (!stored.empty() && stored.size() <= kMaxStoredGeometryBytes) {
            const QByteArray text = QByteArray::fromStdString(stored);
            // fromBase64 skips invalid characters by default, so encoding the bytes again and
            // comparing is what exposes a text with stray ones.
            const QByteArray bytes = QByteArray::fromBase64(text);
            // Only a text the window itself could have written is trusted.
            if (!bytes.isEmpty() && bytes.toBase64() == text && restoreGeometry(bytes)) return;
        }
    }
    // Reached only when no stored geometry was applied; a restored window returns above and leaves
    // this flag untouched.
    mayGrowToFitSummary_ = !launchOptions_.automation;
    const double scale = CurrentDesignMetrics().uiScale;
    int height = int(std::lround(kWindowDesignHeight * scale));
    int width = int(std::lround(designWidth * scale));
    const QScreen* screen = this->screen();
    if (!launchOptions_.automation && screen) {
        const QRect available = screen->availableGeometry();
        // The screen caps the scaled size, but the design size is the floor and is applied last.
        // At scale 1.5 the height of 1320 shrinks to 1040 on a screen with 1040 available, yet
        // stays 880 where only 800 are.
        height = std::max(std::min(height, available.height()), kWindowDesignHeight);
        width = std::max(std::min(width, available.width()), designWidth);
    }
    resize(width, height);
}

void CopyTextToClipboard(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

void ShowRaiseAndActivate(QWidget* window) {
    if (!window) return;
    // show() alone does not clear the minimised state, so that case needs showNormal().
    if (window->isMinimized()) {
        window->showNormal();
    } else {
        window->show();
    }
    window->raise();
    window->activateWindow();
}

void EnableKeyboardFocusRing(QWidget* widget, int radius) {
    if (!widget) return;
    // TabFocus leaves out click focus, so a mouse click does not move the focus here.
    widget->setFocusPolicy(Qt::TabFocus);
    AttachKeyboardFocusRing(widget, radius);
}

}  // namespace kavo::host::linux_client
