#pragma once

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QString>

#include "host/linux_client/widgets/kept_text_line.h"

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

    // How often the shown text was elided and how often it was laid out (for tests).
    int ElideCount() const { return elideCount_; }
    int LayoutCount() const { return line_.LayoutCount(); }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    const QString& ElidedText() const;

    QString fullText_;
    bool sizeToText_ = false;
    // The shown text, kept with what it was cut for: a label repainted with an unchanged text,
    // font and width neither cuts nor lays it out again.
    struct Elided {
        QString fullText;
        QFont font;
        int width = -1;
        QString text;
    };
    mutable Elided elided_;
    mutable int elideCount_ = 0;
    KeptTextLine line_;
};

}  // namespace kavo::host::linux_client
