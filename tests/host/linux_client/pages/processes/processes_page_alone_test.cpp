#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <memory>
#include <vector>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/processes/processes_page.h"
#include "host/linux_client/widgets/detail_pane_widget.h"
#include "tests/host/linux_client/support/fake_page_context.h"
#include "tests/host/linux_client/support/snapshot_builder.h"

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
            return nullptr;
        };
        ProcessesPageLinks links;
        links.viewFlags = [this]() -> WindowTextMapState& { return flags_; };
        links.refreshFromLatest = [this] {
            if (shown_) page_->Refresh(*shown_);
        };
        links.showPage = [this](int page) { shownPages_.push_back(page); };
        links.windowPresent = [] { return false; };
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

    WindowTextMapState flags_;
    std::vector<QString> asked_;
    std::vector<QString> askedTexts_;
    std::vector<int> menuSizes_;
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

TEST_F(ProcessesPageAloneTest, ShiftF10OpensTheRowMenuAsTheMenuKeyDoes) {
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

}  // namespace
}  // namespace kavo::host::linux_client
