#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Operations of features that have not landed yet, with the signatures the menus call. Each
// does nothing or the least its callers need until the feature replaces it.
namespace kavo::host::linux_client {

// Opens a web address for the desktop user; false when nothing could open it.
bool OpenUrlAsInvokingUser(const QString& url);

QStringList BenchmarkCategoryTitles();
void SelectBenchmarkCategory(int row);
void ShowAboutDialog(QWidget* parent);

}  // namespace kavo::host::linux_client
