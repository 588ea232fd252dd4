/*
 * Reads Wi-Fi links from a fake NetworkManager on a private system bus and checks the readings,
 * the cache and the figures made from them. Tests describe wireless devices as FakeDevice values,
 * which are written as JSON before the fake service starts. SIGSTOP makes that service hang while
 * it stays on the bus, whereas stopping it takes it off the bus, so the two failures can be told
 * apart. The last test needs no bus and classifies error values directly.
 */
#include "providers/network/networkmanager_wifi.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <vector>

#include "providers/dbus/sd_bus_binding.h"
#include "tests/providers/dbus/forked_child.h"
#include "tests/providers/dbus/private_bus.h"

namespace kavo::providers {
namespace {

constexpr std::uint64_t kSecond = 1'000'000'000;

// One wireless device of the fake's configuration.
struct FakeDevice {
    std::string name;
    int state = 100;
    bool hasAccessPoint = true;
    // Kept as numbers, since an SSID may hold bytes that aren't valid UTF-8, such as 0xFF, which
    // JSON text can't carry.
    std::vector<int> ssid = {};
    int strength = 50;
    int frequency = 2412;
    bool withoutFrequency = false;
};

// Names go in unescaped, so they must not contain quotes or backslashes. An SSID becomes a list of
// numbers: Hi is written as [72, 105].
std::string Json(const std::vector<FakeDevice>& devices) {
    std::string text = "{\"devices\": [";
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const FakeDevice& d = devices[i];
        text += (i ? ", " : "") + std::string("{\"name\": \"") + d.name +
                "\", \"state\": " + std::to_string(d.state);
        if (d.hasAccessPoint) {
            text += ", \"accessPoint\": {\"ssid\": [";
            for (std::size_t b = 0; b < d.ssid.size(); ++b) {
                text += (b ? ", " : "") + std::to_string(d.ssid[b]);
            }
            text += "], \"strength\": " + std::to_string(d.strength) +
                    ", \"frequency\": " + std::to_string(d.frequency) +
                    (d.withoutFrequency ? ", \"omit\": [\"Frequency\"]" : "") + "}";
        }
        text += "}";
    }
    return text + "]}";
}

// Meant for ASCII: where char is signed, a byte such as 0xFF would come out as -1.
std::vector<int> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class NetworkManagerWifiTest : public ::testing::Test {
  protected:
    // A skip or a failed assertion here keeps the test body from running, so the tests can rely on
    // a working bus.
    void SetUp() override {
        if (!SdBusAvailable() || !testing::PrivateSystemBus::Installed() ||
            ::access("/usr/lib/python3/dist-packages/dbusmock", F_OK) != 0) {
            GTEST_SKIP() << "needs an sd-bus library, dbus-daemon and python3-dbusmock";
        }
        ASSERT_EQ(bus_.Error(), "");
    }

    // Writes the configuration first, as the service is given its path when it starts. ASSERT
    // can't be used in a function that returns a value, so callers check the pid themselves.
    pid_t StartFake(const std::vector<FakeDevice>& devices) {
        const std::string config = bus_.Folder() / "networkmanager.json";
        test_support::WriteFile(config, Json(devices));
        const pid_t pid = bus_.StartPythonService("fake_networkmanager.py", {config});
        EXPECT_GT(pid, 0) << "the fake NetworkManager did not start";
        return pid;
    }

    testing::PrivateSystemBus bus_;
};

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(NetworkManagerWifiTest, ReadsEachInterfacesLinkOrTheReasonItHasNone) {
    // 40 bytes, 8 more than the 32 expected back; the rest is cut off.
    std::vector<int> long_ssid(40);
    for (int i = 0; i < 40; ++i) long_ssid[i] = 'a' + i % 26;
    FakeDevice home{"wlan0"};
    home.ssid = Bytes("Home");
    // The reading keeps 150 as reported; the limit of 100 is applied when the details are filled
    // in.
    home.strength = 150;
    FakeDevice raw{"wlan1"};
    raw.ssid = {0x48, 0x69, 0xFF};
    raw.frequency = 5180;
    FakeDevice longName{"wlan2"};
    longName.ssid = long_ssid;
    // One missing property leaves the interface without a link at all, rather than with a partly
    // filled one.
    FakeDevice noFrequency{"wlan3"};
    noFrequency.ssid = Bytes("x");
    noFrequency.withoutFrequency = true;
    FakeDevice unmanaged{"wlan4", 10, false};
    FakeDevice disconnected{"wlan5", 30, false};
    ASSERT_GT(StartFake({home, raw, longName, noFrequency, unmanaged, disconnected}), 0);

    const WifiLinkReadings readings = ReadNetworkManagerWifiLinks(
        {"wlan0", "wlan1", "wlan2", "wlan3", "wlan4", "wlan5", "eth7"}, {});
    ASSERT_EQ(readings.size(), 7U);
    EXPECT_EQ(readings.at("wlan0"),
              (WifiLinkReading{WifiLinkStatus::available, WifiLink{"Home", 150, 2412}, false}));
    EXPECT_EQ(readings.at("wlan1").link, (WifiLink{"\x48\x69\xFF", 50, 5180}));
    ASSERT_TRUE(readings.at("wlan2").link);
    EXPECT_EQ(readings.at("wlan2").link->ssid,
              std::string(long_ssid.begin(), long_ssid.begin() + 32));
    EXPECT_EQ(readings.at("wlan3").status, WifiLinkStatus::noAnswer);
    EXPECT_FALSE(readings.at("wlan3").link);
    EXPECT_EQ(readings.at("wlan4").status, WifiLinkStatus::notManaged);
    EXPECT_EQ(readings.at("wlan5").status, WifiLinkStatus::notConnected);
    EXPECT_EQ(readings.at("eth7").status, WifiLinkStatus::notManaged) << "UnknownDevice";

    // Through the cache into a device's figures: 100 % and 2.412 GHz.
    core::NetworkDetails details;
    FillWifiLinkDetails(&readings.at("wlan0"), true, {}, details);
    EXPECT_EQ(details.ssid.value, "Home");
    EXPECT_EQ(details.signalStrengthPercent.value, 100.0);
    EXPECT_EQ(details.frequencyHz.value, 2'412'000'000U);
    EXPECT_EQ(
        DescribeNetworkCapability({{"wlan4", readings.at("wlan4")}}).capabilityImpact.failureClass,
        core::FailureClass::byDesign);

    // A stop gives an empty map, not an entry with an error status.
    std::stop_source stop;
    stop.request_stop();
    EXPECT_TRUE(ReadNetworkManagerWifiLinks({"wlan0"}, stop.get_token()).empty());
}

TEST_F(NetworkManagerWifiTest, AHangingServiceCostsHalfASecondAndShowsTheLastLinkForTwelveSeconds) {
    FakeDevice home{"wlan0"};
    home.ssid = Bytes("Home");
    const pid_t fake = StartFake({home});
    ASSERT_GT(fake, 0);
    WifiLinkCache cache;
    cache.reader = ReadNetworkManagerWifiLinks;
    // The cache takes the time as an argument, so the test can jump to 10 and 14 seconds without
    // waiting.
    ASSERT_EQ(cache.Refresh({"wlan0"}, {}, 0).at("wlan0").status, WifiLinkStatus::available);

    ASSERT_EQ(::kill(fake, SIGSTOP), 0);
    WifiLinkReading bridged;
    const double bridgedSeconds =
        SecondsOf([&] { bridged = cache.Refresh({"wlan0"}, {}, 10 * kSecond).at("wlan0"); });
    // The 14 seconds count from the last real answer at 0. If the bridged reading at 10 had
    // renewed the link's age, just 4 seconds would have passed and the old link would still show.
    WifiLinkReading expired;
    const double expiredSeconds =
        SecondsOf([&] { expired = cache.Refresh({"wlan0"}, {}, 14 * kSecond).at("wlan0"); });
    ::kill(fake, SIGCONT);

    EXPECT_TRUE(bridged.fromCache);
    EXPECT_EQ(bridged.link, (WifiLink{"Home", 50, 2412}));
    EXPECT_EQ(expired, (WifiLinkReading{WifiLinkStatus::noAnswer, {}, false}));
    for (const double seconds : {bridgedSeconds, expiredSeconds}) {
        // The lower limit shows that both refreshes really asked the service and waited, instead
        // of answering from the cache at once.
        EXPECT_GE(seconds, 0.45);
        EXPECT_LT(seconds, 1.5) << "one call that gives up after 500 ms";
    }
    core::NetworkDetails details;
    FillWifiLinkDetails(&expired, true, {}, details);
    EXPECT_EQ(details.ssid.status, core::ObservedValueStatus::transientError);
}

// Not on the fixture: the sd-bus library must not be loaded in this process before the child
// replaces it.
TEST(NetworkManagerWifiTimeout, EachCallHasItsOwnTimeoutWhenTheConnectionRefusesOne) {
#ifndef KAVO_SDBUS_REFUSING_TIMEOUT
    GTEST_SKIP() << "libsystemd.so.0 was not found at build time";
#else
    // The same check as in SetUp(), but without SdBusAvailable(), in keeping with the rule that
    // the library stays unloaded in this process.
    if (!testing::PrivateSystemBus::Installed() ||
        ::access("/usr/lib/python3/dist-packages/dbusmock", F_OK) != 0) {
        GTEST_SKIP() << "needs dbus-daemon and python3-dbusmock";
    }
    testing::PrivateSystemBus bus;
    ASSERT_EQ(bus.Error(), "");
    const std::string config = bus.Folder() / "networkmanager.json";
    FakeDevice home{"wlan0"};
    home.ssid = Bytes("Home");
    test_support::WriteFile(config, Json({home}));
    const pid_t fake = bus.StartPythonService("fake_networkmanager.py", {config});
    ASSERT_GT(fake, 0);
    ASSERT_EQ(::kill(fake, SIGSTOP), 0);
    const std::string report = testing::RunInForkedChild([] {
        static constexpr std::string_view kRefusing[] = {KAVO_SDBUS_REFUSING_TIMEOUT};
        // Has to come before any use of the bus in the child. If the names can't be replaced any
        // more, the parent skips the test.
        if (!detail::ReplaceSdBusLibraryNamesForTest(kRefusing, 1)) return std::string("loaded");
        // GoogleTest failures in a forked child don't reach the parent, so they are returned as
        // text, which is empty when all checks pass.
        testing::ChildChecks c;
        WifiLinkReadings readings;
        const double seconds =
            SecondsOf([&] { readings = ReadNetworkManagerWifiLinks({"wlan0"}, {}); });
        c.Expect(SdBusLibraryName() == KAVO_SDBUS_REFUSING_TIMEOUT, "the refusing library");
        c.Expect(
            readings.size() == 1 && readings.begin()->second.status == WifiLinkStatus::noAnswer,
            "no answer");
        // The limit tells a timeout set on the call itself from sd-bus's far longer default.
        c.Expect(seconds < 1.5, "gave up after " + std::to_string(seconds) + " s");
        return c.failures;
    });
    ::kill(fake, SIGCONT);
    if (report == "loaded") {
        GTEST_SKIP() << "an earlier test of this process loaded the sd-bus library; run alone";
    }
    EXPECT_EQ(report, "");
#endif
}

TEST_F(NetworkManagerWifiTest, AServiceThatLeftTheBusIsMissing) {
    FakeDevice home{"wlan0"};
    home.ssid = Bytes("Home");
    const pid_t fake = StartFake({home});
    ASSERT_GT(fake, 0);
    // Unlike the pause with SIGSTOP, this ends the service while the bus keeps running, so
    // busMissing also covers a bus that merely lacks NetworkManager.
    bus_.StopService(fake);
    const WifiLinkReadings readings = ReadNetworkManagerWifiLinks({"wlan0", "wlan1"}, {});
    for (const auto& [name, reading] : readings) {
        EXPECT_EQ(reading.status, WifiLinkStatus::busMissing) << name;
    }
    const CapabilityReportRow row = DescribeNetworkCapability(readings);
    EXPECT_EQ(row.status, core::CapabilityStatus::degraded);
    EXPECT_EQ(row.capabilityImpact.failureClass, core::FailureClass::missingComponent);
    EXPECT_EQ(row.capabilityImpact.remedy, "NetworkManager");
}

// A known error name outranks the number: NoReply with -13 is noAnswer, though -13 alone means
// access was refused. A null name and an empty one both fall back to the number.
TEST(ClassifyNetworkManagerError, ByNameElseByResult) {
    const struct {
        const char* name;
        int result;
        WifiLinkStatus status;
    } cases[] = {
        {"org.freedesktop.DBus.Error.NameHasNoOwner", -5, WifiLinkStatus::busMissing},
        {"org.freedesktop.DBus.Error.AuthFailed", -5, WifiLinkStatus::accessRefused},
        {"org.freedesktop.DBus.Error.UnknownProperty", -5, WifiLinkStatus::notManaged},
        {"org.freedesktop.DBus.Error.NoReply", -13, WifiLinkStatus::noAnswer},
        {"", -13, WifiLinkStatus::accessRefused},
        {nullptr, -1, WifiLinkStatus::accessRefused},
        {nullptr, -110, WifiLinkStatus::noAnswer},
    };
    for (const auto& c : cases) {
        // The 0 says that the error owns no memory, so nothing tries to free the string literals.
        EXPECT_EQ(ClassifyNetworkManagerError(sd_bus_error{c.name, nullptr, 0}, c.result), c.status)
            << (c.name ? c.name : "(none)") << " " << c.result;
    }
}

}  // namespace
}  // namespace kavo::providers
