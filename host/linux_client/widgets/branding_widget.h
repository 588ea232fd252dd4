#pragma once

#include <QImage>
#include <QWidget>

namespace kavo::host::linux_client {

// The product artwork at the foot of the navigation rail, keyed out of its black background
// and recoloured to follow the display colour. Draws nothing while the artwork is absent.
class BrandingWidget : public QWidget {
  public:
    explicit BrandingWidget(QWidget* parent = nullptr);

    void RefreshForPalette();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage stillImage_;
    QImage shownImage_;
};

// Near-black becomes transparent; every other pixel keeps its hue at full brightness, passed
// through the display colour, with an alpha that follows its brightness.
QImage RecolourArtwork(const QImage& source);

}  // namespace kavo::host::linux_client
