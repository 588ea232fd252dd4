/*
 * Writes pictures and plain files into a scratch folder and checks which of them the skin loaders
 * accept. The fixture roots its loads at the folder "skin" inside the scratch folder, so a file
 * written beside that folder stands for one outside the skin. Small pictures are encoded in memory
 * by Qt, while the GIFs and the malformed headers are spelled out as bytes. The cases with hostile
 * headers run in a forked child, which sends its result back through a pipe so that memory and
 * processor time can be measured for one load alone.
 */
#include "host/linux_client/popout/skins/skin_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <filesystem>
#include <string>

#include "tests/support/sanitizer_slowdown.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client {
namespace {

namespace fs = std::filesystem;

QString PathText(const fs::path& path) { return QString::fromStdString(path.string()); }

// Encodes a plain blue picture in memory with Qt's writer for the given format. A failed save is
// recorded as a test failure, but the function still returns whatever bytes it has.
std::string PictureBytes(int width, int height, const char* format) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, format)) << format;
    return bytes.toStdString();
}

// A 1 x 1 GIF: Qt decodes GIF but cannot write it.
const std::string kGif(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff"
    "\x21\xf9\x04\x01\x00\x00\x00\x00\x2c\x00\x00\x00\x00\x01\x00\x01\x00"
    "\x00\x02\x02\x44\x01\x00\x3b",
    43);
const std::string kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";

// Fills in the file name only and leaves the other fields at their defaults. The result is
// optional because the loader also accepts having no picture reference, which one test passes as
// nullopt.
std::optional<core::SkinImage> Reference(const std::string& file) {
    core::SkinImage image;
    image.file = file;
    return image;
}

class SkinPictureTest : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so no test writes files relative to
    // an empty scratch path.
    void SetUp() override { ASSERT_FALSE(scratch_.path().empty()); }
    std::optional<QImage> Load(const std::string& file, bool* tooLarge = nullptr) const {
        return LoadSkinPicture(Reference(file), PathText(scratch_ / "skin"), tooLarge);
    }
    test_support::ScratchDir scratch_;
};

// Apart from missing.png, the refused names belong to files that exist, so a refusal comes from
// the name and not from a failed open. CON and LPT1 are reserved device names on Windows, which is
// why they are not portable even with an extension.
TEST_F(SkinPictureTest, OnlyPortableNamesWithAPictureExtensionAreRead) {
    const std::string png = PictureBytes(4, 4, "PNG");
    for (const char* file : {"skin/logo.PNG", "skin/con.png", "skin/sub/logo.png", "logo.png",
                             "skin/LPT1.bmp", "skin/logo", "skin/photo.Jpeg", "skin/scan.TIF"}) {
        scratch_.Write(file, png);
    }
    // Replaces the PNG bytes written by the loop, so that content and extension agree. Otherwise
    // LPT1.bmp could be refused for its content, and the other two could not load at all.
    scratch_.Write("skin/LPT1.bmp", PictureBytes(4, 4, "BMP"));
    scratch_.Write("skin/photo.Jpeg", PictureBytes(4, 4, "JPEG"));
    scratch_.Write("skin/scan.TIF", PictureBytes(4, 4, "TIFF"));
    scratch_.Write("skin/logo.svg", kSvg);
    const struct {
        const char* file;
        bool loads;
    } cases[] = {
        {"logo.PNG", true},     {"photo.Jpeg", true},    {"scan.TIF", true},
        {"../logo.png", false}, {"sub/logo.png", false}, {"con.png", false},
        {"LPT1.bmp", false},    {"logo.svg", false},     {"logo", false},
        {"missing.png", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Load(c.file).has_value(), c.loads) << c.file;
    EXPECT_FALSE(LoadSkinPicture(std::nullopt, PathText(scratch_ / "skin"), nullptr));
    // The same name loads from the real folder above, so only the empty folder path can cause this
    // refusal.
    EXPECT_FALSE(LoadSkinPicture(Reference("logo.PNG"), QString(), nullptr));
}

// Each extension names the one decoder allowed to read the file; content decides nothing.
TEST_F(SkinPictureTest, AFileIsDecodedOnlyAsTheFormatItsExtensionNames) {
    // The control case: it proves that these GIF bytes decode, so the refusal of gif.png must come
    // from its extension.
    scratch_.Write("skin/real.gif", kGif);
    scratch_.Write("skin/gif.png", kGif);
    scratch_.Write("skin/svg.png", kSvg);
    scratch_.Write("skin/png.jpg", PictureBytes(4, 4, "PNG"));
    EXPECT_TRUE(Load("real.gif"));
    for (const char* file : {"gif.png", "svg.png", "png.jpg"}) EXPECT_FALSE(Load(file)) << file;
}

// The area and each side are limited separately. 2048 x 2048 is 4,194,304 pixels and loads, while
// one more row makes 4,196,352 and is refused. 4097 x 1 has very few pixels and is still refused,
// because of its side alone.
TEST_F(SkinPictureTest, SizesAreCheckedBeforeDecodingAndTheLimitIsPutBack) {
    const int previous = QImageReader::allocationLimit();
    // The limit is one static value for the whole process. An unusual number shows whether a load
    // put back what it found or merely some default.
    QImageReader::setAllocationLimit(123);
    const struct {
        int width;
        int height;
        bool loads;
        bool tooLarge;
    } cases[] = {
        {1, 1, true, false},    {2048, 2048, true, false}, {2048, 2049, false, true},
        {4097, 1, false, true}, {1, 4097, false, true},
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + ".png";
        scratch_.Write("skin/" + name, PictureBytes(c.width, c.height, "PNG"));
        // Starts as false for each case, so a flag raised by an earlier picture cannot carry over.
        bool tooLarge = false;
        const auto picture = Load(name, &tooLarge);
        EXPECT_EQ(picture.has_value(), c.loads) << name;
        EXPECT_EQ(tooLarge, c.tooLarge) << name;
        if (picture) {
            EXPECT_EQ(picture->size(), QSize(c.width, c.height));
        }
        // Checked after refused pictures too, so the early ways out of the loader must restore the
        // limit as well.
        EXPECT_EQ(QImageReader::allocationLimit(), 123);
    }
    // A broken picture is left out without raising the flag.
    scratch_.Write("skin/broken.png", std::string("\x89PNG\r\n\x1a\n", 8) + "garbage");
    bool tooLarge = false;
    EXPECT_FALSE(Load("broken.png", &tooLarge));
    EXPECT_FALSE(tooLarge);
    // Later tests in the same process share this limit. The checks above are EXPECTs, which do not
    // leave the function, so a failed one does not skip this line.
    QImageReader::setAllocationLimit(previous);
}

// Signature, a 1 x 1 header and a text chunk that declares 2^31 - 1 bytes but holds sixteen.
const std::string kTextBombPng(
    "\x89PNG\r\n\x1a\n"
    "\x00\x00\x00\x0dIHDR\x00\x00\x00\x01\x00\x00\x00\x01\x08\x02\x00\x00\x00\x90\x77\x53\xde"
    "\x7f\xff\xff\xfftEXtComment\x00"
    "abcdefgh",
    57);
// A 1 x 1 frame on a logical screen of 46,857 x 9, which the decoder makes.
const std::string kWideScreenGif(
    "GIF89a\x09\xb7\x09\x00\x00\x00\x00"
    "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x00",
    25);

// Crosses the pipe as raw bytes, so it must stay trivially copyable: a string or a pointer in it
// would mean nothing in the parent.
struct ChildLoad {
    bool loaded = false;
    bool tooLarge = false;
    // In kilobytes, the unit Linux uses for ru_maxrss.
    long peakGrowthKb = 0;
    double cpuSeconds = 0;
};

// Adds user and system time. The microsecond parts may sum to more than a second: 1.7 s and 0.5 s
// give 1 + 1,200,000 / 1e6 = 2.2.
double CpuSeconds(const rusage& usage) {
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Loads the picture in a forked child, so that the peak memory it measures is the load's own.
std::optional<ChildLoad> LoadInChild(const QString& folder, const std::string& file) {
    int pipe[2] = {-1, -1};
    if (::pipe(pipe) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        // ru_maxrss is a high-water mark that never falls, so the difference between the two
        // readings is how far the load raised it.
        rusage before{};
        ::getrusage(RUSAGE_SELF, &before);
        ChildLoad result;
        result.loaded = LoadSkinPicture(Reference(file), folder, &result.tooLarge).has_value();
        rusage after{};
        ::getrusage(RUSAGE_SELF, &after);
        result.peakGrowthKb = after.ru_maxrss - before.ru_maxrss;
        result.cpuSeconds = CpuSeconds(after) - CpuSeconds(before);
        // The struct is far smaller than a pipe's atomic write size, so it goes through in one
        // piece. The child then leaves through _exit, so it neither returns into the test runner
        // nor runs the parent's exit handlers.
        const bool written = ::write(pipe[1], &result, sizeof result) == sizeof result;
        ::_exit(written ? 0 : 1);
    }
    ::close(pipe[1]);
    ChildLoad result;
    // The parent has closed its own write end by now, so a child that dies before writing gives
    // end of file here instead of blocking the read. After a failed fork, child is -1 and the read
    // is skipped.
    const bool read = child > 0 && ::read(pipe[0], &result, sizeof result) == sizeof result;
    ::close(pipe[0]);
    int status = 0;
    if (child > 0) ::waitpid(child, &status, 0);
    // A child killed by a signal fails WIFEXITED, so a crash in the decoder becomes nullopt and
    // does not take the test process down.
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return result;
}

// A length or a size in the headers that the decoder would trust is refused before it runs.
TEST_F(SkinPictureTest, DeclaredLengthsAndScreenSizesAreRefusedBeforeDecoding) {
    scratch_.Write("skin/text.png", kTextBombPng);
    scratch_.Write("skin/wide.gif", kWideScreenGif);
    // The text chunk belongs to a 1 x 1 picture, so it is refused as broken and not as too large.
    // The GIF is too large because of its screen, although its frame is 1 x 1.
    const struct {
        const char* file;
        bool tooLarge;
    } cases[] = {{"text.png", false}, {"wide.gif", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto load = LoadInChild(PathText(scratch_ / "skin"), c.file);
        ASSERT_TRUE(load);
        EXPECT_FALSE(load->loaded);
        EXPECT_EQ(load->tooLarge, c.tooLarge);
        // 64 MiB in kilobytes, far below the 2 GiB or so that the text chunk declares.
        EXPECT_LT(load->peakGrowthKb, 64 * 1024);
        // Processor time, unlike elapsed time, does not count waiting for other processes. The
        // factor leaves room for sanitizer builds.
        EXPECT_LT(load->cpuSeconds, 1.0 * test_support::kSanitizerSlowdown);
    }
}

// The cap is inclusive: 100 bytes pass a cap of 100, and with a cap of 99 the file is refused, not
// shortened. An empty file gives an empty array, which differs from the nullopt of a refusal.
TEST(ReadSkinFileTest, ReadsWholeRegularFilesUpToTheCap) {
    test_support::ScratchDir scratch;
    const fs::path file = scratch.Write("skin.json", std::string(100, 'x'));
    EXPECT_EQ(ReadSkinFile(PathText(file), 100), QByteArray(100, 'x'));
    EXPECT_FALSE(ReadSkinFile(PathText(file), 99));
    EXPECT_EQ(ReadSkinFile(PathText(scratch.Write("empty", "")), 10), QByteArray());

    // The link's target is 100 bytes and readable, well under the cap of 1000 used below, so it
    // can only be refused for being a link.
    fs::create_symlink(file, scratch / "link.json");
    // Opening a FIFO for reading normally blocks until a writer appears, and this one has no
    // writer, so a plain open would hang the test.
    ASSERT_EQ(::mkfifo((scratch / "fifo").c_str(), 0600), 0);
    for (const char* refused : {"link.json", "fifo", ".", "missing"})
        EXPECT_FALSE(ReadSkinFile(PathText(scratch / refused), 1000)) << refused;

    // Paths starting with ":/" are Qt resources built into the program. They obey the same cap,
    // and a resource folder is refused like a folder on disk.
    const auto resource = ReadSkinFile(QStringLiteral(":/kavo/skins/Console.kavoskin"), 262144);
    ASSERT_TRUE(resource);
    EXPECT_TRUE(resource->startsWith("{"));
    EXPECT_FALSE(ReadSkinFile(QStringLiteral(":/kavo/skins/Console.kavoskin"), 10));
    EXPECT_FALSE(ReadSkinFile(QStringLiteral(":/kavo/skins"), 262144));
}

}  // namespace
}  // namespace kavo::host::linux_client
