/*
 * Gives session tests a scripted login1 service on a private system bus and lets them change its
 * answers while they run. SetUp brings up the bus, the test calls StartFake with its sessions and
 * reply delays, and the steering calls and CallCount then share one connection owned by the
 * fixture. StartFake has to come before those calls, because they address the bus name the fake
 * answers on. TearDown closes the connection first and the bus after it.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "providers/dbus/sd_bus_binding.h"
#include "tests/providers/dbus/private_bus.h"

namespace kavo::providers::testing {

struct FakeSession {
    std::string id;
    std::string user;
    std::uint64_t timestamp = 0;
    std::string state = "active";
    std::string scope = {};
};

// Values go in unescaped, so an id, user, state or scope must not hold a quote or a backslash. The
// comma goes in front of each element but the first, and an empty list gives "[]".
inline std::string FakeSessionsJson(const std::vector<FakeSession>& sessions) {
    std::string json = "[";
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        const FakeSession& s = sessions[i];
        json += (i ? "," : "") + std::string("{\"id\":\"") + s.id + "\",\"user\":\"" + s.user +
                "\",\"timestamp\":" + std::to_string(s.timestamp) + ",\"state\":\"" + s.state +
                "\",\"scope\":\"" + s.scope + "\"}";
    }
    return json + "]";
}

// A private system bus with the scripted logind of tests/support/fake_logind.py, and a
// connection of the test's own to steer it.
class FakeLogindTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!SdBusAvailable()) {
            GTEST_SKIP() << "no sd-bus library is installed";
        }
        if (!PrivateSystemBus::Installed()) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        bus_ = std::make_unique<PrivateSystemBus>();
        ASSERT_EQ(bus_->Error(), "");
    }

    // Runs even when SetUp skipped or failed, so both the connection and the bus may still be null
    // here.
    void TearDown() override {
        if (control_ != nullptr) {
            SdBusCloseUnref(control_);
        }
        bus_.reset();
    }

    bool StartFake(const std::vector<FakeSession>& sessions, int listDelayMs = 0,
                   int getAllDelayMs = 0) {
        const std::string json = "{\"sessions\": " + FakeSessionsJson(sessions) +
                                 ", \"listDelayMs\": " + std::to_string(listDelayMs) +
                                 ", \"getAllDelayMs\": " + std::to_string(getAllDelayMs) + "}";
        const std::string config = (bus_->Folder() / "fake_logind.json").string();
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the service is started on it.
        std::ofstream(config) << json;
        return bus_->StartPythonService("fake_logind.py", {config}) > 0;
    }

    std::uint32_t CallCount(const char* member) {
        sd_bus_message* reply = nullptr;
        sd_bus_error error = SdBusErrorNull();
        // Stays 0 if the call fails. The error and the reply are released on either path.
        std::uint32_t count = 0;
        if (SdBusCallMethod(Control(), "org.freedesktop.login1", "/org/freedesktop/login1",
                            kTestInterface, "CallCount", &error, &reply, "s", member) >= 0) {
            SdBusMessageRead(reply, "u", &count);
        }
        SdBusErrorFree(&error);
        SdBusMessageUnref(reply);
        return count;
    }

    void SetSessions(const std::vector<FakeSession>& sessions) {
        Steer("SetSessions", "s", FakeSessionsJson(sessions).c_str());
    }
    void SetDelays(std::uint32_t listMs, std::uint32_t getAllMs) {
        Steer("SetDelays", "uu", listMs, getAllMs);
    }
    void SetListError(const char* name, const char* message) {
        Steer("SetListError", "ss", name, message);
    }
    void SetListWrongShape(bool wrong) { Steer("SetListWrongShape", "b", wrong ? 1 : 0); }
    void SetGetAllError(const char* id, const char* name) {
        Steer("SetGetAllError", "ss", id, name);
    }

    std::unique_ptr<PrivateSystemBus> bus_;

  private:
    static constexpr char kTestInterface[] = "org.kavo.test.FakeLogind";

    // Connects on first use and hands out the same connection until TearDown.
    sd_bus* Control() {
        if (control_ == nullptr) {
            SdBusOpenSystem(&control_);
        }
        return control_;
    }

    // The values travel as variadic arguments, so their number and C types must match the type
    // string: s takes a const char*, u a 32-bit unsigned and b an int. A failed call marks the
    // test as failed but lets it go on.
    template <typename... Values>
    void Steer(const char* member, const char* types, Values... values) {
        sd_bus_error error = SdBusErrorNull();
        sd_bus_message* reply = nullptr;
        EXPECT_GE(SdBusCallMethod(Control(), "org.freedesktop.login1", "/org/freedesktop/login1",
                                  kTestInterface, member, &error, &reply, types, values...),
                  0)
            << member;
        SdBusErrorFree(&error);
        SdBusMessageUnref(reply);
    }

    sd_bus* control_ = nullptr;
};

}  // namespace kavo::providers::testing
