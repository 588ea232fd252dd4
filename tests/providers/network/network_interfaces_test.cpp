/*
 * Runs CollectNetworkInterfaces() against a made-up machine and checks the devices, machine-wide
 * rates and state it leaves behind. A test writes counters with SetCounters(), calls Collect()
 * with a rising sequence number and looks devices up by name. The collector state stays in the
 * fixture, so a later run can form rates and totals from an earlier one, while the device list
 * starts empty each time. The last test uses the default sources and so reads the machine it runs
 * on.
 */
#include "providers/network/network_interfaces.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <map>
#include <stop_token>
#include <string>
#include <vector>

#include "tests/providers/fixture_machine.h"

namespace kavo::providers {
namespace {

using S = core::ObservedValueStatus;
constexpr std::int64_t kSecond = 1'000'000'000;

struct Counts {
    std::string name;
    std::uint64_t received = 0;
    std::uint64_t sent = 0;
};

// Holds what must outlast a single Collect(). GoogleTest builds a new fixture for each test, so
// nothing carries over between tests. Files a test doesn't write itself, such as eth0's hardware
// address, come from machine_.
class NetworkInterfacesTest : public ::testing::Test {
  protected:
    NetworkInterfacesTest() : machine_("network") {}

    // Sets the counters for the next Collect(). The loopback line is always there, so each
    // successful run also has to leave lo out.
    void SetCounters(const std::vector<Counts>& lines) {
        std::string text =
            "Inter-|   Receive                                                |  Transmit\n"
            " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets "
            "errs drop fifo colls carrier compressed\n"
            "    lo:  100 1 0 0 0 0 0 0  100 1 0 0 0 0 0 0\n";
        for (const Counts& c : lines) {
            // Received bytes are the first of the 16 columns and sent bytes the ninth, so seven
            // filler numbers stand between them.
            text += c.name + ": " + std::to_string(c.received) + " 1 0 0 0 0 0 0 " +
                    std::to_string(c.sent) + " 1 0 0 0 0 0 0\n";
        }
        machine_.Write("proc/net/dev", text);
    }
    // Runs one collection. References that Device() returned earlier point into devices_, which is
    // cleared here, so take what you need from them before calling this again.
    CollectorOutcome Collect(std::uint64_t generation, std::stop_token stop = {}) {
        core::SampleRequest request;
        request.sequence = generation;
        request.cadence = kSecond;
        // With exactly one second between runs, a rate in bytes per second equals the plain
        // difference of two counters.
        request.elapsed = kSecond;
        request.stopToken = stop;
        devices_.clear();
        NetworkSources sources;
        sources.procRoot = machine_.Proc();
        sources.sysRoot = machine_.Sys();
        // Reads the members when it is called, so a test can change the route between runs by
        // setting route4_ or route6_.
        sources.routeProbe = [this](int family) { return family == AF_INET ? route4_ : route6_; };
        sources.addresses = [] {
            return InterfaceAddressMap{{"eth0", {"192.168.1.20", "fe80::1"}},
                                       {"lo", {"127.0.0.1", "::1"}}};
        };
        return CollectNetworkInterfaces(devices_, state_, system_, request, 55, sources);
    }
    const core::DeviceSnapshot& Device(const std::string& name) const {
        for (const auto& device : devices_) {
            if (device.name == name) return device;
        }
        // ADD_FAILURE() marks the test as failed but lets it go on, so a reference still has to be
        // returned; the static object outlives the call.
        ADD_FAILURE() << "no device " << name;
        static const core::DeviceSnapshot none;
        return none;
    }

    testing::FixtureMachine machine_;
    NetworkCollectorState state_;
    core::SystemRecord system_;
    std::vector<core::DeviceSnapshot> devices_;
    std::string route4_ = "eth0";
    std::string route6_;
};

const std::vector<Counts> kAll = {{"eth0", 1000, 5000},
                                  {"wlan0", 300, 30},
                                  {"eth0.10", 70, 7},
                                  {"docker0", 500, 50},
                                  {"veth1a2b", 60, 6}};

TEST_F(NetworkInterfacesTest, FirstRunDescribesEveryInterfaceButLoopback) {
    SetCounters(kAll);
    const CollectorOutcome outcome = Collect(1);
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.message, "procfs and sysfs network metrics collected");
    ASSERT_EQ(devices_.size(), 5U);

    const core::DeviceSnapshot& eth0 = Device("eth0");
    EXPECT_EQ(eth0.key.kind, core::DeviceKind::network);
    EXPECT_EQ(eth0.key.id, "linux-net:2:aa:bb:cc:dd:ee:ff");
    EXPECT_EQ(eth0.readBytesPerSecond.status, S::notYetAvailable);
    EXPECT_EQ(eth0.utilizationPercent.status, S::unsupported);
    EXPECT_EQ(eth0.capacityBytes.status, S::notApplicable);
    const core::NetworkDetails& n = eth0.networkDetails;
    EXPECT_EQ(n.totalReceivedBytes.value, 1000U);
    EXPECT_EQ(n.totalSentBytes.value, 5000U);
    EXPECT_EQ(n.interfaceName.value, "eth0");
    EXPECT_EQ(n.connectionType.value, "Ethernet");
    EXPECT_EQ(n.hardwareAddress.value, "aa:bb:cc:dd:ee:ff");
    EXPECT_EQ(n.ipv4Address.value, "192.168.1.20");
    EXPECT_EQ(n.ipv6Address.value, "fe80::1");
    EXPECT_EQ(n.defaultRoute.status, S::valid);
    EXPECT_EQ(n.ssid.status, S::notApplicable);
    EXPECT_EQ(n.linuxLinkSpeedBitsPerSecond.value, 1'000'000'000U);
    EXPECT_EQ(n.linkSpeedBitsPerSecond, n.linuxLinkSpeedBitsPerSecond);
    EXPECT_EQ(n.linuxMtuBytes.value, 1500U);
    EXPECT_EQ(n.linuxOperationalState.value, "up");
    // After the source id come the request's sequence 1, the 55 passed in by Collect() and one
    // second in nanoseconds.
    EXPECT_EQ(n.interfaceName.provenance,
              (core::ValueProvenance{"linux.network", 1, 55, kSecond,
                                     core::ValueQuality::authoritative}));

    const core::NetworkDetails& wlan = Device("wlan0").networkDetails;
    EXPECT_EQ(wlan.connectionType.value, "Wi-Fi");
    EXPECT_EQ(wlan.ssid.status, S::notYetAvailable);
    EXPECT_EQ(wlan.signalStrengthPercent.status, S::notYetAvailable);
    EXPECT_EQ(wlan.frequencyHz.status, S::notYetAvailable);
    EXPECT_EQ(wlan.linuxLinkSpeedBitsPerSecond.status, S::notYetAvailable) << "speed -1";
    // No entry in the address map means not known yet, whereas the missing default route below is
    // a definite no, given as zero.
    EXPECT_EQ(wlan.ipv4Address.status, S::notYetAvailable);
    EXPECT_EQ(wlan.defaultRoute.status, S::zero);

    EXPECT_EQ(Device("docker0").networkDetails.connectionType.value, "Virtual");
    EXPECT_EQ(Device("docker0").networkDetails.linuxOperationalState.value, "down");
    EXPECT_EQ(Device("eth0.10").networkDetails.connectionType.value, "Virtual");
    const core::DeviceSnapshot& veth = Device("veth1a2b");
    // The id is built from ifindex and hardware address. This interface has no address, so nothing
    // follows the last colon.
    EXPECT_EQ(veth.key.id, "linux-net:6:");
    EXPECT_EQ(veth.networkDetails.hardwareAddress.status, S::notYetAvailable);

    // Discriminators follow the byte order of the ids: 2, 3, 4, 5, 6.
    EXPECT_EQ(eth0.key.discriminator, 1U);
    EXPECT_EQ(veth.key.discriminator, 5U);
    EXPECT_EQ(system_.networkReceiveBytesPerSecond.status, S::notYetAvailable);
}

TEST_F(NetworkInterfacesTest, MachineRatesCountOnlyPhysicalInterfacesWhenThereAreAny) {
    SetCounters(kAll);
    ASSERT_TRUE(Collect(1).ok);
    // Received bytes grow by 2000 on eth0 and 100 on wlan0, which gives 2100 for the machine. The
    // other three are virtual, and the 1000 that each of them gains is left out of the sum.
    SetCounters({{"eth0", 3000, 5100},
                 {"wlan0", 400, 30},
                 {"eth0.10", 1070, 7},
                 {"docker0", 1500, 50},
                 {"veth1a2b", 1060, 6}});
    ASSERT_TRUE(Collect(2).ok);
    EXPECT_DOUBLE_EQ(*Device("eth0").readBytesPerSecond.value, 2000.0);
    EXPECT_DOUBLE_EQ(*Device("eth0").writeBytesPerSecond.value, 100.0);
    EXPECT_DOUBLE_EQ(*Device("docker0").readBytesPerSecond.value, 1000.0);
    EXPECT_DOUBLE_EQ(*system_.networkReceiveBytesPerSecond.value, 2100.0);
    EXPECT_DOUBLE_EQ(*system_.networkSendBytesPerSecond.value, 100.0);
    EXPECT_EQ(system_.networkReceiveBytesPerSecond.provenance.sourceId, "linux.network");

    // A container: only virtual interfaces, so they all count.
    SetCounters({{"docker0", 2500, 50}, {"veth1a2b", 1560, 6}});
    ASSERT_TRUE(Collect(3).ok);
    // docker0 adds 2500 - 1500 = 1000 and veth1a2b 1560 - 1060 = 500.
    EXPECT_DOUBLE_EQ(*system_.networkReceiveBytesPerSecond.value, 1500.0);
}

TEST_F(NetworkInterfacesTest, TotalsSurviveCounterResetsAndBaselineResets) {
    SetCounters({{"eth0", 1000, 5000}});
    ASSERT_TRUE(Collect(1).ok);
    // Sent bytes fall from 5000 to 100, as after a counter reset. No send rate can be formed, but
    // the total takes the new counter as traffic since the reset: 5000 + 100 = 5100.
    SetCounters({{"eth0", 1500, 100}});
    ASSERT_TRUE(Collect(2).ok);
    const core::DeviceSnapshot& dropped = Device("eth0");
    EXPECT_DOUBLE_EQ(*dropped.readBytesPerSecond.value, 500.0);
    EXPECT_EQ(dropped.writeBytesPerSecond.status, S::notYetAvailable);
    EXPECT_EQ(dropped.networkDetails.totalSentBytes.value, 5100U);
    EXPECT_EQ(dropped.networkDetails.totalReceivedBytes.value, 1500U);

    state_.previousCounters.clear();  // what the platform's baseline reset does
    SetCounters({{"eth0", 1600, 300}});
    ASSERT_TRUE(Collect(3).ok);
    EXPECT_EQ(Device("eth0").readBytesPerSecond.status, S::notYetAvailable);
    // Clearing the baselines costs one rate but no total: sent grows by 300 - 100 = 200, from 5100
    // to 5300. The totals therefore need a last counter of their own, apart from previousCounters.
    EXPECT_EQ(Device("eth0").networkDetails.totalSentBytes.value, 5300U);

    // A failed read drops the rate baselines, so no rate is formed across the gap, yet it keeps
    // the totals.
    machine_.Remove("proc/net/dev");
    const CollectorOutcome failed = Collect(4);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.error, 2);
    EXPECT_EQ(failed.message, "procfs network statistics unavailable");
    EXPECT_TRUE(state_.previousCounters.empty());
    EXPECT_EQ(state_.interfaceTotals.at("linux-net:2:aa:bb:cc:dd:ee:ff").totalSent, 5300U);
}

TEST_F(NetworkInterfacesTest, ANewIfindexStartsANewDevice) {
    SetCounters({{"eth0", 1000, 5000}});
    ASSERT_TRUE(Collect(1).ok);
    const std::uint64_t before = Device("eth0").key.discriminator;
    machine_.Write("sys/devices/pci0000:00/0000:00:1f.6/net/eth0/ifindex", "9\n");
    SetCounters({{"eth0", 1200, 5200}});
    ASSERT_TRUE(Collect(2).ok);
    const core::DeviceSnapshot& eth0 = Device("eth0");
    EXPECT_EQ(eth0.key.id, "linux-net:9:aa:bb:cc:dd:ee:ff");
    EXPECT_GT(eth0.key.discriminator, before);
    // The name and address are unchanged and the counters rose by 200, but baselines belong to the
    // id, so a changed ifindex starts without a rate.
    EXPECT_EQ(eth0.readBytesPerSecond.status, S::notYetAvailable);
    EXPECT_EQ(eth0.writeBytesPerSecond.status, S::notYetAvailable);
    EXPECT_EQ(eth0.networkDetails.totalReceivedBytes.value, 1200U);
    EXPECT_EQ(state_.interfaceTotals.size(), 1U) << "the old id's totals are gone";

    // An empty ifindex file doesn't fail the run; the interface name takes the number's place in
    // the id.
    machine_.Write("sys/devices/pci0000:00/0000:00:1f.6/net/eth0/ifindex", "");
    ASSERT_TRUE(Collect(3).ok);
    EXPECT_EQ(Device("eth0").key.id, "linux-net:eth0:aa:bb:cc:dd:ee:ff");
}

// The attribute files stay open from run to run: each run still shows the file's current
// text, and an interface made again under the same name is described afresh.
TEST_F(NetworkInterfacesTest, KeptAttributesFollowTheInterfaceAcrossRuns) {
    const std::string vlan = "sys/devices/virtual/net/eth0.10/";
    SetCounters({{"eth0.10", 70, 7}});
    ASSERT_TRUE(Collect(1).ok);
    EXPECT_EQ(Device("eth0.10").networkDetails.connectionType.value, "Virtual");

    machine_.Write(vlan + "operstate", "lowerlayerdown\n");
    machine_.Write(vlan + "mtu", "9000\n");
    ASSERT_TRUE(Collect(2).ok);
    EXPECT_EQ(Device("eth0.10").networkDetails.linuxOperationalState.value, "lowerlayerdown");
    EXPECT_EQ(Device("eth0.10").networkDetails.linuxMtuBytes.value, 9000U);

    // Remakes the interface with a new ifindex and without an mtu file. Were a file of the old one
    // still in use, its 9000 would show up below.
    machine_.Remove(vlan);
    machine_.Write(vlan + "ifindex", "40\n");
    machine_.Write(vlan + "address", "02:00:00:00:00:40\n");
    machine_.Write(vlan + "operstate", "up\n");
    // The wireless folder turns the type from Virtual to Wi-Fi; the empty file is there so that
    // the folder exists.
    machine_.Write(vlan + "wireless/placeholder", "");
    ASSERT_TRUE(Collect(3).ok);
    const core::DeviceSnapshot& remade = Device("eth0.10");
    EXPECT_EQ(remade.key.id, "linux-net:40:02:00:00:00:00:40");
    EXPECT_EQ(remade.networkDetails.connectionType.value, "Wi-Fi");
    EXPECT_EQ(remade.networkDetails.linuxOperationalState.value, "up");
    EXPECT_EQ(remade.networkDetails.linuxMtuBytes.status, S::notYetAvailable)
        << "the removed interface's mtu file is not read";
}

TEST_F(NetworkInterfacesTest, RouteFallsBackToIpv6AndAStopKeepsTheBaselines) {
    route4_.clear();
    route6_ = "wlan0";
    SetCounters(kAll);
    ASSERT_TRUE(Collect(1).ok);
    EXPECT_EQ(Device("wlan0").networkDetails.defaultRoute.value, true);
    EXPECT_EQ(Device("eth0").networkDetails.defaultRoute.value, false);

    route6_.clear();
    std::stop_source stop;
    // Asking for the stop before the run starts makes the outcome certain. The five baselines of
    // the first run have to stay, so a cancelled run doesn't cost the next one its rates.
    stop.request_stop();
    const CollectorOutcome stopped = Collect(2, stop.get_token());
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_EQ(state_.previousCounters.size(), 5U);
    ASSERT_TRUE(Collect(3).ok);
    // Without a route for either family, each device gets a definite no rather than an unknown.
    for (const auto& device : devices_) {
        EXPECT_EQ(device.networkDetails.defaultRoute.status, S::zero) << device.name;
    }
}

// Interfaces differ from machine to machine, so the checks are ones that fit whatever list comes
// back, even an empty one.
TEST(NetworkInterfacesLive, ListsThisMachinesInterfacesButLoopback) {
    NetworkCollectorState state;
    core::SystemRecord system;
    std::vector<core::DeviceSnapshot> devices;
    core::SampleRequest request;
    request.sequence = 1;
    request.elapsed = kSecond;
    const CollectorOutcome outcome =
        CollectNetworkInterfaces(devices, state, system, request, 1, NetworkSources{});
    ASSERT_TRUE(outcome.ok) << outcome.message;
    for (const auto& device : devices) {
        EXPECT_NE(device.name, "lo");
        EXPECT_TRUE(std::filesystem::exists("/sys/class/net/" + device.name)) << device.name;
        EXPECT_NE(device.networkDetails.defaultRoute.value, std::nullopt);
    }
}

}  // namespace
}  // namespace kavo::providers
