#include "host/linux_client/remote/remote_viewer_indicator.h"

namespace kavo::host::linux_client {

RemoteViewerIndicator::RemoteViewerIndicator(QWidget* parent) : QPushButton(parent) {
    setObjectName(QStringLiteral("RemoteViewerIndicator"));
    setFlat(true);
    hide();
}

QIcon RemoteGlyphIcon(const QColor&, int) { return {}; }

}  // namespace kavo::host::linux_client
