#pragma once

#include <QString>
#include <memory>

#include "host/linux_client/pages/page.h"

namespace kavo::host::linux_client {

// Holds a page whose widgets are built the first time it becomes current. Every widget the
// window seats in its page stack takes the window's style sheet and keeps its own rule cache,
// so a page the user never opens would otherwise cost its whole widget tree for the life of
// the program. Until then the page stack shows an empty holder; filter text, the surface
// registry and started workers are handed over when the page is built.
class LazyPage final : public Page {
  public:
    explicit LazyPage(std::unique_ptr<Page> inner);

    int Index() const override;
    const char* Name() const override;
    QWidget* Build() override;
    void Refresh(const core::SystemSnapshot& displayed) override;

    void SetCurrent(bool current) override;
    void ApplyFilter(const QString& text) override;
    std::optional<PageActionButton> ActionButton() const override;
    void RunAction() override;
    void RefreshNow() override;
    void ApplySettings() override;
    void ApplyAppearance() override;
    void RegisterSurfaces(SurfaceRegistry& surfaces) override;
    RefreshPolicy Policy() const override;
    void TakeSample(const PageSample& pass) override;
    void TakeSkippedSample(const core::SystemSnapshot& skipped) override;
    void RefreshShown(const PageSample& shown) override;
    void RefreshProcessLists(const PageSample& shown) override;
    void Switching(int from, int to) override;
    const char* FilterPlaceholder() const override;
    QWidget* CommandBarWidget() const override;

    void StartWorkers() override;
    void StopWorkers() override;
    void JoinWorkers() override;
    int RunningWorkerCount() const override;

    // Builds the page now if it has not been built yet.
    void EnsureBuilt();
    bool Built() const { return built_; }
    Page& Inner() const { return *inner_; }

  private:
    std::unique_ptr<Page> inner_;
    QWidget* holder_ = nullptr;
    SurfaceRegistry* surfaces_ = nullptr;
    QString filter_;
    bool built_ = false;
    bool workersStarted_ = false;
    bool workersStopped_ = false;
};

}  // namespace kavo::host::linux_client
