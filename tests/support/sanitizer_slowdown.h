#pragma once

namespace kavo::test_support {

// A program built with a sanitizer forks and starts several times slower (ThreadSanitizer most,
// AddressSanitizer with its shadow memory less); the time limits tests give a child, a second
// program or the window's own workers scale by this, so that only a real stall fails them.
#if defined(__SANITIZE_THREAD__)
inline constexpr int kSanitizerSlowdown = 5;
inline constexpr bool kThreadSanitizerBuild = true;
inline constexpr bool kAddressSanitizerBuild = false;
#elif defined(__SANITIZE_ADDRESS__)
inline constexpr int kSanitizerSlowdown = 3;
inline constexpr bool kThreadSanitizerBuild = false;
inline constexpr bool kAddressSanitizerBuild = true;
#else
inline constexpr int kSanitizerSlowdown = 1;
inline constexpr bool kThreadSanitizerBuild = false;
inline constexpr bool kAddressSanitizerBuild = false;
#endif

}  // namespace kavo::test_support
