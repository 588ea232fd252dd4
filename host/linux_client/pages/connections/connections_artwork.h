#pragma once

#include <QColor>
#include <QPointF>
#include <QPushButton>
#include <QRectF>
#include <QSize>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "host/linux_client/pages/connections/connection_row.h"

class QLabel;
class QPaintEvent;

// The two drawn widgets of the Connections page: the route pane beside the socket table and the
// summary cards above it. Neither animates: both are drawn from fixed geometry, the palette and
// the design metrics.
namespace kavo::host::linux_client {

// A globe with five routes converging on a hub, and under it the selected socket's owner,
// protocol and state, or a hint while nothing is selected.
class ConnectionsArtwork : public QWidget {
  public:
    explicit ConnectionsArtwork(QWidget* parent = nullptr);
    ~ConnectionsArtwork() override;

    // The socket to show; the page assigns it and asks for a repaint.
    std::optional<ConnectionRow> selectedRow;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The geometry the artwork draws, for a widget of `width` × `height` at `uiScale`.
struct ConnectionsArtworkGeometry {
    QRectF card;
    QRectF globe;
    std::array<QPointF, 5> nodes;
    QPointF hub;
    QRectF title;
    QRectF subtitle;
};
ConnectionsArtworkGeometry ComputeConnectionsArtworkGeometry(double width, double height,
                                                             double uiScale);

// The artwork's two fixed accents, before the display settings map them.
inline constexpr QRgb kConnectionsTealAccent = 0x27B8C1;
inline constexpr QRgb kConnectionsVioletAccent = 0x8566E6;

// A flat push button that carries a card layout: it keeps itself as large as its title and
// value, which a push button's own size hint ignores.
class ClickableCard : public QPushButton {
  public:
    using QPushButton::QPushButton;
    ~ClickableCard() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

// One summary card: a muted title over a large value, its value label stored in *valueLabel.
// With `onClick` the card is a ClickableCard that calls it; without, a plain panel.
QWidget* MakeSummaryCard(const QString& title, QLabel** valueLabel, QWidget* parent,
                         std::function<void()> onClick);

}  // namespace kavo::host::linux_client
