/*
 * Builds the text keys of a device order and moves a run of such keys to another place. Both
 * functions work on copies and leave their input untouched.
 */
#include "host/linux_client/pages/performance/device_order.h"

#include <algorithm>
#include <iterator>

#include "core/model/enumeration_words.h"

namespace kavo::host::linux_client {

std::vector<std::string> DeviceOrderKeys(const core::DeviceSnapshot* devices, std::size_t count) {
    std::vector<std::string> keys;
    keys.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        keys.push_back(core::DeviceKindName(devices[i].key.kind) + ":" + devices[i].key.id);
    return keys;
}

std::vector<std::string> MoveStringBlock(const std::string* items, std::size_t count,
                                         std::size_t first, std::size_t last,
                                         std::size_t destination) {
    std::vector<std::string> result(items, items + count);
    if (last >= count || destination > count || first > last) return result;
    // Any destination from first to last + 1 puts the block where it already is.
    if (destination >= first && destination <= last + 1) return result;
    const auto begin = result.begin();
    if (destination < first) {
        // Moving up: in A B C D E, block 1..2 to destination 0 gives B C A D E.
        std::rotate(begin + std::ptrdiff_t(destination), begin + std::ptrdiff_t(first),
                    begin + std::ptrdiff_t(last + 1));
    } else {
        // Moving down: the same block to destination 4 gives A D B C E, in front of E.
        std::rotate(begin + std::ptrdiff_t(first), begin + std::ptrdiff_t(last + 1),
                    begin + std::ptrdiff_t(destination));
    }
    return result;
}

}  // namespace kavo::host::linux_client
