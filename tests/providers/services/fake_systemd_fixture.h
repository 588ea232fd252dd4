/*
 * Gives service tests a private D-Bus system bus, a scripted systemd on it and calls to change
 * that systemd while a test runs. SetUp creates the bus, StartFake writes the units to a JSON file
 * and launches the script with it, and the steering methods then talk to the script's test
 * interface. Those methods share one lazily opened control connection, so they belong after a
 * successful StartFake. TearDown closes that connection before the bus goes away.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "providers/dbus/sd_bus_binding.h"
#include "tests/providers/dbus/private_bus.h"

namespace kavo::providers::testing {

// The defaults let a test give just a name: the unit is then active, with main PID 0 and an empty
// description.
struct FakeUnit {
    std::string name;
    std::string active = "active";
    std::uint32_t mainPid = 0;
    std::string description = {};
};

// A private system bus with the scripted systemd of tests/support/fake_systemd.py, and a
// connection of the test's own to steer it.
class FakeSystemdTest : public ::testing::Test {
  protected:
    // Both checks come before the bus is created, so a machine without the tools skips the test
    // and does not fail it. A skip leaves bus_ null.
    void SetUp() override {
        if (!SdBusAvailable()) {
            GTEST_SKIP() << "no sd-bus library is installed";
        }
        if (!PrivateSystemBus::Installed()) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        bus_ = std::make_unique<PrivateSystemBus>();
        // A fatal failure in SetUp keeps the test body from running against a bus that did not
        // start.
        ASSERT_EQ(bus_->Error(), "");
    }

    // Also runs after a skipped SetUp, when both pointers are still null. The connection is closed
    // first because it ends at the bus.
    void TearDown() override {
        if (control_ != nullptr) {
            SdBusCloseUnref(control_);
        }
        bus_.reset();
    }

    // Starts the fake with these units and unit files; false when it did not come up.
    bool StartFake(const std::vector<FakeUnit>& units,
                   const std::vector<std::pair<std::string, std::string>>& unitFiles = {},
                   int listDelayMs = 0, int mainPidDelayMs = 0) {
        // Builds the configuration by hand, for example {"units":
        // [{"name":"a.service","active":"active","mainPid":0,"description":""}], "unitFiles": [],
        // "listDelayMs": 0, "mainPidDelayMs": 0}. Strings are inserted as they stand, so names and
        // descriptions must not contain quotes or backslashes.
        std::string json = "{\"units\": [";
        for (std::size_t i = 0; i < units.size(); ++i) {
            const FakeUnit& u = units[i];
            // The index test puts a comma before each element but the first, and the std::string
            // makes the joining work, as two C string literals cannot be added.
            json += (i ? "," : "") + std::string("{\"name\":\"") + u.name + "\",\"active\":\"" +
                    u.active + "\",\"mainPid\":" + std::to_string(u.mainPid) +
                    ",\"description\":\"" + u.description + "\"}";
        }
        json += "], \"unitFiles\": [";
        for (std::size_t i = 0; i < unitFiles.size(); ++i) {
            json += (i ? "," : "") + std::string("[\"") + unitFiles[i].first + "\",\"" +
                    unitFiles[i].second + "\"]";
        }
        json += "], \"listDelayMs\": " + std::to_string(listDelayMs) +
                ", \"mainPidDelayMs\": " + std::to_string(mainPidDelayMs) + "}";
        const std::string config = (bus_->Folder() / "fake_systemd.json").string();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the script is started.
        std::ofstream(config) << json;
        return bus_->StartPythonService("fake_systemd.py", {config}) > 0;
    }

    // Asks the fake how often the named member was called. A failed call also gives 0, so a check
    // for zero calls is stronger beside one that expects a positive count.
    std::uint32_t CallCount(const char* member) {
        sd_bus_message* reply = nullptr;
        sd_bus_error error = SdBusErrorNull();
        std::uint32_t count = 0;
        if (SdBusCallMethod(Control(), "org.freedesktop.systemd1", "/org/freedesktop/systemd1",
                            kTestInterface, "CallCount", &error, &reply, "s", member) >= 0) {
            SdBusMessageRead(reply, "u", &count);
        }
        SdBusErrorFree(&error);
        SdBusMessageUnref(reply);
        return count;
    }

    // The signature "ssu" requires the PID to be passed as an unsigned 32-bit value.
    void SetUnit(const char* name, const char* active, std::uint32_t mainPid) {
        Steer("SetUnit", "ssu", name, active, mainPid);
    }

    void SetListError(const char* name, const char* message) {
        Steer("SetListError", "ss", name, message);
    }

    // Replaces Steer for this one call, because an array of varying length cannot be written as a
    // fixed argument list. The message is created, filled and sent in separate steps.
    void SetUnitFiles(const std::vector<std::pair<std::string, std::string>>& files) {
        sd_bus_message* call = nullptr;
        ASSERT_GE(
            SdBusMessageNewMethodCall(Control(), &call, "org.freedesktop.systemd1",
                                      "/org/freedesktop/systemd1", kTestInterface, "SetUnitFiles"),
            0);
        // Opens an array whose elements are pairs of strings; it has to be closed again before the
        // message can be sent.
        SdBusMessageOpenContainer(call, 'a', "(ss)");
        for (const auto& [path, state] : files) {
            SdBusMessageAppend(call, "(ss)", path.c_str(), state.c_str());
        }
        SdBusMessageCloseContainer(call);
        sd_bus_error error = SdBusErrorNull();
        sd_bus_message* reply = nullptr;
        // The timeout of 0 asks sd-bus for its default.
        EXPECT_GE(SdBusCall(Control(), call, 0, &error, &reply), 0);
        SdBusErrorFree(&error);
        SdBusMessageUnref(reply);
        SdBusMessageUnref(call);
    }

    std::unique_ptr<PrivateSystemBus> bus_;

  private:
    static constexpr char kTestInterface[] = "org.kavo.test.FakeSystemd";

    // Opens the connection on first use, so that tests which never steer the fake do not need one,
    // and returns the same connection afterwards.
    sd_bus* Control() {
        if (control_ == nullptr) {
            SdBusOpenSystem(&control_);
        }
        return control_;
    }

    // Sends one call and drops the reply. The type string must match the values in number and
    // type, since they go on to a C-style variadic call that the compiler does not check against
    // it.
    template <typename... Values>
    void Steer(const char* member, const char* types, Values... values) {
        sd_bus_error error = SdBusErrorNull();
        sd_bus_message* reply = nullptr;
        EXPECT_GE(
            SdBusCallMethod(Control(), "org.freedesktop.systemd1", "/org/freedesktop/systemd1",
                            kTestInterface, member, &error, &reply, types, values...),
            0)
            << member;
        SdBusErrorFree(&error);
        SdBusMessageUnref(reply);
    }

    // Owned by the fixture and null until Control() first opens it.
    sd_bus* control_ = nullptr;
};

}  // namespace kavo::providers::testing
