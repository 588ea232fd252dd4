#include "host/linux_client/widgets/kept_text_line.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>

namespace kavo::host::linux_client {
bool BreaksLines(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\r' || u == 0x2028 || u == 0x2029) return true;
    }
    return false;
}

bool WithinFont(const QString& text, const QFont& font) {
    // QFontMetricsF::inFontUcs4 answers for the font with its fallbacks; the raw font is the
    // resolved font alone.
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid()) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (!raw.supportsCharacter(c)) return false;
    }
    return true;
}

void KeptTextLine::Draw(QPainter* painter, const QRectF& rect, Qt::Alignment alignment,
                        const QString& text, const QFont& font) {
    reach_ = QRectF();
    if (text.isEmpty()) return;
    // Glyphs are placed for the painter's transform (its fraction of a pixel included) and the
    // device's resolution, so a change of either lays the line out again.
    const QTransform transform = painter->transform();
    if (!ready_ || text_ != text || font_ != font || transform_ != transform ||
        device_ != painter->device()) {
        text_ = text;
        font_ = font;
        transform_ = transform;
        device_ = painter->device();
        ready_ = true;
        kept_ = !BreaksLines(text) && WithinFont(text, font);
        if (kept_) {
            laid_ = QStaticText(text);
            laid_.setTextFormat(Qt::PlainText);
            laid_.setPerformanceHint(QStaticText::AggressiveCaching);
            laid_.prepare(transform, font);
            width_ = laid_.size().width();
            height_ = QFontMetricsF(font, painter->device()).height();
            ++layouts_;
        }
    }
    const QFont before = painter->font();
    painter->setFont(font);
    if (!kept_) {
        reach_ = rect;
        painter->drawText(rect, int(alignment), text);
        painter->setFont(before);
        return;
    }
    // As drawText places a single line: against an edge, or centred on the rectangle without
    // rounding.
    double x = rect.left();
    if (alignment & Qt::AlignRight)
        x = rect.right() - width_;
    else if (alignment & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - width_) / 2;
    double y = rect.top();
    if (alignment & Qt::AlignBottom)
        y = rect.bottom() - height_;
    else if (alignment & Qt::AlignVCenter)
        y = rect.top() + (rect.height() - height_) / 2;
    reach_ = QRectF(x, y, width_, height_);
    painter->drawStaticText(QPointF(x, y), laid_);
    painter->setFont(before);
}

}  // namespace kavo::host::linux_client
