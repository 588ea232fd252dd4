/*
 * Carries a new snapshot into the page: Refresh rebuilds the catalogue, then either renews just
 * the tree or, when the set of categories changed, the category list as well. Both ways end in
 * ShowCategory, which refills the tree from the category that pendingCategory_ names. Rows are
 * known by keys made of their positions, and expandedKeys_ holds the keys of open groups, so a
 * refill can open them again. visitedCategories_ remembers which categories have already had their
 * first group opened.
 */
#include <QHeaderView>
#include <QListWidget>
#include <QMainWindow>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "host/linux_client/pages/system_info/system_info_page.h"
#include "host/linux_client/pages/system_info/system_info_tree.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/elided_label.h"

namespace kavo::host::linux_client {

namespace {

// Puts the row's index before its parent's key, down to the category id: the first row of
// "processor" is "0/processor" and its second child "1/0/processor". The key does not depend on
// caption or value, so a group stays open when its value changes. The parent key is inserted last,
// so its text is not searched for place markers.
QString RowKey(std::size_t index, const QString& parentKey) {
    return QStringLiteral("%1/%2").arg(index).arg(parentKey);
}

// Adds the rows under `parent` and then, through itself, their children. A leaf is done once it
// has its key.
void FillSystemInfoTree(QTreeWidgetItem* parent, const std::vector<SystemInfoRow>& rows,
                        const QString& parentKey, const std::set<QString>& expandedKeys) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SystemInfoRow& row = rows[i];
        const QString key = RowKey(i, parentKey);
        auto* item = new QTreeWidgetItem(parent, {row.caption, row.value});
        item->setData(0, Qt::UserRole, key);
        if (row.children.empty()) continue;
        // Only a group without a value of its own is bold; one that shows a value beside its
        // caption keeps the normal weight.
        if (row.value.isEmpty()) {
            QFont bold = item->font(0);
            bold.setWeight(QFont::Bold);
            item->setFont(0, bold);
        }
        FillSystemInfoTree(item, row.children, key, expandedKeys);
        // An item can be expanded only once it belongs to a tree, which the parent given to its
        // constructor sees to.
        item->setExpanded(expandedKeys.count(key) != 0);
    }
}

// The first visit of a category opens its first group, so the page never starts all folded.
void ExpandFirstSystemInfoGroupOnce(const SystemInfoCategory& category, std::set<QString>& visited,
                                    std::set<QString>& expanded) {
    // insert reports whether the id is new. From the second visit on nothing is added, so a first
    // group the user has closed stays closed.
    if (!visited.insert(category.id).second) return;
    for (std::size_t i = 0; i < category.rows.size(); ++i) {
        if (!category.rows[i].children.empty()) {
            expanded.insert(RowKey(i, category.id));
            return;
        }
    }
}

}  // namespace

// Compares the ids before and after, so an ordinary sample leaves the list items alone and refills
// just the tree. Replacing catalog_ invalidates pointers FindCategory gave out earlier.
void SystemInfoPage::Refresh(const core::SystemSnapshot& snapshot) {
    const QStringList before = SystemInfoCategoryIds(catalog_);
    catalog_ = BuildSystemInfoCatalog(snapshot);
    if (before == SystemInfoCategoryIds(catalog_)) {
        ShowCategory(pendingCategory_);
    } else {
        RebuildCategoryList();
    }
}

void SystemInfoPage::RebuildCategoryList() {
    if (!categoryList_) return;
    QString chosenId;
    int chosenRow = -1;
    bool pendingSeen = false;
    {
        // With signals blocked, neither clearing nor choosing the row runs the change handler, and
        // the tree is filled once, by the call after this block.
        const QSignalBlocker blocker(categoryList_);
        categoryList_->clear();
        for (const auto& section : catalog_) {
            auto* header = new QListWidgetItem(section.title);
            // Without flags a section header cannot be selected, and it carries no category id.
            header->setFlags(Qt::NoItemFlags);
            QFont font = header->font();
            font.setWeight(QFont::Bold);
            header->setFont(font);
            categoryList_->addItem(header);
            for (const auto& category : section.categories) {
                auto* item = new QListWidgetItem(category.title);
                item->setData(Qt::UserRole, category.id);
                categoryList_->addItem(item);
                const int row = categoryList_->count() - 1;
                // The first category is held as a fallback until the pending one turns up. With
                // "Hardware" in row 0 and "memory" pending in row 3, row 1 is chosen first and row
                // 3 then replaces it.
                if (category.id == pendingCategory_) {
                    pendingSeen = true;
                    chosenRow = row;
                    chosenId = category.id;
                } else if (!pendingSeen && chosenRow < 0) {
                    chosenRow = row;
                    chosenId = category.id;
                }
            }
        }
        if (chosenRow >= 0) categoryList_->setCurrentRow(chosenRow);
    }
    // A fallback id becomes the pending one here. With no category at all the empty id clears the
    // tree and brings back the page's own title.
    ShowCategory(chosenRow >= 0 ? chosenId : QString());
}

const SystemInfoCategory* SystemInfoPage::FindCategory() const {
    for (const auto& section : catalog_) {
        for (const auto& category : section.categories) {
            if (category.id == pendingCategory_) return &category;
        }
    }
    return nullptr;
}

// `id` may be pendingCategory_ itself, as when Refresh calls, and assigning it to itself does no
// harm. Before Build the id is just noted.
void SystemInfoPage::ShowCategory(const QString& id) {
    pendingCategory_ = id;
    if (!tree_) return;
    const SystemInfoCategory* category = FindCategory();
    if (heading_)
        heading_->SetFullText(category ? category->title : QMainWindow::tr("System Info"));
    filling_ = true;
    try {
        RebuildTreeKeepingSelection(tree_, [this, category] {
            tree_->clear();
            if (!category) return;
            // This has to come before the fill, which reads expandedKeys_ to decide what to open.
            ExpandFirstSystemInfoGroupOnce(*category, visitedCategories_, expandedKeys_);
            FillSystemInfoTree(tree_->invisibleRootItem(), category->rows, category->id,
                               expandedKeys_);
        });
    } catch (...) {
        // If filling_ stayed set after an exception, the groups the user opens and closes would no
        // longer be recorded.
        filling_ = false;
        throw;
    }
    filling_ = false;
}

void SystemInfoPage::ShowChosenCategory() {
    ShowCategory(pendingCategory_);
    // The category list marks what the tree now shows. Its change handler would only show the
    // same category again.
    if (!categoryList_) return;
    const QSignalBlocker quiet(categoryList_);
    for (int row = 0; row < categoryList_->count(); ++row) {
        if (categoryList_->item(row)->data(Qt::UserRole).toString() == pendingCategory_) {
            categoryList_->setCurrentRow(row);
            break;
        }
    }
}

// Gives the first column 55 percent of the viewport, held between 130 and 270 scaled pixels. At
// scale 1 a width of 400 gives 220, while 200 gives 110, raised to 130, and 600 gives 330, cut to
// 270. A viewport without width is left alone.
void SystemInfoPage::FitTreeColumn() {
    if (!tree_) return;
    const int width = tree_->viewport()->width();
    if (width <= 0) return;
    const double scale = CurrentDesignMetrics().uiScale;
    const int low = int(std::lround(130 * scale));
    const int high = int(std::lround(270 * scale));
    tree_->header()->resizeSection(0, std::min(std::max(width * 55 / 100, low), high));
}

}  // namespace kavo::host::linux_client
