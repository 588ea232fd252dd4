#pragma once

#include <QSet>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/inventory_records.h"
#include "core/model/observed_value.h"
#include "host/linux_client/pages/installed_apps/uninstall_plan.h"

// The Installed Apps page's rows: the texts each census record is shown with, the key that finds
// the same application in the next census, which rows the filter shows, the counts, and what a
// removal is asked for.
namespace kavo::host::linux_client {

struct InstalledAppRow {
    QString name;
    QString versionText;
    QString publisherText;
    QString sourceText;
    QString scopeText;
    QString command;
    QString sizeText;
    std::uint64_t sizeBytes = 0;
    bool hasSize = false;
    QString installedText;
    // The source number, U+001F, then the census key: a check follows the application, not
    // its position, from one census to the next.
    QString rowKey;
    bool hasDesktopEntry = false;
    std::int32_t source = 0;
    std::int32_t scope = 0;
    std::string key;
};

namespace installed_apps {
// The value, with its stale mark, or the word for why there is none (empty for a valid figure
// without a value).
QString FormatObservedText(const core::ObservedValue<std::string>& value);
}  // namespace installed_apps

InstalledAppRow MakeInstalledAppRow(const core::InstalledAppSnapshot& record);

QString InstalledAppSourceText(std::int32_t source);

// Whether the table shows the row: launched from a desktop entry unless the user asked for
// every package, and matching the filter in name, publisher, source or command.
bool IsInstalledAppRowShown(const InstalledAppRow& row, const QString& filter,
                            bool showWithoutDesktopEntry);

struct InstalledAppCounts {
    int applications = 0;
    int userInstalled = 0;
    int systemInstalled = 0;
};
void CountInstalledAppRow(InstalledAppCounts& counts, const InstalledAppRow& row);

UninstallRequest MakeUninstallRequest(const InstalledAppRow& row);

// The first row with the key, or null.
const InstalledAppRow* FindInstalledAppRow(const std::vector<InstalledAppRow>& rows,
                                           const QString& rowKey);

// The checked rows' count and the sum of the sizes they know.
struct InstalledAppSelection {
    int count = 0;
    std::uint64_t bytes = 0;
};
InstalledAppSelection CheckedSelection(const std::vector<InstalledAppRow>& rows,
                                       const QSet<QString>& checkedKeys);

}  // namespace kavo::host::linux_client
