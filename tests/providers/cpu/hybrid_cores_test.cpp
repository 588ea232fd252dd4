/*
 * Checks how processors are sorted into performance class 1, efficiency class 2 or unknown class
 * 0. ClassifyHybridCores prefers the cpu_core and cpu_atom lists under the event sources, read
 * through ReadCpuListFile, and falls back to the cpu_capacity files. It remembers the result for a
 * processor list, and an empty map means that no split was found.
 */
#include "providers/cpu/hybrid_cores.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/fixture_path.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

using test_support::FixturePath;
using test_support::ScratchDir;
using Classes = std::map<std::uint32_t, std::int32_t>;

TEST(ReadCpuListFile, ParsesKernelCpuLists) {
    struct Case {
        const char* text;
        std::set<std::uint32_t> numbers;
    };
    // One bad element discards the complete list, so "0-x" does not yield 0. A trailing comma is
    // tolerated, a leading or doubled one is not, and text after the first line is ignored.
    const Case cases[] = {
        {"0-3,8,10-11\n", {0, 1, 2, 3, 8, 10, 11}},
        {"0-3,\n", {0, 1, 2, 3}},
        {" 4 - 5 \n7", {4, 5}},
        {",0-3\n", {}},
        {"0,,3\n", {}},
        {"3-1\n", {}},
        {"0-x\n", {}},
        {"4294967296\n", {}},
        {"\n", {}},
    };
    ScratchDir tree;
    for (const Case& c : cases) {
        EXPECT_EQ(ReadCpuListFile(tree.Write("cpus", c.text)), c.numbers) << c.text;
    }
    EXPECT_EQ(ReadCpuListFile(tree.Write("cpus", "0-65535\n")).size(), 65536U);
    // One number above the limit of 65535 empties the result; the range is not cut to fit.
    EXPECT_TRUE(ReadCpuListFile(tree.Write("cpus", "0-65536\n")).empty());
    EXPECT_TRUE(ReadCpuListFile(tree.path() / "missing").empty());
}

TEST(ClassifyHybridCores, UsesThePmuListsOfAHybridMachine) {
    const Classes classes =
        ClassifyHybridCores({0, 1, 2, 3, 4, 5, 6, 7}, FixturePath("cpu/hybrid_machine/sys"));
    EXPECT_EQ(classes, (Classes{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}));
}

void WriteCapacities(const ScratchDir& tree, const std::vector<const char*>& capacities) {
    // The position in the vector becomes the processor number in the path.
    for (std::size_t n = 0; n < capacities.size(); ++n) {
        tree.Write("devices/system/cpu/cpu" + std::to_string(n) + "/cpu_capacity", capacities[n]);
    }
}

std::vector<std::uint32_t> FirstProcessors(std::size_t count) {
    std::vector<std::uint32_t> numbers;
    for (std::uint32_t n = 0; n < count; ++n) numbers.push_back(n);
    return numbers;
}

TEST(ClassifyHybridCores, FallsBackToCapacity) {
    struct Case {
        const char* name;
        std::vector<const char*> capacities;
        Classes classes;
    };
    // The highest capacity becomes class 1 and the lowest class 2, so 768 between 1024 and 512
    // stays 0. Equal capacities, or a single bad one, give no classes at all.
    const Case cases[] = {
        {"two classes", {"1024\n", "1024\n", "512\n", "512\n"}, {{0, 1}, {1, 1}, {2, 2}, {3, 2}}},
        {"middle capacity is unknown", {"1024", " 768", "512"}, {{0, 1}, {1, 0}, {2, 2}}},
        {"all alike", {"1024", "1024"}, {}},
        {"one unreadable", {"1024", "512", "big"}, {}},
        {"one too large", {"1024", "4294967296"}, {}},
    };
    for (const Case& c : cases) {
        ScratchDir tree;
        // With cpu_atom missing, the cpu_core list alone must not decide, although it covers the
        // processors used here.
        tree.Write("bus/event_source/devices/cpu_core/cpus", "0-7\n");
        WriteCapacities(tree, c.capacities);
        EXPECT_EQ(ClassifyHybridCores(FirstProcessors(c.capacities.size()), tree.path()), c.classes)
            << c.name;
    }
}

TEST(ClassifyHybridCores, ReadsFilesOnlyWhenTheProcessorsChange) {
    ScratchDir tree;
    tree.Write("bus/event_source/devices/cpu_core/cpus", "0-15\n");
    tree.Write("bus/event_source/devices/cpu_atom/cpus", "16-23\n");
    const auto all = FirstProcessors(24);
    const Classes first = ClassifyHybridCores(all, tree.path());
    EXPECT_EQ(first.at(15), 1);
    EXPECT_EQ(first.at(16), 2);

    tree.Remove("bus");
    // The files are gone, so an equal answer can only come from the remembered result.
    EXPECT_EQ(ClassifyHybridCores(all, tree.path()), first);

    auto fewer = all;
    // Dropping processor 5 changes the list and forces a new read, which finds neither event
    // source lists nor capacities.
    fewer.erase(fewer.begin() + 5);
    EXPECT_TRUE(ClassifyHybridCores(fewer, tree.path()).empty());
}

TEST(ProcessorClassText, NamesEveryClass) {
    EXPECT_STREQ(ProcessorClassText(0), "unknown");
    EXPECT_STREQ(ProcessorClassText(1), "performance");
    EXPECT_STREQ(ProcessorClassText(2), "efficiency");
    // A number outside the known classes falls back to the unknown text.
    EXPECT_STREQ(ProcessorClassText(9), "unknown");
}

}  // namespace
}  // namespace kavo::providers
