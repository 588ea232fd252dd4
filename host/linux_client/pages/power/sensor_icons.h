#pragma once

#include <QColor>
#include <QIcon>
#include <QPalette>

// The small line drawings of the Power & Freq tree and the category colours they are drawn in.
namespace kavo::host::linux_client {

// The drawing a sensor row carries: devices first, then metric groups.
enum SensorIconKind : int {
    kSensorIconSystem = 0,
    kSensorIconCpuPackage = 1,
    kSensorIconCpuCore = 2,
    kSensorIconMemory = 3,
    kSensorIconGpu = 4,
    kSensorIconNpu = 5,
    kSensorIconStorage = 6,
    kSensorIconVolume = 7,
    kSensorIconNetwork = 8,
    kSensorIconBattery = 9,
    kSensorIconMotherboard = 10,
    kSensorIconOtherDevice = 11,
    kSensorIconVoltages = 12,
    kSensorIconTemperatures = 13,
    kSensorIconPowers = 14,
    kSensorIconLevels = 15,
    kSensorIconUtilization = 16,
    kSensorIconClocks = 17,
    kSensorIconCounters = 18,
    kSensorIconSpeed = 19,
    kSensorIconSmart = 20,
    kSensorIconThroughput = 21,
    kSensorIconGeneral = 22,
};

// The icon of `kind` in `color`: a 16 × 16 and a 32 × 32 pixmap (device pixel ratios 1 and 2).
// A kind outside 0..22 gives two transparent pixmaps. Keeps no cache.
QIcon RenderSensorIcon(int kind, const QColor& color);

// RenderSensorIcon's icon, drawn once per kind and colour and shared by every row that shows
// it: a tree of a hundred sensors holds a handful of pictures. GUI thread only.
QIcon SharedSensorIcon(int kind, const QColor& color);

// The category colour of a device kind or a metric group, adapted to `palette` and the display
// settings; an invalid colour for numbers past the tables.
QColor SensorDeviceColor(int deviceKind, const QPalette& palette);
QColor SensorGroupColor(int group, const QPalette& palette);

// The high-contrast colour under high contrast; darker on a light window unless a tinted
// display mode is on; otherwise unchanged. Unlike AdjustColorForDisplay this never tints: the
// category colours must stay tellable apart.
QColor AdaptSensorIconColor(const QColor& color, const QPalette& palette);

}  // namespace kavo::host::linux_client
