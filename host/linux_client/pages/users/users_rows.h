#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <Qt>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/process_snapshot.h"
#include "core/model/session_snapshot.h"
#include "core/model/system_snapshot.h"
#include "host/linux_client/pages/table_columns.h"
#include "host/linux_client/widgets/detail_pane_widget.h"

class QStyle;
class QTableWidget;

// The rows of the Users page: one per login session, followed by its processes while the user
// keeps it expanded. Building, ordering and filtering them is plain data work, apart from the
// table that shows them.
namespace kavo::host::linux_client {

// Names one session on the Users page: session number, discriminator, account name.
using UserSessionTarget = core::SessionKey;

UserSessionTarget SessionTargetOf(const core::SessionSnapshot& session);

// The identity of one table row; process rows carry their session's identity too.
struct UsersRowKey {
    UserSessionTarget session;
    bool isSessionRow = true;
    core::ProcessKey process;
    bool hasProcess = false;
};

// The same row again: the same kind, session and, for process rows, pid and start identity.
bool SameUsersRow(const UsersRowKey& a, const UsersRowKey& b);

inline constexpr int kUsersColumnCount = 6;

struct UsersRow {
    UsersRowKey key;
    std::array<QString, kUsersColumnCount> texts;
    QColor cpuHeat = Qt::transparent;
    QColor memoryHeat = Qt::transparent;
    SortKey sortKey;
    bool hasChildren = false;
    bool expanded = false;
};

struct UsersRowGroup {
    UsersRow session;
    std::vector<UsersRow> processes;
};

// The colour behind a load fraction: green through yellow to red, more opaque as it rises.
QColor HeatColor(double fraction);

// One group per session in snapshot order; the processes of expanded sessions in member order.
std::vector<UsersRowGroup> BuildUsersRowGroups(const core::SystemSnapshot& snapshot,
                                               const std::vector<std::string>& expanded,
                                               int sortColumn);

// Orders the groups by their session rows and each group's processes among themselves; process
// rows never leave their group. An unsortable or negative column leaves the order as built.
void SortUserRows(std::vector<UsersRowGroup>& groups, int column, Qt::SortOrder order);

// Which rows a filter shows: a session with every one of its processes when the session row or
// any of them matches. Column-0 texts, in row order, pair with `keys`.
std::vector<bool> UsersRowsShownByFilter(const std::vector<UsersRowKey>& keys,
                                         const std::vector<QString>& firstColumnTexts,
                                         const QString& filter);

// The logind session id recorded for the session, copied out of the registry.
std::optional<std::string> LookupLogindSessionId(const UserSessionTarget& target);

// The twelve facts of a session followed by its four busiest processes.
std::vector<LabelValueRow> BuildUserSessionDetailRows(const core::SessionSnapshot& session,
                                                      const core::SystemSnapshot& snapshot);

// The text of a text figure; an empty value counts as no value.
QString FormatObservedText(const core::ObservedValue<std::string>& figure);

// The expanded-user list holds this session's row key.
bool IsUserExpanded(const std::vector<std::string>& expanded, const UserSessionTarget& target);

// The list after toggling `target`: keys of sessions no longer present are dropped, the result
// is sorted bytewise and holds no duplicates.
std::vector<std::string> ToggledExpandedUsers(const std::vector<std::string>& expanded,
                                              const UserSessionTarget& target,
                                              const std::vector<UserSessionTarget>& sessions);

// The branch indicators at the start of column 0, drawn by the table's own style; rebuilt only
// when the style, icon size or pixel ratio changed.
struct UsersBranchIcons {
    // 0: no indicator, 1: collapsed, 2: expanded; all of one size.
    std::array<QIcon, 3> icons;
    const QStyle* style = nullptr;
    int size = 0;
    qreal ratio = 0;
};

// The icon for state 0 (none), 0x100 (collapsed) or 0x101 (expanded).
QIcon MakeBranchIcon(const QTableWidget* table, int state);
void UpdateUsersBranchIcons(const QTableWidget* table, UsersBranchIcons& icons);

}  // namespace kavo::host::linux_client
