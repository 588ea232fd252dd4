/*
 * Drives the About dialog as a user would, by button click and by keyboard, and looks at what
 * reaches the clipboard and the link opener. The opener is a function handed to the dialog, so the
 * link test records the address instead of starting a browser.
 */
#include "host/linux_client/about/about_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "host/linux_client/about/version_identity.h"

namespace kavo::host::linux_client {
namespace {

// Matches the visible text exactly and returns null if no button has it, so callers assert before
// using the result.
QPushButton* FindButton(QDialog& dialog, const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

TEST(AboutDialogTest, CopyPutsTheNameAndVersionLinesOnTheClipboard) {
    std::unique_ptr<QDialog> dialog(BuildAboutDialog(nullptr, {}));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("About Task Manager KAVO"));
    // Known content first, so text left from elsewhere cannot pass for the copied lines.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QPushButton* copy = FindButton(*dialog, QStringLiteral("Copy"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->accessibleName(), QStringLiteral("Copy version and build information"));
    copy->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Task Manager KAVO\nVersion ") + ReleaseVersionText());
}

TEST(AboutDialogTest, TheWebSiteLinkOpensThroughTheOpenerAlsoFromTheKeyboard) {
    // Declared before the dialog and so destroyed after it, because the opener holds a reference
    // to this list.
    QList<QUrl> opened;
    std::unique_ptr<QDialog> dialog(BuildAboutDialog(nullptr, [&](const QUrl& url) {
        opened << url;
        return true;
    }));
    auto* link = dialog->findChild<QLabel*>(QStringLiteral("AboutWebSiteLink"));
    ASSERT_NE(link, nullptr);
    // If the label opened links itself, Qt would hand the address to the desktop and the opener
    // would not be called.
    EXPECT_FALSE(link->openExternalLinks());
    dialog->show();
    // Keyboard focus needs a window that is really shown, so the key presses wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    link->setFocus(Qt::TabFocusReason);
    // Tab moves the focus onto the link inside the label; Return activates it.
    QTest::keyClick(link, Qt::Key_Tab);
    QTest::keyClick(link, Qt::Key_Return);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl(QString::fromLatin1(kProductWebSite)));
}

}  // namespace
}  // namespace kavo::host::linux_client
