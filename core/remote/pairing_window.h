#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kavo::core::remote {

// The span in which a new phone may pair; times are monotonic seconds.
struct PairingWindow {
    static constexpr double kDurationSeconds = 180.0;
    static constexpr std::int32_t kMaxFailedAttempts = 9;

    std::optional<std::string> text;
    std::optional<double> openedAt;
    std::int32_t failedAttempts = 0;

    void Open(std::string openText, double now);
    void Close();
    bool IsOpen(double now) const;
    double SecondsRemaining(double now) const;
    // After a failed pairing handshake: false once the window is spent or already shut.
    bool ConsumeAttempt(double now);
    // When the user confirms: the window's text while it is open, closing it.
    std::optional<std::string> Take(double now);
};

}  // namespace kavo::core::remote
