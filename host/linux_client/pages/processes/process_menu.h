#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/process_actions.h"
#include "host/linux_client/pages/processes/processes_page_state.h"

class QAction;
class QMenu;
class QPoint;
class QPushButton;

namespace kavo::host::linux_client {

class ProcessesPage;

// The Processes page's menus and the commands they lead to: the table's menu, an embedded
// process row's menu, the exited-row menu and the View options, and the actions, process
// trees, affinity, follow and copy they run. It works on the page's table.
class ProcessMenu {
  public:
    explicit ProcessMenu(ProcessesPage& page) : page_(page) {}

    // Gives the command bar's Process View button its menu.
    void AttachViewMenu(QPushButton* button);
    void ShowContextMenu(const QPoint& point);
    ProcessMenuActions BuildMenu(QMenu& menu, bool actionsAvailable, int selectedCount,
                                 bool showPercents, bool treeEnabled, bool smoothCpu,
                                 bool showExited, bool followed,
                                 const std::optional<ProcessAffinityInfo>& affinity, bool embedded);
    bool HandleViewOption(QAction* action, const ProcessMenuActions& actions);
    void RunMenuAction(QAction* action, const ProcessMenuActions& actions,
                       const std::vector<core::ProcessKey>& keys);
    void RunProcessAction(QAction* action, const ProcessMenuActions& actions,
                          const std::vector<core::ProcessKey>& keys);
    void ShowExitedMenu(const core::ProcessKey& key, const QPoint& point);
    QAction* RunEmbeddedMenu(QMenu& menu, const core::ProcessKey& key, const QPoint& global);
    // The Delete key: terminates the selection once the user agrees.
    void DeleteKey();

    bool ConfirmAction(const std::vector<core::ProcessKey>& keys, bool force);
    QString ConfirmationTarget(const core::ProcessKey& key) const;
    std::vector<core::ProcessKey> CollectTrees(const std::vector<core::ProcessKey>& keys) const;
    void OpenFileLocation(const std::string& executablePath);
    void OpenWebSearch(const QString& text);
    void CopyNames(const std::vector<core::ProcessKey>& keys);
    void SetFollowed(std::optional<core::ProcessKey> key);
    void SetAffinity(const core::ProcessKey& key, std::optional<std::int32_t> processor);
    void SetTreeEnabled(bool enabled);
    void SetSmoothCpu(bool enabled);
    void SetShowExited(bool enabled);

  private:
    // Stores a View-menu option in the window's flags and the saved settings under `key`;
    // false when it already was `enabled`.
    bool StoreViewFlag(bool& flag, const char* key, bool enabled);
    void RunTreeCommand(bool force, const std::vector<core::ProcessKey>& keys);
    void QueueForSelection(core::ActionKind kind, const std::vector<core::ProcessKey>& keys,
                           const QString& displayText, std::optional<std::int32_t> priority = {},
                           std::optional<std::int32_t> signal = {});

    ProcessesPage& page_;
};

}  // namespace kavo::host::linux_client
