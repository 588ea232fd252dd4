#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <functional>

namespace kavo::test {

// A cell painted onto a light ground, and the box of the pixels the painting changed.
struct PaintedCell {
    QImage image;
    QRect ink;
};

inline PaintedCell PaintOnGround(const QSize& size, const std::function<void(QPainter&)>& paint) {
    QImage image(size + QSize(8, 8), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(250, 250, 250));
    {
        QPainter painter(&image);
        paint(painter);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(250, 250, 250)) ink |= QRect(x, y, 1, 1);
        }
    }
    return {image, ink};
}

// Pixels whose channels differ by more than a faint anti-aliasing step.
inline int DifferingPixels(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            if (d > 96) ++differing;
        }
    }
    return differing;
}

// Whether two boxes of ink lie within a pixel of each other on every side.
inline bool InkWithinAPixel(const QRect& a, const QRect& b) {
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.right() - b.right()) <= 1 &&
           std::abs(a.top() - b.top()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
}

}  // namespace kavo::test
