#include "host/linux_client/widgets/branding_widget.h"

#include <QMovie>
#include <QPainter>
#include <algorithm>

#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/surface_presence.h"

namespace kavo::host::linux_client {

QImage RecolourArtwork(const QImage& source) {
    if (source.isNull()) return {};
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            const int m = std::max({r, g, b});
            if (m <= 16) {
                line[x] = 0;
                continue;
            }
            const int alpha = (m - 16) * 255 / 239;
            const QColor shown =
                AdjustColorForDisplay(QColor(std::min(r * 255 / m, 255), std::min(g * 255 / m, 255),
                                             std::min(b * 255 / m, 255)));
            line[x] = qRgba(shown.red(), shown.green(), shown.blue(), alpha);
        }
    }
    return image;
}

BrandingWidget::BrandingWidget(QWidget* parent) : QWidget(parent) {
    RecolourCurrentArtwork();
    StartMovie();
}

void BrandingWidget::RefreshForPalette() {
    RecolourCurrentArtwork();
    update();
}

void BrandingWidget::Refresh() { update(); }

void BrandingWidget::SetFrameRate(int framesPerSecond) {
    if (framesPerSecond > 0 || !movie_) return;
    // With animations off no frame is decoded or recoloured again: the still picture stays.
    delete movie_;
    movie_ = nullptr;
    if (movieFrame_.isNull()) return;
    movieFrame_ = QImage();
    RecolourCurrentArtwork();
    update();
}

void BrandingWidget::RecolourCurrentArtwork() {
    // The still picture is three times the movie's size and shows only until the first frame
    // or with animations off, so it is decoded when needed and never kept beside the movie.
    shownImage_ = RecolourArtwork(movieFrame_.isNull() ? QImage(QStringLiteral(":/kavo/logo.jpg"))
                                                       : movieFrame_);
}

void BrandingWidget::StartMovie() {
    movie_ = new QMovie(QStringLiteral(":/kavo/logo.gif"), QByteArray(), this);
    movie_->setCacheMode(QMovie::CacheNone);
    if (!movie_->isValid()) {
        delete movie_;
        movie_ = nullptr;
        return;
    }
    connect(movie_, &QMovie::frameChanged, this,
            [this](int) { OnMovieFrame(movie_->currentImage()); });
    movie_->start();
}

void BrandingWidget::OnMovieFrame(const QImage& image) {
    // Every frame is decoded and recoloured; nobody sees that while the window is away, so
    // the animation rests until the window is presentable again.
    if (!IsSurfacePresent(this)) {
        if (movie_) movie_->setPaused(true);
        return;
    }
    if (image.isNull()) return;
    movieFrame_ = image;
    shownImage_ = RecolourArtwork(image);
    update();
}

void BrandingWidget::SurfacePresenceChanged(bool present) {
    if (!movie_) return;
    if (!present && movie_->state() == QMovie::Running) movie_->setPaused(true);
    if (present && movie_->state() == QMovie::Paused) movie_->setPaused(false);
}

void BrandingWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Showing the window may come before its tracker reports it present; the next frame
    // checks presence again and rests once more if it was premature.
    if (movie_ && movie_->state() == QMovie::Paused) movie_->setPaused(false);
}

void BrandingWidget::paintEvent(QPaintEvent*) {
    if (shownImage_.isNull()) return;
    const double W = width(), H = height();
    const double w = shownImage_.width(), h = shownImage_.height();
    if (W <= 0 || H <= 0 || w <= 0 || h <= 0) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSizeF drawn(W, h * W / w);
    if (drawn.height() > H) drawn = QSizeF(w * H / h, H);
    const QPointF topLeft((W - drawn.width()) * 0.5, (H - drawn.height()) * 0.5);
    painter.drawImage(QRectF(topLeft, drawn), shownImage_, QRectF(0, 0, w, h));
}

}  // namespace kavo::host::linux_client
