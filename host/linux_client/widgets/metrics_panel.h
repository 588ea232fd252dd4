#pragma once

#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "host/linux_client/widgets/detail_pane_widget.h"

class QGridLayout;

namespace kavo::host::linux_client {

class ElidedLabel;
class MetricsPanelWidget;

// A headline figure: a small caption above a large value, in a container of their own.
struct MetricsTile {
    QWidget* container = nullptr;
    ElidedLabel* caption = nullptr;
    ElidedLabel* value = nullptr;
};

// A detail line: "label:" beside its value.
struct MetricsLine {
    ElidedLabel* label = nullptr;
    ElidedLabel* value = nullptr;
};

// The panel's top-level layout; it answers size questions from the panel's own rules so the
// panel's height follows its width.
class MetricsPanelBoxLayout : public QVBoxLayout {
  public:
    explicit MetricsPanelBoxLayout(MetricsPanelWidget* panel);

    QSize minimumSize() const override;
    QSize maximumSize() const override;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    int minimumHeightForWidth(int width) const override;

  private:
    MetricsPanelWidget* panel_;
};

// The figures block of the Performance page: headline tiles in 2 or 4 columns and
// detail lines in 1 or 2 pairs, both following the panel's width.
class MetricsPanelWidget : public QWidget {
  public:
    explicit MetricsPanelWidget(QWidget* parent = nullptr);

    void SetRows(const std::vector<LabelValueRow>& tiles, const std::vector<LabelValueRow>& lines);
    void Clear();

    int MinimumWidth() const;
    int PreferredWidth() const;
    int HeightForWidth(int width) const;
    int TileHeight() const;
    int LineHeight() const;
    int TileColumnsForWidth() const;
    int LinePairsForWidth() const;

    const std::vector<MetricsTile>& Tiles() const { return tiles_; }
    const std::vector<MetricsLine>& Lines() const { return lines_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void EnsureTiles(std::size_t count);
    void EnsureLines(std::size_t count);
    bool RefreshSpacing();
    void ApplyTileSpacing();
    void RelayoutTiles();
    void RelayoutLines();

    MetricsPanelBoxLayout* box_ = nullptr;
    QGridLayout* tileGrid_ = nullptr;
    QGridLayout* lineGrid_ = nullptr;
    std::vector<MetricsTile> tiles_;
    std::vector<MetricsLine> lines_;
    std::size_t tileCount_ = 0;
    std::size_t lineCount_ = 0;
    int tileColumns_ = 0;
    int linePairs_ = 0;
    // Design px of the line label column: 118, or the longest label shown when that is wider.
    static constexpr int kDefaultLabelColumnWidth = 118;
    int LabelColumnWidthFor(const std::vector<LabelValueRow>& lines) const;
    int labelColumnWidth_ = kDefaultLabelColumnWidth;
};

}  // namespace kavo::host::linux_client
