/*
 * Turns readings into tray icons and tool tips. PaintTrayGadgetPixels does the drawing on a plain
 * array of ARGB words: it clears the picture, lays out a frame and an interior by size, then fills
 * the interior from the bottom up as one bar or as one-pixel columns. PaintTrayGadgetImages runs
 * it once for each icon size, and TrayGadgetIconOf gathers the images into one icon. A reading
 * that is absent leaves its bar or column unfilled, and the tool tip shows a dash in place of the
 * number.
 */
#include "host/linux_client/tray/tray_gadget_icons.h"

#include <QCoreApplication>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <cmath>

#include "host/linux_client/format/value_texts.h"

namespace kavo::host::linux_client {
namespace {

// Colours are 0xAARRGGBB words, the layout of QImage's ARGB32 format, all fully opaque.
constexpr std::uint32_t kTrayFrame = 0xFF8E959Eu;
constexpr std::uint32_t kTrayInterior = 0xFF11151Au;
constexpr std::uint32_t kTrayTrack = 0xFF1E242Cu;
constexpr std::uint32_t kTrayGood = 0xFF34C759u;
constexpr std::uint32_t kTrayWarning = 0xFFFFCC00u;
constexpr std::uint32_t kTrayCritical = 0xFFFF3B30u;
constexpr std::uint32_t kTrayEfficiency = 0xFF32ADE6u;
constexpr std::uint32_t kTrayGpu = 0xFF007AFFu;

constexpr std::array<int, 7> kTrayIconSizes = {16, 20, 22, 24, 32, 48, 64};

// Every store goes through here, so no picture writes past the words it was given.
struct TrayCanvas {
    std::uint32_t* pixels;
    std::size_t count;
    int width;
    int height;

    // The rectangle is clipped to the picture: x = -2 with w = 5 paints columns 0 to 2. A width or
    // height of zero or less paints nothing, which callers rely on for empty columns.
    void Fill(int x, int y, int w, int h, std::uint32_t color) const {
        const int left = std::max(x, 0);
        const int top = std::max(y, 0);
        const int right = std::min(x + w, width);
        const int bottom = std::min(y + h, height);
        for (int row = top; row < bottom; ++row) {
            const std::size_t base = std::size_t(row) * std::size_t(width);
            for (int column = left; column < right; ++column) {
                const std::size_t index = base + std::size_t(column);
                if (index < count) pixels[index] = color;
            }
        }
    }
};

// How many of `height` rows a percentage fills: any load shows at least one row.
int TrayFillRows(std::optional<double> value, int height) {
    // NaN has to be caught here, since clamp would let it through and converting it to int is
    // undefined.
    if (!value || height < 1 || std::isnan(*value)) return 0;
    const double v = std::clamp(*value, 0.0, 100.0);
    // Rounds to the nearest row. With 12 rows, 50 percent gives 6; 3 percent gives 0.36, which
    // rounds to 0 and is then raised to 1.
    int rows = int(double(height) * v / 100.0 + 0.5);
    if (rows == 0 && v > 0.0) rows = 1;
    return std::min(rows, height);
}

// Row 0 is the bottom. The colour runs from green (52, 199, 89) through yellow (255, 204, 0) at
// the middle to red (255, 59, 48) at the top, the same three values as the good, warning and
// critical constants. A height below 2 would divide by zero, so it takes the bottom colour.
std::uint32_t TrayGradientColor(int row, int height) {
    const double t = height < 2 ? 0.0 : double(row) / double(height - 1);
    double red = 0;
    double green = 0;
    double blue = 0;
    if (t < 0.5) {
        const double u = 2.0 * t;
        red = 52.0 + 203.0 * u;
        green = 199.0 + 5.0 * u;
        blue = 89.0 - 89.0 * u;
    } else {
        const double u = 2.0 * (t - 0.5);
        red = 255.0;
        green = 204.0 - 145.0 * u;
        blue = 48.0 * u;
    }
    const auto channel = [](double v) { return std::uint32_t(int(v + 0.5)) & 0xFFu; };
    return 0xFF000000u | channel(red) << 16 | channel(green) << 8 | channel(blue);
}

struct TrayInterior {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

void PaintTrayLevelBar(const TrayCanvas& canvas, const TrayInterior& in,
                       std::optional<double> value, std::optional<std::uint32_t> color) {
    const int rows = TrayFillRows(value, in.height);
    for (int i = 0; i < rows; ++i) {
        // The gradient is measured over the full interior, not the filled part, so a row keeps its
        // colour as the level moves and red appears only when the bar is high.
        const std::uint32_t rowColor = color ? *color : TrayGradientColor(i, in.height);
        canvas.Fill(in.x, in.y + in.height - 1 - i, in.width, 1, rowColor);
    }
}

void PaintTrayColumn(const TrayCanvas& canvas, const TrayInterior& in, int column,
                     std::optional<double> value, std::uint32_t color) {
    // A missing value gives 0 rows, and the fill below then has no height and leaves the column as
    // it was.
    const int rows = TrayFillRows(value, in.height);
    canvas.Fill(in.x + column, in.y + in.height - rows, 1, rows, color);
}

}  // namespace

QString TrayGadgetDisplayName(TrayGadget gadget) {
    // Indexed by TrayGadget.
    static constexpr const char* kNames[kTrayGadgetCount] = {
        QT_TRANSLATE_NOOP("QMainWindow", "SSD Space"),
        QT_TRANSLATE_NOOP("QMainWindow", "CPU Meter"),
        QT_TRANSLATE_NOOP("QMainWindow", "CPU Cores"),
        QT_TRANSLATE_NOOP("QMainWindow", "GPU History"),
        QT_TRANSLATE_NOOP("QMainWindow", "Memory Used"),
    };
    return TranslatedWord("QMainWindow", kNames, static_cast<int>(gadget));
}

// Squeezes the cells into at most maxColumns columns, keeping their order. Each column shows its
// busiest cell rather than an average, so one loaded core stays visible among idle neighbours.
std::vector<TrayGadgetCoreCell> BucketCoreCells(const std::vector<TrayGadgetCoreCell>& cells,
                                                std::int32_t maxColumns) {
    std::vector<TrayGadgetCoreCell> columns;
    if (maxColumns < 1 || cells.empty()) return columns;
    const std::size_t count = cells.size();
    const std::size_t buckets = std::min(count, std::size_t(maxColumns));
    columns.resize(buckets);
    std::vector<bool> reached(buckets, false);
    for (std::size_t j = 0; j < count; ++j) {
        // Spreads the cells evenly: 8 cells over 3 columns go 0, 0, 0, 1, 1, 1, 2, 2. Since there
        // are never more buckets than cells, each bucket receives at least one.
        const std::size_t b = std::min(j * buckets / count, buckets - 1);
        TrayGadgetCoreCell& column = columns[b];
        const TrayGadgetCoreCell& cell = cells[j];
        // The first cell settles the core kind, so a column whose cells have no reading still has
        // one.
        if (!reached[b]) {
            reached[b] = true;
            column.efficiencyCore = cell.efficiencyCore;
        }
        // Any reading beats none, and after that only a higher one wins, so on a tie the earlier
        // cell keeps its kind. The kind moves with the reading because it picks the column's
        // colour.
        if (cell.utilizationPercent &&
            (!column.utilizationPercent || *cell.utilizationPercent > *column.utilizationPercent)) {
            column.utilizationPercent = cell.utilizationPercent;
            column.efficiencyCore = cell.efficiencyCore;
        }
    }
    return columns;
}

// Needs room for width × height words and returns without writing when the buffer is null or too
// small or a side is below 1. Otherwise the area is cleared to transparent first, so the margin
// outside the frame stays see-through.
void PaintTrayGadgetPixels(std::uint32_t* pixels, std::size_t count, std::int32_t width,
                           std::int32_t height, TrayGadget gadget,
                           const TrayGadgetReadings& readings) {
    if (!pixels || width < 1 || height < 1) return;
    // Multiplied in 64 bits, because the product of two large 32-bit sides would overflow.
    const std::uint64_t area = std::uint64_t(width) * std::uint64_t(height);
    if (std::uint64_t(count) < area) return;
    std::fill(pixels, pixels + area, 0u);

    // f is the margin outside the frame, e and d are the frame's width and height, g is where the
    // interior starts, and c is twice the border thickness. At 16 × 16 the frame is 14 wide from 1
    // and the interior 12 wide from 2.
    int f = 1;
    int e = width - 2;
    int d = height - 2;
    int c = 2;
    int g = 2;
    // From 32 on, margin and border grow with the width. At 32 both are 2, leaving a 24-pixel
    // interior from 4; at 64 they are 5 and 4, leaving 46 from 9.
    if (width >= 32) {
        f = width / 12;
        const int k = width / 16;
        e = width - 2 * f;
        d = height - 2 * f;
        c = 2 * k;
        g = f + k;
    } else if (width >= 24) {
        f = 2;
        e = width - 4;
        d = height - 4;
        g = 3;
    }
    e = std::max(e, 0);
    d = std::max(d, 0);
    const TrayInterior in{g, g, e - c, d - c};
    // A picture too small for an interior stays fully transparent: at width 4 the frame would be 2
    // wide with nothing inside.
    if (in.width < 1 || in.height < 1) return;

    const TrayCanvas canvas{pixels, count, width, height};
    // The frame is a solid block; painting the interior over it leaves just the border visible.
    canvas.Fill(f, f, e, d, kTrayFrame);
    canvas.Fill(in.x, in.y, in.width, in.height, kTrayInterior);

    switch (gadget) {
        case TrayGadget::SsdSpace: {
            if (!readings.rootFreePercent) return;
            const double free = *readings.rootFreePercent;
            // The bar shows free space, so low values are the alarming ones: 9.9 is critical, 10
            // is a warning and 20 is good.
            const std::uint32_t color = free < 10.0   ? kTrayCritical
                                        : free < 20.0 ? kTrayWarning
                                                      : kTrayGood;
            PaintTrayLevelBar(canvas, in, free, color);
            return;
        }
        case TrayGadget::CpuMeter:
            // No fixed colour here, which selects the gradient.
            PaintTrayLevelBar(canvas, in, readings.cpuPercent, std::nullopt);
            return;
        case TrayGadget::CpuCores: {
            // One column per interior pixel at most: a 16-pixel icon has room for 12, so 16 cores
            // are merged there while 8 get one column each and leave the rest of the interior
            // empty.
            const std::vector<TrayGadgetCoreCell> columns =
                BucketCoreCells(readings.coreCells, in.width);
            for (std::size_t j = 0; j < columns.size(); ++j) {
                const int column = int(j);
                // The track goes in first at full height, so an idle core or one without a reading
                // is still seen as a column.
                canvas.Fill(in.x + column, in.y, 1, in.height, kTrayTrack);
                PaintTrayColumn(canvas, in, column, columns[j].utilizationPercent,
                                columns[j].efficiencyCore ? kTrayEfficiency : kTrayGood);
            }
            return;
        }
        case TrayGadget::GpuHistory: {
            const std::vector<double>& history = readings.gpuHistory;
            const std::size_t shown = std::min(history.size(), std::size_t(in.width));
            // Keeps the newest samples: with 100 samples and 12 columns it starts at index 88. A
            // shorter history starts at the left edge and leaves the right side empty.
            const std::size_t first = history.size() - shown;
            for (std::size_t j = 0; j < shown; ++j)
                PaintTrayColumn(canvas, in, int(j), history[first + j], kTrayGpu);
            return;
        }
        case TrayGadget::MemoryUsed: {
            if (!readings.memoryUsedPercent) return;
            const std::optional<double> pressure = readings.memoryPressurePercent;
            // The bar's height is the memory used but its colour comes from the pressure, so a
            // nearly full bar can still be green. Pressure of 60 turns it yellow and 85 red;
            // without a pressure reading it is green.
            const std::uint32_t color = !pressure           ? kTrayGood
                                        : *pressure >= 85.0 ? kTrayCritical
                                        : *pressure >= 60.0 ? kTrayWarning
                                                            : kTrayGood;
            PaintTrayLevelBar(canvas, in, readings.memoryUsedPercent, color);
            return;
        }
    }
}

QString TrayGadgetToolTip(TrayGadget gadget, const TrayGadgetReadings& readings) {
    std::optional<double> figure;
    switch (gadget) {
        case TrayGadget::SsdSpace:
            figure = readings.rootFreePercent;
            break;
        case TrayGadget::CpuMeter:
        // The per-core gadget has no single figure of its own, so it reports the overall CPU load.
        case TrayGadget::CpuCores:
            figure = readings.cpuPercent;
            break;
        case TrayGadget::GpuHistory:
            // The last sample is the newest, the same one the icon draws in its rightmost filled
            // column.
            if (!readings.gpuHistory.empty()) figure = readings.gpuHistory.back();
            break;
        case TrayGadget::MemoryUsed:
            figure = readings.memoryUsedPercent;
            break;
    }
    const QString name = TrayGadgetDisplayName(gadget);
    if (!figure || std::isnan(*figure)) return QMainWindow::tr("%1 \u2014").arg(name);
    // Clamped before rounding, so a reading of 100.4 or -3 shows as 100 or 0; 42.5 rounds up to
    // 43.
    const long whole = std::lround(std::clamp(*figure, 0.0, 100.0));
    return QMainWindow::tr("%1 \u2014 %2%").arg(name, QString::number(whole));
}

std::vector<QImage> PaintTrayGadgetImages(TrayGadget gadget, const TrayGadgetReadings& readings) {
    std::vector<QImage> images;
    images.reserve(kTrayIconSizes.size());
    for (const int size : kTrayIconSizes) {
        QImage image(size, size, QImage::Format_ARGB32);
        // An image that could not be allocated is null and is skipped, so the result may hold
        // fewer sizes than the list.
        if (image.isNull()) continue;
        // ARGB32 rows are whole words, so the rows lie back to back.
        auto* words = reinterpret_cast<std::uint32_t*>(image.bits());
        // The word count is exactly the area, the least the painter accepts.
        PaintTrayGadgetPixels(words, std::size_t(size) * std::size_t(size), size, size, gadget,
                              readings);
        images.push_back(std::move(image));
    }
    return images;
}

// Kept apart from the painting because QPixmap is tied to the GUI thread while QImage is not. With
// no images the icon is empty.
QIcon TrayGadgetIconOf(const std::vector<QImage>& images) {
    QIcon icon;
    for (const QImage& image : images)
        icon.addPixmap(QPixmap::fromImage(image), QIcon::Normal, QIcon::Off);
    return icon;
}

QIcon RenderTrayGadgetIcon(TrayGadget gadget, const TrayGadgetReadings& readings) {
    return TrayGadgetIconOf(PaintTrayGadgetImages(gadget, readings));
}

}  // namespace kavo::host::linux_client
