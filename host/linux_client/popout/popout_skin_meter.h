#pragma once

#include <QWidget>
#include <deque>
#include <optional>

#include "core/skin/popout_skin.h"

// One popout reading, 0 to 100 %, drawn in the skin's meter look: a row or column of segments,
// a scrolling history line or a dial. It animates nothing itself: it repaints when told a new
// value, skin or glow.
namespace kavo::host::linux_client {

class PopoutSkinMeterWidget : public QWidget {
  public:
    static constexpr std::size_t kHistoryLength = 120;

    explicit PopoutSkinMeterWidget(QWidget* parent = nullptr);

    void SetSkin(const core::PopoutSkin& skin, core::SkinChannel channel);
    // Clamped to 0..100; no value shows nothing lit and counts as 0 in the history. The history
    // takes a point only for a new sample, never for a repeat of the one it has.
    void SetValue(std::optional<double> value, bool newSample);
    // Clamped to 0..2.
    void SetBloomMultiplier(double multiplier);

    std::optional<double> Value() const { return value_; }
    const std::deque<double>& History() const { return history_; }
    double GlowStrength() const { return glowStrength_; }

    QSize minimumSizeHint() const override;

    // Segments in a row or column `length` pixels long: one per 4 pixels, 6 to 32.
    static int SegmentCount(double length);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor SkinColor(const core::SkinColor& color) const;
    void PaintSegments(QPainter& painter, const QRectF& content, bool column) const;
    void PaintDial(QPainter& painter, const QRectF& content) const;
    void PaintHistory(QPainter& painter, const QRectF& content) const;

    core::PopoutSkin skin_;
    core::SkinChannel channel_ = core::SkinChannel::cpu;
    std::optional<double> value_;
    std::deque<double> history_;
    double glowStrength_ = 1.0;
};

}  // namespace kavo::host::linux_client
