#pragma once

#include <QFont>
#include <QRectF>
#include <QStaticText>
#include <QString>
#include <QTransform>

class QPainter;

namespace kavo::host::linux_client {

// Whether `text` holds a character the style lays out as a line break.
bool BreaksLines(const QString& text);

// Whether every character of `text` has its glyph in the font `font` resolves to, with no
// fallback font. A line laid out once and kept places a fallback font's glyphs a little
// differently from drawText, so such a text is left to drawText. Asked once per new text: it
// looks the font up.
bool WithinFont(const QString& text, const QFont& font);

// One line of text laid out once and drawn where QPainter::drawText would put it in a
// rectangle with the given alignment. Widgets that repaint many times a second with the same
// text keep one of these instead of laying the text out on every paint. A text that breaks
// into several lines, or needs glyphs of a fallback font, is left to drawText.
class KeptTextLine {
  public:
    // Draws `text` in the painter's pen with `font`; the painter's font is left as it was.
    void Draw(QPainter* painter, const QRectF& rect, Qt::Alignment alignment, const QString& text,
              const QFont& font);

    // Where the last line drawn may have left pixels: its laid-out box, or the whole rectangle
    // it was given when drawText placed it; empty after an empty text.
    QRectF Reach() const { return reach_; }

    // How often a line was laid out to be kept (for tests).
    int LayoutCount() const { return layouts_; }

  private:
    QString text_;
    QFont font_;
    QTransform transform_;
    const void* device_ = nullptr;
    QStaticText laid_;
    double width_ = 0;
    double height_ = 0;
    bool ready_ = false;
    bool kept_ = false;
    int layouts_ = 0;
    QRectF reach_;
};

}  // namespace kavo::host::linux_client
