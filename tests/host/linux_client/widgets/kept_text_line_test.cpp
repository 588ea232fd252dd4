#include "host/linux_client/widgets/kept_text_line.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <string>

namespace kavo::host::linux_client {
namespace {

QImage Canvas() {
    QImage image(220, 90, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(14, 19, 25));
    return image;
}

// A kept line looks exactly as drawText's line in the same rectangle, for every alignment, on
// whole and fractional rectangles, in several fonts and scripts (a text that needs a fallback
// font is drawn by drawText); it is laid out once while nothing changes and again when the
// text or the font does.
TEST(KeptTextLineTest, LooksAsDrawTextAndLaysOutOnlyOnChange) {
    const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    const QRectF rects[] = {QRectF(10, 8, 190, 70), QRectF(10.5, 7.25, 180.3, 66.6)};
    const QString texts[] = {QStringLiteral("42%"), QStringLiteral("15.6 GB"),
                             QStringLiteral("Übergröße, 漢字 g·j·q·y")};
    QFont small;
    small.setPointSizeF(8);
    QFont large;
    large.setPointSizeF(13.5);
    large.setBold(true);
    for (const QFont& font : {small, large}) {
        for (const QString& text : texts) {
            for (const QRectF& rect : rects) {
                for (const Qt::Alignment h : horizontal) {
                    for (const Qt::Alignment v : vertical) {
                        SCOPED_TRACE(text.toStdString() + " at " + std::to_string(rect.left()) +
                                     " alignment " + std::to_string(int(h | v)));
                        QImage expected = Canvas();
                        {
                            QPainter painter(&expected);
                            painter.setPen(QColor(0x9A, 0xF0, 0xC4));
                            painter.setFont(font);
                            painter.drawText(rect, int(h | v), text);
                        }
                        KeptTextLine line;
                        QImage drawn = Canvas();
                        for (int paint = 0; paint < 3; ++paint) {
                            drawn = Canvas();
                            QPainter painter(&drawn);
                            painter.setPen(QColor(0x9A, 0xF0, 0xC4));
                            line.Draw(&painter, rect, h | v, text, font);
                        }
                        EXPECT_EQ(drawn, expected);
                        EXPECT_LE(line.LayoutCount(), 1);
                    }
                }
            }
        }
    }

    KeptTextLine line;
    QImage image = Canvas();
    QPainter painter(&image);
    line.Draw(&painter, rects[0], Qt::AlignLeft, texts[0], small);
    line.Draw(&painter, rects[0], Qt::AlignLeft, texts[1], small);
    line.Draw(&painter, rects[0], Qt::AlignLeft, texts[1], large);
    line.Draw(&painter, rects[0], Qt::AlignLeft, texts[1], large);
    EXPECT_EQ(line.LayoutCount(), 3);
}

}  // namespace
}  // namespace kavo::host::linux_client
