#pragma once

#include <QAccessible>
#include <functional>
#include <optional>

class QWidget;

namespace kavo::host::linux_client {

// A widget that acts on a click or on Return and Space without being a button (a clickable
// card, a one-link label) offers that act to assistive technology as its press action, under
// the role it shows itself as (a button, a link). The accessibility factory reads it; the act
// lives with the widget and ends with it.
void SetAccessiblePress(QWidget* widget, QAccessible::Role role, std::function<void()> press);

// The role a widget with a press action is shown as; nothing for any other widget.
std::optional<QAccessible::Role> AccessiblePressRole(const QWidget* widget);

// Runs the widget's press action; false when it has none.
bool RunAccessiblePress(QWidget* widget);

}  // namespace kavo::host::linux_client
