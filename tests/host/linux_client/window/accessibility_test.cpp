#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <set>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/widgets/accessibility_factory.h"
#include "host/linux_client/widgets/switch_widget.h"
#include "tests/host/linux_client/pages/settings/settings_page_test_peer.h"
#include "tests/host/linux_client/window/window_test_access.h"

// What a screen-reader or keyboard-only user meets across the window: named tables and
// lists, a status-bar dot that lets the focus go and can be pressed, choice menus that mark the
// current choice, and pages whose first Tab stop is their first control.
namespace kavo::host::linux_client {
namespace {

using Access = TaskManagerWindowTestAccess;

class WindowAccessibilityTest : public testing::QuietWindowTest {
  protected:
    void SetUp() override {
        QuietWindowTest::SetUp();
        InstallAccessibilityFactory();
        window_ = MakeWindow();
    }
    void TearDown() override { window_.reset(); }
    void ShowActive() {
        window_->resize(1200, 800);
        window_->show();
        QApplication::setActiveWindow(window_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    QAccessibleInterface* Accessible(QObject* object) {
        return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    }
    int Current() { return Access::PageStack(*window_)->currentIndex(); }

    std::unique_ptr<TaskManagerWindow> window_;
};

// The first widget under `root` that Tab stops at, in the window's focus order.
QWidget* FirstTabStop(QWidget* root) {
    for (QWidget* w = root->nextInFocusChain(); w && w != root; w = w->nextInFocusChain()) {
        if (!root->isAncestorOf(w)) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled()) return w;
    }
    return nullptr;
}

TEST_F(WindowAccessibilityTest, TablesAndListsAreNamedByWhatTheyShow) {
    const struct {
        int page;
        const char* objectName;
        const char* name;
    } cases[] = {
        {kProcessesPage, "ProcessTree", "Processes"},
        {kStartupPage, "StartupTable", "Startup apps"},
        {kUsersPage, "UsersTable", "Users"},
        {kServicesPage, "ServicesTable", "Services"},
        {kSystemInfoPage, "SystemInfoTree", "System information"},
        {kBenchmarksPage, "BenchmarkCategories", "Benchmark tests"},
        {kBenchmarksPage, "BenchmarkHistory", "Benchmark history"},
        {kDiskSpacePage, "DiskSpaceLargestFiles", "Largest Files"},
        {kDiskSpacePage, "DiskSpaceHistory", "Scan history"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objectName);
        window_->ShowPage(c.page);
        auto* view = window_->findChild<QAbstractItemView*>(QLatin1String(c.objectName));
        ASSERT_NE(view, nullptr);
        QAccessibleInterface* accessible = Accessible(view);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), QLatin1String(c.name));
    }

    // Lists whose header is hidden still name their columns, not "1" and "2".
    for (const char* objectName : {"DiskSpaceBreakdown", "DiskSpaceHistory"}) {
        SCOPED_TRACE(objectName);
        auto* view = window_->findChild<QAbstractItemView*>(QLatin1String(objectName));
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->model()->columnCount(), 2);
        for (int column = 0; column < 2; ++column) {
            const QString header = view->model()->headerData(column, Qt::Horizontal).toString();
            EXPECT_FALSE(header.isEmpty());
            EXPECT_NE(header, QString::number(column + 1));
        }
    }
}

TEST_F(WindowAccessibilityTest, ProviderDotLetsTheFocusGoBothWaysAndCanBePressed) {
    ShowActive();
    QLabel* dot = Access::ProviderDot(*window_);
    ASSERT_NE(dot, nullptr);
    for (const Qt::Key key : {Qt::Key_Backtab, Qt::Key_Tab}) {
        SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
        dot->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(dot->hasFocus());
        QTest::keyClick(dot, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_FALSE(dot->hasFocus());
    }

    QAccessibleInterface* accessible = Accessible(dot);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Link);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Provider Diagnostics"));
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    window_->ShowPage(kSummaryPage);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Current(), kSystemInfoPage);

    // Return does what the press does.
    window_->ShowPage(kSummaryPage);
    dot->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dot, Qt::Key_Return);
    EXPECT_EQ(Current(), kSystemInfoPage);
}

QMenu* SubmenuTitled(QMenu* menu, const QString& title) {
    for (QAction* action : menu->actions())
        if (action->text() == title) return action->menu();
    return nullptr;
}

// A choice of one of several: exactly the current entry reads as checked, also after a pick.
TEST_F(WindowAccessibilityTest, ChoiceMenusMarkExactlyTheCurrentChoice) {
    QMenu* view = nullptr;
    for (QAction* action : window_->menuBar()->actions())
        if (action->text() == QStringLiteral("&View")) view = action->menu();
    ASSERT_NE(view, nullptr);
    Access::TextMap(*window_).displayMode = 3;
    Access::TextMap(*window_).popoutMode = PopoutMode(0);
    emit view->aboutToShow();

    const auto checked = [this](QMenu* menu) {
        std::vector<int> on;
        QAccessibleInterface* accessible = Accessible(menu);
        for (int i = 0; accessible && i < accessible->childCount(); ++i) {
            const QAccessible::State state = accessible->child(i)->state();
            EXPECT_TRUE(state.checkable) << i;
            if (state.checked) on.push_back(i);
        }
        return on;
    };
    QMenu* colors = SubmenuTitled(view, QStringLiteral("Displa&y Color"));
    QMenu* popout = SubmenuTitled(view, QStringLiteral("&Popout"));
    ASSERT_TRUE(colors && popout);
    EXPECT_EQ(checked(colors), std::vector<int>{3});
    EXPECT_EQ(checked(popout), std::vector<int>{0});

    colors->actions()[5]->trigger();
    EXPECT_EQ(checked(colors), std::vector<int>{5});
    // Picking the current choice again keeps it chosen.
    popout->actions()[0]->trigger();
    EXPECT_EQ(checked(popout), std::vector<int>{0});
}

TEST_F(WindowAccessibilityTest, SettingsControlsAreNamedByTheirRowsAndDescribedByTheirHelp) {
    SettingsPage& page = SettingsPageTestPeer::Built(*window_);
    const struct {
        const char* what;
        QWidget* control;
        QString name;
    } combos[] = {
        {"language", SettingsPageTestPeer::Language(page), QStringLiteral("Language")},
        {"font", SettingsPageTestPeer::DisplayFont(page), QStringLiteral("Display font")},
        {"text size", SettingsPageTestPeer::TextSize(page), QStringLiteral("Text size")},
        {"temperature", SettingsPageTestPeer::Temperature(page), QStringLiteral("Temperature")},
        {"update speed", SettingsPageTestPeer::UpdateSpeed(page),
         QStringLiteral("Real-time update speed")},
        {"start page", SettingsPageTestPeer::DefaultPage(page),
         QStringLiteral("Default start page")},
        {"popout skin", SettingsPageTestPeer::PopoutSkin(page), QStringLiteral("Popout skin")},
    };
    for (const auto& c : combos) {
        SCOPED_TRACE(c.what);
        QAccessibleInterface* accessible = Accessible(c.control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), c.name.toStdString());
        // The choice itself is still read as the value.
        EXPECT_EQ(accessible->text(QAccessible::Value),
                  static_cast<QComboBox*>(c.control)->currentText());
    }

    const struct {
        const char* what;
        QWidget* control;
        const char* helpStart;
    } described[] = {
        {"frame rate", SettingsPageTestPeer::FrameRate(page), "Smooth graph motion"},
        {"settings dialog switch", SettingsPageTestPeer::DialogSwitch(page),
         "Open Settings in a floating panel"},
        {"hide kernel threads", SettingsPageTestPeer::HideKernelThreads(page), ""},
    };
    for (const auto& c : described) {
        SCOPED_TRACE(c.what);
        QAccessibleInterface* accessible = Accessible(c.control);
        ASSERT_NE(accessible, nullptr);
        const QString description = accessible->text(QAccessible::Description);
        EXPECT_FALSE(description.isEmpty());
        EXPECT_TRUE(description.startsWith(QLatin1String(c.helpStart)))
            << description.toStdString();
    }
}

// The name of the selected entry of a choice's list, the child a screen reader reads; empty
// when the list has no selected entry or is missing.
QString SelectedChoice(QAccessibleInterface* choice) {
    QAccessibleInterface* list = choice->childCount() == 1 ? choice->child(0) : nullptr;
    if (!list || list->role() != QAccessible::List) return QString();
    QString selected;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* entry = list->child(i);
        if (entry && entry->state().selected) selected += entry->text(QAccessible::Name);
    }
    return selected;
}

QString ChoiceText(QAccessibleInterface* choice) {
    QAccessibleTextInterface* text = choice->textInterface();
    return text ? text->text(0, text->characterCount()) : QString();
}

// A choice reads its current entry as its text and as the selected entry of its list, and
// reads the new one after a change; its name stays its row's label.
TEST_F(WindowAccessibilityTest, SettingsChoicesReadTheirCurrentChoiceAndItsChange) {
    SettingsPage& page = SettingsPageTestPeer::Built(*window_);
    for (QWidget* control :
         {SettingsPageTestPeer::Temperature(page), SettingsPageTestPeer::DefaultPage(page)}) {
        auto* box = static_cast<QComboBox*>(control);
        SCOPED_TRACE(box->accessibleName().toStdString());
        ASSERT_GE(box->count(), 2);
        QAccessibleInterface* choice = Accessible(box);
        ASSERT_NE(choice, nullptr);
        const QString name = choice->text(QAccessible::Name);
        EXPECT_EQ(ChoiceText(choice).toStdString(), box->currentText().toStdString());
        EXPECT_EQ(SelectedChoice(choice).toStdString(), box->currentText().toStdString());

        box->setCurrentIndex((box->currentIndex() + 1) % box->count());
        EXPECT_EQ(ChoiceText(choice).toStdString(), box->currentText().toStdString());
        EXPECT_EQ(SelectedChoice(choice).toStdString(), box->currentText().toStdString());
        EXPECT_EQ(choice->text(QAccessible::Name), name);
    }
}

// A scroll area that takes a Tab stop reads as what it shows; one around controls takes none.
TEST_F(WindowAccessibilityTest, NoUnnamedScrollAreaTakesATabStop) {
    SettingsPageTestPeer::Built(*window_);
    for (int page : {kDriversPage, kDiskSpacePage, kFlightRecorderPage, kSettingsPage}) {
        SCOPED_TRACE("page " + std::to_string(page));
        window_->ShowPage(page);
        QWidget* root = Access::PageStack(*window_)->widget(page);
        ASSERT_NE(root, nullptr);
        for (auto* area : root->findChildren<QScrollArea*>()) {
            if (!(area->focusPolicy() & Qt::TabFocus)) continue;
            QAccessibleInterface* accessible = Accessible(area);
            ASSERT_NE(accessible, nullptr);
            EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
                << area->objectName().toStdString();
        }
    }
}

// Disk Space's choices read as what they choose, and its two Start buttons say what they start.
TEST_F(WindowAccessibilityTest, DiskSpaceChoicesAndStartButtonsAreNamedByWhatTheyDo) {
    window_->ShowPage(kDiskSpacePage);
    QWidget* root = Access::PageStack(*window_)->widget(kDiskSpacePage);
    ASSERT_NE(root, nullptr);
    std::set<QString> names;
    for (auto* box : root->findChildren<QComboBox*>()) {
        QAccessibleInterface* accessible = Accessible(box);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Value), box->currentText());
        names.insert(accessible->text(QAccessible::Name));
    }
    EXPECT_EQ(names, (std::set<QString>{QStringLiteral("Scan"), QStringLiteral("Group"),
                                        QStringLiteral("View")}));

    std::set<QString> starts;
    int startButtons = 0;
    for (auto* button : root->findChildren<QPushButton*>()) {
        if (button->text() != QStringLiteral("Start")) continue;
        ++startButtons;
        QAccessibleInterface* accessible = Accessible(button);
        ASSERT_NE(accessible, nullptr);
        const QString name = accessible->text(QAccessible::Name);
        EXPECT_TRUE(name.startsWith(QStringLiteral("Start ")) && name.size() > 8)
            << name.toStdString();
        starts.insert(name);
    }
    EXPECT_EQ(startButtons, 2);
    EXPECT_EQ(int(starts.size()), startButtons) << "two buttons share a name";
}

TEST_F(WindowAccessibilityTest, ScrollingPagesGiveTheFirstTabStopToTheirFirstControl) {
    SettingsPage& settings = SettingsPageTestPeer::Built(*window_);
    window_->ShowPage(kFlightRecorderPage);
    const struct {
        const char* what;
        QWidget* root;
    } cases[] = {
        {"settings", SettingsPageTestPeer::Page(settings)},
        {"flight recorder", Access::PageStack(*window_)->widget(kFlightRecorderPage)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.root, nullptr);
        QWidget* first = FirstTabStop(c.root);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(qobject_cast<QAbstractScrollArea*>(first), nullptr)
            << first->metaObject()->className();
        EXPECT_NE(first, c.root);
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
