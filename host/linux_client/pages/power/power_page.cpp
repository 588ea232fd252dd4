/*
 * Creates the sensor widget on the first Build, returns the same one afterwards, and passes it the
 * displayed snapshot of each sample pass that follows this page; before Build, snapshots are
 * dropped.
 */
#include "host/linux_client/pages/power/power_page.h"

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/power/power_and_freq_widget.h"

namespace kavo::host::linux_client {

int PowerAndFreqPage::Index() const { return kPowerPage; }

QWidget* PowerAndFreqPage::Build() {
    if (!widget_) widget_ = new PowerAndFreqWidget;
    return widget_;
}

void PowerAndFreqPage::Refresh(const core::SystemSnapshot& displayed) {
    if (widget_) widget_->Refresh(displayed);
}

void PowerAndFreqPage::TakeSample(const PageSample& pass) {
    if (!pass.Follows(Index())) return;
    pass.Note(Refreshed::PowerPage);
    Refresh(pass.displayed);
}

}  // namespace kavo::host::linux_client
