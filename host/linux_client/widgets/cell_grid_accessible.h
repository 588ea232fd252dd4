#pragma once

#include <QAccessibleInterface>
#include <QRect>
#include <QString>
#include <optional>

class QObject;
class QWidget;

namespace kavo::host::linux_client {

// Implemented by widgets that show a grid of tiles a screen reader should walk one by one.
// Name the Qt widget class first and this second, so a QWidget pointer reaches it by cast.
// Callers ask only for indexes below CellCount().
class AccessibleCellGrid {
  public:
    virtual ~AccessibleCellGrid() = default;
    // Cells with values are presented as progress bars with a value interface.
    virtual bool HasCellValues() const = 0;
    virtual int CellCount() const = 0;
    virtual QString CellName(int index) const = 0;
    // Also the cell's spoken value text.
    virtual QString CellDescription(int index) const = 0;
    virtual std::optional<double> CellValue(int index) const = 0;
    // In the widget's own coordinates; null when there is no such cell.
    virtual QRect CellRect(int index) const = 0;
};

// The accessible interface of a cell-grid widget, for the program's accessibility factory.
QAccessibleInterface* CreateAccessibleCellGridWidget(QWidget* widget);

// Announces the cells whose description changed since the last announcement, at most once a
// second per grid. Called through the cell-grid hook, only while accessibility is active.
void NotifyCellGridValuesChanged(QObject* grid);

// What the virtual children of a widget (grid cells, ranked-list rows) answer alike: they have
// no object and no children of their own, ignore setText, and are read-only, invisible while
// their widget is gone or hidden.
class AccessibleVirtualChild : public QAccessibleInterface {
  public:
    QObject* object() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QAccessible::State state() const override;

  protected:
    virtual QWidget* OwnerWidget() const = 0;
};

}  // namespace kavo::host::linux_client
