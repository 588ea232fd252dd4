#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPainterPath>
#include <QPersistentModelIndex>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QRegion>
#include <QStaticText>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "host/linux_client/widgets/cached_item_text.h"
#include "host/linux_client/widgets/glow_painting.h"

class QAbstractItemView;
class QPaintEvent;
class QTableView;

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

// Counts every change a model announces, from when it is first followed; following another
// model counts as one. Kept drawings compare the count to tell whether they still hold.
class ModelChangeCounter {
  public:
    // Follows `model`, with `receiver` owning the connections.
    void Follow(const QAbstractItemModel* model, QObject* receiver);
    std::uint64_t Count() const { return count_; }
    const QAbstractItemModel* Followed() const { return followed_; }

  private:
    QPointer<const QAbstractItemModel> followed_;
    std::uint64_t count_ = 0;
};

// Rows of the navigation rail, painted the standard way.
class NavigationDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// An enabled/disabled box from the cell's user-role value: 1 checked, 0 empty, anything else a
// dash for an unknown state.
class EnabledStateDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The cells carry a check state for screen readers only: Qt's own check box is neither
    // drawn, measured nor toggled, since the box painted here and the page's action own it.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// The check state (Qt::CheckStateRole) an enabled-state cell of value `state` (1 on, 0 off)
// tells a screen reader: the box it paints. Nothing for an unknown state.
QVariant EnabledStateCheck(int state);

// The same box for services; a left click on it asks the page to start or stop the row.
class ServiceToggleDelegate : public EnabledStateDelegate {
  public:
    ServiceToggleDelegate(QObject* parent, std::function<void(int row)> toggle);
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

  private:
    std::function<void(int)> toggle_;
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

// A row of the Summary top table with a rounded band behind it while its rank glows.
class RankGlowDelegate : public QStyledItemDelegate {
  public:
    RankGlowDelegate(QObject* parent, std::function<QColor(int row)> glowColor);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // Kept per text: the table fits its columns to their contents on every sample.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Texts the delegate keeps shaped at most.
    static constexpr qsizetype kRankGlowKeptTexts = 384;
    // How many texts are kept shaped now.
    qsizetype KeptTexts() const { return text_.Count(); }
    // How many glowing cells are kept as two renderings to mix.
    qsizetype KeptGlowCells() const { return glowCells_.size(); }
    // How many glowing cells were painted from their kept renderings with no look at the model.
    std::size_t KeptGlowPaints() const { return keptGlowPaints_; }
    // How many glowing cells were mixed straight onto the surface being painted.
    std::size_t GlowCellsMixedInPlace() const { return mixedInPlace_; }
    // How far inside a row `rowHeight` tall its glow band lies, above and below: the band is
    // one line of text, `textHeight`, plus a pixel above and below, centred in the row.
    static int BandInset(int rowHeight, int textHeight);
    // Watches `view`'s viewport, whose cells this delegate paints: a repaint that covers only
    // the bands announced by `ExpectGlowStep` is then mixed from the kept cells alone, without
    // the view's pass over its cells and the ground laid under them first.
    void FollowView(QTableView* view);
    // The rows' bands a step of the fade is about to repaint, in viewport coordinates.
    void ExpectGlowStep(const QRegion& bands);
    // How many repaints of the followed viewport were such steps.
    std::size_t DirectGlowSteps() const { return directGlowSteps_; }

  private:
    class GlowStepFilter;
    // Handles a paint of the followed viewport; true when it painted the whole of it.
    bool PaintViewport(const QPaintEvent& event);
    // Paints `region` of the followed viewport from the kept cells; false, having painted
    // nothing, when a cell in it is not kept as it now is.
    bool PaintGlowStep(QPainter& painter, const QRegion& region, const QColor& ground);
    // How much of each pixel the band's rounded ends cover, per band height: the same shape
    // ends every band, and a shape costs more to fill than its few pixels.
    struct BandEnds {
        int height = -1;
        std::vector<std::uint8_t> left, right;  // column by column, top to bottom
        QImage scratch;                         // the end in the band's colour
    };
    const BandEnds& EndsFor(int height) const;
    // Paints the slice of the row's band `whole` that falls in `item`'s cell.
    void PaintBandSlice(QPainter* painter, const QStyleOptionViewItem& item, const QBrush& band,
                        const QRectF& whole) const;
    // Paints a glowing cell of a table whose viewport lays one solid opaque ground under its
    // cells from the cell's two kept renderings; false when the cell cannot be painted so.
    bool PaintMixedGlowCell(QPainter* painter, const QStyleOptionViewItem& item,
                            const QModelIndex& index, const QColor& glow,
                            const QRectF& whole) const;
    // The same from the kept renderings alone, when nothing the cell was drawn from has changed
    // since: neither the model, nor what the view hands the cell, nor the band's place.
    bool PaintKeptGlowCell(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const;
    // The row's band behind a cell of `table`, from the columns' places and the text's height.
    static QRectF RowBand(const QStyleOptionViewItem& option, int textHeight);

    // A glowing cell painted over its ground with no band and with the band fully opaque.
    // Every pixel of the cell at a band strength in between lies on the line between the two,
    // so each step of a fade mixes them rather than laying out the band and the text again.
    struct GlowCell {
        QString text;
        QFont font;
        QRgb textColor = 0, glow = 0, ground = 0;
        Qt::Alignment alignment;
        QSize size;
        QRectF band;  // the row's band, from the cell's top left
        QImage none, full;
        // The rows where the two differ or hold more than the ground: the others are the
        // viewport's ground, which lies there already.
        int firstRow = 0, rows = 0;
        GlowMixRows mixRows;
        // What the view handed the cell and the model's change count when it was drawn.
        std::uint64_t modelChanges = 0;
        QStyle::State state;
        QStyleOptionViewItem::ViewItemFeatures features;
        qint64 paletteKey = 0;
        QFont viewFont;
        int textHeight = 0;
        bool keyed = false;
    };
    // Draws `cell` mixed at `alpha` with its top left at `at`.
    void DrawMixed(QPainter* painter, const GlowCell& cell, const QPoint& at, int alpha) const;
    std::function<QColor(int)> glowColor_;
    // The table repaints its rows on every sample.
    CachedItemText text_;
    mutable BandEnds ends_;
    // By row and column; a cell leaves when it stops glowing.
    mutable QHash<quint64, GlowCell> glowCells_;
    mutable QImage mixed_;
    // Counts from the first cell painted on.
    mutable ModelChangeCounter modelChanges_;
    mutable std::size_t keptGlowPaints_ = 0;
    mutable std::size_t mixedInPlace_ = 0;
    QPointer<QTableView> view_;
    QPointer<QObject> stepFilter_;
    QRegion expectedSteps_;
    struct StepCell {
        const GlowCell* cell;
        QPoint at;
        int alpha;
    };
    std::vector<StepCell> stepCells_;  // kept from step to step for its storage
    std::size_t directGlowSteps_ = 0;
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

// The switch binding of the Services table: a click on the current row's box runs `toggle`;
// clicks on other rows are ignored, so a stray click never starts or stops another service.
std::function<void(int row)> ToggleWhenCurrentRow(const QAbstractItemView* view,
                                                  std::function<void()> toggle);

// Repaints what moves with the timeline in `view`: the graphs of a device list, the tiles of a
// core grid, the whole viewport of any other view.
void RepaintTimeline(QAbstractItemView& view);

// How strongly graph glows follow the colour strength: linear to 1, then at most 20 % more.
double GlowStrengthFactor(double colorStrength);

}  // namespace kavo::host::linux_client
