/*
 * Exercises the column headers of three tables on the running window and reports failures to
 * stderr. ServicesPage goes through the tables one by one: it shows the table's page, runs the
 * column check and the sort check, then restores that table's stored layout. The checks change the
 * window's live settings, so the copy taken at the start must come before the first of them, and
 * the final save request after the last restore. The two collecting methods at the end give the
 * checks the displayed rows' sort keys and a page refresh.
 */
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QStackedWidget>
#include <QTableWidget>
#include <cstdio>
#include <functional>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/services/services_page.h"
#include "host/linux_client/pages/sortable_table_header.h"
#include "host/linux_client/pages/startup/startup_page.h"
#include "host/linux_client/pages/users/users_page.h"
#include "host/linux_client/window/self_test/window_self_test_steps.h"
#include "host/linux_client/window/task_manager_window.h"

// The self-test's walk over the Startup apps, Users and Services headers: hide and show a
// column, try to hide the one that must stay, widen two columns and sort both ways, the way a
// user's clicks would, then put the user's layout back.
namespace kavo::host::linux_client {
namespace {

// The column each table sorts by during the walk.
constexpr int kHeaderSelfTestSortColumn[kColumnTableCount] = {1, 3, 0};
// Both arrays are indexed by table number, so their entries must follow the numbering of
// ColumnTable.
constexpr int kHeaderSelfTestPage[kColumnTableCount] = {kStartupPage, kUsersPage, kServicesPage};

// Sends a real press and release to the header's viewport, so the sort goes through the header's
// own mouse handling. The point is the middle of the section, away from the edges where a press
// would start a resize: a section at 120 that is 80 wide is clicked at 160.
void ClickHeaderSection(QHeaderView* header, int section) {
    QWidget* viewport = header->viewport();
    const QPointF local(
        header->sectionViewportPosition(section) + header->sectionSize(section) * 0.5,
        viewport->height() * 0.5);
    const QPointF global = viewport->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    // sendEvent delivers before it returns, so a caller can check the sort state right after the
    // click.
    QCoreApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    QCoreApplication::sendEvent(viewport, &release);
}

// SortedRowOrder gives row indexes in sorted order. If the rows on show are already sorted, that
// order is 0, 1, 2 and so on; two rows the wrong way round give 1, 0 and fail. An empty table
// passes.
bool HeaderSelfTestIsIdentity(const std::vector<std::size_t>& order) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] != i) return false;
    }
    return true;
}

bool HeaderSelfTestContains(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Hides and shows a column through the header's menu, tries to hide the one that must stay and
// widens two columns; the widths and hidden columns land in `window`'s settings.
bool SelfTestHeaderColumns(TaskManagerWindow& window, const SelfTestLinks& links,
                           SortableTableHeader& tableHeader, int table) {
    QTableWidget* view = tableHeader.View();
    if (!view) return false;
    // A reference to the live record, so the checks below see what the header has just stored.
    core::SettingsRecord& settings = window.LiveSettings();
    QHeaderView* header = view->horizontalHeader();
    const ColumnTableSpec& spec = ColumnTableSpecFor(ColumnTable(table));
    const int always = spec.alwaysVisibleColumn;
    const int stretch = spec.stretchColumn;
    // Picks a column that may be hidden: the first one, or the second when the first must stay.
    const int column = always == 0 ? 1 : 0;
    const std::string id(ColumnId(ColumnTable(table), column));

    tableHeader.SetColumnHidden(column, true);
    QMenu menu;
    tableHeader.FillColumnMenu(&menu);
    const QList<QAction*> entries = menu.actions();
    // The menu is expected to hold one entry per column in column order, unchecked for the hidden
    // column and disabled for the one that must stay. The size tests stand before the entries they
    // guard, so a menu that is too short fails instead of being read past its end.
    const bool hidden = header->isSectionHidden(column) &&
                        HeaderSelfTestContains(settings.*spec.hiddenColumns, id) &&
                        entries.size() == view->columnCount() && column < entries.size() &&
                        !entries[column]->isChecked() && always < entries.size() &&
                        !entries[always]->isEnabled();
    // The walk goes on after a failure, so the column is still shown again below.
    if (!hidden)
        std::fprintf(stderr, "self-test: table %d did not hide column %d\n", table, column);

    tableHeader.SetColumnHidden(column, false);
    tableHeader.SetColumnHidden(always, true);
    // Including `hidden` keeps an earlier failure in the result, while the message below is
    // printed only when this second step is the one that failed.
    const bool shown = hidden && !header->isSectionHidden(column) &&
                       !HeaderSelfTestContains(settings.*spec.hiddenColumns, id) &&
                       !header->isSectionHidden(always);
    if (hidden && !shown)
        std::fprintf(stderr, "self-test: table %d did not show column %d again or hid column %d\n",
                     table, column, always);

    // The new width differs from the present one, so a resize that was ignored cannot pass for one
    // that was kept.
    const int width = header->sectionSize(column) + 17;
    header->resizeSection(column, width);
    header->resizeSection(stretch, header->sectionSize(stretch) + 17);
    // Refreshes the page before the check, so the width has to survive new data and not only the
    // resize itself.
    WindowSelfTestSteps::RefreshSortableTable(links, table);
    const auto& widths = settings.*spec.columnWidths;
    const auto stored = widths.find(id);
    // The resized column must be in the settings with exactly this width. The stretch column must
    // be absent: its width follows from the room left over and is not the user's choice.
    const bool sized = stored != widths.end() && stored->second == std::uint32_t(width) &&
                       header->sectionSize(column) == width &&
                       !widths.contains(std::string(ColumnId(ColumnTable(table), stretch)));
    if (!sized)
        std::fprintf(stderr, "self-test: table %d did not keep column %d's width\n", table, column);
    return shown && sized;
}

// Sorts by the table's walk column both ways with header clicks, checks the rows against
// `sortKeys`, and clears the sort again.
bool SelfTestHeaderSort(SortableTableHeader& tableHeader, int table,
                        const std::function<std::vector<SortKey>(int column)>& sortKeys) {
    QTableWidget* view = tableHeader.View();
    if (!view) return false;
    QHeaderView* header = view->horizontalHeader();
    const int column = kHeaderSelfTestSortColumn[table];
    const auto fail = [&](const char* what) {
        std::fprintf(stderr, "self-test: table %d %s\n", table, what);
        return false;
    };
    // Reads the state anew at each use, since each click changes it.
    const auto state = [&] { return tableHeader.SortState(); };

    // The walk starts from an unsorted table: the first click must sort ascending and the second
    // descending. The state and the header's own indicator are both checked, as they could drift
    // apart.
    ClickHeaderSection(header, column);
    if (state().column != column || state().order != Qt::AscendingOrder ||
        header->sortIndicatorSection() != column) {
        ClickHeaderSection(header, column);
        // Clears the indicator on the way out, so a failed check does not leave the table sorted.
        header->setSortIndicator(-1, Qt::AscendingOrder);
        return fail("did not sort ascending on a click");
    }
    // The keys come from the rows in their displayed order, so this checks what the page really
    // shows and not just the header's state.
    if (!HeaderSelfTestIsIdentity(SortedRowOrder(sortKeys(column), Qt::AscendingOrder))) {
        ClickHeaderSection(header, column);
        header->setSortIndicator(-1, Qt::AscendingOrder);
        return fail("rows are not in ascending order");
    }
    ClickHeaderSection(header, column);
    if (state().column != column || state().order != Qt::DescendingOrder ||
        header->sortIndicatorOrder() != Qt::DescendingOrder) {
        header->setSortIndicator(-1, Qt::AscendingOrder);
        return fail("did not sort descending on a second click");
    }
    if (!HeaderSelfTestIsIdentity(SortedRowOrder(sortKeys(column), Qt::DescendingOrder))) {
        header->setSortIndicator(-1, Qt::AscendingOrder);
        return fail("rows are not in descending order");
    }
    header->setSortIndicator(-1, Qt::AscendingOrder);
    // Clearing the indicator must also reset the table's sort to its unsorted state, column -1 and
    // ascending.
    if (state().column != -1 || state().order != Qt::AscendingOrder)
        return fail("kept its sort after the indicator was cleared");
    return true;
}

}  // namespace

// Walks all tables, not only Services. A failure is kept in `ok` and the loop goes on, so one run
// reports on each table it can reach.
bool WindowSelfTestSteps::ServicesPage(TaskManagerWindow& w, const SelfTestLinks& links) {
    const int page = links.pageStack() ? links.pageStack()->currentIndex() : 0;
    // A copy on purpose: the walk writes to the live record, and the user's hidden columns and
    // widths are taken back from here.
    const core::SettingsRecord saved = w.LiveSettings();
    bool ok = true;
    for (int table = 0; table < kColumnTableCount; ++table) {
        SortableTableHeader* tableHeader = w.TableHeader(table);
        if (!tableHeader || !tableHeader->View()) {
            ok = false;
            continue;
        }
        w.ShowPage(kHeaderSelfTestPage[table]);
        if (table == int(ColumnTable::services) && ok) {
            const bool notice =
                links.pages->services && links.pages->services->ShowsUnreadableNotice();
            // The notice and the collector's status have to agree. A notice without an unsupported
            // status fails, and so does an unsupported status without a notice. With no snapshot
            // the status counts as supported.
            bool unsupported = false;
            if (const auto snapshot = links.displayedSnapshot()) {
                const auto found = snapshot->collectorStatus.find("services");
                unsupported = found != snapshot->collectorStatus.end() &&
                              found->second.status == core::CapabilityStatus::unsupported;
            }
            if (notice) {
                std::fputs(
                    "self-test note: this machine's service manager is not one the provider "
                    "reads, so the Services page shows its notice and its header walk was not "
                    "done\n",
                    stderr);
                if (!unsupported) ok = false;
                // Nothing has been changed for this table yet, so the restore below can be
                // skipped.
                continue;
            }
            if (unsupported) ok = false;
        }
        // Both results are stored before they are combined, so the sort check also runs when the
        // column check failed.
        const bool columns = SelfTestHeaderColumns(w, links, *tableHeader, table);
        const bool sort = SelfTestHeaderSort(*tableHeader, table, [&links, table](int column) {
            return WindowSelfTestSteps::CollectTableSortKeys(links, table, column);
        });
        ok = ok && columns && sort;
        const ColumnTableSpec& spec = ColumnTableSpecFor(ColumnTable(table));
        // Only the two layout fields go back, leaving other live settings alone. ApplyStoredLayout
        // then brings the header in line with them and has to come after both assignments.
        w.LiveSettings().*spec.hiddenColumns = saved.*spec.hiddenColumns;
        w.LiveSettings().*spec.columnWidths = saved.*spec.columnWidths;
        tableHeader->ApplyStoredLayout();
    }
    // Asked for after the loop, when the settings hold the user's layout again.
    w.RequestSettingsSave();
    w.ShowPage(page);
    return ok;
}

// Returns one key per displayed row, in display order. A page that is missing gives no keys, which
// the order check accepts.
std::vector<SortKey> WindowSelfTestSteps::CollectTableSortKeys(const SelfTestLinks& links,
                                                               int table, int column) {
    std::vector<SortKey> keys;
    switch (table) {
        case int(ColumnTable::startup):
            if (!links.pages->startup) break;
            for (const core::StartupItemSnapshot& item : links.pages->startup->Rows())
                keys.push_back(StartupItemSortKey(item, column));
            break;
        case int(ColumnTable::services):
            if (!links.pages->services) break;
            for (const core::ServiceSnapshot& service : links.pages->services->Rows())
                keys.push_back(ServiceSortKey(service, column));
            break;
        case int(ColumnTable::users): {
            // The local keeps hold of the snapshot while its sessions are read.
            const auto snapshot = links.displayedSnapshot();
            if (!snapshot || !links.pages->users) break;
            for (const UsersRowKey& row : links.pages->users->RowKeys()) {
                // Rows that are not session rows have no session to take a key from.
                if (!row.isSessionRow) continue;
                for (const core::SessionSnapshot& session : snapshot->sessions) {
                    // A row names its session only by target, so the snapshot is searched for it
                    // and the first match is used. A row whose session is no longer there adds no
                    // key.
                    if (SessionTargetOf(session) == row.session) {
                        keys.push_back(UserSessionSortKey(session, column));
                        break;
                    }
                }
            }
            break;
        }
        default:
            break;
    }
    return keys;
}

void WindowSelfTestSteps::RefreshSortableTable(const SelfTestLinks& links, int table) {
    // Held in a local so that the reference below stays valid through the refresh; without a
    // snapshot there is nothing to refresh from.
    const auto shown = links.displayedSnapshot();
    if (!shown) return;
    const core::SystemSnapshot& snapshot = *shown;
    switch (table) {
        case int(ColumnTable::startup):
            if (links.pages->startup) links.pages->startup->Refresh(snapshot);
            break;
        case int(ColumnTable::users):
            if (links.pages->users) links.pages->users->Refresh(snapshot);
            break;
        case int(ColumnTable::services):
            if (links.pages->services) links.pages->services->Refresh(snapshot);
            break;
        default:
            break;
    }
}

}  // namespace kavo::host::linux_client
