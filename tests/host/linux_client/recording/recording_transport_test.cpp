/*
 * Tests the recording transport: its time readout text and a widget with a stop key, a record key
 * and a time display. The widget only asks, through onStartRequested and onStopRequested; its
 * state changes when SetRecording is called, which the tests do themselves in the owner's place.
 * The fixture counts the requests, and simulated clicks and key presses are compared with those
 * counts. Colours are checked on a grabbed image of the widget.
 */
#include "host/linux_client/recording/recording_transport.h"

#include <gtest/gtest.h>

#include <QTest>

namespace kavo::host::linux_client {
namespace {

TEST(FormatRecordingTime, ShowsHoursMinutesSecondsAndFrames) {
    struct Case {
        std::int64_t frames;
        int fps;
        const char* text;
    };
    // At 30 fps, 95 frames are 3 whole seconds (90 frames) and 5 left over, shown as 03.05.
    // Negative counts show as zero. 11000000 frames would pass 101 hours, so the readout stays at
    // its last value, 99:59:59.29. A rate of zero or below counts as one frame a second: 5 frames
    // give 5 seconds.
    const Case cases[] = {
        {95, 30, "00:00:03.05"},       {-1, 30, "00:00:00.00"},
        {0, 30, "00:00:00.00"},        {30 * 3661 + 29, 30, "01:01:01.29"},
        {11000000, 30, "99:59:59.29"}, {5, 0, "00:00:05.00"},
        {7, -2, "00:00:07.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatRecordingTime(c.frames, c.fps), c.text);
}

// GoogleTest builds a new fixture for each test, so the counters start at zero and the widget
// starts idle.
class RecordingTransportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // No layout or window sizes the widget here, so it takes its preferred size before the
        // tests ask for the rectangles of its keys.
        transport.resize(transport.sizeHint());
        transport.onStartRequested = [this] { ++starts; };
        transport.onStopRequested = [this] { ++stops; };
    }
    QPoint Centre(const QRect& rect) const { return rect.center(); }

    RecordingTransportWidget transport;
    int starts = 0;
    int stops = 0;
};

TEST_F(RecordingTransportTest, KeysAskForWhatTheStateAllows) {
    struct Case {
        bool recording;
        TransportHit where;
        int starts, stops;
    };
    const Case cases[] = {
        {false, TransportHit::RecordKey, 1, 0},   {false, TransportHit::StopKey, 0, 0},
        {false, TransportHit::TimeDisplay, 0, 0}, {true, TransportHit::StopKey, 0, 1},
        {true, TransportHit::RecordKey, 0, 0},    {true, TransportHit::TimeDisplay, 0, 0},
    };
    for (const Case& c : cases) {
        starts = stops = 0;
        transport.SetRecording(c.recording);
        const QRect area = c.where == TransportHit::RecordKey ? transport.RecordKeyRect()
                           : c.where == TransportHit::StopKey ? transport.StopKeyRect()
                                                              : transport.TimeDisplayRect();
        // Asserted before the clicks, so a wrong rectangle is told apart from a key that does not
        // respond.
        ASSERT_EQ(transport.HitTest(Centre(area)), c.where);
        QTest::mouseClick(&transport, Qt::LeftButton, {}, Centre(area));
        // The right button must add nothing: the counts expected below are those of the left click
        // alone.
        QTest::mouseClick(&transport, Qt::RightButton, {}, Centre(area));
        EXPECT_EQ(starts, c.starts) << int(c.where) << " recording " << c.recording;
        EXPECT_EQ(stops, c.stops) << int(c.where) << " recording " << c.recording;
    }
}

TEST_F(RecordingTransportTest, SpaceAndEnterStartWhileIdleAndStopWhileRecording) {
    QTest::keyClick(&transport, Qt::Key_Space);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 0);
    transport.SetRecording(true);
    QTest::keyClick(&transport, Qt::Key_Space);
    QTest::keyClick(&transport, Qt::Key_Return);
    EXPECT_EQ(starts, 1);
    // Two stops, because the first request leaves the widget recording until its owner calls
    // SetRecording(false).
    EXPECT_EQ(stops, 2);
    QTest::keyClick(&transport, Qt::Key_A);
    EXPECT_EQ(starts + stops, 3);
}

TEST_F(RecordingTransportTest, StoppingResetsTheReadout) {
    transport.SetRecording(true);
    transport.SetElapsedFrames(95);
    EXPECT_EQ(transport.ElapsedFrames(), 95);
    transport.SetRecording(false);
    EXPECT_EQ(transport.ElapsedFrames(), 0);
}

TEST_F(RecordingTransportTest, TheGapBetweenTheKeysHitsNothing) {
    const QRect stop = transport.StopKeyRect();
    const QRect record = transport.RecordKeyRect();
    ASSERT_LT(stop.right() + 1, record.left());
    // QRect::right() is the last column inside the rectangle, not the one after it, which is also
    // why the time display below ends at width() - 1.
    EXPECT_EQ(transport.HitTest(QPoint(stop.right() + 2, stop.center().y())), TransportHit::None);
    EXPECT_EQ(transport.HitTest(QPoint(stop.center().x(), 0)), TransportHit::None);
    EXPECT_EQ(transport.TimeDisplayRect().right(), transport.width() - 1);
}

TEST_F(RecordingTransportTest, RecordKeyTurnsRedWithAWhiteDotWhileRecording) {
    // Samples the record key at its centre, where the dot is, and three pixels inside its left
    // edge, where the face shows. The colours are compared by channel with wide margins, not as
    // exact values.
    const auto keyPixels = [this] {
        const QImage image = transport.grab().toImage();
        const QRect key = transport.RecordKeyRect();
        return std::pair{image.pixelColor(key.center()),
                         image.pixelColor(key.left() + 3, key.center().y())};
    };
    const auto [idleDot, idleFace] = keyPixels();
    EXPECT_GT(idleDot.red(), idleDot.green() + 80);  // red dot on a grey face
    EXPECT_LT(std::abs(idleFace.red() - idleFace.green()), 20);
    transport.SetRecording(true);
    const auto [liveDot, liveFace] = keyPixels();
    // Green tells white from red here; the red channel is high in both and would not show the
    // difference.
    EXPECT_GT(liveDot.green(), 230);  // white dot on a red face
    EXPECT_GT(liveFace.red(), liveFace.green() + 80);
}

}  // namespace
}  // namespace kavo::host::linux_client
