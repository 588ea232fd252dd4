// The user's files of a normal run and of an elevated one: the same operations, carried out in
// this process or by the user-side helper, come out the same; and the helper, running as the
// user, is refused whatever the user is refused.
#include "host/linux_client/app/user_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/io/write_all.h"
#include "tests/host/linux_client/app/app_probe.h"
#include "tests/host/linux_client/app/nobody_helper.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client {
namespace {

namespace fs = std::filesystem;
using testing_probe::RunProbe;

// Not the usual one, so that a folder made 0700 regardless of it shows.
constexpr mode_t kUmask = 027;

// Uses lstat, so a link reports its own mode and not its target's. "none" stands for a path that
// could not be looked at, which keeps a missing file visible in the compared text. The mask keeps
// the set-id and sticky bits too, so four octal digits are enough: a folder made 0777 under the
// umask 027 reads "0750".
std::string Mode(const fs::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return "none";
    char text[8];
    std::snprintf(text, sizeof text, "%04o", unsigned(status.st_mode & 07777));
    return text;
}

// What an outcome says, with the case's own folder written as "F" so both runs read alike.
std::string Said(const UserFileOutcome& outcome, const fs::path& folder) {
    std::string text = outcome.ok ? "ok" : "refused " + outcome.message;
    // Replaces every occurrence, since a message may name more than one path. For the folder
    // "/tmp/s/here2", "refused /tmp/s/here2/a/b: Not a directory" becomes "refused F/a/b: Not a
    // directory". The loop ends because each pass takes out one full path and puts in a single
    // letter.
    for (std::size_t at; (at = text.find(folder.string())) != std::string::npos;)
        text.replace(at, folder.string().size(), "F");
    return text;
}

// Adds to the outcome whether a descriptor came with it and whether the file was reported as
// absent. A success without a descriptor, or a refusal that still carries one, therefore differs
// from the expected text.
std::string Opened(const OpenedUserFile& opened, const fs::path& folder) {
    return Said(opened.outcome, folder) + (opened.fd ? " fd" : "") +
           (opened.missing ? " missing" : "");
}

// One row of the table that both runs work through. A row starts from an empty folder of its own
// in each run, so rows do not depend on each other's order.
struct Operation {
    const char* name;
    // Run as the user in the case's folder before the operation.
    std::function<void(const fs::path& folder)> arrange;
    // Takes the interface, so the same steps run against either implementation. It returns text
    // because in one of the runs it is called in a child process, whose result has to travel back
    // through a pipe.
    std::function<std::string(UserFiles& files, const fs::path& folder)> act;
    // What the act says, in either run.
    std::string expected;
};

// The file gets its mode from the umask of the calling process: under 027 a file planted here is
// 0640.
void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path) << bytes; }

// Built on the first call and kept for the life of the process, so the returned reference stays
// valid. What a row expects is written for the umask 027 and has to be worked out again if kUmask
// changes.
const std::vector<Operation>& Operations() {
    static const std::vector<Operation> operations = {
        {"folders on the way follow the umask, the last one its mode", [](const fs::path&) {},
         [](UserFiles& files, const fs::path& f) {
             // Both levels are new and take the default mode less the umask: 0777 without 027 is
             // 0750.
             const std::string made = Said(files.MakeFolders(f / "a/b"), f);
             // The mode 0700 is meant for the last folder. The parent "p", made on the way, still
             // comes out as 0750.
             const std::string own = Said(files.MakeFolders(f / "p/q", 0700), f);
             return made + " " + Mode(f / "a") + " " + Mode(f / "a/b") + " " + own + " " +
                    Mode(f / "p") + " " + Mode(f / "p/q");
         },
         "ok 0750 0750 ok 0750 0700"},
        {"a folder already there keeps its mode",
         [](const fs::path& f) {
             // The mode is set by chmod because a mode given at creation would pass through the
             // umask. 0711 differs from the 0750 and the 0700 that a newly made folder could have,
             // so a changed mode shows.
             fs::create_directory(f / "a");
             ::chmod((f / "a").c_str(), 0711);
         },
         [](UserFiles& files, const fs::path& f) {
             const std::string made = Said(files.MakeFolders(f / "a", 0700), f);
             return made + " " + Mode(f / "a");
         },
         "ok 0711"},
        {"a file in the way of a folder", [](const fs::path& f) { Write(f / "a", "x"); },
         [](UserFiles& files, const fs::path& f) { return Said(files.MakeFolders(f / "a/b"), f); },
         "refused F/a/b: Not a directory"},
        {"a written file replaces a link at its name, making the folders",
         [](const fs::path& f) {
             Write(f / "target", "kept");
             fs::create_directory(f / "x");
             fs::create_symlink(f / "target", f / "x/f.json");
         },
         [](UserFiles& files, const fs::path& f) {
             // Mode looks at the name itself, and a link on Linux reads 0777. The 0600 therefore
             // shows that a regular file now stands where the link was.
             const std::string linked = Said(files.WriteFile(f / "x/f.json", "{}", 0600), f);
             // Two folder levels are missing here. They come out as 0750, and the 0644 of the file
             // loses the group-write and other bits to the umask: 0644 without 027 is 0640.
             const std::string made = Said(files.WriteFile(f / "y/z/g.json", "[]", 0644), f);
             return linked + " " + Mode(f / "x/f.json") + " " + made + " " + Mode(f / "y") + " " +
                    Mode(f / "y/z/g.json");
         },
         "ok 0600 ok 0750 0640"},
        {"a write that must not make its folder", [](const fs::path&) {},
         [](UserFiles& files, const fs::path& f) {
             // The last argument turns off the making of folders, so the missing parent surfaces
             // as an error on the file's own path.
             return Said(files.WriteFile(f / "missing/f", "x", 0644, false), f);
         },
         "refused F/missing/f: No such file or directory"},
        {"publishing takes a free name only", [](const fs::path& f) { Write(f / "taken", "old"); },
         [](UserFiles& files, const fs::path& f) {
             // The free name gets 0666 without 027, which is 0640. The taken name is refused
             // instead of being replaced, unlike with WriteFile above.
             const std::string fresh = Said(files.PublishNewFile(f / "new", "new", 0666), f);
             const std::string taken = Said(files.PublishNewFile(f / "taken", "x", 0666), f);
             return fresh + " " + Mode(f / "new") + " " + taken;
         },
         "ok 0640 refused F/taken: File exists"},
        {"a unique name in an existing folder", [](const fs::path&) {},
         [](UserFiles& files, const fs::path& f) {
             const UserFileOutcome written = files.WriteUniqueFile(f, "r-", ".txt", "u", 0600);
             const std::string name = written.path.filename().string();
             // Two characters of prefix, six random ones and four of suffix make 12.
             const bool shaped =
                 name.size() == 12 && name.starts_with("r-") && name.ends_with(".txt");
             // The random part is the case's own.
             if (shaped) fs::rename(written.path, f / "r-XXXXXX.txt");
             // The refusal names the folder, the one path the caller gave, and not a generated
             // file name. The rename before it is what lets the two runs' trees compare equal,
             // since each run draws its own random part. A rename leaves the owner as it was, even
             // when root does it.
             const std::string missing =
                 Said(files.WriteUniqueFile(f / "none", "r-", ".txt", "u", 0600), f);
             return Said(written, f) + (shaped ? " shaped " : " misshaped ") +
                    Mode(f / "r-XXXXXX.txt") + " " + missing;
         },
         "ok shaped 0600 refused F/none: No such file or directory"},
        {"opening for writing makes a regular file only",
         [](const fs::path& f) {
             ::mkfifo((f / "fifo").c_str(), 0600);
             Write(f / "old", "old");
         },
         [](UserFiles& files, const fs::path& f) {
             // The FIFO has no reader. A non-blocking open for writing fails on it at once with
             // "No such device or address", while a blocking one would wait for a reader and hang
             // the test.
             const std::string fifo = Opened(files.OpenForWriting(f / "fifo", 0600, 0), f);
             const std::string old =
                 Opened(files.OpenForWriting(f / "old", 0600, kOpenExclusive), f);
             // The folder on the way becomes 0750 and the file 0666 without 027, which is 0640.
             const std::string made = Opened(
                 files.OpenForWriting(f / "sub/new", 0666, kOpenExclusive | kOpenMakeFolders), f);
             return fifo + ", " + old + ", " + made + " " + Mode(f / "sub") + " " +
                    Mode(f / "sub/new");
         },
         "refused F/fifo: No such device or address, refused F/old: File exists, ok fd 0750 "
         "0640"},
        {"opening for reading: a regular file under the cap, and a link only when followed",
         [](const fs::path& f) {
             Write(f / "ten", "0123456789");
             fs::create_symlink(f / "ten", f / "link");
             ::mkfifo((f / "fifo").c_str(), 0600);
         },
         [](UserFiles& files, const fs::path& f) {
             std::string text;
             // The cap is inclusive: ten bytes pass a cap of 10 and are too large for 9. The
             // ten-byte target opens with a cap of 0, so 0 does not limit the size. The link is
             // refused once following is turned off, and the FIFO is refused as not being a
             // regular file. The absent file alone adds "missing".
             for (const auto& [name, cap, follow] :
                  std::vector<std::tuple<const char*, std::uint64_t, bool>>{{"ten", 10, true},
                                                                            {"ten", 9, true},
                                                                            {"link", 0, true},
                                                                            {"link", 0, false},
                                                                            {"fifo", 0, true},
                                                                            {"missing", 0, true}})
                 text += Opened(files.OpenForReading(f / name, cap, follow), f) + "; ";
             // Reads the content at exactly the cap, to show that no byte is lost at the limit.
             const core::FileReadResult read = files.ReadFile(f / "ten", 10);
             return text + read.bytes;
         },
         "ok fd; refused F/ten: File too large; ok fd; refused F/link: Too many levels of "
         "symbolic links; refused F/fifo: Invalid argument; refused F/missing: No such file or "
         "directory missing; 0123456789"},
        {"renaming, and not over a name already there",
         [](const fs::path& f) {
             Write(f / "a", "a");
             Write(f / "b", "b");
         },
         [](UserFiles& files, const fs::path& f) {
             // With the last argument true a taken target name is an error, and the message names
             // the source, "F/a". The source has to survive this refusal, because the next rename
             // moves the same file.
             const std::string taken = Said(files.Rename(f / "a", f / "b", true), f);
             return taken + " " + Said(files.Rename(f / "a", f / "c", true), f);
         },
         "refused F/a: File exists ok"},
        {"the status of a link, and of what it leads to",
         [](const fs::path& f) {
             Write(f / "five", "12345");
             fs::create_symlink(f / "five", f / "link");
         },
         [](UserFiles& files, const fs::path& f) {
             const auto own = files.Status(f / "link");
             // A size of 5 is that of the target's content. A link's own size is the length of the
             // path it holds, so this tells whether the link was followed.
             const auto followed = files.Status(f / "link", true);
             int error = 0;
             // An absent file gives an empty result, and its error number arrives through the
             // pointer: 2 is ENOENT on Linux.
             const auto missing = files.Status(f / "missing", false, &error);
             return std::string(own && S_ISLNK(own->mode) ? "link" : "?") + " " +
                    (followed && S_ISREG(followed->mode) && followed->size == 5 ? "file" : "?") +
                    " " + (missing ? "?" : std::to_string(error));
         },
         "link file 2"},
        {"removing a link, a folder and nothing",
         [](const fs::path& f) {
             Write(f / "target", "kept");
             fs::create_symlink(f / "target", f / "link");
             fs::create_directory(f / "d");
         },
         [](UserFiles& files, const fs::path& f) {
             bool removed = false;
             std::string text = Said(files.RemoveFile(f / "link", &removed), f);
             text += removed ? " removed " : " kept ";
             // A folder is refused with a sentence of its own instead of a system error text.
             text += Said(files.RemoveFile(f / "d"), f) + " ";
             // The flag is still true from the first removal, so "nothing" shows that the call
             // itself sets it to false. Removing an absent file counts as success, and the flag is
             // what tells the two cases apart.
             text += Said(files.RemoveFile(f / "none", &removed), f);
             return text + (removed ? " removed" : " nothing");
         },
         "ok removed refused F/d is a folder; it is not removed ok nothing"},
        {"listing leaves links out, folders in only when asked, and counts every entry",
         [](const fs::path& f) {
             // Three entries in all: a file, a folder and a link. The limits of 3 and 2 below lie
             // on either side of "it fits".
             fs::create_directory(f / "l");
             Write(f / "l/a", "a");
             fs::create_directory(f / "l/d");
             fs::create_symlink(f / "l/a", f / "l/link");
         },
         [](UserFiles& files, const fs::path& f) {
             std::vector<std::string> names;
             for (const fs::path& file :
                  files.ListFiles(f / "l", 3).value_or(std::vector<fs::path>{}))
                 names.push_back(file.filename().string());
             for (const UserFolderEntry& entry :
                  files.ListEntries(f / "l", 3).value_or(std::vector<UserFolderEntry>{}))
                 names.push_back(entry.name + (entry.folder ? "/" : ""));
             // A folder is read in no fixed order, so the names are sorted before they are
             // compared. "a" appears twice because both listings return it; "d/" comes from the
             // second one.
             std::sort(names.begin(), names.end());
             std::string text;
             for (const std::string& name : names) text += name + " ";
             // The limit of 2 is exceeded by the three entries, although just one of them would be
             // listed. For a folder that does not exist, the fallback holds one element, so the
             // final 0 proves an empty list was returned and not an empty optional, which would
             // print 1.
             return text + (files.ListFiles(f / "l", 2) ? "fits" : "too many") + " " +
                    std::to_string(
                        files.ListFiles(f / "none", 2).value_or(std::vector<fs::path>{f}).size());
         },
         "a a d/ too many 0"},
        {"a folder opened for listing",
         [](const fs::path& f) {
             fs::create_directory(f / "d");
             Write(f / "file", "x");
         },
         [](UserFiles& files, const fs::path& f) {
             return Opened(files.OpenFolder(f / "d"), f) + ", " +
                    Opened(files.OpenFolder(f / "file"), f);
         },
         "ok fd, refused F/file: Not a directory"},
    };
    return operations;
}

// The case's folder, the user's, and what came of the operation there.
struct Outcome {
    std::string said;
    // Taken after the operation, so it also catches effects that the act's text does not mention,
    // such as a file left behind.
    testing_probe::TreeState tree;
};

// Both runs of the table happen as the user nobody with the same umask: the in-process one in a
// child that dropped to nobody, the helper's from root through a helper for nobody.
class UserFilesAgreeTest : public ::testing::Test {
  protected:
    // Root is needed to hand folders to nobody and to start processes that drop to that user. The
    // scratch folder is opened to 0755 so that nobody can pass through it to the folders inside.
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "both runs need the user nobody";
        ::chmod(scratch_.path().c_str(), 0755);
        fs::create_directories(home_);
        test_support::HandToUnprivileged(home_);
        // The helper keeps the umask its launcher was started with.
        const mode_t saved = ::umask(kUmask);
        const bool started = testing_probe::StartNobodyHelper(home_);
        ::umask(saved);
        // Checked after the umask is put back: a fatal assertion leaves SetUp at once, and the
        // changed umask would otherwise stay with the tests that follow.
        ASSERT_TRUE(started);
        helper_ = MakeHelperUserFiles();
    }
    // GoogleTest also calls this after SetUp has skipped or failed, so the stop can come when no
    // helper is running.
    void TearDown() override { StopUserFileHelper(); }

    // Made by root and then handed over, because nobody may not create anything directly in the
    // scratch folder. The name must be new for each call within a test.
    fs::path Folder(const std::string& name) {
        const fs::path folder = scratch_ / name;
        fs::create_directory(folder);
        test_support::HandToUnprivileged(folder);
        return folder;
    }

    // Arranges and acts in one child running as nobody, which keeps the dropped rights and the
    // changed umask out of the test process. What the act says comes back through the pipe, and
    // the folder's state is read afterwards from here.
    Outcome InProcess(const Operation& operation, const fs::path& folder) {
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        const std::optional<int> status = test_support::RunUnprivileged([&] {
            ::close(ends[0]);
            ::umask(kUmask);
            operation.arrange(folder);
            const std::string said = operation.act(*MakeInProcessUserFiles(), folder);
            // A text that was not written in full makes the child fail, so a shortened answer is
            // not mistaken for what the operation said.
            return core::WriteAll(ends[1], said).complete ? 0 : 1;
        });
        ::close(ends[1]);
        // The child has already ended here. Its whole text therefore has to fit the pipe's buffer,
        // 64 KiB by default on Linux, or its write would wait for a read that comes only later.
        // The parent's write end must be closed before the loop below, which would otherwise not
        // see the end of the data.
        std::string said;
        char chunk[512];
        for (ssize_t n; (n = ::read(ends[0], chunk, sizeof chunk)) > 0;) said.append(chunk, n);
        ::close(ends[0]);
        EXPECT_EQ(status, 0) << operation.name;
        return {said, testing_probe::StateOf(folder)};
    }

    // Just the arranging happens in a child. The act runs in this process, still root, through the
    // helper started in SetUp. Files that come out as nobody's, with modes cut by 027, thus owe
    // both to the helper, since this process has its own umask back.
    Outcome Helper(const Operation& operation, const fs::path& folder) {
        const std::optional<int> arranged = test_support::RunUnprivileged([&] {
            ::umask(kUmask);
            operation.arrange(folder);
            return 0;
        });
        EXPECT_EQ(arranged, 0) << operation.name;
        const std::string said = operation.act(*helper_, folder);
        return {said, testing_probe::StateOf(folder)};
    }

    // Has to stay above home_, whose initializer uses it: members are initialized in the order
    // they are declared.
    test_support::ScratchDir scratch_;
    const fs::path home_ = scratch_ / "home";
    std::unique_ptr<UserFiles> helper_;
};

TEST_F(UserFilesAgreeTest, EachOperationComesOutTheSameInBothRuns) {
    int n = 0;
    for (const Operation& operation : Operations()) {
        SCOPED_TRACE(operation.name);
        // The two runs of all rows share one scratch folder, so the number keeps their folders
        // apart: "here0" and "helper0" for the first row.
        const std::string id = std::to_string(n++);
        const Outcome here = InProcess(operation, Folder("here" + id));
        const Outcome helper = Helper(operation, Folder("helper" + id));
        // Each run is held against the fixed text as well as against the other, so a mistake that
        // both implementations share still fails.
        EXPECT_EQ(here.said, operation.expected);
        EXPECT_EQ(helper.said, operation.expected);
        EXPECT_EQ(here.tree, helper.tree);
        // In the helper's run the test process is root, so an entry made or replaced outside the
        // helper would show up here with the owner 0.
        for (const auto& [path, state] : helper.tree)
            EXPECT_EQ(std::get<1>(state), test_support::kNobody) << path;
    }
}

// Reports the owner of a link itself and not of its target. A path that cannot be looked at gives
// the largest uid_t value, which matches neither root nor nobody, so the owner checks fail on it.
uid_t OwnerOf(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_uid : static_cast<uid_t>(-1);
}

// A home folder that belongs to "nobody", who plants what the cases name there; root then
// writes for nobody as an elevated run does.
class UserFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "an elevated run needs root";
        ::chmod(scratch_.path().c_str(), 0755);
        std::filesystem::create_directories(home_);
        test_support::HandToUnprivileged(home_);
        // Made after the home was handed over and outside it, so it stays root's. It is the one
        // entry in the folder; the tests count on that when they check that nothing was added.
        scratch_.Write("rootdir/keep", "root's");
        // The user-side helper of an elevated run for nobody, whose home this is.
        ASSERT_TRUE(testing_probe::StartNobodyHelper(home_));
        files_ = MakeHelperUserFiles();
    }
    void TearDown() override { StopUserFileHelper(); }
    // Runs `plant` as the user; false when the child failed.
    static bool AsUser(const std::function<void()>& plant) {
        // An exception is turned into exit status 1 inside the child, so that it does not travel
        // on into the copy of the test program running there. A child that gave no status at all
        // also compares unequal to 0.
        return test_support::RunUnprivileged([&] {
                   try {
                       plant();
                       return 0;
                   } catch (...) {
                       return 1;
                   }
               }) == 0;
    }
    test_support::ScratchDir scratch_;
    const std::filesystem::path home_ = scratch_ / "home";
    std::unique_ptr<UserFiles> files_;
};

TEST_F(UserFileTest, WritesMakeFoldersAndFilesThatBelongToTheUser) {
    // None of the folders on this path exists yet, so the write has to make three levels before
    // the file.
    const auto file = home_ / ".config/KAVO/Task Manager KAVO/settings.json";
    const UserFileOutcome written = files_->WriteFile(file, "{}", 0600);
    ASSERT_TRUE(written.ok) << written.message;
    EXPECT_EQ(test_support::ReadFile(file), "{}");
    for (const char* made : {".config", ".config/KAVO", ".config/KAVO/Task Manager KAVO",
                             ".config/KAVO/Task Manager KAVO/settings.json"}) {
        EXPECT_EQ(OwnerOf(home_ / made), 65534u) << made;
    }
    struct stat status {};
    ASSERT_EQ(::lstat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // Ownership stops at the home: the folder above it is still root's.
    EXPECT_EQ(OwnerOf(scratch_.path()), 0u);

    // A second write replaces the content and leaves no temporary behind.
    ASSERT_TRUE(files_->WriteFile(file, "{\"a\":1}", 0600).ok);
    EXPECT_EQ(test_support::ReadFile(file), "{\"a\":1}");
    // One entry is the settings file itself. A temporary file left by either write would make it
    // two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);

    // A folder of root's on the way is one the user may not write: refused with its path, and
    // nothing is made there.
    std::filesystem::create_directories(home_ / ".cache");
    // Root has just made ".cache", so nobody may enter it but not create "KAVO" in it. The home
    // around it being the user's does not help.
    const UserFileOutcome refused = files_->MakeFolders(home_ / ".cache/KAVO");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, (home_ / ".cache/KAVO").string() + ": Permission denied");
    EXPECT_TRUE(std::filesystem::is_empty(home_ / ".cache"));
}

// The helper works with the user's rights: a link to a folder of root's, or a folder of another
// user's, is one the user may not write, and the refusal names the path asked for.
TEST_F(UserFileTest, APlantedLinkOrForeignFolderIsRefusedAndItsTargetUntouched) {
    const std::filesystem::path rootdir = scratch_ / "rootdir";
    // The two reasons tell where the walk stops: a link leads to a folder that nobody may not
    // write to, while a plain file cannot be passed through at all.
    const struct {
        const char* name;
        std::function<void()> plant;
        const char* reason;
    } cases[] = {
        {"~/.config is a link",
         [&] { std::filesystem::create_directory_symlink(rootdir, home_ / ".config"); },
         ": Permission denied"},
        {"~/.config/KAVO is a link",
         [&] {
             std::filesystem::create_directory(home_ / ".config");
             std::filesystem::create_directory_symlink(rootdir, home_ / ".config/KAVO");
         },
         ": Permission denied"},
        {"~/.config is a file", [&] { std::ofstream(home_ / ".config") << "x"; },
         ": Not a directory"},
    };
    const auto file = home_ / ".config/KAVO/Task Manager KAVO/settings.json";
    for (const auto& c : cases) {
        // Clears what the case before planted. remove_all deletes a link without going into its
        // target, so root's folder outlives the cases that link to it.
        std::filesystem::remove_all(home_ / ".config");
        ASSERT_TRUE(AsUser(c.plant)) << c.name;
        const UserFileOutcome written = files_->WriteFile(file, "{}", 0600);
        EXPECT_FALSE(written.ok) << c.name;
        EXPECT_EQ(written.message, file.string() + c.reason) << c.name;
        const UserFileOutcome made = files_->MakeFolders(file.parent_path());
        EXPECT_FALSE(made.ok) << c.name;
        EXPECT_EQ(made.message, file.parent_path().string() + c.reason) << c.name;
        // The count is still 1, the "keep" file, so neither the write nor the folder request left
        // anything behind the link.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(rootdir), {}), 1) << c.name;
        EXPECT_EQ(OwnerOf(rootdir), 0u) << c.name;
    }

    std::filesystem::remove_all(home_ / ".config");
    std::filesystem::create_directory(home_ / ".config");
    // 1234 is neither root nor nobody, which covers a folder of some third user. The empty folder
    // checked at the end shows that not even "KAVO" was made before the refusal.
    ASSERT_EQ(::chown((home_ / ".config").c_str(), 1234, 1234), 0);
    const UserFileOutcome foreign = files_->WriteFile(file, "{}", 0600);
    EXPECT_EQ(foreign.message, file.string() + ": Permission denied");
    EXPECT_TRUE(std::filesystem::is_empty(home_ / ".config"));
}

TEST_F(UserFileTest, ALinkInPlaceOfTheFileIsReplacedNotFollowed) {
    ASSERT_TRUE(AsUser([&] {
        std::filesystem::create_symlink(scratch_ / "rootdir/keep", home_ / "settings.json");
    }));
    // Succeeds although the link leads to root's file, because replacing a name takes write
    // permission on the folder that holds it, here the user's home.
    ASSERT_TRUE(files_->WriteFile(home_ / "settings.json", "new", 0600).ok);
    EXPECT_FALSE(std::filesystem::is_symlink(home_ / "settings.json"));
    EXPECT_EQ(test_support::ReadFile(home_ / "settings.json"), "new");
    EXPECT_EQ(test_support::ReadFile(scratch_ / "rootdir/keep"), "root's");
    EXPECT_EQ(OwnerOf(scratch_ / "rootdir/keep"), 0u);
}

TEST_F(UserFileTest, UniqueFilesGetAnUnguessableNameAndTheUser) {
    // Made by root and then given mode 01777, like a shared temporary folder: everyone may create
    // files in it, and the sticky bit restricts removing other users' files.
    std::filesystem::create_directories(scratch_ / "tmp");
    ::chmod((scratch_ / "tmp").c_str(), 01777);
    std::set<std::string> names;
    for (int i = 0; i < 3; ++i) {
        const UserFileOutcome written = files_->WriteUniqueFile(
            scratch_ / "tmp", "TaskManager-1-2-", "-sample.txt", "report", 0600);
        ASSERT_TRUE(written.ok) << written.message;
        const std::string name = written.path.filename().string();
        // Six characters stand between prefix and suffix: 16 + 6 + 11 is 33. The prefix is checked
        // separately, because the length alone would also fit a name put together differently.
        EXPECT_EQ(name.size(), std::string("TaskManager-1-2-XXXXXX-sample.txt").size()) << name;
        EXPECT_EQ(name.rfind("TaskManager-1-2-", 0), 0u) << name;
        EXPECT_EQ(OwnerOf(written.path), 65534u);
        EXPECT_EQ(test_support::ReadFile(written.path), "report");
        names.insert(name);
    }
    // The set drops duplicates, so three names left means no two calls produced the same one.
    EXPECT_EQ(names.size(), 3u);
}

TEST_F(UserFileTest, RemovingAndListingInAWalkedFolderNeverFollowALink) {
    const auto data = home_ / "data";
    ASSERT_TRUE(AsUser([&] {
        std::filesystem::create_directories(data / "sub");
        std::ofstream(data / "a.json") << "mine";
        std::filesystem::create_symlink(scratch_ / "rootdir/keep", data / "b.json");
        std::filesystem::create_directory_symlink(scratch_ / "rootdir", home_ / "linked");
    }));
    // Of the three entries, the folder and the link are left out. The link is skipped even though
    // it leads to a regular file the listing could otherwise have named.
    const auto listed = files_->ListFiles(data, 10);
    ASSERT_TRUE(listed.has_value());
    EXPECT_EQ(*listed, std::vector<std::filesystem::path>{data / "a.json"});
    // All three entries count towards the limit of 2, not just the one file returned above. An
    // exceeded limit gives no list instead of a shortened one, and a missing folder below gives an
    // empty list.
    EXPECT_FALSE(files_->ListFiles(data, 2).has_value());
    EXPECT_EQ(files_->ListFiles(home_ / "missing", 10), std::vector<std::filesystem::path>{});

    // The link itself goes; what it leads to stays.
    EXPECT_TRUE(files_->RemoveFile(data / "b.json").ok);
    EXPECT_FALSE(std::filesystem::is_symlink(data / "b.json"));
    EXPECT_FALSE(files_->RemoveFile(data / "sub").ok);
    EXPECT_TRUE(std::filesystem::is_directory(data / "sub"));
    // Removing a file that is already gone succeeds, so callers need not check for it first.
    EXPECT_TRUE(files_->RemoveFile(data / "gone.json").ok);
    EXPECT_TRUE(files_->RemoveFile(data / "a.json").ok);
    EXPECT_FALSE(std::filesystem::exists(data / "a.json"));

    // Through a link to a folder of root's the user may look but not remove.
    const UserFileOutcome refused = files_->RemoveFile(home_ / "linked/keep");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, (home_ / "linked/keep").string() + ": Permission denied");
    EXPECT_EQ(test_support::ReadFile(scratch_ / "rootdir/keep"), "root's");
}

// The settings save of an elevated run goes the same way.
TEST_F(UserFileTest, AnElevatedSettingsSaveRefusesALinkedConfigFolder) {
    ASSERT_TRUE(AsUser([&] {
        std::filesystem::create_directory(home_ / ".config");
        std::filesystem::create_directory_symlink(scratch_ / "rootdir", home_ / ".config/KAVO");
    }));
    const auto file = home_ / ".config/KAVO/Task Manager KAVO/settings.json";
    const QString path = QString::fromStdString(file.string());
    // SUDO_UID and HOME make this an elevated run on behalf of nobody, with the folder planted
    // above as its configuration.
    const auto elevated = RunProbe({QStringLiteral("save-settings"), path},
                                   {{"SUDO_UID", "65534"}, {"HOME", home_.string()}});
    EXPECT_EQ(elevated.out, "saved=0 " + file.string() + ": Permission denied\n") << elevated.err;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch_ / "rootdir"), {}), 1);

    // Removes the link and not the folder it leads to. The second save then makes "KAVO" itself,
    // which is why that folder must belong to the user at the end.
    std::filesystem::remove(home_ / ".config/KAVO");
    const auto fine = RunProbe({QStringLiteral("save-settings"), path},
                               {{"SUDO_UID", "65534"}, {"HOME", home_.string()}});
    // The reason after "saved=1" is empty, which leaves the space before the line's end.
    EXPECT_EQ(fine.out, "saved=1 \n") << fine.err;
    EXPECT_EQ(OwnerOf(file), 65534u);
    EXPECT_EQ(OwnerOf(home_ / ".config/KAVO"), 65534u);
}

}  // namespace
}  // namespace kavo::host::linux_client
