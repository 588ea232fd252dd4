#pragma once

#include <QComboBox>

namespace kavo::host::linux_client {

// A choice box as wide as its longest choice needs in the current font and style: Qt's own
// measure of the contents falls a few pixels short of the text field at large text sizes, and
// the current choice would read cut.
//
// Its drop-down list is made only when it first opens. Qt builds the hidden list of every choice
// box (a window of nine widgets, each styled) as soon as the box's style or font changes, which
// under the application's style sheet means as soon as its page is placed in the window; most
// boxes are never opened. The size hint is measured here from the choices, not from Qt's cache,
// so a style or font change left for later never leaves a stale size.
class FittingComboBox : public QComboBox {
  public:
    using QComboBox::QComboBox;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // Qt's own measure of a box sized to its choices; `widestAdvance`, where given, takes the
    // widest choice's advance with its icon.
    QSize QtContentsHint(int* widestAdvance) const;
    bool HasPopup() const;

    // Style and font changes seen before the list was made, handed to Qt when it is.
    bool styleChangeWaiting_ = false;
    bool fontChangeWaiting_ = false;
};

}  // namespace kavo::host::linux_client
