/*
 * Maps page positions to style words and the saved start-page choice to a page position; the range
 * tests depend on the numeric order of PageIndex.
 */
#include "host/linux_client/pages/page_index.h"

#include <cstddef>
#include <iterator>

namespace kavo::host::linux_client {

QString PageSurfaceWord(int index) {
    if (index == kSummaryPage) return QStringLiteral("summary");
    if (index >= kSystemInfoPage && index <= kServicesPage) return QStringLiteral("content");
    if (index >= kPowerPage && index <= kBenchmarksPage) return QStringLiteral("panel");
    // Performance (1), Processes (2) and Settings (14) match no test above, as does an index
    // outside the enum.
    return QStringLiteral("chrome");
}

int DefaultPageIndex(core::DefaultPage page) {
    // Indexed by core::DefaultPage; App history has no page of its own and opens Summary.
    static constexpr int kPages[] = {kSummaryPage, kProcessesPage, kPerformancePage, kSummaryPage,
                                     kStartupPage, kUsersPage,     kSystemInfoPage,  kServicesPage};
    // The unsigned cast turns a negative value into a huge index, so one upper-bound test covers
    // both ends.
    const auto index = std::size_t(page);
    return index < std::size(kPages) ? kPages[index] : kSummaryPage;
}

}  // namespace kavo::host::linux_client
