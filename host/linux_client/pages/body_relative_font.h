#pragma once

#include <QFont>

class QWidget;

namespace kavo::host::linux_client {

// Gives `widget` body text moved by `relativePoints` at `weight`, and remembers the offset so a
// change of text size scales it again.
void SetBodyRelativeFont(QWidget* widget, double relativePoints, QFont::Weight weight);

}  // namespace kavo::host::linux_client
