#include <QDialog>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "host/linux_client/pages/settings/settings_interlude.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/window/page_stack.h"
#include "host/linux_client/window/task_manager_window.h"

// The one Settings content moves between page 14 and a floating dialog, so every control keeps
// its state wherever it is shown.
namespace kavo::host::linux_client {

void TaskManagerWindow::ShowSettings() {
    if (liveSettings_.showSettingsAsDialog) {
        ShowSettingsDialog();
        return;
    }
    if (settingsDialog_ && settingsDialog_->isVisible()) {
        settingsDialog_->hide();
        DockSettingsPage();
    }
    ShowPage(kSettingsPage);
}

void TaskManagerWindow::DockSettingsPage() {
    if (!settings_interlude_ || !settings_page_) return;
    if (settings_interlude_->parentWidget() == settings_page_) return;
    if (settingsDialog_ && settingsDialog_->layout())
        settingsDialog_->layout()->removeWidget(settings_interlude_);
    settings_interlude_->setParent(settings_page_);
    settings_page_->layout()->addWidget(settings_interlude_);
    settings_interlude_->SetArmed(pageStack_ && pageStack_->currentIndex() == kSettingsPage);
    settings_interlude_->show();
}

void TaskManagerWindow::ShowSettingsDialog() {
    if (!settings_interlude_ || !settings_page_) return;
    // While the dialog shows Settings, the page stack never rests on page 14.
    if (pageStack_ && pageStack_->currentIndex() == kSettingsPage)
        ShowPage(pageBeforeSettings_ == kSettingsPage ? kSummaryPage : pageBeforeSettings_);

    auto* dialog = qobject_cast<QDialog*>(settingsDialog_);
    if (settingsDialog_ && !dialog) return;
    if (!dialog) {
        dialog = new QDialog(this, Qt::Dialog);
        dialog->setObjectName(QStringLiteral("SettingsDialog"));
        dialog->setWindowTitle(tr("Settings"));
        dialog->setModal(false);
        dialog->setSizeGripEnabled(true);
        SetDesignGeometry(dialog, 0, 620);
        SetDesignGeometry(dialog, 1, 480);
        const double scale = CurrentDesignMetrics().uiScale;
        dialog->resize(int(std::lround(780 * scale)), int(std::lround(720 * scale)));
        auto* layout = new QVBoxLayout(dialog);
        layout->setContentsMargins(0, 0, 0, 0);
        connect(dialog, &QDialog::finished, this, [this] {
            DockSettingsPage();
            if (settingsButton_) settingsButton_->setChecked(false);
        });
        settingsDialog_ = dialog;
    }

    const auto bringUp = [this, dialog] {
        dialog->raise();
        dialog->activateWindow();
        if (settings_focus_widget_) settings_focus_widget_->setFocus(Qt::ShortcutFocusReason);
        if (settingsButton_) settingsButton_->setChecked(true);
    };
    if (dialog->isVisible()) {
        bringUp();
        return;
    }

    if (settings_page_->layout()) settings_page_->layout()->removeWidget(settings_interlude_);
    settings_interlude_->setParent(dialog);
    dialog->layout()->addWidget(settings_interlude_);
    settings_interlude_->SetArmed(true);
    settings_interlude_->show();
    dialog->show();

    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        const QSize size(std::min(dialog->width(), area.width()),
                         std::min(dialog->height(), area.height()));
        dialog->resize(size);
        const QPoint centre = area.center();
        dialog->move(centre.x() - (dialog->width() - 1) / 2,
                     centre.y() - (dialog->height() - 1) / 2);
    }
    bringUp();
}

void TaskManagerWindow::RehomeSettings() {
    if (settingsDialog_ && settingsDialog_->isVisible()) {
        if (liveSettings_.showSettingsAsDialog) return;
        settingsDialog_->hide();
        DockSettingsPage();
        ShowPage(kSettingsPage);
        return;
    }
    if (liveSettings_.showSettingsAsDialog && pageStack_ &&
        pageStack_->currentIndex() == kSettingsPage) {
        // ShowSettingsDialog leaves page 14 for the page before it.
        ShowSettingsDialog();
    }
}

}  // namespace kavo::host::linux_client
