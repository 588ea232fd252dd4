/*
 * Shows the installed-application census as a sortable table with count cards, a details pane and
 * removal controls. A snapshot accepted while the page is active becomes `rows`, and the table is
 * refilled from those rows whenever they, the filter or the check box change. Table items carry
 * text and a row key, and that key is the way back from a table row to its application. Removal
 * requests go to the uninstaller, which reports back through two callbacks: one updates the
 * button, the other asks for a new census.
 */
#include "host/linux_client/pages/installed_apps/installed_apps_widget.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <optional>

#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/body_relative_font.h"
#include "host/linux_client/pages/installed_apps/installed_app_rows.h"
#include "host/linux_client/pages/installed_apps/installed_app_uninstaller.h"
#include "host/linux_client/pages/table_page.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/marginless_box.h"
#include "host/linux_client/widgets/table_updates.h"
#include "host/linux_client/widgets/wrapping_row.h"

namespace kavo::host::linux_client {

namespace {

// The heading list in the constructor and the text array in RebuildTable must keep this count and
// the same order, because cells are filled by index.
constexpr int kColumnCount = 6;
// Publisher and Command share what is left; the other columns fit their contents.
constexpr bool kStretchedColumns[kColumnCount] = {false, false, true, false, false, true};

// Fitting a column measures the text of every row; while the table is refilled and sorted the
// fitted columns hold still, so they are measured once, after the refill.
void SetColumnsFitted(QHeaderView* header, bool fitted) {
    for (int column = 0; column < kColumnCount; ++column) {
        // Columns 2 and 5 keep the Stretch mode the constructor gives them; a refill switches only
        // columns 0, 1, 3 and 4 between Fixed and fitted.
        if (kStretchedColumns[column]) continue;
        header->setSectionResizeMode(column,
                                     fitted ? QHeaderView::ResizeToContents : QHeaderView::Fixed);
    }
}

QString Dash() { return QStringLiteral("\u2014"); }

// Outside text (names, versions, paths) never reads as markup.
QLabel* MakePlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A "Panel" card: the muted caption above a large count; gives the count's label.
QLabel* MakeCountCard(QGridLayout* grid, int column, const QString& caption, QWidget* parent) {
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("Panel"));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(14, 10, 14, 10);
    QLabel* captionLabel = MakePlainLabel(caption, card);
    captionLabel->setProperty("kavoMuted", true);
    layout->addWidget(captionLabel);
    QLabel* value = MakePlainLabel(QStringLiteral("0"), card);
    SetBodyRelativeFont(value, 5.0, QFont::DemiBold);
    layout->addWidget(value);
    grid->addWidget(card, 0, column);
    grid->setColumnStretch(column, 1);
    return value;
}

// The reference is good only as long as the snapshot keeps its census. A sample without a census
// reads as an empty list, backed by a static so that the reference stays valid.
const std::vector<core::InstalledAppSnapshot>& CensusOf(const core::SystemSnapshot& snapshot) {
    static const std::vector<core::InstalledAppSnapshot> kNone;
    return snapshot.installedApps ? *snapshot.installedApps : kNone;
}

QString RowKeyOf(const QTableWidgetItem* item) {
    return item ? item->data(Qt::UserRole).toString() : QString();
}

// Joins the source number and the key with the separator U+001F, so source 1 with key "2x" and
// source 12 with key "x" stay distinct. The result must equal the `rowKey` the rows carry, or
// StartUninstall would not find the ticks it has to clear.
QString RowKeyFor(core::InstalledAppSource source, const std::string& key) {
    return QString::number(std::int32_t(source)) + QChar(0x1F) + QString::fromStdString(key);
}

}  // namespace

// The widget pointers are not owned here: those widgets hang under `page` in Qt's parent tree. The
// uninstaller is owned, and its callbacks point back to this object.
struct InstalledAppsWidget::Impl {
    Impl(InstalledAppsWidget* owner, UninstallerSeams seams, MenuRunner runMenu);

    QWidget* page;
    QWidget* content = nullptr;
    QTableWidget* table = nullptr;
    QCheckBox* showAll = nullptr;
    std::array<QLabel*, 3> counts{};
    QLabel* status = nullptr;
    // Value labels in the order of the captions in BuildDetailsPane; UpdateDetails fills them by
    // index.
    std::vector<QLabel*> details;
    QPushButton* uninstallButton = nullptr;
    std::unique_ptr<InstalledAppUninstaller> uninstaller;
    std::function<void()> refreshRequestHandler;
    // Row keys of the ticked applications. They are kept apart from the table items because each
    // refill destroys the items, and because a ticked row may be hidden by the filter.
    QSet<QString> checkedKeys;
    QLabel* selection = nullptr;
    std::vector<InstalledAppRow> rows;
    QString filterText;
    // Together with `censusCount` this tells one census from the next; the pair means something
    // only while `censusLoaded` is true.
    std::uint64_t censusStamp = 0;
    std::uint64_t censusCount = 0;
    bool pageActive = false;
    // True once a census has been taken into `rows`, even one with no records, so an empty list is
    // not by itself a sign that scanning goes on.
    bool censusLoaded = false;
    MenuRunner runMenu;
    // The slots capture this Impl or its owner as raw pointers, so a new connection from a child
    // widget belongs in this list too.
    std::vector<QMetaObject::Connection> connections;

    QWidget* BuildDetailsPane(QWidget* parent);
    void ConnectUninstall(UninstallerSeams seams);
    void RebuildRows(const core::SystemSnapshot& snapshot);
    void RebuildTable();
    void FallBackToScanning();
    void RefreshPageState();
    void UpdateSelectionState();
    void UpdateDetails();
    void OnItemChanged(QTableWidgetItem* item);
    void StartUninstall(const std::vector<UninstallRequest>& requests);
    std::vector<UninstallRequest> SelectedApplications() const;
    const InstalledAppRow* CurrentRow() const;
    int FindTableRow(const QString& rowKey) const;
    bool AnyRemovable(const std::vector<UninstallRequest>& requests) const;
};

InstalledAppsWidget::Impl::Impl(InstalledAppsWidget* owner, UninstallerSeams seams,
                                MenuRunner menuRunner)
    : page(owner), runMenu(std::move(menuRunner)) {
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(18, 16, 18, 16);
    pageLayout->setSpacing(12);
    content = new QWidget(page);
    pageLayout->addWidget(content, 1);

    auto* layout = MarginlessBox<QVBoxLayout>(content, 12);

    auto* cards = new QGridLayout();
    cards->setSpacing(10);
    counts[0] = MakeCountCard(
        cards, 0, QCoreApplication::translate("InstalledAppsWidget", "Applications"), content);
    counts[1] = MakeCountCard(
        cards, 1, QCoreApplication::translate("InstalledAppsWidget", "User installed"), content);
    counts[2] = MakeCountCard(
        cards, 2, QCoreApplication::translate("InstalledAppsWidget", "System installed"), content);
    layout->addLayout(cards);

    auto* splitter = new QSplitter(Qt::Horizontal, content);
    table = MakeSortingTable(
        {QCoreApplication::translate("InstalledAppsWidget", "Application"),
         QCoreApplication::translate("InstalledAppsWidget", "Version"),
         QCoreApplication::translate("InstalledAppsWidget", "Publisher"),
         QCoreApplication::translate("InstalledAppsWidget", "Source"),
         QCoreApplication::translate("InstalledAppsWidget", "Scope"),
         QCoreApplication::translate("InstalledAppsWidget", "Command")},
        QStringLiteral("InstalledAppsTable"),
        QCoreApplication::translate("InstalledAppsWidget", "Installed applications"), splitter);
    QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < kColumnCount; ++column) {
        if (kStretchedColumns[column]) header->setSectionResizeMode(column, QHeaderView::Stretch);
    }
    SetColumnsFitted(header, true);
    KeepStretchedHeadingsWhole(header);
    // The table is still empty, so this only sets the header's sort indicator to the name column,
    // ascending. RebuildTable reads that indicator and applies it to each refill.
    table->sortItems(0, Qt::AscendingOrder);
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    splitter->addWidget(table);
    splitter->addWidget(BuildDetailsPane(splitter));
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    // Where the status and the check box do not fit side by side, the check box goes to a line
    // of its own at the right rather than cut either text.
    auto* statusRow = new WrappingRow(nullptr, 6);
    statusRow->setSpacing(6);
    status =
        MakePlainLabel(QCoreApplication::translate("InstalledAppsWidget",
                                                   "Waiting for the installed-application census"),
                       content);
    status->setProperty("kavoMuted", true);
    statusRow->AddGroup({status});
    statusRow->AddStretch();
    selection = MakePlainLabel(QString(), content);
    selection->setObjectName(QStringLiteral("InstalledAppsSelection"));
    selection->hide();
    statusRow->AddGroup({selection});
    showAll = new QCheckBox(
        QCoreApplication::translate("InstalledAppsWidget", "Show packages without desktop entries"),
        content);
    statusRow->AddGroup({showAll});
    layout->addLayout(statusRow);

    // BuildDetailsPane has to run before this point, since it creates `uninstallButton`.
    connections = {
        QObject::connect(table, &QTableWidget::itemSelectionChanged, page,
                         [this] { UpdateDetails(); }),
        QObject::connect(showAll, &QCheckBox::toggled, page, [this] { RebuildTable(); }),
        QObject::connect(uninstallButton, &QPushButton::clicked, page,
                         [this] { StartUninstall(SelectedApplications()); }),
        QObject::connect(table, &QTableWidget::itemChanged, page,
                         [this](QTableWidgetItem* item) { OnItemChanged(item); }),
        QObject::connect(table, &QWidget::customContextMenuRequested, page,
                         [owner](const QPoint& position) { owner->ShowRowMenu(position); }),
    };
    ConnectUninstall(std::move(seams));
    // The page is not active yet, so this only settles the button and the selection label; the
    // waiting message stays until the page is activated or a snapshot is applied.
    RefreshPageState();
}

QWidget* InstalledAppsWidget::Impl::BuildDetailsPane(QWidget* parent) {
    auto* pane = new QFrame(parent);
    pane->setObjectName(QStringLiteral("Panel"));
    SetDesignGeometry(pane, 0, 280);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(18, 16, 18, 16);

    // A narrow pane puts the button under the title rather than cut the title.
    auto* header = new WrappingRow(nullptr, 6);
    header->setSpacing(6);
    QLabel* title = MakePlainLabel(
        QCoreApplication::translate("InstalledAppsWidget", "Application details"), pane);
    SetBodyRelativeFont(title, 2.0, QFont::Bold);
    header->AddGroup({title});
    header->AddStretch();
    uninstallButton = new QPushButton(
        QCoreApplication::translate("InstalledAppsWidget", "Uninstall\u2026"), pane);
    uninstallButton->setObjectName(QStringLiteral("InstalledAppsUninstall"));
    uninstallButton->setEnabled(false);
    header->AddGroup({uninstallButton});
    layout->addLayout(header);

    // QT_TRANSLATE_NOOP only marks the strings; they are translated in the loop below. The order
    // fixes each label's index in `details`: index 4 is the command and 5 the scope, the reverse
    // of the table's last two columns.
    static const char* const kCaptions[] = {
        QT_TRANSLATE_NOOP("InstalledAppsWidget", "Name"),
        QT_TRANSLATE_NOOP("InstalledAppsWidget", "Version"),
        QT_TRANSLATE_NOOP("InstalledAppsWidget", "Publisher"),
        QT_TRANSLATE_NOOP("InstalledAppsWidget", "Source"),
        QT_TRANSLATE_NOOP("InstalledAppsWidget", "Command"),
        QT_TRANSLATE_NOOP("InstalledAppsWidget", "Installation scope"),
        QT_TRANSLATE_NOOP("InstalledAppsWidget", "Size"),
        QT_TRANSLATE_NOOP("InstalledAppsWidget", "Installed")};
    for (const char* caption : kCaptions) {
        QLabel* captionLabel =
            MakePlainLabel(QCoreApplication::translate("InstalledAppsWidget", caption), pane);
        captionLabel->setProperty("kavoMuted", true);
        layout->addWidget(captionLabel);
        QLabel* value = MakePlainLabel(Dash(), pane);
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(value);
        details.push_back(value);
    }
    layout->addStretch(1);
    return pane;
}

// The refresh handler is read when a run ends, not when the callback is made, so it may be set
// after construction, as InstalledAppsPage::Build does. The first callback brings the button up to
// date when a removal starts and ends.
void InstalledAppsWidget::Impl::ConnectUninstall(UninstallerSeams seams) {
    uninstaller = std::make_unique<InstalledAppUninstaller>(
        page, [this] { UpdateSelectionState(); },
        [this] {
            if (refreshRequestHandler) refreshRequestHandler();
        },
        std::move(seams));
}

// Replaces all rows with those of the new census, which makes earlier pointers into `rows` dangle,
// then drops the ticks of applications that are gone. Ticks on A and B with a census of B and C
// leave only B ticked.
void InstalledAppsWidget::Impl::RebuildRows(const core::SystemSnapshot& snapshot) {
    rows.clear();
    const std::vector<core::InstalledAppSnapshot>& records = CensusOf(snapshot);
    rows.reserve(records.size());
    QSet<QString> present;
    present.reserve(qsizetype(records.size()));
    for (const core::InstalledAppSnapshot& record : records) {
        rows.push_back(MakeInstalledAppRow(record));
        present.insert(rows.back().rowKey);
    }
    checkedKeys.intersect(present);
}

// Searches by key because sorting and filtering move applications between table rows; a row number
// found earlier is stale after a refill. Gives -1 when the application is not in the table, for
// example because the filter hides it.
int InstalledAppsWidget::Impl::FindTableRow(const QString& rowKey) const {
    for (int row = 0; row < table->rowCount(); ++row) {
        if (RowKeyOf(table->item(row, 0)) == rowKey) return row;
    }
    return -1;
}

// Refilled whole, with sorting off until the end so the table sorts once; the current
// application stays selected and the one at the top stays at the top.
void InstalledAppsWidget::Impl::RebuildTable() {
    // The key is remembered rather than the row number, since the refill and the sort may put the
    // same application on another row.
    std::optional<QString> currentKey;
    if (const int current = table->currentRow(); current >= 0 && table->item(current, 0))
        currentKey = RowKeyOf(table->item(current, 0));
    // The row at viewport height 0 is the topmost visible one; an empty table gives -1 and leaves
    // the key unset.
    std::optional<QString> topKey;
    if (const int top = table->rowAt(0); top >= 0 && table->item(top, 0))
        topKey = RowKeyOf(table->item(top, 0));
    // Held in an optional so that the pause can be ended by hand after the refill, before the
    // details are updated.
    std::optional<AutoScrollPause> autoScrollPause(std::in_place, table);
    QHeaderView* header = table->horizontalHeader();
    const int sortSection = header->sortIndicatorSection();
    const Qt::SortOrder sortOrder = header->sortIndicatorOrder();

    {
        // Placing items reports each one as changed; those reports would only repeat what the
        // checked keys already say, once per row.
        const QSignalBlocker blocker(table);
        SetColumnsFitted(header, false);
        // With sorting on, setting an item in the sort column could move its row at once, and the
        // remaining cells of that application would land in another row.
        table->setSortingEnabled(false);
        table->setRowCount(0);
        const bool showAllRows = showAll->isChecked();
        // Pointers into `rows`, which must not change during the refill. Collecting them first
        // gives the row count before any item is placed.
        std::vector<const InstalledAppRow*> shown;
        shown.reserve(rows.size());
        // Counts only the rows that pass the filter and the check box, so the cards describe the
        // table as shown and not the whole census.
        InstalledAppCounts tally;
        for (const InstalledAppRow& row : rows) {
            if (!IsInstalledAppRowShown(row, filterText, showAllRows)) continue;
            shown.push_back(&row);
            CountInstalledAppRow(tally, row);
        }
        table->setRowCount(int(shown.size()));
        for (int index = 0; index < int(shown.size()); ++index) {
            const InstalledAppRow& row = *shown[std::size_t(index)];
            const QString* texts[kColumnCount] = {&row.name,          &row.versionText,
                                                  &row.publisherText, &row.sourceText,
                                                  &row.scopeText,     &row.command};
            for (int column = 0; column < kColumnCount; ++column) {
                auto* item = new QTableWidgetItem(*texts[column]);
                item->setData(Qt::UserRole, row.rowKey);
                // Only the first column gets a check box; OnItemChanged relies on that. The tick
                // is restored from the kept keys because the former item no longer exists.
                if (column == 0) {
                    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                    item->setCheckState(checkedKeys.contains(row.rowKey) ? Qt::Checked
                                                                         : Qt::Unchecked);
                }
                // The table takes ownership of the item and deletes it when the next refill sets
                // the row count to 0.
                table->setItem(index, column, item);
            }
        }
        counts[0]->setText(QString::number(tally.applications));
        counts[1]->setText(QString::number(tally.userInstalled));
        counts[2]->setText(QString::number(tally.systemInstalled));

        // The indicator is set first because turning sorting on sorts at once by whatever it says.
        // A header without a sort column reports -1, which falls back to column 0, the name.
        header->setSortIndicator(sortSection >= 0 ? sortSection : 0, sortOrder);
        table->setSortingEnabled(true);

        // If the former application is no longer shown, the first row becomes current and the
        // table scrolls to its top. An empty table keeps no current row, and the details then show
        // dashes. The old scroll position is restored only when the former application is found
        // again.
        const int currentRow = currentKey ? FindTableRow(*currentKey) : -1;
        if (currentRow >= 0) {
            table->setCurrentCell(currentRow, 0);
            if (const int topRow = topKey ? FindTableRow(*topKey) : -1; topRow >= 0)
                table->scrollToItem(table->item(topRow, 0), QAbstractItemView::PositionAtTop);
        } else if (table->rowCount() > 0) {
            table->setCurrentCell(0, 0);
            table->scrollToTop();
        }
        SetColumnsFitted(header, true);
    }
    autoScrollPause.reset();
    // The selection signal was held back with the rest; the details follow the refill here.
    UpdateDetails();
}

// Runs for each active sample that brings no usable census. The table is cleared only while there
// is something to clear, so repeated samples during a scan cost no refill and just set the text.
void InstalledAppsWidget::Impl::FallBackToScanning() {
    if (censusLoaded || !rows.empty()) {
        rows.clear();
        censusLoaded = false;
        censusStamp = 0;
        censusCount = 0;
        RebuildTable();
    }
    status->setText(QCoreApplication::translate("InstalledAppsWidget",
                                                "Scanning for installed applications\u2026"));
}

// Runs at the end of construction and whenever the page is activated. A census already loaded is
// kept, so coming back to the page shows the former table at once; without one the page is emptied
// and says that it is scanning.
void InstalledAppsWidget::Impl::RefreshPageState() {
    UpdateSelectionState();
    if (!pageActive || censusLoaded) return;
    rows.clear();
    censusStamp = 0;
    censusCount = 0;
    RebuildTable();
    status->setText(QCoreApplication::translate("InstalledAppsWidget",
                                                "Scanning for installed applications\u2026"));
}

// One removable application is enough to enable the button, because the uninstaller drops the
// others from the run itself.
bool InstalledAppsWidget::Impl::AnyRemovable(const std::vector<UninstallRequest>& requests) const {
    for (const UninstallRequest& request : requests) {
        if (InstalledAppUninstaller::CanUninstall(request)) return true;
    }
    return false;
}

// Brings the button and the selection label in line with the ticks, the current row and a running
// removal. The number on the button is the number of ticks: with three ticked and one of them not
// removable, it still says 3. The uninstaller is tested for null because the table's signals are
// connected before it is created.
void InstalledAppsWidget::Impl::UpdateSelectionState() {
    const std::vector<UninstallRequest> requests = SelectedApplications();
    const int checked = int(checkedKeys.size());
    uninstallButton->setText(
        checked > 1 ? QCoreApplication::translate("InstalledAppsWidget", "Uninstall %n Apps\u2026",
                                                  nullptr, checked)
                    : QCoreApplication::translate("InstalledAppsWidget", "Uninstall\u2026"));
    uninstallButton->setEnabled(uninstaller && AnyRemovable(requests) && !uninstaller->IsBusy());
    if (checkedKeys.isEmpty()) {
        selection->hide();
        return;
    }
    const InstalledAppSelection totals = CheckedSelection(rows, checkedKeys);
    QString text = QCoreApplication::translate("InstalledAppsWidget", "%n selected", nullptr,
                                               int(totals.count));
    // A total of 0 bytes leaves the size out, so the label reads "3 selected" with nothing after
    // it.
    if (totals.bytes != 0) text += QStringLiteral(" \u00b7 ") + FormatByteSize(totals.bytes);
    selection->setText(text);
    selection->show();
}

// Goes from the table's current row to its entry in `rows` by key, since the two are ordered
// differently. Null when no row is current; otherwise use the pointer only until `rows` changes.
const InstalledAppRow* InstalledAppsWidget::Impl::CurrentRow() const {
    const int current = table->currentRow();
    if (current < 0) return nullptr;
    const QTableWidgetItem* item = table->item(current, 0);
    return item ? FindInstalledAppRow(rows, RowKeyOf(item)) : nullptr;
}

void InstalledAppsWidget::Impl::UpdateDetails() {
    UpdateSelectionState();
    const InstalledAppRow* row = CurrentRow();
    // Same order and length as the captions in BuildDetailsPane. The loop below runs over
    // `details`, so a caption added there without a text here would read past the end of this
    // array.
    const QString* texts[] = {
        row ? &row->name : nullptr,          row ? &row->versionText : nullptr,
        row ? &row->publisherText : nullptr, row ? &row->sourceText : nullptr,
        row ? &row->command : nullptr,       row ? &row->scopeText : nullptr,
        row ? &row->sizeText : nullptr,      row ? &row->installedText : nullptr,
    };
    for (std::size_t i = 0; i < details.size(); ++i) {
        details[i]->setText(texts[i] && !texts[i]->isEmpty() ? *texts[i] : Dash());
    }
}

// The signal comes for a change to any cell, so everything but the check box column is turned
// away. RebuildTable blocks the table's signals, so its own items do not arrive here.
void InstalledAppsWidget::Impl::OnItemChanged(QTableWidgetItem* item) {
    if (!item || item->column() != 0 || !(item->flags() & Qt::ItemIsUserCheckable)) return;
    const QString rowKey = RowKeyOf(item);
    if (item->checkState() == Qt::Checked) {
        checkedKeys.insert(rowKey);
    } else {
        checkedKeys.remove(rowKey);
    }
    UpdateSelectionState();
}

// Ticks take precedence over the current row: with two rows ticked and a third one current, the
// result is the two ticked. With no ticks it is the current row, or nothing. Ticked applications
// come in census order, whatever the table is sorted by.
std::vector<UninstallRequest> InstalledAppsWidget::Impl::SelectedApplications() const {
    std::vector<UninstallRequest> requests;
    if (!checkedKeys.isEmpty()) {
        // Checked rows the filter hides still count: the user chose them.
        for (const InstalledAppRow& row : rows) {
            if (checkedKeys.contains(row.rowKey)) requests.push_back(MakeUninstallRequest(row));
        }
        return requests;
    }
    if (const InstalledAppRow* row = CurrentRow()) requests.push_back(MakeUninstallRequest(*row));
    return requests;
}

// The checks come first, so a start refused because a removal is running leaves the ticks alone.
// After that the ticks of the requested applications are cleared and the table redrawn before the
// uninstaller is called, so they stay cleared even if the user declines. Ticks on other rows
// remain when the request came from the row menu.
void InstalledAppsWidget::Impl::StartUninstall(const std::vector<UninstallRequest>& requests) {
    if (requests.empty() || !uninstaller || uninstaller->IsBusy()) return;
    for (const UninstallRequest& request : requests)
        checkedKeys.remove(RowKeyFor(request.source, request.key));
    RebuildTable();
    uninstaller->Uninstall(requests);
}

InstalledAppsWidget::InstalledAppsWidget(QWidget* parent, UninstallerSeams seams,
                                         MenuRunner runMenu)
    : QWidget(parent), impl_(std::make_unique<Impl>(this, std::move(seams), std::move(runMenu))) {}

InstalledAppsWidget::~InstalledAppsWidget() {
    // The child widgets outlive the Impl by a moment; nothing they report may reach it.
    for (const QMetaObject::Connection& connection : impl_->connections)
        QObject::disconnect(connection);
}

void InstalledAppsWidget::SetRefreshRequestHandler(std::function<void()> handler) {
    impl_->refreshRequestHandler = std::move(handler);
}

void InstalledAppsWidget::SetFilterText(const QString& text) {
    // An unchanged text is dropped early because a refill rebuilds every shown item.
    if (text == impl_->filterText) return;
    impl_->filterText = text;
    impl_->RebuildTable();
}

void InstalledAppsWidget::Refresh() { impl_->RebuildTable(); }

// Snapshots have no effect until this has been called with true. Leaving the page only lowers the
// flag; rows, ticks and the loaded census are kept for the next visit.
void InstalledAppsWidget::SetPageActive(bool active) {
    impl_->pageActive = active;
    if (active) impl_->RefreshPageState();
}

void InstalledAppsWidget::ApplySnapshot(const core::SystemSnapshot& snapshot) {
    Impl& d = *impl_;
    if (!d.pageActive) return;
    const auto entry = snapshot.collectorStatus.find("installedApps");
    const bool hasEntry = entry != snapshot.collectorStatus.end();
    const std::vector<core::InstalledAppSnapshot>& records = CensusOf(snapshot);
    // Records are shown whatever the collector's status says. An empty list counts as a finished
    // census only if the collector has an entry whose status has the numeric value 0 or 1; a
    // missing entry or a higher value means the scan is not done.
    if (records.empty() && (!hasEntry || std::uint32_t(entry->second.status) > std::uint32_t(1))) {
        d.FallBackToScanning();
        return;
    }
    // Every census run stamps its records with the time it ran.
    const std::uint64_t stamp =
        records.empty() ? 0 : std::uint64_t(records.front().hasDesktopEntry.provenance.sampledAtNs);
    // Samples repeat the same census many times, and refilling for each would be wasted work. An
    // empty census has stamp 0 and count 0, so a second empty one in a row is skipped as well.
    if (d.censusLoaded && stamp == d.censusStamp && records.size() == d.censusCount) return;
    d.RebuildRows(snapshot);
    d.censusStamp = stamp;
    d.censusLoaded = true;
    d.censusCount = records.size();
    d.RebuildTable();
    // Records may come without a collector entry; `entry` is then the end iterator and must not be
    // read, hence the test of `hasEntry` first.
    const bool degraded = hasEntry && entry->second.status == core::CapabilityStatus::degraded;
    d.status->setText(degraded
                          ? QCoreApplication::translate("InstalledAppsWidget",
                                                        "Installed application inventory \u00b7 "
                                                        "showing last complete census")
                          : QCoreApplication::translate("InstalledAppsWidget",
                                                        "Installed application inventory"));
}

// Takes a position in viewport coordinates and uses only its height to find the row, so a click in
// any column works. The row is made current, which also brings its details up.
void InstalledAppsWidget::ShowRowMenu(const QPoint& viewportPosition) {
    Impl& d = *impl_;
    const int row = d.table->rowAt(viewportPosition.y());
    if (row < 0) return;
    d.table->setCurrentCell(row, 0);
    const InstalledAppRow* found = d.CurrentRow();
    // The request is made before the menu opens, because the menu runs its own event loop: a
    // sample arriving meanwhile may rebuild `rows` and leave `found` dangling.
    std::optional<UninstallRequest> request;
    if (found) request = MakeUninstallRequest(*found);

    QMenu menu(d.table);
    QAction* uninstall =
        menu.addAction(QCoreApplication::translate("InstalledAppsWidget", "Uninstall\u2026"));
    uninstall->setEnabled(request && InstalledAppUninstaller::CanUninstall(*request) &&
                          !d.uninstaller->IsBusy());
    const QPoint global = d.table->viewport()->mapToGlobal(viewportPosition);
    // A dismissed menu gives null, which matches no entry. StartUninstall tests again for a
    // running removal, as the entry's enabled state dates from before the menu opened.
    QAction* chosen = d.runMenu ? d.runMenu(menu, global) : menu.exec(global);
    // Only the clicked row: checked rows play no part here.
    if (chosen == uninstall && request) d.StartUninstall({*request});
}

QTableWidget* InstalledAppsWidget::Table() const { return impl_->table; }
QPushButton* InstalledAppsWidget::UninstallButton() const { return impl_->uninstallButton; }
QCheckBox* InstalledAppsWidget::ShowAllCheckBox() const { return impl_->showAll; }
QLabel* InstalledAppsWidget::StatusLabel() const { return impl_->status; }
QLabel* InstalledAppsWidget::SelectionLabel() const { return impl_->selection; }
std::array<QLabel*, 3> InstalledAppsWidget::CountLabels() const { return impl_->counts; }
std::vector<QLabel*> InstalledAppsWidget::DetailLabels() const { return impl_->details; }
std::vector<UninstallRequest> InstalledAppsWidget::SelectedApplications() const {
    return impl_->SelectedApplications();
}
bool InstalledAppsWidget::UninstallerBusy() const { return impl_->uninstaller->IsBusy(); }

}  // namespace kavo::host::linux_client
