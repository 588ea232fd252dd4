#pragma once

#include <QLabel>
#include <QPalette>
#include <QString>

namespace kavo::host::linux_client {

// A one-line label that keeps its full text and draws as much of it as fits, ending in "…".
// The full text is its tool tip, shown only when something was cut.
class ElidedLabel : public QLabel {
  public:
    explicit ElidedLabel(QWidget* parent = nullptr);
    ElidedLabel(const QString& text, QWidget* parent);
    // A label that takes the width its layout gives it and one line's height, drawn in the
    // palette's `foreground` colour.
    ElidedLabel(QWidget* parent, QPalette::ColorRole foreground);

    // Stores the text, tool tip and accessible name; nothing when the text is unchanged.
    void SetFullText(const QString& text);
    const QString& FullText() const { return fullText_; }

    // With this set the label asks for the width of its whole text.
    void SetSizeToText(bool sizeToText);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QString ElidedText() const;

    QString fullText_;
    bool sizeToText_ = false;
};

}  // namespace kavo::host::linux_client
