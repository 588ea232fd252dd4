#pragma once

#include <QWidget>

namespace kavo::host::linux_client {

// Brings a window forward: a minimised one shown normal, any other shown; then raised and
// activated.
void ShowRaiseAndActivate(QWidget* window);

}  // namespace kavo::host::linux_client
