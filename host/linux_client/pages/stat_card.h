#pragma once

#include <QPushButton>
#include <QSize>
#include <QString>
#include <functional>

class QLabel;
class QWidget;

// The summary cards above the inventory tables (Connections, Drivers): a muted title over a
// large count.
namespace kavo::host::linux_client {

// A flat push button that carries a card layout: it keeps itself as large as its title and
// value, which a push button's own size hint ignores.
class ClickableCard : public QPushButton {
  public:
    using QPushButton::QPushButton;
    ~ClickableCard() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

// One summary card: a muted title over a large value, its value label stored in *valueLabel.
// With `onClick` the card is a ClickableCard that calls it; without, a plain panel.
QWidget* MakeSummaryCard(const QString& title, QLabel** valueLabel, QWidget* parent,
                         std::function<void()> onClick);

}  // namespace kavo::host::linux_client
