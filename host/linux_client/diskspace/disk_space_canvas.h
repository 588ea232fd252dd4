#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "host/linux_client/diskspace/bubble_layout.h"
#include "host/linux_client/diskspace/disk_scan_categories.h"
#include "host/linux_client/page_kit/surface_registry.h"
#include "host/linux_client/widgets/surface_presence.h"

class QAbstractButton;

namespace kavo::host::linux_client {

// One item of the usage map: a category, a folder or a file of the current grouping.
struct DiskSpaceCanvasItem {
    QString key;
    QString label;
    QString detail;  // not drawn
    std::uint64_t bytes = 0;
    double share = 0.0;  // of the items shown, not of the whole scan
    QColor colour;
    std::int32_t pattern = 0;
};

inline constexpr int kCanvasBlockColumns = 48;
inline constexpr int kCanvasBlockRows = 26;
inline constexpr int kCanvasBlockCount = kCanvasBlockColumns * kCanvasBlockRows;
using CanvasBlockOwners = std::array<std::int16_t, kCanvasBlockCount>;

// Which item fills each block of the Blocks view at `progress` (-1: empty). The filled part
// of the grid is split among the items in order by their shares; a progress below 0.001
// counts as 0.001, so the first block shows as soon as items exist.
void AssignCanvasBlocks(const std::vector<DiskSpaceCanvasItem>& items, double progress,
                        CanvasBlockOwners& owners);

// The 96 x 96 fill of a category pattern (1 to 6; 0 is empty), made once and kept: it tells
// categories apart when the display colour mode turns every colour into one tint.
const QImage& CategoryPatternPixmap(int pattern);
// Patterns show only outside full-colour mode.
bool CategoryPatternsShown();

// Each channel moved `fraction` of the way to the grey `level`; invalid outside 0..255.
QColor BlendColorToward(const QColor& colour, int level, double fraction);

// The system font at the application font's size: the canvas's message and the category text.
QFont CanvasLabelFont();
// The application font one design point smaller.
QFont SmallApplicationFont();

// The usage map in the middle of the Disk Space page: animated balls (view 0) or a grid of
// blocks that fills with the scan's progress (view 1), or a message with a Start button before
// the first scan. The balls animate only while something moves and the window is present, at
// the frame rate the page passes on (0: no timer, the balls move on events only).
class DiskSpaceCanvasWidget : public QWidget,
                              public SurfacePresenceListener,
                              public AnimatedSurface {
  public:
    explicit DiskSpaceCanvasWidget(QWidget* parent = nullptr);
    ~DiskSpaceCanvasWidget() override;

    void SetItems(std::vector<DiskSpaceCanvasItem> items);
    void SetProgress(double fraction);
    void SetView(int view);
    void SetFrameRate(int framesPerSecond) override;
    // Balls and blocks draw no glow.
    void SetGlowStrength(double) override {}
    void SetPromptAllowed(bool allowed);
    void SetMessage(const QString& message);
    // A child of the canvas, placed under the message; not owned beyond Qt's parent chain.
    void SetPromptButton(QAbstractButton* button);
    void KickAnimation();
    void PlacePromptButton();

    const std::vector<DiskSpaceCanvasItem>& Items() const;
    int View() const;
    double Progress() const;
    int FrameRate() const;
    bool IsAnimating() const;
    diskspace::BubbleLayout& Layout();
    const diskspace::BubbleLayout& Layout() const;

    // Seconds of the animation clock; a test drives the physics with its own.
    void SetClock(std::function<double()> seconds);
    double ClockSeconds() const;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void SurfacePresenceChanged(bool present) override;

  private:
    struct Impl;
    void Tick();
    void PaintBlocks(QPainter& painter);
    void PaintBalls(QPainter& painter);
    void PaintInfoBox(QPainter& painter);

    std::unique_ptr<Impl> impl_;
};

// The colour square before a category's name in the page's legend, patterned like the map.
class CategorySwatchWidget : public QWidget {
  public:
    CategorySwatchWidget(diskspace::DiskScanCategory category, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    diskspace::DiskScanCategory category_;
};

}  // namespace kavo::host::linux_client
