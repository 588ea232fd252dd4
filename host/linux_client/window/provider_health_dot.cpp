/*
 * Makes a one-link label behave as a single keyboard stop. Mouse clicks, plain activation keys and
 * an accessibility press all end in the same linkActivated signal, so a receiver needs one
 * connection.
 */
#include "host/linux_client/window/provider_health_dot.h"

#include <QKeyEvent>

#include "host/linux_client/widgets/accessible_press.h"

namespace kavo::host::linux_client {

ProviderHealthDot::ProviderHealthDot(const QString& link, QWidget* parent)
    : QLabel(parent), link_(link) {
    setTextFormat(Qt::RichText);
    // The keys are the dot's own: links that take the keyboard would trap Shift+Tab.
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    setFocusPolicy(Qt::StrongFocus);
    // The link is reported through linkActivated instead of being opened by Qt.
    setOpenExternalLinks(false);
    SetAccessiblePress(this, QAccessible::Link, [this] { Follow(); });
}

void ProviderHealthDot::Follow() { emit linkActivated(link_); }

void ProviderHealthDot::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Keypad Enter arrives with KeypadModifier, so that modifier counts as plain. Other
    // combinations go on to QLabel.
    const bool plain = modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier;
    const int key = event->key();
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        Follow();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

// Calling QWidget directly skips QLabel's own link-to-link focus handling.
bool ProviderHealthDot::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

}  // namespace kavo::host::linux_client
