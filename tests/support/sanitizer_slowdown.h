#pragma once

namespace kavo::test_support {

// A program built with ThreadSanitizer forks and starts several times slower; the time limits
// tests give a child or a second program scale by this, so that only a real stall fails them.
#if defined(__SANITIZE_THREAD__)
inline constexpr int kSanitizerSlowdown = 5;
inline constexpr bool kThreadSanitizerBuild = true;
#else
inline constexpr int kSanitizerSlowdown = 1;
inline constexpr bool kThreadSanitizerBuild = false;
#endif

}  // namespace kavo::test_support
