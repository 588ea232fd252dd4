#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace kavo::host::linux_client::testing {

// The WCAG 2.0 contrast ratio from relative luminance, written here apart from the program's
// own so that a fault in one does not hide behind the other.
// Widgets of class T below `root`. The program's own widget classes carry no meta-object, so
// findChildren would answer with every widget of their Qt base class.
template <typename T>
std::vector<T*> WidgetsOf(const QWidget* root) {
    std::vector<T*> found;
    for (QWidget* widget : root->findChildren<QWidget*>())
        if (auto* typed = dynamic_cast<T*>(widget)) found.push_back(typed);
    return found;
}

inline double WcagRatio(const QColor& a, const QColor& b) {
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](const QColor& c) {
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `area` of `widget` (its whole rectangle when null) as its window shows it, rendered at
// `scale` device pixels per pixel so that the cores of thin glyphs are fully covered.
inline QImage Shot(QWidget* widget, qreal scale = 1, QRect area = {}) {
    QWidget* top = widget->window();
    const QRect local = area.isNull() ? widget->rect() : area;
    const QRect inTop(widget->mapTo(top, local.topLeft()), local.size());
    QImage image(int(std::lround(local.width() * scale)), int(std::lround(local.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    top->render(&image, QPoint(), QRegion(inTop));
    return image.convertToFormat(QImage::Format_RGB32);
}

// The ground of a shot (its most frequent colour) and the colour of its text (the pixel that
// stands out most from that ground).
struct InkOnGround {
    QColor ground;
    QColor ink;
    double Ratio() const { return WcagRatio(ink, ground); }
};

inline InkOnGround ReadInk(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
    InkOnGround result;
    int most = 0;
    for (const auto& [rgb, count] : counts) {
        if (count > most) most = count, result.ground = QColor(rgb);
    }
    double best = 0;
    for (const auto& [rgb, count] : counts) {
        const double ratio = WcagRatio(QColor(rgb), result.ground);
        if (ratio > best) best = ratio, result.ink = QColor(rgb);
    }
    if (!result.ink.isValid()) result.ink = result.ground;
    return result;
}

}  // namespace kavo::host::linux_client::testing
