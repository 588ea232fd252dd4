#include <QAccessible>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "host/linux_client/popout/popout_frame_painter.h"
#include "host/linux_client/popout/popout_surfaces.h"
#include "host/linux_client/popout/popout_window.h"
#include "host/linux_client/widgets/accessibility_factory.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/kept_text_label.h"
#include "host/linux_client/widgets/marginless_box.h"
#include "host/linux_client/widgets/painting.h"
#include "host/linux_client/widgets/plain_text.h"

// The popout's top processes: a heading, one clickable row per process, and the green glow of
// a process that moved in the list or the red one of a process that ended.
namespace kavo::host::linux_client {
namespace {

constexpr std::size_t kRankedRows = 10;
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

QString RowKeyText(const core::ProcessKey& key) {
    return QStringLiteral("%1:%2").arg(key.pid).arg(key.startIdentity);
}

}  // namespace

void PopoutWindow::BuildProcessSection(QVBoxLayout* body) {
    auto* tile = new SkinTile(&skin_.skin, body_);
    tile->setAttribute(Qt::WA_TranslucentBackground);
    tile->setObjectName(QStringLiteral("PopoutProcessTile"));
    tile->setAccessibleName(QWidget::tr("Top processes"));
    tile->SetBackdrop(painter_->Backdrop());
    tile->setProperty("kavoAccessibleRanked", true);
    // An interface made before the marking would be the plain one; the next request makes
    // the ranked list.
    DropAccessibleInterface(tile);
    tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    processTile_ = tile;

    processLayout_ = new QVBoxLayout(tile);
    processLayout_->setContentsMargins(8, 8, 8, 8);
    processLayout_->setSpacing(3);

    auto* headingRow = new PopoutActionSurface(nullptr, tile);
    headingRow->setFlat(true);
    headingRow->setAttribute(Qt::WA_TranslucentBackground);
    headingRow->setFocusPolicy(Qt::NoFocus);
    headingRow->setEnabled(false);
    headingRow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    MakeTransparentContainer(headingRow);
    auto* headingBox = MarginlessBox<QHBoxLayout>(headingRow, 6);
    processHeading_ = new QLabel(QWidget::tr("TOP 0 PROCESSES"), headingRow);
    processHeading_->setTextFormat(Qt::PlainText);
    auto* cpuHeading = new QLabel(QWidget::tr("CPU"), headingRow);
    cpuHeading->setObjectName(QStringLiteral("PopoutProcessCpuHeading"));
    headingBox->addWidget(processHeading_);
    headingBox->addStretch();
    headingBox->addWidget(cpuHeading);
    processLayout_->addWidget(headingRow);
    processHeadingRow_ = headingRow;
    RegisterActionSurface(headingRow, QWidget::tr("Open processes"), [this] {
        if (showProcess) showProcess(std::nullopt);
    });

    auto* divider = new QFrame(tile);
    divider->setFrameShape(QFrame::HLine);
    divider->setObjectName(QStringLiteral("PopoutProcessDivider"));
    processLayout_->addWidget(divider);
    processLayout_->addStretch();

    EnsureProcessRows(processRowCount_);
    body->addWidget(tile, 1);
}

void PopoutWindow::AppendProcessRow() {
    if (!processTile_ || !processLayout_) return;
    const core::PopoutSkin& skin = skin_.skin;
    ProcessRowWidgets row;
    row.surface = new PopoutActionSurface(nullptr, processTile_);
    PrepareRowSurface(row.surface);
    row.surface->setObjectName(QStringLiteral("PopoutProcessLine"));
    row.surface->setProperty("kavoAccessibleRowKey", QString());
    auto* box = MarginlessBox<QHBoxLayout>(row.surface, 6);

    // Process names are anyone's text.
    row.nameLabel = new KeptTextLabel(row.surface);
    row.nameLabel->setTextFormat(Qt::PlainText);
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
    row.surface->setFixedHeight(ProcessRowHeight(row.nameLabel, row.valueLabel));
    const QColor nameColor = SkinColorToQColor(skin.primaryText);
    const QColor valueColor = SkinColorToQColor(skin.Channel(core::SkinChannel::cpu).accent);
    SetTextColor(row.nameLabel, nameColor);
    SetTextColor(row.valueLabel, valueColor);
    ApplySkinGlow(row.nameLabel, skin.textGlow, nameColor);
    ApplySkinGlow(row.valueLabel, skin.textGlow, valueColor);

    // Rows follow the divider, before the closing stretch.
    processLayout_->insertWidget(processLayout_->count() - 1, row.surface);
    PopoutActionSurface* surface = row.surface;
    row.setGlow = [surface](const QColor& color) { surface->SetOverlayColor(color); };
    processRows_.push_back(std::move(row));
}

void PopoutWindow::EnsureProcessRows(int count) {
    const std::size_t wanted = std::size_t(std::max(count, 0));
    while (processRows_.size() < wanted) {
        const std::size_t before = processRows_.size();
        AppendProcessRow();
        if (processRows_.size() == before) return;  // no section to add to
    }
}

void PopoutWindow::SetProcessHeading(int shown) {
    if (!processHeading_) return;
    const QString text = shown == 1 ? QWidget::tr("TOP %1 PROCESS").arg(1)
                                    : QWidget::tr("TOP %1 PROCESSES").arg(shown);
    if (processHeading_->text() != text) processHeading_->setText(text);
}

void PopoutWindow::PopulateProcessRows(bool force) {
    if (!processHeading_) return;
    SetProcessHeading(int(
        std::min<std::size_t>(std::size_t(std::max(visibleProcessRows_, 0)), readoutRows_.size())));
    const core::PopoutSkin& skin = skin_.skin;
    const QColor nameColor = SkinColorToQColor(skin.primaryText);
    const QColor valueColor = SkinColorToQColor(skin.Channel(core::SkinChannel::cpu).accent);
    // An ended process's text moves 45 % of the way into the window's ground.
    const QColor dimmed = BlendColors(nameColor, SkinColorToQColor(skin.windowFill.first), 0.45,
                                      ColorBlend::clampedWithAlpha);

    for (std::size_t i = 0; i < processRows_.size(); ++i) {
        ProcessRowWidgets& row = processRows_[i];
        if (i < readoutRows_.size()) {
            const PopoutProcessRow& entry = readoutRows_[i];
            const int room = std::max(1, row.surface->width() - row.valueLabel->minimumWidth() - 8);
            const QString elided =
                QFontMetrics(row.nameLabel->font()).elidedText(entry.name, Qt::ElideRight, room);
            if (row.nameLabel->text() != elided) row.nameLabel->setText(elided);
            const QString tip = PlainToolTip(entry.name);
            if (row.nameLabel->toolTip() != tip) row.nameLabel->setToolTip(tip);
            if (row.valueLabel->text() != entry.cpuText) row.valueLabel->setText(entry.cpuText);

            const bool changed = !row.hasKey || !(row.key == entry.key);
            row.key = entry.key;
            row.hasKey = true;
            if (changed) row.surface->setProperty("kavoAccessibleRowKey", RowKeyText(entry.key));
            if (force || changed) {
                row.exitFade = std::clamp(entry.exitFade, 0.0, 1.0);
                row.exited = entry.exited;
                row.changedAtMs = lastReadoutMs_;
            }
            SetTextColor(row.nameLabel, entry.exited ? dimmed : nameColor);
            SetTextColor(row.valueLabel, entry.exited ? dimmed : valueColor);
            const core::ProcessKey key = entry.key;
            RegisterActionSurface(
                row.surface, QWidget::tr("%1, CPU %2").arg(entry.name, entry.cpuText), [this, key] {
                    if (showProcess) showProcess(key);
                });
        } else {
            if (!row.nameLabel->text().isEmpty()) row.nameLabel->clear();
            if (!row.valueLabel->text().isEmpty()) row.valueLabel->clear();
            if (!row.nameLabel->toolTip().isEmpty()) row.nameLabel->setToolTip(QString());
            row.hasKey = false;
            if (!row.surface->property("kavoAccessibleRowKey").toString().isEmpty())
                row.surface->setProperty("kavoAccessibleRowKey", QString());
            row.exited = false;
            row.exitFade = 0.0;
            row.changedAtMs = 0;
            UnregisterActionSurface(row.surface);
            SetTextColor(row.nameLabel, nameColor);
            SetTextColor(row.valueLabel, valueColor);
        }
    }

    AnimationTick();
    if (RankedListChangedHook && QAccessible::isActive()) RankedListChangedHook(processTile_);
}

// A move of one place glows at a quarter of full strength, four places or more (or a newcomer)
// at full; of several moves in one update the upper rows weigh more, and glows that meet add
// up to at most full strength. The first readout only learns the ranks.
void PopoutWindow::UpdateRankHighlights(const std::vector<PopoutProcessRow>& rows,
                                        std::int64_t now) {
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
            amount = std::min(std::abs(previous->second - int(j)) * 0.25, 1.0);
        }
        if (!rowAnimationsEnabled_) continue;
        const double weight = std::max(1.0 - 0.1 * highlighted, 0.1);
        const double added = weight * amount;
        if (!(added > 0)) continue;
        ++highlighted;

        auto [found, inserted] = highlights_.try_emplace(entry.key);
        Highlight& highlight = found->second;
        const double age = inserted ? kRankGlowSeconds : double(now - highlight.stampMs) / 1000.0;
        const double remaining = std::clamp(1.0 - age / kRankGlowSeconds, 0.0, 1.0);
        const double prior = inserted ? 0.0 : std::clamp(highlight.strength, 0.0, 1.0);
        highlight.strength = std::clamp(remaining * prior + added, 0.0, 1.0);
        highlight.stampMs = now;
    }
    previousRanks_ = std::move(ranks);
    std::erase_if(highlights_,
                  [now](const auto& entry) { return now - entry.second.stampMs >= kRankGlowMs; });
}

}  // namespace kavo::host::linux_client
