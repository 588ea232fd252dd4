#pragma once

#include <QLabel>

#include "host/linux_client/widgets/kept_text_line.h"

namespace kavo::host::linux_client {

// A label of one plain line that lays its text out once and keeps it while text, font and
// placement stay. A label repainted many times a second with the same text (a row under a
// fading glow) would otherwise shape it on every paint. What a kept line cannot draw as the
// label would (rich text, wrapping, a picture, several lines) is left to QLabel.
class KeptTextLabel : public QLabel {
  public:
    using QLabel::QLabel;

    // How often the text was laid out to be kept (for tests).
    int LayoutCount() const { return line_.LayoutCount(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    KeptTextLine line_;
};

}  // namespace kavo::host::linux_client
