#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/model/system_snapshot.h"
#include "host/linux_client/pages/installed_apps/uninstall_plan.h"
#include "host/linux_client/pages/installed_apps/uninstaller_seams.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPoint;
class QPushButton;
class QTableWidget;

namespace kavo::host::linux_client {

// The Installed Apps page's content: the census of the shown sample as a table with counts
// and a details panel, check boxes to choose several applications, and the Uninstall button
// and row menu that hand the choice to the application remover. It owns no thread, timer or
// file; a new census is asked for only after a removal run.
class InstalledAppsWidget : public QWidget {
  public:
    // Runs a context menu at a global position and gives the chosen entry, or null.
    using MenuRunner = std::function<QAction*(QMenu&, const QPoint&)>;

    explicit InstalledAppsWidget(QWidget* parent = nullptr,
                                 UninstallerSeams seams = DefaultUninstallerSeams(),
                                 MenuRunner runMenu = {});
    ~InstalledAppsWidget() override;

    void SetRefreshRequestHandler(std::function<void()> handler);
    void SetFilterText(const QString& text);
    // Refills the table from the rows held; asks for no census.
    void Refresh();
    void SetPageActive(bool active);
    // Ignored while the page is not active; refills only when the census changed.
    void ApplySnapshot(const core::SystemSnapshot& snapshot);
    void Shutdown() {}

    QTableWidget* Table() const;
    QPushButton* UninstallButton() const;
    QCheckBox* ShowAllCheckBox() const;
    QLabel* StatusLabel() const;
    QLabel* SelectionLabel() const;
    // Applications, user installed, system installed.
    std::array<QLabel*, 3> CountLabels() const;
    // Name, version, publisher, source, command, scope, size, installed.
    std::vector<QLabel*> DetailLabels() const;
    // What the Uninstall button would hand the remover now.
    std::vector<UninstallRequest> SelectedApplications() const;
    bool UninstallerBusy() const;
    void ShowRowMenu(const QPoint& viewportPosition);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kavo::host::linux_client
