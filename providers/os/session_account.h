#pragma once

#include <cstdint>
#include <string>

#include "core/model/observed_value.h"
#include "core/model/session_snapshot.h"

namespace kavo::providers {
namespace detail {

// The resolved account of a session user; texts are empty when unknown.
struct AccountRecord {
    std::uint32_t userId = 0;
    std::string fullName;
    std::string primaryGroup;
    std::string homeDirectory;
    std::string loginShell;
    bool administrator = false;
};

}  // namespace detail

// Fills the six account figures of a session from a resolved account, each with a copy of
// `provenance`. Unknown texts become notApplicable rather than empty values.
void SetSessionUserId(core::SessionSnapshot& session, const detail::AccountRecord& account,
                      const core::ValueProvenance& provenance);

}  // namespace kavo::providers
