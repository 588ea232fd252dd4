#include "host/linux_client/widgets/tab_stops.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <vector>

namespace kavo::host::linux_client {
namespace {

const char kItemViewTabStopName[] = "kavoItemViewTabStop";

// Watches the whole application for widgets being polished, which every widget is once before
// it first shows.
class ItemViewTabStop : public QObject {
  public:
    explicit ItemViewTabStop(QObject* application) : QObject(application) {
        setObjectName(QLatin1String(kItemViewTabStopName));
        application->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish) {
            if (auto* view = qobject_cast<QAbstractItemView*>(watched))
                view->setTabKeyNavigation(false);
        }
        return false;
    }
};

bool TakesFocus(const QWidget* widget) { return widget->focusPolicy() != Qt::NoFocus; }

}  // namespace

void KeepItemViewsOneTabStop() {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || application->findChild<ItemViewTabStop*>(
                            QLatin1String(kItemViewTabStopName), Qt::FindDirectChildrenOnly))
        return;
    new ItemViewTabStop(application);
}

void KeepTabStopsLast(QWidget* part) {
    if (!part) return;
    QWidget* window = part->window();
    if (window == part) return;
    std::vector<QWidget*> stops;
    QWidget* lastOutside = nullptr;
    bool inOrder = true;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!TakesFocus(w)) continue;
        if (w == part || part->isAncestorOf(w)) {
            stops.push_back(w);
        } else {
            lastOutside = w;
            if (!stops.empty()) inOrder = false;
        }
    }
    if (inOrder || !lastOutside || stops.empty()) return;
    QWidget* previous = lastOutside;
    for (QWidget* stop : stops) {
        QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
}

}  // namespace kavo::host::linux_client
