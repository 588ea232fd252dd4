#include "host/linux_client/app/elevated_environment.h"

#include <cstdlib>

#include "host/linux_client/app/invoking_user.h"

namespace kavo::host::linux_client {
namespace {

constexpr const char* kElevatedEnvironmentNames[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                                     "XDG_CACHE_HOME", "XDG_STATE_HOME",
                                                     "DBUS_SESSION_BUS_ADDRESS"};

// The string test only: no normalisation, no link resolution.
bool LiesAtOrBelow(const std::string& value, const std::string& home) {
    if (value.size() < home.size() || value.compare(0, home.size(), home) != 0) return false;
    return value.size() == home.size() || value[home.size()] == '/' || home.back() == '/';
}

}  // namespace

std::vector<EnvironmentChange> ElevatedEnvironmentChanges(const std::string& userHome,
                                                          const std::string& rootHome,
                                                          const PresentVariables& present) {
    std::vector<EnvironmentChange> changes{{"HOME", userHome}};
    bool busAddress = false;
    for (const auto& [name, value] : present) {
        if (name == "DBUS_SESSION_BUS_ADDRESS") {
            busAddress = busAddress || !value.empty();
        } else if (name.starts_with("XDG_") && !rootHome.empty() &&
                   LiesAtOrBelow(value, rootHome)) {
            changes.push_back({name, std::nullopt});
        }
    }
    // Later code reads "disabled:" as no bus, rather than falling back to root's own.
    if (!busAddress) changes.push_back({"DBUS_SESSION_BUS_ADDRESS", std::string("disabled:")});
    return changes;
}

std::string RootHomeDirectory() {
    const auto root = LookupPasswdEntryByUid(0);
    return root ? root->homeDirectory : std::string("/root");
}

void AdjustElevatedEnvironment() {
    const InvokingUserInfo& user = InvokingUser();
    if (!user.hasValue) return;
    const std::string rootHome = RootHomeDirectory();
    PresentVariables present;
    for (const char* name : kElevatedEnvironmentNames) {
        if (auto value = GetEnvironmentValue(name)) present.emplace_back(name, std::move(*value));
    }
    for (const EnvironmentChange& change :
         ElevatedEnvironmentChanges(user.homeDirectory, rootHome, present)) {
        if (change.value)
            ::setenv(change.name.c_str(), change.value->c_str(), 1);
        else
            ::unsetenv(change.name.c_str());
    }
}

}  // namespace kavo::host::linux_client
