#include "host/linux_client/disk_lights/disk_light_colors.h"

#include <gtest/gtest.h>

namespace kavo::host::linux_client {
namespace {

TEST(DiskLightColors, WordsReadWithoutCaseAndNothingElse) {
    const struct {
        const char* text;
        std::optional<DiskLightColor> color;
    } cases[] = {
        {"amber", DiskLightColor::amber}, {"Amber", DiskLightColor::amber},
        {"AMBER", DiskLightColor::amber}, {"blue", DiskLightColor::blue},
        {" amber", std::nullopt},         {"amber ", std::nullopt},
        {"orange", std::nullopt},         {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseDiskLightColor(c.text), c.color) << c.text;
    for (const DiskLightColorRow& row : DiskLightColorTable())
        EXPECT_EQ(ParseDiskLightColor(DiskLightColorName(row.value)), row.value);
}

TEST(DiskLightColors, AValueOutsideTheTableIsRed) {
    EXPECT_EQ(DiskLightColorName(DiskLightColor(7)), "red");
    EXPECT_EQ(DiskLightColorLabel(DiskLightColor(-1)), "Red");
    EXPECT_EQ(DiskLightColorLabel(DiskLightColor::yellow), "Yellow");
    EXPECT_EQ(DiskLightColorRowOf(DiskLightColor(7)).mid, QColor(255, 46, 26));
}

}  // namespace
}  // namespace kavo::host::linux_client
