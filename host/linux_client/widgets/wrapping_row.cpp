/*
 * Flows groups of widgets onto as many horizontal lines as the given width needs. Every added
 * group or stretch puts all groups on one line; when the layout is given its geometry, the width
 * decides which group starts each line, and the widgets are dealt out again only if that list
 * differs from the current one. The line layouts are reused, so a placement starts by emptying
 * them.
 */
#include "host/linux_client/widgets/wrapping_row.h"

#include <QWidget>
#include <algorithm>

namespace kavo::host::linux_client {

void ResetLines(QBoxLayout& column, std::vector<QHBoxLayout*>& lines, std::size_t count,
                int spacing) {
    // Deleting a layout item leaves its widget alive, so the same widgets can be added again;
    // surplus lines stay, empty.
    for (QHBoxLayout* line : lines) {
        while (QLayoutItem* item = line->takeAt(0)) delete item;
    }
    while (lines.size() < count) {
        auto* line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(spacing);
        column.addLayout(line);
        lines.push_back(line);
    }
}

WrappingRow::WrappingRow(QWidget* parent, int groupSpacing)
    : QVBoxLayout(parent), groupSpacing_(groupSpacing) {}

void WrappingRow::AddGroup(std::vector<QWidget*> widgets) {
    groups_.push_back(std::move(widgets));
    Place({0});
}

void WrappingRow::AddStretch() {
    stretchBefore_ = int(groups_.size());
    Place({0});
}

int WrappingRow::GroupWidth(const std::vector<QWidget*>& group) const {
    int width = 0;
    for (const QWidget* widget : group) {
        if (widget->isHidden()) continue;
        const int hint =
            std::clamp(widget->sizeHint().width(), widget->minimumWidth(), widget->maximumWidth());
        width += (width > 0 ? groupSpacing_ : 0) + hint;
    }
    return width;
}

std::vector<int> WrappingRow::Breaks(int room) const {
    std::vector<int> breaks{0};
    int width = 0;
    for (int group = 0; group < int(groups_.size()); ++group) {
        const int needed = GroupWidth(groups_[std::size_t(group)]);
        if (needed == 0) continue;
        // The width test keeps an oversized group from opening an empty line ahead of itself. With
        // spacing 8, room 180 and groups of 100, 60 and 80, the first two take 168 and the third
        // would reach 256, giving breaks {0, 2}.
        if (width > 0 && width + groupSpacing_ + needed > room) {
            breaks.push_back(group);
            width = 0;
        }
        width += (width > 0 ? groupSpacing_ : 0) + needed;
    }
    return breaks;
}

void WrappingRow::Place(const std::vector<int>& breaks) {
    breaks_ = breaks;
    ResetLines(*this, lines_, breaks.size(), groupSpacing_);
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        const int first = breaks[i];
        const int end = i + 1 < breaks.size() ? breaks[i + 1] : int(groups_.size());
        QHBoxLayout* line = lines_[i];
        // A line the stretch does not fall inside still leans the way its groups do.
        const bool inside = stretchBefore_ > first && stretchBefore_ < end;
        // With breaks {0, 2} and the stretch before group 2, the first line gets its stretch at
        // the end and the second at the front, so their groups lean left and right.
        const bool leansRight = stretchBefore_ >= 0 && stretchBefore_ <= first;
        if (leansRight) line->addStretch(1);
        for (int group = first; group < end; ++group) {
            if (inside && group == stretchBefore_) line->addStretch(1);
            for (QWidget* widget : groups_[std::size_t(group)]) line->addWidget(widget);
        }
        if (!inside && !leansRight) line->addStretch(1);
    }
}

void WrappingRow::setGeometry(const QRect& rect) {
    const QMargins margins = contentsMargins();
    const std::vector<int> breaks = Breaks(rect.width() - margins.left() - margins.right());
    if (breaks != breaks_) Place(breaks);
    QVBoxLayout::setGeometry(rect);
}

QSize WrappingRow::minimumSize() const {
    int widest = 0;
    for (const std::vector<QWidget*>& group : groups_) widest = std::max(widest, GroupWidth(group));
    const QMargins margins = contentsMargins();
    return {widest + margins.left() + margins.right(), QVBoxLayout::minimumSize().height()};
}

int WrappingRow::LineCount() const { return int(breaks_.size()); }

}  // namespace kavo::host::linux_client
