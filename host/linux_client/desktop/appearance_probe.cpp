/*
 * Asks the user-side helper for one line of text about the desktop user's appearance and turns it
 * into optional values, then into a single integer. The probe checks that asking makes sense, the
 * parser accepts or rejects the line as a whole, and the packer gives each value its own "learned"
 * bit, so that a light scheme stays distinct from no answer.
 */
#include "host/linux_client/desktop/appearance_probe.h"

#include <unistd.h>

#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/app/invoking_user_programs.h"
#include "host/linux_client/app/user_file_helper.h"

namespace kavo::host::linux_client {
namespace {

constexpr std::size_t kProbeReplyLimit = 16;

}  // namespace

AppearanceProbeResult ParseAppearanceProbeReply(std::string_view reply) {
    if (reply.empty() || reply.size() > kProbeReplyLimit) return {};
    const std::size_t blank = reply.find(' ');
    const std::string_view word = reply.substr(0, blank);
    AppearanceProbeResult result;
    if (word == "dark") {
        result.darkColorScheme = true;
    } else if (word == "light") {
        result.darkColorScheme = false;
    } else if (word != "none" && word != "failed") {
        return {};
    }
    // A lone word is a full answer: "light" sets the scheme and leaves contrast empty.
    if (blank == std::string_view::npos) return result;
    const std::string_view rest = reply.substr(blank + 1);
    if (word == "failed") return {};
    if (rest == "high") {
        result.highContrast = true;
    } else if (rest != "normal") {
        // An unknown second word discards the scheme as well. "normal" is accepted but leaves
        // contrast empty, the same as not learned.
        return {};
    }
    return result;
}

AppearanceProbeResult ProbeInvokingUserAppearance(bool commandLineNamesScheme) {
    const InvokingUserInfo& user = InvokingUser();
    if (::geteuid() != 0 || !user.hasValue || commandLineNamesScheme) return {};
    // The user-side helper asks, as the user: no second child is made for it.
    if (UserFileHelperProcessId() <= 0) return {};
    const HelperReply reply =
        AskUserFileHelper(UserFileRequest::appearance, UserRuntimeDirectory(user.userId) + "/bus");
    return reply.ok ? ParseAppearanceProbeReply(reply.text) : AppearanceProbeResult{};
}

std::uint32_t ProbeElevatedColorScheme(bool userChoseScheme) {
    const AppearanceProbeResult result = ProbeInvokingUserAppearance(userChoseScheme);
    std::uint32_t packed = 0;
    // "dark high" packs to 0x01010101, "light normal" to 0x00000100, and an empty result to 0.
    if (result.darkColorScheme) packed |= (*result.darkColorScheme ? 1u : 0u) | (1u << 8);
    if (result.highContrast) packed |= ((*result.highContrast ? 1u : 0u) << 16) | (1u << 24);
    return packed;
}

}  // namespace kavo::host::linux_client
