#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/enumerations.h"
#include "core/model/process_snapshot.h"
#include "host/linux_client/app/startup_options.h"
#include "host/linux_client/page_kit/surface_registry.h"
#include "host/linux_client/popout/popout_header.h"
#include "host/linux_client/popout/popout_readout.h"
#include "host/linux_client/popout/skins/popout_skin_catalog.h"
#include "host/linux_client/widgets/surface_presence.h"

class QPushButton;
class QVBoxLayout;
class QWindow;

// The popout: a small frameless top-level window that shows live readings in a skin's look,
// parked on the desktop, floating or kept on top. The main window owns it, creates it when the
// popout is turned on and replaces it when the skin changes. It moves and resizes itself, since
// it has no window-manager frame, and hands clicks on its readings back through callbacks.
namespace kavo::host::linux_client {

class PopoutCoreSection;
class PopoutFramePainter;
class PopoutLayout;
class PopoutPointer;
class PopoutProcessSection;
class PopoutQuadrants;

// What the popout asks of its surroundings; an empty entry means the real one.
struct PopoutSeams {
    // Available areas of the screens, the primary one first; empty without screens.
    std::function<std::vector<QRect>()> screenAreas;
    std::function<std::int64_t()> monotonicMs;
    std::function<QString()> platformName;
    // Handing a move or resize to the window system; false when it refuses.
    std::function<bool(QWindow*)> startSystemMove;
    std::function<bool(QWindow*, Qt::Edges)> startSystemResize;
};

class PopoutWindow : public QWidget, public SurfacePresenceListener, public AnimatedSurface {
  public:
    // Set by the creator; every caller checks a callback is set before calling it.
    std::function<void(PopoutMode)> requestMode;
    std::function<void(const std::string&)> requestSkin;
    std::function<void(core::DeviceKind)> showDeviceKind;
    std::function<void(const std::optional<core::ProcessKey>&)> showProcess;
    std::function<void()> placementChanged;
    std::function<void()> placementSettled;
    std::function<void()> presenceRegained;

    // Builds the whole window without showing it.
    PopoutWindow(LinuxPopoutSkin skin, std::vector<PopoutSkinChoice> skinChoices);
    ~PopoutWindow() override;

    void SetSeams(PopoutSeams seams);

    // What the main window calls after every sample while the popout is present: every tile,
    // the auxiliary row, the heat map and the process rows show `readout`.
    void ApplyReadout(const PopoutReadout& readout);
    // "width,height" as SizeText writes it; only the resizable layout takes it, kept on the
    // screen. Any other text changes nothing.
    void RestoreSize(const QString& text);

    // The only way the owner shows (any mode but Off) or hides (Off) the window. A value
    // outside the modes gets the Floating flags.
    void ApplyMode(int mode);
    static Qt::WindowFlags ModeFlags(int mode);
    int Mode() const { return mode_; }

    void SetPosition(QPoint position);
    // "x,y" of two signed 32-bit numbers, kept on a screen; any other text changes nothing.
    void RestorePosition(const QString& text);
    // `position` when the window's top strip there touches a screen, else moved onto the
    // primary screen's available area.
    QPoint ClampToScreen(QPoint position, QSize size) const;
    // Moves a shown popout by as little as it takes to lie wholly inside the available area of
    // the screen that holds most of it, above a panel's strut; one larger than the area keeps
    // its top-left corner inside. A popout wholly off every screen is left to ClampToScreen.
    // True when it moved.
    bool KeepInsideWorkArea();
    QString PositionText() const;
    QString SizeText() const;

    void SetOpacity(bool opaqueOnHover, double opacity);
    // The other order converts silently; refuse it.
    void SetOpacity(double, bool) = delete;
    double Opacity() const { return opacity_; }
    bool OpaqueOnHover() const { return opaqueOnHover_; }

    void SetBloomMultiplier(double multiplier);
    void SetVisualFrameRate(std::uint32_t rate);
    void SetRowAnimationsEnabled(bool on);
    // The shortest the row-glow clock sleeps between two steps.
    int AnimationIntervalMs() const { return animationFastestMs_; }
    bool AnimationRunning() const { return animationTimer_.isActive(); }

    // After a change of display colour, contrast or theme.
    void ReapplySkin();
    // After a change of text size or application font.
    void ApplyDesignScale();

    int VisibleProcessRowCount() const;
    bool IsResizable() const { return resizable_; }
    int ProcessRowCount() const;
    const core::PopoutSkin& Skin() const { return skin_.skin; }

    // Sizes of the resizable skin.
    static int MeterStripHeight(int width, const core::PopoutSkin& skin);
    int HeightForWidth(int width) const;
    int PreferredHeight(int width, int rows, bool withCoreGrid) const;

    // The self-test clicks it.
    QPushButton* CloseButton() const;

    // Clicks on readings: the section builders register each clickable widget with its action.
    void RegisterActionSurface(QWidget* widget, const QString& accessibleName,
                               std::function<void()> action);
    // The click then does nothing and the widget leaves the focus chain.
    void UnregisterActionSurface(QWidget* widget);
    QWidget* ActionSurfaceAt(QPoint p) const;
    Qt::Edges ResizeEdgesAt(QPoint p) const;
    static core::DeviceKind DeviceKindOfChannel(core::SkinChannel channel);

    // Frame rate and glow reach the popout through the window's surface registry.
    void SetFrameRate(int framesPerSecond) override;
    void SetGlowStrength(double strength) override;

    void SurfacePresenceChanged(bool present) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    friend class PopoutWindowTestPeer;

    void ApplySkinStyle();
    void UpdateShapeMask();
    int GlowBand() const;
    int FixedWidth() const;
    std::vector<QRect> ScreenAreas() const;
    std::int64_t NowMs() const;
    QString PlatformName() const;

    void AnimationTick();
    void UpdateAnimationTimer(std::optional<std::int64_t> nextStepMs);

    PopoutSeams seams_;
    int mode_ = 0;
    LinuxPopoutSkin skin_;
    std::unique_ptr<PopoutFramePainter> painter_;
    std::unique_ptr<PopoutPointer> pointer_;
    std::unique_ptr<PopoutHeader> header_;
    // Filled by the section builders.
    std::unique_ptr<PopoutQuadrants> quadrants_;
    std::unique_ptr<PopoutCoreSection> cores_;
    std::unique_ptr<PopoutProcessSection> processes_;
    std::unique_ptr<PopoutLayout> layout_;

    QWidget* body_ = nullptr;
    QVBoxLayout* outerLayout_ = nullptr;
    QVBoxLayout* bodyLayout_ = nullptr;
    QPoint rememberedPosition_;

    std::uint32_t visualFrameRate_ = 0;
    QTimer animationTimer_;
    int animationFastestMs_ = 0;
    QTimer settleTimer_;
    QTimer movedByWindowSystemTimer_;

    double opacity_ = 1.0;
    bool opaqueOnHover_ = true;
    bool resizable_ = false;
    bool initialFitDone_ = false;
    bool sizeRestored_ = false;
};

}  // namespace kavo::host::linux_client
