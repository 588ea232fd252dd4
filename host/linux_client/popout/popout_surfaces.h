#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPushButton>
#include <QRect>
#include <cstdint>

#include "core/skin/popout_skin.h"

// The two tile widgets the popout's sections are built from. Both only read the skin; the
// popout window owns it and outlives them.
namespace kavo::host::linux_client {

// What the window lays down behind a tile that sits on it with only transparent containers
// between: its kept frame picture, a count of the times that picture was made, and a count of
// the window's own paints. All three belong to the window, which outlives its tiles.
struct TileBackdrop {
    const QImage* frame = nullptr;
    const std::uint64_t* frameVersion = nullptr;
    const std::uint64_t* windowPaints = nullptr;
};

// A tile drawn in the skin's tile paint.
class SkinTile : public QFrame {
  public:
    SkinTile(const core::PopoutSkin* skin, QWidget* parent);
    ~SkinTile() override;

    void SetBackdrop(const TileBackdrop& backdrop) { backdrop_ = backdrop; }
    bool HasKeptPaint() const { return !kept_.isNull(); }
    // The tile painted over the window's frame beneath it, as the screen shows them, made afresh
    // when either changed since; null where the frame is not beneath it (no backdrop, another
    // pixel ratio, a tile reaching past the window).
    const QImage* KeptBacking();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool PaintOverBackdrop(const QRegion& exposed);

    const core::PopoutSkin* skin_;
    TileBackdrop backdrop_;
    // The window's frame under the tile with the tile painted over it, and what it was made
    // from.
    QImage kept_;
    struct KeptFor {
        std::uint64_t frameVersion = 0;
        QRect place;
        bool highContrast = false;
        QRgb fillRgba = 0;
        QRgb strokeRgba = 0;
        bool operator==(const KeptFor&) const = default;
    } keptFor_;
    std::uint64_t windowPaintsSeen_ = 0;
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
    // Lays `tile`'s kept backing under a plain surface that lies wholly inside it, opaque: a
    // glow step then repaints the surface and its texts, not the window, tile and surface
    // beneath each row. `tile` is the surface's parent, which outlives it.
    void SetBacking(SkinTile* tile);
    // Whether the surface paints its own backing now (for tests).
    bool PaintsBacking() const { return testAttribute(Qt::WA_OpaquePaintEvent); }
    QColor OverlayColor() const { return overlayColor_; }
    // How often the glow was tinted anew (for tests).
    int OverlayTints() const { return overlayTints_; }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    bool DrawsNothingPlain() const;
    void PaintOverlay(QPainter& painter);
    // The backing under the surface when it can lay it, else null.
    const QImage* Backing() const;
    // Marks the surface opaque while it lays its backing, so Qt paints nothing beneath it.
    void FollowBacking();
    SkinTile* backing_ = nullptr;

    const core::PopoutSkin* skin_;
    QColor overlayColor_;
    // The overlay's rounded rectangle in white, as its antialiased fill covers each pixel.
    QImage overlayShape_;
    // The shape in the current step's colour, reused so a step allocates nothing.
    QImage overlayTinted_;
    // What `overlayTinted_` holds: a repaint in the same colour over the same shape (a text
    // on the row changed) tints nothing.
    QRgb overlayTintedRgba_ = 0;
    qint64 overlayTintedShape_ = 0;
    int overlayTints_ = 0;
    double overlayShapeRadius_ = 0;
};

// Drops the accessible interface made for `object` so far, so that the next request makes
// the one its markings now ask for.
void DropAccessibleInterface(QObject* object);
// Screen readers hear a name change, so an unchanged name is not set again.
void SetAccessibleNameIfChanged(QWidget* widget, const QString& name);

}  // namespace kavo::host::linux_client
