#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "host/linux_client/pages/page.h"
#include "host/linux_client/pages/system_info/system_info_catalog.h"

class QListWidget;
class QPoint;
class QTreeWidget;

namespace kavo::host::linux_client {

class ElidedLabel;

// The System Info page: the catalogue's categories in a list, the chosen category's facts in
// a tree beside it, which keeps the user's expanded groups and selection across samples.
class SystemInfoPage final : public Page {
  public:
    // `category` is the category to show first (the command line's choice), if any.
    SystemInfoPage(PageContext context, std::optional<QString> category);
    ~SystemInfoPage() override;

    int Index() const override;
    const char* Name() const override { return "systemInfo"; }
    QWidget* Build() override;
    void Refresh(const core::SystemSnapshot& displayed) override;

    // An automated run reads this page (a requested category, a capture) whatever page is
    // current, so it follows every live sample of such a run.
    void RefreshForAutomation(const core::SystemSnapshot& displayed) { Refresh(displayed); }
    void TakeSample(const PageSample& pass) override;

    void RebuildCategoryList();
    // The category the tree shows, null before the catalogue has it.
    const SystemInfoCategory* FindCategory() const;
    void ShowCategory(const QString& id);
    // Makes `id` the category a coming refresh or ShowChosenCategory shows.
    void ChooseCategory(const QString& id) { pendingCategory_ = id; }
    // Shows the chosen category and marks it in the category list.
    void ShowChosenCategory();
    void FitTreeColumn();
    // The tree's menu: copy the row under `position` (viewport coordinates) or the shown
    // category, or export the shown category or the whole catalogue to a file.
    void ShowContextMenu(const QPoint& position);
    void ExpandAll();

    QListWidget* CategoryList() const { return categoryList_; }
    QTreeWidget* Tree() const { return tree_; }
    ElidedLabel* Heading() const { return heading_; }
    // The category a coming refresh shows.
    const QString& PendingCategory() const { return pendingCategory_; }

  private:
    friend struct SystemInfoPageTestPeer;
    // The shown category as text: the heading, then each row two spaces in.
    QStringList ShownCategoryLines() const;
    // Asks for a path and writes the lines there under the export header.
    void Export(const QStringList& lines);

    PageContext context_;
    // Carries the page's connections, so none outlives it.
    QObject lifetime_;
    // Fits the tree's first column whenever its viewport is resized.
    std::unique_ptr<QObject> viewportWatcher_;
    // Opens the tree's menu from the keyboard.
    std::vector<SystemInfoSection> catalog_;
    QString pendingCategory_;
    QListWidget* categoryList_ = nullptr;
    ElidedLabel* heading_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    std::set<QString> expandedKeys_;
    std::set<QString> visitedCategories_;
    bool filling_ = false;
};

}  // namespace kavo::host::linux_client
