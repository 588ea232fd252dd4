#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "host/linux_client/app/startup_options.h"
#include "host/linux_client/popout/skins/popout_skin_catalog.h"

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The popout's header: its badge, its title, and the buttons that open the placement and skin
// menu and turn the popout off.
namespace kavo::host::linux_client {

class ElidedLabel;

// One entry of the skin menu, in catalogue order.
struct PopoutSkinChoice {
    std::string id;
    QString name;
    bool current = false;
};

// What the header asks of the window; every entry is set by the window.
struct PopoutHeaderLinks {
    std::function<void(PopoutMode)> requestMode;
    std::function<void(const std::string&)> requestSkin;
    // The mode last applied, checked in the menu.
    std::function<int()> mode;
};

class PopoutHeader {
  public:
    // `skin` belongs to `window`, which outlives its header.
    PopoutHeader(QWidget* window, const LinuxPopoutSkin* skin,
                 std::vector<PopoutSkinChoice> skinChoices, PopoutHeaderLinks links);

    // Builds the header into `outer`; the buttons' keys go through `window`'s event filter.
    void Build(QVBoxLayout* outer);
    // The buttons, title and badge in the skin's look.
    void Style();
    void ShowPlacementMenu();

    QWidget* Widget() const { return header_; }
    QPushButton* MenuButton() const { return menuButton_; }
    QPushButton* CloseButton() const { return closeButton_; }
    ElidedLabel* TitleLabel() const { return titleLabel_; }

  private:
    QWidget* window_;
    const LinuxPopoutSkin* skin_;
    std::vector<PopoutSkinChoice> skinChoices_;
    PopoutHeaderLinks links_;

    QWidget* header_ = nullptr;
    ElidedLabel* titleLabel_ = nullptr;
    QLabel* badgeLabel_ = nullptr;
    QPushButton* menuButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace kavo::host::linux_client
