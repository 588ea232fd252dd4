/*
 * Pins which lines the top-level scalar reader takes by comparing whole maps, so an extra key
 * fails as surely as a missing one.
 */
#include "providers/os/yaml_scalars.h"

#include <gtest/gtest.h>

namespace kavo::providers {
namespace {

using Scalars = std::map<std::string, std::string>;

TEST(ParseYamlTopLevelScalars, KeepsOnlyUnindentedScalarLines) {
    EXPECT_EQ(ParseYamlTopLevelScalars("name: \"word\"\n  nested: x\n# comment\nversion: '1.0'\n"),
              (Scalars{{"name", "word"}, {"version", "1.0"}}));
    // CRLF endings, a missing final newline and a missing space after the colon are accepted; the
    // second name replaces the first.
    EXPECT_EQ(ParseYamlTopLevelScalars("name:tight\r\nempty:\n\tindented: no\nlist:\n- item\n"
                                       "summary: |\n  text\nname: again"),
              (Scalars{{"name", "again"}, {"empty", ""}, {"list", ""}, {"summary", "|"}}));
    // The split is at the first colon, and an unpaired quote stays in the value.
    EXPECT_EQ(ParseYamlTopLevelScalars("url: http://x:80\nquote: \"\n"),
              (Scalars{{"url", "http://x:80"}, {"quote", "\""}}));
    EXPECT_TRUE(ParseYamlTopLevelScalars("").empty());
}

}  // namespace
}  // namespace kavo::providers
