/*
 * Turns four-entry icon descriptions into tinted pixmaps and puts them on buttons and labels.
 * RenderTintedIcon is the centre: it reads the description, picks artwork or a drawn glyph, scales
 * it to the current UI scale and packs the results into a QIcon. The two setters store the
 * description on the widget as a dynamic property before rendering. RetintWidgetTree later finds
 * that property and renders again, so a colour change needs no list of icons.
 */
#include "host/linux_client/remote/icon_descriptors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>
#include <QWidget>
#include <array>
#include <cmath>
#include <vector>

#include "host/linux_client/remote/remote_viewer_indicator.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/painting.h"

namespace kavo::host::linux_client {
namespace {

constexpr int kPageIconSize = 24;

// Pages 0..6 and the three chrome buttons use artwork; the rest are drawn glyphs.
constexpr std::array<const char*, 7> kPageArtwork{
    ":/kavo/icons/home_24_regular.svg",      ":/kavo/icons/pulse_square_24_regular.svg",
    ":/kavo/icons/data_area_24_regular.svg", ":/kavo/icons/info_24_regular.svg",
    ":/kavo/icons/play_24_regular.svg",      ":/kavo/icons/people_24_regular.svg",
    ":/kavo/icons/wrench_24_regular.svg",
};
// Glyphs of pages 7..13: Power & Freq, Flight Recorder, Connections, Installed Apps, Drivers,
// Disk Space, Benchmarks.
constexpr std::array<int, 7> kPageGlyphs{-2, 3, 7, 1, 0, 6, -1};
// Reached by every index without an entry of its own, such as -1, 14 or 103.
constexpr int kFallbackGlyph = 6;

// Rounds to the nearest pixel: 24 at a scale of 1.25 gives 30, and at 1.1 it gives 26.
int ScaledSize(double designSize) {
    return int(std::lround(designSize * CurrentDesignMetrics().uiScale));
}

// Uses the SVG only as a shape: SourceIn keeps the alpha it drew and replaces its colours with
// `color`. A size of 24 gives a 24-pixel and a 48-pixel pixmap; the second has ratio 2, so both
// are painted in the same 24-unit box. A size of zero or less gives no pixmaps, and so an empty
// icon.
std::vector<QPixmap> RenderArtworkPixmaps(const QString& path, const QColor& color, int size) {
    std::vector<QPixmap> pixmaps;
    if (size <= 0) return pixmaps;
    QSvgRenderer renderer(path);
    for (int ratio : {1, 2}) {
        QPixmap pixmap(size * ratio, size * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box(0, 0, size, size);
        renderer.render(&painter, box);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(box, color);
        painter.end();
        pixmaps.push_back(pixmap);
    }
    return pixmaps;
}

// The copy detaches when painting starts, so `source` keeps its colour. The fill is measured in
// logical units because the painter works in them: a 48-pixel pixmap of ratio 2 is covered by 24
// by 24.
QPixmap Recolored(const QPixmap& source, const QColor& color) {
    QPixmap pixmap = source;
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(QPointF(0, 0), pixmap.deviceIndependentSize()), color);
    painter.end();
    return pixmap;
}

QPixmap LabelPixmap(const IconSpec& spec) {
    const int n = ScaledSize(spec.value(3).toDouble());
    return RenderTintedIcon(spec).pixmap(QSize(n, n), QIcon::Normal, QIcon::Off);
}

}  // namespace

IconSpec MakeIconSpec(const QString& resourcePath, int size) {
    // The kind is not read while the path has text, since RenderTintedIcon tests the path first.
    return {resourcePath, -1, kIconGrey, size};
}

IconSpec MakeGlyphIconSpec(int glyph, const QColor& tint, int size) {
    return {QString(), glyph, tint, size};
}

IconSpec PageIconSpec(int index) {
    if (index >= 0 && index < int(kPageArtwork.size())) {
        return MakeIconSpec(QString::fromLatin1(kPageArtwork[std::size_t(index)]), kPageIconSize);
    }
    // Index 7 reads glyph entry 0, and index 13 reads entry 6, the last one.
    if (index >= 7 && index <= 13) {
        return MakeGlyphIconSpec(kPageGlyphs[std::size_t(index - 7)], kIconGrey, kPageIconSize);
    }
    switch (index) {
        case 100:
            return MakeIconSpec(QStringLiteral(":/kavo/icons/settings_24_regular.svg"), 24);
        case 101:
            return MakeIconSpec(QStringLiteral(":/kavo/icons/navigation_24_regular.svg"), 24);
        case 102:
            return MakeIconSpec(QStringLiteral(":/kavo/icons/arrow_clockwise_24_regular.svg"), 24);
        default:
            return MakeGlyphIconSpec(kFallbackGlyph, kIconGrey, kPageIconSize);
    }
}

QIcon RenderTintedIcon(const IconSpec& spec) {
    // value() gives a default for a missing entry, so a short list reads as an empty path, kind 0
    // or size 0 instead of failing.
    const QString path = spec.value(0).toString();
    const int kind = spec.value(1).toInt();
    const QColor color = AdjustColorForDisplay(spec.value(2).value<QColor>());
    const int size = ScaledSize(spec.value(3).toDouble());

    std::vector<QPixmap> pixmaps;
    if (!path.isEmpty()) {
        pixmaps = RenderArtworkPixmaps(path, color, size);
    } else if (kind == -3) {
        // This glyph arrives as a finished icon. Under high contrast it is taken apart into
        // pixmaps so that the highlighted states below can be added to it as well.
        QIcon remote = RemoteGlyphIcon(color, size);
        if (!CurrentHighContrastPalette().active) return remote;
        for (const QSize& available : remote.availableSizes(QIcon::Normal, QIcon::Off))
            pixmaps.push_back(remote.pixmap(available));
    } else if (kind < 0) {
        // The two large glyphs keep their 24-unit design whatever size the icon description asks.
        pixmaps = RenderLargeGlyphPixmaps(kind, color, ScaledSize(24));
    } else {
        pixmaps = RenderGlyphPixmaps(kind, color, size);
    }

    QIcon icon;
    for (const QPixmap& pixmap : pixmaps) icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    if (CurrentHighContrastPalette().active) {
        // Selected rows and checked buttons draw on the highlight; the glyph must read on it.
        const QColor highlighted = QApplication::palette().color(QPalette::HighlightedText);
        // Normal with Off keeps the description's colour; the selected state and the checked
        // states get the recoloured copy, at each pixel ratio.
        for (const QPixmap& pixmap : pixmaps) {
            const QPixmap onHighlight = Recolored(pixmap, highlighted);
            icon.addPixmap(onHighlight, QIcon::Selected, QIcon::Off);
            icon.addPixmap(onHighlight, QIcon::Selected, QIcon::On);
            icon.addPixmap(onHighlight, QIcon::Normal, QIcon::On);
            icon.addPixmap(onHighlight, QIcon::Active, QIcon::On);
        }
    }
    return icon;
}

void SetTintedButtonIcon(QAbstractButton* button, const IconSpec& spec) {
    if (!button) return;
    button->setProperty("kavoTintedIcon", spec);
    button->setIcon(RenderTintedIcon(spec));
    // The icon size is scaled once, on the first call, and the property marks that as done.
    // Without it a second call at scale 1.5 would take 16 to 24 and then to 36.
    if (!button->property("kavoDesignIconSize").isValid()) {
        const int design = button->iconSize().width();
        button->setProperty("kavoDesignIconSize", design);
        const int pixels = ScaledSize(design);
        button->setIconSize(QSize(pixels, pixels));
    }
}

void SetTintedLabelIcon(QLabel* label, const IconSpec& spec) {
    if (!label) return;
    label->setProperty("kavoTintedIcon", spec);
    label->setPixmap(LabelPixmap(spec));
}

void RetintWidgetTree(QWidget* root) {
    if (!root) return;
    // The search goes through all descendants but leaves out `root` itself. A widget may carry an
    // icon description, a display tint or both, so the two are checked independently.
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const QVariant spec = widget->property("kavoTintedIcon");
        if (spec.isValid()) {
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                button->setIcon(RenderTintedIcon(spec.toList()));
            } else if (auto* label = qobject_cast<QLabel*>(widget)) {
                // Labels hold a plain pixmap, not an icon, so one is picked again at the
                // description's scaled size.
                label->setPixmap(LabelPixmap(spec.toList()));
            }
        }
        const QVariant tint = widget->property("kavoDisplayTint");
        if (tint.isValid()) ApplyDisplayTint(widget, tint.value<QColor>());
    }
}

}  // namespace kavo::host::linux_client
