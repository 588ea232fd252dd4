#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <vector>

namespace kavo::host::linux_client::diskspace {

// One item to show as a ball; `key` is its identity across updates.
struct BubbleInput {
    QString key;
    QString label;
    std::uint64_t bytes = 0;
    QColor colour;
    std::int32_t pattern = 0;
};

// A ball on the canvas: its item as last given, and where the layout has it.
struct Bubble : BubbleInput {
    QPointF position{};  // layout units
    QPointF velocity{};  // layout units per second
    double age = 0.0;    // seconds since the ball appeared
    double radius = 0.0;

    // A new ball grows to its full size over its first quarter second.
    double EffectiveRadius() const { return radius * (age * 4.0 < 1.0 ? age * 4.0 : 1.0); }
};

struct BubbleDrawEntry {
    QPointF centre;  // view pixels
    double radius = 0.0;
    QColor colour;
    std::int32_t pattern = 0;
    bool selected = false;
    const Bubble* bubble = nullptr;
};

// The Balls view's arrangement: balls whose areas follow the items' sizes drift to the centre,
// push each other apart and come to rest, scaled so that all of them stay in view. Plain
// geometry on the GUI thread; times are seconds of a steady clock the caller supplies.
class BubbleLayout {
  public:
    static constexpr int kMaxBubbles = 200;
    static constexpr double kStepSeconds = 1.0 / 120.0;
    static constexpr int kMaxStepsPerAdvance = 30;

    void SetItems(std::vector<BubbleInput> inputs);
    // Only the first real size synchronises: later resizes keep the balls where they are.
    void SetBounds(double width, double height);
    // Runs whole 1/120 s steps up to `seconds`; the first call only takes the time, and a
    // stall counts as a quarter second at most.
    void Advance(double seconds);
    bool IsSettled() const;

    std::vector<BubbleDrawEntry> DrawList() const;
    // The same into a caller's buffer, so a repaint reuses its storage.
    void DrawList(std::vector<BubbleDrawEntry>& entries) const;

    void Press(double x, double y);
    void Drag(double x, double y);
    void Release();
    void Zoom(double degrees, double x, double y);
    void ClearSelection();
    const Bubble* SelectedBubble() const;

    double FitScale() const;
    QPointF LayoutToScreen(QPointF point) const;
    QPointF ScreenToLayout(QPointF point) const;
    // The largest ball under the view point, or null.
    const Bubble* HitTest(double x, double y) const;

    const std::vector<Bubble>& Bubbles() const { return bubbles_; }
    double CurrentFitScale() const { return fitScale_; }
    double CurrentZoom() const { return zoom_; }
    double ZoomTarget() const { return zoomTarget_; }
    const QString& SelectedKey() const { return selectedKey_; }
    const QString& DraggedKey() const { return draggedKey_; }

  private:
    void Sync();
    void Step();
    std::uint32_t NextRandom();
    QPointF Centre() const { return {width_ / 2.0, height_ / 2.0}; }
    bool HasRealSize() const { return width_ > 10.0 && height_ > 10.0; }

    std::vector<Bubble> bubbles_;  // ascending by bytes: the largest is drawn and hit last
    std::vector<BubbleInput> inputs_;
    double width_ = 0.0;
    double height_ = 0.0;
    double fitScale_ = 1.0;
    double zoom_ = 1.0;
    double zoomTarget_ = 1.0;
    QPointF zoomAnchor_;
    double lastTime_ = 0.0;
    QString selectedKey_;
    QString draggedKey_;
    QPointF pointer_;
    std::uint32_t rngState_ = 2654435769u;
    std::vector<unsigned char> contact_;  // one mark per ball, reused by every step
};

}  // namespace kavo::host::linux_client::diskspace
