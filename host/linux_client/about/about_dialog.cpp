/*
 * Builds the About box as a tree of child widgets and runs it modally. BuildAboutDialog parents
 * each widget to the dialog, so deleting the dialog frees them and ends the signal connections
 * that refer to them. ShowAboutDialog is the owning caller: it builds, executes and destroys one
 * dialog per call. The name and version texts come from the version identity functions, and a
 * click on the web link goes through the given opener or, when that is empty, through
 * OpenUrlAsInvokingUser.
 */
#include "host/linux_client/about/about_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "host/linux_client/about/version_identity.h"
#include "host/linux_client/app/invoking_user_programs.h"
#include "host/linux_client/widgets/application_font.h"
#include "host/linux_client/widgets/clipboard.h"
#include "host/linux_client/widgets/design_metrics.h"

namespace kavo::host::linux_client {
// Applies the interface scale after adding the half point, so the difference grows with the text:
// a base of 10 points at scale 1.5 gives (10 + 0.5) * 1.5 = 15.75 points.
QFont AboutHeadingFont() {
    QFont font = SystemFontAtApplicationSize();
    font.setWeight(QFont::Weight(600));
    const DesignMetrics& metrics = CurrentDesignMetrics();
    font.setPointSizeF((metrics.basePointSize + 0.5) * metrics.uiScale);
    return font;
}

void MakeAboutHeading(QLabel* label) {
    label->setFont(AboutHeadingFont());
    // Keeps the name half a point above body text when the text size changes.
    label->setProperty("kavoBodyRelativePoints", 0.5);
}

// `window` may be null: the dialog then has no parent and shows the application's icon instead of
// the window's.
QDialog* BuildAboutDialog(QWidget* window, UrlOpener open) {
    auto* dialog = new QDialog(window);
    dialog->setWindowTitle(QMainWindow::tr("About %1").arg(ApplicationDisplayName()));

    auto* icon = new QLabel(dialog);
    const QIcon windowIcon = window ? window->windowIcon() : QApplication::windowIcon();
    // The size is in logical pixels; the device pixel ratio asks for a sharper pixmap, up to 128
    // by 128 real pixels at a ratio of 2.
    icon->setPixmap(windowIcon.pixmap(QSize(64, 64), dialog->devicePixelRatioF()));
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* name = new QLabel(ApplicationDisplayName(), dialog);
    MakeAboutHeading(name);
    name->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* version = new QLabel(QMainWindow::tr("Version %1").arg(ReleaseVersionText()), dialog);
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* copy = new QPushButton(QMainWindow::tr("Copy"), dialog);
    const QString copyHint = QMainWindow::tr("Copy version and build information");
    copy->setAccessibleName(copyHint);
    copy->setToolTip(copyHint);
    // Reads the labels at click time, so the clipboard gets two lines just as shown, the
    // translated "Version" prefix included. Capturing the label pointers is sound because the
    // dialog, their parent, is also the connection's context.
    QObject::connect(copy, &QPushButton::clicked, dialog, [name, version] {
        CopyTextToClipboard(name->text() + u'\n' + version->text());
    });

    auto* copyright = new QLabel(QString::fromUtf8(kProductCopyright), dialog);
    copyright->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const QString site = QString::fromLatin1(kProductWebSite);
    // The visible text is only the host part of the address, without its scheme, while the href
    // keeps the whole address for linkActivated.
    auto* link = new QLabel(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(site, QUrl(site).host().toHtmlEscaped()),
        dialog);
    link->setObjectName(QStringLiteral("AboutWebSiteLink"));
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                  Qt::LinksAccessibleByKeyboard);
    // The label never opens links itself: the browser must start as the desktop user.
    link->setOpenExternalLinks(false);
    QObject::connect(link, &QLabel::linkActivated, dialog, [open](const QString& url) {
        const QUrl target(url);
        if (open) {
            open(target);
        } else {
            OpenUrlAsInvokingUser(target);
        }
    });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);

    // The row and column layouts start without a parent; adding them to the dialog's own layout
    // below hands over their ownership and places their widgets.
    auto* versionRow = new QHBoxLayout;
    versionRow->addWidget(version);
    versionRow->addWidget(copy);
    versionRow->addStretch();
    auto* column = new QVBoxLayout;
    column->addWidget(name);
    column->addLayout(versionRow);
    column->addWidget(copyright);
    column->addWidget(link);
    column->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addLayout(column, 1);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(top);
    layout->addWidget(buttons);

    // Enter closes the box from the start, because OK is the default button and has the focus,
    // rather than Copy.
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    ok->setFocus();
    return dialog;
}

// exec() returns only once the box is closed; the unique_ptr then deletes it, so repeated calls
// leave no hidden dialogs behind as children of `window`.
void ShowAboutDialog(QWidget* window, UrlOpener open) {
    std::unique_ptr<QDialog> dialog(BuildAboutDialog(window, std::move(open)));
    dialog->exec();
}

}  // namespace kavo::host::linux_client
