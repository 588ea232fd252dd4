#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/remote/entropy.h"
#include "core/remote/server_interfaces.h"

namespace kavo::core::remote::testing {

// Every draw differs from the one before and repeats from run to run.
class CountingEntropy final : public Entropy {
  public:
    Bytes32 EphemeralPrivateKey() override { return Next(0x10); }
    Bytes32 IdentityPrivateKey() override { return Next(0x20); }
    Bytes32 HandshakeNonce() override { return Next(0x30); }
    Bytes32 DeviceToken() override { return Next(0x40); }
    std::string Identifier() override {
        static constexpr std::string_view kHex = "0123456789abcdef";
        std::string id;
        for (std::uint8_t byte : Next(0x50)) id.push_back(kHex[byte % 16]);
        return id;
    }

  private:
    Bytes32 Next(std::uint8_t role) {
        Bytes32 bytes{};
        ++draws_;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            bytes[i] = static_cast<std::uint8_t>(role + draws_ * 7 + i * 13);
        }
        return bytes;
    }
    std::uint32_t draws_ = 0;
};

class FixedContent final : public ServerContent {
  public:
    ContentPayload CurrentContent() override {
        ContentPayload content;
        content.hostName = "desk";
        return content;
    }
    std::vector<std::vector<std::optional<double>>> History() override { return {}; }
    bool IsPaused() override { return paused; }
    PerformancePayload Performance(std::int64_t) override { return {}; }
    std::optional<std::vector<DetailRow>> DetailLayout(std::string_view) override {
        return std::nullopt;
    }
    std::optional<DeviceDetailPayload> DeviceDetail(std::string_view, std::uint64_t) override {
        return std::nullopt;
    }
    std::optional<DeviceSeriesPayload> DeviceSeries(std::string_view, std::uint64_t) override {
        return std::nullopt;
    }

    bool paused = false;
};

}  // namespace kavo::core::remote::testing
