/*
 * Builds real TaskManagerWindow objects and checks that the page stack, navigation rail, title,
 * filter box and command bar buttons stay in step as pages are switched. The fixture finds these
 * widgets by object name and can write a settings file, which has to happen before the window is
 * constructed. Most tests hand the window a services factory that returns null, so no sample
 * arrives on its own while they look at a page. Where a test must know what the window asks of a
 * page, a spy takes that page's place after construction and before the action under test.
 */
#include <gmock/gmock.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>
#include <map>

#include "core/settings/settings_file.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/about/about_test_access.h"
#include "tests/host/linux_client/window/window_test_peer.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

using testing::CountingServices;
using testing::WaitFor;
using Peer = TaskManagerWindowTestPeer;

// A page object that only reports what the window asks of it.
class SpyPage final : public Page {
  public:
    using Report = std::function<void(const char* what, const QString& text)>;
    SpyPage(int index, Report report) : index_(index), report_(std::move(report)) {}
    int Index() const override { return index_; }
    const char* Name() const override { return "spy"; }
    // A spy brings no widget, so the tests that use one look at the calls it reports and not at
    // what its page shows.
    QWidget* Build() override { return nullptr; }
    // ApplyFilter is the one call with text to pass on; the others fill the second argument with a
    // null QString.
    void Refresh(const core::SystemSnapshot&) override { report_("refresh", QString()); }
    void ApplyFilter(const QString& text) override { report_("filter", text); }
    void RunAction() override { report_("action", QString()); }
    void RefreshNow() override { report_("refreshNow", QString()); }

  private:
    int index_;
    Report report_;
};

// Puts a spy page at `index` that passes each call of kind `what` to `record`.
void Spy(TaskManagerWindow& window, int index, std::string what,
         std::function<void(const QString&)> record) {
    // The spy reports the same index it is filed under. Calls of another kind are dropped, so a
    // page switch that also refreshes or filters the page does not disturb the record.
    Peer::ReplacePage(window, std::make_unique<SpyPage>(
                                  index, [what, record](const char* kind, const QString& text) {
                                      // `what` is a std::string copied into the lambda, so this
                                      // compares characters rather than addresses and stays valid
                                      // after Spy has returned.
                                      if (what == kind) record(text);
                                  }));
}

class PageStackTest : public testing::TemporaryHome {
  protected:
    // The factory is set but yields null. RefreshWithoutEngineStillRefreshesThePage asserts that
    // this leaves the window without a sampling engine.
    static WindowSeams WithoutServices() {
        WindowSeams seams;
        seams.createPlatformServices = [] {
            return std::unique_ptr<providers::PlatformServices>();
        };
        return seams;
    }

    // ASSERT_TRUE returns from this helper alone: after a failed save the test is marked as
    // failed, but the caller carries on.
    void SaveSettings(const core::SettingsRecord& record) {
        // An existing folder is no error here, so a test may save several times in a row.
        std::filesystem::create_directories(SettingsFolder());
        ASSERT_TRUE(core::SaveSettingsFile(SettingsFile(), record));
    }

    // findChild searches all descendants for both type and object name and returns null when
    // nothing fits. Renaming one of these widgets in the window therefore breaks the tests at the
    // lookup.
    static QStackedWidget* Stack(TaskManagerWindow& window) {
        return window.findChild<QStackedWidget*>(QStringLiteral("PageStack"));
    }
    static QListWidget* Rail(TaskManagerWindow& window) {
        return window.findChild<QListWidget*>(QStringLiteral("NavigationList"));
    }
    static QLabel* Title(TaskManagerWindow& window) {
        return window.findChild<QLabel*>(QStringLiteral("CommandBarTitle"));
    }
    static QPushButton* Button(TaskManagerWindow& window, const char* name) {
        return window.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // The click goes to the viewport because an item view takes its mouse events there, and
    // visualItemRect gives viewport coordinates. The row must exist, and the window should be
    // shown first so that the list has been laid out.
    static void ClickRow(QListWidget* rail, int row) {
        const QRect rect = rail->visualItemRect(rail->item(row));
        QTest::mouseClick(rail->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }
};

TEST_F(PageStackTest, FifteenPagesWithSurfacesAndFourteenRails) {
    TaskManagerWindow window(nullptr, StartupOptions{}, WithoutServices());
    QStackedWidget* stack = Stack(window);
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(stack->count(), 15);
    // Indexed by page: 0 is summary, 1, 2 and 14 are chrome, 3 to 6 are content and 7 to 13 are
    // panel. A page added or moved in the stack needs the same change here.
    const char* surfaces[] = {"summary", "chrome",  "chrome", "content", "content",
                              "content", "content", "panel",  "panel",   "panel",
                              "panel",   "panel",   "panel",  "panel",   "chrome"};
    for (int page = 0; page < 15; ++page) {
        EXPECT_EQ(stack->widget(page)->property("kavoSurface").toString(),
                  QString::fromLatin1(surfaces[page]))
            << page;
    }
    // 15 is one past the last page, so this pins the word given for an index outside the stack.
    EXPECT_EQ(PageSurfaceWord(15), QStringLiteral("chrome"));

    QListWidget* rail = Rail(window);
    ASSERT_NE(rail, nullptr);
    ASSERT_EQ(rail->count(), 14);
    for (int row = 0; row < 14; ++row) {
        // The page index travels in the row's UserRole data. Row and page are the same number from
        // 0 to 13, which lets the other tests use one value for both.
        EXPECT_EQ(rail->item(row)->data(Qt::UserRole).toInt(), row);
        EXPECT_FALSE(rail->item(row)->icon().isNull()) << row;
    }
    // List items do not read an ampersand as a mnemonic mark, so it stands single here, where a
    // button label would need it doubled.
    EXPECT_EQ(rail->item(7)->text(), QStringLiteral("Power & Freq"));
    EXPECT_EQ(rail->accessibleName(), QStringLiteral("Task Manager pages"));
}

TEST_F(PageStackTest, StartPageFollowsTheSavedChoice) {
    using core::DefaultPage;
    // The saved choices do not follow page order: processes is page 2 and performance is page 1.
    // appHistory opens page 0, just as summary does.
    const std::pair<DefaultPage, int> cases[] = {
        {DefaultPage::summary, 0},    {DefaultPage::processes, 2}, {DefaultPage::performance, 1},
        {DefaultPage::appHistory, 0}, {DefaultPage::startup, 4},   {DefaultPage::users, 5},
        {DefaultPage::details, 3},    {DefaultPage::services, 6},
    };
    for (const auto& [choice, page] : cases) {
        core::SettingsRecord record;
        record.defaultPage = choice;
        SaveSettings(record);
        // A new window is built after each save and checked without a ShowPage call, so
        // construction alone must have opened the page and moved the rail to it.
        TaskManagerWindow window(nullptr, StartupOptions{}, WithoutServices());
        EXPECT_EQ(Stack(window)->currentIndex(), page) << int(choice);
        EXPECT_EQ(Rail(window)->currentRow(), page) << int(choice);
        EXPECT_EQ(Title(window)->text(), Rail(window)->item(page)->text());
    }
}

TEST_F(PageStackTest, RailClicksAndRowChanges) {
    TaskManagerWindow window(nullptr, StartupOptions{}, WithoutServices());
    window.show();
    QStackedWidget* stack = Stack(window);
    QListWidget* rail = Rail(window);
    QLabel* title = Title(window);

    // The row of the page on screen: no page switch runs, so the marked title stays.
    title->setText(QStringLiteral("untouched"));
    ClickRow(rail, 0);
    EXPECT_EQ(stack->currentIndex(), 0);
    EXPECT_EQ(title->text(), QStringLiteral("untouched"));

    ClickRow(rail, 5);
    EXPECT_EQ(stack->currentIndex(), 5);
    EXPECT_EQ(title->text(), QStringLiteral("Users"));

    // Settings has no row; clicking the still-current row brings its page back.
    window.ShowPage(kSettingsPage);
    EXPECT_EQ(stack->currentIndex(), 14);
    EXPECT_TRUE(Button(window, "SettingsButton")->isChecked());
    // The rail still has row 5 as its current row while Settings shows, so clicking it causes no
    // row change. The window has to react to the click itself, or the user could not get back to
    // Users this way.
    ASSERT_EQ(rail->currentRow(), 5);
    ClickRow(rail, 5);
    EXPECT_EQ(stack->currentIndex(), 5);
    EXPECT_FALSE(Button(window, "SettingsButton")->isChecked());

    // A keyboard row change always switches; no selection at all does nothing.
    QTest::keyClick(rail, Qt::Key_Down);
    EXPECT_EQ(stack->currentIndex(), 6);
    // The row change now carries -1, which must not reach the stack or the title: both stay with
    // page 6.
    rail->setCurrentRow(-1);
    EXPECT_EQ(stack->currentIndex(), 6);
    EXPECT_EQ(title->text(), QStringLiteral("Services"));
}

TEST_F(PageStackTest, SidebarToggledTwiceIsBackWithItsName) {
    TaskManagerWindow window(nullptr, StartupOptions{}, WithoutServices());
    // isVisible is false for a child of a hidden window, so the rail's state can be read only once
    // the window is shown.
    window.show();
    auto* rail = window.findChild<QWidget*>(QStringLiteral("NavigationRail"));
    QPushButton* toggle = Button(window, "SidebarButton");
    ASSERT_NE(rail, nullptr);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->accessibleName(), QStringLiteral("Hide sidebar"));
    // The sidebar is hidden through the button and brought back through ToggleSidebar. The two
    // routes must share one state, or the second would hide it again or leave the wrong accessible
    // name.
    toggle->click();
    EXPECT_FALSE(rail->isVisible());
    EXPECT_EQ(toggle->accessibleName(), QStringLiteral("Show sidebar"));
    window.ToggleSidebar();
    EXPECT_TRUE(rail->isVisible());
    EXPECT_EQ(toggle->accessibleName(), QStringLiteral("Hide sidebar"));
}

TEST_F(PageStackTest, FilterTextReachesEveryTableWhicheverPageShows) {
    TaskManagerWindow window(nullptr, StartupOptions{}, WithoutServices());
    std::vector<std::pair<std::string, QString>> calls;
    Spy(window, kProcessesPage, "filter",
        [&](const QString& text) { calls.emplace_back("processes", text); });
    Spy(window, kStartupPage, "filter",
        [&](const QString& text) { calls.emplace_back("startup", text); });
    Spy(window, kUsersPage, "filter",
        [&](const QString& text) { calls.emplace_back("users", text); });
    Spy(window, kServicesPage, "filter",
        [&](const QString& text) { calls.emplace_back("services", text); });
    Spy(window, kConnectionsPage, "filter",
        [&](const QString& text) { calls.emplace_back("connections", text); });
    // Installed Apps not built: skipped
    Spy(window, kDriversPage, "filter",
        [&](const QString& text) { calls.emplace_back("drivers", text); });
    // Processes is the page on screen, so five of the six expected calls must go to pages that are
    // hidden.
    window.ShowPage(kProcessesPage);
    auto* filter = window.findChild<QLineEdit*>(QStringLiteral("CommandBarFilter"));
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->accessibleName(), QStringLiteral("Filter current table"));
    // One change of text must give one call for each spied page. The unordered match still fails
    // on a missing, doubled or extra call.
    filter->setText(QStringLiteral("fire"));
    const std::vector<std::pair<std::string, QString>> expected = {
        {"processes", "fire"}, {"startup", "fire"},     {"users", "fire"},
        {"services", "fire"},  {"connections", "fire"}, {"drivers", "fire"}};
    // In the order of the window's page list, which is not the point here.
    EXPECT_THAT(calls, ::testing::UnorderedElementsAreArray(expected));
}

TEST_F(PageStackTest, RefreshAsksOneSampleAndRefreshesItsCollectingPage) {
    core::SettingsRecord record;
    // With updates paused, the count should move once at startup and then once for each click, so
    // exact numbers can be checked.
    record.updateSpeed = core::UpdateSpeed::paused;
    SaveSettings(record);
    // Declared before the window and so destroyed after it, because the services are given its
    // address.
    std::atomic<int> collects{0};
    WindowSeams seams;
    seams.createPlatformServices = [&collects] {
        return std::make_unique<CountingServices>(&collects);
    };
    TaskManagerWindow window(nullptr, StartupOptions{}, seams);
    // The startup sample has to be in before the first click, or it could be taken for the answer
    // to that click.
    ASSERT_TRUE(WaitFor([&] { return collects.load() == 1; }));
    std::map<std::string, int> refreshed;
    const std::pair<int, const char*> collecting[] = {{kConnectionsPage, "connections"},
                                                      {kInstalledAppsPage, "installed"},
                                                      {kDriversPage, "drivers"}};
    for (const auto& [index, name] : collecting) {
        // A structured binding cannot be captured directly in C++17, so `name` is copied into a
        // capture of its own.
        Spy(window, index, "refreshNow",
            [&refreshed, name = name](const QString&) { ++refreshed[name]; });
    }
    QPushButton* refresh = Button(window, "RefreshButton");
    ASSERT_NE(refresh, nullptr);

    const std::pair<int, std::map<std::string, int>> cases[] = {
        {kSummaryPage, {}},
        {kConnectionsPage, {{"connections", 1}}},
        {kInstalledAppsPage, {{"installed", 1}}},
        {kDriversPage, {{"drivers", 1}}},
        {kDiskSpacePage, {}},
    };
    int expectedCollects = 1;
    for (const auto& [page, pages] : cases) {
        // Cleared before ShowPage rather than after it, so a RefreshNow sent by the switch itself
        // would be counted too and break the expected 1.
        refreshed.clear();
        window.ShowPage(page);
        refresh->click();
        // A sample is due whatever the page: the count goes from 1 at startup to 6 after the fifth
        // case.
        ++expectedCollects;
        EXPECT_EQ(refreshed, pages) << page;
        EXPECT_TRUE(WaitFor([&] { return collects.load() == expectedCollects; })) << page;
    }
    // The condition cannot become true, so this waits out the full 200 ms. A late second sample
    // from a click would take the count past 6, which the waits above might have missed.
    WaitFor([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(collects.load(), expectedCollects);
}

TEST_F(PageStackTest, RefreshWithoutEngineStillRefreshesThePage) {
    TaskManagerWindow window(nullptr, StartupOptions{}, WithoutServices());
    // This is the premise of the test: with an engine present, a refreshed page would not show
    // that the page's own refresh works without one.
    ASSERT_FALSE(TaskManagerWindowTestPeer::HasSamplingEngine(window));
    int drivers = 0;
    Spy(window, kDriversPage, "refreshNow", [&](const QString&) { ++drivers; });
    window.ShowPage(kDriversPage);
    window.RefreshCurrentPage();
    EXPECT_EQ(drivers, 1);
}

TEST_F(PageStackTest, PageActionOnlyOnStartupUsersAndServices) {
    TaskManagerWindow window(nullptr, StartupOptions{}, WithoutServices());
    std::vector<std::string> calls;
    Spy(window, kStartupPage, "action", [&](const QString&) { calls.push_back("startup"); });
    Spy(window, kUsersPage, "action", [&](const QString&) { calls.push_back("session"); });
    Spy(window, kServicesPage, "action", [&](const QString&) { calls.push_back("service"); });
    // Pages run in index order, so the expected list is in the order 4, 5, 6. A call made while
    // another page is showing would appear as an extra or misplaced entry.
    for (int page = 0; page < 15; ++page) {
        window.ShowPage(page);
        window.RunPageAction();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"startup", "session", "service"}));
}

TEST_F(PageStackTest, ColorsButtonFollowsThePanel) {
    TaskManagerWindow window(nullptr, StartupOptions{}, WithoutServices());
    window.show();
    QPushButton* colors = Button(window, "ColorsButton");
    ASSERT_NE(colors, nullptr);
    colors->click();
    EXPECT_TRUE(colors->isChecked());
    QWidget* panel = AboutTestAccess::ColorsPanel(window).panel;
    ASSERT_NE(panel, nullptr);
    panel->hide();  // closed by other means
    // The panel was hidden without the button. This click has to open it again instead of closing
    // one that is already gone, and leave the button checked.
    colors->click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(colors->isChecked());
    panel->hide();
}

TEST_F(PageStackTest, InstalledPageTakesThePlaceholderIndex) {
    TaskManagerWindow window(nullptr, StartupOptions{}, WithoutServices());
    window.ShowPage(kProcessesPage);
    // No delete is needed: a stacked widget becomes the parent of the pages put into it and
    // destroys them with itself.
    auto* page = new QWidget;
    window.InstallPage(kProcessesPage, page);
    QStackedWidget* stack = Stack(window);
    EXPECT_EQ(stack->count(), 15);
    EXPECT_EQ(stack->widget(kProcessesPage), page);
    // A stacked widget picks another current page when the current one is removed, so the swap has
    // to bring the index back to the page that was showing.
    EXPECT_EQ(stack->currentIndex(), kProcessesPage);
    // The new widget came without this property, so the word for its index must have been set
    // during installation.
    EXPECT_EQ(page->property("kavoSurface").toString(), QStringLiteral("chrome"));
    // A placeholder pushed along to index 3 instead of being removed would show up here with its
    // own word, chrome.
    EXPECT_EQ(stack->widget(kSystemInfoPage)->property("kavoSurface").toString(),
              QStringLiteral("content"));
}

}  // namespace
}  // namespace kavo::host::linux_client
