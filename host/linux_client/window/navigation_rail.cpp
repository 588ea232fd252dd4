/*
 * Builds the rail at the window's left: a page list that takes the spare height, then the
 * branding, a divider and a footer with two buttons. Rows are added in page order, so a row's
 * number is also its page index. Choosing the first row here opens no page by itself:
 * BuildCentralWidget connects the list's signals after this has run and then shows the current
 * row's page.
 */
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

// Checkable, so a click flips the button's checked state before its clicked handlers run. A
// handler that needs the button to mirror something else has to set the state again afterwards.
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
    rail_.frame = new QFrame(parent);
    rail_.frame->setObjectName(QStringLiteral("NavigationRail"));
    SetDesignGeometry(rail_.frame, 0, 235);
    SetDesignGeometry(rail_.frame, 2, 320);
    SetDesignGeometry(rail_.frame, 4, 235);
    auto* layout = new QVBoxLayout(rail_.frame);
    layout->setContentsMargins(8, 8, 8, 0);
    layout->setSpacing(6);

    rail_.list = new QListWidget(rail_.frame);
    rail_.list->setObjectName(QStringLiteral("NavigationList"));
    rail_.list->setAccessibleName(tr("Task Manager pages"));
    rail_.list->setFrameShape(QFrame::NoFrame);
    rail_.list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rail_.list->setSpacing(1);
    rail_.list->setItemDelegate(new NavigationDelegate(rail_.list));
    for (int page = 0; page < kNavigationRowCount; ++page) {
        // Passing the list as parent appends the item and hands it to the list to delete. The
        // titles need at least kNavigationRowCount entries, as the index is not checked.
        auto* item = new QListWidgetItem(RenderTintedIcon(PageIconSpec(page)),
                                         pageTitles_[std::size_t(page)], rail_.list);
        item->setData(Qt::UserRole, page);
    }
    UpdateNavigationRailSizes();
    // Selected only after the loop: a list without rows has nothing to make current.
    rail_.list->setCurrentRow(DefaultPageIndex(liveSettings_.defaultPage));
    layout->addWidget(rail_.list, 1);

    rail_.branding = new BrandingWidget(rail_.frame);
    SetDesignGeometry(rail_.branding, 5, 72);
    layout->addWidget(rail_.branding, 0);
    layout->addSpacing(8);

    auto* divider = new QFrame(rail_.frame);
    divider->setFrameShape(QFrame::HLine);
    divider->setObjectName(QStringLiteral("Divider"));
    layout->addWidget(divider);

    // The ampersands make Alt+S and Alt+C press the two footer buttons.
    rail_.settingsButton = MakeFooterButton(tr("&Settings"), QStringLiteral("SettingsButton"),
                                            PageIconSpec(kSettingsIconCode), rail_.frame);
    rail_.colorsButton =
        MakeFooterButton(tr("&Colors"), QStringLiteral("ColorsButton"),
                         MakeGlyphIconSpec(kColorsGlyph, kIconGrey, 24), rail_.frame);
    auto* footer = new QWidget(rail_.frame);
    footer->setObjectName(QStringLiteral("SidebarFooter"));
    auto* footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(0, 0, 0, 0);
    footerLayout->setSpacing(4);
    // Equal stretch shares the spare footer width evenly between both buttons.
    footerLayout->addWidget(rail_.settingsButton, 1);
    footerLayout->addWidget(rail_.colorsButton, 1);
    layout->addWidget(footer, 0);

    connect(rail_.settingsButton, &QPushButton::clicked, this, [this] { ShowSettings(); });
    // The click has already flipped the button, so its state is read back from the panel. Say the
    // panel was closed elsewhere and the button stayed checked: the click unchecks it, the toggle
    // opens the panel, and setChecked(true) brings the two back in line.
    connect(rail_.colorsButton, &QPushButton::clicked, this, [this] {
        ToggleColorsPanel();
        // The panel may have been closed by other means; the button follows the panel.
        rail_.colorsButton->setChecked(colorsPanel_.panel && colorsPanel_.panel->isVisible());
    });
}

}  // namespace kavo::host::linux_client
