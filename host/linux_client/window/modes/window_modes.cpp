/*
 * Moves the window's links into their member first, as the recorder built next keeps a reference
 * to that stored copy.
 */
#include "host/linux_client/window/modes/window_modes.h"

#include "host/linux_client/window/self_test/self_test_run.h"

namespace kavo::host::linux_client {

WindowModes::WindowModes(WindowModeLinks links)
    : links_(std::move(links)), recording_(links_), remote_(links_), screensaver_(links_.window) {}

// Defaulted here, where self_test_run.h is included, because destroying the owned SelfTestRun
// needs its complete type.
WindowModes::~WindowModes() = default;

}  // namespace kavo::host::linux_client
