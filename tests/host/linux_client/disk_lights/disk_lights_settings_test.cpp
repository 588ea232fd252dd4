#include "host/linux_client/disk_lights/disk_lights_settings.h"

#include <gtest/gtest.h>

namespace kavo::host::linux_client {
namespace {

using Keys = WindowKeyMap;

TEST(DiskLightsSettings, NoKeysReadAsDefaultsAndAskForNoWriteBack) {
    const DiskLightsSettings settings = ReadDiskLightsSettings({{"other", "kept"}});
    EXPECT_EQ(settings, DiskLightsSettings{});
}

TEST(DiskLightsSettings, OlderFormsAreReadThenRewrittenInTheCurrentForm) {
    // Form A only.
    Keys keys = {{"diskLightsMonitored", "sda,sdb"},
                 {"diskLightsColors", "sda=green"},
                 {"diskLightsOrder", "sdb,sda"},
                 {"diskLightsDurationMs", "50"},
                 {"other", "kept"}};
    DiskLightsSettings read = ReadDiskLightsSettings(keys);
    EXPECT_TRUE(read.initialized);
    EXPECT_TRUE(read.needsWriteBack);
    EXPECT_EQ(read.monitored, (std::set<std::string>{"sda", "sdb"}));
    EXPECT_EQ(read.order, (std::vector<std::string>{"sdb", "sda"}));
    EXPECT_EQ(read.durationMs, 50);
    WriteDiskLightsSettings(read, keys);
    EXPECT_EQ(keys, (Keys{{"diskLights.colors", "sda=green"},
                          {"diskLights.durationMs", "50"},
                          {"diskLights.initialized", "true"},
                          {"diskLights.monitored", "sda,sdb"},
                          {"diskLights.order", "sdb,sda"},
                          {"other", "kept"}}));
    EXPECT_FALSE(ReadDiskLightsSettings(keys).needsWriteBack);

    // Dotted keys win over Form A.
    keys["diskLightsMonitored"] = "sdz";
    keys["diskLightsDurationMs"] = "99";
    read = ReadDiskLightsSettings(keys);
    EXPECT_EQ(read.monitored, (std::set<std::string>{"sda", "sdb"}));
    EXPECT_EQ(read.durationMs, 50);
    EXPECT_TRUE(read.needsWriteBack);

    // Form B only: per-disk keys, colour case kept until the window saves it.
    keys = {{"diskLights.enabled.sda", "true"},
            {"diskLights.enabled.sdb", "false"},
            {"diskLights.color.sdb", "Blue"}};
    read = ReadDiskLightsSettings(keys);
    EXPECT_TRUE(read.initialized);
    EXPECT_EQ(read.monitored, (std::set<std::string>{"sda"}));
    EXPECT_EQ(read.colors, (std::map<std::string, std::string>{{"sdb", "Blue"}}));
    WriteDiskLightsSettings(read, keys);
    EXPECT_EQ(keys["diskLights.monitored"], "sda");
    EXPECT_EQ(keys["diskLights.colors"], "sdb=Blue");
    EXPECT_FALSE(keys.contains("diskLights.enabled.sda"));
    EXPECT_FALSE(keys.contains("diskLights.color.sdb"));

    // An empty dotted list beats Form B's lights.
    keys = {{"diskLights.monitored", ""}, {"diskLights.enabled.sda", "true"}};
    read = ReadDiskLightsSettings(keys);
    EXPECT_TRUE(read.monitored.empty());
    EXPECT_TRUE(read.needsWriteBack);
}

TEST(DiskLightsSettings, CurrentKeysWithoutTheInitializedFlagAreWrittenBackUninitialized) {
    Keys keys = {{"diskLights.order", "sda"}};
    const DiskLightsSettings read = ReadDiskLightsSettings(keys);
    EXPECT_FALSE(read.initialized);
    EXPECT_TRUE(read.needsWriteBack);
    WriteDiskLightsSettings(read, keys);
    EXPECT_EQ(keys["diskLights.initialized"], "false");
    EXPECT_EQ(keys["diskLights.monitored"], "") << "an empty list still has its key";
}

TEST(DiskLightsSettings, DurationsOutsideOneToNineThousandNineHundredNinetyNineGiveTheDefault) {
    const struct {
        const char* text;
        std::int32_t duration;
    } cases[] = {
        {"0", 35}, {"10000", 35},  {"-5", 35},   {" 50", 35}, {"50ms", 35},
        {"", 35},  {"9999", 9999}, {"0035", 35}, {"1", 1},    {"99999999999999999999", 35}};
    for (const auto& c : cases) {
        const Keys keys = {{"diskLights.initialized", "true"},
                           {"diskLights.durationMs", c.text},
                           {"diskLightsDurationMs", "50"}};
        EXPECT_EQ(ReadDiskLightsSettings(keys).durationMs, c.duration) << '"' << c.text << '"';
    }
}

TEST(DiskLightsSettings, ListsDropEmptyPiecesAndColourPairsNeedANameAndAnEqualsSign) {
    EXPECT_EQ(SplitSettingList(",sda,,sdb,", ','), (std::vector<std::string>{"sda", "sdb"}));
    EXPECT_EQ(SplitSettingList(" sda", ','), (std::vector<std::string>{" sda"}));
    EXPECT_TRUE(SplitSettingList("", ',').empty());
    EXPECT_EQ(JoinSettingList({"a", "b"}, ','), "a,b");
    EXPECT_EQ(ParseDiskLightColors("sda=green,=red,sdb,sdc=,sdd=a=b,sda=blue"),
              (std::map<std::string, std::string>{{"sda", "blue"}, {"sdc", ""}, {"sdd", "a=b"}}));
    EXPECT_EQ(FormatDiskLightColors({{"sdb", "red"}, {"sda", "green"}}), "sda=green,sdb=red");
}

}  // namespace
}  // namespace kavo::host::linux_client
