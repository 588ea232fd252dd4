/*
 * Feeds system snapshots into the FlightRecorderWidget that Build creates. TakeSample and
 * RefreshShown first update the filmed state, then pass their snapshot to Refresh only if taken_
 * admits its timestamp, so both routes share one gate. While widget_ is null, the methods that
 * forward to it do nothing.
 */
#include "host/linux_client/pages/flight_recorder/flight_recorder_page.h"

#include "host/linux_client/page_kit/surface_registry.h"
#include "host/linux_client/pages/page_index.h"

namespace kavo::host::linux_client {

FlightRecorderPage::FlightRecorderPage(PageContext context, FlightRecorderSeams seams)
    : context_(std::move(context)), seams_(std::move(seams)) {}

int FlightRecorderPage::Index() const { return kFlightRecorderPage; }

QWidget* FlightRecorderPage::Build() {
    widget_ = new FlightRecorderWidget(nullptr, seams_);
    // An ApplySettings call made before the widget existed had no effect, so the settings are
    // applied here.
    ApplySettings();
    return widget_;
}

void FlightRecorderPage::Refresh(const core::SystemSnapshot& displayed) {
    if (!widget_) return;
    // The window's newest sample is shared rather than copied whenever it is the one given.
    if (context_.latestSample) {
        // Compares addresses, not contents: an equal snapshot held in another object goes to the
        // reference overload below.
        if (std::shared_ptr<const core::SystemSnapshot> newest = context_.latestSample();
            newest.get() == &displayed) {
            widget_->AddLiveSample(std::move(newest));
            return;
        }
    }
    widget_->AddLiveSample(displayed);
}

void FlightRecorderPage::TakeSample(const PageSample& pass) {
    // Stays ahead of the gate so the filmed state follows the pass even when its sample is
    // refused.
    SetFilmed(pass);
    if (!taken_.Admit(pass.newest.sampledAt)) return;
    pass.Note(Refreshed::FlightRecorder);
    Refresh(pass.newest);
}

void FlightRecorderPage::RefreshShown(const PageSample& shown) {
    SetFilmed(shown);
    if (!taken_.Admit(shown.newest.sampledAt)) return;
    shown.NoteShown(Name());
    Refresh(shown.newest);
}

void FlightRecorderPage::SetFilmed(const PageSample& pass) {
    // A recording of the page films it while another page is current: it must not freeze.
    if (widget_) widget_->SetFilmed(pass.live && pass.Recorded(Index()));
}

void FlightRecorderPage::ApplySettings() {
    if (widget_ && context_.settings)
        widget_->SetSmoothCurves(context_.settings().smoothGraphCurves);
}

void FlightRecorderPage::RegisterSurfaces(SurfaceRegistry& surfaces) {
    if (widget_) surfaces.AddAnimated(widget_, widget_);
}

// Without a widget nothing is pending, so the answer is true.
bool FlightRecorderPage::FinishBeforeClose() { return !widget_ || widget_->FinishBeforeClose(); }

void FlightRecorderPage::SetSmoothCurves(bool smooth) {
    if (widget_) widget_->SetSmoothCurves(smooth);
}

}  // namespace kavo::host::linux_client
