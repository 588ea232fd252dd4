#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace kavo::host::linux_client {

// Size constraints given in design pixels; the value is remembered in "kavoDesignGeometry" so
// a change of the UI scale can apply it again. Kinds: 0 minimum width, 1 minimum height,
// 2 maximum width, 3 maximum height, 4 fixed width, 5 fixed height.
void SetDesignGeometry(QWidget* widget, int kind, int designPixels);
// The size setter of one constraint kind, in real pixels; other kinds do nothing.
void ApplySizeConstraint(QWidget* widget, int kind, int pixels);

// The family every display heading uses; filled from the application font on first use.
QString& DisplayHeadingFamily();

// The display-heading font at `points` design points.
QFont DisplayHeadingFont(double points);

// Gives the widget the display-heading font at `points` design points.
void ApplyDisplayHeadingFont(QWidget* widget, double points);

}  // namespace kavo::host::linux_client
