/*
 * Pins the device palette to exact ARGB values in two tables, one reached through
 * DeviceKindAccentColor and one read straight from kDevicePalette, so a changed shade fails with
 * the kind or use named.
 */
#include "host/linux_client/widgets/device_palette.h"

#include <gtest/gtest.h>

#include <QColor>

namespace kavo::host::linux_client {
namespace {

using core::DeviceKind;

// The casts 9 and -1 stand for values outside the listed kinds: like DeviceKind::other, they must
// fall back to the cpu accent 0xFF31D1FF.
TEST(DevicePaletteTest, EachKindTakesItsAccentAndUnlistedKindsTheProcessors) {
    const struct {
        DeviceKind kind;
        QRgb accent;
    } cases[] = {
        {DeviceKind::cpu, 0xFF31D1FF},      {DeviceKind::memory, 0xFFBE69FF},
        {DeviceKind::disk, 0xFF36D366},     {DeviceKind::network, 0xFF39B1FF},
        {DeviceKind::gpu, 0xFF39B1FF},      {DeviceKind::npu, 0xFFFF9D40},
        {DeviceKind::other, 0xFF31D1FF},    {DeviceKind::energy, 0xFFFFD60A},
        {DeviceKind::thermals, 0xFFFF9D40}, {DeviceKind(9), 0xFF31D1FF},
        {DeviceKind(-1), 0xFF31D1FF},
    };
    // rgba() includes the alpha byte, so an accent with the right hue but less than full opacity
    // fails too.
    for (const auto& c : cases)
        EXPECT_EQ(DeviceKindAccentColor(c.kind).rgba(), c.accent) << int(c.kind);
}

TEST(DevicePaletteTest, FiguresBesideTheAccentsKeepTheirColours) {
    const struct {
        const char* use;
        QRgb colour;
        QRgb expected;
    } cases[] = {
        {"performance cores", kDevicePalette.performanceCores, 0xFF36D366},
        {"utilisation", kDevicePalette.utilization, 0xFF36D366},
        {"kernel", kDevicePalette.kernel, 0xFFA05AFF},
        {"clock", kDevicePalette.clock, 0xFFFF453A},
        {"temperature meter", kDevicePalette.temperatureMeter, 0xFFF0C83C},
        {"temperature series", kDevicePalette.temperatureSeries, 0xFFFF9F0A},
        {"disk write", kDevicePalette.diskWrite, 0xFF63E6E2},
        {"health errors", kDevicePalette.smartErrors, 0xFFFF453A},
        {"healthy", kDevicePalette.smartHealthy, 0xFF34C759},
    };
    // Performance cores and utilisation share 0xFF36D366 but are separate fields, so changing one
    // must not carry the other along.
    for (const auto& c : cases) EXPECT_EQ(c.colour, c.expected) << c.use;
}

}  // namespace
}  // namespace kavo::host::linux_client
