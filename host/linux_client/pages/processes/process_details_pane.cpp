/*
 * Fills the details pane from the displayed snapshot when exactly one live process is selected and
 * that snapshot lists it; in every other case the pane is cleared.
 */
#include "host/linux_client/page_kit/process_details_text.h"
#include "host/linux_client/pages/processes/processes_page.h"

namespace kavo::host::linux_client {

void ProcessesPage::RefreshDetails() {
    if (!detailsPane_) return;
    const auto keys = SelectedKeys();
    // Held to the end, so the process stays valid while its text is built.
    const std::shared_ptr<const core::SystemSnapshot> displayed =
        context_.displayedSample ? context_.displayedSample() : nullptr;
    if (keys.size() == 1 && displayed) {
        for (const auto& process : displayed->processes) {
            if (process.key == keys.front()) {
                detailsPane_->SetEntries(BuildProcessDetailsText(process));
                return;
            }
        }
    }
    detailsPane_->Clear();
}

}  // namespace kavo::host::linux_client
