#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QStaticText>
#include <QString>
#include <QStyledItemDelegate>
#include <cstdint>
#include <functional>
#include <vector>

#include "host/linux_client/widgets/glow_painting.h"

namespace kavo::host::linux_client {

// One tile of the processor or GPU-engine grid, scaled into the plot rectangle it was asked for.
struct CoreTileGraph {
    QPainterPath series_path;
    QPainterPath kernel_path;
    QPointF caret;
    bool caret_visible = false;
    QPointF kernel_caret;
    bool kernel_caret_visible = false;
    QColor series_color;
    QString title;
    std::vector<double> grid_x;
    double glow = 1.0;
};

// One tile of a processor or GPU-engine grid: optional title header and a small graph.
class CpuCoreGridDelegate : public QStyledItemDelegate {
  public:
    using TileGraph = std::function<CoreTileGraph(int row, const QRectF& plot)>;
    CpuCoreGridDelegate(QObject* parent, TileGraph tileGraph);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // How many times a tile's ground and outline were drawn afresh rather than reused.
    std::size_t TileFrameBuildCount() const { return tileFrameBuilds_; }
    // How many times a tile's frame with its title and first grid line was drawn afresh.
    std::size_t TileLookBuildCount() const { return tileLookBuilds_; }

  private:
    // A tile's rounded ground and outline, which change only with its size and colours.
    struct TileFrame {
        QSize size;
        double devicePixelRatio = 0;
        QColor fill, outline;
        // The solid ground the frame is composed over, opaque; invalid when it is kept clear
        // and composed over whatever lies under it on each paint.
        QColor ground;
        // The plot's horizontal grid lines below its first, when they are in the image: the
        // plot relative to the cell, and their colour. An invalid colour: none are.
        QRectF plot;
        QColor gridRows;
        QImage image;
    };
    // A tile's title, elided to its width and laid out once; kept when its glyphs all come
    // from its font, else drawn by drawText.
    struct TileTitle {
        QString text;
        int width = -1;
        QFont font;
        QStaticText laidOut;
        bool kept = false;
        double lineHeight = 0;
    };
    const QImage& Frame(const QRect& cell, const QRectF& tile, double devicePixelRatio,
                        const QColor& fill, const QColor& outline, const QColor& ground,
                        const QRectF& plot, const QColor& gridRows) const;
    const TileTitle& Title(int row, const QString& title, int width, const QFont& font,
                           const QPaintDevice* device) const;
    static void DrawTitle(QPainter* painter, const TileTitle& title, const QRectF& area,
                          const QColor& color);
    // A tile's kept frame over a solid ground with what else on it does not move: its title
    // and the plot's first grid line. Null when the title cannot be drawn there as on the
    // surface painted.
    struct TileLook {
        qint64 frameKey = 0;
        bool titled = false;
        QRectF plot;  // relative to the cell, as the title's area
        QColor grid;
        QString text;
        QFont font;
        bool keptText = false;
        double lineHeight = 0;
        QColor titleColor;
        QRectF titleArea;
        QImage image;
    };
    const QImage* Look(int row, const QRect& cell, const QImage& frame, const TileTitle* title,
                       const QRectF& titleArea, const QColor& titleColor, const QRectF& plot,
                       const QColor& grid, const QPaintDevice* device) const;

    TileGraph tileGraph_;
    // Every tile's graph repaints with the timeline, many times a second; its frame and title
    // do not.
    mutable GlowingPathLayer glow_;
    mutable ValueCaretStamps carets_;
    mutable std::vector<TileFrame> frames_;
    mutable std::vector<TileTitle> titles_;
    mutable std::vector<TileLook> looks_;
    mutable std::size_t tileFrameBuilds_ = 0;
    mutable std::size_t tileLookBuilds_ = 0;
};

}  // namespace kavo::host::linux_client
