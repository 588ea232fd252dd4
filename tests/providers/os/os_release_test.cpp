/*
 * Checks os-release parsing at three levels: a whole file to name and version, text to a map of
 * keys and raw values, and the removal of quotes from one value.
 */
#include "providers/os/os_release.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/fixture_path.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

using test_support::FixturePath;

// A fixture that can't be opened yields an empty string, so it shows up as a wrong name in the
// test.
std::string ReadFixture(const std::string& relative) {
    std::ifstream in(FixturePath(relative));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ParseOsRelease, NameAndVersionFromFixtures) {
    struct Case {
        const char* fixture;
        const char* name;
        const char* version;
    };
    const Case cases[] = {
        {"os/quoted", "Example OS 12", "12"},
        {"os/name_only", "Example", ""},
        // An empty PRETTY_NAME falls back to NAME.
        {"os/empty_pretty_name", "Example Linux", " 3.1 "},
        {"os/single_quotes", "Second Name", "\"2024"},
    };
    for (const Case& c : cases) {
        const OsReleaseFacts facts = ParseOsRelease(ReadFixture(c.fixture));
        EXPECT_EQ(facts.name, c.name) << c.fixture;
        EXPECT_EQ(facts.version, c.version) << c.fixture;
    }
}

TEST(ParseOsReleaseText, SplitsAtTheFirstEqualsAndTrims) {
    // The later KEY replaces the first one, so the split of "a=b" needs its own check below.
    // Values keep their quotes in this map.
    const auto values = ParseOsReleaseText(" KEY = a=b \nnoequals\n\nURL=\"x\"\r\nKEY=second");
    EXPECT_EQ(values.size(), 2U);
    EXPECT_EQ(values.at("KEY"), "second");
    EXPECT_EQ(values.at("URL"), "\"x\"");
    EXPECT_EQ(ParseOsReleaseText(" K = a=b ").at("K"), "a=b");
}

TEST(TrimAndUnquote, RemovesOnePairOfMatchingQuotes) {
    struct Case {
        const char* text;
        const char* result;
    };
    // Quotes go only as a matching pair at both ends: a lone quote stays, and a doubled pair loses
    // just its outer one. Backslashes are kept as they are.
    const Case cases[] = {
        {" \"Example\" ", "Example"},
        {"'single'", "single"},
        {"\"\"", ""},
        {"\"", "\""},
        {"\"open", "\"open"},
        {"'mixed\"", "'mixed\""},
        {"\"\"twice\"\"", "\"twice\""},
        {"\"a\\\"b\"", "a\\\"b"},
        {"\t\n", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TrimAndUnquote(c.text), c.result) << c.text;
}

}  // namespace
}  // namespace kavo::providers
