#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "core/model/system_snapshot.h"
#include "host/linux_client/format/system_info_rows.h"

namespace kavo::host::linux_client {

struct SystemInfoCategory {
    QString id;  // as the --system-info-category option names it
    QString title;
    std::vector<SystemInfoRow> rows;
};

struct SystemInfoSection {
    QString title;
    std::vector<SystemInfoCategory> categories;
};

// The catalogue of the System Info page for one snapshot, sections in display order.
std::vector<SystemInfoSection> BuildSystemInfoCatalog(const core::SystemSnapshot& snapshot);

// Every category id of the catalogue, in catalogue order.
QStringList SystemInfoCategoryIds(const std::vector<SystemInfoSection>& catalog);

}  // namespace kavo::host::linux_client
