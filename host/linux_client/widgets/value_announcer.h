#pragma once

#include <QAccessible>
#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace kavo::host::linux_client {

// Tells screen readers that `target` (a widget or an accessible interface) shows a new value,
// and with it a new description.
template <typename Target>
void AnnounceValueChange(Target* target, const QVariant& value) {
    QAccessibleValueChangeEvent valueEvent(target, value);
    QAccessible::updateAccessibility(&valueEvent);
    QAccessibleEvent descriptionEvent(target, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&descriptionEvent);
}

// Keeps a widget's announcements to what a listener can follow: never the same text twice
// running, and at most one a second.
class AnnouncementGate {
  public:
    // True, and remembered as the last announcement, when `text` may be spoken at `nowMs`.
    bool Admit(const QString& text, qint64 nowMs) {
        if (announced_ && (text == lastText_ || nowMs - lastAtMs_ < 1000)) return false;
        announced_ = true;
        lastText_ = text;
        lastAtMs_ = nowMs;
        return true;
    }

  private:
    QString lastText_;
    qint64 lastAtMs_ = 0;
    bool announced_ = false;
};

}  // namespace kavo::host::linux_client
