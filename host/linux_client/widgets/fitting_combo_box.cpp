#include "host/linux_client/widgets/fitting_combo_box.h"

#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace kavo::host::linux_client {

QSize FittingComboBox::sizeHint() const {
    QSize hint = QComboBox::sizeHint();
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, 1000, hint.height());
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(i)));
    hint.setWidth(std::max(hint.width(), widest + option.rect.width() - field.width() + 1));
    return hint;
}

}  // namespace kavo::host::linux_client
