#pragma once

#include <QUrl>
#include <functional>

class QDialog;
class QLabel;
class QWidget;

namespace kavo::host::linux_client {

// Gives `label` the product-name heading: semi-bold, half a point above body text.
void MakeAboutHeading(QLabel* label);

// Opens a web address for the desktop user; false when nothing could take it.
using UrlOpener = std::function<bool(const QUrl&)>;

// The Help menu's About box: icon, name, version with a Copy button, copyright and a link to
// the web site, which `open` opens (for the desktop user when running elevated). The caller
// owns the dialog.
QDialog* BuildAboutDialog(QWidget* window, UrlOpener open);

// Builds the About box under `window` and runs it modally until it is closed.
void ShowAboutDialog(QWidget* window, UrlOpener open = {});

}  // namespace kavo::host::linux_client
