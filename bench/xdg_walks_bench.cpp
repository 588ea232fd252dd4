// One full autostart run over 2,000 entries and one desktop-entry walk over 4,000, on a
// scratch tree; the last line gives the median of several runs of each.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "providers/apps/desktop_entry_census.h"
#include "providers/apps/xdg_autostart.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kAutostartEntries = 2000;
constexpr int kDesktopEntries = 4000;
constexpr int kRuns = 9;

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string EntryText(int i) {
    return "[Desktop Entry]\nType=Application\nName=Program " + std::to_string(i) +
           "\nComment=A program that does things\nExec=/usr/bin/program-" + std::to_string(i) +
           " %U\nIcon=program\nCategories=Utility;Development;\nX-GNOME-Autostart-enabled=true\n"
           "\n[Desktop Action new]\nName=New window\nExec=/usr/bin/program --new\n";
}

double MedianMs(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

}  // namespace

int main() {
    char pattern[] = "/tmp/kavo-xdg-walks-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path root = pattern;
    std::filesystem::create_directories(root / "user/autostart");
    std::filesystem::create_directories(root / "system/autostart");
    std::filesystem::create_directories(root / "share/applications/kde");
    for (int i = 0; i < kAutostartEntries; ++i) {
        const char* folder = i % 2 == 0 ? "user/autostart" : "system/autostart";
        WriteFile(root / folder / ("entry-" + std::to_string(i) + ".desktop"), EntryText(i));
    }
    for (int i = 0; i < kDesktopEntries; ++i) {
        const char* folder = i % 8 == 0 ? "share/applications/kde" : "share/applications";
        WriteFile(root / folder / ("org.example.App" + std::to_string(i) + ".desktop"),
                  EntryText(i));
    }

    const std::map<std::string, std::string> variables = {
        {"XDG_CONFIG_HOME", (root / "user").string()},
        {"XDG_CONFIG_DIRS", (root / "system").string()},
        {"PATH", "/usr/bin:/bin"}};
    const kavo::providers::EnvironmentLookup environment =
        [&variables](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        return found == variables.end() ? std::nullopt : std::optional(found->second);
    };

    std::vector<double> autostartMs;
    std::vector<double> desktopMs;
    std::size_t items = 0;
    std::size_t entries = 0;
    for (int run = 0; run < kRuns; ++run) {
        bool complete = false;
        auto start = Clock::now();
        items = kavo::providers::CollectXdgAutostartItems(
                    {}, &complete, Clock::now() + std::chrono::seconds(10), environment)
                    .size();
        autostartMs.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        start = Clock::now();
        entries = kavo::providers::CollectDesktopApplicationEntries(
                      {{root / "share/applications", false}}, {})
                      .size();
        desktopMs.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::filesystem::remove_all(root);
    std::printf("autostart_items=%zu autostart_ms=%.2f desktop_entries=%zu desktop_ms=%.2f\n",
                items, MedianMs(autostartMs), entries, MedianMs(desktopMs));
    return 0;
}
