#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

#include "host/linux_client/widgets/surface_presence.h"

namespace kavo::host::linux_client {

struct VfdCellLayerCache;

// Where a meter of the current size puts its cells and its value column.
struct VfdMeterLayout {
    std::vector<QRectF> cells;  // index 0 is the start of the fill
    QRect titleRect;            // vertical meters only
    QRect readoutRect;          // empty when no value column is drawn
    QString readoutText;        // the value text as drawn, elided
    QFont readoutFont;
    int readoutFlags = 0;
};

// A percentage meter in the look of a vacuum-fluorescent display: a row or column of cells
// that light from one end, glide to each new value and fade when the fill drops. It fills no
// background of its own.
class VfdMeterWidget : public QWidget, public SurfacePresenceListener {
  public:
    explicit VfdMeterWidget(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~VfdMeterWidget() override;

    QSize minimumSizeHint() const override;

    void SetTitle(const QString& title);
    void SetValueText(const QString& text);
    void SetReservedValueText(const QString& text);
    void SetReadoutPixelSize(int pixels);
    void SetReadoutVisible(bool visible);
    void SetColor(const QColor& color);
    void SetColorKeyed(bool keyed);
    // Level 0 to 8 of the user's bloom setting.
    void SetBloomLevel(double level);
    // Frames per second of the glide; 0 shows every value at once.
    void SetFrameRate(int framesPerSecond);
    void SetValue(std::optional<double> percent);
    // Identity of what is shown; a new key shows the next value without gliding from the old.
    void SetContentKey(const QString& key);
    // The next animation step takes this many milliseconds instead of the clock's reading.
    void ForceNextStepElapsed(qint64 milliseconds);

    const QString& Title() const;
    const QString& ContentKey() const;
    const QString& ValueText() const;
    bool ColorKeyed() const;
    const std::optional<double>& Value() const;

    VfdMeterLayout Layout() const;
    double DisplayedFill() const;
    // The glow strength the cells draw with (an eighth of the level given).
    double BloomStrength() const;
    const std::vector<double>& Afterglow() const;
    bool FrameTimerRunning() const;
    const VfdCellLayerCache& CellLayerCache() const;

    // Draws the cells after the animation step of a paint.
    void PaintCells(QPainter* painter, const std::vector<QRectF>& cells);

    void SurfacePresenceChanged(bool present) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    // The layout for the current size, font and texts, made again only when one changes.
    const VfdMeterLayout& CachedLayout() const;
    VfdMeterLayout MakeLayout(QFont& titleFont) const;
    void StepAnimation(int cellCount);
    // Tells assistive technology about the new value, at most once a second and never twice
    // with the same text.
    void Announce();

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kavo::host::linux_client
