// The line renderer on a real OpenGL 3.3 core context, checked on the pixels of captured
// frames.
#include "host/screensaver/screensaver_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <vector>

namespace kavo::host::screensaver {
namespace {

// Draws the test's own lines instead of the tunnel and keeps each frame before it is shown.
class InstanceWindow final : public Window {
  public:
    // The second argument makes the window an embedded one, which ignores input, so a stray click
    // or key on the test display cannot close it.
    InstanceWindow() : Window(nullptr, true, 0) {}
    std::vector<LineInstance> lines;
    QImage captured;
    // Counts finished frames; Frame() waits for it to change.
    int painted = 0;

  protected:
    // A call before the renderer is ready returns without counting, so Frame() keeps waiting. The
    // count goes up last, when the captured image already holds the new frame.
    void paintGL() override {
        if (!IsReady()) return;
        glClear(GL_COLOR_BUFFER_BIT);
        DrawInstances(lines.data(), lines.size(), width(), height());
        captured = grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        ++painted;
    }
};

// A line whose two ends coincide, in opaque white. The width is the full one: 12 gives a radius of
// 6.
LineInstance Dot(float x, float y, float width) {
    return LineInstance{{x, y}, {x, y}, {1, 1, 1, 1}, width};
}

int Grey(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)); }

class LineRendererTest : public ::testing::Test {
  protected:
    // Shows the window at `width` × `height` and waits for a frame drawn after this call.
    const QImage& Frame(int width, int height) {
        // The size takes effect on the first call only. A later call in the same test must pass
        // the same size, or the size check below fails.
        if (!shown_) {
            window_.setGeometry(0, 0, width, height);
            window_.show();
            shown_ = true;
        }
        // Read before the update is requested, so that only a frame painted from here on ends the
        // wait. Painting happens while events are processed, hence the loop; it gives up after ten
        // seconds.
        const int before = window_.painted;
        window_.update();
        QElapsedTimer clock;
        clock.start();
        while (window_.painted == before && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_GT(window_.painted, before) << "no frame was drawn";
        EXPECT_EQ(window_.captured.size(), QSize(width, height));
        // This refers to the window's own image, which the next frame overwrites. After a failed
        // wait it may be null, so the tests check that before reading pixels.
        return window_.captured;
    }

    InstanceWindow window_;
    bool shown_ = false;
};

TEST_F(LineRendererTest, PixelCoordinatesMapToClipSpaceWithTheOriginTopLeft) {
    // The dots are centred on two opposite corners, so a part of each is visible. With the
    // vertical axis upside down they would appear at (0, 1079) and (1919, 0), which must be black.
    window_.lines = {Dot(0, 0, 8), Dot(1920, 1080, 8)};
    const QImage& image = Frame(1920, 1080);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(Grey(image, 0, 0), 200);
    EXPECT_GT(Grey(image, 1919, 1079), 200);
    EXPECT_EQ(Grey(image, 1919, 0), 0);
    EXPECT_EQ(Grey(image, 0, 1079), 0);
    EXPECT_EQ(Grey(image, 960, 540), 0);
}

TEST_F(LineRendererTest, EqualEndPointsDrawARoundDot) {
    // The half puts the centre in the middle of pixel 200, so pixels at equal offsets on both
    // sides are equally far away and can be compared.
    window_.lines = {Dot(200.5f, 200.5f, 12)};
    const QImage& image = Frame(400, 400);
    ASSERT_FALSE(image.isNull());
    const int centre = Grey(image, 200, 200);
    EXPECT_GT(centre, 240);
    // The same brightness four pixels away in every direction, diagonals included.
    const int offsets[][2] = {{4, 0}, {-4, 0}, {0, 4}, {0, -4}};
    for (const auto& offset : offsets)
        EXPECT_NEAR(Grey(image, 200 + offset[0], 200 + offset[1]), centre, 3);
    // Three pixels along both axes is about 4.2 from the centre, still inside the radius of 6.
    EXPECT_NEAR(Grey(image, 203, 203), Grey(image, 197, 197), 3);
    // Past the radius only the glow remains.
    EXPECT_LT(Grey(image, 212, 200), 80);
    EXPECT_NEAR(Grey(image, 212, 200), Grey(image, 200, 212), 3);
}

TEST_F(LineRendererTest, ThinLinesKeepTheSmallestRadius) {
    // Widths 0.2 and 0.45 both draw with radius 0.225; width 1 draws wider.
    window_.lines = {Dot(100.5f, 100.5f, 0.2f), Dot(300.5f, 100.5f, 0.45f),
                     Dot(500.5f, 100.5f, 1.0f)};
    const QImage& image = Frame(600, 200);
    ASSERT_FALSE(image.isNull());
    int thin = 0;
    int floor = 0;
    int wide = 0;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            // Compared pixel by pixel, since equal sums alone could hide a different shape. The
            // allowance of 1 is for rounding.
            EXPECT_NEAR(Grey(image, 100 + dx, 100 + dy), Grey(image, 300 + dx, 100 + dy), 1);
            thin += Grey(image, 100 + dx, 100 + dy);
            floor += Grey(image, 300 + dx, 100 + dy);
            wide += Grey(image, 500 + dx, 100 + dy);
        }
    }
    EXPECT_GT(Grey(image, 100, 100), 200);
    EXPECT_GT(Grey(image, 101, 100), 10) << "a radius of 0.1 would leave the neighbours dark";
    // The sums cover 7 × 7 pixels around each dot. A minimum set too high would make all three
    // dots alike and fail here.
    EXPECT_GT(wide, floor + 100);
}

TEST_F(LineRendererTest, NoInstancesStillPresentABlackFrame) {
    window_.lines = {LineInstance{{10, 10}, {190, 190}, {1, 0.5f, 0, 1}, 6}};
    const QImage& lit = Frame(200, 200);
    ASSERT_FALSE(lit.isNull());
    // This has to be checked before the next call of Frame(), because both references name the
    // same image.
    EXPECT_GT(Grey(lit, 100, 100), 100);
    window_.lines.clear();
    const QImage& dark = Frame(200, 200);
    ASSERT_FALSE(dark.isNull());
    // Every pixel is checked, so anything left over from the lit frame shows. The mask drops the
    // alpha byte, which is 0xFF in this image format.
    for (int y = 0; y < dark.height(); ++y)
        for (int x = 0; x < dark.width(); ++x)
            ASSERT_EQ(dark.pixel(x, y) & 0xFFFFFFu, 0u) << x << "," << y;
}

// What the user does to a window that is on screen, in order.
enum class Input { Press, FreshKey, RepeatedKey, RepeatedEscape, Move };
struct Gesture {
    Input input;
    // Read for Move only; a press has a fixed position.
    QPointF at{};
};

// sendEvent runs the window's handler before it returns, so the effect can be checked straight
// afterwards, and the events can live on the stack.
void Deliver(Window& window, const Gesture& gesture) {
    switch (gesture.input) {
        case Input::Press: {
            QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&window, &event);
            break;
        }
        case Input::FreshKey:
        case Input::RepeatedKey:
        case Input::RepeatedEscape: {
            // Both repeated inputs carry the auto-repeat flag and differ only in the key, which
            // shows that Escape is the exception.
            const int key = gesture.input == Input::RepeatedEscape ? Qt::Key_Escape : Qt::Key_A;
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(),
                            gesture.input != Input::FreshKey);
            QCoreApplication::sendEvent(&window, &event);
            break;
        }
        case Input::Move: {
            // The local, scene and global positions are equal, so the outcome does not depend on
            // which of them the window reads.
            QMouseEvent event(QEvent::MouseMove, gesture.at, gesture.at, gesture.at, Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&window, &event);
            break;
        }
    }
}

// Movement is measured from the first position seen, not from the previous one: two steps of (1,
// 1) close the window just as one of (2, 2) does. The first movement only sets that position,
// however far away it is.
TEST(ScreensaverWindowInput, FullScreenEndsOnDeliberateInputOnly) {
    struct Case {
        const char* name;
        bool embedded;
        std::vector<Gesture> gestures;
        bool closes;
    };
    const QPointF origin(100, 100);
    const Case cases[] = {
        {"click", false, {{Input::Press}}, true},
        {"fresh key", false, {{Input::FreshKey}}, true},
        {"auto-repeat of a key", false, {{Input::RepeatedKey}}, false},
        {"auto-repeat of Escape", false, {{Input::RepeatedEscape}}, true},
        {"drift of 2 and 1 pixels",
         false,
         {{Input::Move, origin}, {Input::Move, {102, 101}}},
         false},
        {"drift of 2 and 2 pixels",
         false,
         {{Input::Move, origin}, {Input::Move, {102, 102}}},
         true},
        {"drift adds up from the first position",
         false,
         {{Input::Move, origin}, {Input::Move, {101, 101}}, {Input::Move, {102, 102}}},
         true},
        {"first movement alone", false, {{Input::Move, {900, 900}}}, false},
        {"embedded ignores everything",
         true,
         {{Input::Press},
          {Input::FreshKey},
          {Input::RepeatedEscape},
          {Input::Move, origin},
          {Input::Move, {300, 300}}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, so no starting position carries over from the one before.
        Window window(nullptr, c.embedded, 0);
        window.setGeometry(0, 0, 200, 200);
        // Without this the window would be hidden from the start and would count as closed.
        window.show();
        for (const Gesture& gesture : c.gestures) Deliver(window, gesture);
        EXPECT_EQ(!window.isVisible(), c.closes);
    }
}

}  // namespace
}  // namespace kavo::host::screensaver
