#include "host/linux_client/widgets/named_choice_accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QItemSelectionModel>
#include <algorithm>

namespace kavo::host::linux_client {
namespace {

const char kChoiceFollowedProperty[] = "kavoAccessibleChoiceFollowed";

// The list shows the current choice selected while it is closed too: that is the child a screen
// reader reads when the choice changes.
void SelectCurrentChoice(QComboBox* box) {
    QAbstractItemView* list = box->view();
    QItemSelectionModel* selection = list ? list->selectionModel() : nullptr;
    if (!selection) return;
    const QModelIndex current =
        box->model()->index(box->currentIndex(), box->modelColumn(), box->rootModelIndex());
    if (selection->currentIndex() == current && selection->isSelected(current)) return;
    if (current.isValid())
        selection->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    else
        selection->clear();
}

// Qt's own interface on Linux names every combo box by its current choice and would read "100%"
// where the row says "Text size". Its bridge reads neither the value text nor a name change that
// keeps the name, so the choice is also the object's text, one read-only line, and the selected
// child of its list. The press opens the list as Qt's does.
class AccessibleNamedChoice : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    // Qt makes the interface at the box's first change even while no screen reader listens; the
    // list, made on first use, is left unmade until one asks.
    explicit AccessibleNamedChoice(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {
        if (box->property(kChoiceFollowedProperty).toBool()) return;
        box->setProperty(kChoiceFollowedProperty, true);
        // Before the box tells the bridge of the change, which then reads the selected entry.
        QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] {
            if (QAccessible::isActive()) SelectCurrentChoice(box);
        });
    }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name:
                return Box()->accessibleName();
            case QAccessible::Value:
                return Box()->currentText();
            default:
                return QAccessibleWidget::text(kind);
        }
    }

    int childCount() const override { return Box()->view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        if (index != 0 || !Box()->view()) return nullptr;
        SelectCurrentChoice(Box());
        return QAccessible::queryAccessibleInterface(Box()->view());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child == this->child(0) ? 0 : -1;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QStringList actionNames() const override {
        return QStringList{QAccessibleActionInterface::showMenuAction(),
                           QAccessibleActionInterface::pressAction()} +
               QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == QAccessibleActionInterface::showMenuAction() ||
            name == QAccessibleActionInterface::pressAction()) {
            Box()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    // The read-only text: the current choice.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString shown = Box()->currentText();
        const int start = std::clamp(startOffset, 0, int(shown.size()));
        const int end =
            endOffset < 0 ? int(shown.size()) : std::clamp(endOffset, start, int(shown.size()));
        return shown.mid(start, end - start);
    }
    int characterCount() const override { return int(Box()->currentText().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = offset;
        *endOffset = offset;
        return QString();
    }

  private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

}  // namespace

QAccessibleInterface* CreateAccessibleNamedChoice(QComboBox* box) {
    return box ? new AccessibleNamedChoice(box) : nullptr;
}

}  // namespace kavo::host::linux_client
