/*
 * Compares the encoded JSON of whole remote messages with fixed strings, character by character. A
 * Published object feeds the full fixture through the real content and projection classes once,
 * and each test then asks it for one or more messages and encodes them. A change in field order,
 * rounding, wording or device order therefore shows up here. The fixture's numbers and the host
 * details below are both part of the expected text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "core/remote/performance_projection.h"
#include "core/remote/snapshot_server_content.h"
#include "tests/core/remote/content_english_text.h"
#include "tests/core/remote/content_fixture.h"

namespace kavo::core::remote {
namespace {

using testing::EnglishRemoteText;
using testing::FullSnapshot;

// Process id 100 is the fixture's "kavo" process. With showOwnProcess false it is missing from the
// process list, while the process count in the performance message remains 3.
RemoteHostInfo HostInfo() {
    RemoteHostInfo info;
    info.hostName = "desk";
    info.hardwareModel = "ThinkPad X1";
    info.operatingSystem = "Linux Debian 12";
    info.edition = "Community";
    info.appVersion = "1.1.1";
    info.providerHealth = "Native providers healthy";
    info.sampleIntervalSeconds = 1.0;
    info.processId = 100;
    info.showOwnProcess = false;
    return info;
}

// Member order matters: projection takes the address of text, and content takes the addresses of
// both, so they are constructed after what they point to and destroyed before it. Copying the
// struct would leave the copied pointers aimed at the original.
struct Published {
    EnglishRemoteText text;
    StandardPerformanceProjection projection{&text};
    SnapshotServerContent content{&projection, &text};

    Published() {
        // The snapshot's own devices are passed as the shown ones, so the projection has device
        // pages and histories to answer from.
        auto snapshot = std::make_shared<const SystemSnapshot>(FullSnapshot());
        content.Update(snapshot, HostInfo(), snapshot->devices);
    }
};

TEST(ContentGolden, ContentMessage) {
    Published p;
    EXPECT_EQ(
        EncodeContentMessage(p.content.CurrentContent()).value_or("none"),
        R"json({"t":"i","v":4,"rv":0,"h":"desk","hm":"ThinkPad X1","os":"Linux Debian 12","ed":"Community","av":"1.1.1","lp":8,"cd":"intel_pstate","cb":2400000000,"ph":"Native providers healthy","si":1,"d":[{"i":"cpu.cpu0","k":"cpu","n":"Intel Core i7","d":"8 threads"},{"i":"memory.ram","k":"memory","n":"Memory","d":"16 GB","c":17179869184},{"i":"gpu.card0","k":"gpu","n":"Intel UHD","d":"GPU 0"},{"i":"disk.nvme0n1","k":"disk","n":"Disk nvme0n1","d":"SSD","c":512000000000},{"i":"network.wlan0","k":"network","n":"Wi-Fi","d":"wlan0"},{"i":"system.energy","k":"energy","n":"Energy","d":"Thermals nominal • AC Power • CPU package"},{"i":"system.thermals","k":"thermals","n":"Thermals","d":"Nominal"}]})json");
}

// Device figures carry no ids; they follow the device order of the content message. The sixth
// entry, energy, is an empty object rather than being left out, which keeps thermals with its 61
// degrees in seventh place. The timestamp 1.5 is the wall clock counted from 2001.
TEST(ContentGolden, PerformanceMessage) {
    Published p;
    EXPECT_EQ(
        EncodePerformanceMessage(p.content.Performance(3)).value_or("none"),
        R"json({"t":"s","rv":3,"g":7,"ts":1.5,"d":[{"u":42.3},{"u":25,"e":4294967296},{"u":12},{"u":3.3,"e":100000000000,"r":1048576,"w":2048},{"r":1500,"w":500},{},{"a":61}],"pc":3,"p":[{"i":200,"n":"firefox","c":25,"g":4.4,"m":500000000},{"i":300,"n":"idle","c":0}],"s":[42.3,7.5,61,25],"cf":3200000000,"th":61,"ma":12884901888,"mc":2147483648,"ms":0,"w":15.3})json");
}

TEST(ContentGolden, DiskDetailAndSeries) {
    Published p;
    // The 9 is handed back as "g" in the reply, in place of the snapshot's own generation 7.
    const auto detail = p.content.DeviceDetail("disk.nvme0n1", 9);
    ASSERT_TRUE(detail);
    EXPECT_EQ(
        EncodeDeviceDetailMessage(*detail).value_or("none"),
        R"json({"t":"pd","d":"disk.nvme0n1","g":9,"ti":"Disk nvme0n1","st":"SSD","gt":"Active time","r":[{"l":"Read speed","u":"bs"},{"l":"Write speed","u":"bs"},{"l":"Active time","u":"%"},{"l":"Avg. response","u":"ms"},{"l":"Total read","u":"b"},{"l":"Total written","u":"b"},{"l":"Capacity","u":"b"},{"l":"Type","u":"t","x":"SSD"},{"l":"System disk","u":"t","x":"Yes"}],"sd":[3.3]})json");
    // The seven series values belong to the first seven rows of the page, in order. Type and
    // System disk carry their text in the page and have no series value. The write rate stays
    // 2048.4 here, whereas the performance message rounds it to 2048.
    const auto series = p.content.DeviceSeries("disk.nvme0n1", 9);
    ASSERT_TRUE(series);
    EXPECT_EQ(
        EncodeDeviceSeriesMessage(*series).value_or("none"),
        R"json({"t":"ps","g":9,"v":3.3,"r":[1048576,2048.4,3.3,0.5,1000000,2000000,512000000000]})json");
}

TEST(ContentGolden, EnergyThermalsAndProcessorPages) {
    Published p;
    // The json delimiter on these raw strings is needed: the label "Power (CPU package)" contains
    // a parenthesis followed by a quote, which would end a raw string without a delimiter.
    const std::pair<const char*, const char*> pages[] = {
        {"system.energy",
         R"json({"t":"pd","d":"system.energy","g":1,"ti":"Energy","st":"Thermals nominal • AC Power • CPU package","gt":"CPU package power","r":[{"l":"Power (CPU package)","u":"w"},{"l":"Battery","u":"t","x":"Unavailable"},{"l":"Cycle count","u":"t","x":"Unavailable"},{"l":"Thermal state","u":"t","x":"Thermals nominal"},{"l":"Power source","u":"t","x":"AC Power"},{"l":"Power mode","u":"t","x":"Normal"},{"l":"Condition","u":"t","x":"Unavailable"}],"sd":[15.3]})json"},
        {"system.thermals",
         R"json({"t":"pd","d":"system.thermals","g":1,"ti":"Thermals","st":"Nominal","gt":"Hotspot temperature","r":[{"l":"Hotspot","u":"c"},{"l":"Package","u":"c"},{"l":"Thermal state","u":"t","x":"Thermals nominal"}],"sd":[61]})json"},
        {"cpu.cpu0",
         R"json({"t":"pd","d":"cpu.cpu0","g":1,"ti":"Intel Core i7","st":"8 logical processors","gt":"% Utilization over 60 seconds","r":[{"l":"Utilization","u":"%"},{"l":"Speed","u":"hz"},{"l":"Processes","u":"n"},{"l":"Threads","u":"n"},{"l":"Base speed","u":"hz"},{"l":"Logical processors","u":"n"},{"l":"Physical cores","u":"n"},{"l":"Frequency driver","u":"t","x":"intel_pstate"}],"sd":[42.3]})json"},
    };
    for (const auto& [id, golden] : pages) {
        const auto detail = p.content.DeviceDetail(id, 1);
        // The id is added to the failure text because all pages share these two checks.
        ASSERT_TRUE(detail) << id;
        EXPECT_EQ(EncodeDeviceDetailMessage(*detail).value_or("none"), golden) << id;
    }
}

}  // namespace
}  // namespace kavo::core::remote
