/*
 * Collects the installed unit files from a fake systemd and checks which are kept, how many, and
 * what is reported when no manager answers. CollectUnitFileCensus keeps no state between calls
 * here, so a test can change the fake's files and simply collect again.
 */
#include "providers/services/unit_file_census.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tests/providers/services/fake_systemd_fixture.h"

namespace kavo::providers {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

class UnitFileCensusTest : public testing::FakeSystemdTest {};

// Of the four files only ssh.service is kept: getty@ is a template, sshd is an alias of another
// unit, and cron has a different suffix.
TEST_F(UnitFileCensusTest, KeepsOnlyPlainServiceUnitFiles) {
    ASSERT_TRUE(StartFake({}, {{"/usr/lib/systemd/system/ssh.service", "enabled"},
                               {"/usr/lib/systemd/system/getty@.service", "enabled"},
                               {"/etc/systemd/system/sshd.service", "alias"},
                               {"/usr/lib/systemd/system/cron.socket", "enabled"}}));
    const SystemdUnitFileInventory census = CollectUnitFileCensus();
    EXPECT_TRUE(census.complete);
    EXPECT_FALSE(census.failed);
    EXPECT_EQ(census.message, "");
    ASSERT_EQ(census.files.size(), 1u);
    EXPECT_EQ(census.files.begin()->first, "ssh.service");
    EXPECT_EQ(census.files.begin()->second.path, "/usr/lib/systemd/system/ssh.service");
    EXPECT_EQ(census.files.begin()->second.state, "enabled");

    // The key is what follows the last slash, so "/lib/.service" and the empty path have no usable
    // name. For twice.service the later entry replaces the earlier one, path and state together.
    SetUnitFiles({{"/lib/.service", "enabled"},
                  {"/lib/a.service", "static"},
                  {"@.service", "enabled"},
                  {"/lib/twice.service", "enabled"},
                  {"/etc/twice.service", "masked"},
                  {"", "enabled"}});
    const SystemdUnitFileInventory odd = CollectUnitFileCensus();
    ASSERT_TRUE(odd.complete);
    ASSERT_EQ(odd.files.size(), 3u);
    EXPECT_EQ(odd.files.at("a.service").state, "static");
    // "@.service" is nine bytes with nothing before the '@': not a template.
    EXPECT_EQ(odd.files.at("@.service").path, "@.service");
    EXPECT_EQ(odd.files.at("twice.service").path, "/etc/twice.service");
    EXPECT_EQ(odd.files.at("twice.service").state, "masked");
}

// The cap counts entries in the order of the reply, here u00000 to u04095, which makes 4096.
// Reaching it still gives a complete census, not a failed one.
TEST_F(UnitFileCensusTest, StopsAtTheCapInReplyOrder) {
    Files files;
    for (int i = 0; i < 5000; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "/lib/systemd/system/u%05d.service", i);
        files.emplace_back(name, "enabled");
    }
    ASSERT_TRUE(StartFake({}, files));
    const SystemdUnitFileInventory census = CollectUnitFileCensus();
    ASSERT_TRUE(census.complete);
    EXPECT_EQ(census.files.size(), kUnitFileCensusCap);
    EXPECT_TRUE(census.files.contains("u04095.service"));
    EXPECT_FALSE(census.files.contains("u04096.service"));
}

// No fake is started, so the bus has no systemd to ask. The census must then be marked failed and
// not merely incomplete, because an incomplete one reads as still to come.
TEST_F(UnitFileCensusTest, ReportsAMissingManager) {
    const SystemdUnitFileInventory census = CollectUnitFileCensus();
    EXPECT_FALSE(census.complete);
    EXPECT_TRUE(census.failed);
    EXPECT_TRUE(census.files.empty());
    // The bus daemon's own ServiceUnknown text.
    EXPECT_NE(census.message.find("org.freedesktop.systemd1"), std::string::npos) << census.message;
}

}  // namespace
}  // namespace kavo::providers
