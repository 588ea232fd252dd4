#pragma once

#include <QProxyStyle>
#include <cstdint>
#include <functional>

namespace kavo::host::linux_client {

// Keeps the toolkit's font cache from rescanning the system fonts.
void ApplyFontCacheGuard();

void InstallAccessibilityFactory();

// Application style drawing the table sort indicator over a base style.
class SortIndicatorStyle : public QProxyStyle {
  public:
    explicit SortIndicatorStyle(QStyle* base) : QProxyStyle(base) {}
};

// One interactive instance per user.
class SingleInstanceCoordinator {
  public:
    SingleInstanceCoordinator(const char* releaseVersion, std::uint32_t userId);
    // True when another running instance was found and activated.
    bool ClaimOrActivate();
    void SetActivationCallback(std::function<void()> callback);
};

}  // namespace kavo::host::linux_client
