#pragma once

#include <string>
#include <string_view>

namespace kavo::core {

// The host of the maker's update service. Manifests are fetched from, and download links
// point at, its "www." form; artifacts may name either form.
inline constexpr std::string_view kUpdateSiteHost = "kavo-task-manager.org";

inline std::string UpdateSiteWwwHost() { return "www." + std::string(kUpdateSiteHost); }

}  // namespace kavo::core
