#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QRegion>
#include <QTimer>
#include <memory>
#include <set>
#include <vector>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/processes/processes_page.h"
#include "host/linux_client/processes/process_cell_delegate.h"
#include "host/linux_client/processes/process_table_model.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/detail_pane_widget.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/keyboard_context_menu.h"
#include "tests/host/linux_client/support/fake_page_context.h"
#include "tests/host/linux_client/support/paint_regions.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_support.h"

// The Processes page built and fed without a window: everything it reaches goes through the
// context and links these tests hand it.
namespace kavo::host::linux_client {
namespace {

core::ProcessKey Key(std::uint32_t pid) { return {pid, 1, std::nullopt}; }

class ProcessesPageAloneTest : public ::testing::Test, protected test::FakePageContext {
  protected:
    static test::SnapshotBuilder Processes() {
        test::SnapshotBuilder b;
        b.SampledAt(1'000'000'000)
            .Process(1, "init")
            .Process(40, "bash")
            .Parent(1)
            .User("alice")
            .Process(41, "vim")
            .Parent(40)
            .User("alice")
            .Process(50, "sshd")
            .Parent(1)
            .User("root");
        return b;
    }
    void SetUp() override {
        shown_ = std::make_shared<core::SystemSnapshot>(Processes().Get());
        PageContext context = MakeContext();
        context.ask = [this](PromptKind, const QString& title, const QString& text) {
            asked_.push_back(title);
            askedTexts_.push_back(text);
            return true;
        };
        context.execMenu = [this](QMenu& menu, const QPoint&) -> QAction* {
            menuSizes_.push_back(int(menu.actions().size()));
            for (QAction* action : menu.actions())
                if (!chosenEntry_.isEmpty() && action->text() == chosenEntry_) return action;
            return nullptr;
        };
        ProcessesPageLinks links;
        links.viewFlags = [this]() -> StoredViewFlags& { return flags_; };
        links.refreshFromLatest = [this] {
            if (shown_) page_->Refresh(*shown_);
        };
        links.showPage = [this](int page) { shownPages_.push_back(page); };
        links.windowPresent = [this] { return present_; };
        links.excludedOwnPid = [] { return std::optional<std::int32_t>(); };
        links.cpuPercentScale = [] { return 1.0; };
        links.actionsAvailable = [] { return true; };
        links.queueAction = [this](std::vector<core::ActionRequest> requests, const QString&) {
            queued_.push_back(std::move(requests));
        };
        links.callerUserName = [] { return QStringLiteral("alice"); };
        page_ = std::make_unique<ProcessesPage>(context, links);
        widget_.reset(page_->Build());
        ASSERT_NE(page_->Proxy(), nullptr);
        tester_ = std::make_unique<QAbstractItemModelTester>(
            page_->Proxy(), QAbstractItemModelTester::FailureReportingMode::Warning);
    }

    bool Listed(std::uint32_t pid) const {
        return page_->Proxy()->IndexOfProcess(Key(pid)).isValid();
    }
    void Select(std::uint32_t pid) {
        const QModelIndex index = page_->Proxy()->IndexOfProcess(Key(pid));
        ASSERT_TRUE(index.isValid());
        page_->View()->setCurrentIndex(index);
        page_->View()->selectionModel()->select(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    StoredViewFlags flags_;
    bool present_ = false;
    std::vector<QString> asked_;
    std::vector<QString> askedTexts_;
    std::vector<int> menuSizes_;
    QString chosenEntry_;  // the context-menu entry the user picks, none when empty
    std::vector<int> shownPages_;
    std::vector<std::vector<core::ActionRequest>> queued_;
    std::unique_ptr<ProcessesPage> page_;
    std::unique_ptr<QWidget> widget_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

TEST_F(ProcessesPageAloneTest, RefreshListsTheTreeAndTheFilterAndSelectionFollow) {
    EXPECT_EQ(page_->Index(), kProcessesPage);
    page_->Refresh(*shown_);
    for (const std::uint32_t pid : {1u, 40u, 41u, 50u}) EXPECT_TRUE(Listed(pid)) << pid;
    const QModelIndex vim = page_->Proxy()->IndexOfProcess(Key(41));
    EXPECT_EQ(page_->Proxy()->ProcessKeyAt(vim.parent()), Key(40));
    EXPECT_TRUE(page_->TableCoherent());

    page_->ApplyFilter(QStringLiteral("sshd"));
    EXPECT_TRUE(Listed(50));
    EXPECT_FALSE(Listed(41));
    page_->ApplyFilter(QString());
    EXPECT_TRUE(Listed(41));

    Select(41);
    EXPECT_EQ(page_->SelectedKeys(), std::vector<core::ProcessKey>{Key(41)});
    // The details pane shows the selected process.
    ASSERT_FALSE(page_->DetailsPane()->Entries().empty());
    EXPECT_EQ(page_->DetailsPane()->Entries()[0].value, QStringLiteral("41"));

    // The tree switch is stored with the window's flags and saved, and the rows follow.
    const int saves = saves_;
    page_->Menu().SetTreeEnabled(false);
    EXPECT_FALSE(flags_.processTreeEnabled);
    EXPECT_EQ(settings_.extraStrings["processTreeEnabled"], "false");
    EXPECT_EQ(saves_, saves + 1);
    const QModelIndex flat = page_->Proxy()->IndexOfProcess(Key(41));
    ASSERT_TRUE(flat.isValid());
    EXPECT_NE(page_->Proxy()->ProcessKeyAt(flat.parent()),
              std::optional<core::ProcessKey>(Key(40)));
}

TEST_F(ProcessesPageAloneTest, MenuCommandsAskThenQueueTheirActions) {
    page_->Refresh(*shown_);
    QMenu menu;
    const ProcessMenuActions actions =
        page_->Menu().BuildMenu(menu, true, 1, false, true, true, true, false, std::nullopt, false);
    page_->Menu().RunMenuAction(actions.terminate, actions, {Key(41)});
    ASSERT_EQ(asked_.size(), 1u);
    ASSERT_EQ(queued_.size(), 1u);
    ASSERT_EQ(queued_[0].size(), 1u);
    EXPECT_EQ(queued_[0][0].kind, core::ActionKind::terminate);
    EXPECT_EQ(queued_[0][0].target, Key(41));

    // Going to a process shows the page and selects the row.
    page_->GoTo(Key(50));
    EXPECT_EQ(shownPages_, std::vector<int>{kProcessesPage});
    EXPECT_EQ(page_->SelectedKeys(), std::vector<core::ProcessKey>{Key(50)});
}

TEST_F(ProcessesPageAloneTest, AFilteredOutSelectionIsClearedNotMoved) {
    page_->Refresh(*shown_);
    // sshd leaves its parent's rows while its sibling's line stays: Qt makes the sibling current.
    Select(50);
    ASSERT_FALSE(page_->DetailsPane()->Entries().empty());
    page_->ApplyFilter(QStringLiteral("41"));
    ASSERT_FALSE(Listed(50));
    EXPECT_TRUE(page_->SelectedKeys().empty());
    EXPECT_FALSE(page_->View()->currentIndex().isValid());
    EXPECT_TRUE(page_->DetailsPane()->Entries().empty());

    // A sample that changes the rows does not pick a neighbour either, and Delete asks nothing.
    shown_ = std::make_shared<core::SystemSnapshot>(
        Processes().SampledAt(2'000'000'000).Process(60, "cron").Parent(1).Get());
    page_->Refresh(*shown_);
    EXPECT_TRUE(page_->SelectedKeys().empty());
    page_->Menu().DeleteKey();
    EXPECT_TRUE(asked_.empty());
    EXPECT_TRUE(queued_.empty());

    // A row that stays listed keeps its selection.
    page_->ApplyFilter(QString());
    Select(41);
    page_->ApplyFilter(QStringLiteral("vim"));
    EXPECT_EQ(page_->SelectedKeys(), std::vector<core::ProcessKey>{Key(41)});
}

TEST_F(ProcessesPageAloneTest, TerminateQuestionNamesThePidAndAnotherUsersAccount) {
    page_->Refresh(*shown_);
    const struct {
        std::uint32_t pid;
        bool force;
        const char* text;
    } cases[] = {
        {41, false, "Terminate vim (PID 41)? Unsaved data may be lost."},
        {50, false, "Terminate sshd (PID 50, user root)? Unsaved data may be lost."},
        {50, true,
         "Force terminate sshd (PID 50, user root)? It is not given the chance to clean up, so "
         "unsaved data will be lost."},
    };
    for (const auto& c : cases) {
        askedTexts_.clear();
        Select(c.pid);
        if (c.force) {
            EXPECT_TRUE(page_->Menu().ConfirmAction({Key(c.pid)}, true));
        } else {
            page_->Menu().DeleteKey();
        }
        ASSERT_EQ(askedTexts_.size(), 1u) << c.pid;
        EXPECT_EQ(askedTexts_[0], QString::fromUtf8(c.text));
    }
}

TEST_F(ProcessesPageAloneTest, TreeQuestionNamesItsRootAsTheTerminateQuestionDoes) {
    shown_ = std::make_shared<core::SystemSnapshot>(
        Processes().Process(51, "sshd").Parent(50).User("root").Get());
    page_->Refresh(*shown_);
    const struct {
        std::uint32_t pid;
        const char* entry;
        const char* text;
    } cases[] = {
        {40, "End process tree",
         "bash (PID 40)\n\nThis terminates the selected process and its 1 descendants. "
         "Continue?"},
        {50, "Force quit process tree",
         "sshd (PID 50, user root)\n\nThis force quits the selected process and its 1 "
         "descendants.\n\nThey will be stopped immediately without a chance to clean up. "
         "Unsaved data will be lost."},
    };
    for (const auto& c : cases) {
        askedTexts_.clear();
        queued_.clear();
        Select(c.pid);
        chosenEntry_ = QString::fromUtf8(c.entry);
        page_->Menu().ShowContextMenu(QPoint(-1, -1));
        ASSERT_EQ(askedTexts_.size(), 1u) << c.entry;
        EXPECT_EQ(askedTexts_[0], QString::fromUtf8(c.text));
        ASSERT_EQ(queued_.size(), 1u);
        EXPECT_EQ(queued_[0].size(), 2u);
    }
}

// Through the program's keyboard menu rule, which the window installs for every view.
TEST_F(ProcessesPageAloneTest, ShiftF10OpensTheRowMenuAsTheMenuKeyDoes) {
    OpenContextMenusFromKeyboard();
    page_->Refresh(*shown_);
    Select(41);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
    QCoreApplication::sendEvent(page_->View(), &press);
    ASSERT_EQ(menuSizes_.size(), 1u);
    EXPECT_GT(menuSizes_[0], 0);
    EXPECT_EQ(page_->SelectedKeys(), std::vector<core::ProcessKey>{Key(41)});
    // F10 alone is not a menu key.
    QKeyEvent plain(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    QCoreApplication::sendEvent(page_->View(), &plain);
    EXPECT_EQ(menuSizes_.size(), 1u);
}

// The tree's indentation and branch marks belong to the Name column wherever the user drags it.
TEST_F(ProcessesPageAloneTest, TheTreeStaysWithTheNameColumnWhenItMoves) {
    widget_->resize(1400, 600);
    widget_->show();
    page_->Refresh(*shown_);
    QTreeView* view = page_->View();
    QHeaderView* header = view->header();
    header->moveSection(header->visualIndex(0), 2);
    ASSERT_EQ(header->visualIndex(0), 2);
    const QModelIndex vim = page_->Proxy()->IndexOfProcess(Key(41));
    ASSERT_TRUE(vim.isValid());
    for (QModelIndex up = vim.parent(); up.isValid(); up = up.parent()) view->setExpanded(up, true);
    const int nameLeft = header->sectionViewportPosition(0);
    EXPECT_GT(view->visualRect(vim).left(), nameLeft + 2 * view->indentation() - 1);
    const int firstShown = header->logicalIndex(0);
    EXPECT_EQ(view->visualRect(vim.siblingAtColumn(firstShown)).left(),
              header->sectionViewportPosition(firstShown));
}

// A group row's background runs under its indentation and branch mark wherever the Name column
// stands, in a light and a dark palette, instead of leaving a strip of the view's base colour.
TEST_F(ProcessesPageAloneTest, GroupRowsKeepTheirBackgroundUnderTheBranchMark) {
    const QPalette saved = QApplication::palette();
    widget_->resize(1400, 600);
    widget_->show();
    QTreeView* view = page_->View();
    QHeaderView* header = view->header();
    for (const bool dark : {false, true}) {
        QPalette palette = saved;
        palette.setColor(QPalette::Base, dark ? QColor(0x1e, 0x1e, 0x1e) : QColor(Qt::white));
        palette.setColor(QPalette::AlternateBase,
                         dark ? QColor(0x3a, 0x3a, 0x3a) : QColor(0xe4, 0xe4, 0xe4));
        QApplication::setPalette(palette);
        page_->Refresh(*shown_);
        for (const int place : {0, 2}) {
            header->moveSection(header->visualIndex(0), place);
            view->expandAll();
            QCoreApplication::processEvents();
            const QImage image = view->viewport()->grab().toImage();
            int groups = 0;
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                const QModelIndex group = view->model()->index(row, 0);
                const QVariant background = group.data(Qt::BackgroundRole);
                if (!view->model()->hasChildren(group) || !background.isValid()) continue;
                ++groups;
                const QRect name = view->visualRect(group);
                // The strip's top left corner, clear of the branch arrow.
                const QPoint corner(name.left() - view->indentation() + 1, name.top() + 1);
                EXPECT_EQ(image.pixelColor(corner), background.value<QColor>())
                    << (dark ? "dark" : "light") << " palette, Name column at " << place;
            }
            EXPECT_GT(groups, 0);
        }
    }
    QApplication::setPalette(saved);
}

// A live process whose CPU figure changed at `now` and two processes that exited 1 s and 2 s
// before it, all on screen, with the model on a clock the test moves.
class ProcessesPageFadeTest : public ProcessesPageAloneTest {
  protected:
    void SetUp() override {
        ProcessesPageAloneTest::SetUp();
        page_->Model()->SetClockForTesting([this] { return now_; });
        widget_->resize(1400, 600);
        widget_->show();
        test::SnapshotBuilder first;
        first.SampledAt(9'000'000'000)
            .Process(1, "worker")
            .Cpu(5)
            .Process(2, "make")
            .Process(3, "cc1plus");
        now_ = 9000;
        page_->Refresh(first.Get());
        test::SnapshotBuilder second;
        second.SampledAt(10'000'000'000)
            .Process(1, "worker")
            .Cpu(60)
            .Process(2, "make")
            .ExitedAt(9'000'000'000)
            .Process(3, "cc1plus")
            .ExitedAt(8'000'000'000);
        now_ = kLit;
        page_->Refresh(second.Get());
        page_->View()->expandAll();
        page_->View()->selectionModel()->clear();
        // Lets the layout and the first paints settle before frames are watched: until 100 ms
        // pass without a paint, however long a loaded machine takes over them.
        test::PaintRegions paints;
        page_->View()->viewport()->installEventFilter(&paints);
        for (int wait = 0; wait < 50; ++wait) {
            paints.region = QRegion();
            testing::WaitFor([] { return false; }, std::chrono::milliseconds(100));
            if (paints.region.isEmpty()) break;
        }
        page_->View()->viewport()->removeEventFilter(&paints);
    }
    QRect Cell(std::uint32_t pid, int column) const {
        const QModelIndex index = page_->Proxy()->IndexOfProcess(Key(pid));
        return index.isValid() ? page_->View()->visualRect(index.siblingAtColumn(column)) : QRect();
    }
    QRect Band(std::uint32_t pid) const {
        const QRect cell = Cell(pid, 0);
        return {0, cell.top(), page_->View()->viewport()->width(), cell.height()};
    }
    // The region repainted after moving the clock to `ms` and asking for a frame.
    QRegion FrameAt(std::int64_t ms) {
        now_ = ms;
        test::PaintRegions paints;
        page_->View()->viewport()->installEventFilter(&paints);
        page_->RepaintAnimatedCells();
        testing::WaitFor([&] { return !paints.region.isEmpty(); }, std::chrono::milliseconds(300));
        page_->View()->viewport()->removeEventFilter(&paints);
        return paints.region;
    }

    // On the painted steps' grid: a change highlight steps every 325 / 8 ms, an exit fade every
    // fourth of those; 9750 ms lies on a line of both.
    static constexpr std::int64_t kLit = 9750;
    std::int64_t now_ = 0;
};

// A frame repaints the cells and rows whose painted step moved, and nothing else: one step of a
// change highlight repaints its cell alone, while the exit fades wait for their own step.
TEST_F(ProcessesPageFadeTest, AFrameRepaintsOnlyWhatChangedItsStep) {
    ASSERT_TRUE(Cell(1, kCpuColumn).isValid());
    ASSERT_TRUE(Cell(2, 0).isValid());
    ASSERT_TRUE(Cell(3, 0).isValid());

    EXPECT_TRUE(FrameAt(kLit + 20).isEmpty()) << "no step moved";

    const QRegion cpuStep = FrameAt(kLit + 41);
    EXPECT_TRUE(cpuStep.intersects(Cell(1, kCpuColumn)));
    EXPECT_FALSE(cpuStep.intersects(Band(2)));
    EXPECT_FALSE(cpuStep.intersects(Band(3)));
    EXPECT_TRUE((cpuStep - Cell(1, kCpuColumn)).isEmpty());

    const QRegion exitStep = FrameAt(kLit + 163);
    EXPECT_TRUE(exitStep.intersects(Band(2)));
    EXPECT_TRUE(exitStep.intersects(Band(3)));
    EXPECT_TRUE((exitStep - Band(2) - Band(3) - Cell(1, kCpuColumn)).isEmpty());

    // The older exit has run out by its 31st step, near 12.7 s: its row is repainted once to
    // clear it, and left alone at the next step, which still moves the younger one.
    FrameAt(12'600);
    EXPECT_TRUE(FrameAt(12'700).intersects(Band(3)));
    const QRegion after = FrameAt(12'870);
    EXPECT_TRUE(after.intersects(Band(2)));
    EXPECT_FALSE(after.intersects(Band(3)));
}

// Remembers the column of every cell it paints.
class CountingDelegate : public ProcessCellDelegate {
  public:
    using ProcessCellDelegate::ProcessCellDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        columns.insert(index.column());
        ++cells;
        ProcessCellDelegate::paint(painter, option, index);
    }
    mutable std::set<int> columns;
    mutable int cells = 0;
};

// Changed figures in every other row make one frame that paints their column alone, not every
// column of each row they sit in.
TEST_F(ProcessesPageAloneTest, ScatteredChangesRepaintOnlyTheirColumn) {
    std::int64_t now = 9000;
    page_->Model()->SetClockForTesting([&] { return now; });
    widget_->resize(1400, 600);
    widget_->show();
    for (const double busy : {1.0, 50.0}) {
        test::SnapshotBuilder b;
        b.SampledAt(now * 1'000'000);
        for (std::uint32_t pid = 1; pid <= 12; ++pid)
            b.Process(pid, "worker").Memory(1000 * pid).Cpu(pid % 2 ? busy : 1.0);
        page_->Refresh(b.Get());
        now = 9750;  // on a step line of the painted fades
    }
    page_->View()->expandAll();
    page_->View()->selectionModel()->clear();
    auto* counting = new CountingDelegate(page_->View());
    page_->View()->setItemDelegate(counting);
    // The new delegate repaints the whole table; that paint must be over before counting, however
    // late a loaded machine delivers it.
    ASSERT_TRUE(testing::WaitFor([&] { return counting->cells > 0; }));
    testing::WaitFor([] { return false; }, std::chrono::milliseconds(100));
    counting->columns.clear();
    counting->cells = 0;

    now = 9791;  // one step later
    page_->RepaintAnimatedCells();
    ASSERT_TRUE(testing::WaitFor([&] { return counting->cells > 0; }));
    EXPECT_EQ(counting->columns, std::set<int>{kCpuColumn});
    EXPECT_LE(counting->cells, 12);
    page_->Model()->SetClockForTesting({});
}

// A lit cell and an exited row mid-fade show their colour over the base, as the display colour
// mode gives it, in every mode and again after switching modes.
TEST_F(ProcessesPageFadeTest, FadingCellsAndRowsShowTheDisplayedColour) {
    DesignMetrics& metrics = CurrentDesignMetrics();
    const DesignMetrics saved = metrics;
    now_ = kLit + 500;
    const QColor base = page_->View()->viewport()->palette().color(QPalette::Base);
    const auto over = [&](QColor color, int alpha) {
        const auto mix = [&](int c, int b) { return (c * alpha + b * (255 - alpha)) / 255.0; };
        return std::array<double, 3>{mix(color.red(), base.red()), mix(color.green(), base.green()),
                                     mix(color.blue(), base.blue())};
    };
    const struct {
        int mode;
        double strength;
    } cases[] = {{0, 1.0}, {3, 1.0}, {1, 1.0}, {0, 0.4}, {0, 1.0}};
    for (const auto& c : cases) {
        metrics.displayMode = c.mode;
        metrics.colorStrength = c.strength;
        const int changeAlpha = page_->Model()->ChangeHighlightColor(Key(1), kCpuColumn).alpha();
        const int exitAlpha = page_->Model()->ExitFadeAlpha(Key(2));
        ASSERT_GT(changeAlpha, 0);
        ASSERT_GT(exitAlpha, 0);
        page_->View()->viewport()->update();
        const QImage image = page_->View()->viewport()->grab().toImage();
        const struct {
            QPoint at;
            std::array<double, 3> expected;
        } spots[] = {
            // Left edges of right-aligned figures, clear of their text.
            {Cell(1, kCpuColumn).topLeft() + QPoint(2, 2),
             over(AdjustColorForDisplay(QColor(87, 255, 115)), changeAlpha)},
            {Cell(2, 8).topLeft() + QPoint(2, 2),
             over(AdjustColorForDisplay(QColor(255, 87, 95)), exitAlpha)},
        };
        for (const auto& spot : spots) {
            const QColor shown = image.pixelColor(spot.at);
            EXPECT_NEAR(shown.red(), spot.expected[0], 1.5) << "mode " << c.mode << c.strength;
            EXPECT_NEAR(shown.green(), spot.expected[1], 1.5) << "mode " << c.mode << c.strength;
            EXPECT_NEAR(shown.blue(), spot.expected[2], 1.5) << "mode " << c.mode << c.strength;
        }
    }
    metrics = saved;
}

// The clock that repaints fading highlights runs only while the table is on screen: hiding
// the page stops it, and showing it again restarts it while something still fades.
TEST_F(ProcessesPageFadeTest, TheHighlightClockStopsWhileTheTableIsHidden) {
    present_ = true;
    page_->RepaintAnimatedCells();
    ASSERT_NE(page_->HighlightClock(), nullptr);
    EXPECT_TRUE(page_->HighlightClock()->isActive());
    widget_->hide();
    EXPECT_FALSE(page_->HighlightClock()->isActive());
    page_->RepaintAnimatedCells();
    EXPECT_FALSE(page_->HighlightClock()->isActive()) << "a frame while hidden restarts nothing";
    widget_->show();
    EXPECT_TRUE(page_->HighlightClock()->isActive());
    now_ = 20'000;  // every fade has run out
    page_->RepaintAnimatedCells();
    EXPECT_FALSE(page_->HighlightClock()->isActive());
}

}  // namespace
}  // namespace kavo::host::linux_client
