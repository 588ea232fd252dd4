/*
 * Writes files and links with known content into a scratch directory and checks what the bounded
 * readers make of them. The raw reader returns contents, a completeness flag and an error number;
 * the number readers return an optional value, which is empty when the text is not exactly one
 * number or the file is over their cap. The expected error numbers are Linux errno values, such as
 * 2 for a missing file and 13 for a refused one.
 */
#include "providers/procfs/bounded_readers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;

class BoundedReaders : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = scratch_.path();
        ASSERT_FALSE(dir_.empty());
    }
    test_support::ScratchDir scratch_;

    // The name may contain subdirectories, which are created first. The temporary stream closes at
    // the end of its statement, so the bytes are in the file before a reader opens it, and writing
    // the same name again replaces the old content.
    fs::path Write(const std::string& name, const std::string& bytes) {
        const fs::path path = dir_ / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path dir_;
};

TEST_F(BoundedReaders, CapIsInclusive) {
    const fs::path exact = Write("exact", std::string(100, 'x'));
    const BoundedFileRead ok = ReadBoundedFile(exact, 100);
    EXPECT_TRUE(ok.complete);
    EXPECT_EQ(ok.error, 0);
    EXPECT_EQ(ok.contents.size(), 100U);

    const BoundedFileRead over = ReadBoundedFile(exact, 99);
    EXPECT_FALSE(over.complete);
    EXPECT_EQ(over.error, 75);
    // An oversized file yields no bytes at all, so a caller cannot mistake its first 99 bytes for
    // the whole.
    EXPECT_TRUE(over.contents.empty());
}

TEST_F(BoundedReaders, LargeFilesAcrossManyPiecesAreKeptByteForByte) {
    std::string bytes;
    for (int i = 0; i < 70000; ++i) {
        // Since 7 is odd, the pattern runs through all 256 byte values, including NUL and newline,
        // which text handling could damage.
        bytes.push_back(static_cast<char>(i * 7));
    }
    const fs::path path = Write("big", bytes);
    const BoundedFileRead read = ReadBoundedFile(path, bytes.size());
    ASSERT_TRUE(read.complete);
    EXPECT_EQ(read.contents, bytes);
    EXPECT_EQ(ReadBoundedFile(path, bytes.size() - 1).error, 75);
}

TEST_F(BoundedReaders, EmptyAndMissingFiles) {
    const fs::path empty = Write("empty", "");
    const BoundedFileRead read = ReadBoundedFile(empty, 10);
    EXPECT_TRUE(read.complete);
    EXPECT_EQ(read.error, 0);
    EXPECT_TRUE(read.contents.empty());
    EXPECT_EQ(ReadTrimmedTextFile(empty), "");
    // An empty file is a valid empty text but not a number, so the two readers differ here.
    EXPECT_FALSE(ReadUnsignedFile(empty).has_value());

    const BoundedFileRead missing = ReadBoundedFile(dir_ / "missing", 10);
    EXPECT_FALSE(missing.complete);
    EXPECT_EQ(missing.error, 2);
    EXPECT_EQ(ReadBoundedFile(dir_, 10).error, 5) << "a directory opens but cannot be read";
}

TEST_F(BoundedReaders, NumberAndTextConveniences) {
    EXPECT_EQ(ReadTrimmedTextFile(Write("t", "  hello world \n")), "hello world");
    EXPECT_EQ(ReadUnsignedFile(Write("u", "12345\n")), 12345U);
    EXPECT_FALSE(ReadUnsignedFile(Write("u2", "12 kB\n")).has_value());
    EXPECT_EQ(ReadUnsignedFile(Write("u3", std::string(4095, ' ') + "7")), 7U)
        << "a file of exactly 4096 bytes is within the cap";
    // 4096 spaces and the digit make 4097 bytes, one over the cap, so the number is not returned
    // although it would parse.
    EXPECT_FALSE(ReadUnsignedFile(Write("u4", std::string(4096, ' ') + "7")).has_value());
    EXPECT_EQ(ReadSignedFile(Write("s", "-42000\n")), -42000);
    // A leading minus is accepted, a leading plus is not.
    EXPECT_FALSE(ReadSignedFile(Write("s2", "+5")).has_value());
    EXPECT_FALSE(ReadSignedFile(Write("s3", "5 mV")).has_value());
}

// The long file is read first: bytes left from it in a reused buffer would follow "56" and spoil
// the number. Its 40004 bytes also show that the text reader goes past the 4096 that limit the
// number reader.
TEST_F(BoundedReaders, AShortFileReadAfterALongOneShowsOnlyItsOwnBytes) {
    EXPECT_EQ(ReadTrimmedTextFile(Write("long", std::string(40000, 'x') + "1234")).size(), 40004U);
    EXPECT_EQ(ReadUnsignedFile(Write("short", "56")), 56U);
    EXPECT_EQ(ReadTrimmedTextFile(Write("short", "ab\n")), "ab");
    EXPECT_EQ(ReadBoundedFile(dir_ / "short", 10).contents, "ab\n");
}

TEST_F(BoundedReaders, RuntimeSuspendedStates) {
    Write("a/power/runtime_status", "suspended\n");
    Write("b/power/runtime_status", "suspending");
    Write("c/power/runtime_status", "active\n");
    EXPECT_TRUE(IsRuntimeSuspended(dir_ / "a"));
    // A device on its way into suspend already counts as suspended, while one without a status
    // file does not.
    EXPECT_TRUE(IsRuntimeSuspended(dir_ / "b"));
    EXPECT_FALSE(IsRuntimeSuspended(dir_ / "c"));
    EXPECT_FALSE(IsRuntimeSuspended(dir_ / "none"));
}

TEST_F(BoundedReaders, LinkTargets) {
    const fs::path plain = Write("plain", "x");
    // The target does not exist, which does not matter because the link is read and never
    // followed.
    fs::create_symlink("relative/target", dir_ / "link");
    const LinkTargetRead link = ReadLinkTarget(dir_ / "link");
    EXPECT_EQ(link.error, 0);
    EXPECT_EQ(link.target, "relative/target") << "kept as stored, not resolved";

    const LinkTargetRead notLink = ReadLinkTarget(plain);
    EXPECT_EQ(notLink.error, 22);
    EXPECT_TRUE(notLink.target.empty());
    EXPECT_EQ(ReadLinkTarget(dir_ / "missing").error, 2);
}

TEST_F(BoundedReaders, LinkTargetsUpToTheFirstBufferAreReadWhole) {
    std::string target;
    while (target.size() < 4095) {
        target += "abcdefg/";
    }
    // The loop adds 8 bytes at a time and stops at 4096, so one byte is cut off. With its
    // terminating NUL, 4095 is the longest path Linux accepts.
    target.resize(4095);
    ASSERT_EQ(::symlink(target.c_str(), (dir_ / "long").c_str()), 0);
    const LinkTargetRead read = ReadLinkTarget(dir_ / "long");
    EXPECT_EQ(read.error, 0);
    EXPECT_EQ(read.target, target);
}

TEST_F(BoundedReaders, RefusedFileReportsPermission) {
    const std::string why = test_support::WhyPermissionTestCannotRun();
    if (!why.empty()) {
        GTEST_SKIP() << why;
    }
    // The directory is opened to everyone and the file to its owner only, so the refusal comes
    // from the file and not from the path leading to it.
    const fs::path secret = Write("secret", "x");
    ::chmod(dir_.c_str(), 0755);
    ::chmod(secret.c_str(), 0600);
    // The callback gives 0 only if every condition holds. If it could not be run, the -1 fails the
    // check below as well.
    const int status =
        test_support::RunUnprivileged([&] {
            const BoundedFileRead read = ReadBoundedFile(secret, 10);
            return read.error == 13 && !read.complete && read.contents.empty() ? 0 : 1;
        }).value_or(-1);
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace kavo::providers
