/*
 * Builds and fills the popout's process list and makes its rows glow when processes change rank or
 * end. Build creates the tile, heading and first rows; after that a readout enters through
 * TakeRows, which only stores it and updates the rank highlights, and Populate writes it into the
 * row widgets. AnimateRows then computes each row's glow from the stored time stamps and says when
 * it wants to be called again. TakeRows has to come before the Populate that shows its data, as
 * Populate stamps rows with the time of the last readout. Row widgets are reused by position, so a
 * row's key tells whether it still shows the same process.
 */
#include "host/linux_client/popout/popout_process_section.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "host/linux_client/popout/popout_pointer.h"
#include "host/linux_client/popout/popout_skin_style.h"
#include "host/linux_client/popout/popout_surfaces.h"
#include "host/linux_client/widgets/accessibility_factory.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/fade_steps.h"
#include "host/linux_client/widgets/kept_text_label.h"
#include "host/linux_client/widgets/marginless_box.h"
#include "host/linux_client/widgets/painting.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/store_if_changed.h"

namespace kavo::host::linux_client {
namespace {

// Rank changes can only light up the first ten places of the readout.
constexpr std::size_t kRankedRows = 10;
// The same duration as `kRankGlowMs`, in seconds for the fading arithmetic; the two have to change
// together.
constexpr double kRankGlowSeconds = 1.3;
constexpr std::int64_t kRankGlowMs = 1300;

// A row that stays inert and transparent until a process fills it.
void PrepareRowSurface(PopoutActionSurface* surface) {
    surface->setFlat(true);
    surface->setAttribute(Qt::WA_TranslucentBackground);
    surface->setFocusPolicy(Qt::NoFocus);
    surface->setEnabled(false);
    surface->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    MakeTransparentContainer(surface);
}

// Joins both parts of the key, so 412 with a start identity of 77 gives "412:77", and two
// processes that used the same pid at different times stay apart.
QString RowKeyText(const core::ProcessKey& key) {
    return QStringLiteral("%1:%2").arg(key.pid).arg(key.startIdentity);
}

}  // namespace

// Creates no widgets; until Build has run, the other methods find null pointers or no rows and
// have little to do.
PopoutProcessSection::PopoutProcessSection(const core::PopoutSkin* skin, PopoutPointer* pointer,
                                           int rowCount, PopoutProcessLinks links)
    : skin_(skin),
      pointer_(pointer),
      links_(std::move(links)),
      rowCount_(rowCount),
      visibleRows_(rowCount) {}

// Creates the widgets under `parent` and adds the tile to `body`. The row factory relies on the
// layout's order here: heading, divider, then a closing stretch.
void PopoutProcessSection::Build(QWidget* parent, QVBoxLayout* body, const TileBackdrop& backdrop) {
    auto* tile = new SkinTile(skin_, parent);
    tile->setAttribute(Qt::WA_TranslucentBackground);
    tile->setObjectName(QStringLiteral("PopoutProcessTile"));
    tile->setAccessibleName(QWidget::tr("Top processes"));
    tile->SetBackdrop(backdrop);
    tile->setProperty("kavoAccessibleRanked", true);
    // An interface made before the marking would be the plain one; the next request makes
    // the ranked list.
    DropAccessibleInterface(tile);
    tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tile_ = tile;

    layout_ = new QVBoxLayout(tile);
    layout_->setContentsMargins(8, 8, 8, 8);
    layout_->setSpacing(3);

    auto* headingRow = new PopoutActionSurface(nullptr, tile);
    headingRow->setFlat(true);
    headingRow->setAttribute(Qt::WA_TranslucentBackground);
    headingRow->setFocusPolicy(Qt::NoFocus);
    headingRow->setEnabled(false);
    headingRow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    MakeTransparentContainer(headingRow);
    auto* headingBox = MarginlessBox<QHBoxLayout>(headingRow, 6);
    heading_ = new QLabel(QWidget::tr("TOP 0 PROCESSES"), headingRow);
    heading_->setTextFormat(Qt::PlainText);
    cpuHeading_ = new QLabel(QWidget::tr("CPU"), headingRow);
    cpuHeading_->setObjectName(QStringLiteral("PopoutProcessCpuHeading"));
    headingBox->addWidget(heading_);
    headingBox->addStretch();
    headingBox->addWidget(cpuHeading_);
    layout_->addWidget(headingRow);
    headingRow_ = headingRow;
    // Registration enables the heading and gives it focus again, so the inert state set above
    // lasts only until this call. An empty optional asks for the process view without naming a
    // process.
    pointer_->RegisterSurface(headingRow, QWidget::tr("Open processes"), [this] {
        if (links_.showProcess) links_.showProcess(std::nullopt);
    });

    divider_ = new QFrame(tile);
    divider_->setFrameShape(QFrame::HLine);
    divider_->setObjectName(QStringLiteral("PopoutProcessDivider"));
    layout_->addWidget(divider_);
    // Has to be in place before EnsureRows, since AppendRow inserts ahead of the layout's last
    // item and would otherwise put rows before the divider.
    layout_->addStretch();

    EnsureRows(rowCount_);
    // The stretch factor lets the tile take height that the other blocks leave over.
    body->addWidget(tile, 1);
}

// Adds one blank row, already styled so that it matches rows that went through Style. It stays
// disabled until Populate registers it with the pointer.
void PopoutProcessSection::AppendRow() {
    if (!tile_ || !layout_) return;
    const core::PopoutSkin& skin = *skin_;
    ProcessRowWidgets row;
    row.surface = new PopoutActionSurface(nullptr, tile_);
    PrepareRowSurface(row.surface);
    row.surface->setObjectName(QStringLiteral("PopoutProcessLine"));
    row.surface->setProperty("kavoAccessibleRowKey", QString());
    auto* box = MarginlessBox<QHBoxLayout>(row.surface, 6);

    // Process names are anyone's text.
    row.nameLabel = new KeptTextLabel(row.surface);
    row.nameLabel->setTextFormat(Qt::PlainText);
    // The name's own width is ignored, so a long name cannot widen the popout; Populate shortens
    // the text to the room there is.
    row.nameLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    box->addWidget(row.nameLabel, 1);
    row.valueLabel = new KeptTextLabel(row.surface);
    row.valueLabel->setTextFormat(Qt::PlainText);
    row.valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetDesignGeometry(row.valueLabel, 0, 55);
    box->addWidget(row.valueLabel, 0);
    // Both texts are repainted with their row on every glow step, over a ground the row's
    // see-through containers keep transparent: their background pass drew nothing.
    for (QLabel* label : {row.nameLabel, row.valueLabel})
        label->setAttribute(Qt::WA_NoSystemBackground);

    row.nameLabel->setFont(SkinFontToQFont(skin.rowFont));
    row.valueLabel->setFont(SkinFontToQFont(skin.rowValueFont));
    // Comes after the fonts, because the height is computed from the two labels. The popout's
    // layout relies on this fixed height when it counts how many rows fit.
    row.surface->setFixedHeight(ProcessRowHeight(row.nameLabel, row.valueLabel));
    const QColor nameColor = SkinColorToQColor(skin.primaryText);
    const QColor valueColor = SkinColorToQColor(skin.Channel(core::SkinChannel::cpu).accent);
    SetTextColor(row.nameLabel, nameColor);
    SetTextColor(row.valueLabel, valueColor);
    ApplySkinGlow(row.nameLabel, skin.textGlow, nameColor);
    ApplySkinGlow(row.valueLabel, skin.textGlow, valueColor);

    // Rows follow the divider, before the closing stretch.
    layout_->insertWidget(layout_->count() - 1, row.surface);
    // The callback captures the surface pointer and not `row`, which is moved into the vector
    // below and may move again when the vector grows.
    PopoutActionSurface* surface = row.surface;
    surface->SetBacking(tile_);
    row.setGlow = [surface](const QColor& color) { surface->SetOverlayColor(color); };
    rows_.push_back(std::move(row));
}

// Only ever adds rows. Surplus ones are hidden by ShowRows and kept for when the window grows
// again.
void PopoutProcessSection::EnsureRows(int count) {
    const std::size_t wanted = std::size_t(std::max(count, 0));
    while (rows_.size() < wanted) {
        const std::size_t before = rows_.size();
        AppendRow();
        if (rows_.size() == before) return;  // no section to add to
    }
}

// `count` is the number of places, not of processes: with 8 places and 5 processes all 8 rows are
// shown, three of them blank, and the heading says 5. A count of 0 hides the whole tile.
void PopoutProcessSection::ShowRows(int count) {
    EnsureRows(count);
    visibleRows_ = count;
    if (tile_) SetVisibleIfChanged(tile_, count > 0);
    for (std::size_t i = 0; i < rows_.size(); ++i)
        SetVisibleIfChanged(rows_[i].surface, int(i) < count);
    SetHeading(int(std::min<std::size_t>(std::size_t(count), readoutRows_.size())));
}

// The singular is used for exactly one process, so an empty list reads "TOP 0 PROCESSES". The text
// is set only when it differs, which spares a repaint.
void PopoutProcessSection::SetHeading(int shown) {
    if (!heading_) return;
    const QString text = shown == 1 ? QWidget::tr("TOP %1 PROCESS").arg(1)
                                    : QWidget::tr("TOP %1 PROCESSES").arg(shown);
    if (heading_->text() != text) heading_->setText(text);
}

// Counts rows that are on screen and hold a name. QWidget::isVisible also depends on the
// ancestors, so the result is 0 while the popout is hidden.
int PopoutProcessSection::VisibleRowCount() const {
    return int(std::count_if(rows_.begin(), rows_.end(), [](const auto& row) {
        return row.surface && row.surface->isVisible() && row.nameLabel &&
               !row.nameLabel->text().isEmpty();
    }));
}

// Changes no widget. The rank comparison runs on each readout, even when the list is not being
// shown, so the next comparison is made against the latest order.
void PopoutProcessSection::TakeRows(const std::vector<PopoutProcessRow>& rows, std::int64_t now) {
    UpdateRankHighlights(rows, now);
    readoutRows_ = rows;
    lastReadoutMs_ = now;
}

// Writes the stored readout into every row, hidden ones included, so a row revealed later is
// already filled. Texts, tips and keys are compared before they are set, which makes a pass
// without changes cheap enough to run on each resize.
void PopoutProcessSection::Populate(bool force) {
    if (!heading_) return;
    SetHeading(
        int(std::min<std::size_t>(std::size_t(std::max(visibleRows_, 0)), readoutRows_.size())));
    const core::PopoutSkin& skin = *skin_;
    const QColor nameColor = SkinColorToQColor(skin.primaryText);
    const QColor valueColor = SkinColorToQColor(skin.Channel(core::SkinChannel::cpu).accent);
    // An ended process's text moves 45 % of the way into the window's ground.
    const QColor dimmed = BlendColors(nameColor, SkinColorToQColor(skin.windowFill.first), 0.45,
                                      ColorBlend::clampedWithAlpha);

    for (std::size_t i = 0; i < rows_.size(); ++i) {
        ProcessRowWidgets& row = rows_[i];
        if (i < readoutRows_.size()) {
            const PopoutProcessRow& entry = readoutRows_[i];
            // The name gets the row less the value's minimum width and 8 pixels: a row of 240 with
            // a value of 55 leaves 177. At least 1 is used, since a row may not have been given a
            // width yet.
            const int room = std::max(1, row.surface->width() - row.valueLabel->minimumWidth() - 8);
            const QString elided =
                QFontMetrics(row.nameLabel->font()).elidedText(entry.name, Qt::ElideRight, room);
            if (row.nameLabel->text() != elided) row.nameLabel->setText(elided);
            // Holds the full name, as the label may show a shortened one.
            const QString tip = PlainToolTip(entry.name);
            if (row.nameLabel->toolTip() != tip) row.nameLabel->setToolTip(tip);
            if (row.valueLabel->text() != entry.cpuText) row.valueLabel->setText(entry.cpuText);

            const bool changed = !row.hasKey || !(row.key == entry.key);
            row.key = entry.key;
            row.hasKey = true;
            if (changed) row.surface->setProperty("kavoAccessibleRowKey", RowKeyText(entry.key));
            // The fade's start is taken over when the row changes hands or the caller forces it.
            // The layout's Populate(false) during a resize skips this for unchanged rows, so a
            // fade under way does not start over.
            if (force || changed) {
                row.exitFade = std::clamp(entry.exitFade, 0.0, 1.0);
                row.exited = entry.exited;
                row.changedAtMs = lastReadoutMs_;
            }
            SetTextColor(row.nameLabel, entry.exited ? dimmed : nameColor);
            SetTextColor(row.valueLabel, entry.exited ? dimmed : valueColor);
            // Copied by value because the callback outlives `entry`, which goes away when the next
            // readout replaces the stored rows.
            const core::ProcessKey key = entry.key;
            pointer_->RegisterSurface(
                row.surface, QWidget::tr("%1, CPU %2").arg(entry.name, entry.cpuText), [this, key] {
                    if (links_.showProcess) links_.showProcess(key);
                });
        } else {
            // A place without a process goes back to its blank, inert state. Clearing `hasKey`
            // makes whichever process arrives next count as a change, even if it has the key shown
            // here before.
            if (!row.nameLabel->text().isEmpty()) row.nameLabel->clear();
            if (!row.valueLabel->text().isEmpty()) row.valueLabel->clear();
            if (!row.nameLabel->toolTip().isEmpty()) row.nameLabel->setToolTip(QString());
            row.hasKey = false;
            if (!row.surface->property("kavoAccessibleRowKey").toString().isEmpty())
                row.surface->setProperty("kavoAccessibleRowKey", QString());
            row.exited = false;
            row.exitFade = 0.0;
            row.changedAtMs = 0;
            pointer_->UnregisterSurface(row.surface);
            // The row may last have shown an ended process in the dimmed colour.
            SetTextColor(row.nameLabel, nameColor);
            SetTextColor(row.valueLabel, valueColor);
        }
    }

    // Called after the loop so that listeners see the finished list. The accessibility hook may be
    // unset and is skipped while no assistive client is active.
    if (links_.rowsFilled) links_.rowsFilled();
    if (RankedListChangedHook && QAccessible::isActive()) RankedListChangedHook(tile_);
}

// A move of one place glows at a quarter of full strength, four places or more (or a newcomer)
// at full; of several moves in one update the upper rows weigh more, and glows that meet add
// up to at most full strength. The first readout only learns the ranks.
void PopoutProcessSection::UpdateRankHighlights(const std::vector<PopoutProcessRow>& rows,
                                                std::int64_t now) {
    // Ended processes get no rank but still take up a place in the order. Ranks cover the whole
    // readout, not just the first ten, so a climb from place 12 to place 3 is recognised as a move
    // and not as a newcomer.
    std::map<core::ProcessKey, int, core::ProcessKeyLess> ranks;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].exited) ranks[rows[i].key] = int(i);
    if (!ranksKnown_) {
        previousRanks_ = std::move(ranks);
        ranksKnown_ = true;
        return;
    }

    int highlighted = 0;
    const std::size_t considered = std::min(rows.size(), kRankedRows);
    for (std::size_t j = 0; j < considered; ++j) {
        const PopoutProcessRow& entry = rows[j];
        if (entry.exited) continue;
        double amount = 1.0;
        const auto previous = previousRanks_.find(entry.key);
        if (previous != previousRanks_.end()) {
            if (previous->second == int(j)) continue;
            // Two places up or down give 0.5, and the direction does not matter.
            amount = std::min(std::abs(previous->second - int(j)) * 0.25, 1.0);
        }
        // With animations off no highlight is made, yet the ranks are still stored below, so
        // switching them on does not light up moves from long ago.
        if (!animationsEnabled_) continue;
        // The first highlighted row weighs 1.0, the next 0.9, and so on down to 0.1. A second
        // highlighted row that moved two places thus adds 0.9 * 0.5 = 0.45.
        const double weight = std::max(1.0 - 0.1 * highlighted, 0.1);
        const double added = weight * amount;
        if (!(added > 0)) continue;
        ++highlighted;

        auto [found, inserted] = highlights_.try_emplace(entry.key);
        Highlight& highlight = found->second;
        // An earlier glow counts with what is left of it: a strength of 0.8 set 0.65 seconds ago
        // has half remaining, so 0.4 plus a new 0.45 gives 0.85. A fresh entry is treated as fully
        // faded and contributes nothing.
        const double age = inserted ? kRankGlowSeconds : double(now - highlight.stampMs) / 1000.0;
        const double remaining = std::clamp(1.0 - age / kRankGlowSeconds, 0.0, 1.0);
        const double prior = inserted ? 0.0 : std::clamp(highlight.strength, 0.0, 1.0);
        highlight.strength = std::clamp(remaining * prior + added, 0.0, 1.0);
        highlight.stampMs = now;
    }
    previousRanks_ = std::move(ranks);
    // Removes finished highlights, including those of processes that have left the list, which
    // would otherwise pile up in the map.
    std::erase_if(highlights_,
                  [now](const auto& entry) { return now - entry.second.stampMs >= kRankGlowMs; });
}

// Applies the skin's fonts, colours and row heights to widgets that already exist; those not built
// yet are skipped. Rows get the normal text colours here, so ended processes look dimmed again
// only after the next Populate.
void PopoutProcessSection::Style() {
    const core::PopoutSkin& skin = *skin_;
    if (heading_) {
        const QColor accent = SkinColorToQColor(skin.Channel(core::SkinChannel::cpu).accent);
        heading_->setFont(SkinFontToQFont(skin.headingFont));
        SetTextColor(heading_, accent);
        ApplySkinGlow(heading_, skin.textGlow, accent);
    }
    if (cpuHeading_) {
        const QColor secondary = SkinColorToQColor(skin.secondaryText);
        cpuHeading_->setFont(SkinFontToQFont(skin.headingFont));
        SetTextColor(cpuHeading_, secondary);
        ApplySkinGlow(cpuHeading_, skin.textGlow, secondary);
    }
    // A skin without a rule colour uses its secondary text colour. HexArgb keeps the alpha, which
    // QColor's default name format leaves out.
    if (divider_)
        divider_->setStyleSheet(
            QStringLiteral("color: %1;")
                .arg(SkinColorToQColor(skin.ruleColor.value_or(skin.secondaryText))
                         .name(QColor::HexArgb)));

    const QColor nameColor = SkinColorToQColor(skin.primaryText);
    const QColor valueColor = SkinColorToQColor(skin.Channel(core::SkinChannel::cpu).accent);
    for (ProcessRowWidgets& row : rows_) {
        if (!row.nameLabel || !row.valueLabel) continue;
        row.nameLabel->setFont(SkinFontToQFont(skin.rowFont));
        row.valueLabel->setFont(SkinFontToQFont(skin.rowValueFont));
        if (row.surface)
            row.surface->setFixedHeight(ProcessRowHeight(row.nameLabel, row.valueLabel));
        SetTextColor(row.nameLabel, nameColor);
        SetTextColor(row.valueLabel, valueColor);
        ApplySkinGlow(row.nameLabel, skin.textGlow, nameColor);
        ApplySkinGlow(row.valueLabel, skin.textGlow, valueColor);
    }
}

// A stored colour is 0 or a positive 32-bit value, so -1 matches none of them, and the next
// AnimateRows hands each row its glow again even if the colour is the same.
void PopoutProcessSection::ForgetGlows() {
    for (ProcessRowWidgets& row : rows_) row.lastGlowRgba = -1;
}

// Returns whether the setting changed. Turning it off drops the rank highlights at once, though
// the rows lose their green only on the next AnimateRows; the red fade of ended processes does not
// use them and goes on.
bool PopoutProcessSection::SetAnimationsEnabled(bool on) {
    if (!StoreIfChanged(animationsEnabled_, on)) return false;
    if (!on) highlights_.clear();
    return true;
}

// Recolours the rows for `now` and returns the milliseconds until the next step, or nothing when
// no row glows and the caller can stop ticking. When both kinds of glow are present, the step of
// the rank glow sets the pace.
std::optional<std::int64_t> PopoutProcessSection::AnimateRows(std::int64_t now) {
    bool changeGlowing = false;
    bool exitGlowing = false;
    for (ProcessRowWidgets& row : rows_) {
        const QColor glow = RowGlowAt(row, now);
        SetRowHighlight(row, glow);
        if (!glow.isValid() || glow.alpha() == 0) continue;
        (row.exited ? exitGlowing : changeGlowing) = true;
    }
    if (changeGlowing) return MsToNextFadeStep(now);
    if (exitGlowing) return MsToNextExitStep(now);
    return std::nullopt;
}

// An ended process fades out in red over five seconds times its fade; one that moved in the
// list glows green for 1.3 seconds at its highlight's strength. Both fade in the steps of the
// shared fade grid, so a tick between two steps hands no row a new colour and repaints nothing.
QColor PopoutProcessSection::RowGlowAt(const ProcessRowWidgets& row, std::int64_t now) const {
    QColor glow;
    if (row.exited) {
        // The progress made since the row's stamp is taken off the starting fade: 1.0 less 0.4
        // leaves 0.6, and 0.6 * 0.3 * 255 rounds to an alpha of 46. An ended process is handled in
        // this branch alone, so it does not glow green as well.
        const double fade =
            std::clamp(row.exitFade, 0.0, 1.0) - SteppedExitProgress(row.changedAtMs, now);
        const int alpha = fade > 0 ? int(std::lround(fade * 0.3 * 255)) : 0;
        if (alpha > 0) glow = QColor(255, 87, 95, alpha);
    } else if (row.hasKey) {
        const auto found = highlights_.find(row.key);
        if (found != highlights_.end()) {
            // A stamp ahead of the clock glows at full strength.
            const std::int64_t stamp = found->second.stampMs;
            const double level =
                SteppedChangeStrength(found->second.strength, stamp, std::max(now, stamp));
            // Full strength gives an alpha of 117, half strength 59.
            const int alpha = int(std::lround(level * 117.3));
            if (alpha > 0) glow = QColor(87, 255, 115, alpha);
        }
    }
    // A row without a glow returns the invalid colour unchanged, which SetRowHighlight reads as a
    // request to clear.
    return glow.isValid() ? AdjustColorForDisplay(glow) : glow;
}

// Passes a colour on only when it differs from the last one, so ticks within one fade step cause
// no repaint. An invalid colour and a fully transparent one both count as no glow and are stored
// as 0, a value no visible colour can have because its alpha is above 0.
void PopoutProcessSection::SetRowHighlight(ProcessRowWidgets& row, const QColor& color) {
    if (!row.setGlow) return;
    if (color.isValid() && color.alpha() > 0) {
        const std::int64_t rgba = color.rgba();
        if (!StoreIfChanged(row.lastGlowRgba, rgba)) return;
        row.setGlow(color);
        return;
    }
    if (!StoreIfChanged(row.lastGlowRgba, 0)) return;
    row.setGlow(QColor());
}

}  // namespace kavo::host::linux_client
