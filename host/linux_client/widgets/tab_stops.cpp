#include "host/linux_client/widgets/tab_stops.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QWidget>
#include <vector>

#include "host/linux_client/widgets/focus_ring.h"

namespace kavo::host::linux_client {
namespace {

const char kItemViewTabStopName[] = "kavoItemViewTabStop";

// The ring's corner radius, as the process and service tables have worn it.
constexpr int kItemViewRingRadius = 2;

// A table or tree whose focus nothing else shows; a list (the navigation rail, the device and
// category lists) shows it by its style, and a popup's list closes as the focus leaves it.
bool WearsFocusRing(const QAbstractItemView* view) {
    if (qobject_cast<const QListView*>(view) || !(view->focusPolicy() & Qt::TabFocus) ||
        view->property("kavoDrawsOwnFocus").toBool())
        return false;
    const QWidget* window = view->window();
    return !window || window->windowType() != Qt::Popup;
}

// A scroll area brings a stop into sight only when Tab moves on from inside it; Tab from
// anywhere else would leave the focus on a stop scrolled away.
void BringIntoSight(QWidget* stop, const QFocusEvent* event) {
    if (event->reason() != Qt::TabFocusReason && event->reason() != Qt::BacktabFocusReason) return;
    for (QWidget* w = stop->parentWidget(); w; w = w->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(w);
        if (area && area->widget() && area->widget()->isAncestorOf(stop))
            area->ensureWidgetVisible(stop);
        if (w->isWindow()) break;
    }
}

// Watches the whole application for widgets being polished, which every widget is once before
// it first shows, and for the focus coming in by Tab.
class ItemViewTabStop : public QObject {
  public:
    explicit ItemViewTabStop(QObject* application) : QObject(application) {
        setObjectName(QLatin1String(kItemViewTabStopName));
        application->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType())
            BringIntoSight(static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event));
        if (event->type() == QEvent::Polish) {
            if (auto* view = qobject_cast<QAbstractItemView*>(watched)) {
                view->setTabKeyNavigation(false);
                if (WearsFocusRing(view) &&
                    !view->findChild<QWidget*>(QStringLiteral("KeyboardFocusRing"),
                                               Qt::FindDirectChildrenOnly))
                    AttachKeyboardFocusRing(view, kItemViewRingRadius);
            }
        }
        return false;
    }
};

bool TakesFocus(const QWidget* widget) { return widget->focusPolicy() != Qt::NoFocus; }

}  // namespace

void KeepItemViewTabStops() {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || application->findChild<ItemViewTabStop*>(
                            QLatin1String(kItemViewTabStopName), Qt::FindDirectChildrenOnly))
        return;
    new ItemViewTabStop(application);
}

void KeepLinkLabelTabStop(QLabel* label) {
    if (!label || !(label->textInteractionFlags() & Qt::LinksAccessibleByKeyboard)) return;
    const bool link =
        label->textFormat() != Qt::PlainText && label->text().contains(u"<a ", Qt::CaseInsensitive);
    const Qt::FocusPolicy policy = link ? Qt::StrongFocus : Qt::NoFocus;
    if (label->focusPolicy() != policy) label->setFocusPolicy(policy);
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
