/*
 * Builds the Users rows from a snapshot as groups, each a session row with the process rows
 * beneath it, then sorts and filters them and prepares the session details and branch icons.
 * BuildUsersRowGroups fills texts, heat colours and sort keys in one pass, and SortUserRows then
 * orders the groups using only those keys. Sessions are matched by their SessionTargetOf value,
 * while the expanded list stores them as SessionRowKey strings. The filter works on the finished
 * keys and column 0 texts, so it needs both in the same row order.
 */
#include "host/linux_client/pages/users/users_rows.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <map>

#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/users/session_row_key.h"
#include "host/linux_client/processes/process_table_model.h"
#include "host/linux_client/widgets/display_color.h"
#include "providers/sessions/logind_sessions.h"

namespace kavo::host::linux_client {
namespace {

// The heat of a load fraction as the display settings show it; transparent without a figure.
QColor UsersRowsHeat(std::optional<double> fraction) {
    // No figure and a zero load look different: zero still gets the faint green of HeatColor, a
    // missing figure gets no colour.
    return fraction ? AdjustColorForDisplay(HeatColor(*fraction)) : QColor(Qt::transparent);
}

// Turns a percentage into the 0 to 1 scale of HeatColor, so 50 becomes 0.5. Anything above 100
// passes 1 and is shown as full heat.
std::optional<double> UsersRowsCpuFraction(const core::ObservedValue<double>& cpu) {
    if (!core::HasUsableFiniteValue(cpu)) return std::nullopt;
    return *cpu.value / 100.0;
}

// A quarter of physical memory is already full heat: one session rarely holds more.
std::optional<double> UsersRowsMemoryFraction(const core::ObservedValue<std::uint64_t>& bytes,
                                              const core::SystemSnapshot& snapshot) {
    const std::uint64_t* used = core::UsableValue(bytes);
    const std::uint64_t* total = core::UsableValue(snapshot.system.physicalMemoryTotalBytes);
    // A total of zero would make the division below meaningless, so it counts as no figure.
    if (!used || !total || *total == 0) return std::nullopt;
    // With 16 GiB installed, 2 GiB gives 0.125 * 4 = 0.5 and 4 GiB gives 1.0. Larger values are
    // not clamped here; HeatColor treats everything above 1 alike.
    return double(*used) / double(*total) * 4.0;
}

void UsersRowsSortRange(std::vector<UsersRow>& rows, Qt::SortOrder order) {
    std::vector<SortKey> keys;
    keys.reserve(rows.size());
    for (const UsersRow& row : rows) keys.push_back(row.sortKey);
    // Each entry is the old index of the row that belongs at that place. The rows are moved out
    // one by one, so the permutation must name every index exactly once; a repeated index would
    // yield a row already emptied.
    const std::vector<std::size_t> permutation = SortedRowOrder(keys, order);
    std::vector<UsersRow> sorted;
    sorted.reserve(rows.size());
    for (const std::size_t from : permutation) sorted.push_back(std::move(rows[from]));
    rows = std::move(sorted);
}

}  // namespace

UserSessionTarget SessionTargetOf(const core::SessionSnapshot& session) {
    return {session.sessionNumber, session.discriminator, session.accountName};
}

bool SameUsersRow(const UsersRowKey& a, const UsersRowKey& b) {
    // Once the kinds and hasProcess agree, testing a.hasProcess alone is enough below. The start
    // identity is compared along with the pid because the system reuses pids, and a new process
    // must not inherit the old one's selection.
    if (a.isSessionRow != b.isSessionRow || a.session != b.session || a.hasProcess != b.hasProcess)
        return false;
    return !a.hasProcess ||
           (a.process.pid == b.process.pid && a.process.startIdentity == b.process.startIdentity);
}

QColor HeatColor(double x) {
    QColor color;
    // Opacity runs from 0.1 at no load to 0.38 at full load; the two out-of-range branches replace
    // it with these end values.
    double alpha = 0.28 * x + 0.1;
    // NaN has to be caught first: it fails every comparison and would otherwise reach the last
    // branch.
    if (std::isnan(x) || x < 0) {
        color = QColor(0, 210, 30);
        alpha = 0.1;
    } else if (x > 1) {
        color = QColor(255, 45, 20);
        alpha = 0.38;
    } else if (x < 0.75) {
        // Red rises while green stays at 210, moving from green to yellow: 0.375 gives a red of
        // int(127.5) = 127.
        color = QColor(int(255 * x / 0.75), 210, 30);
    } else {
        // Green falls from 210 at 0.75 to 45 at 1, as 0.25 * 660 = 165; a load of 0.9 gives about
        // 111. Both halves meet at 0.75 with the same red and green, and the floor of 45 absorbs
        // rounding at the top end.
        const double green = 210 - (x - 0.75) * 660;
        color = QColor(255, green > 45 ? int(green) : 45, 20);
    }
    color.setAlphaF(float(alpha));
    return color;
}

// Indexes the processes by key once, so each member of an expanded session is found without
// scanning the whole process list. The sort keys are made for `sortColumn` alone; a different
// column needs the groups built again before sorting.
std::vector<UsersRowGroup> BuildUsersRowGroups(const core::SystemSnapshot& snapshot,
                                               const std::vector<std::string>& expanded,
                                               int sortColumn) {
    // The first of two processes with one key wins, as everywhere else in the window.
    std::map<core::ProcessKey, const core::ProcessSnapshot*, core::ProcessKeyLess> index;
    for (const core::ProcessSnapshot& process : snapshot.processes)
        index.emplace(process.key, &process);

    std::vector<UsersRowGroup> groups;
    groups.reserve(snapshot.sessions.size());
    for (const core::SessionSnapshot& session : snapshot.sessions) {
        UsersRowGroup group;
        UsersRow& row = group.session;
        row.key.session = SessionTargetOf(session);
        row.texts[0] = QString::fromStdString(session.userName);
        row.texts[1] = QString::fromStdString(session.stateText);
        row.texts[2] = QString::number(session.members.size());
        row.texts[3] = FormatPercentReading(session.cpuPercent);
        row.texts[4] = FormatByteSizeReading(session.memoryBytes);
        row.cpuHeat = UsersRowsHeat(UsersRowsCpuFraction(session.cpuPercent));
        row.memoryHeat = UsersRowsHeat(UsersRowsMemoryFraction(session.memoryBytes, snapshot));
        row.sortKey = UserSessionSortKey(session, sortColumn);
        // Judged by the member list, not by the processes found in the snapshot, so a collapsed
        // session shows its indicator without any lookup.
        row.hasChildren = !session.members.empty();
        // A session without members is never marked expanded, even if its key is still in the
        // list.
        row.expanded = row.hasChildren && IsUserExpanded(expanded, row.key.session);
        if (row.expanded) {
            for (const core::ProcessKey& member : session.members) {
                const auto found = index.find(member);
                // A member without a process in this snapshot gets no row. An expanded session can
                // therefore list fewer rows than its count in column 2 says.
                if (found == index.end()) continue;
                const core::ProcessSnapshot& process = *found->second;
                UsersRow child;
                child.key = {row.key.session, false, process.key, true};
                // Kept in a variable because the same word is both shown in column 1 and handed to
                // the sort key.
                const QString status =
                    ProcessStatusWord(static_cast<std::int32_t>(process.state), false);
                // The four spaces indent the process beneath its session. They become part of the
                // cell text, which the filter later searches.
                child.texts[0] = QStringLiteral("    ") + QString::fromStdString(process.name);
                child.texts[1] = status;
                child.texts[3] = FormatPercentReading(process.cpuPercent);
                child.texts[4] = FormatByteSizeReading(process.residentMemoryBytes);
                child.texts[5] = QString::number(process.key.pid);
                child.cpuHeat = UsersRowsHeat(UsersRowsCpuFraction(process.cpuPercent));
                child.memoryHeat =
                    UsersRowsHeat(UsersRowsMemoryFraction(process.residentMemoryBytes, snapshot));
                // Column 2, the process count, stays empty in process rows, as column 5, the pid,
                // does in session rows.
                child.sortKey = UserProcessSortKey(process, status, sortColumn);
                group.processes.push_back(std::move(child));
            }
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

// `column` must be the one the groups were built for, since the stored keys describe no other;
// here it only decides whether to sort at all.
void SortUserRows(std::vector<UsersRowGroup>& groups, int column, Qt::SortOrder order) {
    if (!IsColumnSortable(ColumnTable::users, column)) return;
    if (groups.size() >= 2) {
        std::vector<SortKey> keys;
        keys.reserve(groups.size());
        for (const UsersRowGroup& group : groups) keys.push_back(group.session.sortKey);
        const std::vector<std::size_t> permutation = SortedRowOrder(keys, order);
        std::vector<UsersRowGroup> sorted;
        sorted.reserve(groups.size());
        // Moving the whole group carries its process rows along, which is what keeps them under
        // their session.
        for (const std::size_t from : permutation) sorted.push_back(std::move(groups[from]));
        groups = std::move(sorted);
    }
    // Runs even when there is a single group, whose processes still need ordering.
    for (UsersRowGroup& group : groups) {
        if (group.processes.size() >= 2) UsersRowsSortRange(group.processes, order);
    }
}

// Works in two passes: the first settles for each session whether any of its rows match, the
// second gives every row its session's answer. One pass would not do, because a match on a process
// comes after its session row. Processes of a collapsed session have no keys here and so cannot
// match.
std::vector<bool> UsersRowsShownByFilter(const std::vector<UsersRowKey>& keys,
                                         const std::vector<QString>& firstColumnTexts,
                                         const QString& filter) {
    const QString needle = filter.trimmed();
    std::vector<bool> shown(keys.size(), true);
    // A blank filter shows everything and skips the matching.
    if (needle.isEmpty()) return shown;
    std::map<UserSessionTarget, bool, core::SessionKeyLess> visible;
    std::string logindId;
    for (std::size_t row = 0; row < keys.size(); ++row) {
        const UsersRowKey& key = keys[row];
        bool matches = row < firstColumnTexts.size() &&
                       firstColumnTexts[row].contains(needle, Qt::CaseInsensitive);
        // The logind id is searched although column 0 does not show it, and only for session rows,
        // as process rows share the session's answer.
        if (!matches && key.isSessionRow &&
            providers::LogindSessionIdRegistry::Find(key.session, logindId)) {
            matches = QString::fromStdString(logindId).contains(needle, Qt::CaseInsensitive);
        }
        // A match overwrites, while emplace leaves an existing entry alone, so a later miss cannot
        // undo an earlier hit. With the filter "bash", a session row "anna" enters false, its
        // "bash" process sets true, and a following "vim" changes nothing.
        if (matches)
            visible[key.session] = true;
        else
            visible.emplace(key.session, false);
    }
    for (std::size_t row = 0; row < keys.size(); ++row) shown[row] = visible[keys[row].session];
    return shown;
}

std::optional<std::string> LookupLogindSessionId(const UserSessionTarget& target) {
    std::string id;
    if (!providers::LogindSessionIdRegistry::Find(target, id)) return std::nullopt;
    return id;
}

QString FormatObservedText(const core::ObservedValue<std::string>& figure) {
    const std::string* value = core::UsableValue(figure);
    if (value && !value->empty())
        return AppendStaleSuffix(QString::fromStdString(*value), figure.status);
    // Reached for an empty text as well as a missing one: the status wording explains the gap, and
    // a dash stands in when the status has no wording.
    const QString status = ObservedValueStatusText(figure.status);
    return status.isEmpty() ? QStringLiteral("—") : status;
}

std::vector<LabelValueRow> BuildUserSessionDetailRows(const core::SessionSnapshot& session,
                                                      const core::SystemSnapshot& snapshot) {
    // The logind id is preferred, then the session number; zero counts as no number and leaves the
    // dash.
    QString sessionText = QStringLiteral("—");
    if (const auto logindId = LookupLogindSessionId(SessionTargetOf(session)))
        sessionText = QString::fromStdString(*logindId);
    else if (session.sessionNumber != 0)
        sessionText = QString::number(session.sessionNumber);
    std::vector<LabelValueRow> rows = {
        {QMainWindow::tr("User"), QString::fromStdString(session.userName)},
        {QMainWindow::tr("Session"), sessionText},
        {QMainWindow::tr("Full name"), FormatObservedText(session.linuxFullName)},
        {QMainWindow::tr("UID"),
         FormatReading(session.linuxUserId, [](std::uint32_t id) { return QString::number(id); })},
        {QMainWindow::tr("Group"), FormatObservedText(session.linuxPrimaryGroup)},
        {QMainWindow::tr("Home"), FormatObservedText(session.linuxHomeDirectory)},
        {QMainWindow::tr("Shell"), FormatObservedText(session.linuxLoginShell)},
        {QMainWindow::tr("Administrator"), FormatReading(session.linuxAdministrator,
                                                         [](bool yes) {
                                                             return yes ? QMainWindow::tr("Yes")
                                                                        : QMainWindow::tr("No");
                                                         })},
        {QMainWindow::tr("Status"), QString::fromStdString(session.stateText)},
        {QMainWindow::tr("Processes"), QString::number(session.members.size())},
        {QMainWindow::tr("CPU"), FormatPercentReading(session.cpuPercent)},
        {QMainWindow::tr("Memory"), FormatByteSizeReading(session.memoryBytes)},
    };

    std::map<core::ProcessKey, const core::ProcessSnapshot*, core::ProcessKeyLess> index;
    for (const core::ProcessSnapshot& process : snapshot.processes)
        index.emplace(process.key, &process);
    std::vector<const core::ProcessSnapshot*> members;
    for (const core::ProcessKey& member : session.members) {
        const auto found = index.find(member);
        // Members missing from the snapshot are left out here but still counted in the Processes
        // fact above, which uses the full member list.
        if (found != index.end()) members.push_back(found->second);
    }
    // An unusable share counts as 0.0, so every pair can be compared and such processes rank with
    // the idle ones.
    const auto cpuShare = [](const core::ProcessSnapshot* process) {
        return core::HasUsableFiniteValue(process->cpuPercent) ? *process->cpuPercent.value : 0.0;
    };
    // Also bounds the partial sort: with two members only two are sorted, and with none the range
    // is empty.
    const std::size_t shown = std::min<std::size_t>(members.size(), 4);
    std::partial_sort(members.begin(), members.begin() + std::ptrdiff_t(shown), members.end(),
                      [&](const auto* a, const auto* b) { return cpuShare(a) > cpuShare(b); });
    for (std::size_t i = 0; i < shown; ++i) {
        const core::ProcessSnapshot& process = *members[i];
        // The name is inserted last, so a process name containing something like %1 is not taken
        // for a placeholder. The figures use the two-argument form, which fills both places at
        // once for the same effect.
        rows.push_back(
            {QMainWindow::tr("%1. %2").arg(i + 1).arg(QString::fromStdString(process.name)),
             QMainWindow::tr("%1 · %2").arg(FormatPercentReading(process.cpuPercent),
                                            FormatByteSizeReading(process.residentMemoryBytes))});
    }
    return rows;
}

bool IsUserExpanded(const std::vector<std::string>& expanded, const UserSessionTarget& target) {
    const std::string key = SessionRowKey(target);
    return std::find(expanded.begin(), expanded.end(), key) != expanded.end();
}

// Filters the old list by the sessions present, then adds the toggled key if it was absent. With
// A, B and C expanded and only A and B present, toggling A leaves B: A is switched off and C is
// dropped.
std::vector<std::string> ToggledExpandedUsers(const std::vector<std::string>& expanded,
                                              const UserSessionTarget& target,
                                              const std::vector<UserSessionTarget>& sessions) {
    const std::string toggled = SessionRowKey(target);
    std::vector<std::string> present;
    present.reserve(sessions.size());
    for (const UserSessionTarget& session : sessions) present.push_back(SessionRowKey(session));
    // binary_search below requires sorted keys.
    std::sort(present.begin(), present.end());
    std::vector<std::string> result;
    for (const std::string& key : expanded) {
        if (key != toggled && std::binary_search(present.begin(), present.end(), key))
            result.push_back(key);
    }
    // Asks the old list, because the loop above never copies the toggled key into the result.
    if (std::find(expanded.begin(), expanded.end(), toggled) == expanded.end())
        result.push_back(toggled);
    // unique only removes neighbouring duplicates, so the sort has to come first.
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

QIcon MakeBranchIcon(const QTableWidget* table, int state) {
    QStyle* style = table->style();
    const int size = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, table);
    const qreal ratio = table->devicePixelRatioF();
    // The pixmap is sized in device pixels: an icon size of 16 at a ratio of 1.25 needs 20.
    const int side = int(std::lround(size * ratio));
    QPixmap pixmap(side, side);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap has undefined contents. For state 0 this fill is the whole icon, a transparent
    // one of the common size.
    pixmap.fill(Qt::transparent);
    if (state >= 0x100) {
        QStyleOption option;
        option.initFrom(table);
        // initFrom sets the rectangle to that of the whole table, so it is replaced by the icon's
        // own. It is in logical units, which the pixel ratio set above scales to the pixmap.
        option.rect = QRect(0, 0, size, size);
        option.state |= QStyle::State_Children;
        // The low byte separates the two drawn states: 0x100 leaves it zero for collapsed, 0x101
        // sets it for expanded.
        if ((state & 0xFF) != 0) option.state |= QStyle::State_Open;
        QPainter painter(&pixmap);
        style->drawPrimitive(QStyle::PE_IndicatorBranch, &option, &painter, table);
    }
    return QIcon(pixmap);
}

void UpdateUsersBranchIcons(const QTableWidget* table, UsersBranchIcons& icons) {
    const QStyle* style = table->style();
    const int size = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, table);
    const qreal ratio = table->devicePixelRatioF();
    // Rebuilding gives the icons new cache keys, which would make RefreshTable set the icon of
    // each row again. The null style in a fresh UsersBranchIcons makes the first call build them.
    if (icons.style == style && icons.size == size && icons.ratio == ratio) return;
    icons.icons = {MakeBranchIcon(table, 0), MakeBranchIcon(table, 0x100),
                   MakeBranchIcon(table, 0x101)};
    icons.style = style;
    icons.size = size;
    icons.ratio = ratio;
}

}  // namespace kavo::host::linux_client
