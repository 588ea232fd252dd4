#include "host/linux_client/pages/startup/startup_page.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableWidget>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "host/linux_client/widgets/accessibility_factory.h"
#include "host/linux_client/widgets/detail_pane_widget.h"
#include "host/linux_client/widgets/enabled_state_delegate.h"
#include "tests/host/linux_client/support/fake_page_context.h"
#include "tests/support/scratch_dir.h"

// The Startup apps page built without a window, toggling real entry files in a scratch folder
// while the inventory it is fed lags behind, as the 30-second autostart inventory does.
namespace kavo::host::linux_client {
namespace {

using core::StartupState;
using std::chrono::seconds;
using test_support::ReadFile;

class StartupPageTest : public ::testing::Test, protected test::FakePageContext {
  protected:
    void SetUp() override {
        PageContext context = MakeContext();
        context.requestSample = [this] { ++sampleRequests_; };
        context.clock = [this] { return now_; };
        page_ = std::make_unique<StartupPage>(context);
        widget_.reset(page_->Build());
        scratch_.Write("autostart/backup.desktop", "[Desktop Entry]\nName=Backup\nExec=backup\n");
        scratch_.Write("autostart/chat.desktop", "[Desktop Entry]\nName=Chat\nExec=chat\n");
    }

    core::StartupItemSnapshot Entry(const std::string& file, const std::string& name,
                                    StartupState state) const {
        core::StartupItemSnapshot item;
        item.source = core::StartupSource::userXdgAutostart;
        item.location = (scratch_ / "autostart").string();
        item.entryName = file;
        item.name = name;
        item.state = state;
        item.command = name;
        return item;
    }
    // One inventory pass: a new list, as the sampling thread publishes it.
    void ShowInventory(StartupState backup, StartupState chat = StartupState::enabled) {
        shown_ = std::make_shared<core::SystemSnapshot>();
        shown_->startupItems = core::MakeSharedList(std::vector<core::StartupItemSnapshot>{
            Entry("backup.desktop", "Backup", backup), Entry("chat.desktop", "Chat", chat)});
        page_->Refresh(*shown_);
    }
    // A later sample that still carries the last inventory.
    void ShowSameInventoryAgain() { page_->Refresh(*shown_); }

    int RowOf(const QString& name) const {
        for (int row = 0; row < page_->Table()->rowCount(); ++row)
            if (page_->Table()->item(row, 1)->text() == name) return row;
        return -1;
    }
    // The check box as drawn: 1 enabled, 0 disabled.
    int Shown(const QString& name) const {
        return page_->Table()->item(RowOf(name), 0)->data(Qt::UserRole).toInt();
    }
    QString DetailsStatus() const {
        for (const LabelValueRow& row : page_->Details()->Entries())
            if (row.label == "Status") return row.value;
        return {};
    }
    void ToggleBackup() {
        page_->Table()->selectRow(RowOf("Backup"));
        page_->ToggleSelectedItem();
    }
    bool BackupFileSaysEnabled() const {
        return ReadFile(scratch_ / "autostart/backup.desktop").find("Hidden=false") !=
               std::string::npos;
    }

    test_support::ScratchDir scratch_;
    std::chrono::steady_clock::time_point now_{seconds(1000)};
    int sampleRequests_ = 0;
    std::unique_ptr<StartupPage> page_;
    std::unique_ptr<QWidget> widget_;
};

TEST_F(StartupPageTest, AToggleShowsTheNewStateAtOnceUntilTheInventoryReportsIt) {
    ShowInventory(StartupState::enabled);
    ToggleBackup();
    EXPECT_FALSE(BackupFileSaysEnabled());
    EXPECT_EQ(sampleRequests_, 1);
    EXPECT_EQ(Shown("Backup"), 0);
    EXPECT_EQ(DetailsStatus(), "Disabled");
    EXPECT_EQ(Shown("Chat"), 1) << "only the toggled entry changes";

    // Samples in the next half minute still carry the old inventory, and one pass may have
    // read the file before it was written.
    now_ += seconds(20);
    ShowSameInventoryAgain();
    ShowInventory(StartupState::enabled);
    EXPECT_EQ(Shown("Backup"), 0);
    EXPECT_EQ(DetailsStatus(), "Disabled");

    ShowInventory(StartupState::disabled);
    EXPECT_EQ(Shown("Backup"), 0);
    // Confirmed: from now on the inventory alone decides, as for a change made elsewhere.
    ShowInventory(StartupState::enabled);
    EXPECT_EQ(Shown("Backup"), 1);
}

TEST_F(StartupPageTest, ASecondClickBeforeTheInventoryCatchesUpTurnsTheEntryBack) {
    ShowInventory(StartupState::enabled);
    ToggleBackup();
    ShowSameInventoryAgain();
    ToggleBackup();
    EXPECT_TRUE(BackupFileSaysEnabled()) << "the second click acts on the state shown";
    EXPECT_EQ(Shown("Backup"), 1);
    EXPECT_EQ(DetailsStatus(), "Enabled");
    ShowSameInventoryAgain();
    EXPECT_EQ(Shown("Backup"), 1);

    // A third click disables it again and holds against the stale list.
    ToggleBackup();
    EXPECT_FALSE(BackupFileSaysEnabled());
    ShowSameInventoryAgain();
    EXPECT_EQ(Shown("Backup"), 0);
}

TEST_F(StartupPageTest, AnUnconfirmedStateGivesWayToTheInventoryAfterItsDeadline) {
    ShowInventory(StartupState::disabled);
    ToggleBackup();
    EXPECT_EQ(Shown("Backup"), 1);
    now_ += seconds(64);
    ShowSameInventoryAgain();
    EXPECT_EQ(Shown("Backup"), 1);
    // Something else turned it back, and two inventory periods have passed.
    now_ += seconds(2);
    ShowSameInventoryAgain();
    EXPECT_EQ(Shown("Backup"), 0);
    EXPECT_EQ(DetailsStatus(), "Disabled");
}

// A listener hears which entries start with the session: the Enabled cell is a check box in
// the state it paints, named by that state.
TEST_F(StartupPageTest, EnabledCellsTellTheStateTheyPaint) {
    InstallAccessibilityFactory();
    ShowInventory(StartupState::enabled, StartupState::disabled);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(page_->Table());
    ASSERT_TRUE(table && table->tableInterface());
    const struct {
        const char* name;
        bool checked;
        const char* spoken;
    } cases[] = {{"Backup", true, "Enabled"}, {"Chat", false, "Disabled"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* cell = table->tableInterface()->cellAt(RowOf(c.name), 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->state().checkable);
        EXPECT_EQ(bool(cell->state().checked), c.checked);
        EXPECT_EQ(bool(cell->state().checked), Shown(c.name) == 1);
        EXPECT_EQ(cell->text(QAccessible::Name), QLatin1String(c.spoken));
    }
}

// The check state is for screen readers: the cell looks, measures and reacts as without it.
TEST(EnabledStateDelegateTest, CheckStateChangesNeitherLookNorClicks) {
    EnabledStateDelegate delegate;
    QStandardItemModel model(1, 1);
    const QModelIndex index = model.index(0, 0);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 60, 30);
    option.state = QStyle::State_Enabled;
    option.palette = QApplication::palette();
    const auto paint = [&] {
        QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        delegate.paint(&painter, option, index);
        return image;
    };
    for (int state : {0, 1}) {
        SCOPED_TRACE(state);
        model.setData(index, state, Qt::UserRole);
        model.setData(index, QVariant(), Qt::CheckStateRole);
        const QImage plain = paint();
        const QSize plainSize = delegate.sizeHint(option, index);
        model.setData(index, EnabledStateCheck(state), Qt::CheckStateRole);
        EXPECT_EQ(paint(), plain);
        EXPECT_EQ(delegate.sizeHint(option, index), plainSize);

        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        EXPECT_FALSE(delegate.editorEvent(&space, &model, option, index));
        EXPECT_EQ(index.data(Qt::CheckStateRole), EnabledStateCheck(state));
    }
    EXPECT_FALSE(EnabledStateCheck(-1).isValid());
}

}  // namespace
}  // namespace kavo::host::linux_client
