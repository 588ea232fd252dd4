#include "host/linux_client/desktop/appearance_probe.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/io/write_all.h"
#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/desktop/portal_settings.h"
#include "providers/dbus/sd_bus_binding.h"

namespace kavo::host::linux_client {
namespace {

constexpr std::size_t kProbeReplyLimit = 16;
constexpr int kProbeSchemeTimeoutMs = 700;
constexpr int kProbeContrastTimeoutMs = 200;

// Threads of this process; -1 when the task folder cannot be opened.
int ProbeCountThreads() {
    DIR* folder = ::opendir("/proc/self/task");
    if (!folder) return -1;
    int count = 0;
    while (const dirent* entry = ::readdir(folder)) {
        if (entry->d_name[0] != '.') ++count;
    }
    ::closedir(folder);
    return count;
}

[[noreturn]] void ProbeRunChild(int writeEnd, const InvokingUserInfo& user,
                                const std::vector<gid_t>& groups, const std::string& address) {
    AppearanceProbeReport report;
    if (DropToInvokingUser(user, groups) == 0) {
        ::prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
        sd_bus* bus = nullptr;
        if (::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1) == 0 &&
            providers::SdBusOpenUser(&bus) >= 0) {
            if (const auto scheme =
                    ReadAppearanceSetting(bus, "color-scheme", kProbeSchemeTimeoutMs)) {
                report.schemeCode = *scheme == 1 ? 0 : *scheme == 2 ? 1 : 2;
                const auto contrast =
                    ReadAppearanceSetting(bus, "contrast", kProbeContrastTimeoutMs);
                if (contrast == 0u || contrast == 1u) {
                    report.contrastKnown = true;
                    report.highContrast = *contrast == 1u;
                }
            }
            providers::SdBusUnref(bus);
        }
    }
    core::WriteAll(writeEnd, FormatAppearanceProbeReply(report));
    ::_exit(0);
}

// Reads the child's reply within one second; nothing when it did not end in time.
std::optional<std::string> ProbeReadReply(int readEnd) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(1);
    std::string reply;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() < 1) return std::nullopt;
        pollfd ready{readEnd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) return std::nullopt;
        char buffer[kProbeReplyLimit + 1];
        const ssize_t n = ::read(readEnd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return reply;
        reply.append(buffer, static_cast<std::size_t>(n));
        if (reply.size() > kProbeReplyLimit) return std::nullopt;
    }
}

}  // namespace

std::string FormatAppearanceProbeReply(const AppearanceProbeReport& report) {
    static constexpr const char* kWords[] = {"dark", "light", "none"};
    if (report.schemeCode < 0 || report.schemeCode > 2) return "failed";
    std::string reply = kWords[report.schemeCode];
    if (report.contrastKnown) reply += report.highContrast ? " high" : " normal";
    return reply;
}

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
    if (blank == std::string_view::npos) return result;
    const std::string_view rest = reply.substr(blank + 1);
    if (word == "failed") return {};
    if (rest == "high") {
        result.highContrast = true;
    } else if (rest != "normal") {
        return {};
    }
    return result;
}

AppearanceProbeResult ProbeInvokingUserAppearance(bool commandLineNamesScheme) {
    const InvokingUserInfo& user = InvokingUser();
    const int threads = ProbeCountThreads();
    if (threads < 0) return {};
    if (::geteuid() != 0 || !user.hasValue || threads != 1 || commandLineNamesScheme) return {};
    const std::vector<gid_t> groups = InvokingUserGroups(user);
    const std::string address = "unix:path=/run/user/" + std::to_string(user.userId) + "/bus";
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return {};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return {};
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        ProbeRunChild(pipeEnds[1], user, groups, address);
    }
    ::close(pipeEnds[1]);
    const std::optional<std::string> reply = ProbeReadReply(pipeEnds[0]);
    ::close(pipeEnds[0]);
    if (!reply) ::kill(child, SIGKILL);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return reply ? ParseAppearanceProbeReply(*reply) : AppearanceProbeResult{};
}

std::uint32_t ProbeElevatedColorScheme(bool userChoseScheme) {
    const AppearanceProbeResult result = ProbeInvokingUserAppearance(userChoseScheme);
    std::uint32_t packed = 0;
    if (result.darkColorScheme) packed |= (*result.darkColorScheme ? 1u : 0u) | (1u << 8);
    if (result.highContrast) packed |= ((*result.highContrast ? 1u : 0u) << 16) | (1u << 24);
    return packed;
}

}  // namespace kavo::host::linux_client
