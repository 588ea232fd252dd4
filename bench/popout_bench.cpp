// The popout's full paint, frame, header and pictures included, for every shipped skin at text
// sizes of 100 % and 200 %: GUI-thread CPU time per paint, as the mean of 1,000 paints. A glow
// frame lasts 33 ms; a paint should take a small share of it, and a doubled scale should not
// cost much more than the fourfold area it covers.
// Then one readout per sample on Heritage (ten process rows) with 128 processors and a change of
// rank every sample: GUI-thread CPU time per ApplyReadout, and per readout with the repaints it
// causes on a shown window. A readout should stay under a millisecond.
#include <time.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "host/linux_client/popout/popout_window.h"
#include "host/linux_client/popout/skins/popout_skin_catalog.h"
#include "host/linux_client/widgets/design_metrics.h"

namespace {

using kavo::host::linux_client::BuildPopoutSkinCatalog;
using kavo::host::linux_client::CurrentDesignMetrics;
using kavo::host::linux_client::kResourceSkinFolder;
using kavo::host::linux_client::LinuxPopoutSkin;
using kavo::host::linux_client::PopoutProcessRow;
using kavo::host::linux_client::PopoutReadout;
using kavo::host::linux_client::PopoutSeams;
using kavo::host::linux_client::PopoutSkinCatalog;
using kavo::host::linux_client::PopoutWindow;

constexpr int kPaints = 1000;
constexpr int kWarmPaints = 20;
constexpr int kReadouts = 2000;
constexpr int kCores = 128;
constexpr int kProcesses = 12;

double ThreadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double MeanPaintMs(const LinuxPopoutSkin& skin) {
    PopoutWindow popout(skin, {});
    QImage image(popout.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int i = 0; i < kWarmPaints; ++i) popout.render(&image);
    const double start = ThreadCpuMs();
    for (int i = 0; i < kPaints; ++i) popout.render(&image);
    return (ThreadCpuMs() - start) / kPaints;
}

// Sample i: every load moves, and the two leading processes swap places.
PopoutReadout SampleReadout(int i) {
    PopoutReadout r;
    const auto percent = [](double v) { return QStringLiteral("%1%").arg(v, 0, 'f', 0); };
    const double load = double(i % 100);
    r.cpu = {load, percent(load)};
    r.memory = {50.0, percent(50.0)};
    r.gpu = {load / 2, percent(load / 2)};
    r.thermal = {45.0, QStringLiteral("50 °C")};
    r.disk = {load / 3, percent(load / 3)};
    r.network = {1.0, percent(1.0)};
    r.diskReadText = QStringLiteral("%1 MB/s").arg(i % 7);
    r.diskWriteText = QStringLiteral("%1 MB/s").arg(i % 5);
    r.networkSendText = QStringLiteral("%1 KB/s").arg(i % 11);
    r.networkReceiveText = QStringLiteral("%1 KB/s").arg(i % 13);
    r.gpuName = QStringLiteral("Radeon RX");
    r.powerText = QStringLiteral("%1 W").arg(10 + i % 9);
    r.powerSourceText = QStringLiteral("CPU package");
    r.alertText = QStringLiteral("50 °C");
    r.thermalStateText = QStringLiteral("Nominal");
    r.diskActive = i % 2 == 0;
    for (int c = 0; c < kCores; ++c) r.cores.push_back(double((c * 7 + i * 13) % 101));
    for (int p = 0; p < kProcesses; ++p) {
        PopoutProcessRow row;
        row.key.pid = std::uint32_t(100 + p);
        row.key.startIdentity = 5000 + std::uint64_t(p);
        row.name = QStringLiteral("process-%1").arg(p);
        row.cpuText =
            QStringLiteral("%1%").arg(double(kProcesses - p) + (i % 10) / 10.0, 0, 'f', 1);
        r.processes.push_back(row);
    }
    if (i % 2 == 1) std::swap(r.processes[0], r.processes[1]);
    return r;
}

struct ReadoutCost {
    double readoutMs = 0;
    double withPaintMs = 0;
};

ReadoutCost MeasureReadouts(const LinuxPopoutSkin& skin) {
    std::vector<PopoutReadout> samples;
    for (int i = 0; i < 2; ++i) samples.push_back(SampleReadout(i));
    std::int64_t clock = 0;
    PopoutWindow popout(skin, {});
    PopoutSeams seams;
    seams.monotonicMs = [&clock] { return clock; };
    popout.SetSeams(seams);
    popout.SetVisualFrameRate(30);
    ReadoutCost cost;
    for (int i = 0; i < kWarmPaints; ++i) popout.ApplyReadout(SampleReadout(i));
    double start = ThreadCpuMs();
    for (int i = 0; i < kReadouts; ++i) {
        clock += 1000;
        popout.ApplyReadout(samples[std::size_t(i % 2)]);
    }
    cost.readoutMs = (ThreadCpuMs() - start) / kReadouts;

    popout.ApplyMode(2);
    QApplication::processEvents();
    start = ThreadCpuMs();
    for (int i = 0; i < kReadouts; ++i) {
        clock += 1000;
        popout.ApplyReadout(samples[std::size_t(i % 2)]);
        QApplication::processEvents();
    }
    cost.withPaintMs = (ThreadCpuMs() - start) / kReadouts;
    popout.ApplyMode(0);
    return cost;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const PopoutSkinCatalog catalog =
        BuildPopoutSkinCatalog(QString::fromLatin1(kResourceSkinFolder), QString());
    double worst[2] = {0, 0};
    const double scales[2] = {1.0, 2.0};
    for (int s = 0; s < 2; ++s) {
        CurrentDesignMetrics().uiScale = scales[s];
        for (const LinuxPopoutSkin& skin : catalog.skins) {
            const double ms = MeanPaintMs(skin);
            worst[s] = std::max(worst[s], ms);
            std::printf("skin=%s scale=%.1f paint_ms=%.3f\n", skin.skin.id.c_str(), scales[s], ms);
        }
    }
    CurrentDesignMetrics().uiScale = 1.0;
    const ReadoutCost readout = MeasureReadouts(*catalog.Find("com.kavo.heritage"));
    std::printf(
        "skins=%zu paint_ms_max_scale1=%.3f paint_ms_max_scale2=%.3f readout_ms=%.3f "
        "readout_with_paint_ms=%.3f\n",
        catalog.skins.size(), worst[0], worst[1], readout.readoutMs, readout.withPaintMs);
    return 0;
}
