#pragma once

#include <QAccessible>
#include <QVariant>
#include <vector>

#include "host/linux_client/widgets/announcement_clock.h"

namespace kavo::host::linux_client::test {

// Stands in for a screen reader: turns accessibility on, records every event the widgets send
// and drives the announcement clock by hand. One at a time.
class AccessibilityRecorder {
  public:
    struct Event {
        QAccessible::Event type;
        QObject* object;
        QAccessibleInterface* interface;  // for events on virtual children
        QVariant value;
    };

    AccessibilityRecorder() {
        Events().clear();
        Now() = 10'000;
        SetAnnouncementClock([] { return Now(); });
        previous_ = QAccessible::installUpdateHandler(&Record);
        QAccessible::setActive(true);
    }
    ~AccessibilityRecorder() {
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(previous_);
        SetAnnouncementClock(nullptr);
    }

    static std::vector<Event>& Events() {
        static std::vector<Event> events;
        return events;
    }
    static qint64& Now() {
        static qint64 now = 0;
        return now;
    }
    void Advance(qint64 ms) { Now() += ms; }
    // Whether a screen reader listens, as the platform's bridge says. Without a bridge (the
    // offscreen platform) Qt keeps accessibility off and sends no events, so the announcement
    // tests skip there and run again on a private accessibility bus.
    static bool Listening() { return QAccessible::isActive(); }
    static constexpr const char* kNotListening =
        "no screen reader listens offscreen; the AccessibilityAnnouncements test runs this on a "
        "private accessibility bus";
    std::size_t Count(QAccessible::Event type) const {
        std::size_t n = 0;
        for (const Event& e : Events()) n += e.type == type;
        return n;
    }
    // The values announced, in order; the widgets' other events (a label's new name) between
    // them are left out.
    std::vector<QVariant> Values() const {
        std::vector<QVariant> values;
        for (const Event& e : Events())
            if (e.type == QAccessible::ValueChanged) values.push_back(e.value);
        return values;
    }

  private:
    static void Record(QAccessibleEvent* event) {
        Event recorded{event->type(), event->object(), nullptr, {}};
        if (!event->object()) recorded.interface = event->accessibleInterface();
        if (event->type() == QAccessible::ValueChanged)
            recorded.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
        Events().push_back(recorded);
    }

    QAccessible::UpdateHandler previous_ = nullptr;
};

}  // namespace kavo::host::linux_client::test
