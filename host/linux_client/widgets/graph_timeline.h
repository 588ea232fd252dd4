#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QtGlobal>

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "host/linux_client/widgets/glow_painting.h"

namespace kavo::host::linux_client {

// One sample of a history series. `sequence` is the position on the timeline (0 is never
// stored); an absent value breaks the curve; `marker` says a gap precedes the sample.
struct GraphSample {
    quint64 sequence = 0;
    std::optional<double> value;
    bool marker = false;
};

using GraphSampleSeries = std::deque<GraphSample>;

// The compressed timeline: four quarters counted from the right edge, quarter k showing time
// at scale b^k, where 1 + b + b² + b³ equals the history multiplier.
struct CompressedTimeline {
    // The real root b for a multiplier; integral multipliers 0..63 come from a table.
    static double Base(double multiplier);
    // Pixel fraction (0 at the right edge, 1 at the left) to time fraction.
    static double PixelToTime(double pixelFraction, bool compressed, double multiplier);
    // Time fraction to pixel fraction; negative times stay linear, times beyond the left edge
    // continue at the oldest quarter's scale.
    static double TimeToPixel(double timeFraction, bool compressed, double multiplier);
};

// The timeline position under a pixel fraction of a plot `plotWidth` wide, or none when that
// lies before the timeline's start.
std::optional<quint64> TimelinePositionAtFraction(double pixelFraction, quint64 newest,
                                                  quint64 timePerPixel, double plotWidth,
                                                  bool compressed, double multiplier);

// The x of a timeline position in the plot, linear for positions newer than `newest`; NaN
// when the timeline cannot be drawn.
double TimelineXOfPosition(quint64 position, const QRectF& plot, quint64 newest,
                           quint64 timePerPixel, bool compressed, double multiplier);

// The x positions of the vertical time grid, newest first; the lines sit on absolute multiples
// of 36 pixels' time so they scroll with the data.
std::vector<double> TimeGridLinePositions(const QRectF& plot, quint64 newest, quint64 timePerPixel,
                                          bool compressed, int multiplier);

// The index range [first, end) worth drawing for the positions from..to, widened by two valid
// samples on each side so the curve runs through the plot edges.
std::pair<std::size_t, std::size_t> VisibleSampleRange(const GraphSampleSeries& series,
                                                       quint64 from, quint64 to);

// The curve of a series, decimated to at most four points per pixel column of each run, with
// optional monotone smoothing that never overshoots its end points.
QPainterPath BuildHistoryPath(const GraphSampleSeries& series, const QRectF& plot, quint64 newest,
                              quint64 timePerPixel, bool compressed, double max, double min,
                              int multiplier, bool smooth);
// The same into `path`, cleared first, whose storage a caller that paints often keeps.
void BuildHistoryPathInto(QPainterPath& path, const GraphSampleSeries& series, const QRectF& plot,
                          quint64 newest, quint64 timePerPixel, bool compressed, double max,
                          double min, int multiplier, bool smooth);

// Where the series' current value sits on the plot's right edge.
std::optional<QPointF> ProjectNewestValuePoint(const GraphSampleSeries& series, const QRectF& plot,
                                               quint64 newest, quint64 timePerPixel, double max,
                                               double min);

// Green at the plot's bottom, yellow at three quarters, red at the top.
QBrush ColorKeyBrush(const QRectF& rect, int alpha);

// Old grid lines fade towards 0.06 as `fraction` (position from the left) falls.
double GridLineAlpha(double fraction, double base);

// Whether a clock interval has passed; a clock that went backwards counts as due.
bool IsIntervalDue(quint64 now, quint64 last, quint64 interval);

// The graph scroll clock's interval: one frame, or half a pixel's time when that is longer,
// capped at 67 ms for slow timelines. 0 when the frame rate is 0 or below.
int AnimationFrameIntervalMs(quint64 timePerPixelNs, int framesPerSecond);

}  // namespace kavo::host::linux_client
