#include "host/linux_client/pages/page_index.h"

namespace kavo::host::linux_client {

QString PageSurfaceWord(int index) {
    if (index == kSummaryPage) return QStringLiteral("summary");
    if (index >= kSystemInfoPage && index <= kServicesPage) return QStringLiteral("content");
    if (index >= kPowerPage && index <= kBenchmarksPage) return QStringLiteral("panel");
    return QStringLiteral("chrome");
}

int DefaultPageIndex(core::DefaultPage page) {
    switch (page) {
        case core::DefaultPage::processes:
            return kProcessesPage;
        case core::DefaultPage::performance:
            return kPerformancePage;
        case core::DefaultPage::startup:
            return kStartupPage;
        case core::DefaultPage::users:
            return kUsersPage;
        case core::DefaultPage::details:
            return kSystemInfoPage;
        case core::DefaultPage::services:
            return kServicesPage;
        default:
            return kSummaryPage;
    }
}

}  // namespace kavo::host::linux_client
