/*
 * Checks a widget that shows recoloured artwork, first as a still picture and then as the frames
 * of a movie. One test feeds RecolourArtwork single pixels; the others build a BrandingWidget and
 * judge it through ShownImage() and Movie(). The still picture and the movie frames differ in
 * size, so a changed size tells that the movie has taken over. Frames arrive through the event
 * loop, which is why the tests wait with QTest instead of reading the state straight away.
 */
#include "host/linux_client/widgets/branding_widget.h"

#include <gtest/gtest.h>

#include <QImageReader>
#include <QMovie>
#include <QTest>

namespace kavo::host::linux_client {
namespace {

// The expected values fit a rule based on the brightest channel m: each colour is scaled by 255/m,
// and alpha is (m - 16) * 255 / 239, both rounded down. For (128, 64, 0), m is 128, so green
// becomes 64 * 255 / 128 = 127 and alpha 112 * 255 / 239 = 119. A brightest channel of 16 or less
// gives a fully clear pixel, zero in its colours too.
TEST(RecolourArtworkTest, KeysBlackAndNormalisesBrightness) {
    QImage source(5, 1, QImage::Format_RGB32);
    const QRgb pixels[] = {qRgb(200, 200, 200), qRgb(128, 64, 0), qRgb(16, 10, 3), qRgb(0, 0, 0),
                           qRgb(17, 0, 255)};
    for (int x = 0; x < 5; ++x) source.setPixel(x, 0, pixels[x]);
    const QImage out = RecolourArtwork(source);
    ASSERT_EQ(out.format(), QImage::Format_ARGB32);
    EXPECT_EQ(out.pixel(0, 0), qRgba(255, 255, 255, 196));
    EXPECT_EQ(out.pixel(1, 0), qRgba(255, 127, 0, 119));
    EXPECT_EQ(out.pixel(2, 0), 0u);
    EXPECT_EQ(out.pixel(3, 0), 0u);
    // Brightness follows the brightest channel, not an average: blue at 255 makes this
    // dark-looking pixel fully opaque.
    EXPECT_EQ(qAlpha(out.pixel(4, 0)), 255);
    EXPECT_TRUE(RecolourArtwork(QImage()).isNull());
}

bool ColumnInked(const QImage& image, int x) {
    for (int y = 0; y < image.height(); ++y)
        if (qAlpha(image.pixel(x, y)) != 0) return true;
    return false;
}

TEST(BrandingWidgetTest, ArtworkFitsCentredAndZeroSizeDrawsNothing) {
    BrandingWidget branding;
    ASSERT_FALSE(branding.ShownImage().isNull());
    branding.setAttribute(Qt::WA_TranslucentBackground);
    branding.resize(400, 72);
    QImage image(branding.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps the widget's background out of the image, so
    // an inked column can only come from what the widget paints.
    branding.render(&image, {}, {}, QWidget::DrawChildren);
    // The artwork is limited by the height here, so its width follows from the 72 px. Drawn 200 px
    // wide, for example, it would leave a margin of 100 on each side. Artwork wider than 400:72
    // would make the margin negative and the loops below meaningless.
    const double drawnWidth = branding.ShownImage().width() * 72.0 / branding.ShownImage().height();
    const int left = int((400 - drawnWidth) / 2);
    // One column next to each edge is left unchecked, since a fractional margin lets smoothing
    // spill into it.
    for (int x = 0; x < left - 1; ++x) EXPECT_FALSE(ColumnInked(image, x)) << x;
    for (int x = 400 - left + 1; x < 400; ++x) EXPECT_FALSE(ColumnInked(image, x)) << x;
    int inked = 0;
    for (int x = left + 1; x < 400 - left - 1; ++x) inked += ColumnInked(image, x);
    EXPECT_GT(inked, 10);

    for (const QSize size : {QSize(0, 72), QSize(200, 0)}) {
        branding.resize(size);
        EXPECT_NO_FATAL_FAILURE(branding.grab());
    }
}

TEST(BrandingWidgetTest, AnimationRestsWhileItsWindowIsAway) {
    BrandingWidget branding;
    ASSERT_NE(branding.Movie(), nullptr);
    // Taken before any event is processed, so this is the size of the still picture.
    const QSize still = branding.ShownImage().size();
    // Never shown: the first frame finds no window and the movie rests without recolouring.
    QTest::qWait(150);
    EXPECT_EQ(branding.Movie()->state(), QMovie::Paused);
    EXPECT_EQ(branding.ShownImage().size(), still);

    branding.resize(360, 154);
    branding.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&branding));
    ASSERT_TRUE(QTest::qWaitFor([&] { return branding.ShownImage().size() != still; }, 2000));
    EXPECT_EQ(branding.Movie()->state(), QMovie::Running);

    branding.SurfacePresenceChanged(false);
    EXPECT_EQ(branding.Movie()->state(), QMovie::Paused);
    // Read after the pause, so the movie cannot move on between this reading and the wait.
    const int frame = branding.Movie()->currentFrameNumber();
    QTest::qWait(150);
    EXPECT_EQ(branding.Movie()->currentFrameNumber(), frame);
    branding.SurfacePresenceChanged(true);
    EXPECT_EQ(branding.Movie()->state(), QMovie::Running);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return branding.Movie()->currentFrameNumber() != frame; }, 2000));
}

// The artwork plays once and its last frame stays; a window left open decodes no more frames.
TEST(BrandingWidgetTest, AnimationPlaysOnceAndKeepsItsLastFrame) {
    QImageReader reader(QStringLiteral(":/kavo/logo.gif"));
    ASSERT_TRUE(reader.canRead());
    EXPECT_EQ(reader.loopCount(), 0) << "no loop: shown once";
    // With a single frame, the checks on stopping at the last one would prove nothing.
    ASSERT_GT(reader.imageCount(), 1);

    BrandingWidget branding;
    branding.resize(360, 154);
    branding.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&branding));
    ASSERT_NE(branding.Movie(), nullptr);
    // The speed is a percentage, so 1000 plays ten times as fast.
    branding.Movie()->setSpeed(1000);  // the whole run in a fraction of its three seconds
    // Each frame is decoded and recoloured on this thread, which a busy machine or a sanitizer
    // build slows well past the movie's own pace: the limit only catches a movie that loops.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return branding.Movie()->state() == QMovie::NotRunning; }, 60000));
    const QImage last = branding.ShownImage();
    EXPECT_NE(last.size(), QImage(QStringLiteral(":/kavo/logo.jpg")).size()) << "a movie frame";
    const int frame = branding.Movie()->currentFrameNumber();
    QTest::qWait(200);
    EXPECT_EQ(branding.Movie()->state(), QMovie::NotRunning);
    EXPECT_EQ(branding.Movie()->currentFrameNumber(), frame);
    EXPECT_EQ(branding.ShownImage(), last);
}

// With animations off the still picture is shown and no frame is decoded again.
TEST(BrandingWidgetTest, FrameRateZeroHoldsTheStillPicture) {
    const QImage still = RecolourArtwork(QImage(QStringLiteral(":/kavo/logo.jpg")));
    {
        BrandingWidget branding;
        branding.resize(360, 154);
        branding.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&branding));
        // A movie frame must have replaced the still picture first; otherwise finding it again
        // after the rate drops to zero would show nothing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return branding.ShownImage() != still; }, 2000));
        branding.SetFrameRate(30);
        EXPECT_NE(branding.Movie(), nullptr);
        // Zero drops the movie itself, not just its timer, and the still picture is back before
        // any event is processed.
        branding.SetFrameRate(0);
        EXPECT_EQ(branding.Movie(), nullptr);
        EXPECT_EQ(branding.ShownImage(), still);
        QTest::qWait(150);
        EXPECT_EQ(branding.ShownImage(), still);
        // A palette change prepares the artwork anew, and must not bring a movie frame back while
        // the rate is zero.
        branding.RefreshForPalette();
        EXPECT_EQ(branding.ShownImage(), still);
    }
    // Set before the first frame: the still picture never gives way.
    BrandingWidget branding;
    branding.SetFrameRate(0);
    branding.resize(360, 154);
    branding.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&branding));
    QTest::qWait(150);
    EXPECT_EQ(branding.Movie(), nullptr);
    EXPECT_EQ(branding.ShownImage(), still);
}

}  // namespace
}  // namespace kavo::host::linux_client
