#include <QHeaderView>

#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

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
    QObject::connect(header, &QHeaderView::sectionMoved, this,
                     [this, name, header] { SaveHeaderState(name.c_str(), header); });
}

}  // namespace kavo::host::linux_client
