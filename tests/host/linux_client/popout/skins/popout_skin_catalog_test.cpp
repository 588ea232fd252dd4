/*
 * Tests how BuildPopoutSkinCatalog joins the shipped skins with those of a user folder: which
 * entries count, which one keeps an id, what order they take and what problem lines they leave.
 * The tests write skin documents and pictures into a scratch folder, build a catalogue from it and
 * look skins up with WithId, which gives null where the catalogue's own Find would fall back. Find
 * and NormalizePopoutSkinId are tested on hand-made input. The elevated tests need root and start
 * a probe process with sudo's variable set, then read its output and the ownership of the folders
 * it makes.
 */
#include "host/linux_client/popout/skins/popout_skin_catalog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QLocale>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/host/linux_client/app/app_probe.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client {
namespace {

namespace fs = std::filesystem;
using testing_probe::RunProbe;

QString PathText(const fs::path& path) { return QString::fromStdString(path.string()); }

// `extra` goes in as raw JSON and must start with its own comma. Id and name are not escaped, so
// they may hold no quote or backslash. The id a and name B give {"format":1,"id":"a","name":"B"}.
std::string SkinDocument(const std::string& id, const std::string& name,
                         const std::string& extra = {}) {
    return R"({"format":1,"id":")" + id + R"(","name":")" + name + "\"" + extra + "}";
}

std::string LogoSkin(const std::string& id, const std::string& file) {
    return SkinDocument(id, id, R"(,"header":{"logo":{"file":")" + file + R"("}})");
}

// Creates missing parent folders first, since saving does not. The ASSERT only leaves this helper:
// the calling test goes on, with the failure recorded.
void WritePng(const fs::path& path, int width, int height) {
    fs::create_directories(path.parent_path());
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(PathText(path), "PNG")) << path;
}

std::vector<std::string> Ids(const PopoutSkinCatalog& catalog) {
    std::vector<std::string> ids;
    for (const LinuxPopoutSkin& entry : catalog.skins) ids.push_back(entry.skin.id);
    return ids;
}

// Exact match on the id, null when absent. The pointer goes into `catalog.skins`, so the catalogue
// must outlive it.
const LinuxPopoutSkin* WithId(const PopoutSkinCatalog& catalog, const std::string& id) {
    for (const LinuxPopoutSkin& entry : catalog.skins) {
        if (entry.skin.id == id) return &entry;
    }
    return nullptr;
}

PopoutSkinCatalog BuildWithUserFolder(const fs::path& folder) {
    return BuildPopoutSkinCatalog(QString::fromLatin1(kResourceSkinFolder), PathText(folder));
}

// In order of the skins' names, not their ids: com.kavo.console is named Default and so comes
// between Classic and Heritage.
const std::vector<std::string> kShippedIds = {
    "classic", "com.kavo.console", "com.kavo.heritage", "mediaPlayer", "retro", "com.kavo.traces"};

TEST(PopoutSkinCatalogTest, WithoutUserSkinsTheBuiltInComesFirstThenTheShippedSkinsByName) {
    test_support::ScratchDir scratch;
    // An empty folder, one that does not exist and no path at all must give the same catalogue,
    // without a problem line.
    for (const fs::path& folder : {scratch.path(), scratch / "missing", fs::path()}) {
        const PopoutSkinCatalog catalog = BuildWithUserFolder(folder);
        EXPECT_EQ(Ids(catalog), kShippedIds) << folder;
        QStringList names;
        for (const LinuxPopoutSkin& entry : catalog.skins)
            names << QString::fromStdString(entry.skin.name);
        EXPECT_EQ(names,
                  (QStringList{"Classic", "Default", "Heritage", "Media", "Retro", "Traces"}));
        EXPECT_TRUE(catalog.problems.isEmpty());
    }

    const PopoutSkinCatalog catalog = BuildWithUserFolder(scratch.path());
    const LinuxPopoutSkin& heritage = *WithId(catalog, "com.kavo.heritage");
    ASSERT_TRUE(heritage.logoPicture);
    EXPECT_EQ(heritage.logoPicture->size(), QSize(32, 32));
    EXPECT_EQ(heritage.skin.logo->width, 16.0F);
    EXPECT_EQ(heritage.skin.titleText, "Task Manager");
    // The logo is pixel art in 2 x 2 blocks from six colours on a transparent ground.
    const QImage logo = heritage.logoPicture->convertToFormat(QImage::Format_ARGB32);
    const std::vector<QRgb> palette = {0xFF808080, 0xFFC0C0C0, 0xFFFFFFFF,
                                       0xFF000000, 0xFF00FF00, 0xFF000080};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = logo.pixel(x, y);
            EXPECT_TRUE(qAlpha(pixel) == 0 ||
                        std::find(palette.begin(), palette.end(), pixel) != palette.end())
                << x << "," << y;
            // Clearing the lowest bit finds the block's top left pixel: (5, 7) is compared with
            // (4, 6).
            EXPECT_EQ(pixel, logo.pixel(x & ~1, y & ~1)) << x << "," << y;
        }
    }
    for (const LinuxPopoutSkin& entry : catalog.skins) {
        // Comparing addresses works because `heritage` refers into this same vector.
        if (&entry != &heritage) {
            EXPECT_FALSE(entry.logoPicture) << entry.skin.id;
        }
    }

    // A few values from each shipped document, read as users' documents are.
    const core::PopoutSkin& console = WithId(catalog, "com.kavo.console")->skin;
    EXPECT_EQ(console.meterStyle, core::SkinMeterStyle::rows);
    EXPECT_EQ(console.meterColumns, 2);
    EXPECT_EQ(console.quadrants.size(), 6u);
    const core::PopoutSkin& traces = WithId(catalog, "com.kavo.traces")->skin;
    EXPECT_EQ(traces.meterStyle, core::SkinMeterStyle::graph);
    EXPECT_EQ(traces.graphHeight, 44.0F);
    EXPECT_EQ(traces.channels[0].unlit, core::SkinRgba(0x4FD1C51F));
    const core::PopoutSkin& media = WithId(catalog, "mediaPlayer")->skin;
    EXPECT_EQ(media.quadrants, core::PopoutSkin{}.quadrants);
    EXPECT_TRUE(media.tileGloss);
    const core::PopoutSkin& retro = WithId(catalog, "retro")->skin;
    EXPECT_TRUE(retro.meterUsesPositionalPalette);
    EXPECT_EQ(retro.rowFont.design, core::SkinFontDesign::monospaced);
    EXPECT_EQ(retro.rowFont.weight, core::SkinFontWeight::regular);
    EXPECT_EQ(heritage.skin.meterStyle, core::SkinMeterStyle::vertical);
    EXPECT_EQ(heritage.skin.meterSplit, 2);
    EXPECT_EQ(heritage.skin.meterGround, core::SkinRgba(0x000000FF));
}

// One entry per way a user skin can fail; the lines come in listing order, ignoring case.
TEST(PopoutSkinCatalogTest, UserFolderProblemsAreOneLinePerSkin) {
    test_support::ScratchDir scratch;
    const fs::path user = scratch / "Skins";
    // A repeat is judged by id: the names here differ from the shipped ones, yet both files are
    // refused and the shipped skins stay.
    scratch.Write("Skins/Classic.kavoskin", SkinDocument("classic", "Mine"));
    scratch.Write("Skins/Retro.kavoskin", SkinDocument("retro", "Retro again"));
    // Dup1 is listed before dup2 when case is ignored, so it keeps the id `mine`.
    scratch.Write("Skins/Dup1.kavoskin", SkinDocument("mine", "First"));
    scratch.Write("Skins/dup2.kavoskin", SkinDocument("mine", "Second"));
    scratch.Write("Skins/Bad.json", "{\"format\":1,");
    scratch.Write("Skins/Future.kavoskin", R"({"format":2,"id":"future","name":"Future"})");
    scratch.Write("Skins/NoName.kavoskin", R"({"format":1,"id":"noname"})");
    const std::string exact = SkinDocument("exact", "Exact");
    // Trailing spaces keep the JSON valid while they bring the file to 262144 bytes, the largest
    // size that loads; one byte more is refused. Both files carry the same id, yet Huge's line
    // speaks of reading and not of a repeat, so the size counts before the id.
    scratch.Write("Skins/Exact.kavoskin", exact + std::string(262144 - exact.size(), ' '));
    scratch.Write("Skins/Huge.kavoskin", exact + std::string(262145 - exact.size(), ' '));
    scratch.Write("Skins/Empty.kavoskin/readme.txt", "no document here");
    scratch.Write("elsewhere/skin.json", SkinDocument("linked", "Linked"));
    fs::create_directories(user / "Folder.kavoskin");
    // A linked skin.json inside a real folder costs a problem line, while the linked file and the
    // linked folder below are passed over in silence. `linked` loads in none of these ways.
    fs::create_symlink(scratch / "elsewhere/skin.json", user / "Folder.kavoskin/skin.json");
    fs::create_symlink(scratch / "elsewhere/skin.json", user / "Link.kavoskin");
    fs::create_directory_symlink(scratch / "elsewhere", user / "LinkedFolder.kavoskin");
    scratch.Write("Skins/Wide.kavoskin/skin.json", LogoSkin("wide", "wide.png"));
    // 4097 x 1 is few pixels, so it is the length of the side that is refused. Further down, 2048
    // x 2048 loads and one more row, 2048 x 2049, does not.
    WritePng(user / "Wide.kavoskin/wide.png", 4097, 1);
    scratch.Write("Skins/Tall.kavoskin/skin.json",
                  SkinDocument("tall", "Tall",
                               R"(,"header":{"logo":{"file":"logo.png"}},)"
                               R"("surfaces":{"windowImage":{"file":"tall.png"}})"));
    WritePng(user / "Tall.kavoskin/logo.png", 16, 16);
    WritePng(user / "Tall.kavoskin/tall.png", 2048, 2049);
    scratch.Write("Skins/Square.kavoskin/skin.json", LogoSkin("square", "square.png"));
    WritePng(user / "Square.kavoskin/square.png", 2048, 2048);

    const PopoutSkinCatalog catalog = BuildWithUserFolder(user);
    // `dup2` stands between Classic and Empty, where byte order would put it last. Tall and Wide
    // have a line although they load; Exact, Dup1, Square and the two links at the top level have
    // none.
    EXPECT_EQ(catalog.problems, (QStringList{
                                    "Bad.json — is not a valid skin",
                                    "Classic.kavoskin — repeats an existing skin name",
                                    "dup2.kavoskin — repeats an existing skin name",
                                    "Empty.kavoskin — has no readable skin.json",
                                    "Folder.kavoskin — has no readable skin.json",
                                    "Future.kavoskin — was written for another version",
                                    "Huge.kavoskin — could not be read",
                                    "NoName.kavoskin — is not a valid skin",
                                    "Retro.kavoskin — repeats an existing skin name",
                                    "Tall.kavoskin — has a picture too large to display",
                                    "Wide.kavoskin — has a picture too large to display",
                                }));
    for (const char* id : {"exact", "mine", "tall", "wide", "square"})
        EXPECT_TRUE(WithId(catalog, id)) << id;
    for (const char* id : {"future", "linked", "noname"}) EXPECT_FALSE(WithId(catalog, id)) << id;
    EXPECT_EQ(WithId(catalog, "mine")->skin.name, "First");
    EXPECT_EQ(WithId(catalog, "classic")->skin.name, "Classic");
    EXPECT_EQ(WithId(catalog, "retro")->skin.name, "Retro");
    // A too-large picture costs only itself.
    EXPECT_FALSE(WithId(catalog, "wide")->logoPicture);
    EXPECT_FALSE(WithId(catalog, "tall")->windowArtPicture);
    EXPECT_TRUE(WithId(catalog, "tall")->logoPicture);
    ASSERT_TRUE(WithId(catalog, "square")->logoPicture);
    EXPECT_EQ(WithId(catalog, "square")->logoPicture->size(), QSize(2048, 2048));
}

TEST(PopoutSkinCatalogTest, OnlyTheFirstSixtyFourEntriesAreExamined) {
    test_support::ScratchDir scratch;
    // These use up places although they are no skins: 5 + 59 = 64, so skins 0 to 58 get in and 59
    // to 64 do not.
    for (int i = 0; i < 5; ++i) scratch.Write("a" + std::to_string(i) + ".txt", "not a skin");
    for (int i = 0; i < 65; ++i) {
        const std::string stem = (i < 10 ? "S0" : "s") + std::to_string(i);
        // The last one is broken, but beyond the cap it earns no line.
        scratch.Write(stem + ".kavoskin", i == 64 ? "{" : SkinDocument("user." + stem, stem));
    }
    const PopoutSkinCatalog catalog = BuildWithUserFolder(scratch.path());
    EXPECT_EQ(catalog.skins.size(), kShippedIds.size() + 59);
    EXPECT_TRUE(WithId(catalog, "user.s58"));
    EXPECT_FALSE(WithId(catalog, "user.s59"));
    EXPECT_TRUE(catalog.problems.isEmpty());
}

TEST(PopoutSkinCatalogTest, SuffixesHiddenEntriesAndLinks) {
    test_support::ScratchDir scratch;
    // Each document has an id of its own, so the ids that load tell which file names were
    // accepted. Capital letters in a suffix do no harm, but a suffix there must be.
    scratch.Write("Neon.JSON", SkinDocument("neon.json", "Neon 1"));
    scratch.Write("Neon.KavoSkin", SkinDocument("neon.kavoskin", "Neon 2"));
    scratch.Write("Neon.txt", SkinDocument("neon.txt", "Neon 3"));
    scratch.Write("Neon", SkinDocument("neon.bare", "Neon 4"));
    scratch.Write(".hidden.kavoskin", SkinDocument("neon.hidden", "Neon 5"));
    scratch.Write("Folder.json/skin.json", LogoSkin("neon.folder", "logo.PNG"));
    WritePng(scratch / "Folder.json/logo.PNG", 8, 8);
    // A single-file skin has no folder for its pictures: it loads without one, quietly.
    scratch.Write("Single.kavoskin", LogoSkin("neon.single", "logo.png"));
    // Lies beside the single-file skin to show that it is not picked up. As an entry of the skin
    // folder it is passed over without a line.
    WritePng(scratch / "logo.png", 8, 8);

    const PopoutSkinCatalog catalog = BuildWithUserFolder(scratch.path());
    for (const char* id : {"neon.json", "neon.kavoskin", "neon.folder", "neon.single"})
        EXPECT_TRUE(WithId(catalog, id)) << id;
    for (const char* id : {"neon.txt", "neon.bare", "neon.hidden"})
        EXPECT_FALSE(WithId(catalog, id)) << id;
    EXPECT_TRUE(WithId(catalog, "neon.folder")->logoPicture);
    EXPECT_FALSE(WithId(catalog, "neon.single")->logoPicture);
    // The logo is gone from the description as well, not just left without a picture.
    EXPECT_FALSE(WithId(catalog, "neon.single")->skin.logo);
    EXPECT_TRUE(catalog.problems.isEmpty());
}

TEST(PopoutSkinCatalogTest, AMaskOutlineWithoutItsPictureIsARectangle) {
    test_support::ScratchDir scratch;
    // Both skins use this same text; what matters is that only Masked has a mask.png beside it.
    const std::string mask = R"(,"shape":{"kind":"mask","file":"mask.png"})";
    scratch.Write("Masked.kavoskin/skin.json", SkinDocument("masked", "Masked", mask));
    WritePng(scratch / "Masked.kavoskin/mask.png", 20, 10);
    scratch.Write("Bare.kavoskin/skin.json", SkinDocument("bare", "Bare", mask));
    const PopoutSkinCatalog catalog = BuildWithUserFolder(scratch.path());
    EXPECT_EQ(WithId(catalog, "masked")->skin.shape, core::SkinShape::mask);
    EXPECT_TRUE(WithId(catalog, "masked")->shapeMaskPicture);
    // The shape itself is rewritten, so whoever reads `shape` here does not meet a mask without
    // its picture.
    EXPECT_EQ(WithId(catalog, "bare")->skin.shape, core::SkinShape::rectangle);
    EXPECT_TRUE(catalog.problems.isEmpty());
}

TEST(PopoutSkinCatalogTest, NamesSortByTheLocaleAndTheBuiltInStaysFirst) {
    // A default-constructed QLocale is the current default. setDefault acts on the whole process,
    // so the old one is put back right after the build, before the checks.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    test_support::ScratchDir scratch;
    // Éclair must come between Eagle and Fox; sorted by bytes it would land after Zebra. Aardvark
    // sorts before Classic and still comes second, behind the built-in.
    const std::pair<const char*, const char*> skins[] = {{"z", "Zebra"},    {"e2", "Éclair"},
                                                         {"e1", "Eagle"},   {"f", "Fox"},
                                                         {"a", "Aardvark"}, {"e3", "Eagle"}};
    for (const auto& [id, name] : skins)
        scratch.Write(std::string(id) + ".kavoskin", SkinDocument(id, name));
    const PopoutSkinCatalog catalog = BuildWithUserFolder(scratch.path());
    QLocale::setDefault(previous);
    // Equal names keep the listing order.
    EXPECT_EQ(Ids(catalog),
              (std::vector<std::string>{"classic", "a", "com.kavo.console", "e1", "e3", "e2", "f",
                                        "com.kavo.heritage", "mediaPlayer", "retro",
                                        "com.kavo.traces", "z"}));
}

LinuxPopoutSkin Entry(const char* id) {
    LinuxPopoutSkin entry;
    entry.skin.id = id;
    return entry;
}

TEST(PopoutSkinCatalogTest, FindFallsBackToTheDefaultThenTheFirstSkin) {
    PopoutSkinCatalog withDefault;
    withDefault.skins = {Entry("classic"), Entry("com.kavo.console"), Entry("retro")};
    PopoutSkinCatalog withoutDefault;
    withoutDefault.skins = {Entry("first"), Entry("retro")};
    const struct {
        const PopoutSkinCatalog* catalog;
        const char* id;
        const char* found;
    } cases[] = {
        {&withDefault, "retro", "retro"},
        {&withDefault, "com.kavo.console.two", "com.kavo.console"},
        {&withDefault, "gone", "com.kavo.console"},
        {&withDefault, "Retro", "com.kavo.console"},
        {&withDefault, "", "com.kavo.console"},
        {&withoutDefault, "gone", "first"},
        {&withoutDefault, "com.kavo.console.two", "first"},
        {&withoutDefault, "retro", "retro"},
    };
    // Matching heeds case, so `Retro` falls back as an unknown id does. Where the default is not
    // in the list, the first entry is taken, for `com.kavo.console.two` too.
    for (const auto& c : cases) EXPECT_EQ(c.catalog->Find(c.id)->skin.id, c.found) << c.id;

    const PopoutSkinCatalog empty;
    // An empty catalogue still gives a skin, not null. The last check compares pointers: another
    // empty catalogue gives the same object, so neither of them owns it.
    const LinuxPopoutSkin* fallback = empty.Find("anything");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->skin.id, "classic");
    EXPECT_EQ(PopoutSkinCatalog{}.Find("other"), fallback);
}

TEST(PopoutSkinCatalogTest, NormalizePopoutSkinIdOnlyMapsEmptyAndTheLegacyId) {
    // Only the exact spelling is mapped. Case and blanks are kept, so " retro" stays as it is and
    // does not become `retro`.
    const std::pair<const char*, const char*> cases[] = {
        {"", "com.kavo.console"},
        {"com.kavo.console.two", "com.kavo.console"},
        {"Com.Kavo.Console.Two", "Com.Kavo.Console.Two"},
        {" retro", " retro"},
        {"retro", "retro"},
    };
    for (const auto& [stored, normal] : cases) EXPECT_EQ(NormalizePopoutSkinId(stored), normal);
}

// Elevated runs, each in a probe process of its own for nobody (65534), whose home is in the
// scratch folder as an elevated run's XDG_DATA_HOME is.
class ElevatedSkinTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running.
        if (::geteuid() != 0) GTEST_SKIP() << "an elevated run needs root";
        ::chmod(scratch_.path().c_str(), 0755);
        std::filesystem::create_directories(data_);
        // Hands over share, .local and home, and stops before the scratch folder itself. `rootdir`
        // is written afterwards and stays root's. The mode 0755 set above lets the other user pass
        // through the scratch folder.
        for (fs::path p = data_; p != scratch_.path(); p = p.parent_path())
            test_support::HandToUnprivileged(p);
        scratch_.Write("rootdir/keep", "root's");
    }
    // SUDO_UID is where sudo leaves the uid of the user who called it; here it is set by hand,
    // without sudo.
    std::map<std::string, std::string> Elevated() const {
        return {{"SUDO_UID", "65534"}, {"XDG_DATA_HOME", data_.string()}};
    }
    static uid_t OwnerOf(const fs::path& path) {
        struct stat status {};
        // lstat looks at the path itself, so a link gives its own owner and not its target's. A
        // failure gives -1, which equals neither 0 nor 65534.
        return ::lstat(path.c_str(), &status) == 0 ? status.st_uid : static_cast<uid_t>(-1);
    }
    test_support::ScratchDir scratch_;
    // Built from `scratch_`, so it has to be declared after it.
    const fs::path data_ = scratch_ / "home/.local/share";
};

TEST_F(ElevatedSkinTest, TheSkinFolderIsNeverMadeThroughAPlantedLink) {
    const fs::path application = data_ / "KAVO/Task Manager KAVO";
    // The link is made as the unprivileged user, in that user's own data folder, and leads to a
    // folder that belongs to root.
    ASSERT_EQ(test_support::RunUnprivileged([&] {
                  std::error_code error;
                  fs::create_directory(data_ / "KAVO", error);
                  fs::create_directory_symlink(scratch_ / "rootdir", application, error);
                  return error ? 1 : 0;
              }),
              0);
    const auto linked = RunProbe({QStringLiteral("skin-folder")}, Elevated());
    // The path is still printed, but nothing was made behind the link and the target kept its
    // owner.
    EXPECT_EQ(linked.out, "folder=" + (application / "Skins").string() + "\n") << linked.err;
    EXPECT_FALSE(fs::exists(scratch_ / "rootdir/Skins"));
    EXPECT_EQ(OwnerOf(scratch_ / "rootdir"), 0u);

    // This takes away the link, not the folder it leads to. The second run finds no application
    // folder and must make it and Skins, both owned by the user.
    fs::remove(application);
    const auto made = RunProbe({QStringLiteral("skin-folder")}, Elevated());
    EXPECT_EQ(made.status, 0) << made.err;
    EXPECT_TRUE(fs::is_directory(application / "Skins"));
    EXPECT_EQ(OwnerOf(application), 65534u);
    EXPECT_EQ(OwnerOf(application / "Skins"), 65534u);
}

TEST_F(ElevatedSkinTest, UserSkinsLoadWithoutTheirPicturesAndWithoutAProblemLine) {
    scratch_.Write("Skins/Logo.kavoskin/skin.json", LogoSkin("with.logo", "logo.png"));
    WritePng(scratch_ / "Skins/Logo.kavoskin/logo.png", 16, 16);
    const QString folder = PathText(scratch_ / "Skins");
    const auto elevated = RunProbe({QStringLiteral("skin-catalogue"), folder}, Elevated());
    EXPECT_NE(elevated.out.find("with.logo logo=0\n"), std::string::npos) << elevated.out;
    // The shipped skins are the program's own: their pictures still load.
    EXPECT_NE(elevated.out.find("com.kavo.heritage logo=1\n"), std::string::npos);
    EXPECT_EQ(elevated.out.find("problem="), std::string::npos) << elevated.out;

    // The same folder without the Elevated() variables, though still started by root: the logo
    // loads, so the files were not what kept it out before.
    const auto plain = RunProbe({QStringLiteral("skin-catalogue"), folder});
    EXPECT_NE(plain.out.find("with.logo logo=1\n"), std::string::npos) << plain.out << plain.err;
}

}  // namespace
}  // namespace kavo::host::linux_client
