#include "host/linux_client/processes/process_tree_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <vector>

namespace kavo::host::linux_client {

namespace {
constexpr qint64 kTypeaheadTimeoutMs = 1200;
}

ProcessTreeView::ProcessTreeView(QWidget* parent) : FocusEventsView<QTreeView>(parent) {
    KeepGroundOpaque();
}

void ProcessTreeView::KeepGroundOpaque() {
    // A style sheet that gives the table a ground of its own turns the viewport's own filling
    // off, and every row the highlight clock repaints then repaints the table's frame and each
    // widget behind it as well. The viewport paints that same ground itself instead and says it
    // is opaque, so a row's repaint stops at the viewport. A ground that is not opaque must let
    // what lies behind it show, and is left to the widgets behind.
    QWidget* area = viewport();
    const bool opaque = area->palette().brush(area->backgroundRole()).isOpaque();
    if (area->testAttribute(Qt::WA_OpaquePaintEvent) != opaque)
        area->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

bool ProcessTreeView::viewportEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
        case QEvent::Polish:
            KeepGroundOpaque();
            break;
        default:
            break;
    }
    return QTreeView::viewportEvent(event);
}

void ProcessTreeView::paintEvent(QPaintEvent* event) {
    QWidget* area = viewport();
    if (area->testAttribute(Qt::WA_OpaquePaintEvent)) {
        QPainter painter(area);
        const QBrush ground = area->palette().brush(area->backgroundRole());
        for (const QRect& rect : event->region()) painter.fillRect(rect, ground);
    }
    // Given a region of several rectangles the tree paints every column of each row that any
    // of them touches, and the highlight clock hands it scattered cells many times a second.
    // Painted a band of rows at a time, each band's rows are drawn in that band's columns only,
    // and each row once; the rest would be clipped away anyway. An animated expansion or a drag
    // draws over the whole view, and keeps the tree's own way.
    const QRegion& region = event->region();
    if (region.rectCount() <= 1 || state() == AnimatingState || state() == DraggingState) {
        QTreeView::paintEvent(event);
        return;
    }
    QRect band;
    const auto paintBand = [&] {
        if (band.isEmpty()) return;
        QPaintEvent part(band);
        QTreeView::paintEvent(&part);
    };
    for (const QRect& rect : region) {
        if (!band.isEmpty() && rect.top() == band.top() && rect.height() == band.height()) {
            band |= rect;
            continue;
        }
        paintBand();
        band = rect;
    }
    paintBand();
}

ProcessTreeView::~ProcessTreeView() = default;

void ProcessTreeView::drawBranches(QPainter* painter, const QRect& rect,
                                   const QModelIndex& index) const {
    // A row with a background of its own (a group row, a highlighted process) carries it under
    // its indentation and branch mark too: the style leaves that strip in the view's base
    // colour, a gap in the middle of the row once the Name column is moved from the first place.
    const QVariant background = index.data(Qt::BackgroundRole);
    QBrush brush;
    if (background.typeId() == QMetaType::QColor) brush = QBrush(background.value<QColor>());
    if (background.typeId() == QMetaType::QBrush) brush = background.value<QBrush>();
    const bool selected = selectionModel() && selectionModel()->isSelected(index);
    if (!selected && brush.style() != Qt::NoBrush) painter->fillRect(rect, brush);
    QTreeView::drawBranches(painter, rect, index);
}

void ProcessTreeView::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QTreeView::keyPressEvent(event);
        return;
    }
    const bool started = test_clock_ ? test_clock_start_ >= 0 : typeahead_clock_.isValid();
    const qint64 elapsed =
        test_clock_ ? test_clock_() - test_clock_start_ : typeahead_clock_.elapsed();
    if (started && elapsed > kTypeaheadTimeoutMs) typeahead_text_.clear();
    const auto restartClock = [this] {
        typeahead_clock_.restart();
        if (test_clock_) test_clock_start_ = test_clock_();
    };
    if (event->key() == Qt::Key_Backspace && !typeahead_text_.isEmpty()) {
        typeahead_text_.chop(1);
        restartClock();
        event->accept();
        return;
    }
    const QString text = event->text();
    if (text.isEmpty() || !text.front().isPrint() ||
        (text.front().isSpace() && typeahead_text_.isEmpty())) {
        QTreeView::keyPressEvent(event);
        return;
    }
    if (!(text.size() == 1 && typeahead_text_.size() == 1 &&
          text.compare(typeahead_text_, Qt::CaseInsensitive) == 0)) {
        typeahead_text_ += text;
    }
    restartClock();

    std::vector<QModelIndex> visible;
    QAbstractItemModel* source = model();
    if (source && source->rowCount() > 0) {
        for (QModelIndex at = source->index(0, 0); at.isValid(); at = indexBelow(at)) {
            visible.push_back(at);
        }
    }
    const QModelIndex current = currentIndex();
    std::size_t start = 0;
    for (std::size_t i = 0; i < visible.size(); ++i) {
        if (current.isValid() && visible[i].row() == current.row() &&
            visible[i].parent() == current.parent()) {
            start = (i + 1) % visible.size();
            break;
        }
    }
    for (std::size_t n = 0; n < visible.size(); ++n) {
        const QModelIndex& candidate = visible[(start + n) % visible.size()];
        if (candidate.data(Qt::AccessibleTextRole)
                .toString()
                .startsWith(typeahead_text_, Qt::CaseInsensitive)) {
            setCurrentIndex(candidate);
            if (selectionModel()) {
                selectionModel()->select(
                    candidate, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            }
            scrollTo(candidate, EnsureVisible);
            event->accept();
            return;
        }
    }
    QApplication::beep();
    event->accept();
}

}  // namespace kavo::host::linux_client
