#pragma once

#include <QImage>
#include <QWidget>

#include "host/linux_client/widgets/surface_presence.h"

class QMovie;

namespace kavo::host::linux_client {

// The product artwork at the foot of the navigation rail, keyed out of its black background
// and recoloured to follow the display colour. The animation replaces the still picture once
// it plays, and rests while its window cannot be seen. It plays once; its last frame stays.
class BrandingWidget : public QWidget, public SurfacePresenceListener {
  public:
    explicit BrandingWidget(QWidget* parent = nullptr);

    void RefreshForPalette();
    void Refresh();
    // Frames per second of the window's animations; 0 stops the animation and shows the still
    // picture from then on.
    void SetFrameRate(int framesPerSecond);
    void SurfacePresenceChanged(bool present) override;

    QMovie* Movie() const { return movie_; }
    const QImage& ShownImage() const { return shownImage_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void RecolourCurrentArtwork();
    void StartMovie();
    void OnMovieFrame(const QImage& image);

    QImage movieFrame_;
    QImage shownImage_;
    QMovie* movie_ = nullptr;
};

// Near-black becomes transparent; every other pixel keeps its hue at full brightness, passed
// through the display colour, with an alpha that follows its brightness.
QImage RecolourArtwork(const QImage& source);

}  // namespace kavo::host::linux_client
