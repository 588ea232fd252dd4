#pragma once

#include <cstdint>
#include <optional>

#include "host/linux_client/pages/flight_recorder/flight_recorder_widget.h"
#include "host/linux_client/pages/page.h"

namespace kavo::host::linux_client {

// Lets each sample through once, by its sample time. A pass over a sample already shown (a
// unit or per-core switch re-runs the pass, a page switch shows it again) must not hand the
// recorder the same sample twice.
class NewSampleGate {
  public:
    bool Admit(std::int64_t sampledAt) {
        if (last_ && sampledAt <= *last_) return false;
        last_ = sampledAt;
        return true;
    }

  private:
    std::optional<std::int64_t> last_;
};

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

    // The recorder takes every new sample as taken, shown or not, once.
    RefreshPolicy Policy() const override { return RefreshPolicy::kOwnClock; }
    void TakeSample(const PageSample& pass) override;
    void RefreshShown(const PageSample& shown) override;

    // Whether the window may close now; false when the user keeps an unsaved trace.
    bool FinishBeforeClose();
    void SetSmoothCurves(bool smooth);

    FlightRecorderWidget* Widget() const { return widget_; }

  private:
    void SetFilmed(const PageSample& pass);

    PageContext context_;
    FlightRecorderSeams seams_;
    FlightRecorderWidget* widget_ = nullptr;
    NewSampleGate taken_;
};

}  // namespace kavo::host::linux_client
