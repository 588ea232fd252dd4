#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>
#include <map>
#include <set>
#include <vector>

#include "host/linux_client/disk_lights/disk_lights_dialog.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/widgets/accessibility_factory.h"
#include "host/linux_client/widgets/switch_widget.h"
#include "tests/host/linux_client/about/about_test_access.h"
#include "tests/host/linux_client/pages/settings/settings_page_test_peer.h"
#include "tests/host/linux_client/pages/summary/summary_window_test_peer.h"
#include "tests/host/linux_client/support/contrast.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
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
        // On an X server with no window manager (the accessibility bus run) the request can
        // come before the window is mapped and be lost: it is made again.
        for (int attempt = 0; attempt < 5 && !QTest::qWaitForWindowActive(window_.get(), 1000);
             ++attempt) {
            window_->activateWindow();
            QApplication::setActiveWindow(window_.get());
        }
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    QAccessibleInterface* Accessible(QObject* object) {
        return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    }
    int Current() { return Access::PageStack(*window_)->currentIndex(); }
    // A sample of six processes and three startup apps.
    void Deliver(std::int64_t second) {
        constexpr std::int64_t kSecond = 1'000'000'000;
        test::SnapshotBuilder builder;
        builder.SampledAt(second * kSecond).Generation(std::uint64_t(second)).Cadence(kSecond);
        builder.LogicalProcessors(2).CpuDevice(10.0, "cpu0");
        for (std::uint32_t pid = 100; pid < 106; ++pid)
            builder.Process(pid, "worker-" + std::to_string(pid))
                .Cpu(double(pid - 99))
                .Memory(std::uint64_t(pid) << 20);
        std::vector<core::StartupItemSnapshot> items(3);
        for (std::size_t i = 0; i < items.size(); ++i)
            items[i].name = items[i].entryName = "entry-" + std::to_string(i);
        builder.Mutable().startupItems = core::MakeSharedList(std::move(items));
        window_->EnqueueSnapshot(builder.Share());
        QApplication::processEvents();
    }

    std::unique_ptr<TaskManagerWindow> window_;
};

// Whether a screen reader could listen: the offscreen platform has no accessibility bridge, and
// a desktop's bridge switches on once the bus has answered.
bool BridgeListening() {
    const QString platform = QGuiApplication::platformName();
    if (platform == u"offscreen" || platform == u"minimal") return false;
    return testing::WaitFor([] { return QAccessible::isActive(); });
}

std::string Describe(const QWidget* widget) {
    return widget ? std::string(widget->metaObject()->className()) + " \"" +
                        widget->objectName().toStdString() + "\""
                  : std::string("nothing");
}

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

// Hears every focus event as the accessibility bus would pass it on, with the object it names,
// the widget that object belongs to, and the widget that held the keyboard focus when it came.
class FocusEventLog {
  public:
    struct Heard {
        QPointer<QWidget> from;                // the widget the focused object is or lies in
        QPointer<QWidget> focus;               // QApplication::focusWidget() then
        QAccessibleInterface* item = nullptr;  // a cell or row, null for a widget
        QString name;
    };
    FocusEventLog() {
        Current() = this;
        previous_ = QAccessible::installUpdateHandler(&Hear);
    }
    ~FocusEventLog() {
        QAccessible::installUpdateHandler(previous_);
        Current() = nullptr;
    }
    std::vector<Heard> heard;

  private:
    static FocusEventLog*& Current() {
        static FocusEventLog* log = nullptr;
        return log;
    }
    static void Hear(QAccessibleEvent* event) {
        if (event->type() != QAccessible::Focus || !Current()) return;
        Heard h;
        h.focus = QApplication::focusWidget();
        QAccessibleInterface* face = event->accessibleInterface();
        if (face) h.name = face->text(QAccessible::Name);
        if (face && !face->object()) h.item = face;
        for (QAccessibleInterface* i = face; i; i = i->parent())
            if (i->object() && i->object()->isWidgetType()) {
                h.from = static_cast<QWidget*>(i->object());
                break;
            }
        Current()->heard.push_back(h);
    }
    QAccessible::UpdateHandler previous_ = nullptr;
};

// Reads `face` and everything under it as a screen reader does when it walks a window.
int ReadLikeAReader(QAccessibleInterface* face, std::set<QAccessibleInterface*>& seen) {
    if (!face || !face->isValid() || !seen.insert(face).second) return 0;
    for (const QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
        face->text(kind);
    face->role();
    face->state();
    face->rect();
    if (QAccessibleTextInterface* text = face->textInterface())
        text->text(0, text->characterCount());
    if (QAccessibleValueInterface* value = face->valueInterface()) value->currentValue();
    if (QAccessibleActionInterface* actions = face->actionInterface()) actions->actionNames();
    if (QAccessibleTableInterface* table = face->tableInterface()) table->selectedCellCount();
    int read = 1;
    const int children = face->childCount();
    for (int i = 0; i < children; ++i) read += ReadLikeAReader(face->child(i), seen);
    return read;
}

// What a view shows as current and chosen.
struct ViewState {
    QPersistentModelIndex current;
    QModelIndexList selected;
    bool operator==(const ViewState& other) const {
        return current == other.current && selected == other.selected;
    }
};

// Whether any view's rows changed while it was watched: the window's collections (Connections,
// Installed Apps and the rest, each on a thread of its own) land whenever they are done, and
// rows that land move a view's current row whatever a reader does.
class RowChangeWatch {
  public:
    RowChangeWatch() {
        for (QWidget* widget : QApplication::allWidgets()) {
            auto* view = qobject_cast<QAbstractItemView*>(widget);
            QAbstractItemModel* model = view ? view->model() : nullptr;
            if (!model || !models_.insert(model).second) continue;
            const auto changed = [this] { changed_ = true; };
            for (const auto& connection :
                 {QObject::connect(model, &QAbstractItemModel::modelReset, changed),
                  QObject::connect(model, &QAbstractItemModel::rowsInserted, changed),
                  QObject::connect(model, &QAbstractItemModel::rowsRemoved, changed),
                  QObject::connect(model, &QAbstractItemModel::rowsMoved, changed),
                  QObject::connect(model, &QAbstractItemModel::layoutChanged, changed)})
                connections_.push_back(connection);
        }
    }
    ~RowChangeWatch() {
        for (const QMetaObject::Connection& connection : connections_)
            QObject::disconnect(connection);
    }
    bool Changed() const { return changed_; }

  private:
    std::set<QAbstractItemModel*> models_;
    std::vector<QMetaObject::Connection> connections_;
    bool changed_ = false;
};

std::map<QAbstractItemView*, ViewState> ViewStates() {
    std::map<QAbstractItemView*, ViewState> states;
    for (QWidget* top : QApplication::allWidgets())
        if (auto* view = qobject_cast<QAbstractItemView*>(top); view && view->selectionModel())
            states[view] = {view->currentIndex(), view->selectionModel()->selectedIndexes()};
    return states;
}

// Reading every page, the Colors panel and the Disk Lights dialog as a screen reader does
// changes nothing: no view's current or chosen item moves, a list the reading makes has no
// current item, the keyboard focus stays, and no focus event comes.
TEST_F(WindowAccessibilityTest, ReadingTheTreeMovesNothingAndSendsNoFocusEvent) {
    ShowActive();
    SettingsPageTestPeer::Built(*window_);
    QPushButton* colors = AboutTestAccess::ColorsButton(*window_);
    ASSERT_NE(colors, nullptr);
    std::unique_ptr<DiskLightsSettingsDialog> lights;
    const struct {
        const char* what;
        std::function<QWidget*()> open;
    } cases[] = {
        {"pages", [&]() -> QWidget* { return window_.get(); }},
        {"Colors panel",
         [&]() -> QWidget* {
             colors->click();
             return AboutTestAccess::ColorsPanel(*window_).panel;
         }},
        {"Disk Lights dialog",
         [&]() -> QWidget* {
             lights = std::make_unique<DiskLightsSettingsDialog>(
                 SummaryWindowTestPeer::Lights(*window_), window_.get());
             lights->show();
             return lights.get();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* root = c.open();
        ASSERT_NE(root, nullptr);
        QApplication::processEvents();
        const int pages = root == window_.get() ? kSettingsPage + 1 : 1;
        for (int page = 0; page < pages; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            if (root == window_.get()) window_->ShowPage(page);
            // A read during which a collection landed is taken again, so only what the read
            // itself does is judged.
            for (int attempt = 1;; ++attempt) {
                QApplication::processEvents();
                const auto before = ViewStates();
                QWidget* focus = QApplication::focusWidget();
                const RowChangeWatch rows;
                FocusEventLog log;
                std::set<QAccessibleInterface*> seen;
                const int read = ReadLikeAReader(Accessible(root), seen);
                QApplication::processEvents();
                if (rows.Changed() && attempt < 20) continue;
                EXPECT_GT(read, 10);
                EXPECT_TRUE(log.heard.empty()) << log.heard.front().name.toStdString();
                EXPECT_EQ(QApplication::focusWidget(), focus);
                for (const auto& [view, now] : ViewStates()) {
                    const auto was = before.find(view);
                    if (was == before.end())
                        EXPECT_FALSE(now.current.isValid()) << Describe(view) << " made current";
                    else
                        EXPECT_TRUE(was->second == now) << Describe(view) << " moved";
                }
                break;
            }
        }
    }
}

// Page switches, the Provider Diagnostics link and the samples that refill the pages send no
// focus event from a view that lacks the keyboard focus; a view that takes it names its current
// row, and each move names the new one.
TEST_F(WindowAccessibilityTest, FocusEventsComeOnlyFromTheFocusedObject) {
    ShowActive();
    if (!BridgeListening())
        GTEST_SKIP() << "Qt sends focus events only while a platform bridge has accessibility on";
    auto* nav = window_->findChild<QAbstractItemView*>(QStringLiteral("NavigationList"));
    ASSERT_NE(nav, nullptr);
    FocusEventLog log;
    std::set<QString> named;
    for (int page = kSummaryPage; page <= kSettingsPage; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        nav->setFocus(Qt::TabFocusReason);
        window_->ShowPage(page);
        Deliver(2 * page + 1);
        Deliver(2 * page + 2);
        QWidget* root = Access::PageStack(*window_)->widget(page);
        for (QAbstractItemView* view : root->findChildren<QAbstractItemView*>()) {
            if (!view->isVisible() || !(view->focusPolicy() & Qt::TabFocus) || !view->model() ||
                view->model()->rowCount(view->rootIndex()) == 0)
                continue;
            SCOPED_TRACE(Describe(view));
            view->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            if (!view->currentIndex().isValid()) continue;
            const auto namesCurrent = [&] {
                if (log.heard.empty() || log.heard.back().from != view || !log.heard.back().item)
                    return false;
                const QRect drawn = view->visualRect(view->currentIndex());
                return log.heard.back().item->rect().contains(
                    view->viewport()->mapToGlobal(drawn.center()));
            };
            EXPECT_TRUE(namesCurrent()) << "Tab did not name the current row";
            const QModelIndex was = view->currentIndex();
            QTest::keyClick(view, Qt::Key_Down);
            if (view->currentIndex() == was) continue;
            EXPECT_TRUE(namesCurrent()) << "Down did not name the new row";
            named.insert(Describe(view).c_str());
        }
    }
    // The link switches the page while the focus stays on it.
    QLabel* dot = Access::ProviderDot(*window_);
    window_->ShowPage(kSummaryPage);
    dot->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dot, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Current(), kSystemInfoPage);
    for (const auto& heard : log.heard)
        EXPECT_EQ(heard.from, heard.focus)
            << heard.name.toStdString() << " of " << Describe(heard.from) << " while "
            << Describe(heard.focus) << " had the focus";
    EXPECT_GE(named.size(), 4u);
}

// Summary's Top processes: the row the bus calls focused is the row drawn with the focus, each
// move names the new row, and the frame goes round the whole row as clearly as a focus ring.
TEST_F(WindowAccessibilityTest, TheFocusedTopProcessIsTheRowDrawnWithTheFocus) {
    for (const int theme : {1, 2}) {
        SCOPED_TRACE(theme == 1 ? "light" : "dark");
        StartupOptions options;
        options.theme = theme;
        window_ = MakeWindow(options);
        ShowActive();
        SummaryWindowTestPeer::SetHighlight(*window_, false);
        window_->ShowPage(kSummaryPage);
        Deliver(1);
        Deliver(2);
        QTableWidget* table = SummaryWindowTestPeer::TopTable(*window_);
        ASSERT_NE(table, nullptr);
        ASSERT_GE(table->rowCount(), 3);
        QAccessibleInterface* list = Accessible(table);
        ASSERT_NE(list, nullptr);
        FocusEventLog log;
        table->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        for (const int move : {0, 1, 1}) {
            SCOPED_TRACE("move " + std::to_string(move));
            if (move) QTest::keyClick(table, Qt::Key_Down);
            QApplication::processEvents();
            const int row = table->currentRow();
            ASSERT_GE(row, 0);
            const QString drawnName = table->item(row, 1)->text();
            // The row a reader asks for as focused, by its state or as the focus child.
            QStringList focused;
            for (int i = 0; i < list->childCount(); ++i)
                if (list->child(i)->state().focused)
                    focused << list->child(i)->text(QAccessible::Name);
            EXPECT_EQ(focused, QStringList{drawnName});
            QAccessibleInterface* child = list->focusChild();
            ASSERT_NE(child, nullptr);
            EXPECT_EQ(child->text(QAccessible::Name), drawnName);
            // Where focus events flow, each names that row.
            if (BridgeListening()) {
                ASSERT_FALSE(log.heard.empty());
                EXPECT_EQ(log.heard.back().from, table);
                EXPECT_EQ(log.heard.back().name, drawnName);
            }

            // What the focus adds to the picture lies on the current row, from its first cell
            // to its last, and stands out from the row as a focus ring does.
            const QImage with = testing::Shot(table->viewport());
            table->clearFocus();
            QApplication::processEvents();
            const QImage without = testing::Shot(table->viewport());
            table->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            QRect changed;
            double clearest = 0;
            for (int y = 0; y < with.height(); ++y)
                for (int x = 0; x < with.width(); ++x)
                    if (with.pixel(x, y) != without.pixel(x, y)) {
                        changed |= QRect(x, y, 1, 1);
                        clearest =
                            std::max(clearest, testing::WcagRatio(QColor(with.pixel(x, y)),
                                                                  QColor(without.pixel(x, y))));
                    }
            const QRect band(0, table->rowViewportPosition(row), table->viewport()->width(),
                             table->rowHeight(row));
            EXPECT_TRUE(band.contains(changed)) << changed.y() << " not in row " << row;
            const int last = table->columnCount() - 1;
            EXPECT_LE(changed.left(), table->columnViewportPosition(0) + 2);
            EXPECT_GE(changed.right(),
                      table->columnViewportPosition(last) + table->columnWidth(last) - 3);
            EXPECT_GE(clearest, 3.0);
        }
        window_.reset();
    }
}

// Every choice box of the program reads as the label that names it, not as its choice, with
// the choice as its value; it is expandable and says when it is expanded, and its open list
// carries its name. Where a row's words name a slider, they name it too.
TEST_F(WindowAccessibilityTest, EveryChoiceBoxIsNamedByItsLabel) {
    ShowActive();
    SettingsPageTestPeer::Built(*window_);
    AboutTestAccess::ColorsButton(*window_)->click();
    const ColorsPanelWidgets& panel = AboutTestAccess::ColorsPanel(*window_);
    ASSERT_NE(panel.panel, nullptr);
    DiskLightsSettingsDialog lights(SummaryWindowTestPeer::Lights(*window_), window_.get());
    const std::map<QWidget*, QString> expected = {
        {panel.theme, QStringLiteral("App theme")},
        {panel.displayColor, QStringLiteral("Display")},
        {panel.vfdText, QStringLiteral("VFD Text")},
        {panel.saturation, QStringLiteral("Saturation")},
        {panel.bloom, QStringLiteral("Visual Bloom")},
        {lights.ColorSelector(), QStringLiteral("Light colour")},
        {lights.DurationSelector(), QStringLiteral("Flash duration")},
    };
    for (const auto& [control, name] : expected) {
        QAccessibleInterface* face = Accessible(control);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(QAccessible::Name), name);
    }
    std::vector<QComboBox*> boxes;
    for (QWidget* root : std::initializer_list<QWidget*>{window_.get(), panel.panel, &lights})
        for (QComboBox* box : root->findChildren<QComboBox*>()) boxes.push_back(box);
    EXPECT_GE(boxes.size(), 17u);
    for (QComboBox* box : boxes) {
        QAccessibleInterface* face = Accessible(box);
        ASSERT_NE(face, nullptr);
        const QString name = face->text(QAccessible::Name);
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(name.isEmpty()) << "unnamed, showing " << box->currentText().toStdString();
        for (int i = 0; i < box->count(); ++i) EXPECT_NE(name, box->itemText(i));
        EXPECT_EQ(face->text(QAccessible::Value), box->currentText());
        EXPECT_TRUE(face->state().expandable);
        EXPECT_FALSE(face->state().expanded);
    }
    // Opened, the list reads as the box.
    QComboBox* theme = panel.theme;
    theme->setFocus(Qt::TabFocusReason);
    theme->showPopup();
    QApplication::processEvents();
    EXPECT_TRUE(Accessible(theme)->state().expanded);
    EXPECT_EQ(Accessible(theme->view())->text(QAccessible::Name), QStringLiteral("App theme"));
    theme->hidePopup();
    QApplication::processEvents();
    EXPECT_FALSE(Accessible(theme)->state().expanded);
}

}  // namespace
}  // namespace kavo::host::linux_client
