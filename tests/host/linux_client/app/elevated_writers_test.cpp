// Every writer an elevated run can reach, run as root for the user "nobody" whose home holds a
// planted link: at a parent folder, at the writer's own folder, or at the file it writes or
// removes. The link leads to a folder of root's, which must come out exactly as it went in.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "tests/host/linux_client/app/app_probe.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client {
namespace {

namespace fs = std::filesystem;
using testing_probe::RunProbe;
using testing_probe::StateOf;
using testing_probe::TreeState;

// The owner everything in the test home must have, even though the probe runs as root.
constexpr uid_t kUser = test_support::kNobody;

// One row per way an elevated run can write into the home. Both tests walk the same table, so a
// new writer gets the ordinary case and the link cases by adding a row. `parent` must be a leading
// part of `folder`, because Reset works out the path between the two.
struct Writer {
    const char* name;
    // A function and not a fixed list, because the table exists before the fixture has made its
    // scratch folder.
    std::function<QStringList(const fs::path& home, const fs::path& scratch)> arguments;
    // Relative to the home folder: a folder on the way, the writer's own folder, and the file
    // it writes or removes there (null when it makes only the folder or picks the name).
    const char* parent;
    const char* folder;
    const char* file;
    // What the probe prints when the ordinary run succeeds.
    const char* done;
    // What it prints when refused, when the writer's own status is not the walk's sentence.
    const char* refused = nullptr;
    // The writer takes the file away and does not create it: Reset puts one there first, and the
    // ordinary run must leave none.
    bool removes = false;
    // The writer needs its folder to exist already.
    bool needsFolder = false;
    // The exact permission bits expected of the new file; 0 means they are not checked.
    mode_t fileMode = 0;
};

// Taking std::string lets a row mix literals and paths, since a path converts to a string by
// itself on POSIX.
QStringList Args(std::initializer_list<std::string> parts) {
    QStringList list;
    for (const std::string& part : parts) list << QString::fromStdString(part);
    return list;
}

// The trailing fields of a row are positional: after the success text come the refusal text,
// `removes`, `needsFolder` and the file mode. A row that sets a later one has to spell out those
// before it, as the settings row does to reach 0600.
const Writer kWriters[] = {
    {"settings",
     [](const fs::path& home, const fs::path&) {
         return Args({"save-settings", (home / ".config/KAVO/Task Manager KAVO/settings.json")});
     },
     ".config", ".config/KAVO/Task Manager KAVO", "settings.json", "saved=1", nullptr, false, false,
     0600},
    {"settings quarantine",
     [](const fs::path& home, const fs::path&) {
         return Args({"load-settings", (home / ".config/KAVO/Task Manager KAVO/settings.json")});
     },
     ".config", ".config/KAVO/Task Manager KAVO", "settings.json", "quarantined=1", nullptr, true},
    {"settings reset",
     [](const fs::path& home, const fs::path&) {
         return Args({"reset-settings", (home / ".config/KAVO/Task Manager KAVO/settings.json")});
     },
     ".config", ".config/KAVO/Task Manager KAVO", "settings.json", "Cleared", nullptr, true},
    {"screen recording file",
     [](const fs::path& home, const fs::path&) {
         return Args({"record-start", home / "Documents/KAVO/r.webm"});
     },
     "Documents", "Documents/KAVO", "r.webm", "started=1", nullptr, false, true},
    {"autostart toggle",
     [](const fs::path&, const fs::path& scratch) {
         // The entry to toggle lies in the machine folder that SetUp fills, while the result is
         // expected under the same name in the user's autostart folder.
         return Args({"autostart-toggle", (scratch / "machine/x.desktop")});
     },
     ".config", ".config/autostart", "x.desktop", "written=1"},
    {"skins folder opening", [](const fs::path&, const fs::path&) { return Args({"skins-open"}); },
     ".local/share", ".local/share/KAVO/Task Manager KAVO/Skins", nullptr, "opened=1"},
    {"remote state", [](const fs::path&, const fs::path&) { return Args({"remote-save"}); },
     ".local/share", ".local/share/KAVO/Task Manager KAVO/remote", "remote-state.json", "saved=1",
     "saved=0", false, false, 0600},
    {"sample report",
     [](const fs::path& home, const fs::path&) {
         return Args({"sample-report", home / "tmp/r"});
     },
     "tmp", "tmp/r", nullptr, "written=1", nullptr, false, true},
    {"flight trace save", [](const fs::path&, const fs::path&) { return Args({"flight-save"}); },
     "Documents", "Documents/KAVO", nullptr, "saved=1",
     "saved=0 The recording folder could not be created."},
    {"recording folder",
     [](const fs::path&, const fs::path&) { return Args({"recording-folder"}); }, "Documents",
     "Documents/KAVO", nullptr, "made=1"},
    {"System Info export",
     [](const fs::path& home, const fs::path&) {
         return Args({"export-system-info", home / "Documents/sub/info.txt"});
     },
     "Documents", "Documents/sub", "info.txt", "exported=1", nullptr, false, true},
    {"capture",
     [](const fs::path& home, const fs::path&) {
         return Args({"capture", home / "Pictures/sub/c.png"});
     },
     "Pictures", "Pictures/sub", "c.png", "written=1", nullptr, false, true},
};

// Which step of the path to a writer's file is a link: the outermost folder, the writer's own
// folder, the file itself, or none.
enum class Plant { nothing, parentLink, folderLink, fileLink };

const char* PlantName(Plant plant) {
    switch (plant) {
        case Plant::nothing:
            return "ordinary";
        case Plant::parentLink:
            return "parent linked";
        case Plant::folderLink:
            return "folder linked";
        case Plant::fileLink:
            return "file linked";
    }
    return "";
}

// lstat reports on a link itself and not on what it leads to. A missing path gives (uid_t)-1,
// which matches no expected owner, so an ownership check also proves that the path exists.
uid_t OwnerOf(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_uid : static_cast<uid_t>(-1);
}

// Drops the file type and keeps the permission and special bits; a missing path gives 0.
mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Holds one scratch tree with the user's home, root's own home and the folder the links lead to.
// Each case calls Reset, then RunElevated, then compares. Nothing but "machine" and root's home
// carries over between cases.
class ElevatedWritersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "an elevated run needs root";
        ::chmod(scratch_.path().c_str(), 0755);
        fs::create_directories(roothome_);
        ::chmod(roothome_.c_str(), 0700);
        scratch_.Write("machine/x.desktop", "[Desktop Entry]\nName=X\nExec=true\n");
    }

    // A fresh home of the user's and a fresh folder of root's that the links lead to.
    void Reset(const Writer& writer, Plant plant) {
        // remove_all deletes a link itself and does not follow it, so links planted by the
        // previous case go without touching their target.
        fs::remove_all(home_);
        fs::remove_all(rootdir_);
        fs::create_directories(home_);
        test_support::HandToUnprivileged(home_);
        scratch_.Write("rootdir/keep", "root's");
        // Root's copies of what the writer would reach through the link.
        const fs::path behind =
            plant == Plant::parentLink
                ? rootdir_ / fs::path(writer.folder).lexically_relative(writer.parent)
                : rootdir_;
        // A linked file needs just a target to point at; linked folders need the whole path behind
        // them, built below.
        if (plant == Plant::fileLink) {
            scratch_.Write("rootdir/target", "root's target");
        } else if (plant != Plant::nothing) {
            // Makes the path behind the link complete, so a writer that followed it would meet
            // folders and a file it could change. For the settings writer with its parent linked,
            // ".config" leads to rootdir, so root's copy lies at rootdir/KAVO/Task Manager
            // KAVO/settings.json. With the folder linked it lies directly in rootdir.
            fs::create_directories(behind);
            std::ofstream(behind / (writer.file ? writer.file : "keep")) << "root's copy";
        }
        const fs::path parent = home_ / writer.parent;
        const fs::path folder = home_ / writer.folder;
        // Runs as the user, so that the folders and links in the home belong to the user, as they
        // would if the user had made them.
        const bool planted =
            test_support::RunUnprivileged([&] {
                std::error_code error;
                const auto makeFolder = [&](const fs::path& path) {
                    fs::create_directories(path, error);
                    // Climbs from the new folder up to the home, giving each level mode 0700. The
                    // loop stops only at home_ or on an error, so `path` must be the home or lie
                    // below it. For the home itself it does nothing.
                    for (fs::path at = path; !error && at != home_; at = at.parent_path())
                        fs::permissions(at, fs::perms::owner_all, error);
                };
                // The user's own setup of an ordinary home.
                switch (plant) {
                    case Plant::nothing:
                        // Most writers get just the parent and have to create their own folder:
                        // for settings only ".config" exists beforehand. Those that need the
                        // folder, or have something to remove from it, get it ready made.
                        makeFolder(writer.needsFolder || writer.removes ? folder : parent);
                        if (writer.removes && writer.file)
                            std::ofstream(folder / writer.file) << "the user's";
                        break;
                    case Plant::parentLink:
                        // Only the levels above the link are made, because creating a symlink
                        // fails where something already exists.
                        makeFolder(parent.parent_path());
                        fs::create_directory_symlink(rootdir_, parent, error);
                        break;
                    case Plant::folderLink:
                        makeFolder(folder.parent_path());
                        fs::create_directory_symlink(rootdir_, folder, error);
                        break;
                    case Plant::fileLink:
                        // Here every folder is real and belongs to the user; just the last step,
                        // the file name, is a link.
                        makeFolder(folder);
                        if (writer.file)
                            fs::create_symlink(rootdir_ / "target", folder / writer.file, error);
                        break;
                }
                return error ? 1 : 0;
            }) == 0;
        // A failed ASSERT leaves only this function, so the tests ask HasFatalFailure after each
        // call before going on.
        ASSERT_TRUE(planted);
    }

    testing_probe::ProbeRun RunElevated(const Writer& writer) {
        return RunProbe(writer.arguments(home_, scratch_.path()),
                        testing_probe::SudoForNobodyEnvironment(scratch_, roothome_, home_),
                        {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                         "XDG_CONFIG_DIRS", "XDG_DATA_DIRS"});
    }

    void ExpectHomeIsTheUsers(const std::string& what) const {
        testing_probe::ExpectTreeOwnedBy(home_, kUser, what);
    }

    // Must stay the first member: the paths below are initialised from it, and members are set up
    // in order of declaration.
    test_support::ScratchDir scratch_;
    const fs::path home_ = scratch_ / "home";
    const fs::path rootdir_ = scratch_ / "rootdir";
    const fs::path roothome_ = scratch_ / "roothome";
};

TEST_F(ElevatedWritersTest, APlantedLinkIsRefusedAndNothingBehindItChanges) {
    for (const Writer& writer : kWriters) {
        for (Plant plant : {Plant::parentLink, Plant::folderLink, Plant::fileLink}) {
            // Without a fixed file name there is no place to plant the link, and the case would
            // run with none.
            if (plant == Plant::fileLink && !writer.file) continue;
            const std::string what = std::string(writer.name) + ", " + PlantName(plant);
            Reset(writer, plant);
            if (HasFatalFailure()) return;
            // Taken after Reset and right before the run, so any difference afterwards comes from
            // the writer.
            const TreeState before = StateOf(rootdir_);
            const auto run = RunElevated(writer);
            // A refusal is not a failed probe: the status is expected to be 0 and the outcome is
            // read from the output.
            ASSERT_EQ(run.status, 0) << what << "\n" << run.err;
            EXPECT_EQ(StateOf(rootdir_), before) << what << "\n" << run.out << run.err;
            ExpectHomeIsTheUsers(what);
            // The refusal is the kernel's, in the writer's own words; a writer of a named file
            // never reports that it wrote through a link to a folder of root's.
            if (plant == Plant::fileLink || !writer.file || writer.removes) continue;
            // Reached for linked folders of writers that create a named file. The settings writer,
            // for example, must not print "saved=1" here.
            EXPECT_EQ(run.out.find(writer.done), std::string::npos) << what << "\n" << run.out;
        }
    }
}

TEST_F(ElevatedWritersTest, WithoutALinkEachWriterWorksAndWhatItMakesIsTheUsers) {
    for (const Writer& writer : kWriters) {
        Reset(writer, Plant::nothing);
        if (HasFatalFailure()) return;
        const auto run = RunElevated(writer);
        ASSERT_EQ(run.status, 0) << writer.name << "\n" << run.err;
        // Shows that the refusals in the other test come from the links and not from a writer that
        // fails in every home.
        EXPECT_NE(run.out.find(writer.done), std::string::npos) << writer.name << "\n"
                                                                << run.out << run.err;
        const fs::path folder = home_ / writer.folder;
        // Checked by itself because many writers create this folder while running as root, and it
        // must still end up the user's.
        EXPECT_EQ(OwnerOf(folder), kUser) << writer.name;
        ExpectHomeIsTheUsers(writer.name);
        if (!writer.file) continue;
        const fs::path file = folder / writer.file;
        if (writer.removes) {
            // symlink_status does not follow links, so even a dangling link left under the name
            // would count as still there.
            EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << writer.name;
            continue;
        }
        EXPECT_EQ(OwnerOf(file), kUser) << writer.name;
        if (writer.fileMode) {
            EXPECT_EQ(ModeOf(file), writer.fileMode) << writer.name;
        }
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
