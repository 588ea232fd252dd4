#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QRectF>
#include <QString>
#include <QtGlobal>
#include <array>

#include "host/linux_client/widgets/led_readout.h"

// The dot-matrix readout of the Summary page: a row of character cells with the title at the
// left, the value at the right and an optional phosphor glow.
namespace kavo::host::linux_client {

// The inputs of one background render; two renders are interchangeable when all are equal.
struct VfdRenderParameters {
    int width = -1;
    int height = -1;
    int devicePixelRatio = 0;
    bool light = false;
    QColor litColor;
    int cellCount = 0;
    double firstCellLeft = 0;
    double cellAdvance = 0;
    QRectF glyphBox;
    double verticalCentre = 0;
    double glyphCentreOffset = 0;

    bool operator==(const VfdRenderParameters&) const = default;
};

// What each of `cells` cells shows: the title from the left, cut where the value begins and then
// ending in "…", and the value from the right when it fits both the room after the title and
// `valueCells`; a value too long shows "—". Blank cells are spaces.
QString SummaryReadoutCells(int cells, const QString& title, int valueCells, const QString& text);

// The two glow passes (radius, alpha) for a bloom strength; strengths from 1.5 up glow alike.
struct VfdGlowPass {
    double radius;
    double alpha;
};
std::array<VfdGlowPass, 2> SummaryReadoutGlowPasses(double bloom);

class SummaryCpuVfdLabel : public QLabel {
  public:
    explicit SummaryCpuVfdLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // How many characters the size hint makes room for; 17 unless set.
    void SetHintCells(int cells) { hintCells_ = cells; }
    int HintCells() const { return hintCells_; }

    // The background kept for the last cached render; null before the first one.
    const QImage& CachedBackground() const { return cachedBackground_; }
    const VfdRenderParameters& CachedParameters() const { return cachedParameters_; }

    // Sets one of the readout's properties ("vfdTitle", "vfdValueCells",
    // "vfdBloomMultiplier"), repainting only when it changed: the refresh sets them on every
    // sample.
    void SetReadoutProperty(const char* name, const QVariant& value);

    // Draws the readout; paintEvent does this on the widget itself.
    void Render(QPainter& painter);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void RenderBackground(QPainter& painter, const VfdRenderParameters& parameters) const;
    void Announce();

    QString lastAnnouncedText_;
    qint64 lastAnnouncementTime_ = 0;
    bool announced_ = false;
    int hintCells_ = 17;
    VfdRenderParameters cachedParameters_;
    QImage cachedBackground_;
    // Measured again only when the pixel size changes: every paint needs them.
    LedDigitMetrics digitMetrics_;
    double digitPixelSize_ = -1;
};

}  // namespace kavo::host::linux_client
