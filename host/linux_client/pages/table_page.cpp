/*
 * Builds and configures the item tables that pages show, in one variant that leaves row order to
 * its caller and one that sorts itself on header clicks. A helper object attached to a header
 * switches stretched columns to fixed starting widths when their headings no longer fit, and back
 * when there is room. The remaining functions place a table above a detail pane, resolve which row
 * a context menu is for, and hide rows that do not match a search text.
 */
#include "host/linux_client/pages/table_page.h"

#include <QEvent>
#include <QHeaderView>
#include <QPoint>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/detail_pane_widget.h"
#include "host/linux_client/widgets/item_view_focus.h"
#include "host/linux_client/widgets/marginless_box.h"
#include "host/linux_client/widgets/painting.h"

namespace kavo::host::linux_client {

// For tables whose row order the caller decides: the view's own sorting is off, so a header click
// does not rearrange the items.
void ConfigurePageTable(QTableView* view) {
    view->setAlternatingRowColors(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setShowGrid(false);
    view->verticalHeader()->hide();
    // The property keeps the unscaled height, while the section size is scaled and rounded: at a
    // scale of 1.5 the rows are 45 pixels high.
    view->setProperty("kavoDesignRowHeight", 30);
    view->verticalHeader()->setDefaultSectionSize(
        int(std::lround(30 * CurrentDesignMetrics().uiScale)));
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->setSortingEnabled(false);
    KeepViewportGroundOpaque(view);
}

void ConfigureSortingTable(QTableView* view) {
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAlternatingRowColors(true);
    // With sorting on, a QTableWidget may move a row as soon as its sort column is set, so code
    // that fills several cells by row number should switch sorting off meanwhile.
    view->setSortingEnabled(true);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionsMovable(true);
    KeepViewportGroundOpaque(view);
}

// The table has no parent yet; the caller owns it until a layout or parent widget takes it.
QTableWidget* MakeCatalogueTable(const QStringList& labels) {
    auto* table = new FocusEventsView<QTableWidget>(0, int(labels.size()));
    table->setHorizontalHeaderLabels(labels);
    SetHeaderToolTips(table);
    ConfigurePageTable(table);
    return table;
}

QTableWidget* MakeSortingTable(const QStringList& labels, const QString& objectName,
                               const QString& accessibleName, QWidget* parent) {
    auto* table = new FocusEventsView<QTableWidget>(0, int(labels.size()), parent);
    table->setObjectName(objectName);
    table->setAccessibleName(accessibleName);
    table->setHorizontalHeaderLabels(labels);
    SetHeaderToolTips(table);
    ConfigureSortingTable(table);
    return table;
}

namespace {

// Watches one header; lives as its child.
class StretchedHeadings : public QObject {
  public:
    StretchedHeadings(QHeaderView* header, std::vector<int> sections)
        : QObject(header), header_(header), sections_(std::move(sections)) {
        QObject::connect(header, &QHeaderView::sectionResized, this, [this] { Check(); });
        QObject::connect(header, &QHeaderView::geometriesChanged, this, [this] { Check(); });
        // With no section stretching, a resized header need not change any section size, so its
        // own resize events are watched as well.
        header->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == header_ && event->type() == QEvent::Resize) Check();
        return QObject::eventFilter(watched, event);
    }

  private:
    // Decides for all watched sections together, so they stretch or stop stretching as one group.
    void Check() {
        // Changing a mode or size below can emit sectionResized, which calls this method again;
        // the flag ends that recursion.
        if (checking_) return;
        checking_ = true;
        int fitted = 0;
        int shown = 0;
        int widest = 0;
        for (int section = 0; section < header_->count(); ++section) {
            if (header_->isSectionHidden(section)) continue;
            // Visible sections outside the watched set keep their size and reduce the room left to
            // share.
            if (std::find(sections_.begin(), sections_.end(), section) == sections_.end()) {
                fitted += header_->sectionSize(section);
                continue;
            }
            ++shown;
            widest = std::max(widest, header_->sectionSizeHint(section));
        }
        const int room = header_->viewport() ? header_->viewport()->width() : header_->width();
        // The equal share must hold the widest heading. With 600 pixels, 300 taken and two
        // sections, each gets 150, enough for a 140-pixel heading; at 560 the share is 130 and
        // stretching stops. The first test also prevents a division by zero when every watched
        // section is hidden.
        const bool stretch = shown == 0 || (room - fitted) / shown >= widest;
        for (const int section : sections_) {
            const auto mode = stretch ? QHeaderView::Stretch : QHeaderView::Interactive;
            // Sections already in the right mode are left alone; otherwise each check would reset
            // a width the user has dragged.
            if (header_->sectionResizeMode(section) == mode) continue;
            header_->setSectionResizeMode(section, mode);
            if (!stretch) header_->resizeSection(section, header_->sectionSizeHint(section));
        }
        checking_ = false;
    }

    QHeaderView* header_;
    std::vector<int> sections_;
    bool checking_ = false;
};

}  // namespace

// The stretched sections are collected once, here, so resize modes must be set before this call.
// Later changes to other sections are not picked up. The header owns the helper and deletes it.
void KeepStretchedHeadingsWhole(QHeaderView* header) {
    std::vector<int> sections;
    for (int section = 0; section < header->count(); ++section)
        if (header->sectionResizeMode(section) == QHeaderView::Stretch) sections.push_back(section);
    if (!sections.empty()) new StretchedHeadings(header, std::move(sections));
}

QWidget* MakeTableWithDetails(QWidget* table, DetailPaneWidget* pane) {
    auto* page = new QWidget;
    auto* layout = MarginlessBox<QVBoxLayout>(page, 0);
    // The table takes all spare height, and the pane gets what its size hint asks for.
    layout->addWidget(table, 1);
    layout->addWidget(pane, 0);
    return page;
}

std::optional<std::size_t> SelectContextMenuRow(QTableWidget* table, const QPoint& point,
                                                std::size_t rowCount) {
    if (!table) return std::nullopt;
    int row = table->rowAt(point.y());
    // A point below the last row, or a menu opened from the keyboard, may hit no row, so the
    // current row stands in.
    if (row < 0) row = table->currentRow();
    // The row must also exist in the caller's data, whose size can differ from the table's.
    if (row < 0 || std::size_t(row) >= rowCount) return std::nullopt;
    table->selectRow(row);
    return std::size_t(row);
}

// Table row i must show the entry that texts(i) describes. An empty or blank search shows the rows
// again without calling texts, and table rows at or beyond rowCount keep their visibility.
void FilterTableRows(QTableWidget* table, std::size_t rowCount, const QString& text,
                     const std::function<QStringList(std::size_t row)>& texts) {
    if (!table) return;
    const QString needle = text.trimmed();
    const auto matches = [&](std::size_t row) {
        if (needle.isEmpty()) return true;
        const QStringList candidates = texts(row);
        return std::any_of(candidates.begin(), candidates.end(), [&](const QString& candidate) {
            return candidate.contains(needle, Qt::CaseInsensitive);
        });
    };
    for (std::size_t i = 0; i < rowCount && int(i) < table->rowCount(); ++i)
        table->setRowHidden(int(i), !matches(i));
}

}  // namespace kavo::host::linux_client
