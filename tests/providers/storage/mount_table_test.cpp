/*
 * Checks how the kernel's mountinfo table is parsed, filtered and classified. ParseMountInfo and
 * UnescapeMountField work on plain text, and IsLocalMount, HasMountOption and IsPathWithin answer
 * questions about one entry, option list or path. ReadMountInfo is tried on a fixture tree, where
 * it also drops system mounts and replaces a source whose device node is missing, and then on the
 * running machine. Malformed lines and a missing table lead to fewer or no entries, not to a
 * reported error.
 */
#include "providers/storage/mount_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/providers/fixture_machine.h"

namespace kavo::providers {
namespace {

using testing::StorageMachine;

// An empty expected value means that the line must be skipped.
struct LineCase {
    const char* what;
    std::string line;
    std::optional<MountInfoEntry> expected;
};

TEST(MountTable, ParsesEachLineOrSkipsIt) {
    const MountInfoEntry root{"/", "/dev/sda2", "ext4", 8, 2, "rw,errors=remount-ro"};
    // The separator is searched for from the seventh field on, since any number of optional fields
    // may precede it. So in "/ - - - tmpfs" the first dash is the mount point, the second the
    // options and the third the separator, whereas a dash in sixth place makes the line too short.
    // Type and source must follow the separator; super options may be absent. Device numbers must
    // be plain decimal digits that fit 32 bits, with both sides of the colon present.
    const std::vector<LineCase> cases = {
        {"plain", "27 1 8:2 / / rw,relatime - ext4 /dev/sda2 rw,errors=remount-ro", root},
        {"two optional fields",
         "27 1 8:2 / / rw,relatime shared:1 master:4 - ext4 /dev/sda2 rw,errors=remount-ro", root},
        {"runs of spaces", "27  1 8:2 /   / rw,relatime -  ext4 /dev/sda2   rw,errors=remount-ro",
         root},
        {"escapes decoded",
         "40 27 8:17 / /media/My\\040Disk\\134x rw - vfat /dev/sdb\\0401 rw\\011a",
         MountInfoEntry{"/media/My Disk\\x", "/dev/sdb 1", "vfat", 8, 17, "rw\ta"}},
        {"no super options", "40 27 0:50 / /mnt rw - tmpfs tmpfs",
         MountInfoEntry{"/mnt", "tmpfs", "tmpfs", 0, 50, ""}},
        {"largest device numbers", "40 27 4294967295:0 / /mnt rw - ext4 /dev/x rw",
         MountInfoEntry{"/mnt", "/dev/x", "ext4", 4294967295u, 0, "rw"}},
        {"a dash before field 7 is not the separator", "40 27 0:50 / - - - tmpfs none rw",
         MountInfoEntry{"-", "none", "tmpfs", 0, 50, "rw"}},
        {"only the type after the separator", "40 27 0:50 / /mnt rw shared:2 - tmpfs", {}},
        {"no separator", "40 27 0:50 / /mnt rw shared:2 tmpfs tmpfs rw", {}},
        {"too few fields", "40 27 0:50 / /mnt - tmpfs tmpfs", {}},
        {"colon first", "40 27 :50 / /mnt rw - tmpfs tmpfs rw", {}},
        {"colon last", "40 27 0: / /mnt rw - tmpfs tmpfs rw", {}},
        {"no colon", "40 27 050 / /mnt rw - tmpfs tmpfs rw", {}},
        {"sign", "40 27 +0:50 / /mnt rw - tmpfs tmpfs rw", {}},
        {"letter", "40 27 0:5a / /mnt rw - tmpfs tmpfs rw", {}},
        {"over 32 bits", "40 27 4294967296:0 / /mnt rw - tmpfs tmpfs rw", {}},
        {"empty", "", {}},
    };
    for (const LineCase& c : cases) {
        const std::vector<MountInfoEntry> parsed = ParseMountInfo(c.line);
        if (c.expected) {
            ASSERT_EQ(parsed.size(), 1u) << c.what;
            EXPECT_EQ(parsed[0], *c.expected) << c.what;
        } else {
            EXPECT_TRUE(parsed.empty()) << c.what;
        }
    }
    // Lines end at line feeds only; a last line without one counts; a bad line is skipped.
    const std::vector<MountInfoEntry> table = ParseMountInfo(
        "27 1 8:2 / / rw - ext4 /dev/sda2 rw,errors=remount-ro\n\nbad\n"
        "28 1 0:5 / /run rw - tmpfs tmpfs rw\r");
    ASSERT_EQ(table.size(), 2u);
    // The carriage return is neither a line end nor a blank to trim, so it stays in the last
    // field.
    EXPECT_EQ(table[1].superOptions, "rw\r");
}

TEST(MountTable, UnescapesOnlyWholeOctalTriples) {
    // A backslash counts only with three octal digits whose value fits a byte: \400 would be 256
    // and \08 has a digit that is not octal, so both stay as written. Exactly three digits are
    // taken, which makes \1010 the letter A (octal 101) followed by a 0.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a\\040b", "a b"},     {"\\011\\012\\134", "\t\n\\"}, {"a\\04", "a\\04"},
        {"a\\400b", "a\\400b"}, {"a\\08x", "a\\08x"},          {"end\\", "end\\"},
        {"\\1010", "A0"},
    };
    for (const auto& [field, decoded] : cases)
        EXPECT_EQ(UnescapeMountField(field), decoded) << field;
}

// Each entry gets the same device number, so the local or remote verdicts below can rest only on
// type, source and options.
MountInfoEntry Mount(const char* type, const char* source, const char* options = "rw",
                     const char* mountPoint = "/mnt") {
    return MountInfoEntry{mountPoint, source, type, 0, 60, options};
}

TEST(MountTable, TellsLocalFromRemoteMounts) {
    struct Case {
        MountInfoEntry entry;
        bool local;
    };
    // Some types settle the matter whatever the source says: cifs is remote even from /dev/sda1,
    // fuseblk local even from host:/x. For 9p the trans option decides, with tcp and rdma remote
    // and virtio local. The ext4 rows show the source deciding: host:/path and //server are
    // remote, but a colon inside a /dev path, or one with no host before it, is not.
    const std::vector<Case> cases = {
        {Mount("nfs4", "server:/export"), false},
        {Mount("fuse.sshfs", "user@host:"), false},
        {Mount("fuse", "whatever"), false},
        {Mount("fuseblk", "host:/x"), true},
        {Mount("9p", "share", "rw,trans=tcp,port=564"), false},
        {Mount("9p", "share", "rw,trans=rdma"), false},
        {Mount("9p", "host:/share", "rw,trans=virtio"), true},
        {Mount("9p", "share", "rw,xtrans=tcp"), true},
        {Mount("ext4", "host:/export"), false},
        {Mount("ext4", "//server/share"), false},
        {Mount("ext4", "/dev/disk/by-id/odd:/name"), true},
        {Mount("ext4", ":/x"), true},
        {Mount("ext4", "/"), true},
        {Mount("ext4", ""), true},
        {Mount("cifs", "/dev/sda1"), false},
        {Mount("btrfs", "/dev/nvme0n1p2"), true},
        {Mount("tmpfs", "tmpfs"), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsLocalMount(c.entry), c.local)
            << c.entry.fsType << " " << c.entry.source << " " << c.entry.superOptions;
    }
}

TEST(MountTable, MatchesWholeOptionsAndPathComponents) {
    // Options are compared as whole items between commas, so tcpx does not match tcp. Two commas
    // in a row enclose an empty item, which an empty name matches.
    EXPECT_TRUE(HasMountOption("rw,trans=tcp", "trans=tcp"));
    EXPECT_TRUE(HasMountOption("trans=tcp", "trans=tcp"));
    EXPECT_FALSE(HasMountOption("rw,trans=tcpx", "trans=tcp"));
    EXPECT_FALSE(HasMountOption("", "rw"));
    EXPECT_TRUE(HasMountOption("rw,,x", ""));

    // A match must end at a path component, which is why /procs lies outside /proc. The root needs
    // care because it already ends in a slash: /home has no second slash after it.
    EXPECT_TRUE(IsPathWithin("/proc", "/proc"));
    EXPECT_TRUE(IsPathWithin("/proc/sys/fs", "/proc"));
    EXPECT_FALSE(IsPathWithin("/procs", "/proc"));
    EXPECT_FALSE(IsPathWithin("/pro", "/proc"));
    EXPECT_TRUE(IsPathWithin("/home", "/"));
    EXPECT_TRUE(IsPathWithin("/", "/"));
}

TEST(MountTable, LeavesOutSystemMountsAndResolvesMissingDeviceNodes) {
    const StorageMachine machine;
    // The table covers each filter: rootfs goes although it shares the mount point / with the real
    // root, and the mounts at or below /proc, /sys, /dev, /var/run and /var/lock go too. /run
    // stays, and /procs stays because it only begins like /proc.
    machine.Write("proc/self/mountinfo",
                  "1 0 0:1 / / rw - rootfs rootfs rw\n"
                  "20 1 8:2 / / rw - ext4 /dev/root rw\n"
                  "21 20 0:20 / /proc rw - proc proc rw\n"
                  "22 20 0:21 / /sys rw - sysfs sysfs rw\n"
                  "23 20 0:6 / /dev rw - devtmpfs devtmpfs rw\n"
                  "24 23 0:23 / /dev/shm rw - tmpfs tmpfs rw\n"
                  "25 20 0:24 / /var/run rw - tmpfs tmpfs rw\n"
                  "26 20 0:25 / /var/lock/x rw - tmpfs tmpfs rw\n"
                  "27 20 0:26 / /run rw - tmpfs tmpfs rw\n"
                  "28 20 0:27 / /procs rw - tmpfs tmpfs rw\n"
                  "29 20 8:2 /srv /mnt/bind rw - ext4 /dev/root rw\n"
                  "30 20 8:3 / /data rw - ext4 /dev/sda3 rw\n"
                  "31 20 253:1 / /home rw - ext4 /dev/mapper/root rw\n");
    std::filesystem::create_directories(machine.Dev() / "block");
    // Mounts on 8:2 name /dev/root, which has no node here, so the link named after the device
    // number supplies the real one. The expected source is /dev/sda2, not a path inside the
    // fixture. The bind mount has the same number and is resolved the same way.
    std::filesystem::create_symlink("../sda2", machine.Dev() / "block" / "8:2");
    const std::vector<MountInfoEntry> mounts = ReadMountInfo({machine.Proc(), machine.Dev()});
    std::vector<std::string> seen;
    for (const MountInfoEntry& mount : mounts)
        seen.push_back(mount.mountPoint + " " + mount.source);
    EXPECT_EQ(seen, (std::vector<std::string>{"/ /dev/sda2", "/run tmpfs", "/procs tmpfs",
                                              "/mnt/bind /dev/sda2", "/data /dev/sda3",
                                              "/home /dev/mapper/root"}))
        << "sda3 has no node and no /dev/block link: its source stays";

    // Containers often have no /dev/block at all.
    machine.Remove("dev/block");
    // Without the link there is nothing to resolve with, so the kernel's own name is kept and the
    // mount is still listed.
    EXPECT_EQ(ReadMountInfo({machine.Proc(), machine.Dev()}).front().source, "/dev/root");
    machine.Remove("proc/self/mountinfo");
    // A missing table gives an empty list.
    EXPECT_TRUE(ReadMountInfo({machine.Proc(), machine.Dev()}).empty());
}

TEST(MountTableLive, ListsRootAndNoSystemMounts) {
    const std::vector<MountInfoEntry> mounts = ReadMountInfo();
    bool root = false;
    for (const MountInfoEntry& mount : mounts) {
        // Accumulated over the loop, since the position of the root mount in the table is not
        // fixed.
        root = root || mount.mountPoint == "/";
        for (const char* hidden : {"/proc", "/sys", "/dev"}) {
            EXPECT_FALSE(IsPathWithin(mount.mountPoint, hidden)) << mount.mountPoint;
        }
    }
    EXPECT_TRUE(root);
}

}  // namespace
}  // namespace kavo::providers
