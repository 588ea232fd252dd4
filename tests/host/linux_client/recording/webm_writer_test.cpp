/*
 * Checks a writer that turns BGRA frames into a WebM recording, and the colour conversion that
 * feeds its encoder. The writer tests open a file in a fresh temporary directory, add frames with
 * rising millisecond timestamps, finish or abandon the writer, and then inspect its error text,
 * the file on disk or the decoded picture. The conversion tests call the BGRA to I420 functions
 * directly on small buffers and compare samples with known values, with the formulas, or with a
 * whole-frame conversion. Helpers build solid, striped and noisy frames, with noise drawn from
 * fixed seeds so that a failure repeats.
 */
#include "host/linux_client/recording/webm_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRect>
#include <QTemporaryDir>
#include <array>
#include <cstdlib>
#include <random>
#include <vector>

#include "tests/host/linux_client/recording/file_size_limit.h"
#include "tests/host/linux_client/recording/webm_readback.h"

namespace kavo::host::linux_client {
namespace {

using testing::DecodeFrame;
using testing::DemuxWebm;
using testing::FfprobeWebm;
using testing::HasCuesElement;
using testing::SeekLandsAt;

// Member order is the byte order of a pixel in memory, so {0, 0, 255} is red. Alpha is not held
// here; the solid and striped frame helpers write it as 255.
struct Bgra {
    std::uint8_t b, g, r;
};

// A 1280 × 720 frame of eight vertical bars, the colours of a test card.
constexpr std::array<Bgra, 8> kCardBars{{
    {255, 255, 255},  // white
    {0, 255, 255},    // yellow
    {255, 255, 0},    // cyan
    {0, 255, 0},      // green
    {255, 0, 255},    // magenta
    {0, 0, 255},      // red
    {255, 0, 0},      // blue
    {0, 0, 0},        // black
}};

// A stride of 0 means packed rows of 4 * width bytes. A larger stride leaves zero bytes after each
// row; a smaller one must not be passed, because the last row would then run past the end of the
// buffer.
std::vector<std::uint8_t> SolidFrame(int width, int height, Bgra colour, int stride = 0) {
    if (stride == 0) stride = 4 * width;
    std::vector<std::uint8_t> pixels(std::size_t(stride) * std::size_t(height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &pixels[std::size_t(y * stride + 4 * x)];
            p[0] = colour.b, p[1] = colour.g, p[2] = colour.r, p[3] = 255;
        }
    return pixels;
}

std::vector<std::uint8_t> TestCard(int width, int height) {
    std::vector<std::uint8_t> pixels(std::size_t(4 * width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Scales x to a bar index from 0 to 7. At width 1280 a bar is 160 pixels wide: x = 159
            // gives 1272 / 1280 = 0 and x = 160 gives 1. Multiplying before dividing keeps this
            // right for widths that 8 does not divide.
            const Bgra c = kCardBars[std::size_t(x * 8 / width)];
            std::uint8_t* p = &pixels[std::size_t(4 * (y * width + x))];
            p[0] = c.b, p[1] = c.g, p[2] = c.r, p[3] = 255;
        }
    return pixels;
}

// Noise, which no encoder can make small.
std::vector<std::uint8_t> NoiseFrame(int width, int height) {
    std::vector<std::uint8_t> pixels(std::size_t(4 * width * height));
    // The fixed seed gives the same bytes on each run, so encoded sizes and failures can be
    // reproduced. Alpha is noise here too.
    std::mt19937 random(11);
    for (std::uint8_t& byte : pixels) byte = std::uint8_t(random());
    return pixels;
}

class WebmWriterTest : public ::testing::Test {
  protected:
    std::string PathOf(const char* name) const { return dir_.filePath(name).toStdString(); }

    // The options are width, height, frames per second, kilobits per second and threads. At 64 ×
    // 48 a packed row is 4 * 64 = 256 bytes, which is the stride most callers pass as a literal.
    std::unique_ptr<WebmWriter> OpenSmall(const std::string& path, int fps = 30) {
        std::string error;
        auto writer = WebmWriter::Open(path, {64, 48, fps, 300, 1}, error);
        EXPECT_TRUE(writer) << error;
        return writer;
    }

    // Removed with its contents when the fixture is destroyed. Writers are locals of the test
    // bodies, so they are gone before their directory is.
    QTemporaryDir dir_;
};

TEST_F(WebmWriterTest, RefusesBadOptionsWithoutTouchingTheFileSystem) {
    struct Case {
        WebmWriterOptions options;
        const char* message;
    };
    // Each row spoils one option and keeps the others valid, so the expected message can come from
    // that option alone. 1281 is positive but odd, which separates the evenness rule from the sign
    // rule.
    const Case cases[] = {
        {{0, 720, 30, 3000, 2}, "frame size must be positive (got 0x720)"},
        {{1280, -2, 30, 3000, 2}, "frame size must be positive (got 1280x-2)"},
        {{1281, 720, 30, 3000, 2}, "frame width and height must be even (got 1281x720)"},
        {{1280, 720, 0, 3000, 2}, "frame rate must be positive (got 0)"},
        {{1280, 720, 30, 0, 2}, "target bitrate must be positive (got 0 kbps)"},
        {{1280, 720, 30, 3000, -1}, "thread count must be positive (got -1)"},
    };
    // The cases share one path. That works because no refusal may create the file; one left behind
    // would fail the existence check of its own case.
    const std::string path = PathOf("refused.webm");
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(WebmWriter::Open(path, c.options, error), nullptr);
        EXPECT_EQ(error, c.message);
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path))) << c.message;
    }
}

TEST_F(WebmWriterTest, RefusedFramesFailTheWriterWithTheirMessage) {
    // The rows are built 264 bytes apart but most calls pass a stride of 256. Reading 48 rows of
    // 256 bytes needs 12288 of the 12672 bytes, so it stays inside the buffer, and the shifted
    // picture does not matter to these checks.
    const std::vector<std::uint8_t> pixels = SolidFrame(64, 48, {10, 20, 30}, 4 * 64 + 8);
    struct Case {
        const char* name;
        const std::uint8_t* pixels;
        std::int32_t stride;
        std::int64_t firstMs;  // -1: no frame before
        std::int64_t timestampMs;
        const char* message;
    };
    // The limits are tested right at the edge: 255 is one less than the 256 bytes that 64 pixels
    // need, and 39 is one less than the previous 40. An equal timestamp is refused as well, so
    // times must strictly rise.
    const Case cases[] = {
        {"no pixels", nullptr, 256, -1, 0, "a frame was written without pixels"},
        {"stride one byte short", pixels.data(), 255, -1, 0,
         "a frame's stride of 255 bytes is narrower than its 64 pixels"},
        {"before the start", pixels.data(), 256, -1, -1,
         "a frame at -1 ms is before the recording's start"},
        {"same millisecond twice", pixels.data(), 256, 0, 0,
         "a frame at 0 ms does not follow the previous one at 0 ms"},
        {"going back", pixels.data(), 256, 40, 39,
         "a frame at 39 ms does not follow the previous one at 40 ms"},
    };
    for (const Case& c : cases) {
        const std::string path = PathOf(c.name);
        auto writer = OpenSmall(path);
        // The earlier frame has to be accepted, or the refusal below would be measured against no
        // previous timestamp.
        if (c.firstMs >= 0) ASSERT_TRUE(writer->AddFrame(pixels.data(), 256, c.firstMs));
        EXPECT_FALSE(writer->AddFrame(c.pixels, c.stride, c.timestampMs)) << c.name;
        EXPECT_TRUE(writer->Failed()) << c.name;
        EXPECT_EQ(writer->LastError(), c.message);
        // A failed writer takes nothing more and keeps its first message.
        EXPECT_FALSE(writer->AddFrame(pixels.data(), 256, 1000));
        // In the first three cases no frame was ever accepted, yet Finish must keep the first
        // message instead of replacing it with the one about an empty recording.
        EXPECT_FALSE(writer->Finish());
        EXPECT_EQ(writer->LastError(), c.message);
    }
}

TEST_F(WebmWriterTest, ARepeatedFrameNeedsAnEarlierFrameAndALaterTime) {
    const std::vector<std::uint8_t> pixels = SolidFrame(64, 48, {10, 20, 30}, 4 * 64);
    const struct {
        const char* name;
        std::int64_t firstMs;  // -1: no frame before
        std::int64_t repeatMs;
        const char* message;  // null: accepted
    } cases[] = {
        {"before any frame", -1, 0, "a frame was repeated before any was written"},
        {"same millisecond", 0, 0, "a frame at 0 ms does not follow the previous one at 0 ms"},
        {"a later time", 0, 33, nullptr},
    };
    for (const auto& c : cases) {
        auto writer = OpenSmall(PathOf(c.name));
        if (c.firstMs >= 0) ASSERT_TRUE(writer->AddFrame(pixels.data(), 4 * 64, c.firstMs));
        // The message column doubles as the expected result: null means that the repeat must be
        // accepted. At 33 ms after a frame at 0 ms it is; at 0 ms again it is not.
        EXPECT_EQ(writer->RepeatFrame(c.repeatMs), c.message == nullptr) << c.name;
        if (c.message) {
            EXPECT_EQ(writer->LastError(), c.message);
            continue;
        }
        EXPECT_TRUE(writer->Finish()) << writer->LastError();
        // A repeat counts as a frame of its own, so one added and one repeated frame make two.
        EXPECT_EQ(writer->FramesWritten(), 2);
    }
}

TEST_F(WebmWriterTest, AcceptsExactStrideAndWiderRows) {
    auto writer = OpenSmall(PathOf("stride.webm"));
    const std::vector<std::uint8_t> exact = SolidFrame(64, 48, {1, 2, 3});
    // Each row holds 256 bytes of pixels and 64 of padding, hence the stride of 320 below. The
    // writer has to step by the stride and not by the width.
    const std::vector<std::uint8_t> wide = SolidFrame(64, 48, {1, 2, 3}, 4 * 64 + 64);
    EXPECT_TRUE(writer->AddFrame(exact.data(), 256, 0));
    EXPECT_TRUE(writer->AddFrame(wide.data(), 320, 33));
    EXPECT_TRUE(writer->Finish());
    EXPECT_EQ(writer->FramesWritten(), 2);
}

TEST_F(WebmWriterTest, FinishIsFinalAndASecondFinishWritesNothing) {
    const std::string path = PathOf("twice.webm");
    auto writer = OpenSmall(path);
    const std::vector<std::uint8_t> pixels = SolidFrame(64, 48, {0, 0, 0});
    ASSERT_TRUE(writer->AddFrame(pixels.data(), 256, 0));
    ASSERT_TRUE(writer->Finish());
    // Measured after the first Finish, to be compared once a second Finish and a late frame have
    // had their chance to append bytes.
    const qint64 size = QFileInfo(QString::fromStdString(path)).size();
    EXPECT_TRUE(writer->Finish());
    // A frame after Finish is turned away without turning the finished recording into a failure:
    // the call returns false, but the error text stays empty and Failed stays false.
    EXPECT_FALSE(writer->AddFrame(pixels.data(), 256, 100));
    EXPECT_TRUE(writer->LastError().empty());
    EXPECT_FALSE(writer->Failed());
    EXPECT_EQ(QFileInfo(QString::fromStdString(path)).size(), size);
    EXPECT_TRUE(HasCuesElement(QString::fromStdString(path)));
}

TEST_F(WebmWriterTest, FinishWithoutFramesFailsAndLeavesTheFile) {
    const std::string path = PathOf("empty.webm");
    auto writer = OpenSmall(path);
    EXPECT_FALSE(writer->Finish());
    EXPECT_EQ(writer->LastError(), "no frames were written to " + path);
    // Destroying the writer comes before the check, so this also shows that its destructor does
    // not delete the file.
    writer.reset();
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path)));
}

TEST_F(WebmWriterTest, DestroyedWithoutFinishLeavesAFileWithoutCues) {
    const std::string path = PathOf("partial.webm");
    {
        auto writer = OpenSmall(path);
        const std::vector<std::uint8_t> pixels = SolidFrame(64, 48, {0, 128, 255});
        // Ten frames at 0 to 297 ms. The closing brace then destroys the writer without Finish, as
        // an early end of a recording would.
        for (int i = 0; i < 10; ++i) ASSERT_TRUE(writer->AddFrame(pixels.data(), 256, i * 33));
    }
    const QString file = QString::fromStdString(path);
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_GT(QFileInfo(file).size(), 0);
    // Cues are WebM's seek index. Their absence is what tells this partial file from a finished
    // one, which the double Finish test expects to have them.
    EXPECT_FALSE(HasCuesElement(file));
}

TEST_F(WebmWriterTest, NeverWritesThroughAFileOrLinkPlantedUnderItsName) {
    // Another program (or an attacker, while we run elevated) takes the name between the free
    // check and the open: both must survive untouched and the caller moves on.
    const QString plantedFile = dir_.filePath("planted.webm");
    {
        QFile file(plantedFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("someone else's video");
    }
    const QString victim = dir_.filePath("victim.txt");
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("precious");
    }
    const QString plantedLink = dir_.filePath("link.webm");
    ASSERT_EQ(::symlink(victim.toLocal8Bit().constData(), plantedLink.toLocal8Bit().constData()),
              0);
    // A link whose target does not exist is a case of its own: a plain create through it would
    // make the target, which the last check of this test rules out.
    const QString danglingLink = dir_.filePath("dangling.webm");
    ASSERT_EQ(::symlink(dir_.filePath("nowhere").toLocal8Bit().constData(),
                        danglingLink.toLocal8Bit().constData()),
              0);

    for (const QString& name : {plantedFile, plantedLink, danglingLink}) {
        std::string error;
        // The default options are valid, as the three-second test opens with them, so the refusal
        // comes from the taken name and not from the options.
        EXPECT_EQ(WebmWriter::Open(name.toStdString(), {}, error), nullptr);
        EXPECT_EQ(error, "could not create " + name.toStdString());
    }
    QFile file(plantedFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "someone else's video");
    // The link itself must remain a link. Replacing it with a new file would keep the target
    // intact and still destroy what was there.
    EXPECT_TRUE(QFileInfo(plantedLink).isSymLink());
    QFile target(victim);
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), "precious");
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath("nowhere")));
}

TEST_F(WebmWriterTest, ALaterOpenFailureDeletesOnlyTheFileItCreated) {
    // libvpx refuses frames wider than 65535 pixels, after the file was created.
    const std::string path = PathOf("too-wide.webm");
    std::string error;
    // 70000 and 2 are both positive and even, so the option checks pass and the failure comes from
    // the encoder's setup.
    EXPECT_EQ(WebmWriter::Open(path, {70000, 2, 30, 3000, 1}, error), nullptr);
    // rfind with start position 0 is a prefix test: it can match only at index 0. The rest of the
    // text is the library's own and is left open.
    EXPECT_EQ(error.rfind("vpx_codec_enc_init: ", 0), 0u) << error;
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
}

TEST_F(WebmWriterTest, AFullDiskFailsWithItsReasonAndDiscardDeletesOnlyAnUnfinishedOwnFile) {
    // Noise compresses badly, so the output soon outgrows the 8 KiB limit below; a solid frame
    // might fit under it.
    const std::vector<std::uint8_t> noise = NoiseFrame(1280, 720);
    const auto open = [](const std::string& path) {
        std::string error;
        auto writer = WebmWriter::Open(path, {1280, 720, 30, 3000, 1}, error);
        EXPECT_TRUE(writer) << error;
        return writer;
    };
    {
        const std::string path = PathOf("full.webm");
        auto writer = open(path);
        ASSERT_TRUE(writer);
        {
            // Stands in for a full disk by capping file size within this scope. The cap ends with
            // the scope, before Discard and the later blocks need to work with files normally.
            testing::ScopedFileSizeLimit full(8 * 1024);
            bool written = true;
            for (int i = 0; i < 60 && written; ++i)
                written = writer->AddFrame(noise.data(), 4 * 1280, i * 33);
            // The loop stops at the first refused frame. If all 60 were accepted because data was
            // still held back, the failure has to surface at Finish instead.
            if (written) written = writer->Finish();
            EXPECT_FALSE(written);
        }
        EXPECT_TRUE(writer->Failed());
        // "File too large" is the system's text for EFBIG, the error of a write beyond the size
        // limit. The message must carry both the path and this reason.
        EXPECT_NE(writer->LastError().find(path + ": File too large"), std::string::npos)
            << writer->LastError();
        EXPECT_TRUE(writer->Discard());
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
        // Discarding does not make the writer usable again, even for a valid frame at a later
        // time.
        EXPECT_FALSE(writer->AddFrame(noise.data(), 4 * 1280, 5000));
    }
    // The name now names someone else's file: it stays.
    {
        const std::string path = PathOf("moved.webm");
        auto writer = open(path);
        ASSERT_TRUE(writer);
        // Renaming leaves the open file intact under another name, so the writer still holds its
        // own file while the old path becomes free for a different one.
        ASSERT_EQ(::rename(path.c_str(), PathOf("moved-away.webm").c_str()), 0);
        QFile planted(QString::fromStdString(path));
        ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
        planted.close();
        // Discard must tell its own file from whatever now has the name. Deleting by path alone
        // would remove the planted file.
        EXPECT_FALSE(writer->Discard());
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path)));
    }
    // A finished file is the user's recording: it stays.
    {
        const std::string path = PathOf("finished.webm");
        auto writer = open(path);
        ASSERT_TRUE(writer);
        ASSERT_TRUE(writer->AddFrame(noise.data(), 4 * 1280, 0));
        ASSERT_TRUE(writer->Finish());
        EXPECT_FALSE(writer->Discard());
        // Existence would not be enough here: the file must still demux, so a Discard that refused
        // but damaged it would be noticed.
        EXPECT_TRUE(DemuxWebm(path));
    }
}

TEST(ConvertBgraToI420, SolidColoursGiveLimitedRangeValues) {
    struct Case {
        Bgra colour;
        int y, u, v;
    };
    // Worked with the formulas of the noise test below, white luma is ((66 + 129 + 25) * 255 +
    // 128) >> 8 = 219, plus 16 = 235. Red gives luma 66 + 16 = 82 and U (-9690 + 128) >> 8 = -38,
    // plus 128 = 90.
    const Case cases[] = {
        {{255, 255, 255}, 235, 128, 128},
        {{0, 0, 0}, 16, 128, 128},
        {{0, 0, 255}, 82, 90, 240},   // red
        {{255, 0, 0}, 41, 240, 110},  // blue
    };
    for (const Case& c : cases) {
        // A 4 × 2 frame is the smallest here with two chroma blocks side by side: 8 luma samples
        // but only 2 each for U and V, with a source stride of 4 * 4 = 16.
        const std::vector<std::uint8_t> pixels = SolidFrame(4, 2, c.colour);
        std::array<std::uint8_t, 8> y{};
        std::array<std::uint8_t, 2> u{}, v{};
        ConvertBgraToI420(pixels.data(), 16, 4, 2, y.data(), 4, u.data(), 2, v.data(), 2);
        for (std::uint8_t value : y) EXPECT_EQ(value, c.y);
        for (std::uint8_t value : u) EXPECT_EQ(value, c.u);
        for (std::uint8_t value : v) EXPECT_EQ(value, c.v);
    }
}

TEST(ConvertBgraToI420, AveragesEachTwoByTwoBlockForChroma) {
    // One white and three black pixels: the block's mean is grey, so chroma stays neutral
    // while luma keeps each pixel.
    std::vector<std::uint8_t> pixels(16, 0);
    // Only the first pixel becomes white. The block's mean is (255 + 0 + 0 + 0 + 2) >> 2 = 64 in
    // each channel, and since the chroma weights sum to zero (112 - 74 - 38 and 112 - 94 - 18)
    // both results are 128.
    pixels[0] = pixels[1] = pixels[2] = 255;
    std::array<std::uint8_t, 4> y{};
    std::uint8_t u = 0, v = 0;
    ConvertBgraToI420(pixels.data(), 8, 2, 2, y.data(), 2, &u, 1, &v, 1);
    EXPECT_EQ(y[0], 235);
    EXPECT_EQ(y[1], 16);
    EXPECT_EQ(u, 128);
    EXPECT_EQ(v, 128);
    // A width of zero must write nothing. All three planes point at this one byte, so a stray
    // write to any of them would show.
    std::uint8_t untouched = 7;
    ConvertBgraToI420(pixels.data(), 8, 0, 2, &untouched, 2, &untouched, 1, &untouched, 1);
    EXPECT_EQ(untouched, 7);
}

// Wide rows of noise through padded strides, an odd width and odd height included, against the
// limited-range BT.601 formulas at every sample: a fast path that mishandles a row's tail, the
// padding or a block's averaging shows here.
TEST(ConvertBgraToI420, NoisyWideFramesFollowTheFormulasEverywhere) {
    // 1280 is a multiple of 16 and of 32, while 1283 and 37 are odd and leave a tail after blocks
    // of any even size. The nonzero paddings move each source row away from a multiple of its
    // width.
    const struct {
        int width, height, padding;
    } sizes[] = {{1280, 4, 0}, {1283, 5, 12}, {37, 3, 4}};
    std::mt19937 random(601);
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.width);
        const int stride = 4 * size.width + size.padding;
        std::vector<std::uint8_t> source(std::size_t(stride) * size.height);
        for (std::uint8_t& byte : source) byte = std::uint8_t(random());
        // Destination rows are wider than their samples as well, and luma and chroma differ in
        // stride, so mixing up the two strides or assuming packed planes gives wrong samples.
        const int yStride = size.width + 3, cStride = size.width / 2 + 5;
        std::vector<std::uint8_t> y(std::size_t(yStride) * size.height);
        // Chroma sizes round down: 1283 × 5 has 641 × 2 samples per plane. The odd last column and
        // row therefore have luma but no chroma, and the loops below follow the same rule.
        std::vector<std::uint8_t> u(std::size_t(cStride) * (size.height / 2));
        std::vector<std::uint8_t> v(u.size());
        ConvertBgraToI420(source.data(), stride, size.width, size.height, y.data(), yStride,
                          u.data(), cStride, v.data(), cStride);
        const auto at = [&](int x, int row, int channel) {
            return int(source[std::size_t(row) * stride + 4 * x + channel]);
        };
        // Mismatches are counted and checked once per size, because an expectation per sample
        // could print thousands of failures.
        int wrong = 0;
        for (int row = 0; row < size.height; ++row) {
            for (int x = 0; x < size.width; ++x) {
                const int luma =
                    ((66 * at(x, row, 2) + 129 * at(x, row, 1) + 25 * at(x, row, 0) + 128) >> 8) +
                    16;
                wrong += y[std::size_t(row) * yStride + x] != luma;
            }
        }
        for (int j = 0; j < size.height / 2; ++j) {
            for (int k = 0; k < size.width / 2; ++k) {
                // Rounds to nearest: samples 1, 2, 2, 2 sum to 7 and give (7 + 2) >> 2 = 2, where
                // plain division would give 1. The average is taken on B, G and R before the
                // colour formula, not on finished chroma values.
                const auto mean = [&](int channel) {
                    return (at(2 * k, 2 * j, channel) + at(2 * k + 1, 2 * j, channel) +
                            at(2 * k, 2 * j + 1, channel) + at(2 * k + 1, 2 * j + 1, channel) +
                            2) >>
                           2;
                };
                const int b = mean(0), g = mean(1), r = mean(2);
                // The weighted sum can be negative, and the shift rounds it down. For pure red
                // -9562 >> 8 is -38, so U is 90; a division by 256 would truncate to -37 and give
                // 91.
                wrong += u[std::size_t(j) * cStride + k] !=
                         ((112 * b - 74 * g - 38 * r + 128) >> 8) + 128;
                wrong += v[std::size_t(j) * cStride + k] !=
                         ((112 * r - 94 * g - 18 * b + 128) >> 8) + 128;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(WebmWriterTest, ThreeSecondsDecodeBackAsOneVp9TrackAPlayerCanSeek) {
    const std::string path = PathOf("card.webm");
    std::string error;
    auto writer = WebmWriter::Open(path, {}, error);
    ASSERT_TRUE(writer) << error;
    const std::vector<std::uint8_t> card = TestCard(1280, 720);
    // Multiplying first keeps the times from drifting: frames 1 and 2 are at 33 and 66 ms, frame
    // 45 is at exactly 1500 and the last one at 2966. Adding 33 each time would put frame 45 at
    // 1485.
    for (int i = 0; i < 90; ++i)
        ASSERT_TRUE(writer->AddFrame(card.data(), 4 * 1280, i * 1000 / 30)) << writer->LastError();
    ASSERT_TRUE(writer->Finish()) << writer->LastError();
    EXPECT_EQ(writer->FramesWritten(), 90);

    const auto probed = FfprobeWebm(QString::fromStdString(path));
    ASSERT_TRUE(probed);
    EXPECT_EQ(probed->streams, 1);
    EXPECT_EQ(probed->codec, "vp9");
    EXPECT_EQ(probed->width, 1280);
    EXPECT_EQ(probed->height, 720);
    EXPECT_EQ(probed->frames, 90);
    // The last frame starts at 2966 ms and lasts about 33 ms more. The tolerance covers tools that
    // count the end of the recording differently.
    EXPECT_NEAR(probed->durationSeconds, 3.0, 0.1);

    const auto demuxed = DemuxWebm(path);
    ASSERT_TRUE(demuxed);
    EXPECT_EQ(demuxed->videoStreams, 1);
    // The segment's WritingApp element (id 57 41, four bytes) names the program.
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(4096).contains(QByteArray::fromHex("574184") + "KAVO"));
    ASSERT_EQ(demuxed->ptsMs.size(), 90u);
    EXPECT_EQ(demuxed->ptsMs[45], 1500);
    ASSERT_FALSE(demuxed->keyPtsMs.empty());
    EXPECT_EQ(demuxed->keyPtsMs.front(), 0);
    std::int64_t previousKey = 0;
    // Key frames may be at most 2000 ms apart, which bounds how far a player must decode after a
    // seek. The first is at 0, so the first difference is 0.
    for (std::int64_t key : demuxed->keyPtsMs) {
        EXPECT_LE(key - previousKey, 2000);
        previousKey = key;
    }
    // The stretch after the last key frame is not covered by the loop, so it is held to the same
    // bound here.
    EXPECT_LE(demuxed->ptsMs.back() - previousKey, 2000);

    // A seek must land on or before the requested time, since decoding has to start from an
    // earlier key frame or from the very frame.
    const std::int64_t landed = SeekLandsAt(path, 1500);
    EXPECT_GE(landed, 0);
    EXPECT_LE(landed, 1500);
    EXPECT_GE(landed, 1500 - 2000);

    // Index 45 is the frame at 1500 ms, well away from the start, so the picture is checked after
    // many predicted frames.
    const auto frame = DecodeFrame(path, 45);
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width, 1280);
    for (std::size_t bar = 0; bar < kCardBars.size(); ++bar) {
        const Bgra c = kCardBars[bar];
        // The middle of each bar: bar 2 is sampled at x = 400, and at 200, 180 in the half-size
        // chroma planes. Near an edge, lossy coding and chroma averaging could mix neighbouring
        // colours.
        const int x = int(bar) * 160 + 80, y = 360;
        std::array<std::uint8_t, 4> expectY{};
        std::uint8_t expectU = 0, expectV = 0;
        // The expected sample comes from the converter itself, so this comparison tests the
        // encoding and plane order and leaves the formulas to the conversion tests. The tolerance
        // of 6 allows for coding loss.
        const std::vector<std::uint8_t> block = SolidFrame(2, 2, c);
        ConvertBgraToI420(block.data(), 8, 2, 2, expectY.data(), 2, &expectU, 1, &expectV, 1);
        EXPECT_NEAR(frame->At(0, x, y), expectY[0], 6) << "bar " << bar;
        EXPECT_NEAR(frame->At(1, x / 2, y / 2), expectU, 6) << "bar " << bar;
        EXPECT_NEAR(frame->At(2, x / 2, y / 2), expectV, 6) << "bar " << bar;
    }
}

TEST_F(WebmWriterTest, FrameDurationIsAtLeastOneMillisecond) {
    // At 2000 frames per second the integer duration would be 0; the encoder must still take
    // every frame at 1 ms steps.
    auto writer = OpenSmall(PathOf("fast.webm"), 2000);
    const std::vector<std::uint8_t> pixels = SolidFrame(64, 48, {9, 9, 9});
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(writer->AddFrame(pixels.data(), 256, i));
    EXPECT_TRUE(writer->Finish());
    // All five must be counted, which would catch frames being dropped or merged when they are
    // only 1 ms apart.
    EXPECT_EQ(writer->FramesWritten(), 5);
}

// A frame converted again only where it changed must reach the encoder as one converted whole:
// the frames of a sequence that repaints odd-edged patches decode the same from both files,
// and a change left out of the parts shows in the decoded frames.
TEST_F(WebmWriterTest, FramesConvertedOnlyWhereTheyChangedEncodeAsFramesConvertedWhole) {
    constexpr int kWidth = 64, kHeight = 48;
    // Patches with odd edges, so their chroma blocks reach outside them.
    const std::vector<FrameRect> patches = {
        {3, 5, 9, 7}, {20, 1, 11, 13}, {41, 30, 17, 15}, {0, 40, 64, 8}, {33, 17, 1, 1}};
    // Frame 0 is the test card, and each later frame is a copy of its predecessor with one patch
    // painted. Frame i thus differs from frame i - 1 only inside patches[i - 1], which is the
    // claim made to the writer below.
    std::vector<std::vector<std::uint8_t>> frames = {TestCard(kWidth, kHeight)};
    for (std::size_t i = 0; i < patches.size(); ++i) {
        std::vector<std::uint8_t> next = frames.back();
        const FrameRect& r = patches[i];
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) {
                std::uint8_t* p = &next[std::size_t(4 * (y * kWidth + x))];
                // The colour varies with x, y and the patch, so a shifted or partly converted
                // patch does not look right by chance. Sums above 255 wrap in the cast: i = 3 and
                // x = 63 give 309, stored as 53.
                p[0] = std::uint8_t(40 * i + 3 * x), p[1] = std::uint8_t(90 + 7 * y),
                p[2] = std::uint8_t(200 - 30 * i);
            }
        frames.push_back(std::move(next));
    }
    // Each frame changes the patch before it; `leaveOut` names the frame told of no change.
    const auto write = [&](const char* name, bool inParts, int leaveOut) {
        const std::string path = PathOf(name);
        std::unique_ptr<WebmWriter> writer = OpenSmall(path);
        if (!writer) return path;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const std::int64_t at = std::int64_t(i) * 33;
            const bool told = int(i) != leaveOut;
            // Frame 0 is always added whole, as there is no earlier conversion for a part to
            // update. For the left-out frame the rectangle count is 0, although its pixels do
            // differ.
            const bool added = inParts && i > 0
                                   ? writer->AddChangedFrame(frames[i].data(), 4 * kWidth, at,
                                                             &patches[i - 1], told ? 1 : 0)
                                   : writer->AddFrame(frames[i].data(), 4 * kWidth, at);
            EXPECT_TRUE(added) << writer->LastError();
        }
        EXPECT_TRUE(writer->Finish()) << writer->LastError();
        return path;
    };
    const std::string whole = write("whole.webm", false, -1);
    const std::string parts = write("parts.webm", true, -1);
    // Frame 3 brings patches[2], rows 30 to 44. Later patches only cover its rows from 40 on, so
    // rows 30 to 39 stay stale to the end, and the difference cannot be repaired before it is
    // decoded.
    const std::string missed = write("missed.webm", true, 3);
    int missedDiffers = 0;
    for (int i = 0; i < int(frames.size()); ++i) {
        const auto a = DecodeFrame(whole, i);
        const auto b = DecodeFrame(parts, i);
        const auto c = DecodeFrame(missed, i);
        ASSERT_TRUE(a && b && c) << i;
        // Exact equality can be asked of a lossy codec here because both files are made with the
        // same options and times; if the converted input is equal too, the decoded planes should
        // be.
        EXPECT_EQ(a->planes, b->planes) << "frame " << i;
        missedDiffers += a->planes != c->planes;
    }
    // This guards the equality above: if the left-out change made no difference, the comparison of
    // whole and parts would prove nothing about the rectangles.
    EXPECT_GT(missedDiffers, 0) << "a change left out reaches the encoder anyway";
}

TEST(ConvertBgraToI420, APartConvertsAsTheWholeFrameDoesThereAndNothingElse) {
    constexpr int kWidth = 16, kHeight = 10;
    const std::vector<std::uint8_t> frame = NoiseFrame(kWidth, kHeight);
    std::array<std::vector<std::uint8_t>, 3> whole{std::vector<std::uint8_t>(kWidth * kHeight),
                                                   std::vector<std::uint8_t>(kWidth * kHeight / 4),
                                                   std::vector<std::uint8_t>(kWidth * kHeight / 4)};
    ConvertBgraToI420(frame.data(), 4 * kWidth, kWidth, kHeight, whole[0].data(), kWidth,
                      whole[1].data(), kWidth / 2, whole[2].data(), kWidth / 2);
    // Odd edges widen to whole chroma blocks; a part past the frame is cut to it.
    struct Case {
        FrameRect part;
        QRect covered;  // in luma pixels
    };
    // {3, 1, 4, 4} spans x 3 to 6 and y 1 to 4, so it widens to x 2 to 7 and y 0 to 5. {13, 7, 9,
    // 9} starts at 12, 6 after widening and is cut at 16, 10, leaving 4 × 4. An empty part covers
    // nothing.
    for (const Case& c :
         {Case{{3, 1, 4, 4}, QRect(2, 0, 6, 6)}, Case{{0, 0, 1, 1}, QRect(0, 0, 2, 2)},
          Case{{13, 7, 9, 9}, QRect(12, 6, 4, 4)}, Case{{5, 5, 0, 3}, QRect()}}) {
        // The fill value 7 marks samples that were not written. Limited-range output starts at 16
        // for luma and chroma alike, so a converted sample cannot be mistaken for it.
        std::array<std::vector<std::uint8_t>, 3> part{
            std::vector<std::uint8_t>(kWidth * kHeight, 7),
            std::vector<std::uint8_t>(kWidth * kHeight / 4, 7),
            std::vector<std::uint8_t>(kWidth * kHeight / 4, 7)};
        ConvertBgraToI420Part(frame.data(), 4 * kWidth, kWidth, kHeight, c.part, part[0].data(),
                              kWidth, part[1].data(), kWidth / 2, part[2].data(), kWidth / 2);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const std::size_t luma = std::size_t(y * kWidth + x);
                // Each chroma sample is visited through its four luma pixels: x = 5, y = 3 maps to
                // 1 * 8 + 2 = 10. The covered areas start and end on even numbers, so all four
                // agree on whether the sample is inside.
                const std::size_t chroma = std::size_t((y / 2) * (kWidth / 2) + x / 2);
                const bool in = c.covered.contains(x, y);
                EXPECT_EQ(part[0][luma], in ? whole[0][luma] : 7) << x << "," << y;
                EXPECT_EQ(part[1][chroma], in ? whole[1][chroma] : 7) << x << "," << y;
                EXPECT_EQ(part[2][chroma], in ? whole[2][chroma] : 7) << x << "," << y;
            }
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
