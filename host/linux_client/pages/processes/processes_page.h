#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/engine/process_actions.h"
#include "host/linux_client/page_kit/stored_view_flags.h"
#include "host/linux_client/pages/page.h"
#include "host/linux_client/pages/processes/highlight_repaint.h"
#include "host/linux_client/pages/processes/process_columns.h"
#include "host/linux_client/pages/processes/process_menu.h"
#include "host/linux_client/pages/processes/processes_page_state.h"

class QModelIndex;
class QPoint;
class QPushButton;
class QTimer;

namespace kavo::host::linux_client {

// What the Processes page reaches of the window beyond a page's context: the view options it
// shares with the Summary top lists, the process-action worker and inspector the window runs,
// and the window's own refresh rule for this page (which also feeds the Summary top lists).
struct ProcessesPageLinks {
    // The tree, smoothing and exited-rows switches, stored with the window's other view flags.
    std::function<StoredViewFlags&()> viewFlags;
    // Refreshes the page from the newest sample as the per-sample pass would.
    std::function<void()> refreshFromLatest;
    std::function<void(int page)> showPage;
    // Empties the command bar's filter box.
    std::function<void()> clearFilterBox;
    std::function<bool()> windowPresent;
    std::function<std::optional<std::int32_t>()> excludedOwnPid;
    // The factor per-core CPU percentages are scaled by.
    std::function<double()> cpuPercentScale;
    std::function<bool()> actionsAvailable;
    std::function<void(std::vector<core::ActionRequest>, const QString& displayText)> queueAction;
    std::function<void(const core::ProcessKey&)> showInspector;
    std::function<void(const core::ProcessKey&)> createSample;
    // The highlight switch also starts or stops the Summary glow clock.
    std::function<void()> highlightChanged;
    // The exited-process option changed; the popout's process rows follow it.
    std::function<void()> exitedOptionChanged;
    // The rows followed a sample; `coherent` says whether they account for all its processes.
    std::function<void(bool coherent)> rowsRefreshed;
    // Brings the open process inspector up to date.
    std::function<void()> refreshInspector;
    // The account of the person using the program (the invoking user in an elevated run);
    // unset: found from the process's own identity.
    std::function<QString()> callerUserName;
};

// The Processes page: the process tree and its details pane, the change highlights, the
// collapsed rows, the filter, the process menus and the commands they lead to.
class ProcessesPage final : public Page {
  public:
    ProcessesPage(PageContext context, ProcessesPageLinks links);

    int Index() const override;
    const char* Name() const override { return "processes"; }
    QWidget* Build() override;
    void Refresh(const core::SystemSnapshot& displayed) override;
    void ApplyFilter(const QString& text) override;
    // Default column widths follow the text size.
    void ApplyAppearance() override;

    // The page's part of the per-sample pass, of page switches and of the command bar
    // (processes_sample_pass.cpp).
    RefreshPolicy Policy() const override { return RefreshPolicy::kWhileLive; }
    void TakeSample(const PageSample& pass) override;
    void RefreshShown(const PageSample& shown) override;
    void RefreshProcessLists(const PageSample& shown) override;
    const char* FilterPlaceholder() const override;
    QWidget* CommandBarWidget() const override;

    // Gives the command bar's Process View button its menu.
    void AttachViewMenu(QPushButton* button);
    void RefreshDetails();
    void RepaintAnimatedCells();
    void ResetCpuSmoothing();
    // The clock that repaints fading highlights, null until one faded.
    QTimer* HighlightClock() const { return highlightTimer_; }

    std::vector<core::ProcessKey> SelectedKeys() const;
    // Appends the process entries for `key` to `menu` (an embedded process row's menu), runs
    // it at `global` and carries out a chosen process entry; gives back any other choice.
    QAction* RunEmbeddedMenu(QMenu& menu, const core::ProcessKey& key, const QPoint& global);
    void OpenWebSearch(const QString& text);
    void GoTo(const core::ProcessKey& key);
    bool OfferToReveal(const core::ProcessKey& key);
    void SetAllRowsExpanded(bool expand);
    void SetHighlightUpdates(bool enabled);
    // The hidden columns and widths, kept in their own settings fields.
    void RestoreColumns();

    ProcessMenu& Menu() { return menu_; }
    ProcessColumns& Columns() { return columns_; }

    ProcessTreeView* View() const { return view_; }
    ProcessTableModel* Model() const { return model_; }
    ProcessFilterProxyModel* Proxy() const { return proxy_; }
    DetailPaneWidget* DetailsPane() const { return detailsPane_; }
    bool TableCoherent() const { return tableCoherent_; }
    const CollapsedProcessRows& CollapsedRows() const { return collapsedRows_; }

    // The self-test's walks over the tree; each puts the rows back as the user had them.
    // Makes the first live process the current row.
    void SelfTestSelectFirstLiveRow();
    // Collapse all fills both collapsed sets and expand all empties them.
    bool SelfTestExpandCollapseAll();
    // A group heading the user collapsed stays collapsed as rows arrive and the tree is
    // expanded again.
    bool SelfTestCollapsedHeading();

  private:
    friend struct ProcessesPageTestPeer;
    // The page's rooms work on its table and reach the window through its context and links.
    friend class ProcessMenu;
    friend class ProcessColumns;
    bool Ask(PromptKind kind, const QString& title, const QString& text);
    void ShowStatus(const QString& text);
    void SaveSettings(const std::function<void(core::SettingsRecord&)>& change);
    const core::SettingsRecord& Settings() const { return context_.settings(); }
    StoredViewFlags& Flags() const { return links_.viewFlags(); }
    std::shared_ptr<const core::SystemSnapshot> Latest() const;
    const core::ProcessSnapshot* Find(const core::ProcessKey& key) const;
    QString DisplayName(const core::ProcessKey& key) const;
    QString CallerUserName() const;
    bool ActionsAvailable() const;
    QAction* ExecMenu(QMenu& menu, const QPoint& global);

    void RowCollapsed(const QModelIndex& index, bool collapsed);
    void RowActivated(const QModelIndex& index);
    void ExpandInsertedRows(const QModelIndex& parent, int first, int last);
    void ApplyTreeExpansion(const QModelIndex& parent);
    bool IsRowCollapsedByUser(const QModelIndex& index) const;
    const CollapsedProcessRows& EffectiveCollapsedRows() const;
    void CollectCollapsibleRows(const QModelIndex& parent, CollapsedProcessRows& rows) const;
    // Stops the highlight clock while the table is off screen and restarts it on return.
    void WatchTableShown();

    PageContext context_;
    ProcessesPageLinks links_;
    // The command bar's Process View button, once attached.
    QPushButton* viewButton_ = nullptr;
    // Carries the page's connections and clocks, so none outlives it.
    QObject lifetime_;
    ProcessTreeView* view_ = nullptr;
    ProcessTableModel* model_ = nullptr;
    ProcessFilterProxyModel* proxy_ = nullptr;
    DetailPaneWidget* detailsPane_ = nullptr;
    QTimer* highlightTimer_ = nullptr;
    HighlightRepaint highlightRepaint_;
    CollapsedProcessRows collapsedRows_;
    ProcessKeySet seenKeys_;
    bool tableCoherent_ = false;
    ProcessMenu menu_{*this};
    ProcessColumns columns_{*this};
};

}  // namespace kavo::host::linux_client
