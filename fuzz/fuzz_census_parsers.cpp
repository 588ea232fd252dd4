// fuzz-links: kavo_providers
// Arbitrary text as the files the installed-apps census reads: the dpkg status database, a
// desktop entry, a Flatpak metadata file and a snap's snap.yaml. The first byte picks the
// parser; none may crash, hang or grow without bound on any text.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stop_token>
#include <string>
#include <string_view>

#include "providers/apps/desktop_entry_census.h"
#include "providers/apps/dpkg_inventory.h"
#include "providers/apps/flatpak_apps.h"
#include "providers/os/yaml_scalars.h"

using namespace kavo::providers;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t choice = data[0] % 4;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (choice) {
        case 0: {
            std::istringstream stream{std::string(text)};
            (void)ParseDpkgStatus(stream, text.size());
            break;
        }
        case 1: {
            const std::stop_source never;
            if (const auto group = ReadDesktopEntryGroup(text, never.get_token())) {
                for (const auto& [key, value] : *group) (void)ParseDesktopBoolean(value);
            }
            break;
        }
        case 2:
            (void)ReadFlatpakMetadataVersion(text);
            break;
        default:
            (void)ParseYamlTopLevelScalars(text);
            break;
    }
    return 0;
}
