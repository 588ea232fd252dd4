#pragma once

class QAccessibleInterface;
class QObject;
class QWidget;

namespace kavo::host::linux_client {

// The accessible interface of a widget marked "kavoAccessibleRanked", for the program's
// accessibility factory: role Button for a button, List otherwise.
QAccessibleInterface* CreateAccessibleRankedList(QWidget* widget);

// Re-reads the rows of a ranked list and, while accessibility is active, announces rows that
// came, rows that went and changed names and descriptions. Called through the ranked-list hook
// after the owner refilled the list.
void NotifyRankedListChanged(QObject* list);

}  // namespace kavo::host::linux_client
