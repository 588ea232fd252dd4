/*
 * Checks how setting texts are read and how the window picks its opening size. The geometry tests
 * write a settings file into the temporary home and then open a window, in that order, since the
 * window has to find the file when it starts. Each then compares the size and whether the window
 * may still grow to fit the Summary page: a restored or requested size rules that out, the default
 * size allows it.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>

#include "core/settings/settings_file.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/window/task_manager_window.h"
#include "host/linux_client/window/window_settings.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/window/window_test_peer.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

TEST(WindowSettingTest, OnlyExactLowerCaseFalseIsFalse) {
    const std::map<std::string, std::string> map = {
        {"lower", "false"}, {"capital", "False"}, {"empty", ""}, {"word", "true"}};
    // For the keys that are present, the fallback is the opposite of the expected answer, so a
    // pass proves that the stored text decided it. The absent key is tried with both fallbacks.
    EXPECT_FALSE(WindowSettingBool(map, "lower", true));
    EXPECT_TRUE(WindowSettingBool(map, "capital", false));
    EXPECT_TRUE(WindowSettingBool(map, "empty", false));
    EXPECT_TRUE(WindowSettingBool(map, "word", false));
    EXPECT_FALSE(WindowSettingBool(map, "absent", false));
    EXPECT_TRUE(WindowSettingBool(map, "absent", true));
    EXPECT_EQ(WindowSettingString(map, "capital"), "False");
    EXPECT_EQ(WindowSettingString(map, "absent"), "");
}

class WindowGeometryTest : public testing::TemporaryHome {
  protected:
    void SaveGeometry(const std::string& text) {
        core::SettingsRecord record;
        record.extraStrings["mainWindowGeometry"] = text;
        // The fixture works out this path but does not make the folder.
        std::filesystem::create_directories(SettingsFolder());
        ASSERT_TRUE(core::SaveSettingsFile(SettingsFile(), record));
    }
    std::unique_ptr<TaskManagerWindow> Open(StartupOptions options = {}) {
        return testing::MakeWindow(options);
    }
    // A geometry the window wrote itself, at an unusual size.
    std::string StoredGeometry() {
        QWidget probe;
        probe.resize(777, 533);  // above the window's 760 x 520 minimum
        return probe.saveGeometry().toBase64().toStdString();
    }
    // The max undoes the min: a width of 1483 on a screen 1280 wide becomes 1280 and then 1483
    // again, so the design size comes out whatever the screen.
    static QSize DefaultSize(int designWidth) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        int height = 880;
        int width = designWidth;
        if (screen) {
            height = std::max(std::min(height, screen->availableGeometry().height()), 880);
            width = std::max(std::min(width, screen->availableGeometry().width()), designWidth);
        }
        return {width, height};
    }
};

// 777 x 533 differs from the default 1483 x 880, so the size alone shows that the stored geometry
// was applied.
TEST_F(WindowGeometryTest, CanonicalStoredGeometryIsRestored) {
    SaveGeometry(StoredGeometry());
    auto window = Open();
    EXPECT_EQ(window->size(), QSize(777, 533));
    EXPECT_FALSE(TaskManagerWindowTestPeer::MayGrowToFitSummary(*window));
}

TEST_F(WindowGeometryTest, UnusableStoredGeometryGivesTheDefaultSize) {
    std::string broken = StoredGeometry();
    broken.insert(8, "\n");  // decodes the same, but is not what the window wrote
    for (const std::string& stored :
         {broken, std::string("bm90IGEgZ2VvbWV0cnk="), std::string(70000, 'A')}) {
        // Each pass overwrites the file, and the window of the pass before is already destroyed by
        // then.
        SaveGeometry(stored);
        auto window = Open();
        // The message shows 20 characters at most, as one of the texts is 70000 long.
        EXPECT_EQ(window->size(), DefaultSize(1483)) << stored.substr(0, 20);
        EXPECT_TRUE(TaskManagerWindowTestPeer::MayGrowToFitSummary(*window));
    }
}

TEST_F(WindowGeometryTest, WindowSizeOptionNeverAppliesTheStoredGeometry) {
    SaveGeometry(StoredGeometry());
    // Pairs of option and expected width. None of the widths is 777, so a stored geometry that
    // slipped through would fail the size check.
    const std::pair<int, int> sizes[] = {{0, 1483}, {1, 760}, {2, 1920}};
    for (const auto& [choice, width] : sizes) {
        StartupOptions options;
        options.automation = true;
        options.windowSize = choice;
        auto window = Open(options);
        // An automation launch is not limited by the screen.
        EXPECT_EQ(window->size(), QSize(width, 880)) << choice;
        EXPECT_FALSE(TaskManagerWindowTestPeer::MayGrowToFitSummary(*window));
    }
}

TEST_F(WindowGeometryTest, ShortScreenKeepsTheDesignHeight) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // On a taller screen 880 fits anyway and the check would prove nothing, so the test is skipped
    // there, and also when there is no screen to measure.
    if (!screen || screen->availableGeometry().height() >= 880)
        GTEST_SKIP() << "needs a screen shorter than 880 pixels";
    auto window = Open();
    EXPECT_EQ(window->height(), 880);
}

}  // namespace
}  // namespace kavo::host::linux_client
