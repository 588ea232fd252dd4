/*
 * Shows label and value pairs as a grid of tiles above a grid of lines, and rearranges both as the
 * panel's width or the scale changes. SetRows fills a pool of widgets that grows but does not
 * shrink, then rebuilds the grids; resizeEvent rebuilds them only when a column count or the
 * spacing changes. The custom box layout hands size questions back to the panel, which computes
 * them from row counts, fonts and design pixels. Those sums repeat the widths, gaps and thresholds
 * used for placing, so the two sides must be changed together.
 */
#include "host/linux_client/widgets/metrics_panel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/store_if_changed.h"

namespace kavo::host::linux_client {

namespace {

double MetricsPanelScale() { return CurrentDesignMetrics().uiScale; }

int MetricsPanelPixels(double designPixels) {
    return int(std::lround(designPixels * MetricsPanelScale()));
}

// The inverse of MetricsPanelPixels up to rounding, so width thresholds can be compared in design
// pixels: 930 pixels at scale 1.5 are 620. A scale of zero or less counts as 1, which avoids a
// division by zero.
int MetricsPanelDesignWidth(int pixels) {
    const double s = MetricsPanelScale();
    return int(std::lround(pixels / (s > 0 ? s : 1.0)));
}

QFont MetricsPanelFontAt(double points) {
    QFont font = QApplication::font();
    if (points > 0) font.setPointSizeF(points);
    return font;
}

// The application font one scaled point smaller, as captions and lines use it.
QFont MetricsPanelSmallFont() {
    QFont font = QApplication::font();
    // pointSizeF is -1 for a font sized in pixels; such a font keeps its size.
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() - MetricsPanelScale());
    return font;
}

// Deletes only the layout items; the widgets stay alive with their parent and can be added again.
// Column stretches and minimum widths also survive in the grid, so both relayout methods set them
// anew for every column.
void MetricsPanelClearGrid(QGridLayout* grid) {
    while (QLayoutItem* item = grid->takeAt(0)) delete item;
}

}  // namespace

MetricsPanelBoxLayout::MetricsPanelBoxLayout(MetricsPanelWidget* panel)
    : QVBoxLayout(panel), panel_(panel) {}

QSize MetricsPanelBoxLayout::minimumSize() const {
    const int w = panel_->MinimumWidth();
    return {w, panel_->HeightForWidth(w)};
}

QSize MetricsPanelBoxLayout::maximumSize() const { return {QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX}; }

QSize MetricsPanelBoxLayout::sizeHint() const {
    const int w = panel_->PreferredWidth();
    return {w, panel_->HeightForWidth(w)};
}

bool MetricsPanelBoxLayout::hasHeightForWidth() const { return true; }

int MetricsPanelBoxLayout::heightForWidth(int width) const { return panel_->HeightForWidth(width); }

// Equal to heightForWidth because the rows cannot be squeezed below their text height.
int MetricsPanelBoxLayout::minimumHeightForWidth(int width) const {
    return panel_->HeightForWidth(width);
}

MetricsPanelWidget::MetricsPanelWidget(QWidget* parent) : QWidget(parent) {
    box_ = new MetricsPanelBoxLayout(this);
    box_->setContentsMargins(0, 0, 0, 0);
    tileGrid_ = new QGridLayout;
    tileGrid_->setContentsMargins(0, 0, 0, 0);
    lineGrid_ = new QGridLayout;
    lineGrid_->setContentsMargins(0, 0, 0, 0);
    // Reads the spacing of the box and both grids, so all three must exist by now.
    RefreshSpacing();
    box_->addLayout(tileGrid_, 0);
    box_->addLayout(lineGrid_, 0);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void MetricsPanelWidget::SetRows(const std::vector<LabelValueRow>& tiles,
                                 const std::vector<LabelValueRow>& lines) {
    EnsureTiles(tiles.size());
    EnsureLines(lines.size());
    tileCount_ = tiles.size();
    lineCount_ = lines.size();
    // Runs over the whole pool, which may be longer than the new rows: surplus tiles are hidden,
    // and the continue keeps them from indexing past the end of the input.
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        const bool shown = i < tileCount_;
        tiles_[i].container->setVisible(shown);
        if (!shown) continue;
        tiles_[i].caption->SetFullText(tiles[i].label);
        tiles_[i].value->SetFullText(tiles[i].value);
    }
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const bool shown = i < lineCount_;
        lines_[i].label->setVisible(shown);
        lines_[i].value->setVisible(shown);
        if (!shown) continue;
        lines_[i].label->SetFullText(lines[i].label + QLatin1Char(':'));
        lines_[i].value->SetFullText(lines[i].value);
    }
    // Must be set before RelayoutLines, which uses it both to choose the number of pairs and to
    // size the label columns.
    labelColumnWidth_ = LabelColumnWidthFor(lines);
    if (RefreshSpacing()) ApplyTileSpacing();
    // Zero is not a count the width rules return, so both relayouts below run even at an unchanged
    // width. They have to, since the number of rows may have changed.
    tileColumns_ = 0;
    linePairs_ = 0;
    RelayoutTiles();
    RelayoutLines();
    // New rows can change the height without any resize, so the parent layout is told to ask for
    // the sizes again.
    updateGeometry();
}

void MetricsPanelWidget::Clear() { SetRows({}, {}); }

int MetricsPanelWidget::LabelColumnWidthFor(const std::vector<LabelValueRow>& lines) const {
    // A label is a fixed word: the column widens to the longest one rather than cut it.
    const QFontMetrics metrics(MetricsPanelSmallFont());
    int widest = 0;
    for (const LabelValueRow& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line.label + QLatin1Char(':')));
    // Measured in real pixels with one to spare, then converted to design pixels and rounded up.
    // At scale 1.25 a widest label of 149 gives 150 / 1.25 = 120, which beats the default of 118.
    // The 0.01 floor keeps a zero scale from dividing by zero.
    return std::max(kDefaultLabelColumnWidth,
                    int(std::ceil((widest + 1) / std::max(MetricsPanelScale(), 0.01))));
}

void MetricsPanelWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A changed spacing means the scale has changed, and the columns' minimum widths depend on it
    // too, so both grids are rebuilt even if their column counts stay the same.
    if (RefreshSpacing()) {
        ApplyTileSpacing();
        tileColumns_ = 0;
        linePairs_ = 0;
    }
    RelayoutTiles();
    RelayoutLines();
}

void MetricsPanelWidget::EnsureTiles(std::size_t count) {
    const double s = MetricsPanelScale();
    const double base = CurrentDesignMetrics().basePointSize;
    while (tiles_.size() < count) {
        auto* container = new QWidget(this);
        auto* column = new QVBoxLayout(container);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(MetricsPanelPixels(2));
        auto* caption = new ElidedLabel(container);
        // Ignored keeps a long text from widening its column; the grid's stretch and minimum
        // widths alone decide the width.
        caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        caption->setForegroundRole(QPalette::PlaceholderText);
        caption->setProperty("kavoBodyRelativePoints", -1.0);
        caption->setFont(MetricsPanelFontAt((base - 1) * s));
        auto* value = new ElidedLabel(container);
        value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        value->setForegroundRole(QPalette::WindowText);
        value->setProperty("kavoDesignPointSize", 12.0);
        value->setFont(MetricsPanelFontAt(12 * s));
        column->addWidget(caption);
        column->addWidget(value);
        tiles_.push_back({container, caption, value});
    }
}

void MetricsPanelWidget::EnsureLines(std::size_t count) {
    const double s = MetricsPanelScale();
    const double base = CurrentDesignMetrics().basePointSize;
    while (lines_.size() < count) {
        MetricsLine line{new ElidedLabel(this), new ElidedLabel(this)};
        for (ElidedLabel* label : {line.label, line.value}) {
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            label->setProperty("kavoBodyRelativePoints", -1.0);
            label->setFont(MetricsPanelFontAt((base - 1) * s));
        }
        line.label->setForegroundRole(QPalette::PlaceholderText);
        line.value->setForegroundRole(QPalette::WindowText);
        lines_.push_back(line);
    }
}

// Returns whether any spacing differed from the current scale's values, which callers take as the
// sign to refresh the tiles' inner spacing as well. Comparing first avoids invalidating the
// layouts on every resize.
bool MetricsPanelWidget::RefreshSpacing() {
    const int box = MetricsPanelPixels(8), tileH = MetricsPanelPixels(18),
              tileV = MetricsPanelPixels(8), lineH = MetricsPanelPixels(8),
              lineV = MetricsPanelPixels(3);
    if (box_->spacing() == box && tileGrid_->horizontalSpacing() == tileH &&
        tileGrid_->verticalSpacing() == tileV && lineGrid_->horizontalSpacing() == lineH &&
        lineGrid_->verticalSpacing() == lineV)
        return false;
    box_->setSpacing(box);
    tileGrid_->setHorizontalSpacing(tileH);
    tileGrid_->setVerticalSpacing(tileV);
    lineGrid_->setHorizontalSpacing(lineH);
    lineGrid_->setVerticalSpacing(lineV);
    return true;
}

void MetricsPanelWidget::ApplyTileSpacing() {
    for (const MetricsTile& tile : tiles_)
        if (auto* column = tile.container->layout()) column->setSpacing(MetricsPanelPixels(2));
}

int MetricsPanelWidget::TileColumnsForWidth() const {
    return MetricsPanelDesignWidth(width()) >= 620 ? 4 : 2;
}

// Two pairs need two label columns plus 168: two value columns of 72 and the three gaps of 8
// between the four columns. With the default label width of 118 that is 404 design pixels.
int MetricsPanelWidget::LinePairsForWidth() const {
    return 2 * labelColumnWidth_ + 168 <= MetricsPanelDesignWidth(width()) ? 2 : 1;
}

void MetricsPanelWidget::RelayoutTiles() {
    const int columns = TileColumnsForWidth();
    if (!StoreIfChanged(tileColumns_, columns)) return;
    MetricsPanelClearGrid(tileGrid_);
    // Covers all four columns, so that on going from 4 to 2 the unused ones give up their stretch
    // and minimum width.
    for (int c = 0; c < 4; ++c) {
        tileGrid_->setColumnStretch(c, c < columns ? 1 : 0);
        tileGrid_->setColumnMinimumWidth(c, c < columns ? MetricsPanelPixels(120) : 0);
    }
    for (std::size_t j = 0; j < tileCount_; ++j) {
        // A last tile alone in its row takes the rest of the row: "Up time" carries a boot
        // reason that a single column would cut.
        const int column = int(j) % columns;
        // With 7 tiles in 4 columns the last sits in column 2 and spans 2.
        const int span = j + 1 == tileCount_ ? columns - column : 1;
        tileGrid_->addWidget(tiles_[j].container, int(j) / columns, column, 1, span);
    }
}

void MetricsPanelWidget::RelayoutLines() {
    const int pairs = LinePairsForWidth();
    if (!StoreIfChanged(linePairs_, pairs)) return;
    MetricsPanelClearGrid(lineGrid_);
    for (int k = 0; k < 2; ++k) {
        const bool used = k < pairs;
        lineGrid_->setColumnMinimumWidth(2 * k, used ? MetricsPanelPixels(labelColumnWidth_) : 0);
        lineGrid_->setColumnStretch(2 * k, 0);
        lineGrid_->setColumnMinimumWidth(2 * k + 1, used ? MetricsPanelPixels(72) : 0);
        lineGrid_->setColumnStretch(2 * k + 1, used ? 1 : 0);
    }
    for (std::size_t j = 0; j < lineCount_; ++j) {
        // Each pair takes two grid columns, label then value. With two pairs, the line at index 3
        // goes to row 1, columns 2 and 3.
        const int row = int(j) / pairs, column = 2 * (int(j) % pairs);
        lineGrid_->addWidget(lines_[j].label, row, column);
        lineGrid_->addWidget(lines_[j].value, row, column + 1);
    }
}

int MetricsPanelWidget::MinimumWidth() const {
    // Two columns of 120 and the gap of 18 make 258; more tiles need no more, as they wrap at two
    // per row. The 80 below is a value column of 72 and its gap of 8.
    int design = tileCount_ == 0 ? 0 : tileCount_ == 1 ? 120 : 258;
    if (lineCount_ > 0) design = std::max(design, labelColumnWidth_ + 80);
    return MetricsPanelPixels(design);
}

int MetricsPanelWidget::PreferredWidth() const {
    // Three or more tiles ask for 620, the width at which TileColumnsForWidth switches to four
    // columns. Likewise two or more lines ask for the width that lets two pairs stand side by
    // side.
    int design = tileCount_ == 0 ? 0 : tileCount_ == 1 ? 120 : tileCount_ == 2 ? 258 : 620;
    if (lineCount_ > 0) {
        design = std::max(design, labelColumnWidth_ + 80);
        if (lineCount_ >= 2) design = std::max(design, 2 * labelColumnWidth_ + 168);
    }
    return MetricsPanelPixels(design);
}

int MetricsPanelWidget::TileHeight() const {
    const double s = MetricsPanelScale();
    // Caption, inner gap and value, computed from fonts instead of widgets, so it also answers
    // before a tile has been created. The gap of 2 and the 12 point value font match EnsureTiles.
    return QFontMetrics(MetricsPanelSmallFont()).height() + MetricsPanelPixels(2) +
           QFontMetrics(MetricsPanelFontAt(12 * s)).height();
}

int MetricsPanelWidget::LineHeight() const {
    return QFontMetrics(MetricsPanelSmallFont()).height();
}

// Works out the rows for the width it is given instead of using tileColumns_ and linePairs_,
// because a layout may ask about widths the panel does not have. The thresholds repeat those of
// TileColumnsForWidth and LinePairsForWidth.
int MetricsPanelWidget::HeightForWidth(int width) const {
    const int dw = MetricsPanelDesignWidth(width);
    const int gap = MetricsPanelPixels(8);
    const int tiles = int(tileCount_), lines = int(lineCount_);
    int tileBlock = 0;
    if (tiles > 0) {
        const int perRow = dw >= 620 ? 4 : 2;
        // Rounds up: 5 tiles at 4 per row give (5 + 3) / 4 = 2 rows, with one gap between them.
        const int rows = (tiles + perRow - 1) / perRow;
        tileBlock = TileHeight() * rows + gap * (rows - 1);
    }
    if (lines == 0) return tileBlock;
    const int rows = dw >= 2 * labelColumnWidth_ + 168 ? (lines + 1) / 2 : lines;
    const int lineBlock = LineHeight() * rows + MetricsPanelPixels(3) * (rows - 1);
    // The gap counts only between two blocks that are both present.
    return tileBlock > 0 && lineBlock > 0 ? tileBlock + gap + lineBlock : tileBlock + lineBlock;
}

}  // namespace kavo::host::linux_client
