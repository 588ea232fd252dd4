/*
 * Fills the Settings page's About and Global shortcut cards. A card passes through
 * SettingsCardForm, which finds or makes a form layout in it, and the window then appends its
 * section's rows to that form. The TaskManagerWindow members only forward to the free functions,
 * which call back into the window's Build methods.
 */
#include "host/linux_client/about/settings_cards.h"

#include <QFormLayout>
#include <QLabel>
#include <QWidget>

#include "host/linux_client/about/about_dialog.h"
#include "host/linux_client/about/version_identity.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
namespace {

// Tries three cases in order: an existing form is reused, so new rows follow its old ones; another
// layout gets a nested form; a bare card gets the form as its own layout.
QFormLayout* SettingsCardForm(QWidget* card) {
    if (auto* form = qobject_cast<QFormLayout*>(card->layout())) return form;
    if (card->layout()) {
        // A card that already has another layout gets the form as its last item.
        auto* holder = new QWidget(card);
        auto* form = new QFormLayout(holder);
        // The card's layout already has margins; a second set would indent these rows.
        form->setContentsMargins(0, 0, 0, 0);
        card->layout()->addWidget(holder);
        return form;
    }
    return new QFormLayout(card);
}

}  // namespace

QLabel* AddSettingsDescriptionRow(QFormLayout* form, const QString& text) {
    // Created without a parent; addRow gives it to the widget that holds the form, which then owns
    // it.
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("SecondaryText"));
    label->setWordWrap(true);
    label->setProperty("kavoBodyRelativePoints", -1.0);
    form->addRow(label);
    return label;
}

// A null card is skipped, so the section is not built and its label members stay as they were.
void FillAboutCardFor(TaskManagerWindow& window, QWidget* card) {
    if (card) window.BuildAboutSection(SettingsCardForm(card));
}

void FillGlobalShortcutCardFor(TaskManagerWindow& window, QWidget* card) {
    if (card) window.BuildGlobalShortcutSection(SettingsCardForm(card));
}

void TaskManagerWindow::FillAboutCard(QWidget* card) { FillAboutCardFor(*this, card); }

void TaskManagerWindow::FillGlobalShortcutCard(QWidget* card) {
    FillGlobalShortcutCardFor(*this, card);
}

QString TaskManagerWindow::ProductDisplayName() { return ApplicationDisplayName(); }

QString TaskManagerWindow::VersionDisplayText() { return ReleaseVersionText(); }

void TaskManagerWindow::BuildAboutSection(QFormLayout* form) {
    aboutTitleLabel_ = new QLabel(ProductDisplayName());
    MakeAboutHeading(aboutTitleLabel_);
    form->addRow(aboutTitleLabel_);
    form->addRow(new QLabel(VersionDisplayText()));
    auto* notice = new QLabel(tr(kProductLegalNotice));
    notice->setWordWrap(true);
    form->addRow(notice);
}

}  // namespace kavo::host::linux_client
