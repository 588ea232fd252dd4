/*
 * Checks a refresh that brings a std::map in line with a new pass over its keys without rebuilding
 * it. Keep returns the value slot for a key, adding the entry if needed, and Finish ends the pass,
 * after which entries that were not kept are gone. The passes here give their keys in ascending
 * order. The tests compare the final contents and also the addresses of surviving values.
 */
#include "providers/sorted_map_refresh.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kavo::providers {
namespace {

using Entries = std::vector<std::pair<int, std::string>>;

// Changes the caller's map and returns a copy for comparison, so the caller can still inspect the
// nodes of the original. With an empty pass, Finish alone has to empty the map.
std::map<int, std::string> Refreshed(std::map<int, std::string>& map, const Entries& pass) {
    SortedMapRefresh refresh(map);
    for (const auto& [key, value] : pass) refresh.Keep(key) = value;
    refresh.Finish();
    return map;
}

TEST(SortedMapRefresh, MapEndsAsThePassWithSurvivingEntriesKeptInPlace) {
    struct Case {
        const char* name;
        Entries before;
        Entries pass;
    };
    const Case cases[] = {
        {"empty pass empties the map", {{1, "a"}, {2, "b"}}, {}},
        {"new keys before, between and after",
         {{3, "c"}, {6, "f"}},
         {{1, "A"}, {3, "C"}, {4, "D"}, {6, "F"}, {9, "I"}}},
        {"keys dropped before, between and after",
         {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}},
         {{2, "B"}, {4, "D"}}},
        {"everything replaced", {{1, "a"}, {2, "b"}}, {{7, "g"}, {8, "h"}}},
        {"into an empty map", {}, {{1, "a"}, {2, "b"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<int, std::string> map(c.before.begin(), c.before.end());
        std::map<int, const std::string*> addresses;
        // A std::map does not move its nodes when others come or go, so a changed address means
        // that the entry was erased and inserted again.
        for (const auto& [key, value] : map) addresses[key] = &value;

        const std::map<int, std::string> after = Refreshed(map, c.pass);

        const std::map<int, std::string> expected(c.pass.begin(), c.pass.end());
        EXPECT_EQ(after, expected);
        // An entry present before and after is the same node, given its new value.
        for (const auto& [key, value] : map) {
            if (const auto old = addresses.find(key); old != addresses.end()) {
                EXPECT_EQ(old->second, &value) << "key " << key;
            }
        }
    }
}

TEST(SortedMapRefresh, MissingEntryStartsFromTheDefaultValue) {
    std::map<std::string, std::vector<int>> map{{"b", {1, 2}}};
    SortedMapRefresh refresh(map);
    // "a" is not in the map yet, so Keep inserts an empty vector and the push makes it {7}.
    refresh.Keep(std::string("a")).push_back(7);
    refresh.Keep(std::string("b")).push_back(3);
    refresh.Finish();
    EXPECT_EQ(map.at("a"), std::vector<int>{7});
    // A kept entry keeps its value for the caller to update, not a fresh one.
    EXPECT_EQ(map.at("b"), (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace kavo::providers
