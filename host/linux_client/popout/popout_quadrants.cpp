#include <QAccessible>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "host/linux_client/popout/popout_core_grid.h"
#include "host/linux_client/popout/popout_skin_meter.h"
#include "host/linux_client/popout/popout_surfaces.h"
#include "host/linux_client/popout/popout_window.h"
#include "host/linux_client/widgets/accessibility_factory.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/marginless_box.h"

// The popout's reading tiles, the auxiliary row under the process list, and the readout that
// the main window hands over after every sample.
namespace kavo::host::linux_client {
namespace {

// The placeholder of a figure the main window has not given yet.
QString NoFigure() { return QString(QChar(0x2014)); }

struct QuadrantKindText {
    const char* shortLabel;
    const char* longName;
};
// Indexed by SkinChannel.
constexpr QuadrantKindText kQuadrantKindTexts[] = {
    {QT_TRANSLATE_NOOP("QWidget", "CPU"), QT_TRANSLATE_NOOP("QWidget", "CPU")},
    {QT_TRANSLATE_NOOP("QWidget", "MEM"), QT_TRANSLATE_NOOP("QWidget", "Memory")},
    {QT_TRANSLATE_NOOP("QWidget", "GPU"), QT_TRANSLATE_NOOP("QWidget", "GPU")},
    {QT_TRANSLATE_NOOP("QWidget", "TEMP"), QT_TRANSLATE_NOOP("QWidget", "Temperature")},
    {QT_TRANSLATE_NOOP("QWidget", "DISK"), QT_TRANSLATE_NOOP("QWidget", "Disk")},
    {QT_TRANSLATE_NOOP("QWidget", "NET"), QT_TRANSLATE_NOOP("QWidget", "Network")},
    {QT_TRANSLATE_NOOP("QWidget", "POWER"), QT_TRANSLATE_NOOP("QWidget", "Power")},
    {QT_TRANSLATE_NOOP("QWidget", "ALERT"), QT_TRANSLATE_NOOP("QWidget", "Thermal alerts")},
};
static_assert(std::size(kQuadrantKindTexts) == core::kSkinChannelCount);

constexpr core::SkinChannel kAuxiliaryKinds[] = {
    core::SkinChannel::disk, core::SkinChannel::network, core::SkinChannel::gpu,
    core::SkinChannel::power, core::SkinChannel::alert};

const QuadrantKindText* KindText(core::SkinChannel channel) {
    const auto index = std::size_t(channel);
    return index < std::size(kQuadrantKindTexts) ? &kQuadrantKindTexts[index] : nullptr;
}

// Screen readers hear a name change, so an unchanged name is not set again.
void SetAccessibleNameIfChanged(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

// The tiles are as narrow as the skin draws them: a caption or reading that does not fit a
// tile in the user's language is elided, and its tool tip holds the whole text.
ElidedLabel* NewTileLabel(const QString& text, QWidget* parent) {
    auto* label = new ElidedLabel(text, parent);
    label->SetSizeToText(true);
    return label;
}

void SetTextIfChanged(QLabel* label, const QString& text) {
    if (auto* elided = dynamic_cast<ElidedLabel*>(label)) {
        elided->SetFullText(text);
    } else if (label->text() != text) {
        label->setText(text);
    }
}

// A surface that stays inert until it is registered with its action.
void PrepareSurface(PopoutActionSurface* surface) {
    surface->setFlat(true);
    surface->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    surface->setAttribute(Qt::WA_TranslucentBackground);
    surface->setFocusPolicy(Qt::NoFocus);
    surface->setEnabled(false);
}

QLabel* NewPlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

// The rows style gives every caption the same width so the meters line up: the design width,
// or the widest caption of the skin in its font when that is wider, so none is cut.
void FitRowsCaption(const QuadrantTile& tile, const std::vector<QuadrantTile>& tiles) {
    const QFontMetrics metrics(tile.label->font());
    int widest = int(std::lround(32 * CurrentDesignMetrics().uiScale));
    for (const QuadrantTile& other : tiles)
        widest = std::max(widest, metrics.horizontalAdvance(QuadrantShortLabel(other.kind)) + 1);
    tile.label->setFixedWidth(widest);
}

bool ShowsSecondLine(const QString& text) { return !text.isEmpty() && text != NoFigure(); }

}  // namespace

const PopoutReading* ReadingOfChannel(const PopoutReadout& readout, core::SkinChannel channel) {
    switch (channel) {
        case core::SkinChannel::cpu:
            return &readout.cpu;
        case core::SkinChannel::memory:
            return &readout.memory;
        case core::SkinChannel::gpu:
            return &readout.gpu;
        case core::SkinChannel::thermal:
            return &readout.thermal;
        case core::SkinChannel::disk:
            return &readout.disk;
        case core::SkinChannel::network:
            return &readout.network;
        default:
            return nullptr;
    }
}

QString QuadrantShortLabel(core::SkinChannel channel) {
    const QuadrantKindText* text = KindText(channel);
    return text ? QCoreApplication::translate("QWidget", text->shortLabel) : QString();
}

QString QuadrantLongName(core::SkinChannel channel) {
    const QuadrantKindText* text = KindText(channel);
    return text ? QCoreApplication::translate("QWidget", text->longName) : QString();
}

void PopoutWindow::BuildQuadrants(QVBoxLayout* body) {
    const core::PopoutSkin& skin = skin_.skin;
    const core::SkinMeterStyle style = skin.meterStyle;
    const bool rows = style == core::SkinMeterStyle::rows;
    const int count = int(skin.quadrants.size());

    // The rows style draws the whole strip as one tile; the others draw a tile per reading.
    if (rows) {
        auto* strip = new SkinTile(&skin_.skin, body_);
        strip->setAttribute(Qt::WA_TranslucentBackground);
        strip->SetBackdrop({&frame_, &frameVersion_, &windowPaints_});
        meterStrip_ = strip;
    } else {
        meterStrip_ = new QWidget(body_);
        MakeTransparentContainer(meterStrip_);
    }
    meterStrip_->setObjectName(QStringLiteral("PopoutMeterStrip"));
    meterGrid_ = new QGridLayout(meterStrip_);
    const int margin = rows ? 8 : 0;
    meterGrid_->setContentsMargins(margin, margin, margin, margin);
    int columns = std::max(count, 1);
    if (rows) {
        meterGrid_->setHorizontalSpacing(10);
        meterGrid_->setVerticalSpacing(1);
        columns = std::clamp(int(skin.meterColumns), 1, 2);
    } else {
        meterGrid_->setHorizontalSpacing(6);
        meterGrid_->setVerticalSpacing(6);
    }

    for (int i = 0; i < count; ++i) {
        const core::SkinChannel kind = skin.quadrants[std::size_t(i)];
        QuadrantTile tile;
        tile.kind = kind;
        tile.surface = new PopoutActionSurface(rows ? nullptr : &skin_.skin, meterStrip_);
        PrepareSurface(tile.surface);
        if (rows) MakeTransparentContainer(tile.surface);
        tile.label = NewTileLabel(QuadrantShortLabel(kind), tile.surface);
        tile.valueLabel = NewTileLabel(NoFigure(), tile.surface);
        tile.meter = new PopoutSkinMeterWidget(tile.surface);
        tile.meter->SetSkin(skin, kind);

        if (rows) {
            tile.label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            tile.valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto* box = MarginlessBox<QHBoxLayout>(tile.surface, 6);
            SetDesignGeometry(tile.label, 4, 32);
            SetDesignGeometry(tile.meter, 5, 6);
            tile.meter->setMinimumWidth(40);
            box->addWidget(tile.label, 0);
            box->addWidget(tile.meter, 1);
            tile.valueLabel->hide();
            if (resizable_) SetDesignGeometry(tile.surface, 5, 12);
        } else {
            tile.label->setAlignment(Qt::AlignCenter);
            tile.valueLabel->setAlignment(Qt::AlignCenter);
            auto* box = new QVBoxLayout(tile.surface);
            box->setContentsMargins(4, 6, 4, 6);
            box->setSpacing(3);
            tile.meter->setMinimumWidth(1);
            int meterHeight = 20;
            if (style == core::SkinMeterStyle::gauge) meterHeight = 64;
            if (style == core::SkinMeterStyle::vertical) meterHeight = 58;
            if (style == core::SkinMeterStyle::graph)
                meterHeight = int(std::ceil(double(skin.graphHeight)));
            SetDesignGeometry(tile.meter, 5, meterHeight);
            box->addWidget(tile.label);
            if (style == core::SkinMeterStyle::gauge || style == core::SkinMeterStyle::vertical) {
                box->addWidget(tile.meter);
                box->addWidget(tile.valueLabel);
            } else {
                box->addWidget(tile.valueLabel);
                box->addWidget(tile.meter);
            }
        }
        meterGrid_->addWidget(tile.surface, i / columns, i % columns);
        quadrantTiles_.push_back(tile);
        RegisterActionSurface(
            tile.surface, QWidget::tr("%1 performance").arg(QuadrantLongName(kind)), [this, kind] {
                if (showDeviceKind) showDeviceKind(DeviceKindOfChannel(kind));
            });
    }

    quadrantBlock_ = CentredFixedBlock(body_, meterStrip_, resizable_);
    body->addWidget(quadrantBlock_);
}

void PopoutWindow::BuildAuxiliaryRow(QVBoxLayout* body) {
    if (!skin_.skin.showsAuxiliaryRow) return;
    auto* row = new QWidget(body_);
    row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    MakeTransparentContainer(row);
    auto* rowBox = MarginlessBox<QHBoxLayout>(row, 6);

    for (const core::SkinChannel kind : kAuxiliaryKinds) {
        AuxiliaryCell cell;
        cell.kind = kind;
        cell.surface = new PopoutActionSurface(&skin_.skin, row);
        PrepareSurface(cell.surface);
        auto* box = new QVBoxLayout(cell.surface);
        box->setContentsMargins(3, 5, 3, 5);
        box->setSpacing(2);

        auto* header = new QWidget(cell.surface);
        MakeTransparentContainer(header);
        auto* headerBox = MarginlessBox<QHBoxLayout>(header, 2);
        cell.titleLabel = NewTileLabel(QuadrantShortLabel(kind), header);
        cell.titleLabel->setAlignment(Qt::AlignCenter);
        // The caption's width (with the disk's dot beside it) is what its cell asks of the row,
        // so a wide caption takes room from the narrow ones before it is elided.
        cell.titleLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        headerBox->addWidget(cell.titleLabel, 1);
        if (kind == core::SkinChannel::disk) {
            diskActivityDot_ = NewPlainLabel(QString(QChar(0x25CF)), header);
            headerBox->addWidget(diskActivityDot_, 0);
        }
        box->addWidget(header);
        for (QLabel** line : {&cell.firstLine, &cell.secondLine}) {
            *line = NewTileLabel(NoFigure(), cell.surface);
            (*line)->setAlignment(Qt::AlignCenter);
            (*line)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            box->addWidget(*line);
        }

        rowBox->addWidget(cell.surface, 1);
        auxiliaryCells_.push_back(cell);
        RegisterActionSurface(
            cell.surface, QWidget::tr("%1 performance").arg(QuadrantLongName(kind)), [this, kind] {
                if (showDeviceKind) showDeviceKind(DeviceKindOfChannel(kind));
            });
    }
    body->addWidget(row);
}

void PopoutWindow::ApplyReadout(const PopoutReadout& readout) {
    const PopoutReading none{std::nullopt, NoFigure()};
    for (const QuadrantTile& tile : quadrantTiles_) {
        const PopoutReading* found = ReadingOfChannel(readout, tile.kind);
        const PopoutReading& reading = found ? *found : none;
        tile.meter->SetValue(reading.value);
        SetTextIfChanged(tile.valueLabel, reading.text);
        SetAccessibleNameIfChanged(
            tile.surface,
            QWidget::tr("%1 performance, %2").arg(QuadrantLongName(tile.kind), reading.text));
    }

    if (coreGrid_) {
        const core::SkinChannelColors& cpu = skin_.skin.Channel(core::SkinChannel::cpu);
        coreGrid_->SetColors(SkinColorToQColor(cpu.unlit), SkinColorToQColor(cpu.lit));
        coreGrid_->SetCells(readout.cores);
        if (CellGridValuesChangedHook && QAccessible::isActive())
            CellGridValuesChangedHook(coreGrid_);
    }
    if (coreTile_) {
        SetAccessibleNameIfChanged(coreTile_,
                                   readout.cores.empty()
                                       ? QWidget::tr("CPU core activity, unavailable")
                                       : QWidget::tr("CPU core activity, %1 logical processors")
                                             .arg(readout.cores.size()));
    }
    if (!resizable_ && coreBlock_) coreBlock_->setVisible(!readout.cores.empty());

    ApplyAuxiliaryReadout(readout);

    const std::int64_t now = NowMs();
    UpdateRankHighlights(readout.processes, now);
    readoutRows_ = readout.processes;
    lastReadoutMs_ = now;

    if (resizable_) {
        if (!initialFitDone_) {
            initialFitDone_ = true;
            if (!sizeRestored_)
                resize(width(),
                       std::max(height(), PreferredHeight(width(), processRowCount_, true)));
        }
        ReflowForSize();
    } else {
        visibleProcessRows_ = processRowCount_;
        EnsureProcessRows(processRowCount_);
    }
    PopulateProcessRows(true);
}

void PopoutWindow::ApplyAuxiliaryReadout(const PopoutReadout& readout) {
    if (auxiliaryCells_.empty()) return;
    const QString arrowSpace = QStringLiteral(" ");
    for (const AuxiliaryCell& cell : auxiliaryCells_) {
        QString first;
        QString second;
        bool alwaysTwoLines = false;
        switch (cell.kind) {
            case core::SkinChannel::disk:
                first = QWidget::tr("R: %1").arg(readout.diskReadText);
                second = QWidget::tr("W: %1").arg(readout.diskWriteText);
                alwaysTwoLines = true;
                break;
            case core::SkinChannel::network:
                first = QString(QChar(0x2191)) + arrowSpace + readout.networkSendText;
                second = QString(QChar(0x2193)) + arrowSpace + readout.networkReceiveText;
                alwaysTwoLines = true;
                break;
            case core::SkinChannel::gpu:
                first = readout.gpu.text;
                second = readout.gpuName;
                break;
            case core::SkinChannel::power:
                first = readout.powerText;
                second = readout.powerSourceText;
                break;
            default:
                first = readout.alertText;
                second = readout.thermalStateText;
                break;
        }
        SetTextIfChanged(cell.firstLine, first);
        SetTextIfChanged(cell.secondLine, second);
        const bool twoLines = alwaysTwoLines || ShowsSecondLine(second);
        if (cell.secondLine->isHidden() == twoLines) cell.secondLine->setVisible(twoLines);
        SetAccessibleNameIfChanged(
            cell.surface,
            QWidget::tr("%1 performance, %2, %3").arg(QuadrantLongName(cell.kind), first, second));
    }
    if (diskActive_ != readout.diskActive) {
        diskActive_ = readout.diskActive;
        if (diskActivityDot_) SetTextColor(diskActivityDot_, DiskDotColor());
    }
}

void PopoutWindow::StyleQuadrants() {
    const core::PopoutSkin& skin = skin_.skin;
    for (const QuadrantTile& tile : quadrantTiles_) {
        const core::SkinChannelColors& channel = skin.Channel(tile.kind);
        const QColor accent = SkinColorToQColor(channel.accent);
        tile.label->setFont(SkinFontToQFont(skin.labelFont));
        if (skin.meterStyle == core::SkinMeterStyle::rows) FitRowsCaption(tile, quadrantTiles_);
        SetTextColor(tile.label, accent);
        QFont valueFont = SkinFontToQFont(skin.valueFont);
        QColor valueColor = accent;
        if (skin.meterStyle == core::SkinMeterStyle::gauge) {
            const core::SkinGauge& gauge = channel.gauge ? *channel.gauge : skin.gauge;
            valueFont = SkinFontToQFont(gauge.valueFont);
            if (gauge.text) valueColor = SkinColorToQColor(*gauge.text);
        }
        tile.valueLabel->setFont(valueFont);
        SetTextColor(tile.valueLabel, valueColor);
        ApplySkinGlow(tile.label, skin.textGlow, accent);
        ApplySkinGlow(tile.valueLabel, skin.textGlow, accent);
        // The default skin's look follows the desktop after the meters were made.
        tile.meter->SetSkin(skin, tile.kind);
    }
}

void PopoutWindow::StyleAuxiliaryRow() {
    const core::PopoutSkin& skin = skin_.skin;
    for (const AuxiliaryCell& cell : auxiliaryCells_) {
        const QColor accent = SkinColorToQColor(skin.Channel(cell.kind).accent);
        cell.titleLabel->setFont(SkinFontToQFont(skin.labelFont));
        for (QLabel* label : {cell.titleLabel, cell.firstLine, cell.secondLine}) {
            SetTextColor(label, accent);
            ApplySkinGlow(label, skin.textGlow, accent);
        }
        cell.firstLine->setFont(SkinFontToQFont(skin.auxLineFont));
        cell.secondLine->setFont(SkinFontToQFont(skin.auxLineFont));
    }
}

// A quarter of the accent's opacity while the disks were idle in the last interval.
QColor PopoutWindow::DiskDotColor() const {
    QColor dot = SkinColorToQColor(skin_.skin.Channel(core::SkinChannel::disk).accent);
    if (!diskActive_) dot.setAlphaF(dot.alphaF() * 0.25F);
    return dot;
}

void PopoutWindow::StyleDiskActivityDot() {
    if (!diskActivityDot_) return;
    const QColor dot = DiskDotColor();
    SetTextColor(diskActivityDot_, dot);
    ApplySkinGlow(diskActivityDot_, skin_.skin.textGlow, dot);
}

}  // namespace kavo::host::linux_client
