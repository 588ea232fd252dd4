#pragma once

#include <QAccessibleInterface>
#include <QVariant>
#include <optional>

namespace kavo::host::linux_client {

// What a screen reader reads of a percentage the user cannot change: 0 to 100, and 0 while
// nothing is known.
class PercentValueInterface : public QAccessibleValueInterface {
  public:
    QVariant currentValue() const override {
        const std::optional<double> percent = Percent();
        return percent ? *percent : 0.0;
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 0.0; }

  protected:
    virtual std::optional<double> Percent() const = 0;
};

}  // namespace kavo::host::linux_client
