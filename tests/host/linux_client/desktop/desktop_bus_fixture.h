#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "providers/dbus/sd_bus_binding.h"
#include "tests/host/linux_client/window/window_test_support.h"
#include "tests/providers/dbus/private_bus.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client::testing {

using providers::testing::PrivateSystemBus;

// Lets queued calls and bus traffic of a short while run, for "nothing happens" checks.
inline void Settle(int ms = 300) { QTest::qWait(ms); }

// A blocking client connection to one of the private buses, for driving the fakes.
class BusClient {
  public:
    explicit BusClient(const std::string& address) {
        // sd-bus reads the session address from the environment when it opens the bus.
        const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        const std::string restore = saved ? saved : "";
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
        if (providers::SdBusOpenUser(&bus_) < 0) bus_ = nullptr;
        if (saved)
            ::setenv("DBUS_SESSION_BUS_ADDRESS", restore.c_str(), 1);
        else
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        if (bus_) providers::SdBusSetMethodCallTimeout(bus_, 5'000'000);
    }
    ~BusClient() { providers::SdBusUnref(bus_); }
    BusClient(const BusClient&) = delete;
    BusClient& operator=(const BusClient&) = delete;

    bool Connected() const { return bus_ != nullptr; }

    // A method call whose reply is dropped; true on success.
    template <typename... Args>
    bool Call(const char* destination, const char* path, const char* interface, const char* member,
              const char* types, Args... args) {
        sd_bus_error error = providers::SdBusErrorNull();
        sd_bus_message* reply = nullptr;
        const int result = providers::SdBusCallMethod(bus_, destination, path, interface, member,
                                                      &error, &reply, types, args...);
        providers::SdBusMessageUnref(reply);
        providers::SdBusErrorFree(&error);
        return result >= 0;
    }

    // A call that answers "as".
    std::vector<std::string> Strings(const char* destination, const char* path,
                                     const char* interface, const char* member) {
        std::vector<std::string> out;
        sd_bus_error error = providers::SdBusErrorNull();
        sd_bus_message* reply = nullptr;
        if (providers::SdBusCallMethod(bus_, destination, path, interface, member, &error, &reply,
                                       "") >= 0 &&
            providers::SdBusMessageEnterContainer(reply, 'a', "s") > 0) {
            const char* text = nullptr;
            while (providers::SdBusMessageRead(reply, "s", &text) > 0) out.emplace_back(text);
        }
        providers::SdBusMessageUnref(reply);
        providers::SdBusErrorFree(&error);
        return out;
    }

  private:
    sd_bus* bus_ = nullptr;
};

// A private session bus with the fake portal on it, set as this process's session bus.
class FakePortalBus {
  public:
    static constexpr const char* kService = "org.freedesktop.portal.Desktop";
    static constexpr const char* kObject = "/org/freedesktop/portal/desktop";
    static constexpr const char* kControl = "test.FakePortal";

    explicit FakePortalBus(const std::string& configJson, const std::string& socketPath = {})
        : bus_(socketPath) {
        if (!bus_.Error().empty()) return;
        ::setenv("DBUS_SESSION_BUS_ADDRESS", bus_.Address().c_str(), 1);
        const std::string config = scratch_.Write("portal.json", configJson).string();
        portal_ = bus_.StartPythonService("fake_portal.py", {bus_.Address(), config});
        client_ = std::make_unique<BusClient>(bus_.Address());
    }

    // Empty when the bus and the portal run.
    std::string Error() const {
        if (!bus_.Error().empty()) return bus_.Error();
        if (portal_ <= 0) return "the fake portal did not start";
        return client_->Connected() ? "" : "no client connection";
    }
    const std::string& Address() const { return bus_.Address(); }
    PrivateSystemBus& Bus() { return bus_; }
    void StopPortal() { bus_.StopService(portal_); }

    std::vector<std::string> Calls() {
        return client_->Strings(kService, kObject, kControl, "Calls");
    }
    // Calls whose log line starts with `prefix`.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& call : Calls())
            if (call.rfind(prefix, 0) == 0) out.push_back(call);
        return out;
    }
    template <typename... Args>
    bool Control(const char* member, const char* types, Args... args) {
        return client_->Call(kService, kObject, kControl, member, types, args...);
    }

  private:
    PrivateSystemBus bus_;
    test_support::ScratchDir scratch_;
    pid_t portal_ = -1;
    std::unique_ptr<BusClient> client_;
};

}  // namespace kavo::host::linux_client::testing
