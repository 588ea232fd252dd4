#pragma once

#include <QProxyStyle>
#include <cstdint>

namespace kavo::host::linux_client {

// Asks the desktop user's colour scheme in an elevated run; 0 when nothing was learned.
std::uint32_t ProbeElevatedColorScheme(bool userChoseScheme);

void InstallAccessibilityFactory();

// Application style drawing the table sort indicator over a base style.
class SortIndicatorStyle : public QProxyStyle {
  public:
    explicit SortIndicatorStyle(QStyle* base) : QProxyStyle(base) {}
};

}  // namespace kavo::host::linux_client
