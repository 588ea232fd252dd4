/*
 * Checks the wording of the derived energy and thermals entries. Publish applies a test's change
 * to the fixture, runs it through the content class and returns both detail texts with the
 * displayed devices. Each case therefore differs from the fixture just by its own change, and the
 * fixture's nominal state, AC power and missing system power explain the pieces that stay the
 * same.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/remote/detail_rows.h"
#include "core/remote/performance_projection.h"
#include "core/remote/snapshot_server_content.h"
#include "tests/core/remote/content_english_text.h"
#include "tests/core/remote/content_fixture.h"

namespace kavo::core::remote {
namespace {

using namespace testing;

struct EnergyAndThermals {
    std::string energy;
    std::string thermals;
    DisplayedDevices displayed;
};

// The result holds copies of the texts and the displayed devices, because the content they come
// from is destroyed on return.
EnergyAndThermals Publish(const std::function<void(SystemSnapshot&)>& change) {
    EnglishRemoteText text;
    SnapshotServerContent content(nullptr, &text);
    SystemSnapshot snapshot = FullSnapshot();
    change(snapshot);
    // The empty list as third argument still selects the update that fills Displayed, which is
    // dereferenced next. Leaving it out would give no displayed devices.
    content.Update(std::make_shared<const SystemSnapshot>(snapshot), RemoteHostInfo{}, {});
    const DisplayedDevices& displayed = *content.Displayed();
    const auto* energy = FindDisplayedDevice(displayed.devices, "system.energy");
    const auto* thermals = FindDisplayedDevice(displayed.devices, "system.thermals");
    // A fatal ASSERT cannot be used in a function that returns a value, so the failure is recorded
    // here and the next line avoids the null pointers.
    EXPECT_TRUE(energy && thermals);
    if (!energy || !thermals) return {};
    return {energy->entry.detail, thermals->entry.detail, displayed};
}

TEST(ContentTexts, EnergyDetailHasFourPiecesInOrder) {
    // The fixture has low power mode off, which drops the second piece. Turning it on makes all
    // four appear.
    const auto shown =
        Publish([](SystemSnapshot& s) { s.system.lowPowerModeEnabled = Flag(true); });
    EXPECT_EQ(shown.energy, "Thermals nominal • Low Power Mode • AC Power • CPU package");
    EXPECT_EQ(shown.thermals, "Nominal");
}

TEST(ContentTexts, PowerFallsBackToCpuPackageOnlyWithoutSystemPower) {
    // The fixture has no system input power and an unsupported system figure.
    const auto package = Publish([](SystemSnapshot&) {});
    EXPECT_TRUE(package.displayed.powerIsCpuPackage);
    // The displayed power keeps its full precision; rounding to 15.3 shows up in the encoded
    // messages.
    EXPECT_EQ(package.displayed.power.value, 15.26);
    EXPECT_TRUE(package.energy.ends_with("CPU package"));

    const auto system = Publish([](SystemSnapshot& s) {
        // A valid system figure wins over the package reading, and the flag on the next line
        // changes just its label.
        s.system.systemPowerWatts = Valid(30);
        s.system.systemPowerIsSocOnly = Flag(true);
    });
    EXPECT_FALSE(system.displayed.powerIsCpuPackage);
    EXPECT_TRUE(system.displayed.powerIsSocOnly);
    EXPECT_EQ(system.displayed.power.value, 30);
    EXPECT_EQ(system.energy, "Thermals nominal • AC Power • SoC package");

    const auto none = Publish([](SystemSnapshot& s) { s.hardwareTelemetry.reset(); });
    EXPECT_FALSE(none.displayed.powerIsCpuPackage);
    // With neither source available, the system figure's own status is kept and the power piece is
    // left out of the text.
    EXPECT_EQ(none.displayed.power.status, ObservedValueStatus::unsupported);
    EXPECT_EQ(none.energy, "Thermals nominal • AC Power");
}

// A known word is translated, and a stale value gets a suffix. An unknown word passes through,
// capitalized for thermals but not for energy. Without a value the status itself is named, except
// for unsupported, which removes the piece and leaves the thermals text empty.
TEST(ContentTexts, ThermalStateWords) {
    struct Case {
        ObservedValue<std::string> state;
        const char* energy;
        const char* thermals;
    };
    const Case cases[] = {
        {Text("fair"), "Thermals elevated • AC Power • CPU package", "Elevated"},
        {Text("NORMAL"), "Thermals nominal • AC Power • CPU package", "Nominal"},
        {Observed<std::string>(ObservedValueStatus::stale, "serious"),
         "Thermals serious (stale) • AC Power • CPU package", "Serious (stale)"},
        {Text("toasty"), "toasty • AC Power • CPU package", "Toasty"},
        {Observed<std::string>(ObservedValueStatus::unsupported), "AC Power • CPU package", ""},
        {Observed<std::string>(ObservedValueStatus::accessDenied),
         "Access denied • AC Power • CPU package", "Access denied"},
        {Observed<std::string>(ObservedValueStatus::stale), "Stale • AC Power • CPU package",
         "Stale"},
    };
    for (const Case& c : cases) {
        const auto shown = Publish([&](SystemSnapshot& s) { s.system.thermalState = c.state; });
        EXPECT_EQ(shown.energy, c.energy);
        EXPECT_EQ(shown.thermals, c.thermals);
    }
}

// Matching ignores case and accepts several words for one state. An unknown word comes back
// exactly as given, so the capital letter in "Toasty" above is added later, for the thermals text.
TEST(ContentTexts, ThermalStateKeyKnowsItsWords) {
    EXPECT_EQ(ThermalStateKey("NoMiNaL"), "Thermals nominal");
    EXPECT_EQ(ThermalStateKey("Elevated"), "Thermals elevated");
    EXPECT_EQ(ThermalStateKey("danger"), "Thermals critical");
    EXPECT_EQ(ThermalStateKey("Warm"), "Warm");
}

}  // namespace
}  // namespace kavo::core::remote
