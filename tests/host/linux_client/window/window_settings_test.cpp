/*
 * Checks how stored window settings become usable values. The first test feeds text maps to
 * ReadWindowTextMap and looks at the StoredViewFlags it fills. One state object goes through three
 * calls in a row, so their order matters: what an earlier call stored shows whether a later one
 * keeps it or resets it. The second test checks the rounding in TextScaleForPercent.
 */
#include "host/linux_client/window/window_settings.h"

#include <gtest/gtest.h>

namespace kavo::host::linux_client {
namespace {

TEST(WindowSettingsTest, TextMapKeysReadWithTheirDefaults) {
    StoredViewFlags state;
    ReadWindowTextMap({}, state);
    EXPECT_TRUE(state.combinedDisks);
    EXPECT_FALSE(state.combinedGpus);
    EXPECT_EQ(state.cpuGraphMode, 1);
    EXPECT_EQ(state.gpuGraphMode, 0);
    EXPECT_EQ(state.popoutMode, PopoutMode::Off);
    EXPECT_EQ(state.popoutSkinId, "com.kavo.console");
    EXPECT_DOUBLE_EQ(state.colorStrength, 1.0);

    // Values at the edge of what is accepted: "False" and an empty text both read as true, 5 is
    // held to 2.0, and the other skin id still gives the default one.
    ReadWindowTextMap({{"statusBarVisible", "False"},
                       {"displaySaturation", "5"},
                       {"combinedGpus", ""},
                       {"displayMode", "amber"},
                       {"vfdTextColor", "Green"},
                       {"cpuGraphMode", "efficiency"},
                       {"gpuGraphMode", "engines"},
                       {"popoutMode", "topMost"},
                       {"popoutSkin", "com.kavo.console.two"}},
                      state);
    EXPECT_TRUE(state.statusBarVisible);
    EXPECT_DOUBLE_EQ(state.colorStrength, 2.0);
    EXPECT_TRUE(state.combinedGpus);
    EXPECT_EQ(state.displayMode, 3);
    EXPECT_EQ(state.vfdTextColor, 0);
    EXPECT_EQ(state.cpuGraphMode, 2);
    EXPECT_EQ(state.gpuGraphMode, 1);
    EXPECT_EQ(state.popoutMode, PopoutMode::Topmost);
    EXPECT_EQ(state.popoutSkinId, "com.kavo.console");

    // Keys left out here go back to their defaults, so cpuGraphMode drops from 2 to 1, and the
    // capitalised "Amber" gives 0 rather than keeping 3.
    ReadWindowTextMap({{"statusBarVisible", "false"},
                       {"displaySaturation", "abc"},
                       {"displayMode", "Amber"},
                       {"displaySaturation", "abc"}},
                      state);
    EXPECT_FALSE(state.statusBarVisible);
    EXPECT_DOUBLE_EQ(state.colorStrength, 2.0);  // an unparsable number keeps the last value
    EXPECT_EQ(state.displayMode, 0);
    EXPECT_EQ(state.cpuGraphMode, 1);

    StoredViewFlags fresh;
    ReadWindowTextMap({{"displaySaturation", "abc"}}, fresh);
    EXPECT_DOUBLE_EQ(fresh.colorStrength, 1.0);
    ReadWindowTextMap({{"displaySaturation", "-0.5"}}, fresh);
    EXPECT_DOUBLE_EQ(fresh.colorStrength, 0.0);
}

TEST(WindowSettingsTest, TextScaleSnapsToNearestPresetSmallerOnTie) {
    // 117 is 7 away from 110 and 8 away from 125, so it gives 1.10; 105 is 5 away from both 100
    // and 110 and takes the smaller.
    const std::pair<std::uint32_t, double> cases[] = {
        {105, 1.00}, {118, 1.25}, {188, 2.00}, {100, 1.00}, {0, 1.00},
        {117, 1.10}, {162, 1.50}, {163, 1.75}, {500, 2.00},
    };
    for (const auto& [percent, scale] : cases)
        EXPECT_DOUBLE_EQ(TextScaleForPercent(percent), scale) << percent;
}

}  // namespace
}  // namespace kavo::host::linux_client
