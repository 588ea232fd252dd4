/*
 * Exercises how the list of scannable places is built, merged with chosen folders and measured,
 * and also mount point lookup, filesystem type filtering and scan id generation. FakeMachine
 * replaces the mount table, the volume probe and the directory check; its Sources() returns
 * callbacks that read the machine's containers when called, so a test can alter them and build
 * again. Measured() and Mount() fill in table rows, and Keys() reduces targets to their keys so
 * that content and order are compared together.
 */
#include "host/linux_client/diskspace/scan_targets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <limits>
#include <map>
#include <set>

#include "host/linux_client/diskspace/disk_scan_id.h"

namespace kavo::host::linux_client {
namespace {

using providers::MountInfoEntry;

// The available figure is half the free one, which lets a test tell the two apart: Measured(1000,
// 400) has 400 free but 200 available. An empty device means the probe could not name one.
VolumeProbeResult Measured(std::int64_t total, std::int64_t free, const std::string& device,
                           const std::string& name = "", const std::string& root = "") {
    VolumeProbeResult result;
    result.status = VolumeProbeStatus::ready;
    result.figures = {total, free, free / 2, name, root, device};
    return result;
}

// A mount table and a probe that answers from a map by path (unknown paths stay pending).
struct FakeMachine {
    std::vector<MountInfoEntry> mounts;
    std::map<std::string, VolumeProbeResult> volumes;
    std::set<std::string> files;  // mount points that are files, not folders
    std::vector<std::vector<std::string>> probed;

    // The callbacks capture this machine by pointer, so it must outlive the returned sources and
    // stay where it is.
    ScanTargetSources Sources() {
        ScanTargetSources sources;
        sources.readMounts = [this] { return mounts; };
        sources.probe = [this](const std::vector<std::string>& paths, std::chrono::milliseconds) {
            // Recording whole batches lets a test count the probe calls as well as the paths in
            // them.
            probed.push_back(paths);
            std::vector<VolumeProbeResult> results;
            // Answers keep the order of the paths. Checking count() first stops operator[] from
            // inserting an entry for an unknown path.
            for (const std::string& path : paths)
                results.push_back(volumes.count(path) ? volumes[path] : VolumeProbeResult{});
            return results;
        };
        sources.isDirectory = [this](const std::string& path) { return !files.count(path); };
        return sources;
    }
};

MountInfoEntry Mount(const std::string& point, const std::string& source,
                     const std::string& type = "ext4") {
    // The two numbers are the same for every mount, so the tests that tell devices apart do it by
    // the source string.
    return {point, source, type, 8, 1, "rw"};
}

std::vector<QString> Keys(const std::vector<ScanTarget>& targets) {
    std::vector<QString> keys;
    for (const ScanTarget& t : targets) keys.push_back(t.key);
    return keys;
}

// Of ten mounts five survive: /tmp and /net fall to their type, /etc/hosts is a file, /slow stays
// pending and /empty has a total of zero.
TEST(ScanTargetsTest, ListsHomeMeasurableLocalVolumesThenAllDisks) {
    FakeMachine machine;
    machine.mounts = {Mount("/", "/dev/sda1"),
                      Mount("/tmp", "tmpfs", "tmpfs"),
                      Mount("/data", "/dev/sdb1"),
                      Mount("/data-bind", "/dev/sdb1"),
                      Mount("/net", "server:/export", "nfs"),
                      Mount("/etc/hosts", "/dev/sda1"),
                      Mount("/slow", "/dev/sdc1"),
                      Mount("/empty", "/dev/sdd1"),
                      Mount("/a", ""),
                      Mount("/b", "")};
    // Giving /tmp, /net and /etc/hosts good figures proves that they are dropped for their type or
    // for being a file, not for want of a measurement.
    for (const char* path : {"/", "/tmp", "/net", "/etc/hosts", "/a", "/b"})
        machine.volumes[path] = Measured(1000, 400, "");
    machine.volumes["/data"] = Measured(5000, 1000, "", "Data");
    machine.volumes["/data-bind"] = Measured(5000, 1000, "");
    machine.volumes["/empty"] = Measured(0, 0, "");
    machine.files = {"/etc/hosts"};

    const std::vector<ScanTarget> targets = BuildScanTargets(machine.Sources());
    EXPECT_EQ(Keys(targets),
              (std::vector<QString>{"home", "/", "/data", "/data-bind", "/a", "/b", "all-disks"}));
    // The assertion has to stop the test here, because the next line indexes the first batch.
    ASSERT_EQ(machine.probed.size(), 1u) << "one probe for all mounts";
    // Ten mounts less tmpfs and nfs leave eight. /etc/hosts is among them, so being a file does
    // not spare a mount the probe.
    EXPECT_EQ(machine.probed[0].size(), 8u) << "tmpfs and nfs are never probed";
    EXPECT_EQ(targets[0].paths, std::vector<std::string>{QDir::homePath().toStdString()});
    EXPECT_EQ(targets[2].label, "Data");
    EXPECT_EQ(targets[3].label, "/data-bind") << "no volume name: the mount point";
    // /data-bind shares /dev/sdb1 with /data and would be scanned twice, so the earlier mount
    // stands for both. /a and /b have no source to compare and both stay.
    EXPECT_EQ(targets.back().paths, (std::vector<std::string>{"/", "/data", "/a", "/b"}))
        << "one root per device; empty sources count by mount point";

    // The volume map still holds "/" from the first half, so both mounts can be measured and the
    // missing last entry comes from the shared device alone.
    machine.mounts = {Mount("/", "/dev/sda1"), Mount("/again", "/dev/sda1")};
    machine.volumes["/again"] = Measured(1000, 400, "");
    EXPECT_EQ(Keys(BuildScanTargets(machine.Sources())),
              (std::vector<QString>{"home", "/", "/again"}))
        << "one device: no All Disks";
    // Home does not depend on the mount table, so it remains when the table is empty.
    machine.mounts.clear();
    EXPECT_EQ(Keys(BuildScanTargets(machine.Sources())), std::vector<QString>{"home"});
}

TEST(ScanTargetsTest, MergingKeepsExistingChosenFoldersAndTheSelection) {
    QTemporaryDir dir;
    const QString kept = dir.filePath("kept");
    // Just "kept" is created on disk; "gone" never exists, which is what makes the merge drop it.
    ASSERT_TRUE(QDir().mkpath(kept));
    const std::vector<ScanTarget> fresh = {MakeHomeTarget(), {"/", "/", {"/"}}};
    const std::vector<ScanTarget> chosen = {MakeChosenFolderTarget(kept),
                                            MakeChosenFolderTarget(dir.filePath("gone")),
                                            {"/", "/", {"/"}}};
    MergedScanTargets merged = MergeScanTargets(fresh, chosen, kept);
    // The chosen "/" has the key of a fresh target and is not listed a second time.
    EXPECT_EQ(Keys(merged.targets), (std::vector<QString>{"home", "/", kept}));
    EXPECT_EQ(merged.targets.back().label, "kept");
    // The two left are "kept" and "/". A chosen folder stays remembered even when a fresh target
    // already covers its key.
    EXPECT_EQ(merged.chosenFolders.size(), 2u) << "the missing folder is dropped";
    EXPECT_EQ(merged.selectedKey, kept);

    merged = MergeScanTargets(fresh, {}, kept);
    EXPECT_EQ(merged.selectedKey, "home") << "a vanished selection falls back to Home";
    // With no targets at all there is no Home to fall back to, so the selection is empty.
    EXPECT_TRUE(MergeScanTargets({}, {}, "x").selectedKey.isEmpty());
    // The label is normally the last part of the path, as with "kept" above; the root has no such
    // part and shows its whole path.
    EXPECT_EQ(MakeChosenFolderTarget("/").label, "/");
    EXPECT_EQ(FindScanTarget(fresh, "/"), 1);
    // Keys are matched by exact case, and a miss gives -1 rather than a valid index.
    EXPECT_EQ(FindScanTarget(fresh, "Home"), -1);
}

// /a and /a2 share a device and count once; /b has no device name but a root of its own and counts
// separately. The total is therefore 1000 + 3000, and the pending path adds nothing without
// spoiling the rest.
TEST(ScanTargetsTest, CapacityCountsEachDeviceOnceAndSaturates) {
    FakeMachine machine;
    machine.volumes["/a"] = Measured(1000, 400, "/dev/sda1");
    machine.volumes["/a2"] = Measured(1000, 400, "/dev/sda1");
    machine.volumes["/b"] = Measured(3000, 3500, "", "", "/b");
    const TargetCapacity capacity =
        MeasureTargetCapacity({"x", "x", {"/a", "/a2", "/b", "/pending"}}, machine.Sources());
    EXPECT_TRUE(capacity.present);
    EXPECT_EQ(capacity.totalBytes, 4000u);
    // /a uses 1000 - 400 = 600. /b would give 3000 - 3500 = -500, which must become zero before it
    // reaches an unsigned sum.
    EXPECT_EQ(capacity.usedBytes, 600u) << "free above total adds no used bytes";
    EXPECT_EQ(capacity.availableBytes, 200u + 1750u);

    // Three volumes are needed to overflow: two of the largest signed value make 2^64 - 2, which
    // still fits the unsigned total.
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    machine.volumes["/h1"] = Measured(huge, 0, "d1");
    machine.volumes["/h2"] = Measured(huge, 0, "d2");
    machine.volumes["/h3"] = Measured(huge, 0, "d3");
    const TargetCapacity saturated =
        MeasureTargetCapacity({"x", "x", {"/h1", "/h2", "/h3"}}, machine.Sources());
    EXPECT_EQ(saturated.totalBytes, std::numeric_limits<std::uint64_t>::max());
    // When no path could be measured the capacity is marked absent, so a zero total is not
    // mistaken for a real one.
    EXPECT_FALSE(MeasureTargetCapacity({"x", "x", {"/pending"}}, machine.Sources()).present);
}

// An elevated run measures a folder by the volume that holds it, found from the table's words
// alone.
TEST(ScanTargetsTest, TheHoldingMountPointIsTheLongestThePathLiesWithin) {
    const std::vector<MountInfoEntry> mounts = {
        Mount("/", "/dev/sda1"), Mount("/home", "/dev/sda2"), Mount("/home/ann/usb", "/dev/sdb1")};
    // Prefixes count at whole path parts: usb2 is not inside usb, nor homes inside home. Dots are
    // resolved first, so /home/ann/../../srv/data/ becomes /srv/data and belongs to "/". A
    // relative path comes back unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"/home/ann/Documents", "/home"},       {"/home/ann/usb", "/home/ann/usb"},
        {"/home/ann/usb2/x", "/home"},          {"/homes/x", "/"},
        {"/home/ann/../../srv/data/", "/"},     {"/home/ann/usb/../usb/", "/home/ann/usb"},
        {"relative/folder", "relative/folder"},
    };
    for (const auto& [path, volume] : cases)
        EXPECT_EQ(HoldingMountPoint(path, mounts), volume) << path;
    // With no mounts to choose from, the path itself is the answer.
    EXPECT_EQ(HoldingMountPoint("/srv", {}), "/srv");
}

TEST(ScanTargetsTest, FilesystemTypesAndScanIds) {
    // The names are compared whole, so "tmpfs2" below passes although "tmpfs" is refused, and
    // "fuseblk" passes although "fuse.portal" does not.
    for (const char* type : {"tmpfs", "proc", "overlay", "fuse.portal", "tracefs"})
        EXPECT_FALSE(IsMeasurableFilesystemType(type)) << type;
    for (const char* type : {"ext4", "btrfs", "fuseblk", "tmpfs2"})
        EXPECT_TRUE(IsMeasurableFilesystemType(type)) << type;

    // This is the form of a random (version 4) UUID in upper case: the third group starts with 4
    // and the fourth with 8, 9, A or B.
    const QRegularExpression shape(
        "^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$");
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) {
        const std::string id = NewDiskScanId();
        EXPECT_TRUE(shape.match(QString::fromStdString(id)).hasMatch()) << id;
        ids.insert(id);
    }
    // The set swallows duplicates, so a size of 50 means that no id came twice.
    EXPECT_EQ(ids.size(), 50u);
}

}  // namespace
}  // namespace kavo::host::linux_client
