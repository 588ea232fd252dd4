/*
 * Presents a cell grid widget to assistive technology as a list whose tiles are virtual children
 * with no widgets of their own. The list makes cell interfaces on request, registers them with Qt
 * and deletes them when it goes. Cells keep just a widget pointer and an index, and read names,
 * values and geometry from the grid at each query. Value notifications go to the list, which
 * compares descriptions with those last announced.
 */
#include "host/linux_client/widgets/cell_grid_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "host/linux_client/widgets/announcement_clock.h"
#include "host/linux_client/widgets/percent_value_interface.h"
#include "host/linux_client/widgets/value_announcer.h"

namespace kavo::host::linux_client {
namespace {

constexpr qint64 kCellGridAnnounceGapMs = 1000;

AccessibleCellGrid* CellGridOf(QWidget* widget) {
    return dynamic_cast<AccessibleCellGrid*>(widget);
}

class AccessibleGridCell : public AccessibleVirtualChild, public PercentValueInterface {
  public:
    AccessibleGridCell(QWidget* widget, int index) : widget_(widget), index_(index) {}

    // Follows the current count: a cell past the end of a shrunken grid turns invalid, and valid
    // again if the grid grows back.
    bool isValid() const override { return InRange() != nullptr; }

    QWindow* window() const override {
        return widget_ ? widget_->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override {
        return widget_ ? QAccessible::queryAccessibleInterface(widget_.data()) : nullptr;
    }

    QString text(QAccessible::Text kind) const override {
        const AccessibleCellGrid* grid = InRange();
        if (!grid) return QString();
        switch (kind) {
            case QAccessible::Name:
                return grid->CellName(index_);
            case QAccessible::Description:
            case QAccessible::Value:
                return grid->CellDescription(index_);
            default:
                return QString();
        }
    }

    QRect rect() const override {
        const AccessibleCellGrid* grid = InRange();
        if (!grid) return QRect();
        const QRect cell = grid->CellRect(index_);
        // Qt expects screen coordinates, so the corner is mapped from the widget's own and the
        // size kept.
        return QRect(widget_->mapToGlobal(cell.topLeft()), cell.size());
    }

    // Tests the same condition as `interface_cast`, so a progress bar role comes with a value
    // interface.
    QAccessible::Role role() const override {
        const AccessibleCellGrid* grid = InRange();
        return grid && grid->HasCellValues() ? QAccessible::ProgressBar : QAccessible::Chart;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type != QAccessible::ValueInterface) return nullptr;
        const AccessibleCellGrid* grid = InRange();
        // The cast matters: the result is a `void*`, so it must already point at the value
        // interface's part of this object, not at its start.
        return grid && grid->HasCellValues() ? static_cast<QAccessibleValueInterface*>(this)
                                             : nullptr;
    }

  protected:
    QWidget* OwnerWidget() const override { return widget_.data(); }

  private:
    std::optional<double> Percent() const override {
        const AccessibleCellGrid* grid = InRange();
        return grid ? grid->CellValue(index_) : std::nullopt;
    }
    const AccessibleCellGrid* InRange() const {
        const AccessibleCellGrid* grid = widget_ ? CellGridOf(widget_.data()) : nullptr;
        return grid && index_ < grid->CellCount() ? grid : nullptr;
    }

    // Turns null when the widget is destroyed, which the queries above test for.
    QPointer<QWidget> widget_;
    int index_;
};

class AccessibleCellGridWidget : public QAccessibleWidget {
  public:
    explicit AccessibleCellGridWidget(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::List) {}

    ~AccessibleCellGridWidget() override {
        for (QAccessible::Id id : cellIds_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override {
        const AccessibleCellGrid* grid = Grid();
        return grid ? grid->CellCount() : 0;
    }

    QAccessibleInterface* child(int index) const override {
        const AccessibleCellGrid* grid = Grid();
        if (index < 0 || !grid || index >= grid->CellCount()) return nullptr;
        // Fills the gap up to `index`, so that a cell's place in `cellIds_` equals its index:
        // asking for 3 first makes 0, 1, 2 and 3.
        while (int(cellIds_.size()) < index + 1) {
            auto* cell = new AccessibleGridCell(widget(), int(cellIds_.size()));
            cellIds_.push_back(QAccessible::registerAccessibleInterface(cell));
        }
        return QAccessible::accessibleInterface(cellIds_[std::size_t(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < cellIds_.size(); ++i)
            if (QAccessible::accessibleInterface(cellIds_[i]) == child) return int(i);
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        QWidget* owner = widget();
        if (!owner || !Grid()) return nullptr;
        const QPoint local = owner->mapFromGlobal(QPoint(x, y));
        // The grid and its count are read afresh on each pass; the first cell containing the point
        // wins.
        for (int i = 0;; ++i) {
            const AccessibleCellGrid* grid = Grid();
            if (!grid || i >= grid->CellCount()) return nullptr;
            if (grid->CellRect(i).contains(local)) return child(i);
        }
    }

    // One pass of announcements; see NotifyCellGridValuesChanged.
    void AnnounceChangedCells() {
        const qint64 now = AnnouncementClockNow();
        // A call inside the gap is dropped, not queued: after a pass at 5000, one at 5999 returns
        // and one at 6000 runs. The change is not lost, as `lastAnnounced_` still holds the old
        // text for a later call to compare.
        if (clockStarted_ && now - clockStart_ < kCellGridAnnounceGapMs) return;
        clockStarted_ = true;
        clockStart_ = now;
        const AccessibleCellGrid* grid = Grid();
        const int count = grid ? grid->CellCount() : 0;
        // Covers just the cells already made by `child`. A negative count is raised to 0 before
        // the cast, which would turn it into a huge size; without a grid `n` is 0, so the loop
        // never touches the null pointer.
        const std::size_t n = std::min(cellIds_.size(), std::size_t(std::max(0, count)));
        lastAnnounced_.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const QString description = grid->CellDescription(int(i));
            if (description == lastAnnounced_[i]) continue;
            lastAnnounced_[i] = description;
            QAccessibleInterface* cell = QAccessible::accessibleInterface(cellIds_[i]);
            if (!cell) continue;
            AnnounceValueChange(cell, QVariant(description));
        }
    }

  private:
    const AccessibleCellGrid* Grid() const {
        QWidget* owner = widget();
        return owner ? CellGridOf(owner) : nullptr;
    }

    // Registered ids in cell order; mutable because the const `child` adds to them.
    mutable std::vector<QAccessible::Id> cellIds_;
    std::vector<QString> lastAnnounced_;
    // Lets the first pass run whatever the clock reads: at 400, a start of 0 alone would look like
    // a recent pass.
    bool clockStarted_ = false;
    qint64 clockStart_ = 0;
};

}  // namespace

QObject* AccessibleVirtualChild::object() const { return nullptr; }
QAccessibleInterface* AccessibleVirtualChild::childAt(int, int) const { return nullptr; }
QAccessibleInterface* AccessibleVirtualChild::child(int) const { return nullptr; }
int AccessibleVirtualChild::childCount() const { return 0; }
int AccessibleVirtualChild::indexOfChild(const QAccessibleInterface*) const { return -1; }
void AccessibleVirtualChild::setText(QAccessible::Text, const QString&) {}

QAccessible::State AccessibleVirtualChild::state() const {
    QAccessible::State state;
    state.readOnly = true;
    const QWidget* owner = OwnerWidget();
    // `isVisible` is also false when a parent is hidden.
    if (!owner || !owner->isVisible()) state.invisible = true;
    return state;
}

QAccessibleInterface* CreateAccessibleCellGridWidget(QWidget* widget) {
    return new AccessibleCellGridWidget(widget);
}

void NotifyCellGridValuesChanged(QObject* grid) {
    if (!grid) return;
    // The query may create the interface; a new one has no cells yet, so nothing is announced.
    auto* face =
        dynamic_cast<AccessibleCellGridWidget*>(QAccessible::queryAccessibleInterface(grid));
    if (face) face->AnnounceChangedCells();
}

}  // namespace kavo::host::linux_client
