#pragma once

class QAccessibleInterface;
class QComboBox;

namespace kavo::host::linux_client {

// The interface of every choice box: named by its label (its accessible name, else the label it
// is the buddy of), with the current choice as its text and its value, expandable and expanded
// while its list is open, and the list of choices as its child with the current one selected, as
// Qt's own combo boxes show it on the accessibility bus. Reading it changes nothing.
QAccessibleInterface* CreateAccessibleNamedChoice(QComboBox* box);

}  // namespace kavo::host::linux_client
