// The popout's full paint, frame, header and pictures included, for every shipped skin at text
// sizes of 100 % and 200 %: GUI-thread CPU time per paint, as the mean of 1,000 paints. A glow
// frame lasts 33 ms; a paint should take a small share of it, and a doubled scale should not
// cost much more than the fourfold area it covers.
#include <time.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>

#include "host/linux_client/popout/popout_window.h"
#include "host/linux_client/popout/skins/popout_skin_catalog.h"
#include "host/linux_client/widgets/design_metrics.h"

namespace {

using kavo::host::linux_client::BuildPopoutSkinCatalog;
using kavo::host::linux_client::CurrentDesignMetrics;
using kavo::host::linux_client::kResourceSkinFolder;
using kavo::host::linux_client::LinuxPopoutSkin;
using kavo::host::linux_client::PopoutSkinCatalog;
using kavo::host::linux_client::PopoutWindow;

constexpr int kPaints = 1000;
constexpr int kWarmPaints = 20;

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
    std::printf("skins=%zu paint_ms_max_scale1=%.3f paint_ms_max_scale2=%.3f\n",
                catalog.skins.size(), worst[0], worst[1]);
    return 0;
}
