#pragma once

#include <QColor>
#include <QIcon>
#include <QPushButton>
#include <QString>
#include <vector>

#include "core/remote/server_interfaces.h"

// The command bar's green eye while phones watch the computer: hidden with no viewer, the
// number of viewers beside it when there are several, their names in the tool tip.
namespace kavo::host::linux_client {

class RemoteViewerIndicator : public QPushButton {
  public:
    explicit RemoteViewerIndicator(QWidget* parent = nullptr);
    ~RemoteViewerIndicator() override;

    // An empty list hides the button and leaves its icon, text and tool tip as they were.
    void UpdateFromStatus(const std::vector<core::remote::ViewerEntry>& viewers);
};

// The sentence that names the watching phones.
QString WatchingPhonesText(const std::vector<core::remote::ViewerEntry>& viewers);

// The remote viewer's line-art glyph, a phone with an arrow, in exactly `color`.
QIcon RemoteGlyphIcon(const QColor& color, int size);

}  // namespace kavo::host::linux_client
