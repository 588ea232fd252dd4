/*
 * Assembles the small Qt pieces that Summary graphs and panels are made of, and formats their
 * values. The builders return widgets without a parent; the caller puts them into a layout or into
 * MakePanelFrame, and Qt's parent chain owns them from then on. Small texts go through one helper
 * that scales the font by the current uiScale and leaves the unscaled size on the label. Labels
 * that a caller rewrites later come back through out-pointers.
 */
#include "host/linux_client/pages/summary/summary_panel_parts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/marginless_box.h"
#include "host/linux_client/widgets/painting.h"

namespace kavo::host::linux_client {

namespace {

// The property keeps the size before scaling: 8 points at a uiScale of 1.25 give a 10-point font
// and a property of 8. A weight of 0 leaves the label's own weight.
void SummaryPartsSetSmallFont(QLabel* label, double points, int weight) {
    QFont font = label->font();
    if (weight > 0) font.setWeight(QFont::Weight(weight));
    font.setPointSizeF(points * CurrentDesignMetrics().uiScale);
    label->setFont(font);
    label->setProperty("kavoDesignPointSize", points);
}

}  // namespace

// An icon by itself makes no header. `titleOut` is written only for a title that is not empty, so
// the caller's pointer otherwise keeps its old value.
QFrame* MakePanelFrame(QWidget* content, const QString& title, QWidget* trailing,
                       const IconSpec& icon, QLabel** titleOut) {
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("Panel"));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);
    if (trailing || !title.isEmpty()) {
        auto* header = new QWidget(frame);
        auto* row = MarginlessBox<QHBoxLayout>(header, 6);
        if (!icon.isEmpty()) {
            auto* iconLabel = new QLabel(header);
            SetTintedLabelIcon(iconLabel, icon);
            row->addWidget(iconLabel);
        }
        if (!title.isEmpty()) {
            auto* titleLabel = new QLabel(title, header);
            ApplyDisplayHeadingFont(titleLabel, 11.5);
            row->addWidget(titleLabel);
            if (titleOut) *titleOut = titleLabel;
        }
        row->addStretch(1);
        if (trailing) row->addWidget(trailing);
        layout->addWidget(header, 0);
    }
    if (content) layout->addWidget(content, 1);
    return frame;
}

QWidget* MakeLegendEntry(const QString& text, int glyph, const QColor& colour, QLabel** textOut) {
    auto* entry = new QWidget;
    auto* row = MarginlessBox<QHBoxLayout>(entry, 4);
    auto* glyphLabel = new QLabel(entry);
    SetTintedLabelIcon(glyphLabel, MakeGlyphIconSpec(glyph, colour, 14));
    row->addWidget(glyphLabel);
    auto* textLabel = new QLabel(text, entry);
    SummaryPartsSetSmallFont(textLabel, 8.0, 0);
    ApplyDisplayTint(textLabel, colour);
    row->addWidget(textLabel);
    if (textOut) *textOut = textLabel;
    return entry;
}

QWidget* MakeGraphAxisLabels(const QStringList& labels, const QColor& colour,
                             Qt::Alignment alignment) {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    // A throwaway graph supplies the margins, so the labels follow the plot area if GraphWidget
    // changes them.
    const QMarginsF plot = GraphWidget().PlotMargins();
    layout->setContentsMargins(0, int(plot.top()), 0, int(plot.bottom()));
    layout->setSpacing(0);
    for (int i = 0; i < labels.size(); ++i) {
        // Three labels get two equal stretches, which puts 50% midway between 100% and 0%.
        if (i > 0) layout->addStretch(1);
        auto* label = new QLabel(labels[i], column);
        SummaryPartsSetSmallFont(label, 8.0, 500);
        ApplyDisplayTint(label, colour);
        label->setAlignment(alignment | Qt::AlignVCenter);
        layout->addWidget(label);
    }
    // As wide as the widest label in its current font, so a larger text size does not clip it.
    column->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return column;
}

QWidget* MakeGraphCaptionRow(const std::vector<QLabel*>& labels) {
    auto* rowWidget = new QWidget;
    auto* row = MarginlessBox<QHBoxLayout>(rowWidget, 6);
    // Two labels end up at opposite edges, and a third sits between them. The pointers must not be
    // null.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (i > 0) row->addStretch(1);
        SummaryPartsSetSmallFont(labels[i], 8.0, 0);
        labels[i]->setForegroundRole(QPalette::PlaceholderText);
        row->addWidget(labels[i]);
    }
    return rowWidget;
}

// asprintf formats in the C locale, so the decimal sign stays a point in any language.
QString SummaryPercentText(double value) { return QString::asprintf("%.1f%%", value); }

QString SummaryTemperatureText(double celsius) { return FormatTemperature(celsius, 1); }

}  // namespace kavo::host::linux_client
