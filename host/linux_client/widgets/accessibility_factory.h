#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace kavo::host::linux_client {

// What code that refilled a cell grid or a ranked list calls with the widget, only when the hook
// is set and QAccessible::isActive() holds. Null until InstallAccessibilityFactory runs.
using AccessibilityChangeHook = void (*)(QObject*);
extern AccessibilityChangeHook CellGridValuesChangedHook;
extern AccessibilityChangeHook RankedListChangedHook;

// Installs the factory through which screen readers reach the program's own widgets, and sets
// the two hooks. Once, after the application object exists.
void InstallAccessibilityFactory();

// The factory, with Qt's factory signature: meters, readout labels, charts, cell grids, ranked
// lists, pressable widgets, labels with literal tool tips and named combo boxes get interfaces
// of their own; anything else null, so Qt's own apply.
QAccessibleInterface* CreateAccessibleInterface(const QString& key, QObject* object);

}  // namespace kavo::host::linux_client
