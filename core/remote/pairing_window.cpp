/*
 * Keeps the state of one pairing window, which ends by time, by too many failures, by Close or by
 * Take. The text and the start time are set and cleared together, and callers must pass times from
 * one clock.
 */
#include "core/remote/pairing_window.h"

#include <utility>

namespace kavo::core::remote {

void PairingWindow::Open(std::string openText, double now) {
    text = std::move(openText);
    openedAt = now;
    failedAttempts = 0;
}

void PairingWindow::Close() {
    text.reset();
    openedAt.reset();
    failedAttempts = 0;
}

bool PairingWindow::IsOpen(double now) const {
    return text && openedAt && now - *openedAt < kDurationSeconds;
}

double PairingWindow::SecondsRemaining(double now) const {
    if (!openedAt) return 0.0;
    const double remaining = kDurationSeconds - (now - *openedAt);
    return remaining > 0.0 ? remaining : 0.0;
}

bool PairingWindow::ConsumeAttempt(double now) {
    if (IsOpen(now)) {
        ++failedAttempts;
        // Nine failures leave the window open; the tenth closes it and discards the text.
        if (failedAttempts <= kMaxFailedAttempts) return true;
    }
    Close();
    return false;
}

std::optional<std::string> PairingWindow::Take(double now) {
    if (!IsOpen(now)) return std::nullopt;
    std::optional<std::string> taken = std::move(text);
    Close();
    return taken;
}

}  // namespace kavo::core::remote
