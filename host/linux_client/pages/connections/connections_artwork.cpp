/*
 * Paints a static picture of a globe with five curved routes meeting at a hub, above a caption for
 * the selected connection. ComputeConnectionsArtworkGeometry turns the widget's size and the UI
 * scale into rectangles and points without touching a widget or painter, and paintEvent draws from
 * that result in layers, later ones covering earlier ones. The caption is read from selectedRow on
 * each paint, so a new selection shows only after a repaint.
 */
#include "host/linux_client/pages/connections/connections_artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "host/linux_client/pages/connections/connection_classification.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"

namespace kavo::host::linux_client {
namespace {

QColor ArtworkAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

}  // namespace

ConnectionsArtwork::ConnectionsArtwork(QWidget* parent) : QWidget(parent) {}

ConnectionsArtwork::~ConnectionsArtwork() = default;

// Everything hangs off the globe's diameter d, the smaller of 47% of the card's height and 72% of
// its width, so the circle fits narrow panes as well as low ones. For 336 × 432 at scale 1 the
// card is 300 × 400 at (18, 16), d is min(188, 216) = 188, the globe starts at (74, 38.56) and the
// title at y = 246.56. The scale affects only the text boxes.
ConnectionsArtworkGeometry ComputeConnectionsArtworkGeometry(double width, double height,
                                                             double uiScale) {
    ConnectionsArtworkGeometry g;
    g.card = QRectF(18, 16, width - 36, height - 32);
    const double d = std::min(0.47 * g.card.height(), 0.72 * g.card.width());
    g.globe = QRectF(g.card.x() + g.card.width() / 2 - d / 2, g.card.y() + 0.12 * d, d, d);
    const double x = g.globe.x();
    const double y = g.globe.y();
    g.nodes = {QPointF(x + 0.12 * d, y + 0.5 * d - 5), QPointF(x + 0.35 * d, y + 0.18 * d),
               QPointF(x + 0.88 * d, y + 0.34 * d), QPointF(x + 0.76 * d, y + 0.88 * d),
               QPointF(x + 0.28 * d, y + 0.9 * d)};
    g.hub = QPointF(x + 0.5 * d, y + 0.5 * d + 3);
    const double textLeft = 18 + 12 * uiScale;
    const double textWidth = g.card.width() - 24 * uiScale;
    const double textTop = y + d + 20 * uiScale;
    g.title = QRectF(textLeft, textTop, textWidth, 25 * uiScale);
    g.subtitle = QRectF(textLeft, textTop + 28 * uiScale, textWidth, 38 * uiScale);
    return g;
}

void ConnectionsArtwork::paintEvent(QPaintEvent* /*event*/) {
    const double scale = CurrentDesignMetrics().uiScale;
    const ConnectionsArtworkGeometry g =
        ComputeConnectionsArtworkGeometry(width(), height(), scale);
    // The accents follow the display colour mode and high contrast like every drawn colour.
    const QColor teal = AdjustColorForDisplay(QColor(kConnectionsTealAccent));
    const QColor violet = AdjustColorForDisplay(QColor(kConnectionsVioletAccent));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);

    QLinearGradient gradient(g.card.topLeft(), g.card.bottomRight());
    gradient.setColorAt(0, ArtworkAlpha(teal, 28));
    gradient.setColorAt(1, ArtworkAlpha(violet, 16));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(g.card, 18, 18, Qt::AbsoluteSize);

    const double d = g.globe.width();
    painter.setBrush(ArtworkAlpha(teal, 18));
    painter.setPen(QPen(ArtworkAlpha(teal, 190), 2));
    painter.drawEllipse(g.globe);

    // The globe's pale brush is still set, so this inner ellipse gets a second coat. It starts
    // 0.27 d in and is 0.46 d wide, which centres it: 0.27 + 0.46 + 0.27 = 1.
    painter.setPen(QPen(ArtworkAlpha(teal, 105), 1));
    painter.drawEllipse(QRectF(g.globe.x() + 0.27 * d, g.globe.y(), 0.46 * d, d));
    const double equator = g.globe.y() + d / 2;
    painter.drawLine(QPointF(g.globe.x() + 4, equator), QPointF(g.globe.x() + d - 4, equator));
    const QRectF ring(g.globe.x() + 3, g.globe.y() + 0.2 * d, d - 6, 0.6 * d);
    // Qt counts arc angles in sixteenths of a degree, so these two half turns together close the
    // ellipse.
    painter.drawArc(ring, 0, 180 * 16);
    painter.drawArc(ring, 180 * 16, 180 * 16);

    painter.setPen(QPen(ArtworkAlpha(violet, 155), 1.5));
    for (const QPointF& node : g.nodes) {
        QPainterPath route(node);
        // The control point lies halfway across and 18 units above the higher end (y grows
        // downwards), so each route bows upwards.
        route.quadTo(QPointF((node.x() + g.hub.x()) / 2, std::min(node.y(), g.hub.y()) - 18),
                     g.hub);
        painter.drawPath(route);
    }

    // Drawn after the routes so that the dots cover the line ends; the outline in the background
    // colour sets each dot apart.
    painter.setPen(QPen(palette().color(QPalette::Base), 2));
    painter.setBrush(ArtworkAlpha(violet, 255));
    for (const QPointF& node : g.nodes) painter.drawEllipse(node, 4.0, 4.0);
    painter.setBrush(ArtworkAlpha(teal, 255));
    painter.drawEllipse(g.hub, 5.5, 5.5);

    QFont titleFont = font();
    titleFont.setPointSizeF(titleFont.pointSizeF() + 1.5 * scale);
    titleFont.setWeight(QFont::DemiBold);
    painter.setFont(titleFont);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(g.title, Qt::AlignCenter,
                     selectedRow ? selectedRow->ownerText
                                 : ConnectionsText(QT_TRANSLATE_NOOP("ConnectionsWidget",
                                                                     "Global connections")));

    painter.setFont(font());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const QString subtitle =
        selectedRow ? ConnectionsText(QT_TRANSLATE_NOOP("ConnectionsWidget", "%1  •  %2"))
                          .arg(selectedRow->protocol, selectedRow->state)
                    : ConnectionsText(QT_TRANSLATE_NOOP(
                          "ConnectionsWidget", "Select a row to inspect its route and owner"));
    painter.drawText(g.subtitle, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, subtitle);
}

}  // namespace kavo::host::linux_client
