// The popout skin catalogue's build cost. Typical: the shipped skins and 10 user skins with
// 256 x 256 logos, in CPU time, beside a floor of bare decodes of the same logos; the catalogue
// should cost little more than the decoding it cannot avoid. Worst: 64 user skins, each with
// four 2048 x 2048 pictures, the most the folder caps let through, once.
#include <stdlib.h>
#include <time.h>

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/linux_client/popout/skins/popout_skin_catalog.h"

namespace {

namespace fs = std::filesystem;
using kavo::host::linux_client::BuildPopoutSkinCatalog;
using kavo::host::linux_client::kResourceSkinFolder;
using kavo::host::linux_client::PopoutSkinCatalog;

// Sixteen passes run and the first is thrown away, which leaves 15 samples. An odd number gives
// the median a true middle element.
constexpr int kTypicalSkins = 10;
constexpr int kWorstSkins = 64;
constexpr int kRuns = 15;

// Counts the CPU time of the whole process, so work a build hands to other threads is included,
// while waiting for the disk is not.
double CpuMs() {
    // Seconds and nanoseconds are joined into milliseconds: 2 s and 500,000 ns give 2000.5.
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The monotonic clock doesn't jump when the system time is set. It includes waiting, so the worst
// case is reported as the time a user would sit through.
double WallMs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Takes its own copy, so sorting leaves the caller's list in run order. The list must not be
// empty; with an even count the upper of the two middle values is returned.
double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

QString PathText(const fs::path& path) { return QString::fromStdString(path.string()); }

// A logo with detail in it, so its decode costs what a drawn logo's would.
QImage Picture(int side, int seed) {
    QImage picture(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        // Format_ARGB32 stores one 32-bit QRgb per pixel, which is what makes the cast of the row
        // valid.
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < side; ++x) {
            // The exclusive-or term adds a fine texture of 0 to 63 over the slopes, and the mask
            // wraps the sum into a byte. For x 10, y 3 and seed 0 the sum is 70 + 39 + 9 = 118.
            const int v = (x * 7 + y * 13 + seed * 31 + ((x ^ y) & 0x3F)) & 0xFF;
            // Alpha stays between 224 and 255, so the picture has a varying alpha channel but is
            // nearly opaque. The 118 above gives red 118, green 101, blue 10 and alpha 233.
            line[x] = qRgba(v, (v * 3 + y) & 0xFF, (x + seed) & 0xFF, 255 - (v & 0x1F));
        }
    }
    return picture;
}

void WriteText(const fs::path& path, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed when the statement ends, before
    // a build reads it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// `pictures` is pasted in after the meters object, so it must be empty or begin with a comma;
// otherwise the result is not valid JSON.
std::string Document(const std::string& id, const std::string& pictures) {
    return R"({"format":1,"id":")" + id + R"(","name":"Skin )" + id +
           R"(","metrics":{"cornerRadius":8},"meters":{"style":"graph"})" + pictures + "}";
}

void MakeSkin(const fs::path& folder, const std::string& id, const std::string& pictures) {
    // Creates missing parents too, so the folder of typical skins needs no step of its own.
    fs::create_directories(folder);
    WriteText(folder / "skin.json", Document(id, pictures));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array and
    // holds the real path afterwards.
    char pattern[] = "/tmp/kavo-skins-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path root = pattern;

    const fs::path typical = root / "typical";
    std::vector<QString> logos;
    for (int i = 0; i < kTypicalSkins; ++i) {
        const fs::path folder = typical / ("Skin" + std::to_string(i) + ".kavoskin");
        MakeSkin(folder, "user.skin" + std::to_string(i),
                 R"(,"header":{"logo":{"file":"logo.png","width":24,"height":18}})");
        logos.push_back(PathText(folder / "logo.png"));
        // Saved after MakeSkin, which creates the folder the picture goes into.
        Picture(256, i).save(logos.back(), "PNG");
    }
    // The shipped Heritage logo is decoded by every build too.
    logos.push_back(QStringLiteral(":/kavo/skins/Heritage.kavoskin/taskman.png"));

    std::size_t skins = 0;
    std::vector<double> typicalMs;
    std::vector<double> floorMs;
    for (int run = 0; run <= kRuns; ++run) {
        double start = CpuMs();
        // The catalogue lives until the end of the pass, after both readings are taken, so freeing
        // it falls into neither figure.
        const PopoutSkinCatalog catalog =
            BuildPopoutSkinCatalog(QString::fromLatin1(kResourceSkinFolder), PathText(typical));
        const double built = CpuMs() - start;
        skins = catalog.skins.size();
        start = CpuMs();
        std::size_t decoded = 0;
        // The floor reads the same files with a plain reader, in the same pass as the build, so
        // both figures come from like conditions.
        for (const QString& logo : logos) {
            QImageReader reader(logo);
            decoded += reader.read().isNull() ? 0 : 1;
        }
        const double floor = CpuMs() - start;
        // A logo that failed to decode would cost almost nothing, lower the floor and inflate the
        // ratio, so the benchmark stops instead.
        if (decoded != logos.size()) {
            std::fprintf(stderr, "a logo did not decode\n");
            return 1;
        }
        // The first run warms the caches and the decoders.
        if (run == 0) continue;
        typicalMs.push_back(built);
        floorMs.push_back(floor);
    }

    const fs::path worst = root / "worst";
    fs::create_directories(worst);
    const fs::path big = root / "big.png";
    // All the worst-case pictures are links to one file, so the slow encoding of a 2048 x 2048 PNG
    // is done once. RGB888 drops the alpha channel.
    Picture(2048, 1).convertToFormat(QImage::Format_RGB888).save(PathText(big), "PNG");
    for (int i = 0; i < kWorstSkins; ++i) {
        const fs::path folder = worst / ("Big" + std::to_string(i) + ".kavoskin");
        MakeSkin(folder, "user.big" + std::to_string(i),
                 R"(,"shape":{"kind":"mask","file":"mask.png"},)"
                 R"("header":{"logo":{"file":"logo.png"}},)"
                 R"("surfaces":{"windowImage":{"file":"window.png"},)"
                 R"("headerImage":{"file":"header.png"}})");
        // 64 skins with four names each make 256 links. Hard links need a single file system,
        // which holds because both ends lie under `root`.
        for (const char* name : {"mask.png", "logo.png", "window.png", "header.png"})
            fs::create_hard_link(big, folder / name);
    }
    double worstMs = 0;
    std::size_t worstPictures = 0;
    {
        const double start = WallMs();
        const PopoutSkinCatalog catalog =
            BuildPopoutSkinCatalog(QString::fromLatin1(kResourceSkinFolder), PathText(worst));
        worstMs = WallMs() - start;
        for (const auto& entry : catalog.skins) {
            // Takes the addresses of the four members to avoid copying them. Empty pictures and
            // pictures of another width are not counted, so the count printed below shows whether
            // the load was really 256 full-size pictures.
            for (const auto* picture : {&entry.shapeMaskPicture, &entry.logoPicture,
                                        &entry.windowArtPicture, &entry.headerArtPicture}) {
                if (*picture && (*picture)->width() == 2048) ++worstPictures;
            }
        }
    }
    fs::remove_all(root);

    // The ratio divides these two medians: 12 ms over a floor of 10 ms prints 1.20, a fifth more
    // CPU than decoding alone.
    const double typicalMedian = Median(typicalMs);
    const double floorMedian = Median(floorMs);
    std::printf("worst case: %zu pictures of 2048 x 2048 decoded\n", worstPictures);
    std::printf(
        "skins=%zu typical_ms=%.2f decode_floor_ms=%.2f overhead_ratio=%.2f worst_ms=%.0f\n", skins,
        typicalMedian, floorMedian, typicalMedian / floorMedian, worstMs);
    return 0;
}
