#pragma once

#include "host/linux_client/pages/page.h"

namespace kavo::host::linux_client {

class PowerAndFreqWidget;

// The Power & Freq page: the sensor tree of PowerAndFreqWidget, fed with every sample while
// the page is shown or recorded. It needs nothing of the window beyond the sample.
class PowerAndFreqPage final : public Page {
  public:
    PowerAndFreqPage() = default;

    int Index() const override;
    const char* Name() const override { return "powerAndFreq"; }
    QWidget* Build() override;
    void Refresh(const core::SystemSnapshot& displayed) override;
    // Follows every live sample while shown, recorded or run by automation.
    RefreshPolicy Policy() const override { return RefreshPolicy::kWhileLive; }
    void TakeSample(const PageSample& pass) override;

    PowerAndFreqWidget* Widget() const { return widget_; }

  private:
    // Owned by the page stack once built.
    PowerAndFreqWidget* widget_ = nullptr;
};

}  // namespace kavo::host::linux_client
