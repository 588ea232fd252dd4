#pragma once

class QAccessibleInterface;
class QComboBox;

namespace kavo::host::linux_client {

// The interface of a combo box named by the row it stands in: the name is that label, the
// current choice is its text and its value, and the list of choices is its child with the
// current one selected, as Qt's own combo boxes show it on the accessibility bus.
QAccessibleInterface* CreateAccessibleNamedChoice(QComboBox* box);

}  // namespace kavo::host::linux_client
