// CPU cost per frame of the Disk Space usage map on the offscreen platform: 200 balls advanced
// one 60 Hz frame and painted at 1000 x 600, 600 frames, then the same canvas as 48 x 26 blocks
// with 64 items. Medians of thread CPU time, so a busy machine's waiting does not count.
#include <time.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "host/linux_client/diskspace/disk_scan_categories.h"
#include "host/linux_client/diskspace/disk_space_canvas.h"

namespace {

using kavo::host::linux_client::DiskSpaceCanvasItem;
using kavo::host::linux_client::DiskSpaceCanvasWidget;
using kavo::host::linux_client::diskspace::CategoryColor;
using kavo::host::linux_client::diskspace::CategoryInfo;
using kavo::host::linux_client::diskspace::DiskScanCategory;

constexpr int kFrames = 600;

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Sizes falling off as a scan's largest files do, spread over the seven categories.
std::vector<DiskSpaceCanvasItem> Items(int count) {
    std::vector<DiskSpaceCanvasItem> items;
    std::uint64_t sum = 0;
    for (int i = 0; i < count; ++i) {
        const auto category = DiskScanCategory(i % 7);
        const std::uint64_t bytes = 4'000'000'000ull / std::uint64_t(i + 1);
        sum += bytes;
        items.push_back({QStringLiteral("/data/file%1").arg(i), QStringLiteral("file%1").arg(i),
                         QString(), bytes, 0.0, CategoryColor(category),
                         CategoryInfo(category).pattern});
    }
    for (DiskSpaceCanvasItem& item : items) item.share = double(item.bytes) / double(sum);
    return items;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    double now = 1.0;
    DiskSpaceCanvasWidget canvas;
    canvas.SetClock([&now] { return now; });
    canvas.resize(1000, 600);
    canvas.SetFrameRate(0);  // the bench drives the frames itself
    QImage target(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.render(&target);  // lays the canvas out and warms fonts
    canvas.SetItems(Items(200));
    canvas.Layout().Advance(now);
    canvas.Layout().Press(500, 300);  // an info box, as when the user picked a ball
    canvas.Layout().Release();

    std::vector<double> advance;
    std::vector<double> balls;
    for (int frame = 0; frame < kFrames; ++frame) {
        now += 1.0 / 60.0;
        const double start = ThreadCpuMs();
        canvas.Layout().Advance(now);
        const double advanced = ThreadCpuMs();
        canvas.render(&target);
        const double painted = ThreadCpuMs();
        advance.push_back(advanced - start);
        balls.push_back(painted - advanced);
    }
    const std::size_t shown = canvas.Layout().DrawList().size();

    canvas.SetView(1);
    canvas.SetItems(Items(64));
    canvas.SetProgress(0.7);
    std::vector<double> blocks;
    for (int frame = 0; frame < kFrames; ++frame) {
        now += 1.0 / 60.0;
        const double start = ThreadCpuMs();
        canvas.render(&target);
        blocks.push_back(ThreadCpuMs() - start);
    }

    std::printf("frames=%d size=1000x600 balls_drawn=%zu settled=%d\n", kFrames, shown,
                canvas.Layout().IsSettled() ? 1 : 0);
    std::printf("canvas: balls %.3f ms, blocks %.3f ms, advance %.3f ms per frame\n", Median(balls),
                Median(blocks), Median(advance));
    return 0;
}
