#pragma once

#include <sys/types.h>

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "providers/apps/census_roots.h"

class QWidget;

namespace kavo::host::linux_client {

enum class UninstallMessageIcon { information, warning };

// What the remover reaches outside itself. The defaults are the real system; tests point the
// tool folders at small fake tools and answer the dialogs themselves.
struct UninstallerSeams {
    // The only folders a tool is taken from: the program may run as root, so the user's PATH
    // never chooses what runs.
    std::vector<std::string> toolDirectories{"/usr/bin", "/usr/sbin", "/bin", "/sbin"};
    // Who must own a tool; nobody else may be able to write it.
    uid_t toolOwner = 0;
    std::function<bool()> runningAsRoot;
    std::function<std::vector<providers::ApplicationsDirectory>()> applicationDirectories;
    // The one confirmation: true only when the accept button closed it.
    std::function<bool(QWidget* parent, const QString& question, const QString& details,
                       const QString& acceptText)>
        askConfirmation;
    std::function<void(QWidget* parent, UninstallMessageIcon icon, const QString& text,
                       const QString& informativeText)>
        showMessage;
};

// The real folders, root check, census roots and message boxes.
UninstallerSeams DefaultUninstallerSeams();

}  // namespace kavo::host::linux_client
