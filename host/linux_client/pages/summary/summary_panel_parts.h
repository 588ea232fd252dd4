#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <Qt>
#include <vector>

#include "host/linux_client/remote/icon_descriptors.h"

class QFrame;
class QLabel;
class QWidget;

// The building blocks the Summary panels and device tiles share: the "Panel" frame, legend
// entries, axis-label columns, caption rows and the value texts of the Summary graphs.
namespace kavo::host::linux_client {

// A "Panel" frame around `content`, with a header row when there is a title or trailing widget.
QFrame* MakePanelFrame(QWidget* content, const QString& title, QWidget* trailing,
                       const IconSpec& icon, QLabel** titleOut);

// A drawn glyph and a tinted 8-point text; the text label is stored into `textOut`.
QWidget* MakeLegendEntry(const QString& text, int glyph, const QColor& colour, QLabel** textOut);

// A column of labels beside a graph, lined up with its plot area.
QWidget* MakeGraphAxisLabels(const QStringList& labels, const QColor& colour,
                             Qt::Alignment alignment);

// Small placeholder-coloured labels spread across one row under a graph.
QWidget* MakeGraphCaptionRow(const std::vector<QLabel*>& labels);

// "12.5%".
QString SummaryPercentText(double value);
// "50.0 °C", or in Fahrenheit while the application asks for it.
QString SummaryTemperatureText(double celsius);

}  // namespace kavo::host::linux_client
