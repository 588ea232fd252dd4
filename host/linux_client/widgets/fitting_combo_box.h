#pragma once

#include <QComboBox>

namespace kavo::host::linux_client {

// A choice box as wide as its longest choice needs in the current font and style: Qt's own
// measure of the contents falls a few pixels short of the text field at large text sizes, and
// the current choice would read cut.
class FittingComboBox : public QComboBox {
  public:
    using QComboBox::QComboBox;

    QSize sizeHint() const override;
};

}  // namespace kavo::host::linux_client
