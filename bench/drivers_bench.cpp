// The Drivers page on a fake kernel of 6,000 installed modules, 200 of them loaded (with their
// attribute files): the collector thread's CPU time per module for one whole collection, and
// the GUI thread's CPU time per table row for a refill of every row, the page shown offscreen
// and its layout and painting included. CPU times are the measuring thread's own, so other
// work on the machine moves them little. The last line is the summary that tooling reads.
#include <time.h>

#include <QApplication>
#include <QTableWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "host/linux_client/pages/drivers/drivers_widget.h"
#include "providers/os/kernel_modules.h"

namespace {

namespace fs = std::filesystem;

constexpr int kInstalled = 6000;
constexpr int kLoaded = 200;
constexpr int kCollectRuns = 20;
constexpr int kFillRuns = 20;
constexpr char kRelease[] = "6.1.0-bench";

double ThreadCpuMicroseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

std::string ModuleName(int i) { return "bench-mod-" + std::to_string(i); }

// A module tree as a distribution kernel lays it out: every module under kernel/ with two
// dependencies, the loaded ones spread through the list with their /sys/module attributes.
fs::path MakeTree() {
    char pattern[] = "/tmp/kavo-bench-drivers-XXXXXX";
    if (!::mkdtemp(pattern)) {
        std::perror("kavo-bench-drivers: mkdtemp");
        std::exit(1);
    }
    const fs::path root(pattern);
    const fs::path modules = root / "lib/modules" / kRelease;
    fs::create_directories(modules);
    fs::create_directories(root / "proc");
    std::ofstream dep(modules / "modules.dep");
    for (int i = 0; i < kInstalled; ++i) {
        dep << "kernel/drivers/bench/" << ModuleName(i) << ".ko.xz: kernel/lib/"
            << ModuleName((i + 1) % kInstalled) << ".ko.xz kernel/lib/"
            << ModuleName((i + 7) % kInstalled) << ".ko.xz\n";
    }
    std::ofstream(modules / "modules.builtin").flush();
    std::ofstream loaded(root / "proc/modules");
    for (int n = 0; n < kLoaded; ++n) {
        std::string name = ModuleName(n * (kInstalled / kLoaded));
        std::replace(name.begin(), name.end(), '-', '_');
        loaded << name << " 61440 2 user_a,user_b, Live 0xffffffffc0a00000\n";
        const fs::path attributes = root / "sys/module" / name;
        fs::create_directories(attributes);
        std::ofstream(attributes / "version") << "1.0." << n << "\n";
        std::ofstream(attributes / "srcversion") << "8C7D1E5A0D0F4A7B2D3E1F0\n";
        std::ofstream(attributes / "taint") << "\n";
    }
    return root;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const fs::path root = MakeTree();

    const kavo::providers::ModulePaths paths(kRelease, root.string());
    std::size_t modules = 0;
    double best = 1e300;
    for (int run = 0; run < kCollectRuns; ++run) {
        const double start = ThreadCpuMicroseconds();
        const auto inventory = kavo::providers::CollectKernelModules(
            paths, kavo::providers::kModuleEntryLimit, std::stop_token());
        const double spent = ThreadCpuMicroseconds() - start;
        if (!inventory) return 1;
        modules = inventory->rows.size();
        best = std::min(best, spent);
    }
    const double collectPerModule = best / double(modules);
    std::printf("collection: %zu modules, %.0f us CPU (best of %d)\n", modules, best, kCollectRuns);

    QApplication application(argc, argv);
    kavo::host::linux_client::DriversSeams seams;
    seams.root = root.string();
    seams.kernelRelease = [] { return std::string(kRelease); };
    kavo::host::linux_client::DriversWidget page(seams);
    page.resize(1280, 800);
    page.show();
    auto* table = page.findChild<QTableWidget*>(QStringLiteral("DriversTable"));
    page.SetPageActive(true);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (table->rowCount() < int(modules) && std::chrono::steady_clock::now() < deadline) {
        application.processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (table->rowCount() != int(modules)) {
        std::fprintf(stderr, "kavo-bench-drivers: the page showed %d of %zu rows\n",
                     table->rowCount(), modules);
        return 1;
    }
    application.processEvents();

    // A refill of every row with the selection kept, as the page's periodic refresh makes
    // it, with the layout and paint it causes: the filter text alternates between nothing and
    // a text every module name holds, so each refill shows all rows again.
    double fillBest = 1e300;
    for (int run = 0; run < kFillRuns; ++run) {
        const double start = ThreadCpuMicroseconds();
        page.SetFilterText(run % 2 ? QString() : QStringLiteral("bench"));
        application.processEvents();
        fillBest = std::min(fillBest, ThreadCpuMicroseconds() - start);
    }
    const double fillPerRow = fillBest / double(table->rowCount());
    std::printf("refill: %d rows, %.0f us CPU on the GUI thread (best of %d)\n", table->rowCount(),
                fillBest, kFillRuns);
    page.Shutdown();
    std::error_code ignored;
    fs::remove_all(root, ignored);
    std::printf("modules=%zu collect_us_per_module=%.2f fill_us_per_row=%.2f\n", modules,
                collectPerModule, fillPerRow);
    return 0;
}
