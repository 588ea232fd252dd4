/*
 * Paints table cells by one of three routes: from a kept layout, through the style when the model
 * brings its own font, or through the shared text cache. paint tries the kept layout first and
 * only on a miss has initStyleOption ask the model for its roles. A cell with a background brush
 * leaves its layout behind, so a later repaint with nothing else changed asks the model for the
 * background alone. The caches are mutable because the painting methods are const.
 */
#include "host/linux_client/processes/process_cell_delegate.h"

#include <QApplication>
#include <QStyle>
#include <array>

namespace kavo::host::linux_client {

namespace {

// Positions in the roles array of initStyleOption. The order here must match that array's
// initialisers, or a result would be read as another role.
enum Role : std::size_t {
    font,
    alignment,
    foreground,
    checkState,
    decoration,
    display,
    background
};

bool Present(const QVariant& value) { return value.isValid() && !value.isNull(); }

}  // namespace

ProcessCellDelegate::ProcessCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {
    // The right-aligned columns hold figures; a narrowed one keeps its unit.
    text_.SetKeepsUnits(true);
}

void ProcessCellDelegate::initStyleOption(QStyleOptionViewItem* option,
                                          const QModelIndex& index) const {
    std::array<QModelRoleData, 7> roles = {
        QModelRoleData(Qt::FontRole),       QModelRoleData(Qt::TextAlignmentRole),
        QModelRoleData(Qt::ForegroundRole), QModelRoleData(Qt::CheckStateRole),
        QModelRoleData(Qt::DecorationRole), QModelRoleData(Qt::DisplayRole),
        QModelRoleData(Qt::BackgroundRole)};
    index.multiData(roles);
    // Check boxes and icons are the standard delegate's to fill; no process cell has them.
    if (Present(roles[checkState].data()) || Present(roles[decoration].data())) {
        QStyledItemDelegate::initStyleOption(option, index);
        return;
    }
    if (const QVariant& value = roles[font].data(); Present(value)) {
        // Attributes the model's font leaves unset come from the view's font. The metrics must be
        // renewed with it, or the text would be measured in the old font.
        option->font = qvariant_cast<QFont>(value).resolve(option->font);
        option->fontMetrics = QFontMetrics(option->font);
    }
    if (const QVariant& value = roles[alignment].data(); Present(value)) {
        option->displayAlignment = value.metaType() == QMetaType::fromType<Qt::Alignment>()
                                       ? value.value<Qt::Alignment>()
                                       : Qt::Alignment(value.toInt());
    }
    if (const QVariant& value = roles[foreground].data(); value.canConvert<QBrush>())
        option->palette = TextPalette(option->palette, qvariant_cast<QBrush>(value));
    option->index = index;
    if (const QVariant& value = roles[display].data(); Present(value)) {
        option->features |= QStyleOptionViewItem::HasDisplay;
        option->text = displayText(value, option->locale);
    }
    option->backgroundBrush = qvariant_cast<QBrush>(roles[background].data());
    // No style animations inside item views, as the standard delegate does.
    option->styleObject = nullptr;
}

const QPalette& ProcessCellDelegate::TextPalette(const QPalette& palette,
                                                 const QBrush& brush) const {
    // The key compared is that of the incoming palette, not of the recoloured copy, whose own key
    // changes with setBrush.
    if (!textPaletteKnown_ || textPaletteSource_ != palette.cacheKey() ||
        textPaletteBrush_ != brush) {
        textPalette_ = palette;
        textPalette_.setBrush(QPalette::Text, brush);
        textPaletteSource_ = palette.cacheKey();
        textPaletteBrush_ = brush;
        textPaletteKnown_ = true;
    }
    return textPalette_;
}

void ProcessCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    // Must come before any stamp is taken or compared, since both read modelChanges_.
    modelChanges_.Follow(index.model(), const_cast<ProcessCellDelegate*>(this));
    // A highlighted or exiting row repaints many times a second as its ground fades.
    if (!kept_.isEmpty() && PaintKept(painter, option, index)) return;
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const quint64 key = KeptCellKey(index);
    // Group rows bring a bold font of their own; the kept texts are shaped in the table's font,
    // and alternating fonts would start the cache afresh twice per repaint.
    if (opt.font != option.font) {
        kept_.remove(key);
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
    }
    if (opt.backgroundBrush.style() != Qt::NoBrush && CachedItemText::Handles(opt)) {
        KeptCell cell;
        if (text_.LayOut(opt, cell.item)) {
            CachedItemText::PaintLaidOut(painter, opt.rect, opt.backgroundBrush, cell.item);
            // A full cache is emptied whole instead of dropping single entries; the cells still
            // fading are laid out again at their next paint.
            if (kept_.size() >= kKeptCells) kept_.clear();
            cell.parent = index.internalId();
            // Stamp, rectangle and widget are taken from the option as the view passed it, not
            // from the filled opt: PaintKept compares them before initStyleOption has run.
            cell.stamp = KeptCellStamp::Of(option, modelChanges_);
            cell.rect = option.rect;
            cell.widget = option.widget;
            kept_.insert(key, std::move(cell));
            return;
        }
    }
    // Reached when the cell has no background or could not be laid out, so a layout left from an
    // earlier paint no longer stands for it.
    if (!kept_.isEmpty()) kept_.remove(key);
    text_.PaintItem(painter, opt);
}

bool ProcessCellDelegate::PaintKept(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const auto found = kept_.constFind(KeptCellKey(index));
    if (found == kept_.cend()) return false;
    const KeptCell& cell = *found;
    if (cell.parent != index.internalId() || !cell.stamp.Holds(option, modelChanges_) ||
        cell.rect != option.rect || cell.widget != option.widget)
        return false;
    // The ground is what fades: the one role asked again.
    const QBrush ground = qvariant_cast<QBrush>(index.data(Qt::BackgroundRole));
    // A background that has gone sends the cell down the full path in paint, which also drops its
    // kept layout.
    if (ground.style() == Qt::NoBrush) return false;
    CachedItemText::PaintLaidOut(painter, option.rect, ground, cell.item);
    ++keptPaints_;
    return true;
}

}  // namespace kavo::host::linux_client
