/*
 * Builds a summary card as a clickable button or a plain frame, with the same title and value
 * inside either. The caller receives the value label through an out pointer and writes the count
 * there, while the given parent owns the card.
 */
#include "host/linux_client/pages/stat_card.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>
#include <utility>

#include "host/linux_client/pages/body_relative_font.h"
#include "host/linux_client/widgets/elided_label.h"

namespace kavo::host::linux_client {

ClickableCard::~ClickableCard() = default;

// Takes the larger width and the larger height of the two hints: 30 by 40 and 120 by 35 give 120
// by 40.
QSize ClickableCard::sizeHint() const {
    QSize hint = QPushButton::sizeHint();
    if (layout()) hint = hint.expandedTo(layout()->sizeHint());
    return hint;
}

// Equal to the size hint, so a layout respecting minimum hints does not squeeze the card below its
// contents.
QSize ClickableCard::minimumSizeHint() const { return sizeHint(); }

QWidget* MakeSummaryCard(const QString& title, QLabel** valueLabel, QWidget* parent,
                         std::function<void()> onClick) {
    QWidget* card = nullptr;
    if (onClick) {
        auto* button = new ClickableCard(parent);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setFlat(true);
        // The lambda owns the callback, and the connection ends with the button.
        QObject::connect(button, &QPushButton::clicked, button,
                         [onClick = std::move(onClick)] { onClick(); });
        card = button;
    } else {
        card = new QFrame(parent);
    }
    card->setObjectName(QStringLiteral("Panel"));
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(14, 10, 14, 10);

    // Several cards share a row: a title longer than its card ends in "…", read whole in its
    // tool tip.
    auto* titleLabel = new ElidedLabel(title, card);
    titleLabel->SetSizeToText(true);
    titleLabel->setProperty("kavoMuted", true);
    auto* value = new QLabel(QStringLiteral("0"), card);
    SetBodyRelativeFont(value, 5.0, QFont::DemiBold);
    // A caller that will not update the count may pass null.
    if (valueLabel) *valueLabel = value;
    layout->addWidget(titleLabel);
    layout->addWidget(value);
    return card;
}

}  // namespace kavo::host::linux_client
