/*
 * Copies column titles into their tool tips once, so titles set later need another call.
 */
#include "host/linux_client/widgets/header_tool_tips.h"

#include <QTableWidget>

namespace kavo::host::linux_client {

void SetHeaderToolTips(QTableWidget* table) {
    // A column whose header item was never set yields null and is skipped.
    for (int column = 0; column < table->columnCount(); ++column)
        if (QTableWidgetItem* item = table->horizontalHeaderItem(column))
            item->setToolTip(item->text());
}

}  // namespace kavo::host::linux_client
