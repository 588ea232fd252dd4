#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/model/observed_value.h"
#include "core/model/process_snapshot.h"

namespace kavo::core {

// One login session; keyed by (sessionNumber, discriminator, accountName).
struct SessionSnapshot {
    std::uint32_t sessionNumber = 0;
    std::uint64_t discriminator = 0;
    std::string accountName;
    std::string userName;
    std::string stateText;
    std::vector<ProcessKey> members;
    ObservedValue<double> cpuPercent;
    ObservedValue<std::uint64_t> memoryBytes;
    ObservedValue<std::uint32_t> linuxUserId;
    ObservedValue<std::string> linuxFullName;
    ObservedValue<std::string> linuxPrimaryGroup;
    ObservedValue<std::string> linuxHomeDirectory;
    ObservedValue<std::string> linuxLoginShell;
    ObservedValue<bool> linuxAdministrator;
};

// A session key: session number, discriminator, account name.
using SessionKey = std::tuple<std::uint32_t, std::uint64_t, std::string>;

// Session keys: number and discriminator unsigned, then the account name byte-wise.
struct SessionKeyLess {
    bool operator()(const SessionKey& a, const SessionKey& b) const noexcept;
    bool operator()(const SessionSnapshot& a, const SessionSnapshot& b) const noexcept;
};

}  // namespace kavo::core
