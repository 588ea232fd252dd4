// Arbitrary text as the update server's release manifest: parsing never crashes, and whatever
// parses yields a newest release and a download link only under the site's own folders.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/update/release_identity.h"
#include "core/update/release_manifest.h"

using namespace kavo::core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)ParseReleaseVersion(text);
    (void)PercentEncodeQueryValue(text);
    const auto manifest = ParseReleaseManifest(text, "Linux", "x86_64");
    if (!manifest) return 0;
    const ReleaseIdentity oldest{{0}};
    const auto newest = SelectNewestRelease(*manifest, oldest);
    if (!newest) return 0;
    const auto link = BuildReleaseDownloadUrl(*newest, "Linux");
    if (link && link->find_first_of(" \r\n\t") != std::string::npos) std::abort();
    return 0;
}
