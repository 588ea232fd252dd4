/*
 * Checks the way from published JSON to a download link: the text is parsed into a manifest, the
 * newest release above the running one is chosen, and an entry is turned into a link to the update
 * site. Each step gets its own hand-made input, so selection and link building do not rely on the
 * JSON parser. Parsing and link building answer with an empty optional when they refuse their
 * input.
 */
#include "core/update/release_manifest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/json/json_reader.h"
#include "core/update/update_site.h"

namespace kavo::core {
namespace {

// Fixes the platform and architecture that documents are matched against, so a case varies only
// the text.
std::optional<ReleaseManifest> Read(const std::string& text) {
    return ParseReleaseManifest(text, "Linux", "x86_64");
}

std::vector<std::string> Versions(const ReleaseManifest& manifest) {
    std::vector<std::string> out;
    for (const ReleaseEntry& entry : manifest.channels) out.push_back(entry.version);
    return out;
}

// Builds a JSON array of equal entries, with a comma before each one but the first. It serves the
// limit of 64 channels: one more rejects the whole document instead of being cut off.
std::string Channels(int count) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) text += (i ? "," : "") + std::string(R"({"version":"1.0"})");
    return text + "]";
}

TEST(ReleaseManifestTest, AcceptsOrRejectsWholeDocuments) {
    // No value in versions means that the document is rejected. Otherwise they are the channel
    // versions in order. An unreadable version or major costs only its own channel, but a channel
    // that is not an object costs the document. The top-level version becomes a channel only when
    // the array gives none: with channels x and 1.3 beside a top-level 9, the result is 1.3 alone.
    const struct {
        const char* name;
        std::string text;
        std::optional<std::vector<std::string>> versions;
    } cases[] = {
        {"capital platform, no architecture", R"({"platform":"LINUX","version":"1.2.0"})",
         std::vector<std::string>{"1.2.0"}},
        {"architecture in another case", R"({"platform":"Linux","architecture":"X86_64",
          "version":"1.2"})",
         std::vector<std::string>{"1.2"}},
        {"empty architecture", R"({"platform":"Linux","architecture":"","version":"1.2"})",
         std::vector<std::string>{"1.2"}},
        {"other architecture", R"({"platform":"Linux","architecture":"aarch64",
          "version":"1.2"})",
         std::nullopt},
        {"other platform", R"({"platform":"Windows","version":"1.2"})", std::nullopt},
        {"no platform", R"({"version":"1.2"})", std::nullopt},
        {"schema 2", R"({"schemaVersion":2,"platform":"Linux","version":"1.2"})",
         std::vector<std::string>{"1.2"}},
        {"schema 3", R"({"schemaVersion":3,"platform":"Linux","version":"1.2"})", std::nullopt},
        {"schema as string", R"({"schemaVersion":"2","platform":"Linux","version":"1.2"})",
         std::nullopt},
        {"schema 2.0", R"({"schemaVersion":2.0,"platform":"Linux","version":"1.2"})", std::nullopt},
        {"schema 0", R"({"schemaVersion":0,"platform":"Linux","version":"1.2"})", std::nullopt},
        {"empty channels fall back to the top level",
         R"({"platform":"Linux","channels":[],"version":"1.2.0"})",
         std::vector<std::string>{"1.2.0"}},
        {"empty channels and no top level", R"({"platform":"Linux","channels":[]})", std::nullopt},
        {"bad channel element skipped",
         R"({"platform":"Linux","channels":[{"version":"x"},{"version":1.3}],"version":"9"})",
         std::vector<std::string>{"1.3"}},
        {"non-object channel rejects", R"({"platform":"Linux","channels":[1,{"version":"1.3"}]})",
         std::nullopt},
        {"channels not an array", R"({"platform":"Linux","channels":{},"version":"1"})",
         std::nullopt},
        {"64 channels", R"({"platform":"Linux","channels":)" + Channels(64) + "}",
         std::vector<std::string>(64, "1.0")},
        {"65 channels", R"({"platform":"Linux","channels":)" + Channels(65) + "}", std::nullopt},
        {"majors: string, negative, fraction skipped; absent taken from version",
         R"({"platform":"Linux","channels":[{"version":"1.4","major":"1"},
           {"version":"1.5","major":-1},{"version":"1.6","major":1.5},
           {"version":"3.7"}]})",
         std::vector<std::string>{"3.7"}},
        {"not JSON", "{", std::nullopt},
        {"root not an object", "[]", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<ReleaseManifest> manifest = Read(c.text);
        // A mismatch ends the test here, which keeps the dereference of versions below valid.
        ASSERT_EQ(manifest.has_value(), c.versions.has_value()) << c.name;
        if (manifest) {
            EXPECT_EQ(Versions(*manifest), *c.versions) << c.name;
        }
    }
}

TEST(ReleaseManifestTest, KeepsFieldsAsPublished) {
    const auto manifest = Read(
        R"({"platform":"linux","architecture":"x86_64","version":1.2,"build":42,
            "channels":[{"version":"2.0","build":"b7","artifact":"/downloads/a","sha256":"ab"}]})");
    ASSERT_TRUE(manifest);
    // The text has no schemaVersion, and its absence reads as 1.
    EXPECT_EQ(manifest->schemaVersion, 1u);
    EXPECT_EQ(manifest->platform, "linux");
    // Version and build are bare JSON numbers in the text, yet are kept as strings; the major,
    // also absent, comes from the 1 in 1.2.
    EXPECT_EQ(manifest->latest.version, "1.2");
    EXPECT_EQ(manifest->latest.build, "42");
    EXPECT_EQ(manifest->latest.major, 1u);
    ASSERT_EQ(manifest->channels.size(), 1u);
    EXPECT_EQ(manifest->channels[0].major, 2u);
    EXPECT_EQ(manifest->channels[0].build, "b7");
    EXPECT_EQ(manifest->channels[0].artifact, "/downloads/a");
    EXPECT_EQ(manifest->channels[0].sha256, "ab");
}

TEST(ReleaseManifestTest, ChoosesFirstOfTheNewestReleases) {
    ReleaseManifest manifest;
    // The fields are major, version, build, artifact and sha256, in that order. Two entries share
    // 1.2.0 and differ only in artifact, which shows which of them was chosen.
    manifest.channels = {{1, "1.1.0", "", "/downloads/a", ""},
                         {1, "1.2.0", "", "/downloads/first", ""},
                         {1, "1.2.0", "", "/downloads/second", ""},
                         {1, "1.1.2", "", "/downloads/b", ""}};
    const ReleaseIdentity current = ParseReleaseVersion("1.1.1").value();
    const auto chosen = SelectNewestRelease(manifest, current);
    ASSERT_TRUE(chosen);
    // On a tie the earlier entry wins, so the order of the published channels matters.
    EXPECT_EQ(chosen->artifact, "/downloads/first");

    // A release equal to the running 1.1.1 is no update, and neither is the older 1.0.9.
    manifest.channels = {{1, "1.1.1", "", "", ""}, {1, "1.0.9", "", "", ""}};
    EXPECT_FALSE(SelectNewestRelease(manifest, current));
}

TEST(ReleaseManifestTest, BuildsDownloadLinksOnlyForPlainSitePaths) {
    // The link leads to the www host even when the artifact names the bare host.
    const std::string page = "https://" + UpdateSiteWwwHost() + "/release-download.html";
    const std::string full = "https://" + UpdateSiteWwwHost();
    const std::string bare = "https://" + std::string(kUpdateSiteHost);
    // The expected parameter is the percent-encoded path without scheme and host; no value means
    // that no link may be built. The host must match in full: a port or a longer name that merely
    // starts with it is refused, as are dot segments, empty segments and a path that is already
    // encoded.
    const struct {
        std::string artifact;
        std::optional<std::string> artifactParameter;
    } cases[] = {
        {full + "/downloads/release-1.2.0.tar.gz", "%2Fdownloads%2Frelease-1.2.0.tar.gz"},
        {bare + "/downloads/a b+c_d", "%2Fdownloads%2Fa%20b%2Bc_d"},
        {"/stage/downloads/x.deb", "%2Fstage%2Fdownloads%2Fx.deb"},
        {"/downloads/", std::nullopt},
        {"/downloads//x", std::nullopt},
        {"/downloads/../x", std::nullopt},
        {"/downloads/./x", std::nullopt},
        {"/downloads/x/..", std::nullopt},
        {"/downloads/x/.", std::nullopt},
        {"/files/x", std::nullopt},
        {"/downloads/x?y", std::nullopt},
        {"/downloads/x%2F", std::nullopt},
        {"/downloads/x~", std::nullopt},
        {"", std::nullopt},
        {"http://" + UpdateSiteWwwHost() + "/downloads/x", std::nullopt},
        {"https://evil.example/downloads/x", std::nullopt},
        {full + ":443/downloads/x", std::nullopt},
        {full + ".evil.example/downloads/x", std::nullopt},
        {"/downloads/" + std::string(2048, 'a'), std::nullopt},
    };
    for (const auto& c : cases) {
        const ReleaseEntry entry{1, "1.2.0", "", c.artifact, ""};
        const std::optional<std::string> url = BuildReleaseDownloadUrl(entry, "Linux");
        ASSERT_EQ(url.has_value(), c.artifactParameter.has_value()) << c.artifact;
        if (url) {
            EXPECT_EQ(*url, page + "?platform=Linux&version=1.2.0&artifact=" + *c.artifactParameter)
                << c.artifact;
        }
    }
    // The platform is matched with its exact case here, whereas a manifest may spell it in any
    // case.
    EXPECT_FALSE(BuildReleaseDownloadUrl({1, "1.2.0", "", "/downloads/x", ""}, "linux"));
    EXPECT_FALSE(BuildReleaseDownloadUrl({1, "1.2.0", "", "/downloads/x", ""}, "macOS"));
    EXPECT_TRUE(BuildReleaseDownloadUrl({1, "1.2.0", "", "/downloads/x", ""}, "Windows"));
    // A version that does not parse gives no link, even with a good path.
    EXPECT_FALSE(BuildReleaseDownloadUrl({1, "x", "", "/downloads/x", ""}, "Linux"));
}

TEST(ReleaseManifestTest, AddsOnlyWellFormedDigests) {
    // A malformed digest must not cost the link: it is still built, only without the sha256
    // parameter. The suffix check also shows that a digest keeps its letter case, and the search
    // shows that no empty parameter is left behind.
    const auto expectDigest = [](const std::string& sha256, bool included) {
        const auto url = BuildReleaseDownloadUrl({1, "1.2", "", "/downloads/x", sha256}, "Linux");
        ASSERT_TRUE(url) << sha256;
        EXPECT_EQ(url->ends_with("&sha256=" + sha256), included) << sha256;
        EXPECT_EQ(url->find("sha256") != std::string::npos, included) << sha256;
    };
    // A digest is exactly 64 hex digits in either case, so 63, 65 or a leading g leave it out.
    expectDigest(std::string(64, 'a'), true);
    expectDigest("0" + std::string(63, 'F'), true);
    expectDigest(std::string(63, 'a'), false);
    expectDigest("g" + std::string(63, 'a'), false);
    expectDigest(std::string(65, 'a'), false);
}

TEST(ReleaseManifestTest, PercentEncodesAllButUnreservedBytes) {
    EXPECT_EQ(PercentEncodeQueryValue("aZ09-._"), "aZ09-._");
    // Encoding goes byte by byte, so the two UTF-8 bytes of one accented letter become %C3%A9.
    EXPECT_EQ(PercentEncodeQueryValue("~/ +&=?\xC3\xA9"), "%7E%2F%20%2B%26%3D%3F%C3%A9");
    // The explicit length keeps the NUL; built from the bare literal, the string would be empty.
    EXPECT_EQ(PercentEncodeQueryValue(std::string("\0", 1)), "%00");
}

}  // namespace
}  // namespace kavo::core
