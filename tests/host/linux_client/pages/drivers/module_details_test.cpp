/*
 * Checks the texts that describe a module and the actions offered on it. The first test calls the
 * two text functions directly; the others show a page over the fake collector and replace its file
 * manager, prompt and menu seams with recorders. A test selects or right-clicks a row, then
 * compares the labels, the clipboard and the recorded lists with what that module should give.
 * choose_ has to be set before the right click, as the menu seam reads it while it runs.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "tests/host/linux_client/pages/drivers/drivers_test_support.h"
#include "tests/host/linux_client/window/window_test_support.h"
#include "tests/support/scratch_dir.h"

// The details pane and the two actions on a module: what each kind of module shows, what is
// copied, and what the file manager and the context menu are asked.
namespace kavo::host::linux_client {
namespace {

using namespace drivers_test;
using testing::WaitFor;
using Peer = DriversWidgetTestPeer;
using S = KernelModuleState;

const QString kAdminRights = QStringLiteral(
    "Unloading a kernel module requires administrator rights (modprobe -r), so it cannot be "
    "done from here.");

TEST(ModuleDetails, PairsAndExplanationFollowTheModule) {
    // Both out-of-tree and unsigned: the details name the first alone, followed by the taint
    // letters.
    KernelModuleRow outOfTree = Module("vboxdrv", S::loaded, 696320, 0);
    outOfTree.outOfTree = true;
    outOfTree.unsignedModule = true;
    outOfTree.taint = "OE";
    KernelModuleRow used = Module("snd", S::loaded, 4096, 3);
    used.usedBy = "a, b, c";
    // `pair` is the index into the nine pairs of the one value checked for that row, for example 6
    // for the use count with its users.
    struct Case {
        KernelModuleRow row;
        std::size_t pair;
        QString value;
        QString explanation;
    };
    const Case cases[] = {
        {outOfTree, 2, "Out-of-tree \u00b7 taint OE", kAdminRights},
        {used, 6, "3 references \u00b7 a, b, c",
         "3 other modules or kernel subsystems hold references to this module, so the kernel "
         "would refuse to unload it."},
        {Module("idle", S::loaded, 4096, 0), 6, "0 references", kAdminRights},
        // A use count that is not known: no figure, and still the rights sentence.
        {Module("unknown_count", S::unloading, 4096, -1), 6, "\u2014", kAdminRights},
        {Module("ext4", S::builtIn), 5, "\u2014",
         "This module is built into the kernel image, so it cannot be unloaded."},
        {Module("installed", S::notLoaded), 1, "Not loaded", QString()},
        {Module("unknown", S::unknown), 1, "Unknown", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.name);
        const auto pairs = ModuleDetailPairs(c.row);
        ASSERT_EQ(pairs.size(), 9u);
        EXPECT_EQ(pairs[0].first, "Name");
        EXPECT_EQ(pairs[8].first, "File path");
        EXPECT_EQ(pairs[c.pair].second, c.value);
        EXPECT_EQ(UnloadExplanation(c.row), c.explanation);
        // A null and an empty QString compare equal, so the line above cannot tell them apart.
        // Null is what says that there is nothing to explain.
        EXPECT_EQ(UnloadExplanation(c.row).isNull(), c.explanation.isNull());
    }
}

class ModuleDetailsPageTest : public ::testing::Test {
  protected:
    // Builds a new page on each call, so a second Show starts with an empty table and the wait at
    // the end cannot pass on old rows. `rows` must not be empty, or that wait times out.
    void Show(std::vector<KernelModuleRow> rows) {
        DriversSeams seams = collector_.Seams();
        seams.reveal = [this](const QString& path) { revealed_ << path; };
        seams.ask = [this](PromptKind kind, const QString& title, const QString& text) {
            EXPECT_EQ(kind, PromptKind::information);
            asked_ << title + " | " + text;
            return true;
        };
        // Stands in for the blocking menu: it notes the entries and returns the action whose text
        // is choose_, or null, as a dismissed menu does.
        seams.execMenu = [this](QMenu& menu, const QPoint&) -> QAction* {
            // Read while the menu is being asked for, so it shows whether the selection had
            // already moved by then.
            menuRow_ = Table()->currentRow();
            menuEntries_.clear();
            for (QAction* action : menu.actions()) menuEntries_ << action->text();
            for (QAction* action : menu.actions()) {
                if (action->text() == choose_) return action;
            }
            return nullptr;
        };
        collector_.Set(Inventory(std::move(rows)));
        page_ = std::make_unique<DriversWidget>(seams);
        page_->resize(900, 600);
        page_->show();
        page_->SetPageActive(true);
        ASSERT_TRUE(WaitFor([&] { return Table()->rowCount() > 0; }));
    }
    DriversWidget::Impl& State() { return Peer::State(*page_); }
    QTableWidget* Table() { return State().table; }
    void Select(const QString& name) {
        for (int row = 0; row < Table()->rowCount(); ++row) {
            if (Table()->item(row, 0)->text() == name) Table()->selectRow(row);
        }
    }
    // visualItemRect() answers in the viewport's coordinates, which is what ShowContextMenu gets
    // here.
    void RightClick(int row) {
        const QRect cell = Table()->visualItemRect(Table()->item(row, 0));
        RightClickAt(cell.center());
    }
    void RightClickAt(const QPoint& position) {
        // Reset first, so -1 and an empty list afterwards mean that no menu was asked for.
        menuRow_ = -1;
        menuEntries_.clear();
        State().ShowContextMenu(position);
    }

    FakeCollector collector_;
    std::unique_ptr<DriversWidget> page_;
    QStringList revealed_;
    QStringList asked_;
    QString choose_;
    int menuRow_ = -1;
    QStringList menuEntries_;
};

TEST_F(ModuleDetailsPageTest, ABuiltInModuleOffersNoFile) {
    Show({Module("a_loaded", S::loaded, 4096, 1), Module("ext4", S::builtIn)});
    // Needed because the page starts on its first row, and a_loaded sorts before ext4.
    Select("ext4");
    EXPECT_EQ(State().detailValueLabels[1]->text(), "Built-in");
    EXPECT_TRUE(State().unloadNoteLabel->isVisible());
    EXPECT_FALSE(State().revealButton->isVisible());
    EXPECT_TRUE(State().copyButton->isVisible());
    // ext4 is row 1. A row without a file path gets neither the button nor the menu entry for the
    // file manager.
    RightClick(1);
    EXPECT_EQ(menuEntries_, QStringList{"Copy details"});
}

TEST_F(ModuleDetailsPageTest, ANotLoadedModuleCopiesNineLines) {
    KernelModuleRow installed = Module("foo_bar", S::notLoaded);
    installed.dependsOn = "cfg80211, rfkill";
    Show({installed});
    EXPECT_FALSE(State().unloadNoteLabel->isVisible());
    QTest::mouseClick(State().copyButton, Qt::LeftButton);
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    // One line per pair and no tenth, because a module that is not loaded has no unload
    // explanation.
    ASSERT_EQ(lines.size(), 9) << lines.join('|').toStdString();
    EXPECT_EQ(lines[0], "Name: foo_bar");
    EXPECT_EQ(lines[1], "State: Not loaded");
    EXPECT_EQ(lines[7], "Depends on: cfg80211, rfkill");
    EXPECT_EQ(lines[8], "File path: \u2014");

    // A loaded module adds why it stays.
    Show({Module("held", S::loaded, 4096, 2)});
    QTest::mouseClick(State().copyButton, Qt::LeftButton);
    const QStringList held = QGuiApplication::clipboard()->text().split('\n');
    // The nine pairs plus the "Unload:" line at index 9.
    ASSERT_EQ(held.size(), 10);
    EXPECT_TRUE(held[9].startsWith("Unload: 2 other modules")) << held[9].toStdString();
}

TEST_F(ModuleDetailsPageTest, RevealAsksTheFileManagerWhileTheFileIsThere) {
    test_support::ScratchDir dir;
    // The file has to exist for the first click, which goes straight to the reveal seam without a
    // prompt.
    const std::filesystem::path file = dir.Write("kernel/drivers/x/gone.ko.xz", "module");
    KernelModuleRow module = Module("gone", S::notLoaded);
    module.filePath = file.string();
    Show({module});
    ASSERT_TRUE(State().revealButton->isVisible());
    QTest::mouseClick(State().revealButton, Qt::LeftButton);
    EXPECT_EQ(revealed_, QStringList{QString::fromStdString(file.string())});
    EXPECT_TRUE(asked_.isEmpty());

    // Removed after the page has shown the module. The entry is still offered, since the row has a
    // path; choosing it finds the file gone, so the user is told and the reveal count stays at 1.
    std::filesystem::remove(file);
    choose_ = QStringLiteral("Show in File Manager");
    RightClick(0);
    EXPECT_EQ(menuEntries_, (QStringList{"Show in File Manager", "Copy details"}));
    EXPECT_EQ(revealed_.size(), 1);
    EXPECT_EQ(asked_, QStringList{"Action unavailable | The module file is no longer on disk."});
}

TEST_F(ModuleDetailsPageTest, RightClickSelectsItsRowAndBelowTheRowsOpensNothing) {
    Show({Module("a", S::loaded, 1, 1), Module("b", S::loaded, 1, 1), Module("c", S::loaded)});
    ASSERT_EQ(Table()->currentRow(), 0);
    // Row 0 is current before the click, so a menuRow_ of 2 means the clicked row was selected
    // before the menu came up.
    RightClick(2);
    EXPECT_EQ(menuRow_, 2);
    EXPECT_EQ(State().detailValueLabels[0]->text(), "c");
    const QRect last = Table()->visualItemRect(Table()->item(2, 0));
    // A point under the last row hits no item: the menu seam is not called, and row 2 stays
    // selected.
    RightClickAt(QPoint(last.center().x(), last.bottom() + 40));
    EXPECT_EQ(menuRow_, -1);
    EXPECT_TRUE(menuEntries_.isEmpty());
    EXPECT_EQ(Table()->currentRow(), 2);
}

}  // namespace
}  // namespace kavo::host::linux_client
