#include "host/linux_client/widgets/accessible_press.h"

#include <QObject>
#include <QWidget>
#include <optional>
#include <utility>

namespace kavo::host::linux_client {
namespace {

const char kPressHolderName[] = "kavoAccessiblePress";

// A child of the widget, so the act is dropped with the widget and needs no registry.
class PressHolder : public QObject {
  public:
    PressHolder(QWidget* widget, QAccessible::Role role, std::function<void()> press)
        : QObject(widget), role_(role), press_(std::move(press)) {
        setObjectName(QLatin1String(kPressHolderName));
    }
    QAccessible::Role Role() const { return role_; }
    void Press() const {
        if (press_) press_();
    }

  private:
    QAccessible::Role role_;
    std::function<void()> press_;
};

PressHolder* HolderOf(const QWidget* widget) {
    if (!widget) return nullptr;
    for (QObject* child : widget->children()) {
        if (child->objectName() != QLatin1String(kPressHolderName)) continue;
        if (auto* holder = dynamic_cast<PressHolder*>(child)) return holder;
    }
    return nullptr;
}

}  // namespace

void SetAccessiblePress(QWidget* widget, QAccessible::Role role, std::function<void()> press) {
    if (!widget) return;
    delete HolderOf(widget);
    new PressHolder(widget, role, std::move(press));
    // An interface made before the widget could be pressed is of the wrong class: the factory
    // makes the pressable one on the next query.
    if (QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

std::optional<QAccessible::Role> AccessiblePressRole(const QWidget* widget) {
    if (const PressHolder* holder = HolderOf(widget)) return holder->Role();
    return std::nullopt;
}

bool RunAccessiblePress(QWidget* widget) {
    const PressHolder* holder = HolderOf(widget);
    if (!holder) return false;
    holder->Press();
    return true;
}

}  // namespace kavo::host::linux_client
