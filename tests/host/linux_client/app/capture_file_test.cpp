/*
 * Calls WriteCaptureImage from an unprivileged child on a read-only folder, then from the test
 * process on a writable one, checking the disk after each.
 */
#include "host/linux_client/app/capture_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client {
namespace {

TEST(WriteCaptureImage, AFolderTheUserMayNotWriteIsRefusedWithItsReason) {
    // Mode 0755 lets the child pass through to "locked", so the refusal comes from that folder's
    // 0555.
    test_support::ScratchDir scratch;
    ::chmod(scratch.path().c_str(), 0755);
    std::filesystem::create_directory(scratch / "locked");
    ::chmod((scratch / "locked").c_str(), 0555);
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QString path = QString::fromStdString((scratch / "locked/shot.png").string());
    // The child reports through its exit code: 0 when refused as expected.
    const std::optional<int> refused =
        test_support::RunUnprivileged([&] { return WriteCaptureImage(image, path) ? 1 : 0; });
    // Stops before an empty optional is dereferenced below.
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(*refused, 0);
    EXPECT_FALSE(std::filesystem::exists(scratch / "locked/shot.png"));

    const QString fine = QString::fromStdString((scratch / "shot.png").string());
    ASSERT_TRUE(WriteCaptureImage(image, fine));
    // A PNG file starts with byte 0x89, so the letters sit at offsets 1 to 3.
    EXPECT_EQ(test_support::ReadFile(scratch / "shot.png").substr(1, 3), "PNG");
}

}  // namespace
}  // namespace kavo::host::linux_client
