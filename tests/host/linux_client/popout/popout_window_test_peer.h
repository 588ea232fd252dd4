#pragma once

#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <string>

#include "host/linux_client/popout/popout_window.h"
#include "host/linux_client/popout/skins/popout_skin_catalog.h"
#include "host/linux_client/widgets/design_metrics.h"

namespace kavo::host::linux_client {

class PopoutWindowTestPeer {
  public:
    static QPushButton* MenuButton(PopoutWindow& w) { return w.menuButton_; }
    static QPushButton* CloseButton(PopoutWindow& w) { return w.closeButton_; }
    static QWidget* Header(PopoutWindow& w) { return w.header_; }
    static QWidget* Body(PopoutWindow& w) { return w.body_; }
    static QVBoxLayout* BodyLayout(PopoutWindow& w) { return w.bodyLayout_; }
    static QPoint RememberedPosition(PopoutWindow& w) { return w.rememberedPosition_; }
    static bool SettleTimerActive(PopoutWindow& w) { return w.settleTimer_.isActive(); }
    static void ShowPlacementMenu(PopoutWindow& w) { w.ShowPlacementMenu(); }
    static std::vector<ProcessRowWidgets>& ProcessRows(PopoutWindow& w) { return w.processRows_; }
};

namespace test_support {

// The skins the program ships, without any of the user's.
inline PopoutSkinCatalog ShippedSkins() {
    return BuildPopoutSkinCatalog(QString::fromLatin1(kResourceSkinFolder), QString());
}

inline LinuxPopoutSkin ShippedSkin(const std::string& id) { return *ShippedSkins().Find(id); }

inline LinuxPopoutSkin SkinFrom(core::PopoutSkin description) {
    LinuxPopoutSkin skin;
    skin.skin = std::move(description);
    return skin;
}

// The design scale for one test, put back afterwards.
class ScopedDesignScale {
  public:
    explicit ScopedDesignScale(double scale) : saved_(CurrentDesignMetrics().uiScale) {
        CurrentDesignMetrics().uiScale = scale;
    }
    ~ScopedDesignScale() { CurrentDesignMetrics().uiScale = saved_; }

  private:
    double saved_;
};

}  // namespace test_support
}  // namespace kavo::host::linux_client
