#include "host/linux_client/widgets/named_choice_accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QChildEvent>
#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <algorithm>

namespace kavo::host::linux_client {
namespace {

const char kChoiceFollowerName[] = "kavoChoiceFollower";

// The list of choices if the box has made it; asking the box for its view would make it.
QAbstractItemView* MadeList(const QComboBox* box) {
    return box->findChild<QAbstractItemView*>(QString(), Qt::FindChildrenRecursively);
}

// The closed list shows the current choice selected: that is the entry a screen reader reads
// when the box says its choice changed. Only the selection moves, never the list's current
// entry: a list names its current entry as focused, and the focus is not in a closed list.
void SelectCurrentChoice(QComboBox* box) {
    QAbstractItemView* list = MadeList(box);
    QItemSelectionModel* selection = list ? list->selectionModel() : nullptr;
    if (!selection || list->isVisible()) return;
    const QModelIndex current =
        box->model()->index(box->currentIndex(), box->modelColumn(), box->rootModelIndex());
    const QModelIndexList selected = selection->selectedIndexes();
    if (current.isValid() ? selected == QModelIndexList{current} : selected.isEmpty()) return;
    if (current.isValid())
        selection->select(current, QItemSelectionModel::ClearAndSelect);
    else
        selection->clearSelection();
}

// Keeps the closed list's selection on the current choice, and names the list by its box when
// it opens, so that a reader meets the choices under the box's name. Lives as the box's child.
class ChoiceFollower : public QObject {
  public:
    explicit ChoiceFollower(QComboBox* box) : QObject(box), box_(box) {
        setObjectName(QLatin1String(kChoiceFollowerName));
        // Before the box tells the bridge of the change, which then reads the selected entry;
        // while a reader listens, the list is made for it.
        QObject::connect(box, &QComboBox::currentIndexChanged, this, [box] {
            if (QAccessible::isActive()) box->view();
            SelectCurrentChoice(box);
        });
        box->installEventFilter(this);
        if (QAbstractItemView* list = MadeList(box)) list->window()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_) {
            if (event->type() == QEvent::FocusIn) SelectCurrentChoice(box_);
            // The window that holds the list, made when the box first opens.
            if (event->type() == QEvent::ChildAdded) {
                QObject* child = static_cast<QChildEvent*>(event)->child();
                if (child->isWidgetType()) child->installEventFilter(this);
            }
        } else if (event->type() == QEvent::Show) {
            NameList();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void NameList() {
        QAbstractItemView* list = MadeList(box_);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box_);
        const QString name = face ? face->text(QAccessible::Name) : QString();
        if (list && list->accessibleName() != name) list->setAccessibleName(name);
    }

    QComboBox* box_;
};

// Qt's own interface on Linux names every combo box by its current choice and would read "100%"
// where the row says "Text size". Its bridge reads neither the value text nor a name change that
// keeps the name, so the choice is also the object's text, one read-only line, and the selected
// entry of its list. The press opens the list as Qt's does. Reading it changes nothing.
class AccessibleNamedChoice : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    // Qt makes the interface at the box's first change even while no screen reader listens.
    explicit AccessibleNamedChoice(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {
        if (!box->findChild<ChoiceFollower*>(QLatin1String(kChoiceFollowerName),
                                             Qt::FindDirectChildrenOnly))
            new ChoiceFollower(box);
    }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name: {
                // The box's own name, else the label it is the buddy of, without the colon that
                // ends the label's caption.
                QString name = QAccessibleWidget::text(kind).trimmed();
                while (name.endsWith(u':')) name.chop(1);
                return name.trimmed();
            }
            case QAccessible::Value:
                return Box()->currentText();
            default:
                return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        const QAbstractItemView* list = MadeList(Box());
        state.expanded = list && list->isVisible();
        return state;
    }

    // The list, made on first use, is left unmade until a reader asks for it, and is made
    // showing the current choice.
    int childCount() const override { return List() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        QAbstractItemView* list = index == 0 ? List() : nullptr;
        return list ? QAccessible::queryAccessibleInterface(list) : nullptr;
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
    QAbstractItemView* List() const {
        const bool made = MadeList(Box()) != nullptr;
        QAbstractItemView* list = Box()->view();
        if (!made) SelectCurrentChoice(Box());
        return list;
    }
};

}  // namespace

QAccessibleInterface* CreateAccessibleNamedChoice(QComboBox* box) {
    return box ? new AccessibleNamedChoice(box) : nullptr;
}

}  // namespace kavo::host::linux_client
