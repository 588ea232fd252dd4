/*
 * Builds the disk space widget and passes the window's calls on to the functions that work on it.
 * Build has to run before RegisterSurfaces, which registers nothing while there is no widget.
 */
#include "host/linux_client/pages/disk_space/disk_space_page_object.h"

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/widgets/vfd_meter.h"

namespace kavo::host::linux_client {

DiskSpacePageObject::DiskSpacePageObject(PageContext context, DiskSpacePageSeams seams)
    : context_(std::move(context)), seams_(std::move(seams)) {}

int DiskSpacePageObject::Index() const { return kDiskSpacePage; }

QWidget* DiskSpacePageObject::Build() {
    // The seams are moved into the widget, so seams_ has nothing left to give a second Build.
    widget_ = CreateDiskSpacePage(nullptr, std::move(seams_));
    // Both hooks hold copies of the context's callables rather than a pointer to this object.
    // Without a settings reader the first answers false, and without a change callable the second
    // does nothing.
    SetDiskSpacePageStopConfirmationHooks(
        widget_,
        [settings = context_.settings] {
            return settings && settings().diskSpaceSuppressStopConfirm;
        },
        [change = context_.changeSettings] {
            if (change)
                change([](core::SettingsRecord& record) {
                    record.diskSpaceSuppressStopConfirm = true;
                });
        });
    return widget_;
}

void DiskSpacePageObject::RegisterSurfaces(SurfaceRegistry& surfaces) {
    if (!widget_) return;
    surfaces.AddAnimated(widget_, this);
    // The progress meter takes the window's frame rate and glow as every meter does.
    if (auto* meter = widget_->findChild<VfdMeterWidget*>(QStringLiteral("DiskSpaceScanProgress")))
        surfaces.AddMeter(meter);
}

void DiskSpacePageObject::StopWorkers() { ShutdownDiskSpacePage(widget_); }

int DiskSpacePageObject::RunningWorkerCount() const {
    return IsDiskSpaceScanRunning(widget_) ? 1 : 0;
}

void DiskSpacePageObject::SetFrameRate(int framesPerSecond) {
    SetDiskSpacePageAnimationRate(widget_, framesPerSecond);
}

}  // namespace kavo::host::linux_client
