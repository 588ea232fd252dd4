#include "host/linux_client/widgets/keyboard_context_menu.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QVariant>

namespace kavo::host::linux_client {
namespace {

const char kKeyboardContextMenuName[] = "kavoKeyboardContextMenu";

// A point on no row, for a view with no current row.
const QPoint kNoRowPoint(-1, -1);

class KeyboardContextMenu : public QObject {
  public:
    explicit KeyboardContextMenu(QObject* application) : QObject(application) {
        setObjectName(QLatin1String(kKeyboardContextMenuName));
        application->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            return ShiftF10(watched, static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::ContextMenu && !delivering_)
            return AtCurrentRow(watched, static_cast<QContextMenuEvent*>(event));
        return false;
    }

  private:
    // Asks the focused widget for its menu where Qt asks it on the Menu key: at the middle of
    // its text cursor, which an item view puts on its current item.
    static bool ShiftF10(QObject* watched, const QKeyEvent* key) {
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier) return false;
        // The key's first receiver only, not the parents it goes on to when ignored.
        QWidget* focused = QApplication::focusWidget();
        if (focused ? watched != focused : !watched->isWidgetType()) return false;
        if (!focused) focused = static_cast<QWidget*>(watched);
        const QPoint at = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at),
                                  key->modifiers());
        QCoreApplication::sendEvent(focused, &request);
        return request.isAccepted();
    }

    // A keyboard request reaches an item view itself, not its viewport, and asks at its current
    // item's rectangle; the menu is for the row, at the middle of its first cell in sight.
    bool AtCurrentRow(QObject* watched, const QContextMenuEvent* asked) {
        auto* view = qobject_cast<QAbstractItemView*>(watched);
        if (!view || asked->reason() != QContextMenuEvent::Keyboard) return false;
        const QModelIndex current = view->currentIndex();
        QPoint at = kNoRowPoint;
        if (current.isValid()) {
            view->scrollTo(current);
            at = view->visualRect(current).center();
        }
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at,
                                  view->viewport()->mapToGlobal(at), asked->modifiers());
        // The request goes on to the view's parents as the one asked for would have.
        delivering_ = true;
        QCoreApplication::sendEvent(view, &request);
        delivering_ = false;
        return true;
    }

    bool delivering_ = false;
};

}  // namespace

void OpenContextMenusFromKeyboard() {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || application->findChild<KeyboardContextMenu*>(
                            QLatin1String(kKeyboardContextMenuName), Qt::FindDirectChildrenOnly))
        return;
    new KeyboardContextMenu(application);
}

}  // namespace kavo::host::linux_client
