#pragma once

#include <QColor>
#include <QIcon>
#include <QPushButton>

namespace kavo::host::linux_client {

// The command bar's button for connected remote viewers. It stays hidden until the remote
// viewer host reports a connected phone; that host is not part of this program yet.
class RemoteViewerIndicator : public QPushButton {
  public:
    explicit RemoteViewerIndicator(QWidget* parent = nullptr);
};

// The remote viewer's line-art glyph; empty until the remote viewer host provides it.
QIcon RemoteGlyphIcon(const QColor& color, int size);

}  // namespace kavo::host::linux_client
