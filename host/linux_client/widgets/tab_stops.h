#pragma once

class QLabel;
class QWidget;

namespace kavo::host::linux_client {

// The one rule for the Tab stops of the application, once per application (later calls do
// nothing). For the item views:
// - each is one Tab stop: Tab enters it and the next Tab leaves, arrows move inside. Qt's tables
//   move from cell to cell on Tab and wrap round inside, so a keyboard user could never leave
//   them;
// - each table and tree that takes a Tab stop wears the keyboard focus ring while it has the
//   focus, as the process table does: an empty table, one whose rows cannot be chosen, or one
//   whose current row is out of sight would otherwise show Tab's arrival no other way. A view
//   that draws its focus itself says so with the property "kavoDrawsOwnFocus".
// And for every widget: the one Tab or Shift+Tab reaches is brought into sight in the scroll
// areas around it.
void KeepItemViewTabStops();

// A label that offers its links to the keyboard is a Tab stop only while it shows a link: on
// text alone the focus would rest where nothing shows it. Call after each change of its text.
void KeepLinkLabelTabStop(QLabel* label);

// Moves the Tab stops under `part` to the end of its window's focus chain, in their order, so
// Tab reaches them after everything else in the window. A widget made later is added at the end
// of the chain, behind what was meant to come last; calling this again puts that right.
// Nothing changes when the stops are last already.
void KeepTabStopsLast(QWidget* part);

}  // namespace kavo::host::linux_client
