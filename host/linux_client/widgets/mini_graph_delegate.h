#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPainterPath>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QRectF>
#include <QRegion>
#include <QStaticText>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "host/linux_client/widgets/glow_painting.h"
#include "host/linux_client/widgets/model_change_counter.h"

class QAbstractItemView;

namespace kavo::host::linux_client {

// One row of the Performance device list as its painter needs it; the curve, caret and grid
// are already in the coordinates of the inner graph rectangle the row was asked for.
struct DeviceRowGraph {
    QIcon icon;
    QString title;
    QStringList lines;
    QPainterPath line_path;
    double marker_y = 0;
    bool has_marker = false;
    QColor series_color;
    std::vector<double> grid_x;
    double glow = 1.0;
};

// A device row: icon, title, detail lines and a small history graph at the right.
class MiniGraphDelegate : public QStyledItemDelegate {
  public:
    using RowGraph = std::function<DeviceRowGraph(int row, const QRectF& graph)>;
    MiniGraphDelegate(QObject* parent, RowGraph rowGraph);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // How many times a row's texts were elided and laid out afresh rather than reused.
    std::size_t TextLayoutCount() const { return textLayouts_; }

    // What moves with the timeline in `view`'s viewport: every visible row's graph with the
    // reach of its value caret. The icon and texts beside a graph change only with the sample.
    QRegion TimelineRegion(const QAbstractItemView& view) const;

  protected:
    // Notes which part of the viewport it is built with is being repainted, so a row whose icon
    // and texts lie outside it leaves them alone.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // One elided line; kept when its glyphs all come from its font, else drawn by drawText.
    struct RowLine {
        QStaticText laidOut;
        bool kept = false;
    };
    // A row's title and detail lines, elided to the text column and laid out once; they change
    // with the sample, the graph under them many times a second.
    struct RowTexts {
        QString title;
        QStringList lines;
        double width = -1;
        QFont titleFont, detailFont;
        RowLine titleText;
        std::vector<RowLine> lineTexts;
        double titleHeight = 0, lineHeight = 0;
    };
    const RowTexts& Texts(int row, const DeviceRowGraph& item, double width, const QFont& titleFont,
                          const QFont& detailFont) const;
    // What the timeline column was found for.
    struct TimelineKey {
        const QAbstractItemView* view = nullptr;
        QPersistentModelIndex root;
        int rows = 0;
        std::uint64_t modelChanges = 0;
        QRect viewport;
        QPoint scroll;
        int spacing = 0;
        double scale = 0;
        bool operator==(const TimelineKey&) const = default;
    };

    RowGraph rowGraph_;
    QPointer<QWidget> viewport_;
    QRegion paintRegion_;  // of the viewport's paint under way
    // Every row's graph repaints with the timeline, many times a second.
    mutable GlowingPathLayer glow_;
    mutable ValueCaretStamps carets_;
    mutable std::vector<RowTexts> rowTexts_;
    mutable std::size_t textLayouts_ = 0;
    // Any change the model announces may move or resize a row.
    mutable ModelChangeCounter modelChanges_;
    mutable std::optional<TimelineKey> timelineKey_;
    mutable QRect timelineColumn_;
};

}  // namespace kavo::host::linux_client
