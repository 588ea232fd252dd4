/*
 * Checks two list helpers: one turns devices into kind:id keys in the order given, the other moves
 * a block of strings and hands back the list unchanged when the request is invalid.
 */
#include "host/linux_client/pages/performance/device_order.h"

#include <gtest/gtest.h>

namespace kavo::host::linux_client {
namespace {

TEST(WindowKeysTest, DeviceOrderKeysKeepTheGivenOrder) {
    std::vector<core::DeviceSnapshot> devices(3);
    devices[0].key = {core::DeviceKind::gpu, "card0", 0};
    devices[1].key = {core::DeviceKind::cpu, "system-cpu", 0};
    // An id may itself hold a colon, so only the first one in thermals:x:y separates kind from id.
    devices[2].key = {core::DeviceKind::thermals, "x:y", 0};
    EXPECT_EQ(DeviceOrderKeys(devices.data(), devices.size()),
              (std::vector<std::string>{"gpu:card0", "cpu:system-cpu", "thermals:x:y"}));
    EXPECT_TRUE(DeviceOrderKeys(nullptr, 0).empty());
}

TEST(MoveStringBlockTest, MovesOnlyValidRequests) {
    const std::vector<std::string> items = {"a", "b", "c", "d", "e"};
    struct Case {
        // Both first and last belong to the block, and destination counts positions in the list
        // before the move, up to its size. Moving 1-2 to 4 puts b and c before e: a, d, b, c, e.
        std::size_t first, last, destination;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {1, 2, 5, {"a", "d", "e", "b", "c"}},  // to the end
        {1, 2, 3, {"a", "b", "c", "d", "e"}},  // right after the block: no move
        {1, 2, 0, {"b", "c", "a", "d", "e"}},  // to the front
        {1, 2, 4, {"a", "d", "b", "c", "e"}}, {3, 4, 1, {"a", "d", "e", "b", "c"}},
        {1, 2, 2, {"a", "b", "c", "d", "e"}},  // inside the block
        {2, 1, 0, {"a", "b", "c", "d", "e"}},  // reversed block
        {4, 5, 0, {"a", "b", "c", "d", "e"}},  // block past the end
        {0, 0, 6, {"a", "b", "c", "d", "e"}},  // destination past the end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MoveStringBlock(items.data(), items.size(), c.first, c.last, c.destination),
                  c.expected)
            << c.first << "-" << c.last << " to " << c.destination;
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
