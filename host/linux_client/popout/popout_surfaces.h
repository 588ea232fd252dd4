#pragma once

#include <QColor>
#include <QFrame>
#include <QPushButton>

#include "core/skin/popout_skin.h"

// The two tile widgets the popout's sections are built from. Both only read the skin; the
// popout window owns it and outlives them.
namespace kavo::host::linux_client {

// A tile drawn in the skin's tile paint.
class SkinTile : public QFrame {
  public:
    SkinTile(const core::PopoutSkin* skin, QWidget* parent);
    ~SkinTile() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const core::PopoutSkin* skin_;
};

// A clickable reading. The pointer never presses it: its mouse events go on to the popout
// window, which tells a click from a drag. The keyboard clicks it with Return, Enter or Space.
// Without a skin it paints as a plain push button.
class PopoutActionSurface : public QPushButton {
  public:
    PopoutActionSurface(const core::PopoutSkin* skin, QWidget* parent);
    ~PopoutActionSurface() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The row glow laid over the surface; an invalid colour removes it.
    void SetOverlayColor(const QColor& color);
    QColor OverlayColor() const { return overlayColor_; }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool DrawsNothingPlain() const;

    const core::PopoutSkin* skin_;
    QColor overlayColor_;
};

// Drops the accessible interface made for `object` so far, so that the next request makes
// the one its markings now ask for.
void DropAccessibleInterface(QObject* object);

}  // namespace kavo::host::linux_client
