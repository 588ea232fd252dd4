#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRegion>
#include <QTimer>
#include <array>
#include <utility>
#include <vector>

#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/kept_text_line.h"
#include "host/linux_client/widgets/touched_strips.h"
#include "host/linux_client/widgets/value_announcer.h"

namespace kavo::host::linux_client {

// A scroll step's time grid against the one the last step wrote on the same pixels: the
// columns whose lines moved or changed colour, to lay their ground again, the lines to write
// there, and the lines that stayed as they were, to write again only where a mark's ground was
// laid over them. Kept from step to step for its storage.
struct TimeGridSplit {
    // `before` and the result are in layer columns (`lines`' device x less `originX`) of a
    // layer `width` columns wide.
    void Split(const std::vector<std::pair<int, QRgb>>& before,
               const std::vector<std::pair<double, QColor>>& lines, int originX, int width);

    std::vector<int> movedColumns;
    std::vector<std::pair<double, QColor>> movedLines;
    std::vector<std::pair<int, QRgb>> keptLines;  // right to left, as the grid runs

  private:
    std::vector<std::pair<int, QRgb>> now_;
    std::vector<std::size_t> nowIndex_;  // each of now_'s line in `lines`
};

// The graph's state, shared by its drawing and its interaction halves.
struct GraphWidget::Impl {
    struct Series {
        GraphSampleSeries samples;
        QColor color = QColor(65, 198, 255);
        double rangeMin = 0;
        double rangeMax = 100;
        QString spokenName;
        ValueFormatter formatter;
    };

    std::array<Series, kSeriesCount> series;
    QString caption = QStringLiteral("Scrolling history");
    QString annotationA, annotationB;
    QColor annotationColor;
    quint64 timePerPixel = 125000000;
    quint64 newest = 0;
    bool compressed = true;
    double glowStrength = 1.0;
    bool offsetGlow = false;
    bool dashedSeries = false;
    bool colorKeyed = true;
    bool smoothCurves = false;
    int multiplier = 15;
    quint64 capacity = 2435;

    // Reused by every paint: the curves' paths, the plot-sized layer they are composed in and
    // the glow's buffers.
    std::array<QPainterPath, kSeriesCount> curvePaths;
    QImage curveLayer;
    // The plot's pixels of the surface last composed on in place, with the paint engine Qt
    // made for them; only compared, never written, once that surface has moved or gone.
    QImage surfaceView;
    std::size_t curvesComposedInPlace = 0;
    std::vector<std::pair<double, QColor>> timeGridLines;
    GlowStrokeRasterizer glow;
    ValueCaretStamps carets;
    // Where the newest values' carets were last drawn: a scroll step repaints them there and
    // where they go, and the rest of the frame around the plot stays.
    QRegion paintedCarets;
    // What a scroll step changes of the plot: inside a kept frame, the plot within it; invalid
    // while the frame is drawn on every paint.
    QRect scrolledArea;
    // The plot's pixels that the last paint in place drew over the kept ground, and where
    // that paint's pixels lie: a scroll step onto the same pixels lays the ground again only
    // under the marks, the rest of the plot holding it already.
    TouchedStrips touched;
    bool touchedValid = false;
    bool marking = false;  // the paint under way keeps the marks
    // The time grid the last paint in place wrote, left out of the marks: layer column and
    // colour of each line, in the grid's order.
    std::vector<std::pair<int, QRgb>> touchedLines;
    TimeGridSplit gridSplit;
    const uchar* touchedAt = nullptr;
    qsizetype touchedStride = 0;
    std::size_t touchedLayerBuild = 0;
    // The kept ground's colour on each row of the curves' layer, when each of those rows is
    // one colour (the plot's ground crossed by the horizontal grid): the ground is then laid
    // again by filling rows, not by reading the kept layer, which a scroll step finds out of
    // the cache. Empty when a row holds more than one colour; found once per kept layer.
    std::vector<QRgb> groundRows;
    std::size_t groundRowsBuild = 0;
    QRect groundRowsArea;
    // What scroll steps asked to repaint since the last paint: a paint of more may find the
    // surface under it changed.
    QRegion requestedStep;
    std::size_t groundPixelsLaid = 0;

    // The texts' fonts and the caption's laid-out line, made again when the family, the scale,
    // the caption or the device's resolution changes.
    QString fontFamily;
    double fontScale = 0;
    int fontDpi = 0;
    QFont annotationFont;
    QFont captionFont;
    KeptTextLine captionLine;
    // The two annotation lines, at the top and the bottom of the plot.
    std::array<KeptTextLine, 2> annotationLines;

    // What the layers that move with nothing but the size, the palette, the scale and the
    // caption were last drawn for: the grounds, the horizontal grid, the frame and (over an
    // opaque ground) the caption. Every pixel step only draws this image.
    struct StaticLayerKey {
        QSize size;
        double devicePixelRatio = 0;
        int dpiX = 0, dpiY = 0;
        QColor window, under, background, grid, frame, captionColor;
        QString caption;
        bool captionInLayer = false;
        bool frameKept = false;
        QString fontFamily;
        double fontScale = 0;
        bool operator==(const StaticLayerKey&) const = default;
    };
    StaticLayerKey staticKey;
    QImage staticLayer;
    std::size_t staticLayerBuilds = 0;

    std::optional<quint64> inspected, rangeEnd, hover, pressPosition;
    QPointF pressPoint;
    bool pressInInspection = false;
    bool swallowNextRelease = false;
    bool inspection = false;
    bool pointerInside = false;
    bool readoutVisible = false;
    bool readoutFading = false;
    QPointF readoutAnchor;
    QElapsedTimer readoutClock;
    QTimer readoutTimer;

    HoverChanged hoverChanged;
    BeginInspection beginInspection;
    PickSample pickSample;
    RangeSelected rangeSelected;
    EndInspection endInspection;

    AnnouncementGate announcements;
    QElapsedTimer announcementClock;
};

}  // namespace kavo::host::linux_client
