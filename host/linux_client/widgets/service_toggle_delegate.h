#pragma once

#include <functional>

#include "host/linux_client/widgets/enabled_state_delegate.h"

class QAbstractItemView;

namespace kavo::host::linux_client {

// The same box for services; a left click on it asks the page to start or stop the row.
class ServiceToggleDelegate : public EnabledStateDelegate {
  public:
    ServiceToggleDelegate(QObject* parent, std::function<void(int row)> toggle);
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

  private:
    std::function<void(int)> toggle_;
};

// The switch binding of the Services table: a click on the current row's box runs `toggle`;
// clicks on other rows are ignored, so a stray click never starts or stops another service.
std::function<void(int row)> ToggleWhenCurrentRow(const QAbstractItemView* view,
                                                  std::function<void()> toggle);

}  // namespace kavo::host::linux_client
