#pragma once

class QWidget;

namespace kavo::host::linux_client {

// Makes every item view the application shows one Tab stop: Tab enters it and the next Tab
// leaves, arrows move inside. Qt's tables move from cell to cell on Tab and wrap round inside,
// so a keyboard user could never leave them. Once per application; later calls do nothing.
void KeepItemViewsOneTabStop();

// Moves the Tab stops under `part` to the end of its window's focus chain, in their order, so
// Tab reaches them after everything else in the window. A widget made later is added at the end
// of the chain, behind what was meant to come last; calling this again puts that right.
// Nothing changes when the stops are last already.
void KeepTabStopsLast(QWidget* part);

}  // namespace kavo::host::linux_client
