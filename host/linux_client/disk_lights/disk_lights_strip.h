#pragma once

#include <QImage>
#include <QRgb>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/linux_client/disk_lights/disk_light_colors.h"

namespace kavo::host::linux_client {

// One light of the strip.
struct DiskLight {
    std::string diskName;
    bool lit = false;
    DiskLightColor color = DiskLightColor::red;

    bool operator==(const DiskLight&) const = default;
};

// The row of small round disk-activity lights in the status bar. It keeps no time and reads
// no counters: its owner says which lights exist and which are lit, and answers the three
// requests below.
class DiskLightsStripWidget : public QWidget {
  public:
    explicit DiskLightsStripWidget(QWidget* parent);
    ~DiskLightsStripWidget() override;

    std::function<void(const std::string& diskName)> openDisk;
    std::function<void()> openSettings;
    std::function<QString(const std::string& diskName)> diskToolTip;

    // The selection stays on its index (clamped), not on its disk.
    void SetDisks(std::vector<DiskLight>&& lights);
    // Repaints only when that light's state changes.
    void SetDiskActive(const std::string& diskName, bool lit);

    const std::vector<DiskLight>& Lights() const { return lights_; }
    std::size_t Selection() const { return selection_; }
    // The edge of one light's square cell in pixels, at the current design scale.
    static int CellSize();

    QSize sizeHint() const override;

  protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // The light under the x position, or the light count when there is none.
    std::size_t LightAt(int x) const;

    // What the kept light images were drawn for; another scale or contrast palette redraws them.
    struct KeptLightsLook {
        int cell = 0;
        qreal ratio = 0;
        bool highContrast = false;
        QRgb foreground = 0;
        QRgb accent = 0;
        QRgb background = 0;

        bool operator==(const KeptLightsLook&) const = default;
    };
    const QImage& LightImage(const DiskLight& light, int cell, qreal ratio);

    std::vector<DiskLight> lights_;
    std::size_t selection_ = 0;
    KeptLightsLook kept_look_;
    // By colour and state.
    std::map<int, QImage> kept_lights_;
};

}  // namespace kavo::host::linux_client
