/*
 * Pins how a name is sorted into a scan category and how a category is presented. A table of names
 * goes through both classifiers, once as a file and once as a bundle folder, so a single row shows
 * where the two disagree. The extension helpers and a sample of the fixed colours, patterns and
 * names are then checked by direct calls.
 */
#include "host/linux_client/diskspace/disk_scan_categories.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kavo::host::linux_client::diskspace {
namespace {

using C = DiskScanCategory;

TEST(DiskScanCategories, ClassifiesNamesAndBundleFolders) {
    struct Case {
        const char* name;
        bool executable;
        C file;                   // ClassifyFileName
        std::optional<C> bundle;  // BundleFolderCategory
    };
    // The executable flag decides only where there is no extension: "run" and ".profile" become
    // Applications, while build.sh stays Code and the unknown long extension stays Other. Upper
    // case is accepted in photo.JPG, but not in the versioned library form, so libssl.SO.3 is
    // Other.
    const std::vector<Case> cases = {
        {"photo.JPG", false, C::Media, {}},
        {"clip.WebM", false, C::Media, {}},
        {"archive.tar.gz", false, C::Archives, {}},
        {".profile", false, C::Other, {}},
        {".profile", true, C::Applications, {}},
        {"file.", false, C::Other, {}},
        {"file.", true, C::Applications, {}},
        {"run", true, C::Applications, {}},
        {"README", false, C::Other, {}},
        {"Makefile", false, C::Other, {}},
        {"build.sh", false, C::Code, {}},
        {"build.sh", true, C::Code, {}},
        {"notes.key", false, C::Documents, {}},
        {"main.m", false, C::Code, {}},
        {"libssl.so.3", false, C::System, {}},
        {"libssl.SO.3", false, C::Other, {}},
        {"libc.so", false, C::System, {}},
        {"kernel.ko", false, C::System, {}},
        {"cache.pyc", false, C::System, {}},
        {"data.db", false, C::System, {}},
        {"x.log", false, C::System, {}},
        {"Tool.AppImage", true, C::Applications, {}},
        {"pkg.deb", false, C::Archives, {}},
        {"app.flatpak", false, C::Archives, {}},
        {"x.unknownextensionthatislong", true, C::Other, {}},
        {"Viewer.app", false, C::Applications, C::Applications},
        {"My.Plugin", false, C::Other, C::Applications},
        {"Helper.xpc", false, C::Other, C::Applications},
        {"Driver.kext", false, C::System, C::Applications},
        {"Tools.app", false, C::Applications, C::Applications},
        {"photos", false, C::Other, {}},
        {"src", false, C::Other, {}},
        {".app", false, C::Other, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifyFileName(c.name, c.executable), c.file)
            << c.name << (c.executable ? " (executable)" : "");
        // The two answers are independent: Driver.kext is System as a file and Applications as a
        // folder. An ordinary folder such as src gives no value rather than Other.
        EXPECT_EQ(BundleFolderCategory(c.name), c.bundle) << c.name;
    }
    EXPECT_EQ(LowercaseExtension("Photo.JPG"), "jpg");
    // A leading dot does not start an extension, as with ".app" in the table, which is no bundle.
    EXPECT_EQ(LowercaseExtension(".profile"), "");
    EXPECT_EQ(CategoryForExtension(""), C::Other);
}

TEST(DiskScanCategories, NamesColoursAndPatterns) {
    EXPECT_EQ(CategoryColor(C::Other), QColor(0x66, 0x70, 0x85));
    EXPECT_EQ(CategoryColor(C::Media), QColor(0xFA, 0x5C, 0x5C));
    EXPECT_EQ(CategoryInfo(C::Other).pattern, 0);
    EXPECT_EQ(CategoryInfo(C::System).pattern, 6);
    EXPECT_EQ(CategoryDisplayName(C::Code), QStringLiteral("Code"));
    EXPECT_STREQ(CategoryInfo(C::Applications).name, "Applications");
}

}  // namespace
}  // namespace kavo::host::linux_client::diskspace
