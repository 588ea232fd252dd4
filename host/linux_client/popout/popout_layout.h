#pragma once

#include "core/skin/popout_skin.h"

class QVBoxLayout;
class QWidget;

// The popout's sizes and the resizable layout of the default skin: the reading tiles take one
// or two columns by width, the heat map grows a row per row of processors and goes first when
// height runs out, and the process list shows as many rows as the remaining height holds.
namespace kavo::host::linux_client {

class PopoutCoreSection;
class PopoutProcessSection;
class PopoutQuadrants;

// What the layout measures and sizes; all of it belongs to the window, which outlives it.
struct PopoutLayoutParts {
    QWidget* window = nullptr;
    const core::PopoutSkin* skin = nullptr;
    bool resizable = false;
    QVBoxLayout* outerLayout = nullptr;
    QWidget* header = nullptr;
    QWidget* body = nullptr;
    QVBoxLayout* bodyLayout = nullptr;
    const PopoutQuadrants* quadrants = nullptr;
    const PopoutCoreSection* cores = nullptr;
    PopoutProcessSection* processes = nullptr;
};

class PopoutLayout {
  public:
    explicit PopoutLayout(PopoutLayoutParts parts);

    static int MeterStripHeight(int width, const core::PopoutSkin& skin);
    // The least height of the resizable layout at `width`; 1 for every other.
    int HeightForWidth(int width) const;
    int PreferredHeight(int width, int rows, bool withCoreGrid) const;

    // Construction has ended: from now on every resize lays the body out again.
    void FollowHeight() { followsHeight_ = true; }
    bool FollowsHeight() const { return followsHeight_; }
    // Lays the body out for the window's current size; nothing for a fixed layout.
    void ReflowForSize();

  private:
    void RelayoutQuadrants(int width);
    void SizeCoreHeatmap(int width);
    int CoreBlockHeight(int width) const;

    PopoutLayoutParts parts_;
    bool followsHeight_ = false;
};

}  // namespace kavo::host::linux_client
