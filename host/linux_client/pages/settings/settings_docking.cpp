/*
 * Moves a single interlude widget, which wraps the Settings content, between the page frame and a
 * lazily made dialog that is kept for reuse. Show picks the place from the stored preference, and
 * Rehome applies a changed preference to Settings already on display. Both moves take the widget
 * out of its old layout, give it a new parent, arm it and show it again. Navigation goes through
 * the docking link, and without one the current page reads as -1.
 */
#include <QDialog>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/settings/settings_interlude.h"
#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"

// The one Settings content moves between page 14 and a floating dialog, so every control keeps
// its state wherever it is shown.
namespace kavo::host::linux_client {

int SettingsPage::CurrentPage() const {
    return links_.docking ? links_.docking->CurrentPage() : -1;
}
void SettingsPage::ShowPage(int index) {
    if (links_.docking) links_.docking->ShowPage(index);
}
void SettingsPage::SetSettingsButtonChecked(bool checked) {
    if (links_.docking) links_.docking->SetSettingsButtonChecked(checked);
}

bool SettingsPage::DialogVisible() const { return dialog_ && dialog_->isVisible(); }

void SettingsPage::Show() {
    if (Settings().showSettingsAsDialog) {
        ShowDialog();
        return;
    }
    CloseDialog();
    ShowPage(kSettingsPage);
}

// hide() does not emit finished, so the content has to be docked here; closing by the user docks
// it through the finished handler instead.
void SettingsPage::CloseDialog() {
    if (!DialogVisible()) return;
    dialog_->hide();
    Dock();
}

// Does nothing when the content is already in the frame, so repeated calls are harmless. The
// interlude is armed only if the Settings page is current; otherwise disarming also ends a running
// one.
void SettingsPage::Dock() {
    if (!interlude_ || !frame_) return;
    if (interlude_->parentWidget() == frame_) return;
    if (dialog_ && dialog_->layout()) dialog_->layout()->removeWidget(interlude_);
    interlude_->setParent(frame_);
    frame_->layout()->addWidget(interlude_);
    interlude_->SetArmed(CurrentPage() == kSettingsPage);
    // Changing the parent hides a widget, so it must be shown explicitly.
    interlude_->show();
}

void SettingsPage::ShowDialog() {
    EnsureBuilt();
    if (!interlude_ || !frame_) return;
    // While the dialog shows Settings, the page stack never rests on page 14.
    if (CurrentPage() == kSettingsPage && links_.docking) {
        const int before = links_.docking->PageBeforeSettings();
        // If the remembered page is Settings itself, going back would stay on it, so the summary
        // page is used.
        ShowPage(before == kSettingsPage ? kSummaryPage : before);
    }

    auto* dialog = qobject_cast<QDialog*>(dialog_);
    if (dialog_ && !dialog) return;
    if (!dialog) {
        dialog = new QDialog(context_.dialogParent, Qt::Dialog);
        dialog->setObjectName(QStringLiteral("SettingsDialog"));
        dialog->setWindowTitle(QMainWindow::tr("Settings"));
        dialog->setModal(false);
        dialog->setSizeGripEnabled(true);
        SetDesignGeometry(dialog, 0, 620);
        SetDesignGeometry(dialog, 1, 480);
        const double scale = CurrentDesignMetrics().uiScale;
        dialog->resize(int(std::lround(780 * scale)), int(std::lround(720 * scale)));
        auto* layout = new QVBoxLayout(dialog);
        layout->setContentsMargins(0, 0, 0, 0);
        // Runs when the user closes the dialog. The dialog object survives, and the next
        // ShowDialog moves the content into it again.
        QObject::connect(dialog, &QDialog::finished, &lifetime_, [this] {
            Dock();
            SetSettingsButtonChecked(false);
        });
        dialog_ = dialog;
    }

    const auto bringUp = [this, dialog] {
        dialog->raise();
        dialog->activateWindow();
        if (focusWidget_) focusWidget_->setFocus(Qt::ShortcutFocusReason);
        SetSettingsButtonChecked(true);
    };
    // An open dialog already holds the content, so it is just raised and keeps the size and
    // position the user gave it.
    if (dialog->isVisible()) {
        bringUp();
        return;
    }

    if (frame_->layout()) frame_->layout()->removeWidget(interlude_);
    interlude_->setParent(dialog);
    dialog->layout()->addWidget(interlude_);
    interlude_->SetArmed(true);
    interlude_->show();
    dialog->show();

    const QWidget* parent = context_.dialogParent;
    if (const QScreen* screen = parent ? parent->screen() : dialog->screen()) {
        const QRect area = screen->availableGeometry();
        // Limits the size to the usable screen area: at scale 2 the initial 1560 by 1440 would be
        // cut to 1080 high on a 1920 by 1080 area.
        const QSize size(std::min(dialog->width(), area.width()),
                         std::min(dialog->height(), area.height()));
        dialog->resize(size);
        const QPoint centre = area.center();
        // QRect's centre is rounded down, hence the minus one. On an area 1920 wide starting at 0
        // the centre is 959, and a 780 wide dialog goes to 959 - 389 = 570, leaving 570 on the
        // right too.
        dialog->move(centre.x() - (dialog->width() - 1) / 2,
                     centre.y() - (dialog->height() - 1) / 2);
    }
    bringUp();
}

// Acts when the place and the preference disagree: an open dialog becomes the page, or a current
// Settings page becomes the dialog. If Settings is not on display, nothing opens.
void SettingsPage::Rehome() {
    if (DialogVisible()) {
        if (Settings().showSettingsAsDialog) return;
        CloseDialog();
        ShowPage(kSettingsPage);
        return;
    }
    if (Settings().showSettingsAsDialog && CurrentPage() == kSettingsPage) {
        // ShowDialog leaves page 14 for the page before it.
        ShowDialog();
    }
}

}  // namespace kavo::host::linux_client
