/*
 * Keeps lists of widgets it does not own and passes frame rate, glow and timeline repaints on to
 * them. The lists hold QPointers, which turn null when their widget is destroyed, so the loops
 * skip dead entries. The last frame rate and glow are remembered and replayed to meters and
 * animated surfaces added later.
 */
#include "host/linux_client/page_kit/surface_registry.h"

#include <QAbstractItemView>
#include <algorithm>

#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/timeline_repaint.h"
#include "host/linux_client/widgets/vfd_meter.h"

namespace kavo::host::linux_client {
namespace {

template <typename Entry, typename Alive>
void SurfaceRegistryDropDead(std::vector<Entry>& entries, Alive alive) {
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const Entry& entry) { return !alive(entry); }),
                  entries.end());
}

}  // namespace

// Called before each addition, so pages that are rebuilt don't leave a growing tail of null
// entries.
void SurfaceRegistry::Prune() {
    const auto alive = [](const auto& pointer) { return !pointer.isNull(); };
    SurfaceRegistryDropDead(graphs_, alive);
    SurfaceRegistryDropDead(meters_, alive);
    SurfaceRegistryDropDead(timelineViews_, alive);
    SurfaceRegistryDropDead(animated_,
                            [](const Animated& entry) { return !entry.widget.isNull(); });
}

void SurfaceRegistry::AddGraph(GraphWidget* graph) {
    if (!graph) return;
    Prune();
    graphs_.emplace_back(graph);
}

void SurfaceRegistry::AddMeter(VfdMeterWidget* meter) {
    if (!meter) return;
    Prune();
    meters_.emplace_back(meter);
    // An empty optional means nothing has been applied yet, and the meter then keeps its own
    // setting.
    if (frameRate_) meter->SetFrameRate(*frameRate_);
    if (glow_) meter->SetBloomLevel(*glow_);
}

void SurfaceRegistry::AddTimelineView(QWidget* view) {
    if (!view) return;
    Prune();
    timelineViews_.emplace_back(view);
}

void SurfaceRegistry::AddAnimated(QWidget* widget, AnimatedSurface* surface) {
    if (!widget || !surface) return;
    Prune();
    animated_.push_back({widget, surface});
    if (frameRate_) surface->SetFrameRate(*frameRate_);
    if (glow_) surface->SetGlowStrength(*glow_);
}

void SurfaceRegistry::ApplyFrameRate(int framesPerSecond) {
    frameRate_ = framesPerSecond;
    ForEachMeter([&](VfdMeterWidget& meter) { meter.SetFrameRate(framesPerSecond); });
    // `surface` is a plain pointer that can't tell when its object is gone, so the widget is
    // tested before each call through it.
    for (const Animated& entry : animated_)
        if (entry.widget) entry.surface->SetFrameRate(framesPerSecond);
}

void SurfaceRegistry::ApplyGlow(double strength) {
    glow_ = strength;
    ForEachGraph([&](GraphWidget& graph) {
        // Bloom is switched on whatever the strength; a strength of 0 is passed on as a value.
        graph.SetBloomEnabled(true);
        graph.SetBloomStrength(strength);
    });
    // A meter keeps an eighth of what it is given, so its glow never outshines the graphs'.
    ForEachMeter([&](VfdMeterWidget& meter) { meter.SetBloomLevel(strength); });
    for (const Animated& entry : animated_)
        if (entry.widget) entry.surface->SetGlowStrength(strength);
}

void SurfaceRegistry::RepaintTimelineViews() {
    for (const QPointer<QWidget>& view : timelineViews_) {
        // Item views draw their cells in a viewport and go through RepaintTimeline; other widgets
        // take a plain update. A destroyed view fails both tests.
        if (auto* items = qobject_cast<QAbstractItemView*>(view.data())) {
            RepaintTimeline(*items);
        } else if (view) {
            view->update();
        }
    }
}

}  // namespace kavo::host::linux_client
