/*
 * Feeds fixed strings to the helpers that judge package keys and read package tool output, and
 * compares the results with tables of expected values. The key checks run three predicates on the
 * same text, since a key good for one package format may be bad for another. The rest cover an apt
 * simulation, an rpm owner query and the shortening of output to its last lines. No package tool
 * is started, so the exact bytes in the tables, spaces and line ends included, are the whole
 * input.
 */
#include "providers/apps/package_outputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavo::providers {
namespace {

TEST(PackageOutputsTest, PackageKeysThatCouldReadAsOptionsOrAreMalformedAreRefused) {
    struct Case {
        std::string key;
        bool debian, snap, flatpak;
    };
    // A leading dash fails under all three formats, so such a key cannot pass as an option. Snap
    // names are the narrower set here: "app-", "my--app", "123" and 41 letters pass for Debian but
    // not for snap, while the single letter "a" passes for snap alone.
    const Case cases[] = {
        {"libfoo", true, true, false},
        {"libfoo:amd64", true, false, false},
        {"g++", true, false, false},
        {"0ad", true, true, false},
        {"Libfoo", false, false, false},
        {"a", false, true, false},
        {"foo:", false, false, false},
        {"foo:AMD64", false, false, false},
        {"foo:amd64:x", false, false, false},
        {"-foo", false, false, false},
        {"--purge", false, false, false},
        {"a1", true, true, false},
        {"my-app", true, true, false},
        {"-app", false, false, false},
        {"app-", true, false, false},
        {"my--app", true, false, false},
        {"123", true, false, false},
        {"App", false, false, false},
        {std::string(41, 'a'), true, false, false},
        {"org.example.App", false, false, true},
        {"org.example.My_App-2", false, false, true},
        {"org.example", true, false, false},
        {"org..example.App", false, false, false},
        {"org.1example.App", false, false, false},
        {"org.example.-App", false, false, false},
        {"org.example.App.", false, false, false},
        {"org.exa mple.App", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(IsDebianPackageKey(c.key), c.debian);
        EXPECT_EQ(IsSnapName(c.key), c.snap);
        EXPECT_EQ(IsFlatpakApplicationId(c.key), c.flatpak);
    }
    // The length limit is 255 characters: 2 + 251 + 2 is accepted, and one more in the middle part
    // makes 256, which is refused.
    EXPECT_TRUE(IsFlatpakApplicationId("a." + std::string(251, 'b') + ".c"));
    EXPECT_FALSE(IsFlatpakApplicationId("a." + std::string(252, 'b') + ".c"));
}

TEST(PackageOutputsTest, AptSimulationNamesWhatGoesAndWhetherItIsEssential) {
    struct Case {
        const char* name;
        std::string output;
        bool essential;
        std::vector<std::string> removed;
        // The removed names that are not the requested package. The architecture does not count,
        // so "libfoo:amd64" is no extra removal when the key is "libfoo".
        std::vector<std::string> alsoRemoved;
    };
    const Case cases[] = {
        {"own package with architecture", "Remv libfoo:amd64 [1.0]\n", false, {"libfoo:amd64"}, {}},
        {"a dependent package with version",
         "Reading package lists...\nRemv libfoo:amd64 [1.0]\nRemv libbar [1.0]\n",
         false,
         {"libfoo:amd64", "libbar"},
         {"libbar"}},
        {"essential wins over removals",
         "WARNING: The following essential packages will be removed.\nRemv libfoo [1]\n",
         true,
         {"libfoo"},
         {}},
        {"no Remv line", "Reading package lists...\n0 upgraded\n", false, {}, {}},
        {"empty", "", false, {}, {}},
        {"bare Remv and empty names ignored",
         "Remv \nRemv  x\nRemv libbar\n",
         false,
         {"libbar"},
         {"libbar"}},
        {"a duplicate kept",
         "Remv libbar\nRemv libbar [2]\n",
         false,
         {"libbar", "libbar"},
         {"libbar", "libbar"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AptSimulation simulation = ParseAptSimulation(c.output, "libfoo");
        EXPECT_EQ(simulation.essential, c.essential);
        EXPECT_EQ(simulation.removed, c.removed);
        EXPECT_EQ(simulation.alsoRemoved, c.alsoRemoved);
    }
    // An architecture on the key matches the bare name too.
    EXPECT_TRUE(ParseAptSimulation("Remv libfoo [1]\n", "libfoo:amd64").alsoRemoved.empty());
}

TEST(PackageOutputsTest, RpmOwnerIsOneValidNameOrNothing) {
    struct Case {
        int exitCode;
        std::string output;
        std::optional<std::string> owner;
    };
    // A repeated name counts as one owner, but two different names give none. Blank lines are
    // skipped, yet a trailing space or carriage return is not trimmed and spoils the name. A
    // nonzero exit code outweighs output that looks valid.
    const Case cases[] = {
        {0, "foo\n", "foo"},
        {0, "foo\nfoo\n", "foo"},
        {0, "\nfoo\n\n", "foo"},
        {0, "foo_bar-1.2+x\n", "foo_bar-1.2+x"},
        {0, "foo\nbar\n", std::nullopt},
        {0, "foo \n", std::nullopt},
        {0, "foo\r\n", std::nullopt},
        {0, "-foo\n", std::nullopt},
        {0, "file /x is not owned by any package\n", std::nullopt},
        {0, "", std::nullopt},
        {0, "\n\n", std::nullopt},
        {1, "foo\n", std::nullopt},
        {-1, "foo\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        EXPECT_EQ(ParseRpmOwner(c.exitCode, c.output), c.owner);
    }
}

TEST(PackageOutputsTest, LastNonEmptyLinesDropsBlankTailsButKeepsLeadingBlanksAndTabs) {
    // Spaces and the carriage return at a line's end go, and a line left empty is not counted. A
    // tab is content, so the last two of "a", "  b" and the tab line are the latter two.
    EXPECT_EQ(LastNonEmptyLines("a\n\n  b \r\n\t\n", 2), "  b\n\t");
    EXPECT_EQ(LastNonEmptyLines("a\nb\nc\n", 1), "c");
    EXPECT_EQ(LastNonEmptyLines("a\nb\n", 4), "a\nb");
    EXPECT_EQ(LastNonEmptyLines("", 4), "");
    EXPECT_EQ(LastNonEmptyLines(" \r\n\r\n", 4), "");
}

}  // namespace
}  // namespace kavo::providers
