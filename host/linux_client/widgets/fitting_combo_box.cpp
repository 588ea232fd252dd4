#include "host/linux_client/widgets/fitting_combo_box.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>

namespace kavo::host::linux_client {

QSize FittingComboBox::QtContentsHint(int* widestAdvance) const {
    // Qt's measure for a box sized to its contents, taken afresh each time.
    const QFontMetrics metrics = fontMetrics();
    const QSize icon = iconSize();
    bool hasIcon = false;
    int contents = 0;
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        const QString text = itemText(i);
        const int iconWidth = itemIcon(i).isNull() ? 0 : icon.width() + 4;
        hasIcon = hasIcon || iconWidth > 0;
        contents = std::max(contents, metrics.boundingRect(text).width() + iconWidth);
        widest = std::max(widest, metrics.horizontalAdvance(text) + iconWidth);
    }
    if (count() == 0) contents = 7 * metrics.horizontalAdvance(QLatin1Char('x'));
    if (!placeholderText().isEmpty())
        contents = std::max(contents, metrics.boundingRect(placeholderText()).width());
    int height = std::max(int(std::ceil(QFontMetricsF(font()).height())), 14) + 2;
    if (hasIcon) height = std::max(height, icon.height() + 2);
    if (widestAdvance) *widestAdvance = widest;

    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(contents, height), this);
}

QSize FittingComboBox::sizeHint() const {
    int widest = 0;
    QSize hint = QtContentsHint(&widest);
    // The text field is narrower than the box by the arrow and frame; the longest choice must
    // fit the field itself.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, 1000, hint.height());
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    hint.setWidth(std::max(hint.width(), widest + option.rect.width() - field.width() + 1));
    return hint;
}

QSize FittingComboBox::minimumSizeHint() const { return QtContentsHint(nullptr); }

bool FittingComboBox::HasPopup() const {
    // The list's view lives in the popup Qt makes as this box's child.
    return findChild<QAbstractItemView*>() != nullptr;
}

void FittingComboBox::changeEvent(QEvent* event) {
    const bool styleOrFont =
        event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange;
    if (styleOrFont && !isEditable() && !HasPopup()) {
        (event->type() == QEvent::StyleChange ? styleChangeWaiting_ : fontChangeWaiting_) = true;
        // What a plain widget does on these: repaint and lay out again.
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void FittingComboBox::showPopup() {
    if (styleChangeWaiting_ || fontChangeWaiting_) {
        view();  // Qt makes the list here, in the box's current style and font.
        if (styleChangeWaiting_) {
            QEvent change(QEvent::StyleChange);
            QComboBox::changeEvent(&change);
        }
        if (fontChangeWaiting_) {
            QEvent change(QEvent::FontChange);
            QComboBox::changeEvent(&change);
        }
        styleChangeWaiting_ = fontChangeWaiting_ = false;
    }
    QComboBox::showPopup();
}

}  // namespace kavo::host::linux_client
