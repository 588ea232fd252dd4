/*
 * Reads an update manifest, picks the newest release above the running one and builds the download
 * page link for it. Parsing checks the document's form, platform and architecture but keeps the
 * artifact and hash as given; these are judged only when the link is built. A release therefore
 * can be read and selected and still yield no link. Selection works on the channel list alone,
 * which parsing fills from the top-level release when no channel supplies one.
 */
#include "core/update/release_manifest.h"

#include <algorithm>

#include "core/json/json_reader.h"
#include "core/text/ascii.h"
#include "core/update/update_site.h"

namespace kavo::core {

namespace {

constexpr std::size_t kMaxArtifactPathBytes = 2048;

// A missing member and one that is not a string both read as empty, so callers cannot tell them
// apart.
std::string ReleaseStringMember(const std::vector<JsonMember>& members, std::string_view key) {
    const JsonValue* value = JsonValue::FindMember(members, key);
    const std::string* text = value ? value->AsString() : nullptr;
    return text ? *text : std::string();
}

// A JSON number contributes its literal text, so 1.2 stays "1.2" and never becomes 1.19999.
std::string ReleaseStringOrNumberMember(const std::vector<JsonMember>& members,
                                        std::string_view key) {
    const JsonValue* value = JsonValue::FindMember(members, key);
    if (!value) return {};
    if (const std::string* text = value->AsString()) return *text;
    if (const std::string* number = value->AsNumber()) return *number;
    return {};
}

// Leaves out '%', '?', '#' and the backslash, so a path cannot hold an escape, a query or a
// fragment.
bool IsReleasePathByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '+' || c == '-' || c == '.' || c == '/' || c == '_';
}

// The artifact as a path on the update site: a full address of the site loses its scheme
// and host; anything else must already be a path.
std::string ReleaseArtifactPath(std::string_view artifact) {
    // Both prefixes end in a slash, so a longer host name that merely begins with the site's host
    // does not match.
    const std::string www = "https://" + UpdateSiteWwwHost() + "/";
    const std::string bare = "https://" + std::string(kUpdateSiteHost) + "/";
    // Cutting one byte less than the prefix keeps its final slash, so the result still begins with
    // "/".
    if (artifact.starts_with(www)) return std::string(artifact.substr(www.size() - 1));
    if (artifact.starts_with(bare)) return std::string(artifact.substr(bare.size() - 1));
    return std::string(artifact);
}

// Works on the path after scheme and host are gone; a full address on another host fails the first
// test because it does not start with a download folder.
bool IsSafeReleasePath(std::string_view path) {
    if (!path.starts_with("/downloads/") && !path.starts_with("/stage/downloads/")) return false;
    // Refusing a final slash also rules out the bare download folder, which the prefix test lets
    // through.
    if (path.size() > kMaxArtifactPathBytes || path.ends_with("/")) return false;
    if (path.find("//") != std::string_view::npos || path.find("/../") != std::string_view::npos ||
        path.find("/./") != std::string_view::npos) {
        return false;
    }
    // The searches above need a slash after the dots, so a dot segment at the very end is tested
    // separately.
    if (path.ends_with("/..") || path.ends_with("/.")) return false;
    for (const char c : path) {
        if (!IsReleasePathByte(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

}  // namespace

// Serves both the manifest's root object and the elements of its channel list. Only the version is
// required; missing build, artifact or hash texts stay empty.
std::optional<ReleaseEntry> ParseReleaseEntry(const JsonValue& object) {
    const std::vector<JsonMember>* members = object.AsObject();
    if (!members) return std::nullopt;
    ReleaseEntry entry;
    entry.version = ReleaseStringOrNumberMember(*members, "version");
    entry.build = ReleaseStringOrNumberMember(*members, "build");
    entry.artifact = ReleaseStringMember(*members, "artifact");
    entry.sha256 = ReleaseStringMember(*members, "sha256");
    const std::optional<ReleaseIdentity> version = ParseReleaseVersion(entry.version);
    if (!version) return std::nullopt;
    const JsonValue* major = JsonValue::FindMember(*members, "major");
    // Without a major member the first version component is used, so "3.2" gives 3. A major that
    // is present but unreadable rejects the entry instead of falling back.
    if (!major) {
        entry.major = version->Major();
        return entry;
    }
    const std::string* literal = major->AsNumber();
    const std::optional<std::uint64_t> value =
        literal ? ParseUnsignedDecimal(*literal) : std::nullopt;
    if (!value) return std::nullopt;
    entry.major = *value;
    return entry;
}

std::optional<ReleaseManifest> ParseReleaseManifest(std::string_view text,
                                                    std::string_view expectedPlatform,
                                                    std::string_view expectedArchitecture) {
    const JsonParseResult parsed = ParseJson(text);
    if (!parsed.value) return std::nullopt;
    const std::vector<JsonMember>* root = parsed.value->AsObject();
    if (!root) return std::nullopt;

    ReleaseManifest manifest;
    // A manifest without this member keeps the default of 1.
    if (const JsonValue* schema = JsonValue::FindMember(*root, "schemaVersion")) {
        const std::string* literal = schema->AsNumber();
        const std::optional<std::uint64_t> value =
            literal ? ParseUnsignedDecimal(*literal) : std::nullopt;
        if (!value || (*value != 1 && *value != 2)) return std::nullopt;
        manifest.schemaVersion = *value;
    }
    manifest.platform = ReleaseStringMember(*root, "platform");
    if (!EqualsIgnoringAsciiCase(manifest.platform, expectedPlatform)) return std::nullopt;
    manifest.architecture = ReleaseStringMember(*root, "architecture");
    // Architecture is compared only when both sides name one, unlike the platform, where a missing
    // member fails against any non-empty expectation.
    if (!expectedArchitecture.empty() && !manifest.architecture.empty() &&
        !EqualsIgnoringAsciiCase(manifest.architecture, expectedArchitecture)) {
        return std::nullopt;
    }

    // The root object may itself be a release. Failure is not fatal yet, because the channels may
    // supply the releases; `latest` then keeps its empty defaults.
    const std::optional<ReleaseEntry> topLevel = ParseReleaseEntry(*parsed.value);
    if (topLevel) manifest.latest = *topLevel;

    if (const JsonValue* channels = JsonValue::FindMember(*root, "channels")) {
        const std::vector<JsonValue>* elements = channels->AsArray();
        // The limit counts all elements, including those skipped later as not being releases.
        if (!elements || elements->size() > kMaxReleaseChannels) return std::nullopt;
        for (const JsonValue& element : *elements) {
            if (!element.AsObject()) return std::nullopt;
            if (std::optional<ReleaseEntry> entry = ParseReleaseEntry(element)) {
                manifest.channels.push_back(std::move(*entry));
            }
        }
    }
    // Reached when the list is absent, empty or held no usable release. The top-level release then
    // stands in, which keeps `channels` from being empty in a returned manifest.
    if (manifest.channels.empty()) {
        if (!topLevel) return std::nullopt;
        manifest.channels.push_back(*topLevel);
    }
    return manifest;
}

std::optional<ReleaseEntry> SelectNewestRelease(const ReleaseManifest& manifest,
                                                const ReleaseIdentity& current) {
    std::optional<ReleaseEntry> kept;
    ReleaseIdentity keptVersion;
    for (const ReleaseEntry& entry : manifest.channels) {
        const std::optional<ReleaseIdentity> version = ParseReleaseVersion(entry.version);
        // A release equal to the running one is not an update, so the comparison is strict.
        if (!version || !(current < *version)) continue;
        // Strict again, so the first of equal versions stays: with 1.2 running and 1.3, 1.4, 1.4.0
        // listed, 1.4 replaces 1.3 and 1.4.0 does not replace 1.4.
        if (!kept || keptVersion < *version) {
            kept = entry;
            keptVersion = *version;
        }
    }
    return kept;
}

std::optional<std::string> BuildReleaseDownloadUrl(const ReleaseEntry& entry,
                                                   std::string_view platform) {
    // The platform must match in exact case here, although the manifest check ignores case. It is
    // one of two plain words from here on and goes into the link without encoding.
    if (platform != "Linux" && platform != "Windows") return std::nullopt;
    if (!ParseReleaseVersion(entry.version)) return std::nullopt;
    const std::string path = ReleaseArtifactPath(entry.artifact);
    if (!IsSafeReleasePath(path)) return std::nullopt;

    std::string url = "https://" + UpdateSiteWwwHost() + "/release-download.html?platform=";
    url += platform;
    url += "&version=" + PercentEncodeQueryValue(entry.version);
    url += "&artifact=" + PercentEncodeQueryValue(path);
    // A hash that is not exactly 64 hexadecimal digits is left out and the link is built without
    // it.
    if (entry.sha256.size() == 64 &&
        std::all_of(entry.sha256.begin(), entry.sha256.end(), IsHexDigit)) {
        url += "&sha256=" + entry.sha256;
    }
    return url;
}

std::string PercentEncodeQueryValue(std::string_view bytes) {
    // The slash is not among the plain bytes, so an artifact path enters the query with each "/"
    // as %2F and each space as %20.
    return EscapeBytesAsHex(bytes, "-._", '%', HexDigitCase::upper);
}

}  // namespace kavo::core
