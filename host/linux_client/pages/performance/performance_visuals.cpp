/*
 * Turns the kept sample histories into what the device rows and the processor and engine tiles
 * paint, and into their one-line text summaries. A tile request checks its index against the
 * latest sample, takes a title and colour, finds the matching history and passes it to
 * FillTileCurves, which cuts it to the visible span and builds curves, carets and grid columns.
 * Device rows take the same path with their own scale and time step. When something is missing
 * along the way, the graph comes back as far as it was filled. Icons, tile records, grid columns
 * and path storage are kept between calls without a lock, so the members here belong on one
 * thread.
 */
#include "host/linux_client/pages/performance/performance_visuals.h"

#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QPalette>
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <tuple>

#include "host/linux_client/page_kit/graph_history.h"
#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/device_palette.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/display_levels.h"
#include "host/linux_client/widgets/glyph_icons.h"
#include "host/linux_client/widgets/history_graph.h"

namespace kavo::host::linux_client {

namespace {

constexpr QRgb kProcessorAccent =
    kDevicePalette.kindAccentColors[std::size_t(core::DeviceKind::cpu)];
constexpr QRgb kPerformanceDefaultTileColor = kProcessorAccent;
constexpr QRgb kPerformanceEngineTileColor =
    kDevicePalette.kindAccentColors[std::size_t(core::DeviceKind::gpu)];
constexpr QRgb kPerformanceCoreColor = kDevicePalette.performanceCores;
// Same colour as the default tile, so with a tile per processor one not classed as performance
// looks like the efficiency tile of the two-class mode.
constexpr QRgb kEfficiencyCoreColor = kProcessorAccent;

using DeviceIconKey = std::tuple<std::int32_t, QRgb, int>;

// Keyed by kind, colour and pixel size, so a changed colour or text scale finds a new entry
// instead of a stale icon. Nothing here removes entries.
std::map<DeviceIconKey, QIcon>& DeviceIconCache() {
    static std::map<DeviceIconKey, QIcon> cache;
    return cache;
}

// The starting point of every tile: colour and glow only. The tile functions return it as it is
// when there is no data for the index.
CoreTileGraph DefaultPerformanceTile(QRgb color, double glow) {
    CoreTileGraph tile;
    tile.series_color = QColor::fromRgba(color);
    tile.glow = glow;
    return tile;
}

// The timeline the Performance rows and tiles scroll on.
struct PerformanceTimeScale {
    quint64 newest = 0;
    quint64 timePerPixel = 0;
    bool compressed = false;
    // Equals the lower bound to which both users clamp the setting.
    int multiplier = 4;
};

// The oldest position a plot of that width shows; 0 shows everything.
std::uint64_t OldestVisiblePosition(const PerformanceTimeScale& scale, const QRectF& plot) {
    const auto position = TimelinePositionAtFraction(
        1.0, scale.newest, scale.timePerPixel, plot.width(), scale.compressed, scale.multiplier);
    // Sequences are unsigned, so 0 lies at or before every sample and CopyVisibleHistory then
    // starts at the first one.
    return position.value_or(0);
}

// The pictogram of each device kind, indexed by DeviceKind; a kind past the table takes
// kOtherDeviceKindGlyph.
constexpr int kDeviceKindGlyphs[] = {
    0,  // cpu
    5,  // memory
    6,  // disk
    7,  // network
    8,  // gpu
    9,  // npu
    2,  // other
    2,  // energy
    2,  // thermals
};
constexpr int kOtherDeviceKindGlyph = 2;

}  // namespace

// The table is read by the enum's numeric value, so a kind inserted in the middle of the enum
// needs its entry at the same place here, or all later kinds take a neighbour's pictogram.
int DeviceKindGlyph(core::DeviceKind kind) {
    const auto index = std::size_t(kind);
    return index < std::size(kDeviceKindGlyphs) ? kDeviceKindGlyphs[index] : kOtherDeviceKindGlyph;
}

// The colour must already be adjusted for the display: it is both drawn and part of the key. The
// glyph is drawn only on a miss; the returned QIcon is a cheap shared copy.
QIcon CachedDeviceKindIcon(core::DeviceKind kind, const QColor& displayColor, int size) {
    auto& cache = DeviceIconCache();
    const DeviceIconKey key{std::int32_t(kind), displayColor.rgba(), size};
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, MakeGlyphIcon(DeviceKindGlyph(kind), displayColor, size)).first;
    return it->second;
}

std::size_t DeviceKindIconCount() { return DeviceIconCache().size(); }

// Summarises the whole kept history, not just the part in view. Samples that are invalid or not
// finite are skipped, so 10, invalid, 30, 20 gives newest 20.0%, average 20.0% and peak 30.0%. A
// null history and one without a usable sample both read as unavailable.
QString DescribeHistorySummary(const SampleHistory* history) {
    const QString unavailable = QCoreApplication::translate("QObject", "Unavailable");
    if (!history) return unavailable;
    std::size_t count = 0;
    double sum = 0.0;
    double peak = 0.0;
    double newest = 0.0;
    for (const HistorySample& sample : history->primary) {
        if (!sample.valid || !std::isfinite(sample.value)) continue;
        // The first usable value seeds the peak, so the starting 0.0 never counts as a reading.
        peak = count == 0 ? sample.value : std::max(peak, sample.value);
        sum += sample.value;
        newest = sample.value;
        ++count;
    }
    if (count == 0) return unavailable;
    const auto percent = [](double value) { return QString::asprintf("%.1f%%", value); };
    // With a single value the average and peak would only repeat it.
    if (count == 1) return percent(newest);
    return FillPlaceholders(QCoreApplication::translate("QObject", "%1, average %2, peak %3"),
                            {percent(newest), percent(sum / double(count)), percent(peak)});
}

// Needs `history` sorted by ascending sequence for the binary search. Besides the visible samples
// it copies back to the second valid one before `oldest`, so a curve can enter from beyond the
// plot's edge. With sequences 10, 20, 30 (invalid), 40, 50 and `oldest` 45, the search lands on
// 50, steps back over 40 and 30 to 20, and copies 20 to 50.
void CopyVisibleHistory(const std::deque<HistorySample>& history, std::uint64_t oldest,
                        GraphSampleSeries& out) {
    out.clear();
    auto first = std::lower_bound(history.begin(), history.end(), oldest,
                                  [](const HistorySample& sample, std::uint64_t position) {
                                      return sample.sequence < position;
                                  });
    // Invalid samples are stepped over without counting. The loop also ends at the first sample,
    // which covers an empty history and an `oldest` of 0.
    for (int valid = 0; first != history.begin() && valid < 2;) {
        --first;
        if (first->valid) ++valid;
    }
    for (auto it = first; it != history.end(); ++it) {
        GraphSample sample;
        sample.sequence = it->sequence;
        // An invalid sample is still appended with its place and marker, but its value stays
        // unset, so the number stored with it is not passed on as a reading.
        if (it->valid) sample.value = it->value;
        sample.marker = it->marker;
        out.push_back(sample);
    }
}

double PerformanceGlowStrength(std::uint32_t bloomLevel, bool highContrast, bool lightPalette) {
    // Capped while still unsigned: a huge level converted to int first could turn negative and
    // slip under the cap.
    return GlowStrength(int(std::min<std::uint32_t>(bloomLevel, 11)), highContrast, lightPalette);
}

double PerformanceProcessorGraphs::CurrentColorStrength() const {
    // Only the palette's lightness counts here, whatever the display colour.
    const bool light = QApplication::palette().color(QPalette::Window).lightness() >= 128;
    return PerformanceGlowStrength(Settings().visualBloomLevel, CurrentHighContrastPalette().active,
                                   light);
}

// Takes the tile by value with title and colour set, and adds both curves, their carets and the
// grid. The value range is fixed at 0 to 100, so the histories passed in must hold percentages.
CoreTileGraph PerformanceProcessorGraphs::FillTileCurves(const SampleHistory& history,
                                                         const QRectF& plot,
                                                         CoreTileGraph base) const {
    // The multiplier is clamped before use, so a stored 0 counts as 4 and 100 as 63.
    // MakeDeviceRowGraph uses the same bounds; keep the two alike.
    const PerformanceTimeScale scale{
        views_.graphScrollPosition(), GraphPixelIntervalNs(Settings()),
        Settings().compressedGraphTime,
        int(std::clamp<std::uint32_t>(Settings().graphHistoryMultiplier, 4, 63))};
    const bool smooth = Settings().smoothGraphCurves;
    // Scratch storage refilled by each trace call, so the caret has to be taken from it before the
    // next curve is traced.
    static thread_local GraphSampleSeries series;
    // Every tile's curves are built again on every scroll step: built into paths kept here,
    // which the tile only shares until it is painted, their storage is reused.
    static thread_local std::array<QPainterPath, 2> built;
    const std::uint64_t oldest = OldestVisiblePosition(scale, plot);
    // One curve of the tile, with the caret on its newest value when that value is in view.
    const auto trace = [&](const auto& source, QPainterPath& kept, QPainterPath& path,
                           QPointF& caret, bool& visible) {
        CopyVisibleHistory(source, oldest, series);
        BuildHistoryPathInto(kept, series, plot, scale.newest, scale.timePerPixel, scale.compressed,
                             100.0, 0.0, scale.multiplier, smooth);
        // An empty result is handed over as a new path, so the tile holds no share of the kept
        // storage.
        path = kept.isEmpty() ? QPainterPath() : kept;
        if (const auto newest = ProjectNewestValuePoint(series, plot, scale.newest,
                                                        scale.timePerPixel, 100.0, 0.0)) {
            caret = *newest;
            visible = true;
        }
    };
    trace(history.primary, built[0], base.series_path, base.caret, base.caret_visible);
    // The secondary history always lands in the kernel fields, for engine and core class tiles
    // too.
    trace(history.secondary, built[1], base.kernel_path, base.kernel_caret,
          base.kernel_caret_visible);
    base.grid_x =
        GridColumns(plot, scale.newest, scale.timePerPixel, scale.compressed, scale.multiplier);
    return base;
}

// Only the left edge and width of the plot are compared, since the columns are horizontal
// positions: tiles stacked in one column share an entry, and a 4 by 2 grid of equal tiles needs
// four. The returned reference holds only until the next call, which may clear or reallocate the
// list; the caller assigns it to the tile at once.
const std::vector<double>& PerformanceProcessorGraphs::GridColumns(const QRectF& plot,
                                                                   quint64 newest,
                                                                   quint64 timePerPixel,
                                                                   bool compressed,
                                                                   int multiplier) const {
    for (const GridColumnsAt& kept : gridColumns_)
        if (kept.newest == newest && kept.timePerPixel == timePerPixel &&
            kept.compressed == compressed && kept.multiplier == multiplier &&
            kept.plot.left() == plot.left() && kept.plot.width() == plot.width())
            return kept.columns;
    // A step moves every tile's grid at once: what an older step kept is gone.
    if (!gridColumns_.empty() &&
        (gridColumns_.front().newest != newest || gridColumns_.size() >= 16))
        gridColumns_.clear();
    // At most 15 entries remain here and all carry this same `newest`, which is why checking the
    // front entry alone is enough to spot an older step.
    GridColumnsAt& made = gridColumns_.emplace_back();
    made.plot = plot;
    made.newest = newest;
    made.timePerPixel = timePerPixel;
    made.compressed = compressed;
    made.multiplier = multiplier;
    made.columns = TimeGridLinePositions(plot, newest, timePerPixel, compressed, multiplier);
    return made.columns;
}

// The caller must have checked `index`: 0 or 1 in mode 2, otherwise below the number of logical
// processors. The returned reference holds until a later call with a higher index grows the list.
const PerformanceProcessorGraphs::TileRecord& PerformanceProcessorGraphs::CpuTileRecord(
    int index, const core::SystemSnapshot& sample) const {
    // The address alone does not identify a sample, because a later snapshot may be allocated at
    // the same place; generation and time tell them apart. The kept pointer is only compared,
    // never read through. The mode counts too, since index 0 means a processor in one mode and a
    // core class in the other.
    if (recordSample_ != &sample || recordGeneration_ != sample.generation ||
        recordSampledAt_ != sample.sampledAt || recordMode_ != cpuGraphMode_) {
        recordSample_ = &sample;
        recordGeneration_ = sample.generation;
        recordSampledAt_ = sample.sampledAt;
        recordMode_ = cpuGraphMode_;
        // Records are marked stale rather than erased, and each is made again when its tile is
        // next asked for.
        for (TileRecord& record : tileRecords_) record.made = false;
    }
    if (std::size_t(index) >= tileRecords_.size()) tileRecords_.resize(std::size_t(index) + 1);
    TileRecord& record = tileRecords_[std::size_t(index)];
    if (record.made) return record;
    record.made = true;
    if (cpuGraphMode_ == 2) {
        record.processorNumber = -1;
        record.title =
            index == 0 ? QMainWindow::tr("Performance cores") : QMainWindow::tr("Efficiency cores");
        record.color = QColor::fromRgba(index == 0 ? kPerformanceCoreColor : kEfficiencyCoreColor);
        return record;
    }
    const core::LogicalProcessorSnapshot& processor =
        sample.system.logicalProcessors[std::size_t(index)];
    record.processorNumber = processor.number;
    record.color =
        QColor::fromRgba(processor.processorClass == core::LogicalProcessorClass::performance
                             ? kPerformanceCoreColor
                             : kPerformanceDefaultTileColor);
    // The group is named only when it is not 0: number 3 in group 0 reads "CPU 3", in group 1
    // "G1:CPU 3".
    record.title = processor.group != 0
                       ? QMainWindow::tr("G%1:CPU %2").arg(processor.group).arg(processor.number)
                       : QMainWindow::tr("CPU %1").arg(processor.number);
    return record;
}

// Fills the graph in stages: colour, glow and icon from the device, text from the list item, then
// the curve from the history. A row outside the device list returns just the default colour, and a
// device without a history keeps icon and text but no curve or grid.
DeviceRowGraph PerformancePage::MakeDeviceRowGraph(int row, const QRectF& plot) const {
    DeviceRowGraph graph;
    graph.series_color = QColor::fromRgba(kPerformanceDefaultTileColor);
    if (!context_.latestSample() || row < 0 || std::size_t(row) >= Devices().size()) return graph;
    const core::DeviceSnapshot& device = Devices()[std::size_t(row)];
    const QColor accent = DeviceKindAccentColor(device.key.kind);
    graph.series_color = accent;
    graph.glow = graphs_.CurrentColorStrength();
    // The icon is 20 pixels at scale 1 and 25 at 1.25; rounding to whole pixels also keeps the
    // cache key stable.
    graph.icon = CachedDeviceKindIcon(device.key.kind, AdjustColorForDisplay(accent),
                                      int(std::lround(20 * CurrentDesignMetrics().uiScale)));
    if (performance_device_list_) {
        if (const QListWidgetItem* item = performance_device_list_->item(row)) {
            // The text is read back from the list item's data roles, so whatever fills the rows
            // must store the title under +10 and the detail lines under +11.
            graph.title = item->data(Qt::UserRole + 10).toString();
            graph.lines = item->data(Qt::UserRole + 11).toStringList();
        }
    }
    const auto history = Histories().devices.find(device.key);
    if (history == Histories().devices.end()) return graph;
    // A device with a utilization figure is drawn against 100. Others scale to their own peak plus
    // 15 percent, so a peak of 200 gives a top of 230 and the curve stays clear of the upper edge.
    double maximum =
        core::HasUsableFiniteValue(device.utilizationPercent) ? 100.0 : history->second.peak * 1.15;
    // Replaces either choice above, so thermal rows keep a fixed scale that does not move with the
    // peak.
    if (device.key.kind == core::DeviceKind::thermals) maximum = 110.0;
    // The interval is doubled: one pixel of a row stands for twice the time of a tile's pixel.
    const PerformanceTimeScale scale{
        views_.graphScrollPosition(), GraphPixelIntervalNs(Settings()) * 2,
        Settings().compressedGraphTime,
        int(std::clamp<std::uint32_t>(Settings().graphHistoryMultiplier, 4, 63))};
    static thread_local GraphSampleSeries series;
    // Built into a path kept here, as the tiles' curves are.
    static thread_local QPainterPath built;
    CopyVisibleHistory(history->second.primary, OldestVisiblePosition(scale, plot), series);
    BuildHistoryPathInto(built, series, plot, scale.newest, scale.timePerPixel, scale.compressed,
                         maximum, 0.0, scale.multiplier, Settings().smoothGraphCurves);
    graph.line_path = built.isEmpty() ? QPainterPath() : built;
    if (const auto caret =
            ProjectNewestValuePoint(series, plot, scale.newest, scale.timePerPixel, maximum, 0.0)) {
        graph.marker_y = caret->y();
        graph.has_marker = true;
    }
    // Computed directly instead of through GridColumns, which belongs to the processor graphs.
    graph.grid_x = TimeGridLinePositions(plot, scale.newest, scale.timePerPixel, scale.compressed,
                                         scale.multiplier);
    return graph;
}

CoreTileGraph PerformanceProcessorGraphs::MakeCpuTileGraph(int index, const QRectF& plot) const {
    CoreTileGraph tile =
        DefaultPerformanceTile(kPerformanceDefaultTileColor, CurrentColorStrength());
    // The local shared pointer keeps the snapshot alive while the record is made from it.
    const std::shared_ptr<const core::SystemSnapshot> latest = context_.latestSample();
    if (!latest || index < 0) return tile;
    if (cpuGraphMode_ == 2) return MakeCoreClassTileGraph(index, plot, tile, *latest);
    if (std::size_t(index) >= latest->system.logicalProcessors.size()) return tile;
    const TileRecord& record = CpuTileRecord(index, *latest);
    tile.series_color = record.color;
    tile.title = record.title;
    const auto history = Histories().processors.find(std::uint16_t(record.processorNumber));
    if (history != Histories().processors.end())
        return FillTileCurves(history->second, plot, std::move(tile));
    return tile;
}

CoreTileGraph PerformanceProcessorGraphs::MakeCoreClassTileGraph(
    int index, const QRectF& plot, CoreTileGraph base, const core::SystemSnapshot& sample) const {
    if (index != 0 && index != 1) return base;
    const TileRecord& record = CpuTileRecord(index, sample);
    base.title = record.title;
    base.series_color = record.color;
    // Core class histories are keyed from 1: tile 0, performance, reads key 1 and tile 1,
    // efficiency, reads key 2. DescribeCpuTile uses the same offset.
    const auto history = Histories().coreTypes.find(index + 1);
    if (history != Histories().coreTypes.end())
        return FillTileCurves(history->second, plot, std::move(base));
    return base;
}

CoreTileGraph PerformanceProcessorGraphs::MakeGpuEngineTileGraph(int index,
                                                                 const QRectF& plot) const {
    CoreTileGraph tile =
        DefaultPerformanceTile(kPerformanceEngineTileColor, CurrentColorStrength());
    // The selection is asked for only once a sample exists; a null device or one that is not a GPU
    // leaves the default tile.
    const core::DeviceSnapshot* device = context_.latestSample() ? selectedDevice_() : nullptr;
    if (!device || index < 0 || device->key.kind != core::DeviceKind::gpu ||
        std::size_t(index) >= device->engines.size())
        return tile;
    const core::DeviceEngineRecord& engine = device->engines[std::size_t(index)];
    tile.title = QString::fromStdString(engine.displayName);
    // These two names are matched exactly as the sample spells them and translated; other engine
    // names are shown unchanged.
    if (engine.displayName == "Video encode")
        tile.title = QMainWindow::tr("Video encode");
    else if (engine.displayName == "Video decode")
        tile.title = QMainWindow::tr("Video decode");
    // The device key is part of the lookup, so engines with the same id and index on two GPUs keep
    // separate histories.
    const auto history = Histories().engines.find(
        core::DeviceKeyText{device->key, engine.engineId, engine.engineIndex});
    if (history != Histories().engines.end())
        return FillTileCurves(history->second, plot, std::move(tile));
    return tile;
}

// Finds its history by the same mode, index and key rules as MakeCpuTileGraph, so that the text
// describes the curve drawn. Change both together.
QString PerformanceProcessorGraphs::DescribeCpuTile(int index) const {
    if (index < 0) return DescribeHistorySummary(nullptr);
    if (cpuGraphMode_ == 2) {
        if (index > 1) return DescribeHistorySummary(nullptr);
        const auto history = Histories().coreTypes.find(index + 1);
        return DescribeHistorySummary(history == Histories().coreTypes.end() ? nullptr
                                                                             : &history->second);
    }
    const std::shared_ptr<const core::SystemSnapshot> latest = context_.latestSample();
    if (!latest || std::size_t(index) >= latest->system.logicalProcessors.size())
        return DescribeHistorySummary(nullptr);
    const auto history =
        Histories().processors.find(latest->system.logicalProcessors[std::size_t(index)].number);
    return DescribeHistorySummary(history == Histories().processors.end() ? nullptr
                                                                          : &history->second);
}

// Mirrors the checks and the lookup of MakeGpuEngineTileGraph, so text and curve come from the
// same engine history.
QString PerformanceProcessorGraphs::DescribeGpuEngineTile(int index) const {
    const core::DeviceSnapshot* device = context_.latestSample() ? selectedDevice_() : nullptr;
    if (!device || index < 0 || device->key.kind != core::DeviceKind::gpu ||
        std::size_t(index) >= device->engines.size())
        return DescribeHistorySummary(nullptr);
    const core::DeviceEngineRecord& engine = device->engines[std::size_t(index)];
    const auto history = Histories().engines.find(
        core::DeviceKeyText{device->key, engine.engineId, engine.engineIndex});
    return DescribeHistorySummary(history == Histories().engines.end() ? nullptr
                                                                       : &history->second);
}

// The list row is used directly as an index into the devices, so rows must stay in the same order
// as Devices(). The pointer leads into that vector and must not be kept past a change to it.
// Without a selection the current row is -1 and the result null.
const core::DeviceSnapshot* PerformancePage::SelectedDevice() const {
    if (!performance_device_list_) return nullptr;
    const int row = performance_device_list_->currentRow();
    if (row < 0 || std::size_t(row) >= Devices().size()) return nullptr;
    return &Devices()[std::size_t(row)];
}

}  // namespace kavo::host::linux_client
