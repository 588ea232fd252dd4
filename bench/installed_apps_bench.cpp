// What a new installed-application census costs the Installed Apps page: 2,000 census entries
// turned into rows and the table refilled, sorted and laid out, on the offscreen platform with
// the page on screen. Each round brings a census with a new stamp, so every round refills; a
// sample with the same census costs one map lookup and is timed once for comparison.
#include <QApplication>
#include <QTableWidget>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/model/system_snapshot.h"
#include "host/linux_client/pages/installed_apps/installed_apps_widget.h"

namespace {

using BenchClock = std::chrono::steady_clock;
using kavo::core::InstalledAppSnapshot;
using kavo::core::ObservedValueStatus;
using kavo::core::SystemSnapshot;

constexpr int kApps = 2000;
constexpr int kRounds = 20;

// Two censuses differ only in their stamp; every other field depends on the index alone. The rows
// therefore hold the same content each round, and the rounds stay comparable.
std::shared_ptr<SystemSnapshot> BenchCensus(std::int64_t stamp) {
    auto snapshot = std::make_shared<SystemSnapshot>();
    snapshot->collectorStatus["installedApps"].status = kavo::core::CapabilityStatus::supported;
    std::vector<InstalledAppSnapshot> records;
    records.reserve(kApps);
    constexpr kavo::core::InstalledAppSource kSources[] = {
        kavo::core::InstalledAppSource::linuxDpkg, kavo::core::InstalledAppSource::linuxFlatpak,
        kavo::core::InstalledAppSource::linuxSnap,
        kavo::core::InstalledAppSource::linuxDesktopEntry};
    for (int i = 0; i < kApps; ++i) {
        InstalledAppSnapshot record;
        record.source = kSources[i % 4];
        record.id = "package-" + std::to_string(i);
        // 7919 shares no factor with 2000, so each number from 0 to 1999 appears once, but out of
        // order: index 1 gives 1919 and index 2 gives 1838. Sorting by name then has real work to
        // do. A kApps that is a multiple of 7919 would make all names equal.
        record.name = "Application " + std::to_string((i * 7919) % kApps);
        record.scope = static_cast<kavo::core::InstallScope>(i % 3 == 0 ? 1 : 0);
        record.command = "/usr/bin/application-" + std::to_string(i) + " %U";
        record.version.status = ObservedValueStatus::valid;
        record.version.value = "1." + std::to_string(i % 17) + ".3-1";
        record.publisher.status = ObservedValueStatus::valid;
        record.publisher.value = "Maintainer " + std::to_string(i % 40) + " <m@example.org>";
        record.sizeBytes.status = ObservedValueStatus::valid;
        // The added 1 keeps the first record's size above zero; index 1 gives 4097.
        record.sizeBytes.value = std::uint64_t(i) * 4096 + 1;
        record.installedAtWallClockNs.status = ObservedValueStatus::valid;
        record.installedAtWallClockNs.value = 1'700'000'000'000'000'000ULL;
        record.hasDesktopEntry.status = ObservedValueStatus::valid;
        record.hasDesktopEntry.value = i % 5 != 0;
        // This is the field that carries the stamp, and it must change from round to round or the
        // timed rounds would no longer bring a new census.
        record.hasDesktopEntry.provenance.sampledAtNs = stamp;
        records.push_back(std::move(record));
    }
    snapshot->installedApps = kavo::core::MakeSharedList(std::move(records));
    return snapshot;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kavo::host::linux_client::InstalledAppsWidget page;
    page.resize(1200, 800);
    page.show();
    page.SetPageActive(true);

    std::vector<std::shared_ptr<SystemSnapshot>> censuses;
    // All 21 censuses are built before the clock starts, so making records is not timed. Index 0
    // serves the warm-up and 1 to 20 the timed rounds.
    for (int round = 0; round <= kRounds; ++round) censuses.push_back(BenchCensus(round + 1));
    page.ApplySnapshot(*censuses[0]);  // warm: first layout, fonts
    QApplication::processEvents();

    const auto start = BenchClock::now();
    for (int round = 1; round <= kRounds; ++round) {
        page.ApplySnapshot(*censuses[std::size_t(round)]);
        // Events are processed inside the timed span, so layout and painting that the refill posts
        // to the event loop are counted too.
        QApplication::processEvents();
    }
    const double refillUs =
        std::chrono::duration<double, std::micro>(BenchClock::now() - start).count() / kRounds;

    constexpr int kSameRounds = 10000;
    const auto sameStart = BenchClock::now();
    // The last timed round already applied this census, so its stamp is not new here. The many
    // repeats make a very short call measurable, and no events are processed.
    for (int i = 0; i < kSameRounds; ++i) page.ApplySnapshot(*censuses.back());
    const double sameUs =
        std::chrono::duration<double, std::micro>(BenchClock::now() - sameStart).count() /
        kSameRounds;

    // The row count is read from the table and printed beside kApps, so a page that shows fewer
    // rows than it was given is noticed. The per-row figure below divides by kApps, not by this
    // count.
    const int shown = page.Table()->rowCount();
    std::printf("refill apps=%d shown_rows=%d mean_us=%.0f\n", kApps, shown, refillUs);
    std::printf("same_census mean_us=%.3f\n", sameUs);
    std::printf("apps=%d refill_us_per_row=%.2f\n", kApps, refillUs / kApps);
    return 0;
}
