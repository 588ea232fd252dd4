#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The pictures and tooltips of the tray meters. Pure: the same readings always give the same
// picture, so the controller can draw at construction from empty readings and on every sample.
namespace kavo::host::linux_client {

// The five meters, in the order of every menu, list and loop over them.
enum class TrayGadget : int {
    SsdSpace = 0,
    CpuMeter = 1,
    CpuCores = 2,
    GpuHistory = 3,
    MemoryUsed = 4,
};
inline constexpr int kTrayGadgetCount = 5;

// The meter's translated name, as menus and tooltips show it.
QString TrayGadgetDisplayName(TrayGadget gadget);

// One processor column of the CPU Cores meter.
struct TrayGadgetCoreCell {
    std::optional<double> utilizationPercent;
    bool efficiencyCore = false;
};

// The figures of one sample; a missing figure leaves its bar empty.
struct TrayGadgetReadings {
    std::optional<double> cpuPercent;
    std::optional<double> memoryUsedPercent;
    // Only colours the Memory Used bar.
    std::optional<double> memoryPressurePercent;
    std::optional<double> rootFreePercent;
    std::vector<TrayGadgetCoreCell> coreCells;
    // Oldest first.
    std::vector<double> gpuHistory;
};

// Paints one picture into `pixels` (ARGB32 words, not premultiplied, row by row). Writes nothing
// when a side is below 1 or `count` is smaller than width × height.
void PaintTrayGadgetPixels(std::uint32_t* pixels, std::size_t count, std::int32_t width,
                           std::int32_t height, TrayGadget gadget,
                           const TrayGadgetReadings& readings);

// Groups processors into at most `maxColumns` columns, each showing the busiest of its group.
std::vector<TrayGadgetCoreCell> BucketCoreCells(const std::vector<TrayGadgetCoreCell>& cells,
                                                std::int32_t maxColumns);

QString TrayGadgetToolTip(TrayGadget gadget, const TrayGadgetReadings& readings);

// The picture in every size a notification area may ask for, smallest first.
std::vector<QImage> PaintTrayGadgetImages(TrayGadget gadget, const TrayGadgetReadings& readings);
// An icon of those pictures; the platform picks the size it shows.
QIcon TrayGadgetIconOf(const std::vector<QImage>& images);
QIcon RenderTrayGadgetIcon(TrayGadget gadget, const TrayGadgetReadings& readings);

}  // namespace kavo::host::linux_client
