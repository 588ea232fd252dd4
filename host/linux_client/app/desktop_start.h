#pragma once

#include <QProxyStyle>
#include <cstdint>

namespace kavo::host::linux_client {

// Application style drawing the table sort indicator over a base style.
class SortIndicatorStyle : public QProxyStyle {
  public:
    explicit SortIndicatorStyle(QStyle* base) : QProxyStyle(base) {}
};

}  // namespace kavo::host::linux_client
