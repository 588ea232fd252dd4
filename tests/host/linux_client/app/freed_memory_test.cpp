#include "host/linux_client/app/freed_memory.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/sanitizer_slowdown.h"

namespace kavo::host::linux_client {
namespace {

long AnonymousKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("RssAnon:", 0) == 0) return std::stol(line.substr(8));
    return -1;
}

// Freed blocks between kept ones stay in the heap, as the window's do after a burst of
// processes leaves; the timer's next turn must hand them back.
TEST(FreedMemoryTest, FreedPagesBetweenKeptBlocksGoBackOnTheNextTurn) {
    if (test_support::kThreadSanitizerBuild || test_support::kAddressSanitizerBuild)
        GTEST_SKIP() << "the sanitizer's allocator serves malloc and free, not the C library's, "
                        "so malloc_trim has none of these freed pages to hand back";
    constexpr std::size_t kBlock = 16 * 1024;
    constexpr std::size_t kBlocks = 4096;
    std::vector<void*> blocks(kBlocks);
    for (void*& block : blocks) {
        block = std::malloc(kBlock);
        std::memset(block, 1, kBlock);
    }
    for (std::size_t i = 0; i < kBlocks; ++i) {
        if (i % 64 == 63) continue;
        std::free(blocks[i]);
        blocks[i] = nullptr;
    }
    const long held = AnonymousKilobytes();
    ASSERT_GT(held, 0);

    QObject owner;
    KeepReturningFreedMemory(&owner, std::chrono::milliseconds(10));
    // About 62 MiB lie free between the kept blocks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return AnonymousKilobytes() < held - 40 * 1024; }, 2000))
        << held << " kB before, " << AnonymousKilobytes() << " kB after";
    for (void* block : blocks) std::free(block);
}

}  // namespace
}  // namespace kavo::host::linux_client
