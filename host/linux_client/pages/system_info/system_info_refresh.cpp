#include <QHeaderView>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "host/linux_client/pages/system_info/system_info_tree.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

QStringList SystemInfoCategoryIds(const std::vector<SystemInfoSection>& catalog) {
    QStringList ids;
    for (const auto& section : catalog) {
        for (const auto& category : section.categories) ids.append(category.id);
    }
    return ids;
}

namespace {

QString RowKey(std::size_t index, const QString& parentKey) {
    return QStringLiteral("%1/%2").arg(index).arg(parentKey);
}

void FillSystemInfoTree(QTreeWidgetItem* parent, const std::vector<SystemInfoRow>& rows,
                        const QString& parentKey, const std::set<QString>& expandedKeys) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SystemInfoRow& row = rows[i];
        const QString key = RowKey(i, parentKey);
        auto* item = new QTreeWidgetItem(parent, {row.caption, row.value});
        item->setData(0, Qt::UserRole, key);
        if (row.children.empty()) continue;
        if (row.value.isEmpty()) {
            QFont bold = item->font(0);
            bold.setWeight(QFont::Bold);
            item->setFont(0, bold);
        }
        FillSystemInfoTree(item, row.children, key, expandedKeys);
        item->setExpanded(expandedKeys.count(key) != 0);
    }
}

// The first visit of a category opens its first group, so the page never starts all folded.
void ExpandFirstSystemInfoGroupOnce(const SystemInfoCategory& category, std::set<QString>& visited,
                                    std::set<QString>& expanded) {
    if (!visited.insert(category.id).second) return;
    for (std::size_t i = 0; i < category.rows.size(); ++i) {
        if (!category.rows[i].children.empty()) {
            expanded.insert(RowKey(i, category.id));
            return;
        }
    }
}

}  // namespace

void TaskManagerWindow::RefreshSystemInfoPage(const core::SystemSnapshot& snapshot) {
    const QStringList before = SystemInfoCategoryIds(systemInfoCatalog_);
    systemInfoCatalog_ = BuildSystemInfoCatalog(snapshot);
    if (before == SystemInfoCategoryIds(systemInfoCatalog_)) {
        ShowSystemInfoCategory(pendingSystemInfoCategory_);
    } else {
        RebuildSystemInfoCategoryList();
    }
}

void TaskManagerWindow::RebuildSystemInfoCategoryList() {
    if (!systemInfoCategoryList_) return;
    QString chosenId;
    int chosenRow = -1;
    bool pendingSeen = false;
    {
        const QSignalBlocker blocker(systemInfoCategoryList_);
        systemInfoCategoryList_->clear();
        for (const auto& section : systemInfoCatalog_) {
            auto* header = new QListWidgetItem(section.title);
            header->setFlags(Qt::NoItemFlags);
            QFont font = header->font();
            font.setWeight(QFont::Bold);
            header->setFont(font);
            systemInfoCategoryList_->addItem(header);
            for (const auto& category : section.categories) {
                auto* item = new QListWidgetItem(category.title);
                item->setData(Qt::UserRole, category.id);
                systemInfoCategoryList_->addItem(item);
                const int row = systemInfoCategoryList_->count() - 1;
                if (category.id == pendingSystemInfoCategory_) {
                    pendingSeen = true;
                    chosenRow = row;
                    chosenId = category.id;
                } else if (!pendingSeen && chosenRow < 0) {
                    chosenRow = row;
                    chosenId = category.id;
                }
            }
        }
        if (chosenRow >= 0) systemInfoCategoryList_->setCurrentRow(chosenRow);
    }
    ShowSystemInfoCategory(chosenRow >= 0 ? chosenId : QString());
}

const SystemInfoCategory* TaskManagerWindow::FindSystemInfoCategory() const {
    for (const auto& section : systemInfoCatalog_) {
        for (const auto& category : section.categories) {
            if (category.id == pendingSystemInfoCategory_) return &category;
        }
    }
    return nullptr;
}

void TaskManagerWindow::ShowSystemInfoCategory(const QString& id) {
    pendingSystemInfoCategory_ = id;
    if (!systemInfoTree_) return;
    const SystemInfoCategory* category = FindSystemInfoCategory();
    if (systemInfoHeading_)
        systemInfoHeading_->SetFullText(category ? category->title : tr("System Info"));
    systemInfoFilling_ = true;
    try {
        RebuildTreeKeepingSelection(systemInfoTree_, [this, category] {
            systemInfoTree_->clear();
            if (!category) return;
            ExpandFirstSystemInfoGroupOnce(*category, systemInfoVisitedCategories_,
                                           systemInfoExpandedKeys_);
            FillSystemInfoTree(systemInfoTree_->invisibleRootItem(), category->rows, category->id,
                               systemInfoExpandedKeys_);
        });
    } catch (...) {
        systemInfoFilling_ = false;
        throw;
    }
    systemInfoFilling_ = false;
}

void TaskManagerWindow::FitSystemInfoTreeColumn() {
    if (!systemInfoTree_) return;
    const int width = systemInfoTree_->viewport()->width();
    if (width <= 0) return;
    const double scale = CurrentDesignMetrics().uiScale;
    const int low = int(std::lround(130 * scale));
    const int high = int(std::lround(270 * scale));
    systemInfoTree_->header()->resizeSection(0, std::min(std::max(width * 55 / 100, low), high));
}

}  // namespace kavo::host::linux_client
