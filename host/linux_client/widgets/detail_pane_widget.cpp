/*
 * Paints label and value pairs in columns and shows a tooltip for a value too long for its place.
 * Painting and tooltip handling both get their rectangles from the same placement function,
 * computed afresh from the current rows, pane size and UI scale, so the hit areas match what is
 * drawn. The placement is a prefix of the rows, so one index serves both lists. The fonts come
 * from the application font, not the widget's own.
 */
#include "host/linux_client/widgets/detail_pane_widget.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/painting.h"
#include "host/linux_client/widgets/plain_text.h"

namespace kavo::host::linux_client {

namespace {

int DetailPanePixels(double designPixels) {
    return int(std::lround(designPixels * CurrentDesignMetrics().uiScale));
}

QFont DetailPaneLabelFont() {
    QFont font = QApplication::font();
    // A font sized in pixels reports a point size of -1 and is left as it is; otherwise labels are
    // one design point smaller than values.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() - CurrentDesignMetrics().uiScale);
    return font;
}

struct DetailPaneRowPlace {
    QRect label;
    QRect value;
};

// The label column: 96 design px, or the widest label with its colon when that is wider, as
// long as the value keeps its minimum room in the narrowest column.
int DetailPaneLabelColumn(const std::vector<LabelValueRow>& rows) {
    const QFontMetrics metrics(DetailPaneLabelFont());
    int widest = 0;
    for (const LabelValueRow& row : rows)
        widest = std::max(widest, metrics.horizontalAdvance(row.label + QLatin1Char(':')));
    // At scale 1 this is 230 - 6 - 40 = 184, so a widest label of 120 gives a column of 120, and
    // one of 250 gives 184 and is elided when painted.
    const int most = DetailPanePixels(230) - DetailPanePixels(6) - DetailPanePixels(40);
    return std::max(DetailPanePixels(96), std::min(widest, most));
}

// Where each row goes: down a column, then across. Stops at the first row whose column would
// leave the value too little room; that row and all later ones are not shown.
std::vector<DetailPaneRowPlace> DetailPanePlaceRows(const std::vector<LabelValueRow>& rows,
                                                    const QSize& size) {
    const std::size_t rowCount = rows.size();
    const int labelColumn = DetailPaneLabelColumn(rows), top = DetailPanePixels(10),
              rowHeight = std::max(DetailPanePixels(19), 1), bottom = DetailPanePixels(8),
              side = DetailPanePixels(16), minimumColumn = DetailPanePixels(230),
              minimumValue = DetailPanePixels(40), gap = DetailPanePixels(6);
    const int W = size.width(), H = size.height();
    // At least one row per column, even in a pane too low for it, which also keeps the divisions
    // below from dividing by zero. A height of 104 at scale 1 gives (104 - 10 - 8) / 19 = 4 rows.
    const int perColumn = std::max((H - top - bottom) / rowHeight, 1);
    // Rounds up: six rows at four per column need two columns.
    const int columns = int((rowCount + perColumn - 1) / perColumn);
    // The columns share the width between the side margins but do not shrink below the minimum, so
    // together they can be wider than the pane. Two columns in a width of 800 get 384 each; in 400
    // they get 230 instead of 184.
    const int columnWidth = columns > 0 ? std::max((W - 2 * side) / columns, minimumColumn) : 0;
    std::vector<DetailPaneRowPlace> places;
    for (std::size_t i = 0; i < rowCount; ++i) {
        const int x = side + columnWidth * int(i / perColumn);
        const int y = top + rowHeight * int(i % perColumn);
        // x never decreases from one row to the next, so once a row fails, all later ones would
        // too.
        if (W < x + labelColumn + minimumValue) break;
        const int vx = x + labelColumn + gap;
        // The right margin can cut the value short: in a width of 400 with a label column of 96,
        // the second column starts at 246 and its value at 348, leaving 36 pixels instead of 128.
        const int valueWidth =
            std::max(std::min(columnWidth - labelColumn - gap, W - side - vx), 1);
        places.push_back(
            {QRect(x, y, labelColumn, rowHeight), QRect(vx, y, valueWidth, rowHeight)});
    }
    return places;
}

}  // namespace

DetailPaneWidget::DetailPaneWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DetailPane"));
    MarkPaintedWidget(this);
    // Every paint fills the whole pane; over a see-through ground the style sheet lifts this.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(QWidget::tr("Selection details"));
}

void DetailPaneWidget::SetEntries(std::vector<LabelValueRow> rows) {
    // Clear comes through here too, so clearing an empty pane does not repaint.
    if (rows == entries_) return;
    entries_ = std::move(rows);
    update();
}

void DetailPaneWidget::Clear() { SetEntries({}); }

int DetailPaneWidget::LabelColumnWidth() const { return DetailPaneLabelColumn(entries_); }

// The vertical size policy is fixed, so this height is the one layouts give the pane: room for
// four rows at scale 1. The width is one minimum column.
QSize DetailPaneWidget::sizeHint() const { return {DetailPanePixels(230), DetailPanePixels(104)}; }

QSize DetailPaneWidget::minimumSizeHint() const { return sizeHint(); }

void DetailPaneWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    // The opaque paint attribute means Qt does not clear the background first, so this fill has to
    // cover the whole pane before anything else is drawn.
    painter.fillRect(rect(), colours.color(QPalette::Window));
    painter.setPen(QPen(colours.color(QPalette::Mid), 1, Qt::SolidLine));
    painter.drawLine(QPoint(0, 0), QPoint(width(), 0));
    if (entries_.empty()) {
        painter.setPen(colours.color(QPalette::PlaceholderText));
        painter.drawText(rect(), Qt::AlignCenter,
                         QWidget::tr("Select a single entry for detail information."));
        return;
    }
    const QFont labelFont = DetailPaneLabelFont();
    const QFont valueFont = QApplication::font();
    const QFontMetrics labelMetrics(labelFont), valueMetrics(valueFont);
    const auto places = DetailPanePlaceRows(entries_, size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto& place = places[i];
        painter.setFont(labelFont);
        painter.setPen(colours.color(QPalette::PlaceholderText));
        painter.drawText(place.label, Qt::AlignLeft | Qt::AlignVCenter,
                         labelMetrics.elidedText(entries_[i].label + QLatin1Char(':'),
                                                 Qt::ElideRight, place.label.width()));
        painter.setFont(valueFont);
        painter.setPen(colours.color(QPalette::Text));
        // Elided in the middle, so both the start and the end of a long value stay readable.
        painter.drawText(
            place.value, Qt::AlignLeft | Qt::AlignVCenter,
            valueMetrics.elidedText(entries_[i].value, Qt::ElideMiddle, place.value.width()));
    }
}

bool DetailPaneWidget::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QFontMetrics valueMetrics(QApplication::font());
    const auto places = DetailPanePlaceRows(entries_, size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!places[i].value.contains(help->pos())) continue;
        const QString& full = entries_[i].value;
        // Uses the font, elide mode and width of the painting code, so the text comes back
        // unchanged exactly when the value was drawn in full; no tooltip is needed then.
        if (valueMetrics.elidedText(full, Qt::ElideMiddle, places[i].value.width()) == full) break;
        // The tooltip is tied to the value's rectangle and goes away when the pointer leaves it.
        QToolTip::showText(help->globalPos(), PlainToolTip(full), this, places[i].value);
        return true;
    }
    // Reached over a label, empty space or a value shown in full: a tooltip left from another row
    // is taken down, and the ignored event can go on to the parent.
    QToolTip::hideText();
    event->ignore();
    return true;
}

}  // namespace kavo::host::linux_client
