#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "host/linux_client/diskspace/disk_space_page.h"
#include "host/linux_client/page_kit/surface_registry.h"
#include "host/linux_client/pages/page.h"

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

    // How the page gets built when the window reaches it before it was first shown.
    void SetBuildOnDemand(std::function<void()> build) { buildOnDemand_ = std::move(build); }
    // The page widget the Disk Space functions take, building it first when it was not yet.
    QWidget* EnsureWidget() {
        if (!widget_ && buildOnDemand_) buildOnDemand_();
        return widget_;
    }

  private:
    PageContext context_;
    DiskSpacePageSeams seams_;
    QPointer<QWidget> widget_;
    std::function<void()> buildOnDemand_;
};

}  // namespace kavo::host::linux_client
