/*
 * Finds installed snaps by looking at the file system and turns them into application rows.
 * ReadSnapPackages takes each entry below the mount root, reads the snap.yaml of its current
 * revision, and uses name and revision to find the package file for size and time. AppendSnapRows
 * then makes one row from each record. A missing version, revision or package file leaves that
 * field unset and keeps the snap.
 */
#include "providers/apps/snap_packages.h"

#include <sys/stat.h>

#include <system_error>

#include "providers/apps/census_files.h"
#include "providers/os/yaml_scalars.h"
#include "providers/procfs/bounded_readers.h"

namespace kavo::providers {

namespace {

constexpr std::uint64_t kSnapYamlLimit = 262144;

}  // namespace

std::vector<SnapPackage> ReadSnapPackages(const std::filesystem::path& mountRoot,
                                          const std::filesystem::path& snapsDirectory,
                                          const std::stop_token& stop) {
    std::vector<SnapPackage> snaps;
    std::error_code error;
    std::filesystem::directory_iterator it(
        mountRoot, std::filesystem::directory_options::skip_permission_denied, error);
    // A mount root that cannot be opened gives an empty list, not a failure.
    if (error) {
        return snaps;
    }
    std::size_t listed = 0;
    // The count is raised in the loop header, so entries skipped by continue use up the limit too.
    for (; it != std::filesystem::directory_iterator() && listed < kMaxSnapMountEntries;
         it.increment(error), ++listed) {
        if (error || stop.stop_requested()) {
            break;
        }
        const std::filesystem::path& entry = it->path();
        const std::filesystem::path yamlPath = entry / "current" / "meta" / "snap.yaml";
        const BoundedFileRead yaml = ReadBoundedFile(yamlPath, kSnapYamlLimit);
        // Entries that are not snaps, having no current/meta/snap.yaml, drop out here.
        if (!yaml.complete) {
            continue;
        }
        SnapPackage snap;
        const auto scalars = ParseYamlTopLevelScalars(yaml.contents);
        if (const auto version = scalars.find("version"); version != scalars.end()) {
            snap.version = version->second;
        }
        snap.name = entry.filename().string();
        const LinkTargetRead current = ReadLinkTarget(entry / "current");
        if (current.error == 0) {
            // Only the last path component counts, so the targets "42" and "/snap/demo/42" both
            // give "42".
            snap.revision = std::filesystem::path(current.target).filename().string();
        }
        if (!snap.revision.empty()) {
            // Name "demo" and revision "42" give "demo_42.snap".
            const std::filesystem::path file =
                snapsDirectory / (snap.name + "_" + snap.revision + ".snap");
            struct stat status {};
            if (::stat(file.c_str(), &status) == 0 && status.st_size >= 0) {
                snap.snapFileBytes = static_cast<std::uint64_t>(status.st_size);
                snap.stamp = FileModifiedWallClockNs(file);
            }
        }
        // Zero means no time yet: the revision was unknown, the package file could not be
        // examined, or its time came back as zero.
        if (snap.stamp == 0) {
            snap.stamp = FileModifiedWallClockNs(yamlPath);
        }
        snaps.push_back(std::move(snap));
    }
    return snaps;
}

void AppendSnapRows(InstalledAppRowSet& rows, const std::vector<SnapPackage>& snaps,
                    const core::ValueProvenance& provenance) {
    for (const SnapPackage& snap : snaps) {
        core::InstalledAppSnapshot row =
            MakePackageRow(core::InstalledAppSource::linuxSnap, snap.name,
                           core::InstallScope::machine, snap.version, snap.stamp, provenance);
        if (snap.snapFileBytes) {
            SetCountFigure(row.sizeBytes, *snap.snapFileBytes, provenance);
        }
        rows.Add(std::move(row));
    }
}

}  // namespace kavo::providers
