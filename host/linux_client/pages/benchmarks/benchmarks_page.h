#pragma once

#include <QPointer>
#include <QStringList>
#include <filesystem>
#include <functional>

#include "host/linux_client/benchmarks/benchmark_widget_base.h"
#include "host/linux_client/benchmarks/internet_benchmark.h"
#include "host/linux_client/pages/page.h"

class QObject;
class QWidget;

namespace kavo::host::linux_client {

// What the Benchmarks page is built with; the defaults are the user's. Tests give a scratch
// history file, shorter runs and a loopback speed-test service.
struct BenchmarksPageOptions {
    std::filesystem::path historyFile;  // empty: the configuration folder's history file
    BenchmarkParameters parameters;
    InternetBenchmarkService internet = DefaultInternetBenchmarkService();
};

// The category list beside the stack of the four benchmark pages and the score panel; the
// history store lives exactly as long as the page.
QWidget* CreateBenchmarksPage(QWidget* parent, const BenchmarksPageOptions& options = {});

// "CPU", "GPU", "Disk", "Internet", "KAVO Score": the list's rows and the Benchmarks menu.
QStringList BenchmarkCategoryTitles();

// Makes `row` of the page's category list current, exactly like a click; rows outside the
// list and pages without one change nothing.
void SelectBenchmarkCategory(QObject* page, int row);

// Cancels every benchmark of the page and waits for its worker; one cancel that throws does
// not keep the others from running.
void StopAllBenchmarks(QObject* page) noexcept;

// The Benchmarks page in the window's page list. It follows no samples: its benchmarks run
// when the user starts them.
class BenchmarksPage final : public Page {
  public:
    explicit BenchmarksPage(PageContext context, BenchmarksPageOptions options = {});

    int Index() const override;
    const char* Name() const override { return "benchmarks"; }
    QWidget* Build() override;
    void Refresh(const core::SystemSnapshot&) override {}
    void RegisterSurfaces(SurfaceRegistry& surfaces) override;

    // How the page gets built when the window reaches it before it was first shown.
    void SetBuildOnDemand(std::function<void()> build) { buildOnDemand_ = std::move(build); }
    // The built page, building it first when it was not yet.
    QWidget* EnsureWidget();
    QWidget* Widget() const { return widget_; }

    void SelectCategory(int row);
    // Cancels every benchmark; a page never built has none running.
    void StopAll() noexcept;

  private:
    PageContext context_;
    BenchmarksPageOptions options_;
    std::function<void()> buildOnDemand_;
    // Owned by the page stack, which may outlive or predecease this object.
    QPointer<QWidget> widget_;
};

}  // namespace kavo::host::linux_client
