#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "host/linux_client/widgets/branding_widget.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/icon_descriptors.h"
#include "host/linux_client/widgets/item_delegates.h"
#include "host/linux_client/window/page_stack.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
namespace {

constexpr int kSettingsIconCode = 100;
constexpr int kColorsGlyph = 10;

QPushButton* MakeFooterButton(const QString& text, const QString& name, const IconSpec& icon,
                              QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    SetTintedButtonIcon(button, icon);
    button->setObjectName(name);
    SetDesignGeometry(button, 1, 44);
    button->setFlat(true);
    button->setCheckable(true);
    return button;
}

}  // namespace

void TaskManagerWindow::BuildNavigationRail(QWidget* parent) {
    navigationRail_ = new QFrame(parent);
    navigationRail_->setObjectName(QStringLiteral("NavigationRail"));
    SetDesignGeometry(navigationRail_, 0, 235);
    SetDesignGeometry(navigationRail_, 2, 320);
    SetDesignGeometry(navigationRail_, 4, 235);
    auto* layout = new QVBoxLayout(navigationRail_);
    layout->setContentsMargins(8, 8, 8, 0);
    layout->setSpacing(6);

    navigation_ = new QListWidget(navigationRail_);
    navigation_->setObjectName(QStringLiteral("NavigationList"));
    navigation_->setAccessibleName(tr("Task Manager pages"));
    navigation_->setFrameShape(QFrame::NoFrame);
    navigation_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    navigation_->setSpacing(1);
    navigation_->setItemDelegate(new NavigationDelegate(navigation_));
    for (int page = 0; page < kNavigationRowCount; ++page) {
        auto* item = new QListWidgetItem(RenderTintedIcon(PageIconSpec(page)),
                                         pageTitles_[std::size_t(page)], navigation_);
        item->setData(Qt::UserRole, page);
    }
    UpdateNavigationRailSizes();
    navigation_->setCurrentRow(DefaultPageIndex(liveSettings_.defaultPage));
    layout->addWidget(navigation_, 1);

    brandingWidget_ = new BrandingWidget(navigationRail_);
    SetDesignGeometry(brandingWidget_, 5, 72);
    layout->addWidget(brandingWidget_, 0);
    layout->addSpacing(8);

    auto* divider = new QFrame(navigationRail_);
    divider->setFrameShape(QFrame::HLine);
    divider->setObjectName(QStringLiteral("Divider"));
    layout->addWidget(divider);

    settingsButton_ = MakeFooterButton(tr("&Settings"), QStringLiteral("SettingsButton"),
                                       PageIconSpec(kSettingsIconCode), navigationRail_);
    colorsButton_ =
        MakeFooterButton(tr("&Colors"), QStringLiteral("ColorsButton"),
                         MakeGlyphIconSpec(kColorsGlyph, kIconGrey, 24), navigationRail_);
    auto* footer = new QWidget(navigationRail_);
    footer->setObjectName(QStringLiteral("SidebarFooter"));
    auto* footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(0, 0, 0, 0);
    footerLayout->setSpacing(4);
    footerLayout->addWidget(settingsButton_, 1);
    footerLayout->addWidget(colorsButton_, 1);
    layout->addWidget(footer, 0);

    connect(settingsButton_, &QPushButton::clicked, this, [this] { ShowSettings(); });
    connect(colorsButton_, &QPushButton::clicked, this, [this] {
        ToggleColorsPanel();
        // The panel may have been closed by other means; the button follows the panel.
        colorsButton_->setChecked(colorsPanel_.panel && colorsPanel_.panel->isVisible());
    });
}

}  // namespace kavo::host::linux_client
