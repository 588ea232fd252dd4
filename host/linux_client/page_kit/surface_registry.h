#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

namespace kavo::host::linux_client {

class GraphWidget;
class VfdMeterWidget;

// A surface that animates and glows but is neither a history graph nor a meter: the popout,
// the flight recorder and the disk-space canvas take the window's frame rate and glow through
// this, so a surface without the call does not build.
class AnimatedSurface {
  public:
    virtual ~AnimatedSurface() = default;
    virtual void SetFrameRate(int framesPerSecond) = 0;
    virtual void SetGlowStrength(double strength) = 0;
};

// Everything the frame-rate, glow and graph-timeline appliers act on, by type. Pages register
// what they build; a destroyed widget drops out by itself. A meter or surface registered after
// a frame rate or glow was applied takes the last one at once, so one made later (a Summary
// device tile) never starts at full glow.
class SurfaceRegistry {
  public:
    void AddGraph(GraphWidget* graph);
    void AddMeter(VfdMeterWidget* meter);
    // Views whose cells draw the graph timeline and repaint when it moves (the core grids,
    // the device list).
    void AddTimelineView(QWidget* view);
    // `widget` carries the surface's lifetime; usually the two are the same object.
    void AddAnimated(QWidget* widget, AnimatedSurface* surface);

    void ApplyFrameRate(int framesPerSecond);
    void ApplyGlow(double strength);
    void RepaintTimelineViews();

    template <typename Apply>
    void ForEachGraph(Apply apply) const {
        for (const QPointer<GraphWidget>& graph : graphs_)
            if (graph) apply(*graph);
    }
    template <typename Apply>
    void ForEachMeter(Apply apply) const {
        for (const QPointer<VfdMeterWidget>& meter : meters_)
            if (meter) apply(*meter);
    }

  private:
    struct Animated {
        QPointer<QWidget> widget;
        AnimatedSurface* surface = nullptr;
    };
    void Prune();

    std::vector<QPointer<GraphWidget>> graphs_;
    std::vector<QPointer<VfdMeterWidget>> meters_;
    std::vector<QPointer<QWidget>> timelineViews_;
    std::vector<Animated> animated_;
    std::optional<int> frameRate_;
    std::optional<double> glow_;
};

}  // namespace kavo::host::linux_client
