#pragma once

#include <QString>
#include <QStringList>

#include "host/linux_client/app/invoking_user_programs.h"

class QWidget;

// Operations of features that have not landed yet, with the signatures the menus call. Each
// does nothing or the least its callers need until the feature replaces it.
namespace kavo::host::linux_client {

// A self-test step never passes a feature that has not landed: its stand-in says so, and the
// step reports it as not built.
void MarkStandIn(QWidget* widget, bool standIn = true);
bool IsStandIn(const QWidget* widget);

}  // namespace kavo::host::linux_client
