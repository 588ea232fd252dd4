#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/model/inventory_records.h"
#include "host/linux_client/widgets/detail_pane_widget.h"

// What the Startup apps details pane shows of an item and of the program file it starts.
namespace kavo::host::linux_client {

struct ExecutableFileInfo {
    bool present = false;
    QString file;
    QString size;
    QString modified;
    QString created;
    QString owner;
    std::optional<QString> permissions;
};

// The program a startup command starts: the quoted or first word, found on the executable
// search path when it has no folder. Nothing for an empty command, a field code ("%…") or a
// file that does not exist. A path in a desktop user's own entry (`userEntry`) is looked at,
// here and below, with the user's rights in an elevated run: one the user cannot reach is not
// there.
std::optional<QString> ResolveStartupProgram(const QString& command, bool userEntry);

ExecutableFileInfo DescribeExecutableFile(const QString& path, bool userEntry);
std::vector<LabelValueRow> StartupDetailRows(const core::StartupItemSnapshot& item,
                                             const ExecutableFileInfo& info);
// "B" below 1024 bytes, otherwise one decimal of KB, MB, GB or TB.
QString StartupFileSizeText(double bytes);
// "-rwxr-xr-x (4755)": the nine permission bits, then the low twelve mode bits in octal.
QString StartupPermissionText(unsigned mode);

}  // namespace kavo::host::linux_client
