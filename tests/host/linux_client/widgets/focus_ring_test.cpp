#include "host/linux_client/widgets/focus_ring.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

// The focus ring repaints only where a repaint can reach it, and gives there the pixels a
// repaint of the whole ring gives.
namespace kavo::host::linux_client {
namespace {

QImage Rendered(QWidget& ring, const QRegion& region) {
    QImage image(ring.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Drawn where the region lies on the ring, not moved to the image's corner.
    ring.render(&image, region.boundingRect().topLeft(), region, QWidget::RenderFlags());
    return image;
}

TEST(KeyboardFocusRingTest, APartialRepaintGivesTheWholeRingsPixelsThere) {
    QWidget target;
    target.resize(200, 120);
    KeyboardFocusRing* ring = AttachKeyboardFocusRing(&target, 8);
    ring->show();
    const QImage whole = Rendered(*ring, QRegion(ring->rect()));
    const struct {
        const char* name;
        QRect area;
    } cases[] = {
        {"inside", {40, 40, 100, 30}},
        {"a row across", {0, 50, 200, 20}},
        {"left edge", {0, 30, 4, 40}},
        {"within a rounded corner", {3, 3, 2, 2}},
        {"bottom right corner", {190, 110, 10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage expected(ring->size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter(&expected).drawImage(c.area.topLeft(), whole.copy(c.area));
        EXPECT_EQ(Rendered(*ring, QRegion(c.area)), expected);
    }
    QImage blank(ring->size(), QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    EXPECT_NE(Rendered(*ring, QRegion(0, 50, 200, 20)), blank) << "a row shows the ring's sides";
}

}  // namespace
}  // namespace kavo::host::linux_client
