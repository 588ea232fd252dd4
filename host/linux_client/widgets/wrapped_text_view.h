#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace kavo::host::linux_client {

// A read-only, selectable block of plain text that looks like a label. Lines break at the last
// character that fits, as a terminal wraps a command line, so one huge argument never widens its
// window (breaking at word boundaries first costs time quadratic in the length of an unbroken
// run). It is at most `maximumLines` lines tall and scrolls beyond that; its height measures
// only the lines it can show.
class WrappedTextView : public QPlainTextEdit {
  public:
    explicit WrappedTextView(QWidget* parent = nullptr, int maximumLines = 12);

    // The text shown, as set; replacing it with the same text changes nothing.
    QString text() const { return text_; }
    void setText(const QString& text);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Invalidate();

    QString text_;
    int maximumLines_;
    mutable int measuredWidth_ = -1;
    mutable int measuredHeight_ = 0;
};

}  // namespace kavo::host::linux_client
