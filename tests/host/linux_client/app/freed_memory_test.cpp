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
// processes leaves or a page gives up its pictures: about 62 MiB lie free between them.
class FreedBetweenKeptBlocks {
  public:
    FreedBetweenKeptBlocks() : blocks_(kBlocks) {
        for (void*& block : blocks_) {
            block = std::malloc(kBlock);
            std::memset(block, 1, kBlock);
        }
        for (std::size_t i = 0; i < kBlocks; ++i) {
            if (i % 64 == 63) continue;
            std::free(blocks_[i]);
            blocks_[i] = nullptr;
        }
        held_ = AnonymousKilobytes();
    }
    ~FreedBetweenKeptBlocks() {
        for (void* block : blocks_) std::free(block);
    }
    long Held() const { return held_; }
    // Waits until most of the freed pages went back.
    bool HandedBack() const {
        return QTest::qWaitFor([&] { return AnonymousKilobytes() < held_ - 40 * 1024; }, 2000);
    }

  private:
    static constexpr std::size_t kBlock = 16 * 1024;
    static constexpr std::size_t kBlocks = 4096;
    std::vector<void*> blocks_;
    long held_ = 0;
};

class FreedMemoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (test_support::kThreadSanitizerBuild || test_support::kAddressSanitizerBuild)
            GTEST_SKIP() << "the sanitizer's allocator serves malloc and free, not the C "
                            "library's, so malloc_trim has none of these freed pages to hand back";
    }
};

TEST_F(FreedMemoryTest, FreedPagesBetweenKeptBlocksGoBackOnTheNextTurn) {
    FreedBetweenKeptBlocks heap;
    ASSERT_GT(heap.Held(), 0);
    QObject owner;
    KeepReturningFreedMemory(&owner, std::chrono::milliseconds(10));
    EXPECT_TRUE(heap.HandedBack())
        << heap.Held() << " kB before, " << AnonymousKilobytes() << " kB after";
}

// A burst of calls, as page switches make, hands the freed pages back once, soon after the last.
TEST_F(FreedMemoryTest, FreedPagesGoBackSoonAfterTheLastOfABurstOfCalls) {
    FreedBetweenKeptBlocks heap;
    ASSERT_GT(heap.Held(), 0);
    QObject owner;
    for (int call = 0; call < 3; ++call)
        ReturnFreedMemorySoon(&owner, std::chrono::milliseconds(10));
    EXPECT_EQ(owner.findChildren<QTimer*>().size(), 1);
    EXPECT_TRUE(heap.HandedBack())
        << heap.Held() << " kB before, " << AnonymousKilobytes() << " kB after";
}

}  // namespace
}  // namespace kavo::host::linux_client
