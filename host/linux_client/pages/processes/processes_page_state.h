#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "host/linux_client/page_kit/prompt.h"
#include "host/linux_client/pages/processes/process_affinity.h"
#include "host/linux_client/processes/process_filter_proxy.h"
#include "host/linux_client/processes/process_table_model.h"
#include "host/linux_client/processes/process_tree_view.h"
#include "host/linux_client/widgets/detail_pane_widget.h"

class QAction;

namespace kavo::host::linux_client {

// Rows the user (or the default expansion rule) collapsed on the Processes page.
struct CollapsedProcessRows {
    ProcessKeySet processes;
    std::set<std::uint32_t> groups;
};

// The entries of one process menu, so the chosen one can be recognised; an entry the menu
// variant does not offer stays null.
struct ProcessMenuActions {
    QAction* details = nullptr;
    QAction* terminate = nullptr;
    QAction* forceTerminate = nullptr;
    QAction* endTree = nullptr;
    QAction* forceQuitTree = nullptr;
    QAction* suspend = nullptr;
    QAction* resume = nullptr;
    QAction* niceNormal = nullptr;
    QAction* niceLow = nullptr;
    QAction* niceLowest = nullptr;
    QAction* createSample = nullptr;
    QAction* allProcessors = nullptr;
    QAction* openFileLocation = nullptr;
    QAction* searchOnline = nullptr;
    QAction* copyName = nullptr;
    QAction* values = nullptr;
    QAction* percents = nullptr;
    QAction* processTree = nullptr;
    QAction* smoothCpu = nullptr;
    QAction* showExited = nullptr;
    QAction* expandAll = nullptr;
    QAction* collapseAll = nullptr;
    QAction* kill = nullptr;
    QAction* follow = nullptr;
    std::vector<std::pair<QAction*, std::int32_t>> signalEntries;
    std::vector<std::pair<QAction*, std::int32_t>> processorEntries;
};

// The search page every "Search online" entry opens; the text becomes the value of "q".
inline constexpr const char* kWebSearchPrefix = "https://www.bing.com/search?q=";

// The search address for `text`: every UTF-8 byte but unreserved ones percent-encoded.
QString BuildWebSearchUrl(const QString& prefix, const QString& text);

struct DefaultCollapseCandidate {
    core::ProcessKey key;
    std::int32_t processClass = 0;
    bool hasBackgroundChild = false;
};

// Processes that start collapsed the first time they are listed: applications, and parents of
// a child of their own class.
std::vector<DefaultCollapseCandidate> ComputeDefaultCollapseCandidates(
    const std::vector<core::ProcessSnapshot>& processes);

}  // namespace kavo::host::linux_client
