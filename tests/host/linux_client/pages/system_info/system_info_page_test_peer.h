#pragma once

#include <QString>
#include <set>
#include <vector>

#include "host/linux_client/pages/system_info/system_info_page.h"

namespace kavo::host::linux_client {

// Reaches the System Info page's private state: its catalogue, the category it is to show and
// the groups the user keeps expanded.
struct SystemInfoPageTestPeer {
    static std::vector<SystemInfoSection>& Catalog(SystemInfoPage& page) { return page.catalog_; }
    static QString& PendingCategory(SystemInfoPage& page) { return page.pendingCategory_; }
    static std::set<QString>& ExpandedKeys(SystemInfoPage& page) { return page.expandedKeys_; }
};

}  // namespace kavo::host::linux_client
