/*
 * Turns recorded samples into a card with a headline value, a history chart and one small chart
 * per core, engine or sensor. UpdatePanel picks the figures for the panel's kind through a table
 * of member pointers, stores them in the panel and asks for a repaint. paintEvent then draws in
 * layers: a frame cached as an image, text, curves, and the chart border on top. Frame and curves
 * share the same rectangle helpers, and heightForWidth shares the column count, so these have to
 * change together.
 */
#include "host/linux_client/pages/flight_recorder/flight_panel.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHideEvent>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <QVariant>
#include <algorithm>
#include <climits>
#include <cmath>

#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/flight_recorder/flight_stroke.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"

namespace kavo::host::linux_client {
namespace {

constexpr std::size_t kFlightCurvePoints = 180;

// Each length is rounded by itself, so sums can differ from a scaled sum: at scale 1.25, 9 gives
// 11 and two of them 22, while 18 gives 23. Layout code that must agree has to add the same scaled
// parts.
int FlightScaled(double designPixels) {
    return int(std::lround(designPixels * CurrentDesignMetrics().uiScale));
}

// NaN and infinity count as missing, just like an empty value.
bool FlightUsable(const std::optional<double>& value) { return value && std::isfinite(*value); }

// Averages the usable values alone: 40, missing and 60 give 50. With none usable the result is
// empty rather than 0, so the card shows a dash and the curve a gap.
std::optional<double> FlightMeanOf(const FlightSeries& values) {
    double sum = 0;
    int count = 0;
    for (const std::optional<double>& value : values) {
        if (!FlightUsable(value)) continue;
        sum += *value;
        ++count;
    }
    if (count == 0) return std::nullopt;
    return sum / count;
}

// Where each kind's figures live in a sample and its names in the header; a kind without a
// headline of its own takes the mean of its items.
struct FlightKindFields {
    // At least one of `headline` and `items` has to be set for a kind, because FlightHeadlinePoint
    // follows `items` without a check when `headline` is null.
    std::optional<double> core::FlightTraceSample::*headline;
    FlightSeries core::FlightTraceSample::*items;
    std::vector<std::string> core::FlightTraceHeader::*labels;
};

// Indexed by FlightPanelKind.
constexpr FlightKindFields kFlightKindFields[] = {
    {nullptr, &core::FlightTraceSample::performanceCores,
     &core::FlightTraceHeader::performanceCoreLabels},
    {nullptr, &core::FlightTraceSample::efficiencyCores,
     &core::FlightTraceHeader::efficiencyCoreLabels},
    {&core::FlightTraceSample::gpu, &core::FlightTraceSample::gpuEngines,
     &core::FlightTraceHeader::gpuEngineNames},
    {&core::FlightTraceSample::npu, &core::FlightTraceSample::npuEngines,
     &core::FlightTraceHeader::npuEngineNames},
    {nullptr, &core::FlightTraceSample::mediaEngines, &core::FlightTraceHeader::mediaEngineNames},
    {&core::FlightTraceSample::memory, nullptr, nullptr},
    {&core::FlightTraceSample::thermalHotspot, &core::FlightTraceSample::thermalSensors,
     &core::FlightTraceHeader::thermalSensorNames},
};

// The kind is used as an index without a range check, so the table needs one entry per enumerator,
// in the enum's order.
const FlightKindFields& FlightFieldsOf(FlightPanelKind kind) {
    return kFlightKindFields[std::size_t(kind)];
}

// A kind with a headline field does not fall back to the mean: if the field is empty in a sample,
// the point is empty even when the items have values.
std::optional<double> FlightHeadlinePoint(const core::FlightTraceSample& sample,
                                          FlightPanelKind kind) {
    const FlightKindFields& fields = FlightFieldsOf(kind);
    return fields.headline ? sample.*fields.headline : FlightMeanOf(sample.*fields.items);
}

// Null says that the kind has no items at all, as for memory; a kind with items gives a series
// that may be empty.
const FlightSeries* FlightItemArray(const core::FlightTraceSample& sample, FlightPanelKind kind) {
    const FlightKindFields& fields = FlightFieldsOf(kind);
    return fields.items ? &(sample.*fields.items) : nullptr;
}

const std::vector<std::string>* FlightHeaderLabels(const core::FlightTraceHeader& header,
                                                   FlightPanelKind kind) {
    const FlightKindFields& fields = FlightFieldsOf(kind);
    return fields.labels ? &(header.*fields.labels) : nullptr;
}

struct FlightPanelTexts {
    QString title;
    QString subtitle;
    QString caption;
};

FlightPanelTexts FlightTextsFor(const core::FlightTraceHeader& header, FlightPanelKind kind) {
    // A count past what a plural lookup takes still picks the plural form.
    const auto count = [](auto n) { return int(std::min<qulonglong>(qulonglong(n), INT_MAX)); };
    const QString byCore = QObject::tr("% Utilization by core");
    const QString byEngine = QObject::tr("% Utilization by engine");
    switch (kind) {
        case FlightPanelKind::PerformanceCores:
            // "Performance" makes sense only beside efficiency cores. With an efficiency count of
            // 0 the card is titled "CPU cores".
            return {header.efficiencyCoreCount != 0 ? QObject::tr("Performance cores")
                                                    : QObject::tr("CPU cores"),
                    QObject::tr("%n cores", nullptr, count(header.performanceCoreCount)), byCore};
        case FlightPanelKind::EfficiencyCores:
            return {QObject::tr("Efficiency cores"),
                    QObject::tr("%n cores", nullptr, count(header.efficiencyCoreCount)), byCore};
        // When the core count is not known, the subtitle counts the engines named in the header
        // instead.
        case FlightPanelKind::Gpu:
            return {QObject::tr("GPU cores"),
                    header.gpuCoreCount
                        ? QObject::tr("%n cores", nullptr, count(*header.gpuCoreCount))
                        : QObject::tr("%n engines", nullptr, count(header.gpuEngineNames.size())),
                    byEngine};
        case FlightPanelKind::Npu:
            return {QObject::tr("Neural Engine"), QString::fromStdString(header.npuDetail),
                    byEngine};
        case FlightPanelKind::MediaEngines:
            return {QObject::tr("Media Engine"),
                    QObject::tr("%n engines", nullptr, count(header.mediaEngineNames.size())),
                    byEngine};
        case FlightPanelKind::Memory: {
            QString subtitle;
            if (header.memoryTotalBytes) {
                // The range is tested before the conversion because casting NaN or a double of
                // 2^64 or more to a 64-bit integer is undefined. Such totals become 0.
                const double total = *header.memoryTotalBytes;
                // A value no byte count can hold formats as nothing at all.
                const std::uint64_t bytes =
                    std::isfinite(total) && total > 0 && total < 18446744073709551616.0
                        ? std::uint64_t(total)
                        : 0;
                subtitle = QObject::tr("%1 total").arg(FormatByteSize(bytes));
            }
            return {QObject::tr("Memory"), subtitle, QString()};
        }
        case FlightPanelKind::Thermals:
            return {QObject::tr("Thermals"),
                    QObject::tr("%n sensors", nullptr, count(header.thermalSensorNames.size())),
                    QObject::tr("Temperature by sensor")};
    }
    return {};
}

// Judges the theme by the window colour's lightness, which runs from 0 to 255, so the middle is
// the dividing line.
bool FlightLightTheme() {
    return QGuiApplication::palette().color(QPalette::Window).lightness() >= 128;
}

QColor FlightShown(const QColor& colour) {
    const HighContrastPalette& contrast = CurrentHighContrastPalette();
    return contrast.active ? MapToHighContrast(colour, contrast) : colour;
}

QColor FlightWithAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// N columns need N tiles and N - 1 gaps between the side margins. Adding one gap to the width
// turns that into a plain division: at scale 1 and width 520, (520 + 9 - 36) / 77 gives 6. The
// result is at least 1 and at most the number of labels, so `labels` must not be 0: callers divide
// by the result.
int FlightItemColumns(int width, std::size_t labels) {
    const int columns =
        (width + FlightScaled(9) - 2 * FlightScaled(18)) / (FlightScaled(68) + FlightScaled(9));
    return int(std::min<std::size_t>(std::size_t(std::max(columns, 1)), labels));
}

// The squares around the chart's rounded corners where its border (radius 5, pen 1.1) bends.
std::array<QRect, 4> FlightChartCorners(const QRect& chart) {
    // Worked out by hand because QRect::right() is x + width - 1. For a chart at x 18 and 484
    // wide, the border's right edge lies at 502 and the right squares cover the pixels 496 to 502.
    const int right = chart.x() + chart.width();
    const int bottom = chart.y() + chart.height();
    return {QRect(chart.x() - 1, chart.y() - 1, 7, 7), QRect(right - 6, chart.y() - 1, 7, 7),
            QRect(chart.x() - 1, bottom - 6, 7, 7), QRect(right - 6, bottom - 6, 7, 7)};
}

// Tiles fill row by row. At scale 1 with 6 columns of width 73, tile 7 is in column 1 of row 1, at
// x = 82 + 18 = 100 and y = 81 + 257 = 338. `key.columns` must be at least 1.
QRect FlightTileRect(const FlightPanelFrameKey& key, int n) {
    const int x = (n % key.columns) * (key.tileWidth + key.gap) + key.tileLeft;
    const int y = (n / key.columns) * (key.tileHeight + key.gap) + key.tileTop;
    return {x, y, key.tileWidth, key.tileHeight};
}

// The larger top inset leaves room for the tile's label. At scale 1 a tile 72 high leaves 72 - 5 -
// 21 = 46 for its chart. The grid and the curve both take this rectangle, so they line up.
QRect FlightTileChartRect(const FlightPanelFrameKey& key, const QRect& tile) {
    return {tile.x() + key.chartInset, tile.y() + key.chartTop, tile.width() - 2 * key.chartInset,
            tile.height() - key.chartInset - key.chartTop};
}

}  // namespace

FlightPanel::FlightPanel(const QString& title, const QColor& accent, FlightPanelKind kind,
                         QWidget* parent)
    : QWidget(parent), title_(title), accent_(accent), kind_(kind) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Layouts call heightForWidth() only when the size policy carries this flag.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    SetDesignGeometry(this, 0, 280);
    setProperty("kavoAccessibleChart", true);
    // An interface built before the flag was set is not the chart one.
    if (QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
    UpdateAccessibleText();
}

FlightPanel::~FlightPanel() = default;

QSize FlightPanel::sizeHint() const {
    const int width = FlightScaled(520);
    return {width, heightForWidth(width)};
}

// The height has to cover what paintEvent places: chart, caption line and tile rows. At scale 1
// and width 520, 8 items take 6 columns and 2 rows, so 9 + 246 + 25 + 144 + 14 = 438. The columns
// come from the function paintEvent uses; a different count here would cut rows off or leave a
// gap.
int FlightPanel::heightForWidth(int width) const {
    if (itemLabels_.empty()) return FlightScaled(246);
    const int columns = FlightItemColumns(width, itemLabels_.size());
    // Division rounded up: 8 items in 6 columns give (8 + 5) / 6 = 2 rows.
    const int rows = int((itemLabels_.size() + std::size_t(columns) - 1) / std::size_t(columns));
    return (rows - 1) * FlightScaled(9) + FlightScaled(246) + FlightScaled(25) +
           rows * FlightScaled(72) + FlightScaled(14);
}

void FlightPanel::SetSmoothCurves(bool smooth) {
    smoothCurves_ = smooth;
    update();
}

// The value feeds the glow's strength in paintEvent; the curve itself keeps its colour.
void FlightPanel::SetSaturation(double saturation) {
    saturation_ = std::clamp(saturation, 0.0, 2.0);
    update();
}

// Describes the chart in words from series_, currentValue_, isTemperature_ and title_, so it has
// to run after these change. The usable points 40 and 60 with a current value of 60 read "60.0%,
// average 50.0%, peak 60.0%"; with fewer than two points there is no average or peak.
void FlightPanel::UpdateAccessibleText() {
    setAccessibleName(QObject::tr("%1 history").arg(title_));
    int count = 0;
    double sum = 0;
    double peak = 0;
    std::optional<double> last;
    for (const std::optional<double>& point : series_) {
        if (!FlightUsable(point)) continue;
        // The first usable point sets the peak, so a series that lies wholly below zero does not
        // report 0.
        peak = count == 0 ? *point : std::max(peak, *point);
        sum += *point;
        ++count;
        last = point;
    }
    QString description;
    // The newest sample may have no value. The last usable point of the history then stands in for
    // it.
    const std::optional<double> shown = currentValue_ ? currentValue_ : last;
    const QString current = shown ? FormatFlightValue(isTemperature_, *shown) : QString();
    if (count >= 2) {
        description = QObject::tr("%1, average %2, peak %3")
                          .arg(current, FormatFlightValue(isTemperature_, sum / count),
                               FormatFlightValue(isTemperature_, peak));
    } else if (count == 1) {
        description = current;
    } else if (currentValue_) {
        description = FormatFlightValue(isTemperature_, *currentValue_);
    }
    // Written only on a change, so a refresh that leaves the wording alone does not announce it
    // again.
    if (description != accessibleDescription()) setAccessibleDescription(description);
}

// Turns samples that hold many items each into one series per item. After sample i, each item
// series has i + 1 entries, just like the headline series, so one index means the same moment in
// them all. If sample 0 has two items and sample 1 has three, the third series is an empty value
// followed by its first figure.
FlightPanelSeries BuildFlightPanelSeries(const std::vector<core::FlightTraceSample>& samples,
                                         std::size_t count, FlightPanelKind kind) {
    FlightPanelSeries result;
    // A count above the number of samples is cut down to it, so callers may ask for more than
    // there is.
    count = std::min(count, samples.size());
    result.series.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const core::FlightTraceSample& sample = samples[i];
        result.series.push_back(FlightHeadlinePoint(sample, kind));
        const FlightSeries* items = FlightItemArray(sample, kind);
        // Whether there are items depends on the kind alone, so for such a kind this holds for
        // each sample and itemSeries stays empty.
        if (!items) continue;
        // A core or engine that appears later lines up with the samples before it.
        while (result.itemSeries.size() < items->size())
            result.itemSeries.emplace_back(i, std::nullopt);
        // Runs over the series rather than the sample's items, so an item missing from a shorter
        // sample gets an empty value and keeps its length.
        for (std::size_t j = 0; j < result.itemSeries.size(); ++j)
            result.itemSeries[j].push_back(j < items->size() ? (*items)[j] : std::nullopt);
    }
    return result;
}

// Replaces the panel's data with the given window and refreshes whatever depends on it: accessible
// text, layout, painting and visibility. The last sample in `window` is taken as the newest.
void UpdatePanel(FlightPanel& panel, const core::FlightTraceHeader& header,
                 const std::vector<core::FlightTraceSample>& window) {
    const FlightPanelKind kind = panel.kind_;
    std::vector<QString> labels;
    if (const std::vector<std::string>* names = FlightHeaderLabels(header, kind)) {
        labels.reserve(names->size());
        for (const std::string& name : *names) labels.push_back(QString::fromStdString(name));
    }
    FlightPanelSeries built = BuildFlightPanelSeries(window, window.size(), kind);
    // The header's labels decide how many tiles there are. Series beyond them are dropped, and a
    // label without data gets a series of empty values: 3 labels, 2 series and 60 samples end as 3
    // series of 60.
    built.itemSeries.resize(labels.size());
    for (FlightSeries& item : built.itemSeries) item.resize(window.size());

    const FlightPanelTexts texts = FlightTextsFor(header, kind);
    panel.title_ = texts.title;
    panel.subtitle_ = texts.subtitle;
    panel.caption_ = texts.caption;
    panel.UpdateAccessibleText();

    // Taken from the newest sample alone. If that has no headline the card shows a dash, even when
    // older samples had values.
    const std::optional<double> current =
        window.empty() ? std::nullopt : FlightHeadlinePoint(window.back(), kind);
    // Compared before the labels are moved in below. Only their number matters, since the height
    // depends on the count and not on the wording.
    const bool labelsChanged = labels.size() != panel.itemLabels_.size();
    panel.series_ = std::move(built.series);
    panel.itemLabels_ = std::move(labels);
    panel.itemSeries_ = std::move(built.itemSeries);
    panel.currentValue_ = current;
    panel.isTemperature_ = kind == FlightPanelKind::Thermals;
    // Makes the layout ask heightForWidth() again, as another number of tiles can mean another
    // number of rows.
    if (labelsChanged) panel.updateGeometry();
    panel.update();
    // The description is computed from the series, the current value and the temperature flag, so
    // it is refreshed once these are stored.
    panel.UpdateAccessibleText();

    // Looks at whether items exist, not at their values: a newest sample listing sensors without
    // readings still keeps the card visible.
    const FlightSeries* newestItems =
        window.empty() ? nullptr : FlightItemArray(window.back(), kind);
    // A machine without the part shows no empty card for it; GPU and memory always show.
    const bool shown = current || (newestItems && !newestItems->empty()) ||
                       kind == FlightPanelKind::Gpu || kind == FlightPanelKind::Memory;
    panel.setVisible(shown);
}

QString FormatFlightValue(bool isTemperature, double value) {
    if (isTemperature) return FormatTemperature(value, 1);
    return QObject::tr("%1%").arg(value, 0, 'f', 1);
}

int FlightGlowAlpha(double displaySaturation, double panelSaturation) {
    double d = displaySaturation;
    if (d < 0) {
        d = 0;
    } else if (d > 2) {
        d = 1.2;
    } else if (d > 1) {
        d = (d - 1.0) * 0.2 + 1.0;
    }
    const double g = d * panelSaturation * 1.5;
    // Written as a negated test so that NaN, for which each comparison is false, also gives 0 and
    // does not reach the conversion to int.
    if (!(g > 0)) return 0;
    return std::min(255, int(g * 58.0 + 0.5));
}

// Works in two passes: first the usable points are placed in `rect` and marked where a run begins,
// then the runs are joined by lines or cubic curves. A missing value breaks the curve instead of
// being bridged.
QPainterPath BuildFlightCurvePath(const FlightPanel& panel, const QRectF& rect,
                                  const FlightSeries& points) {
    // Keeps the newest points: of 200, the first 20 are left out and the other 180 span the whole
    // width.
    const std::size_t start =
        points.size() > kFlightCurvePoints ? points.size() - kFlightCurvePoints : 0;
    const std::size_t length = points.size() - start;
    // Temperatures use a taller scale, so a temperature of 55 and a utilization of 50 both sit at
    // half height.
    const double fullScale = panel.isTemperature() ? 110.0 : 100.0;
    struct Point {
        double x;
        double y;
        bool startsSegment;
    };
    std::vector<Point> usable;
    usable.reserve(length);
    bool previousUsable = false;
    for (std::size_t i = start; i < points.size(); ++i) {
        if (!FlightUsable(points[i])) {
            previousUsable = false;
            continue;
        }
        // The position follows the index among all points, missing ones included, so a gap keeps
        // its width. With 5 points, index 1 lies at 0.25. A single point goes to the right edge,
        // which also avoids dividing by zero.
        const double f = length >= 2 ? double(i - start) / double(length - 1) : 1.0;
        const double c = std::clamp(*points[i] / fullScale, 0.0, 1.0);
        // y grows downwards, so the height is taken off the bottom edge. Values outside the scale
        // were clamped to an edge above.
        usable.push_back({rect.x() + rect.width() * f, rect.y() + rect.height() - rect.height() * c,
                          !previousUsable});
        previousUsable = true;
    }

    QPainterPath path;
    const bool smooth = panel.smoothCurves();
    const auto slope = [](const Point& a, const Point& b) {
        const double dx = b.x - a.x;
        return dx > 0.001 ? (b.y - a.y) / dx : 0.0;
    };
    for (std::size_t k = 0; k < usable.size(); ++k) {
        const Point& p1 = usable[k];
        // A start only moves the pen, so a lone usable point between two gaps draws no line.
        if (p1.startsSegment) {
            path.moveTo(p1.x, p1.y);
            continue;
        }
        // The first usable point always starts a segment and has been handled above, so k is at
        // least 1 here.
        const Point& p0 = usable[k - 1];
        const double dx = p1.x - p0.x;
        // Points almost on top of each other are joined by a line; the division by dx below would
        // otherwise give huge slopes or fail at zero.
        if (!smooth || dx <= 0.001) {
            path.lineTo(p1.x, p1.y);
            continue;
        }
        const double d = (p1.y - p0.y) / dx;
        double t0 = d;
        // If p0 does not start a run, it has a predecessor in the same run, so k - 2 is a valid
        // index. At a start there is no earlier slope, and the segment's own slope d serves as the
        // tangent.
        if (!p0.startsSegment) {
            const double sp = slope(usable[k - 2], p0);
            // The harmonic mean of both slopes leans towards the flatter one: 1 and 3 give 1.5.
            // With opposite signs p0 is a peak or a dip, and a zero tangent keeps the curve from
            // overshooting it.
            t0 = d * sp > 0 ? 2 * sp * d / (sp + d) : 0.0;
        }
        double t1 = d;
        // The next slope counts only within the same run; before a gap or at the end the tangent
        // stays at d.
        if (k + 1 < usable.size() && !usable[k + 1].startsSegment) {
            const double sn = slope(p1, usable[k + 1]);
            t1 = d * sn > 0 ? 2 * d * sn / (sn + d) : 0.0;
        }
        // A nearly flat segment gets level tangents, so it does not bulge between two equal
        // values.
        if (std::abs(d) <= 0.0001) {
            t0 = 0;
            t1 = 0;
        } else {
            // Keeping the tangents with the slope's sign and within three times it keeps the
            // curve monotone between two samples.
            const double bound = 3 * std::abs(d);
            t0 = t0 * d > 0 ? std::clamp(t0, -bound, bound) : 0.0;
            t1 = t1 * d > 0 ? std::clamp(t1, -bound, bound) : 0.0;
        }
        // Control points lie a third of dx from the ends, along the tangents. With dx = 3, p0.y =
        // 10 and t0 = 1.5, the first one is at y 11.5. A cubic stays within the hull of its
        // control points, so clamping them between both y values keeps the curve there too.
        const double u = dx / 3;
        const double lo = std::min(p0.y, p1.y);
        const double hi = std::max(p0.y, p1.y);
        path.cubicTo(p0.x + u, std::clamp(p0.y + t0 * u, lo, hi), p1.x - u,
                     std::clamp(p1.y - t1 * u, lo, hi), p1.x, p1.y);
    }
    return path;
}

namespace {

// Everything of a panel that does not follow its data: the card, the chart's base, tint and grid,
// and the tile frames with their grids. Text is left out: glyphs rendered into a layer of their
// own would lose the screen's subpixel rendering.
void PaintFlightPanelFrame(QPainter& painter, const FlightPanelFrameKey& key, bool borderEdges) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int W = key.size.width();
    const int H = key.size.height();
    painter.setPen(QPen(QColor::fromRgba(key.cardPen), 1.2));
    painter.setBrush(QColor::fromRgba(key.cardFill));
    // Half a unit of inset puts the pen's centre line inside the card instead of on its outer
    // edge, where half of the stroke would be lost.
    painter.drawRoundedRect(QRectF(0.5, 0.5, W - 1, H - 1), 8, 8);

    const QRect C = key.chart;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(key.chartBase));
    painter.drawRoundedRect(C, 5, 5);
    painter.save();
    // Keeps tint and grid one unit inside the chart, off the edge where the border runs.
    painter.setClipRect(C.adjusted(1, 1, -1, -1));
    painter.fillRect(C, QColor::fromRgba(key.chartTint));
    const QColor minor = QColor::fromRgba(key.minor);
    const QColor major = QColor::fromRgba(key.major);
    for (int i = 1; i <= 29; ++i) {
        painter.setPen(QPen(i % 5 == 0 ? major : minor, 1.0));
        const double x = C.x() + i * double(C.width()) / 30.0;
        painter.drawLine(QPointF(x, C.top()), QPointF(x, C.y() + C.height()));
    }
    // Five lines make six rows, with the second and fourth as major lines.
    for (int j = 1; j <= 5; ++j) {
        painter.setPen(QPen(j % 2 == 0 ? major : minor, 1.0));
        const double y = C.y() + j * double(C.height()) / 6.0;
        painter.drawLine(QPointF(C.x(), y), QPointF(C.x() + C.width(), y));
    }
    painter.restore();

    for (int n = 0; n < key.tiles; ++n) {
        const QRect T = FlightTileRect(key, n);
        painter.setPen(QPen(QColor::fromRgba(key.tilePen), 1.0));
        painter.setBrush(QColor::fromRgba(key.tileFill));
        painter.drawRoundedRect(T, 4, 4);
        painter.fillRect(T.adjusted(1, 1, -1, -1), QColor::fromRgba(key.tileTint));
        // A tile without a series keeps its frame but gets no grid; paintEvent stops at the same
        // count before it draws the curve.
        if (n >= key.tileCharts) continue;
        const QRect M = FlightTileChartRect(key, T);
        painter.save();
        painter.setClipRect(M);
        painter.setPen(QPen(minor, 1.0));
        for (int k = 1; k <= 3; ++k) {
            const double lineX = M.x() + k * M.width() * 0.25;
            painter.drawLine(QPointF(lineX, M.top()), QPointF(lineX, M.y() + M.height()));
        }
        const double middle = M.y() + 0.5 * M.height();
        painter.drawLine(QPointF(M.x(), middle), QPointF(M.x() + M.width(), middle));
        painter.restore();
    }

    // The chart border's straight edges; its rounded corners reach into the chart and go over
    // the curves, so they are laid afterwards from the corner images.
    if (!borderEdges) return;
    painter.save();
    QRegion edges(QRect(QPoint(0, 0), key.size));
    // The border colour is translucent. Left in the clip, a corner would be blended twice, here
    // and from its corner image, and come out stronger than the straight edges.
    for (const QRect& corner : FlightChartCorners(C)) edges -= corner;
    painter.setClipRegion(edges);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor::fromRgba(key.chartBorder), 1.1));
    painter.drawRoundedRect(C, 5, 5);
    painter.restore();
}

// The chart border within one corner square, alone on a clear image.
QImage PaintFlightChartCorner(const FlightPanelFrameKey& key, const QRect& corner) {
    // Sized in device pixels: at a pixel ratio of 2, a 7 by 7 square becomes a 14 by 14 image.
    QImage image((QSizeF(corner.size()) * key.pixelRatio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(key.pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Moves the corner to the image's origin, so the whole chart rectangle can be drawn in panel
    // coordinates and the clip keeps just this bend.
    painter.translate(-corner.topLeft());
    painter.setClipRect(corner);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor::fromRgba(key.chartBorder), 1.1));
    painter.drawRoundedRect(key.chart, 5, 5);
    return image;
}

// The painter lays an image's pixels one to one onto its own: a raster device at a uniform
// scale with a whole-pixel offset.
bool FlightPaintsPixelsOneToOne(const QPainter& painter) {
    // Anything else would resample the cached image and blur it. A rotation, unequal scales, an
    // offset such as 10.5 or a paint engine that is not raster makes paintEvent draw the frame
    // directly.
    const QTransform t = painter.deviceTransform();
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-6; };
    return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster &&
           t.type() <= QTransform::TxScale && t.m11() > 0 && std::abs(t.m11() - t.m22()) < 1e-9 &&
           whole(t.dx()) && whole(t.dy());
}

}  // namespace

// The card's layer is the size of the card: a page the user left should not hold it. The next
// paint after showing draws it once again.
void FlightPanel::hideEvent(QHideEvent* event) {
    // A null frame_ makes the next paint rebuild frame, corner images and key in one step, so the
    // three are dropped together.
    frame_ = QImage();
    frameCorners_ = {};
    frameKey_ = {};
    QWidget::hideEvent(event);
}

void FlightPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const double s = CurrentDesignMetrics().uiScale;
    const bool light = FlightLightTheme();
    const int W = width();
    // The contrast mapping comes first and the alpha is set on its result below, so the
    // translucent tones keep their strength in a high contrast look as well.
    const QColor A = FlightShown(accent_);
    const int G = W - 2 * FlightScaled(18);
    const QColor ink = FlightShown(light ? QColor(Qt::black) : QColor(Qt::white));

    // Card, chart base, tint and grid, tile frames and tile grids: drawn once per size and look.
    FlightPanelFrameKey key;
    // The frame painter reads nothing but this key, so a change of size, scale, theme, accent or
    // tile count makes it differ from frameKey_ and redraws the image. Whatever else the frame
    // comes to depend on must go into the key, or an outdated image would stay on screen.
    key.size = size();
    key.pixelRatio = painter.deviceTransform().m11();
    key.cardPen = FlightWithAlpha(A, light ? 150 : 115).rgba();
    key.cardFill = FlightShown(light ? QColor(Qt::white) : QColor(34, 35, 35)).rgba();
    key.chart = QRect(FlightScaled(18), FlightScaled(65), G, FlightScaled(160));
    key.chartBase = FlightShown(light ? QColor(247, 250, 249) : QColor(27, 31, 30)).rgba();
    key.chartTint = FlightWithAlpha(A, light ? 9 : 13).rgba();
    key.minor = FlightWithAlpha(ink, light ? 17 : 14).rgba();
    key.major = FlightWithAlpha(ink, light ? 31 : 27).rgba();
    key.tilePen = FlightWithAlpha(A, light ? 220 : 190).rgba();
    key.tileFill = FlightShown(light ? QColor(249, 251, 250) : QColor(29, 32, 31)).rgba();
    key.tileTint = FlightWithAlpha(A, light ? 7 : 10).rgba();
    key.tiles = int(itemLabels_.size());
    key.tileCharts = int(std::min(itemLabels_.size(), itemSeries_.size()));
    // One column when there are no tiles, because the tile width below divides by it.
    key.columns = key.tiles > 0 ? FlightItemColumns(W, itemLabels_.size()) : 1;
    key.gap = FlightScaled(9);
    // Whole pixels, with the remainder left at the right: at scale 1 and width 520, (484 - 45) / 6
    // gives 73, and the tiles with their gaps take 483 of 484.
    key.tileWidth = std::max(1, (G - (key.columns - 1) * key.gap) / key.columns);
    key.tileHeight = FlightScaled(72);
    key.tileLeft = FlightScaled(18);
    key.tileTop = FlightScaled(257);
    key.chartInset = FlightScaled(5);
    key.chartTop = FlightScaled(21);
    key.chartBorder = FlightWithAlpha(A, light ? 225 : 205).rgba();
    const bool cached = FlightPaintsPixelsOneToOne(painter);
    if (cached) {
        if (frame_.isNull() || !(frameKey_ == key)) {
            frame_ = QImage((QSizeF(key.size) * key.pixelRatio).toSize(),
                            QImage::Format_ARGB32_Premultiplied);
            frame_.setDevicePixelRatio(key.pixelRatio);
            frame_.fill(Qt::transparent);
            QPainter framePainter(&frame_);
            // The straight border edges go into the cached frame. Its corners are kept apart, to
            // be laid over the curves later.
            PaintFlightPanelFrame(framePainter, key, true);
            const std::array<QRect, 4> corners = FlightChartCorners(key.chart);
            for (std::size_t k = 0; k < corners.size(); ++k)
                frameCorners_[k] = PaintFlightChartCorner(key, corners[k]);
            frameKey_ = key;
        }
        painter.drawImage(QPointF(0, 0), frame_);
    } else {
        // Leaves the border out altogether; this path draws it in one piece after the curves.
        PaintFlightPanelFrame(painter, key, false);
    }

    // Title and value.
    QFont heading = font();
    heading.setWeight(QFont::DemiBold);
    heading.setPointSizeF(13 * s);
    painter.setFont(heading);
    painter.setPen(palette().color(QPalette::Text));
    // Stops short of the value on the right: at scale 1 the title ends at W - 137 and the value's
    // box begins at W - 132.
    const int titleWidth = std::max(1, W - FlightScaled(155));
    painter.drawText(QRect(FlightScaled(18), FlightScaled(10), titleWidth, FlightScaled(28)),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(heading).elidedText(title_, Qt::ElideRight, titleWidth));
    painter.setPen(A);
    painter.drawText(
        QRect(W - FlightScaled(132), FlightScaled(10), FlightScaled(114), FlightScaled(28)),
        Qt::AlignRight | Qt::AlignVCenter,
        currentValue_ ? FormatFlightValue(isTemperature_, *currentValue_)
                      : QStringLiteral("\u2014"));

    // Subtitle.
    QFont small = font();
    small.setPointSizeF(9.5 * s);
    painter.setFont(small);
    const QColor placeholder = palette().color(QPalette::PlaceholderText);
    painter.setPen(placeholder);
    painter.drawText(QRect(FlightScaled(18), FlightScaled(36), G, FlightScaled(20)),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(small).elidedText(subtitle_, Qt::ElideRight, std::max(1, G)));

    // Chart: fill, glow and line over the grid, then the border over them.
    const QRect C = key.chart;
    painter.save();
    painter.setClipRect(C.adjusted(1, 1, -1, -1));
    // The curve's rectangle is one unit further in than the clip, so a line at 0 or full scale
    // keeps more of its width.
    const QPainterPath curve = BuildFlightCurvePath(*this, C.adjusted(2, 2, -2, -2), series_);
    // An empty path has no first element to read below, so the fill is skipped.
    if (!curve.isEmpty()) {
        QPainterPath fill = curve;
        const double bottom = C.y() + C.height();
        // Continues an unbroken curve down to the chart's bottom and back to below its first
        // point, which closes the area under it.
        fill.lineTo(fill.currentPosition().x(), bottom);
        fill.lineTo(curve.elementAt(0).x, bottom);
        fill.closeSubpath();
        QLinearGradient gradient(C.x(), C.y(), C.x(), bottom);
        gradient.setColorAt(0, FlightWithAlpha(A, light ? 44 : 68));
        gradient.setColorAt(1, FlightWithAlpha(A, 2));
        painter.setPen(Qt::NoPen);
        painter.fillPath(fill, gradient);
    }
    const int glow = FlightGlowAlpha(CurrentDesignMetrics().colorStrength, saturation_);
    // The glow goes under the line; no glow leaves its coverage empty.
    DrawFlightStrokes(
        painter, C.adjusted(1, 1, -1, -1),
        {{glow > 0 ? &curve : nullptr, FlightWithAlpha(A, glow), 5.0}, {&curve, A, 1.7}});
    painter.restore();
    // frame_ already holds the straight edges, so the corner images complete the border. The
    // uncached path has drawn none of it yet and strokes the whole outline.
    if (cached) {
        const std::array<QRect, 4> corners = FlightChartCorners(C);
        for (std::size_t k = 0; k < corners.size(); ++k)
            painter.drawImage(QPointF(corners[k].topLeft()), frameCorners_[k]);
    } else {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor::fromRgba(key.chartBorder), 1.1));
        painter.drawRoundedRect(C, 5, 5);
    }

    // Without items the card ends below the chart, matching the shorter height that
    // heightForWidth() gives then.
    if (itemLabels_.empty()) return;
    painter.setFont(small);
    painter.setPen(placeholder);
    painter.drawText(QRect(FlightScaled(18), FlightScaled(232), G, FlightScaled(20)),
                     Qt::AlignLeft | Qt::AlignVCenter, caption_);
    QFont labelFont = font();
    labelFont.setPointSizeF(8 * s);
    const QFontMetrics labelMetrics(labelFont);
    painter.setFont(labelFont);
    const int pad = FlightScaled(6);
    const int tileWidth = key.tileWidth;
    for (int n = 0; n < key.tiles; ++n) {
        const QRect T = FlightTileRect(key, n);
        painter.setPen(placeholder);
        painter.drawText(QRect(T.x() + pad, T.y() + FlightScaled(2), tileWidth - 2 * pad,
                               FlightScaled(20) - FlightScaled(2)),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         labelMetrics.elidedText(itemLabels_[std::size_t(n)], Qt::ElideRight,
                                                 std::max(1, tileWidth - 2 * pad)));
        if (n >= key.tileCharts) continue;
        const QRect M = FlightTileChartRect(key, T);
        // Uses the same point limit and full scale as the main chart, so equal values stand
        // equally high, in proportion, in tile and chart.
        const QPainterPath itemCurve = BuildFlightCurvePath(*this, M, itemSeries_[std::size_t(n)]);
        DrawFlightStrokes(painter, M, {{&itemCurve, A, 1.2}});
    }
}

}  // namespace kavo::host::linux_client
