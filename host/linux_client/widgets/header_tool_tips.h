#pragma once

class QTableWidget;

namespace kavo::host::linux_client {

// Every column title of `table` is its own tool tip: a title the column is too narrow for is
// elided by the header and read whole there.
void SetHeaderToolTips(QTableWidget* table);

}  // namespace kavo::host::linux_client
