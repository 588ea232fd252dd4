/*
 * Exercises LinuxRemoteStore on real files: what it creates, which folders and files it refuses,
 * and what Load reports in each case. A store is made from a folder, an owner and, when root acts
 * for another user, a helper that does the file work as that user. Save, Load and Erase all
 * concern one state file in that folder, and the tests alter modes, owners or file types beneath
 * the store between calls. Tests that need root skip themselves without it. The last one kills a
 * saving process to check that a save happens completely or not at all.
 */
#include "host/linux_client/remote/linux_remote_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/host/linux_client/app/nobody_helper.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client {
namespace {

namespace fs = std::filesystem;
using core::remote::LoadResult;
using test_support::kNobody;
using test_support::ReadFile;
using test_support::ScratchDir;
using test_support::WriteFile;

// The codes Load returns. Missing means that nothing is stored, rejected that something is there
// but not in a form the store accepts, and failed that the folder was refused or the file could
// not be opened.
constexpr std::int32_t kLoaded = 0;
constexpr std::int32_t kMissing = 1;
constexpr std::int32_t kRejected = 2;
constexpr std::int32_t kFailed = 3;

mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    // lstat does not follow links, so a symbolic link would be judged by itself and not by its
    // target.
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    // Drops the file type and keeps the permission bits together with setuid, setgid and sticky,
    // so a stray special bit would also break the comparison.
    return status.st_mode & 07777;
}

uid_t OwnerOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_uid;
}

// A private state folder holding a state file with the given bytes and mode.
fs::path PrivateStateFile(const ScratchDir& scratch, const std::string& bytes, mode_t mode = 0600) {
    const fs::path folder = scratch / "remote";
    // The umask affects what gets created here, so the modes of folder and file are set explicitly
    // afterwards.
    fs::create_directories(folder);
    ::chmod(folder.c_str(), 0700);
    const fs::path file = folder / "remote-state.json";
    WriteFile(file, bytes);
    ::chmod(file.c_str(), mode);
    return folder;
}

TEST(RemoteStore, MissingFolderIsCreatedPrivateOnSave) {
    ScratchDir scratch;
    const fs::path folder = scratch / "data/kavo/remote";
    LinuxRemoteStore store(folder, CurrentProcessStoreOwner());
    // With no folder at all, Load reports missing and Erase succeeds, and neither creates anything
    // on the way.
    EXPECT_EQ(store.Load().code, kMissing);
    EXPECT_TRUE(store.Erase());
    EXPECT_FALSE(fs::exists(scratch / "data"));

    ASSERT_TRUE(store.Save(R"({"identity":1})"));
    // Save made the missing parents too, and the modes have to come out this strict without any
    // chmod by the test.
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(folder / "remote-state.json"), 0600u);
    EXPECT_EQ(store.Load(), (LoadResult{kLoaded, R"({"identity":1})"}));
    // Only the state file is left behind: the temporary was renamed over it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // An empty state is still a stored state: Load answers with code 0 and no bytes, not with
    // missing.
    ASSERT_TRUE(store.Save(""));
    EXPECT_EQ(fs::file_size(folder / "remote-state.json"), 0u);
    EXPECT_EQ(store.Load(), (LoadResult{kLoaded, ""}));

    // Erase removes the file but leaves the folder, and a second Erase with nothing left to remove
    // succeeds as well.
    EXPECT_TRUE(store.Erase());
    EXPECT_EQ(store.Load().code, kMissing);
    EXPECT_TRUE(store.Erase());
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(RemoteStore, FolderOthersMayEnterIsNeitherReadNorWritten) {
    ScratchDir scratch;
    const fs::path folder = PrivateStateFile(scratch, "old");
    ::chmod(folder.c_str(), 0755);
    LinuxRemoteStore store(folder, CurrentProcessStoreOwner());
    EXPECT_EQ(store.Load().code, kFailed);
    EXPECT_FALSE(store.Save("new"));
    EXPECT_FALSE(store.Erase());
    // The store refuses the folder as it is and does not tighten its mode by itself.
    EXPECT_EQ(ModeOf(folder), 0755u);
    EXPECT_EQ(ReadFile(folder / "remote-state.json"), "old");
}

TEST(RemoteStore, SymlinkedFolderIsRefused) {
    ScratchDir scratch;
    // The target would be accepted under its own path, so the link is the only reason for the
    // refusals below.
    const fs::path real = PrivateStateFile(scratch, "old");
    const fs::path link = scratch / "linked";
    fs::create_directory_symlink(real, link);
    LinuxRemoteStore store(link, CurrentProcessStoreOwner());
    EXPECT_EQ(store.Load().code, kFailed);
    EXPECT_FALSE(store.Save("new"));
    EXPECT_FALSE(store.Erase());
    EXPECT_EQ(ReadFile(real / "remote-state.json"), "old");
}

TEST(RemoteStore, FilesTheStoreWouldNotWriteAreRejected) {
    struct Case {
        const char* name;
        void (*arrange)(const fs::path& file);
    };
    // Every case starts from a file that would load. The mode has to be 0600: 0700 is refused
    // although it gives nothing to other users.
    const Case cases[] = {
        {"readable by others", [](const fs::path& file) { ::chmod(file.c_str(), 0644); }},
        {"executable", [](const fs::path& file) { ::chmod(file.c_str(), 0700); }},
        {"symbolic link to a valid file",
         [](const fs::path& file) {
             const fs::path target = file.parent_path() / "elsewhere.json";
             // The renamed file keeps its content and its 0600 mode, so the rejection is due to
             // the link and not to what it points at.
             fs::rename(file, target);
             fs::create_symlink(target, file);
         }},
        {"folder",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_directory(file);
         }},
        // Must not wait for a writer.
        {"fifo",
         [](const fs::path& file) {
             fs::remove(file);
             ::mkfifo(file.c_str(), 0600);
         }},
    };
    for (const Case& c : cases) {
        ScratchDir scratch;
        const fs::path folder = PrivateStateFile(scratch, "{}");
        c.arrange(folder / "remote-state.json");
        // The folder itself stays acceptable, so the answer is rejected and not failed, and no
        // bytes are handed out with it.
        EXPECT_EQ(LinuxRemoteStore(folder, CurrentProcessStoreOwner()).Load(),
                  (LoadResult{kRejected, ""}))
            << c.name;
    }
}

TEST(RemoteStore, SizeLimitIsOneMebibyte) {
    ScratchDir scratch;
    // Exactly the limit is still allowed; the one byte added further down is what tips it over.
    const std::string largest(kRemoteStateLimit, 'x');
    const fs::path folder = PrivateStateFile(scratch, largest);
    LinuxRemoteStore store(folder, CurrentProcessStoreOwner());
    const LoadResult loaded = store.Load();
    EXPECT_EQ(loaded.code, kLoaded);
    EXPECT_EQ(loaded.bytes, largest);

    // Written past the store, because Save itself refuses this size.
    WriteFile(folder / "remote-state.json", largest + "x");
    EXPECT_EQ(store.Load(), (LoadResult{kRejected, ""}));

    const fs::path fresh = scratch / "fresh/remote";
    EXPECT_FALSE(LinuxRemoteStore(fresh, CurrentProcessStoreOwner()).Save(largest + "x"));
    // The size is checked before anything is created, so a refused save leaves no empty folders
    // behind.
    EXPECT_FALSE(fs::exists(scratch / "fresh"));
    EXPECT_TRUE(LinuxRemoteStore(fresh, CurrentProcessStoreOwner()).Save(largest));
}

TEST(RemoteStore, AnotherAccountsFolderOrFileIsNotTrusted) {
    if (const std::string why = test_support::WhyPermissionTestCannotRun(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    ScratchDir scratch;
    test_support::HandToUnprivileged(scratch.path());
    // A private folder of the unprivileged user holding a state file of root's.
    const fs::path theirs = PrivateStateFile(scratch, "{}");
    // chown does not go into the folder, so the state file inside still belongs to root.
    ASSERT_EQ(::chown(theirs.c_str(), kNobody, kNobody), 0);
    // Root's own private folder, which the unprivileged user may not use.
    const fs::path roots = scratch / "root-remote";
    fs::create_directory(roots);
    ::chmod(roots.c_str(), 0700);

    // An empty text means Load and returns its code; any other text means Save and returns 1 or 0.
    // A refused Save therefore gives 0, the same number as kLoaded, which is why that check below
    // compares with a plain 0.
    const auto unprivileged = [](fs::path folder, std::string_view save) {
        return test_support::RunUnprivileged([folder, save] {
            LinuxRemoteStore store(folder, CurrentProcessStoreOwner());
            return save.empty() ? store.Load().code : store.Save(save) ? 1 : 0;
        });
    };
    EXPECT_EQ(unprivileged(roots, ""), kFailed);
    EXPECT_EQ(unprivileged(roots, "x"), 0);
    // The user cannot even open root's file: a read failure, not nothing stored.
    EXPECT_EQ(unprivileged(theirs, ""), kFailed);
    // Root, loading for that user through the user-side helper, has the user's rights: root's
    // file there is one the user cannot open, as above. Once the user's, it is trusted.
    ASSERT_TRUE(testing_probe::StartNobodyHelper(theirs));
    const std::unique_ptr<UserFiles> helper = MakeHelperUserFiles();
    EXPECT_EQ(LinuxRemoteStore(theirs, {kNobody, kNobody}, *helper).Load(),
              (LoadResult{kFailed, ""}));
    ASSERT_EQ(::chown((theirs / "remote-state.json").c_str(), kNobody, kNobody), 0);
    EXPECT_EQ(LinuxRemoteStore(theirs, {kNobody, kNobody}, *helper).Load(),
              (LoadResult{kLoaded, "{}"}));
    EXPECT_EQ(unprivileged(theirs, ""), kLoaded);
    // Folder and file now both belong to the other user, so root, acting for itself, is refused:
    // being able to read them is not enough.
    EXPECT_EQ(LinuxRemoteStore(theirs, CurrentProcessStoreOwner()).Load().code, kFailed);
    StopUserFileHelper();
}

TEST(RemoteStore, RootSavingForTheInvokingUserHandsEverythingItCreatesOver) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to create files for another user";
    ScratchDir scratch;
    // Root saves through the user-side helper, which makes what it makes as the user.
    ::chmod(scratch.path().c_str(), 0755);
    fs::create_directories(scratch / "home");
    // Only home exists and belongs to the user. The three folders below it are left for Save to
    // create.
    ASSERT_EQ(::chown((scratch / "home").c_str(), kNobody, kNobody), 0);
    ASSERT_TRUE(testing_probe::StartNobodyHelper(scratch / "home"));
    const std::unique_ptr<UserFiles> helper = MakeHelperUserFiles();
    const fs::path folder = scratch / "home/.local/share/remote";
    LinuxRemoteStore store(folder, {kNobody, kNobody}, *helper);
    ASSERT_TRUE(store.Save("state"));
    // Checks every level, because a single folder left to root on the way would lock the user out
    // of managing what lies beneath it.
    for (const fs::path& made :
         {scratch / "home", scratch / "home/.local", scratch / "home/.local/share", folder,
          folder / "remote-state.json"}) {
        EXPECT_EQ(OwnerOf(made), kNobody) << made;
    }
    // The folder above home existed before and must keep its owner.
    EXPECT_EQ(OwnerOf(scratch.path()), 0u);
    EXPECT_EQ(store.Load(), (LoadResult{kLoaded, "state"}));
    ::chmod(scratch.path().c_str(), 0711);
    // The user can read and replace it without root.
    EXPECT_EQ(test_support::RunUnprivileged([folder] {
                  // A store without the helper, running as the user. It reports 0 only if it reads
                  // what root saved and can then replace it.
                  LinuxRemoteStore own(folder, CurrentProcessStoreOwner());
                  return own.Load().bytes == "state" && own.Save("mine") ? 0 : 1;
              }),
              0);
    EXPECT_EQ(store.Load(), (LoadResult{kLoaded, "mine"}));
    StopUserFileHelper();
}

TEST(RemoteStore, SaveKilledHalfwayLeavesOldOrNewBytesWhole) {
    ScratchDir scratch;
    const fs::path folder = scratch / "remote";
    // The two contents differ in letter and length, so a mixture or a shortened file matches
    // neither. At 600 and 700 KiB both are under the one-mebibyte limit and take long enough to
    // write that a kill can land inside a save.
    const std::string first(600 * 1024, 'a');
    const std::string second(700 * 1024, 'b');
    ASSERT_TRUE(LinuxRemoteStore(folder, CurrentProcessStoreOwner()).Save("initial"));
    // The delays spread the kill over different moments, from before the first save to some way
    // into the loop.
    for (const int delayMs : {0, 1, 3, 7, 15, 30}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            LinuxRemoteStore store(folder, CurrentProcessStoreOwner());
            // Saves the two contents in turn until it is killed, so the child never returns into
            // the test runner.
            for (bool odd = false;; odd = !odd) store.Save(odd ? second : first);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(child, SIGKILL);
        int status = 0;
        // Besides collecting the child, this makes sure it has ended, so nothing is written while
        // the parent loads.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const LoadResult loaded = LinuxRemoteStore(folder, CurrentProcessStoreOwner()).Load();
        // Missing would be wrong as well: the old file has to stay in place until the new one
        // takes over its name. The folder is not cleaned between rounds, so later saves and loads
        // also have to cope with whatever a killed save left there.
        ASSERT_EQ(loaded.code, kLoaded) << delayMs;
        EXPECT_TRUE(loaded.bytes == "initial" || loaded.bytes == first || loaded.bytes == second)
            << "after " << delayMs << " ms: " << loaded.bytes.size() << " bytes";
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
