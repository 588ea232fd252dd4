#pragma once

#include <QPointer>
#include <QWidget>

#include "host/linux_client/diskspace/disk_space_page.h"
#include "host/linux_client/pages/page.h"
#include "host/linux_client/window/surface_registry.h"

namespace kavo::host::linux_client {

// The Disk Space page in the window's page list. Its widget does the work; this object hands
// it the stop-confirmation setting, the window's frame rate and the shutdown.
class DiskSpacePageObject final : public Page, public AnimatedSurface {
  public:
    explicit DiskSpacePageObject(PageContext context, DiskSpacePageSeams seams = {});

    int Index() const override;
    const char* Name() const override { return "disk-space"; }
    QWidget* Build() override;
    void Refresh(const core::SystemSnapshot&) override {}
    void RegisterSurfaces(SurfaceRegistry& surfaces) override;
    void StopWorkers() override;
    int RunningWorkerCount() const override;

    void SetFrameRate(int framesPerSecond) override;
    // The map has no glow.
    void SetGlowStrength(double) override {}

    // The page widget the Disk Space functions take; null before Build.
    QWidget* Widget() const { return widget_; }

  private:
    PageContext context_;
    DiskSpacePageSeams seams_;
    QPointer<QWidget> widget_;
};

}  // namespace kavo::host::linux_client
