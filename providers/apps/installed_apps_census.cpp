/*
 * Runs one census of installed applications and returns its rows sorted, with a one-line summary.
 * The package sources and desktop entries are all read first; then the package rows are added, and
 * each desktop entry is classified against them. The dpkg inventory belongs to the caller and is
 * carried from one census to the next, while everything else is read afresh. A stop seen after the
 * reading or between entries discards the rows.
 */
#include "providers/apps/installed_apps_census.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "providers/apps/desktop_entry_attribution.h"
#include "providers/apps/desktop_entry_census.h"
#include "providers/apps/flatpak_apps.h"
#include "providers/apps/snap_packages.h"

namespace kavo::providers {

namespace {

InstalledAppCensusResult Cancelled() {
    InstalledAppCensusResult result;
    result.cancelled = true;
    result.summary = kInstalledAppsCancelledText;
    return result;
}

// A user installation's app shadows the system one of the same id.
void DropShadowedFlatpakApps(std::vector<FlatpakApp>& apps) {
    // The user ids are gathered in a pass of their own because a system installation may come
    // before the user's in the list.
    std::set<std::string, std::less<>> userIds;
    for (const FlatpakApp& app : apps) {
        if (app.scope == core::InstallScope::user) {
            userIds.insert(app.id);
        }
    }
    // The filter holds a pointer to the local set, which is fine as it is used only within this
    // call. It passes over user apps, so they are not removed by their own ids.
    std::erase_if(apps, InstalledAppKeyFilter{&userIds});
}

}  // namespace

std::string DescribeInstalledAppSources(bool dpkgValid, bool anyFlatpak, bool anySnap,
                                        std::size_t rows, std::size_t desktopEntries) {
    std::string summary;
    if (dpkgValid) {
        summary += "dpkg, ";
    }
    if (anyFlatpak) {
        summary += "flatpak, ";
    }
    if (anySnap) {
        summary += "snap, ";
    }
    // Desktop entries are named even when there are none. An example: "dpkg, snap, XDG desktop
    // entries: 120 rows (45 desktop entries)".
    summary += "XDG desktop entries: " + std::to_string(rows) + " rows (" +
               std::to_string(desktopEntries) + " desktop entries)";
    return summary;
}

InstalledAppCensusResult CollectInstalledApps(const core::SampleRequest& request,
                                              std::int64_t collectionTimeNs, DpkgInventory& dpkg,
                                              const InstalledAppCensusRoots& roots,
                                              const std::stop_token& stop) {
    core::ValueProvenance provenance;
    provenance.sourceId = "linux.installedApps";
    provenance.generation = request.sequence;
    provenance.sampledAtNs = collectionTimeNs;
    provenance.elapsedNs = request.elapsed;
    provenance.quality = core::ValueQuality::authoritative;

    ReadDpkgInventory(dpkg, roots.dpkgStatusFile, roots.dpkgInfoDirectory, stop);
    std::vector<FlatpakApp> flatpakApps = ReadFlatpakApps(roots.flatpakInstallations, stop);
    // Has to come before the rows are built: the two copies share source and id, and Add would
    // keep whichever came first.
    DropShadowedFlatpakApps(flatpakApps);
    const std::vector<SnapPackage> snaps =
        ReadSnapPackages(roots.snapMountDirectory, roots.snapdSnapsDirectory, stop);
    const std::vector<DesktopApplicationEntry> entries =
        CollectDesktopApplicationEntries(roots.applicationsDirectories, stop);
    // The readers return early with partial results when stopped and do not report it, so this
    // check keeps a partial census from passing as a full one. A dpkg inventory refreshed before
    // the stop stays usable for the next census.
    if (stop.stop_requested()) {
        return Cancelled();
    }

    InstalledAppRowSet rows;
    rows.Reserve(dpkg.packages.size() + flatpakApps.size() + snaps.size() + entries.size());
    // Package rows go in ahead of the desktop entries, since AttachDesktopEntry finds only rows
    // already in the set.
    AppendDpkgRows(rows, dpkg, provenance);
    AppendFlatpakRows(rows, flatpakApps, provenance);

    DesktopEntryAttributionContext context;
    // The context points at the inventory and the app list without owning them, so neither may
    // change until the last entry is classified.
    context.dpkgInventory = &dpkg;
    context.flatpakApps = &flatpakApps;
    context.snapdDesktopDirectory = roots.snapdDesktopApplicationsDirectory;
    std::error_code error;
    std::filesystem::path snapRoot = std::filesystem::canonical(roots.snapMountDirectory, error);
    // Without a snap folder to resolve, the canonical snap root keeps its default value and the
    // census goes on.
    if (!error) {
        context.canonicalSnapRoot = std::move(snapRoot);
    }
    context.programSearchPath = roots.programSearchPath;

    AppendSnapRows(rows, snaps, provenance);
    for (const DesktopApplicationEntry& entry : entries) {
        if (stop.stop_requested()) {
            return Cancelled();
        }
        ClassifyDesktopEntry(rows, entry, context, provenance);
    }

    InstalledAppCensusResult result;
    result.apps = rows.TakeRows();
    // Keys are unique within the set, so the sort needs no stability to give the same order each
    // time.
    std::sort(result.apps.begin(), result.apps.end(), core::InstalledAppKeyLess());
    // The row count and the entry count differ by design: an entry attached to a package's row
    // adds no row, and a package without an entry still has one.
    result.summary = DescribeInstalledAppSources(dpkg.valid, !flatpakApps.empty(), !snaps.empty(),
                                                 result.apps.size(), entries.size());
    return result;
}

}  // namespace kavo::providers
