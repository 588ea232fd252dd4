#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>

#include "host/linux_client/pages/services/services_page.h"
#include "host/linux_client/pages/sortable_table_header.h"
#include "host/linux_client/pages/startup/startup_page.h"
#include "host/linux_client/pages/users/users_page.h"
#include "host/linux_client/window/task_manager_window.h"

// The catalogue-table headers by table number: Startup apps (0), Users (1) and Services (2).
// Each header object holds its own sort and layout.
namespace kavo::host::linux_client {

SortableTableHeader* TaskManagerWindow::TableHeader(int table) const {
    switch (table) {
        case int(ColumnTable::startup):
            return typedPages_.startup ? typedPages_.startup->Header() : nullptr;
        case int(ColumnTable::users):
            return typedPages_.users ? typedPages_.users->Header() : nullptr;
        case int(ColumnTable::services):
            return typedPages_.services ? typedPages_.services->Header() : nullptr;
        default:
            return nullptr;
    }
}

// Keeps a table's visual column order across runs under the settings key `key`.
void TaskManagerWindow::PersistColumnOrder(const char* key, QHeaderView* header) {
    if (!header) return;
    header->setSectionsMovable(true);
    header->setFirstSectionMovable(true);
    const auto stored = liveSettings_.extraStrings.find(key);
    if (stored != liveSettings_.extraStrings.end()) {
        // An unreadable state leaves the header as built.
        header->restoreState(QByteArray::fromBase64(QByteArray::fromStdString(stored->second)));
    }
    const std::string name = key;
    QObject::connect(header, &QHeaderView::sectionMoved, this, [this, name, header] {
        liveSettings_.extraStrings[name] = header->saveState().toBase64().toStdString();
        RequestSettingsSave();
    });
}

}  // namespace kavo::host::linux_client
