/*
 * Shows each system sample as a row of cards, one for System Pressure and one for each kind of
 * device present among network, disk and graphics processor. A refresh lists the devices, compares
 * their keys with the cards it has, rebuilds the cards if the two sets differ, then writes texts
 * and meter levels and gives every card the same least width. The strip keeps its tile records by
 * device key, while Qt's parent chain owns the widgets. The network scales live in a map of their
 * own, so they survive a rebuild and can follow samples without a tile being touched. The row has
 * to be built before the first refresh, since cards made without one are put in no layout.
 */
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <set>

#include "core/telemetry/hardware_telemetry_frame.h"
#include "host/linux_client/format/reading_texts.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/page_kit/surface_registry.h"
#include "host/linux_client/pages/performance/performance_detail_gpu.h"
#include "host/linux_client/pages/summary/summary_device_tile.h"
#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/pages/summary/summary_panel_parts.h"
#include "host/linux_client/pages/summary/summary_tiles.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/device_palette.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/focus_ring.h"
#include "host/linux_client/widgets/marginless_box.h"
#include "host/linux_client/widgets/painting.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/vfd_meter.h"

// The device tiles under the Summary panels: System Pressure, the network, the first disk and
// the graphics processors, rebuilt only when the set of tile devices changes.
namespace kavo::host::linux_client {

namespace {

const QColor kTileGreen = DeviceKindAccentColor(core::DeviceKind::disk);
const QColor kTileBlue = DeviceKindAccentColor(core::DeviceKind::network);
const QColor kTileSmartErrors{kDevicePalette.smartErrors};
const QColor kTileSmartHealthy{kDevicePalette.smartHealthy};

// Compares with the whole text, not the cut one on screen, so a sample that changes nothing leaves
// the label alone. A null label is ignored.
void TileSetFullText(ElidedLabel* label, const QString& text) {
    if (label && label->FullText() != text) label->SetFullText(text);
}

// Folds status and value into one optional: a figure that is missing, unusable or not finite comes
// back empty, and callers need a single test.
std::optional<double> TileUsable(const core::ObservedValue<double>& figure) {
    if (!core::HasUsableFiniteValue(figure)) return std::nullopt;
    return *figure.value;
}

// System Pressure is tested before the kind, because it is a device made up for the strip and its
// kind must not choose the colour.
QColor TileColour(const core::DeviceSnapshot& device) {
    if (IsSystemPressureDevice(device)) return kTileGreen;
    switch (device.key.kind) {
        case core::DeviceKind::network:
        case core::DeviceKind::gpu:
            return kTileBlue;
        default:
            return kTileGreen;
    }
}

// The spoken name says what the meter measures, not which device it belongs to; System Pressure
// and kinds without a wording of their own use the device name.
QString TileMeterName(const core::DeviceSnapshot& device) {
    if (IsSystemPressureDevice(device)) return QString::fromStdString(device.name);
    switch (device.key.kind) {
        case core::DeviceKind::network:
            return QMainWindow::tr("Instantaneous network activity relative to recent peak");
        case core::DeviceKind::disk:
            return QMainWindow::tr("Instantaneous disk activity");
        case core::DeviceKind::gpu:
            return QMainWindow::tr("GPU Temperature");
        default:
            return QString::fromStdString(device.name);
    }
}

// A missing figure shows its status word, or "—" for statuses whose word is empty (a valid or
// zero figure that still carries no value), so a tile never reads blank.
QString TileMissingText(core::ObservedValueStatus status) { return MissingReadingText(status); }

}  // namespace

int SummaryTile::ReserveTextWidth() {
    if (!frame || !detailLabel || !valueLabel || !noteLabel || !titleLabel) return 0;
    const QFont font = detailLabel->font();
    // The caches are keyed by text alone, so a change in one of the four fonts must empty them
    // all. Resetting textWidth as well is what lets a tile become narrower after a change to a
    // smaller font.
    if (font != textFont || valueLabel->font() != valueFont || noteLabel->font() != noteFont ||
        titleLabel->font() != titleFont) {
        textFont = font;
        valueFont = valueLabel->font();
        noteFont = noteLabel->font();
        titleFont = titleLabel->font();
        textWidth = 0;
        detailWidths.clear();
        noteWidths.clear();
        valueWidths.clear();
        ellipsisWidth = -1;
    }
    // A rate's figures seldom repeat exactly; the caches start afresh rather than grow.
    constexpr qsizetype kKeptWidths = 128;
    // Runs `measure` only when the text is not in the cache yet, so callers can pass a costly size
    // hint without paying for it each time. The cache is emptied when a new text meets 128
    // entries, which keeps it from exceeding that number.
    const auto kept = [this](QHash<QString, int>& widths, const QString& text, auto measure) {
        if (const auto found = widths.constFind(text); found != widths.constEnd())
            return found.value();
        if (widths.size() >= kKeptWidths) widths.clear();
        ++textMeasurements;
        return widths.insert(text, measure()).value();
    };
    const auto advance = [](const QWidget* label, const QString& text) {
        return text.isEmpty() ? 0 : label->fontMetrics().horizontalAdvance(text);
    };
    // A width is never negative, so -1 can stand for "not measured"; the font check above puts it
    // back.
    if (ellipsisWidth < 0) {
        ++textMeasurements;
        ellipsisWidth = advance(titleLabel, QStringLiteral("\u2026"));
    }
    // The detail line beside its note label (spacing 6; the label keeps a little room even
    // when empty), and the value beside at least the "…" of the title (spacing 8): a device
    // name may be cut, a figure may not.
    const QString& detailText = detailLabel->FullText();
    // isHidden() tells whether the note itself was hidden, not whether it is on screen, so the
    // note still counts while the window has not been shown. The gap of 6 is added either way.
    const int detail =
        kept(detailWidths, detailText, [&] { return advance(detailLabel, detailText); }) + 6 +
        (noteLabel->isHidden() ? 0 : kept(noteWidths, noteLabel->text(), [&] {
            return noteLabel->sizeHint().width();
        }));
    const int value =
        kept(valueWidths, valueLabel->FullText(), [&] { return valueLabel->sizeHint().width(); });
    // The 8 here and the 6 in the detail line repeat the spacings that BuildSummaryTile gives the
    // two rows; change them together, or the reserved width no longer matches the layout.
    const int heading = value + 8 + ellipsisWidth;
    const int needed = std::max(detail, heading);
    // The panel's border comes from the style sheet, which a tile built before it was first
    // shown has not taken yet: its margins count as they will be drawn.
    frame->ensurePolished();
    const QMargins inner = frame->layout() ? frame->layout()->contentsMargins() : QMargins();
    const QMargins outer = frame->contentsMargins();
    const int margins = inner.left() + inner.right() + outer.left() + outer.right();
    // Only the text part is remembered as a maximum. The margins are added afresh on each call, so
    // a new style takes effect at once, in either direction.
    textWidth = std::max(textWidth, needed);
    return textWidth + margins;
}

// Leaves the label's tint as it is, so a caller that wants a coloured note applies the tint itself
// after setting the text.
void SummaryTile::SetNote(const QString& text) const {
    if (noteLabel && noteLabel->text() != text) SetPlainText(noteLabel, text);
}

// The value is a severity word, not a number. The score reaches the meter through
// UpdateTileReading, which for this device leaves the value text written here alone.
void SummaryTile::ShowPressureDetail(const SystemPressureSummary& pressure) const {
    TileSetFullText(valueLabel, PressureSeverityWord(pressure.overall));
    TileSetFullText(detailLabel, QMainWindow::tr("Load demand %1 · Memory stalls %2")
                                     .arg(FormatPercentReading(pressure.loadDemand.reading),
                                          FormatPercentReading(pressure.memoryStalls.reading)));
    SetNote({});
}

// The link text takes the place of the receive and send rates whenever there is one. The note
// gives the rate at which the meter is full, so the same `scale` must go to ShowNetworkRate.
void SummaryTile::ShowNetworkDetail(const core::DeviceSnapshot& device, double scale) const {
    const std::optional<QString> link = NetworkLinkText(device);
    TileSetFullText(detailLabel,
                    link ? *link
                         : QMainWindow::tr("R %1 · S %2")
                               .arg(FormatThroughputReading(device.readBytesPerSecond),
                                    FormatThroughputReading(device.writeBytesPerSecond)));
    SetNote(QMainWindow::tr("Scale %1").arg(FormatThroughput(scale)));
}

void SummaryTile::ShowNetworkRate(const core::DeviceSnapshot& device, std::optional<double> rate,
                                  double scale) const {
    const core::ObservedValueStatus status = DeviceHeadlineStatus(device);
    if (rate) {
        // A rate of 25 on a scale of 100 fills a quarter of the meter, and a rate above the scale
        // stops at full. A scale of zero shows an empty meter instead of dividing by it.
        meter->SetValue(scale > 0 ? std::clamp(*rate / scale * 100.0, 0.0, 100.0) : 0.0);
        TileSetFullText(valueLabel, AppendStaleSuffix(FormatThroughput(*rate), status));
    } else {
        // No value is passed rather than 0, which keeps an unknown rate apart from an idle link;
        // the label gives the reason from the status.
        meter->SetValue(std::nullopt);
        TileSetFullText(valueLabel, TileMissingText(status));
    }
}

// The note sums up two health metrics. The first usable reading that is not zero decides for
// errors and ends the search; "Healthy" takes at least one usable zero and no error.
void SummaryTile::ShowDiskDetail(const core::DeviceSnapshot& device,
                                 const core::SystemSnapshot& snapshot) const {
    TileSetFullText(detailLabel, QMainWindow::tr("R %1 · W %2")
                                     .arg(FormatByteRateReading(device.readBytesPerSecond),
                                          FormatByteRateReading(device.writeBytesPerSecond)));
    const core::HardwareTelemetryFrame* frame = snapshot.hardwareTelemetry.get();
    if (!frame) {
        SetNote({});
        return;
    }
    // A combined disk has no telemetry id of its own. Its empty id switches off the device filter
    // in the loop, so a warning from any storage device in the frame shows on the tile.
    const bool combined = device.key.id.size() > 13 && device.key.id.starts_with("kavo.combined.");
    const std::string telemetryId = combined ? std::string() : core::TelemetryDeviceIdFor(device);
    bool anyHealthy = false;
    for (const core::HardwareTelemetryMetric& metric : frame->metrics) {
        if (metric.metricId != "storage.health.critical_warning" &&
            metric.metricId != "storage.health.smart_threshold_exceeded")
            continue;
        if (!telemetryId.empty() && metric.deviceId != telemetryId) continue;
        // Looks up by the metric's own device id, since `telemetryId` is empty for a combined
        // disk.
        const core::HardwareTelemetryReading* reading =
            frame->FindReading(metric.deviceId, metric.metricId);
        // A metric without a usable reading counts neither as healthy nor as an error.
        if (!reading || !core::HasUsableFiniteValue(reading->current)) continue;
        // With a critical warning of 0 and a threshold reading of 1, the first only marks the disk
        // as healthy so far and the second still turns the note to errors, whichever order they
        // come in.
        if (*reading->current.value != 0) {
            SetNote(QMainWindow::tr("SMART: Errors"));
            ApplyDisplayTint(noteLabel, kTileSmartErrors);
            return;
        }
        anyHealthy = true;
    }
    if (anyHealthy) {
        SetNote(QMainWindow::tr("SMART: Healthy"));
        ApplyDisplayTint(noteLabel, kTileSmartHealthy);
    } else {
        // Without a usable reading the note stays empty, so missing data is not shown as good
        // health.
        SetNote({});
    }
}

// Without a power figure the line names what the value beside the title is, the temperature. With
// one, 41.26 reads "41.3 W", written with a decimal point in every locale because QString::number
// ignores it.
void SummaryTile::ShowGpuDetail(const GpuTileSummary& gpus) const {
    QString text = QMainWindow::tr("GPU Temperature");
    if (gpus.hasPower) {
        text = QMainWindow::tr("GPU Power: %1")
                   .arg(AppendStaleSuffix(
                       QString::number(gpus.powerWatts, 'f', 1) + QStringLiteral(" W"),
                       gpus.powerStale ? core::ObservedValueStatus::stale
                                       : core::ObservedValueStatus::valid));
    }
    TileSetFullText(detailLabel, text);
    SetNote({});
}

void SummaryTile::ShowGpuTemperature(const GpuTileSummary& gpus) const {
    if (gpus.hasTemperature) {
        // The meter is full at 110: a temperature of 55 fills half of it, and 121 is held at 100
        // percent.
        meter->SetValue(std::clamp(gpus.temperature / 110.0 * 100.0, 0.0, 100.0));
        const QString text = FormatTemperature(gpus.temperature, 0);
        TileSetFullText(valueLabel, gpus.hasTemperatureStatus
                                        ? AppendStaleSuffix(text, gpus.temperatureStatus)
                                        : text);
    } else {
        meter->SetValue(std::nullopt);
        // With a status the label can say why the figure is missing; without one it can only show
        // the dash.
        TileSetFullText(valueLabel, gpus.hasTemperatureStatus
                                        ? TileMissingText(gpus.temperatureStatus)
                                        : QStringLiteral("\u2014"));
    }
}

// The row widget belongs to `parent`, and the strip keeps plain pointers to it and its layout.
// Cards are added to this layout as they are built.
QWidget* SummaryTileStrip::BuildTileRow(QWidget* parent) {
    summaryTileRowWidget_ = new QWidget(parent);
    summaryTileRow_ = new QHBoxLayout(summaryTileRowWidget_);
    summaryTileRow_->setContentsMargins(0, 0, 0, 0);
    summaryTileRow_->setSpacing(10);
    return summaryTileRowWidget_;
}

// Covers both orders of set-up: meters that exist already are added here, and later ones add
// themselves in BuildSummaryTile through the stored pointer. The registry must therefore outlive
// the strip's use of it.
void SummaryTileStrip::RegisterSurfaces(SurfaceRegistry& surfaces) {
    surfaces_ = &surfaces;
    for (const auto& [key, tile] : summary_tiles_) {
        if (tile.meter) surfaces.AddMeter(tile.meter);
    }
}

void SummaryTileStrip::ReserveTextWidths() {
    // Every tile is as wide as the one whose texts ask the most: the strip's tiles share its
    // width equally at any window width, and no tile cuts a figure.
    int widest = 0;
    // All tiles are measured before one is resized, as the widest is not known earlier. Tiles
    // asking for 180, 210 and 195 all get 210.
    for (auto& [key, tile] : summary_tiles_) widest = std::max(widest, tile.ReserveTextWidth());
    for (auto& [key, tile] : summary_tiles_)
        if (tile.frame && tile.frame->minimumWidth() != widest) tile.frame->setMinimumWidth(widest);
}

// The result points into the device list, the combined network device and
// `system_pressure_device_`. Use it within the current refresh and don't keep it: the next call
// replaces the pressure device.
std::vector<const core::DeviceSnapshot*> SummaryTileStrip::SummaryTileDevices(
    const SystemPressureSummary& pressure) {
    system_pressure_device_.emplace(MakeSystemPressureDevice(pressure));
    std::vector<const core::DeviceSnapshot*> list{&*system_pressure_device_};
    std::set<core::DeviceKind> added;
    for (const core::DeviceSnapshot& device : parts_.devices()) {
        const core::DeviceKind kind = device.key.kind;
        if (kind != core::DeviceKind::disk && kind != core::DeviceKind::network &&
            kind != core::DeviceKind::gpu)
            continue;
        // The first device of a kind stands for that kind, so with two disks only the first gets a
        // tile.
        if (added.contains(kind)) continue;
        added.insert(kind);
        // The getter may be unset and its result may be empty; in both cases the first network
        // device is shown itself.
        const std::optional<core::DeviceSnapshot>* combined =
            parts_.combinedNetwork ? &parts_.combinedNetwork() : nullptr;
        list.push_back(kind == core::DeviceKind::network && combined && *combined ? &**combined
                                                                                  : &device);
    }
    // A stable sort keeps devices of equal rank in the order they were added, so tiles do not swap
    // places between samples.
    std::stable_sort(list.begin(), list.end(), [](const auto* a, const auto* b) {
        return SummaryTileRank(*a) < SummaryTileRank(*b);
    });
    return list;
}

void SummaryTileStrip::RefreshSummaryTiles(const core::SystemSnapshot& snapshot) {
    const GpuTileSummary gpus = BuildGpuTileSummary(parts_.devices());
    const SystemPressureSummary pressure = BuildSystemPressureSummary(snapshot);
    const std::vector<const core::DeviceSnapshot*> list = SummaryTileDevices(pressure);
    std::set<core::DeviceKey, core::DeviceKeyLess> keys;
    for (const auto* device : list) keys.insert(device->key);
    // Scales of devices no longer listed are dropped, so a device that comes back starts a new
    // scale and the map cannot keep growing.
    std::erase_if(tile_rate_peaks_, [&](const auto& entry) { return !keys.contains(entry.first); });
    // Equal counts alone would not do: {A, B} against {A, C} has two keys on each side, but B has
    // no tile. Equal counts with every key found mean equal sets.
    const bool same = keys.size() == summary_tiles_.size() &&
                      std::all_of(keys.begin(), keys.end(),
                                  [&](const auto& key) { return summary_tiles_.contains(key); });
    if (!same) RebuildSummaryTiles(list);
    for (const auto* device : list) {
        const auto tile = summary_tiles_.find(device->key);
        if (tile == summary_tiles_.end()) continue;
        UpdateSummaryTile(tile->second, *device, snapshot, pressure, gpus);
    }
    // Must follow the updates, because the widths are measured from the texts just written, and
    // precede the relayout, so that it meets the new minimum widths.
    ReserveTextWidths();
    RelayoutSummary();
}

// Touches no tile or other widget. It prunes and grows the network scales just as a refresh does,
// so the scale takes in rates from samples that were not drawn.
void SummaryTileStrip::FollowHiddenSample(const core::SystemSnapshot& snapshot) {
    const std::vector<const core::DeviceSnapshot*> list =
        SummaryTileDevices(BuildSystemPressureSummary(snapshot));
    std::set<core::DeviceKey, core::DeviceKeyLess> keys;
    for (const auto* device : list) keys.insert(device->key);
    std::erase_if(tile_rate_peaks_, [&](const auto& entry) { return !keys.contains(entry.first); });
    // Called for its effect on the stored scale; the returned value is not needed. A missing rate
    // counts as 0.
    for (const auto* device : list)
        if (device->key.kind == core::DeviceKind::network)
            NetworkTileScale(*device, DeviceActivityRate(*device).value_or(0.0));
}

// Each frame leaves the layout and the card registry before it is given up, so neither is left
// with a pointer to a deleted widget. deleteLater() acts only once control is back in the event
// loop, hence the hide() that takes the old card off the screen at once. Labels and meter go with
// their frame.
void SummaryTileStrip::RebuildSummaryTiles(const std::vector<const core::DeviceSnapshot*>& list) {
    for (auto& [key, tile] : summary_tiles_) {
        if (summaryTileRow_) summaryTileRow_->removeWidget(tile.frame);
        parts_.cards.ForgetDeviceCard(key, tile.frame);
        tile.frame->hide();
        tile.frame->deleteLater();
    }
    summary_tiles_.clear();
    // The map sorts by key, but BuildSummaryTile appends each frame to the row, so the order of
    // `list` is the order on screen.
    for (const auto* device : list) summary_tiles_.emplace(device->key, BuildSummaryTile(*device));
}

// Builds the widgets and the parts that stay fixed for the tile's life, such as colour, tooltip
// and focus. Texts and levels are left to UpdateSummaryTile, so the record must not be measured
// before that has run.
SummaryTile SummaryTileStrip::BuildSummaryTile(const core::DeviceSnapshot& device) {
    SummaryTile tile;
    const QColor colour = TileColour(device);
    const bool pressure = IsSystemPressureDevice(device);

    tile.titleLabel = new ElidedLabel;
    ApplyDisplayHeadingFont(tile.titleLabel, 9);
    tile.detailLabel = new ElidedLabel;
    // With an ignored width hint a long detail text cannot widen the card; the room it needs comes
    // from ReserveTextWidths as the frame's minimum width.
    tile.detailLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    tile.noteLabel = new QLabel;

    tile.meter = new VfdMeterWidget(Qt::Horizontal);
    tile.meter->SetFrameRate(int(parts_.settings().visualFrameRate));
    SetDesignGeometry(tile.meter, 0, 60);
    tile.meter->SetColor(colour);
    tile.meter->SetColorKeyed(pressure);
    tile.meter->SetTitle({});
    tile.meter->setAccessibleName(TileMeterName(device));
    // Takes the glow the other meters have, high contrast included.
    if (surfaces_) surfaces_->AddMeter(tile.meter);

    tile.valueLabel = new ElidedLabel;
    tile.valueLabel->SetSizeToText(true);
    // Maximum keeps the value from growing past its hint, so spare width goes to the title, which
    // has the stretch. ReserveTextWidth reads that same hint as the width of the value.
    tile.valueLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    tile.valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont valueFont = tile.valueLabel->font();
    valueFont.setWeight(QFont::DemiBold);
    // At a scale of 1.25 the value is drawn at 11.25 points, while the property set below records
    // the unscaled 9.
    valueFont.setPointSizeF(9 * CurrentDesignMetrics().uiScale);
    tile.valueLabel->setFont(valueFont);
    tile.valueLabel->setProperty("kavoDesignPointSize", 9.0);
    ApplyDisplayTint(tile.valueLabel, colour);

    auto* heading = new QWidget;
    heading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* headingRow = MarginlessBox<QHBoxLayout>(heading, 8);
    headingRow->addWidget(tile.titleLabel, 1);
    headingRow->addWidget(tile.valueLabel, 0);

    auto* content = new QWidget;
    auto* column = MarginlessBox<QVBoxLayout>(content, 2);
    column->addWidget(heading);
    tile.detailRow = new QWidget;
    tile.detailRow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* detailRow = MarginlessBox<QHBoxLayout>(tile.detailRow, 6);
    detailRow->addWidget(tile.detailLabel, 1);
    detailRow->addWidget(tile.noteLabel, 0);
    column->addWidget(tile.detailRow);
    column->addWidget(tile.meter);

    tile.frame = MakePanelFrame(content, {}, nullptr, {}, nullptr);
    parts_.cards.WatchInput(tile.frame);
    tile.frame->setCursor(Qt::PointingHandCursor);
    SetPlainToolTip(tile.frame, pressure ? QMainWindow::tr("Explain System Pressure")
                                         : QMainWindow::tr("Show %1 on the Performance page")
                                               .arg(QString::fromStdString(device.name)));
    // The card is reached with the Tab key, and clicking it does not move the focus there.
    tile.frame->setFocusPolicy(Qt::TabFocus);
    AttachKeyboardFocusRing(tile.frame, 8);
    parts_.cards.AddDeviceCard(device.key, tile.frame);
    // The same stretch for every card, together with the shared minimum width, splits the row
    // evenly.
    if (summaryTileRow_) summaryTileRow_->addWidget(tile.frame, 1);
    return tile;
}

// Each kind fills in the detail line first and then the value and meter. System Pressure is tested
// ahead of the kinds, as in the colour and name helpers.
void SummaryTileStrip::UpdateSummaryTile(const SummaryTile& tile,
                                         const core::DeviceSnapshot& device,
                                         const core::SystemSnapshot& snapshot,
                                         const SystemPressureSummary& pressure,
                                         const GpuTileSummary& gpus) {
    const bool gpu = device.key.kind == core::DeviceKind::gpu;
    // The single graphics tile stands for all processors, so with two or more it takes the plural
    // heading instead of the first one's name.
    TileSetFullText(tile.titleLabel, gpu && gpus.count > 1 ? QMainWindow::tr("GPUs")
                                                           : QString::fromStdString(device.name));
    // The card is named by its heading.
    if (tile.frame->accessibleName() != tile.titleLabel->FullText())
        tile.frame->setAccessibleName(tile.titleLabel->FullText());
    tile.detailRow->setVisible(true);
    if (IsSystemPressureDevice(device)) {
        tile.ShowPressureDetail(pressure);
        UpdateTileReading(tile, device);
    } else if (device.key.kind == core::DeviceKind::network) {
        const std::optional<double> rate = DeviceActivityRate(device);
        // The scale grows before anything is shown, so the note and the meter level of one sample
        // rest on the same figure.
        const double scale = NetworkTileScale(device, rate.value_or(0.0));
        tile.ShowNetworkDetail(device, scale);
        tile.ShowNetworkRate(device, rate, scale);
    } else if (device.key.kind == core::DeviceKind::disk) {
        tile.ShowDiskDetail(device, snapshot);
        UpdateTileReading(tile, device);
    } else if (gpu) {
        tile.ShowGpuDetail(gpus);
        tile.ShowGpuTemperature(gpus);
    }
    // Has to come last: it copies the value text that the branches above have just set.
    tile.meter->SetValueText(tile.valueLabel->FullText());
}

// Serves System Pressure and the disk. It prefers a utilization figure, falls back to the activity
// rate measured against the recorded peak, and otherwise empties the meter and shows why.
void SummaryTileStrip::UpdateTileReading(const SummaryTile& tile,
                                         const core::DeviceSnapshot& device) {
    if (IsSystemPressureDevice(device)) {
        const std::optional<double> score = TileUsable(device.utilizationPercent);
        tile.meter->SetValue(score ? std::optional<double>(std::clamp(*score, 0.0, 100.0))
                                   : std::nullopt);
        return;
    }
    if (const std::optional<double> utilization = TileUsable(device.utilizationPercent)) {
        tile.meter->SetValue(*utilization);
        TileSetFullText(tile.valueLabel, FormatDeviceUtilization(device, parts_.cpuScale()));
        return;
    }
    const core::ObservedValueStatus status = DeviceHeadlineStatus(device);
    if (const std::optional<double> rate = DeviceActivityRate(device)) {
        const auto& histories = parts_.histories().devices;
        const auto history = histories.find(device.key);
        // A rate of 30 against a peak of 120 gives 25 percent. Without a history the peak counts
        // as 1, so the same rate fills the meter; a recorded peak of 0 leaves the meter without a
        // value, though the label still shows the rate.
        const double peak = history == histories.end() ? 1.0 : history->second.peak;
        tile.meter->SetValue(
            peak > 0 ? std::optional<double>(std::clamp(*rate / peak * 100.0, 0.0, 100.0))
                     : std::nullopt);
        TileSetFullText(tile.valueLabel, AppendStaleSuffix(FormatByteRate(*rate), status));
    } else {
        tile.meter->SetValue(std::nullopt);
        TileSetFullText(tile.valueLabel, TileMissingText(status));
    }
}

double SummaryTileStrip::NetworkTileScale(const core::DeviceSnapshot& device, double rate) {
    // A device seen for the first time gets an entry of 0 here. Because `stored` is a reference,
    // assigning to it below is what carries the scale over to the next sample.
    double& stored = tile_rate_peaks_[device.key];
    const auto& histories = parts_.histories().devices;
    const auto history = histories.find(device.key);
    const double peak = history == histories.end() ? 0.0 : history->second.peak;
    stored = GrowNetworkTileScale(stored, rate, peak);
    return stored;
}

void SummaryTileStrip::ExplainSystemPressure() {
    // Holding the shared pointer keeps the snapshot alive while the texts are made from it. Before
    // a sample has been displayed there is nothing to explain, and no box opens.
    const std::shared_ptr<const core::SystemSnapshot> displayed = parts_.displayed();
    if (!displayed) return;
    const core::SystemSnapshot& snapshot = *displayed;
    const SystemPressureSummary summary = BuildSystemPressureSummary(snapshot);
    const QStringList paragraphs = SystemPressureParagraphs(snapshot, parts_.processHidden);
    QMessageBox box(
        QMessageBox::Information, QMainWindow::tr("System Pressure"),
        QMainWindow::tr("System Pressure %1").arg(FormatPercentReading(summary.overall)),
        QMessageBox::Close, parts_.dialogParent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(paragraphs.join(QStringLiteral("\n\n")));
    // Blocks the parent window only, and must be set before the box is shown, since Qt ignores a
    // change of modality on a visible window.
    box.setWindowModality(Qt::WindowModal);
    // A set hook takes over showing the box. The box is a local object, so the hook must be done
    // with it when it returns.
    if (parts_.showPressureExplanation) {
        parts_.showPressureExplanation(box);
        return;
    }
    box.exec();
}

}  // namespace kavo::host::linux_client
