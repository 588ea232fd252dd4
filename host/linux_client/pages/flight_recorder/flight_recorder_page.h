#pragma once

#include "host/linux_client/pages/flight_recorder/flight_recorder_widget.h"
#include "host/linux_client/pages/page.h"

namespace kavo::host::linux_client {

// The Flight Recorder as one of the window's pages. It takes every new sample, shown or not, so
// a recording keeps running while another page is current.
class FlightRecorderPage final : public Page {
  public:
    explicit FlightRecorderPage(PageContext context, FlightRecorderSeams seams = {});

    int Index() const override;
    const char* Name() const override { return "flightRecorder"; }
    QWidget* Build() override;
    void Refresh(const core::SystemSnapshot& displayed) override;
    void ApplySettings() override;
    void RegisterSurfaces(SurfaceRegistry& surfaces) override;

    // Whether the window may close now; false when the user keeps an unsaved trace.
    bool FinishBeforeClose();
    void SetSmoothCurves(bool smooth);

    FlightRecorderWidget* Widget() const { return widget_; }

  private:
    PageContext context_;
    FlightRecorderSeams seams_;
    FlightRecorderWidget* widget_ = nullptr;
};

}  // namespace kavo::host::linux_client
