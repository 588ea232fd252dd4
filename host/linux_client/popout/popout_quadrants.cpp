#include "host/linux_client/popout/popout_quadrants.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "host/linux_client/popout/popout_fitted_label.h"
#include "host/linux_client/popout/popout_pointer.h"
#include "host/linux_client/popout/popout_skin_meter.h"
#include "host/linux_client/popout/popout_skin_style.h"
#include "host/linux_client/popout/popout_surfaces.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/marginless_box.h"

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

// The tiles are as narrow as the skin draws them: a caption or reading that does not fit a
// tile in the user's language gives way as the fitted label says, and its tool tip holds the
// whole text.
PopoutFittedLabel* NewTileLabel(const QString& text, QWidget* parent) {
    auto* label = new PopoutFittedLabel(text, parent);
    label->SetSizeToText(true);
    return label;
}

void SetWays(QLabel* label, const QStringList& ways) {
    if (auto* fitted = dynamic_cast<PopoutFittedLabel*>(label)) {
        fitted->SetTexts(ways);
    } else if (label->text() != ways.value(0)) {
        label->setText(ways.value(0));
    }
}

// The note a stale figure carries gives way before its figure.
QString WithoutNote(const QString& text) {
    const QString note = QCoreApplication::translate("QObject", " (stale)");
    return text.endsWith(note) && text.size() > note.size() ? text.chopped(note.size()) : text;
}

// `figure` as `caption` (a pattern with %1, or empty) frames it, longest way first: whole,
// without its note, then the bare figure.
QStringList FigureWays(const QString& figure, const QString& caption = QString()) {
    const QString bare = WithoutNote(figure);
    QStringList ways;
    const auto add = [&ways](const QString& way) {
        if (ways.isEmpty() || ways.back() != way) ways.push_back(way);
    };
    if (!caption.isEmpty()) {
        add(caption.arg(figure));
        add(caption.arg(bare));
    }
    add(figure);
    add(bare);
    return ways;
}

// What a surface's texts need, in the order their claims are met, each from the room the
// claims before it leave: its figures at the floor first, then a status word in place of a
// figure ("Unavailable") at the floor, then both at their own size, and last its caption. So
// a caption gives way before a reading shrinks, and a reading shrinks before a figure is cut.
struct WidthNeed {
    enum Claim { figures, words, wholeFigures, wholeWords, captions, claimCount };
    QWidget* surface = nullptr;
    int claims[claimCount] = {};

    void AddLine(const QLabel* label) {
        const auto* fitted = dynamic_cast<const PopoutFittedLabel*>(label);
        if (!fitted) return;
        const QString text = fitted->FullText();
        const bool figure =
            std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
        int& atFloor = claims[figure ? figures : words];
        atFloor = std::max(atFloor, fitted->NeededWidth());
        int& whole = claims[figure ? wholeFigures : wholeWords];
        whole = std::max(whole, fitted->WholeWidth());
    }
    void AddCaption(const QLabel* label, int beside = 0) {
        const auto* fitted = dynamic_cast<const PopoutFittedLabel*>(label);
        if (fitted) claims[captions] = std::max(claims[captions], fitted->NeededWidth() + beside);
    }
};

// Each surface is given at least what its figures need, so a figure shows whole while its
// neighbours have room to spare, then what its later claims need as far as the room allows,
// shared in proportion to what each asks. What is left is shared evenly by the
// layout. The surfaces together never ask for more than `available`, so the window keeps its
// width.
void GiveFiguresTheirWidths(const std::vector<WidthNeed>& needs, int margins, int available) {
    std::vector<long> given(needs.size(), 0);
    long room = std::max(available, 0);
    for (int claim = 0; claim < WidthNeed::claimCount; ++claim) {
        std::vector<long> asked(needs.size(), 0);
        long total = 0;
        for (std::size_t i = 0; i < needs.size(); ++i) {
            const long wanted = needs[i].claims[claim] > 0 ? needs[i].claims[claim] + margins : 0;
            asked[i] = std::max(wanted - given[i], 0L);
            total += asked[i];
        }
        if (total == 0) continue;
        const long granted = std::min(total, room);
        for (std::size_t i = 0; i < needs.size(); ++i) given[i] += asked[i] * granted / total;
        room -= granted;
        if (room <= 0) break;
    }
    for (std::size_t i = 0; i < needs.size(); ++i)
        if (needs[i].surface->minimumWidth() != int(given[i]))
            needs[i].surface->setMinimumWidth(int(given[i]));
}

int HorizontalMargins(const QWidget* surface) {
    const QMargins margins = surface->layout() ? surface->layout()->contentsMargins() : QMargins();
    return margins.left() + margins.right();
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

PopoutQuadrants::PopoutQuadrants(const core::PopoutSkin* skin, PopoutPointer* pointer,
                                 std::function<void(core::SkinChannel)> showChannel)
    : skin_(skin), pointer_(pointer), showChannel_(std::move(showChannel)) {}

void PopoutQuadrants::BuildQuadrants(QWidget* parent, QVBoxLayout* body,
                                     const TileBackdrop& backdrop, bool resizable) {
    const core::PopoutSkin& skin = *skin_;
    const core::SkinMeterStyle style = skin.meterStyle;
    const bool rows = style == core::SkinMeterStyle::rows;
    const int count = int(skin.quadrants.size());

    // The rows style draws the whole strip as one tile; the others draw a tile per reading.
    if (rows) {
        auto* strip = new SkinTile(skin_, parent);
        strip->setAttribute(Qt::WA_TranslucentBackground);
        strip->SetBackdrop(backdrop);
        meterStrip_ = strip;
    } else {
        meterStrip_ = new QWidget(parent);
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
        tile.surface = new PopoutActionSurface(rows ? nullptr : skin_, meterStrip_);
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
            if (resizable) SetDesignGeometry(tile.surface, 5, 12);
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
        tiles_.push_back(tile);
        pointer_->RegisterSurface(tile.surface,
                                  QWidget::tr("%1 performance").arg(QuadrantLongName(kind)),
                                  [this, kind] { showChannel_(kind); });
    }

    block_ = CentredFixedBlock(parent, meterStrip_, resizable);
    body->addWidget(block_);
}

void PopoutQuadrants::BuildAuxiliaryRow(QWidget* parent, QVBoxLayout* body) {
    if (!skin_->showsAuxiliaryRow) return;
    auto* row = new QWidget(parent);
    row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    MakeTransparentContainer(row);
    auto* rowBox = MarginlessBox<QHBoxLayout>(row, 6);

    for (const core::SkinChannel kind : kAuxiliaryKinds) {
        AuxiliaryCell cell;
        cell.kind = kind;
        cell.surface = new PopoutActionSurface(skin_, row);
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
        cells_.push_back(cell);
        pointer_->RegisterSurface(cell.surface,
                                  QWidget::tr("%1 performance").arg(QuadrantLongName(kind)),
                                  [this, kind] { showChannel_(kind); });
    }
    body->addWidget(row);
}

void PopoutQuadrants::ApplyReadout(const PopoutReadout& readout) {
    const PopoutReading none{std::nullopt, NoFigure()};
    for (const QuadrantTile& tile : tiles_) {
        const PopoutReading* found = ReadingOfChannel(readout, tile.kind);
        const PopoutReading& reading = found ? *found : none;
        tile.meter->SetValue(reading.value, readout.newSample);
        SetWays(tile.valueLabel, FigureWays(reading.text));
        SetAccessibleNameIfChanged(
            tile.surface,
            QWidget::tr("%1 performance, %2").arg(QuadrantLongName(tile.kind), reading.text));
    }
    FitTileWidths();
}

void PopoutQuadrants::ApplyAuxiliaryReadout(const PopoutReadout& readout) {
    if (cells_.empty()) return;
    const QString arrowSpace = QStringLiteral(" ");
    for (const AuxiliaryCell& cell : cells_) {
        QString first;
        QString second;
        QStringList firstWays;
        QStringList secondWays;
        bool alwaysTwoLines = false;
        switch (cell.kind) {
            case core::SkinChannel::disk: {
                const QString read = QWidget::tr("R: %1");
                const QString write = QWidget::tr("W: %1");
                first = read.arg(readout.diskReadText);
                second = write.arg(readout.diskWriteText);
                firstWays = FigureWays(readout.diskReadText, read);
                secondWays = FigureWays(readout.diskWriteText, write);
                alwaysTwoLines = true;
                break;
            }
            case core::SkinChannel::network: {
                const QString up = QString(QChar(0x2191)) + arrowSpace + QStringLiteral("%1");
                const QString down = QString(QChar(0x2193)) + arrowSpace + QStringLiteral("%1");
                first = up.arg(readout.networkSendText);
                second = down.arg(readout.networkReceiveText);
                firstWays = FigureWays(readout.networkSendText, up);
                secondWays = FigureWays(readout.networkReceiveText, down);
                alwaysTwoLines = true;
                break;
            }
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
        if (firstWays.isEmpty()) firstWays = FigureWays(first);
        if (secondWays.isEmpty()) secondWays = FigureWays(second);
        SetWays(cell.firstLine, firstWays);
        SetWays(cell.secondLine, secondWays);
        const bool twoLines = alwaysTwoLines || ShowsSecondLine(second);
        if (cell.secondLine->isHidden() == twoLines) cell.secondLine->setVisible(twoLines);
        SetAccessibleNameIfChanged(
            cell.surface,
            QWidget::tr("%1 performance, %2, %3").arg(QuadrantLongName(cell.kind), first, second));
    }
    FitAuxiliaryWidths();
    if (diskActive_ != readout.diskActive) {
        diskActive_ = readout.diskActive;
        if (diskActivityDot_) SetTextColor(diskActivityDot_, DiskDotColor());
    }
}

// The tiles share the strip evenly unless a reading needs more than its share.
void PopoutQuadrants::FitTileWidths() {
    if (!meterStrip_ || !meterGrid_ || skin_->meterStyle == core::SkinMeterStyle::rows) return;
    if (tiles_.empty()) return;
    std::vector<WidthNeed> needs;
    for (const QuadrantTile& tile : tiles_) {
        needs.push_back({tile.surface});
        needs.back().AddLine(tile.valueLabel);
        needs.back().AddCaption(tile.label);
    }
    const int columns = int(tiles_.size());
    const QMargins margins = meterGrid_->contentsMargins();
    GiveFiguresTheirWidths(needs, HorizontalMargins(tiles_.front().surface),
                           meterStrip_->width() - margins.left() - margins.right() -
                               (columns - 1) * meterGrid_->horizontalSpacing());
}

// The cells share the row evenly unless a figure needs more than its share. A disk or network
// cell shows a figure on both lines; the other cells' second lines are names and states,
// which give way.
void PopoutQuadrants::FitAuxiliaryWidths() {
    if (cells_.empty()) return;
    QWidget* row = cells_.front().surface->parentWidget();
    std::vector<WidthNeed> needs;
    for (const AuxiliaryCell& cell : cells_) {
        needs.push_back({cell.surface});
        needs.back().AddLine(cell.firstLine);
        if (cell.kind == core::SkinChannel::disk || cell.kind == core::SkinChannel::network)
            needs.back().AddLine(cell.secondLine);
        // The disk's caption shares its line with the activity dot.
        const QWidget* header = cell.titleLabel->parentWidget();
        const int beside = cell.kind == core::SkinChannel::disk && diskActivityDot_
                               ? diskActivityDot_->sizeHint().width() +
                                     (header->layout() ? header->layout()->spacing() : 0)
                               : 0;
        needs.back().AddCaption(cell.titleLabel, beside);
    }
    const auto* box = row->layout();
    const int count = int(cells_.size());
    GiveFiguresTheirWidths(needs, HorizontalMargins(cells_.front().surface),
                           row->width() - (count - 1) * (box ? box->spacing() : 0));
}

void PopoutQuadrants::StyleQuadrants() {
    const core::PopoutSkin& skin = *skin_;
    for (const QuadrantTile& tile : tiles_) {
        const core::SkinChannelColors& channel = skin.Channel(tile.kind);
        const QColor accent = SkinColorToQColor(channel.accent);
        tile.label->setFont(SkinFontToQFont(skin.labelFont));
        if (skin.meterStyle == core::SkinMeterStyle::rows) FitRowsCaption(tile, tiles_);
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
    FitTileWidths();
}

void PopoutQuadrants::StyleAuxiliaryRow() {
    const core::PopoutSkin& skin = *skin_;
    for (const AuxiliaryCell& cell : cells_) {
        const QColor accent = SkinColorToQColor(skin.Channel(cell.kind).accent);
        cell.titleLabel->setFont(SkinFontToQFont(skin.labelFont));
        for (QLabel* label : {cell.titleLabel, cell.firstLine, cell.secondLine}) {
            SetTextColor(label, accent);
            ApplySkinGlow(label, skin.textGlow, accent);
        }
        cell.firstLine->setFont(SkinFontToQFont(skin.auxLineFont));
        cell.secondLine->setFont(SkinFontToQFont(skin.auxLineFont));
    }
    FitAuxiliaryWidths();
    if (!diskActivityDot_) return;
    const QColor dot = DiskDotColor();
    SetTextColor(diskActivityDot_, dot);
    ApplySkinGlow(diskActivityDot_, skin.textGlow, dot);
}

// A quarter of the accent's opacity while the disks were idle in the last interval.
QColor PopoutQuadrants::DiskDotColor() const {
    QColor dot = SkinColorToQColor(skin_->Channel(core::SkinChannel::disk).accent);
    if (!diskActive_) dot.setAlphaF(dot.alphaF() * 0.25F);
    return dot;
}

void PopoutQuadrants::SetBloomMultiplier(double multiplier) {
    for (const QuadrantTile& tile : tiles_) tile.meter->SetBloomMultiplier(multiplier);
}

}  // namespace kavo::host::linux_client
