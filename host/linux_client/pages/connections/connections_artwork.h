#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <array>
#include <optional>

#include "host/linux_client/pages/connections/connection_row.h"

class QPaintEvent;

// The drawn route pane beside the Connections page's socket table. It does not animate: it is
// drawn from fixed geometry, the palette and the design metrics.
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

}  // namespace kavo::host::linux_client
