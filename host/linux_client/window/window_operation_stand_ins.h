#pragma once

#include <QString>
#include <QStringList>

#include "host/linux_client/app/invoking_user_programs.h"

class QWidget;

// Operations of features that have not landed yet, with the signatures the menus call. Each
// does nothing or the least its callers need until the feature replaces it.
namespace kavo::host::linux_client {

QStringList BenchmarkCategoryTitles();
void SelectBenchmarkCategory(int row);

}  // namespace kavo::host::linux_client
