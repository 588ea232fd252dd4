#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "host/linux_client/pages/installed_apps/uninstall_plan.h"
#include "host/linux_client/pages/installed_apps/uninstaller_seams.h"

// The texts of the remover's confirmation and of its closing report.
namespace kavo::host::linux_client::installed_apps {

enum class RemovalStatus { pending, removed, promptDismissed, failed, skipped };

// A message box's content.
struct UninstallReport {
    UninstallMessageIcon icon = UninstallMessageIcon::information;
    QString text;
    QString informativeText;
};

// The confirmation of a run: its question, the details under it and the accept button.
struct UninstallConfirmation {
    int removableCount = 0;
    QString question;
    QString details;
    QString acceptText;
    // For a run where nothing can be removed: the message that says why.
    UninstallReport nothingRemovable;
};
UninstallConfirmation BuildUninstallConfirmation(const std::vector<Plan>& plans);

// Several applications: how many went, and why the others did not.
UninstallReport RemovalSummary(const std::vector<Plan>& plans,
                               const std::vector<RemovalStatus>& outcomes,
                               const std::vector<QString>& messages);
// One AppImage: what went to the Trash, and what could not.
UninstallReport TrashSummary(const Plan& plan);

}  // namespace kavo::host::linux_client::installed_apps
