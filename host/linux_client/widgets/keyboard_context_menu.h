#pragma once

namespace kavo::host::linux_client {

// The one rule for context menus from the keyboard, once per application (later calls do
// nothing): Shift+F10 asks the focused widget for its context menu as the Menu key does (the
// window system turns only the Menu key into such a request), and an item view opens the menu
// asked for from the keyboard at its current row, as a right click on that row would, scrolled
// into sight first; with no current row it is asked for at no row.
void OpenContextMenusFromKeyboard();

}  // namespace kavo::host::linux_client
