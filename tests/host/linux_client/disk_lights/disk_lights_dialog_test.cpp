#include "host/linux_client/disk_lights/disk_lights_dialog.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "host/linux_client/disk_lights/disk_lights.h"
#include "host/linux_client/disk_lights/disk_lights_strip.h"
#include "tests/host/linux_client/disk_lights/fake_block_machine.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

// Three present disks (sda mounted, sdb and sdc not) behind lights that poll nothing; the
// stored order also names an absent disk between them.
class DiskLightsDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        machine_.AddDisk("sda", "0000:00:17.0/ata1", "", 8, 0);
        machine_.AddPartition("sda", "sda1", 8, 1);
        machine_.AddDisk("sdb", "0000:00:17.0/ata2", "Backup", 8, 16);
        machine_.AddDisk("sdc", "0000:00:17.0/ata3", "", 8, 32);
        machine_.Write("dev/sda1", "");
        machine_.Write("proc/self/mountinfo",
                       "20 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                       "21 20 8:1 / /home rw - ext4 /dev/sda1 rw\n");
        keys_ = {{"diskLights.initialized", "true"},
                 {"diskLights.monitored", "sda"},
                 {"diskLights.colors", "sda=green"},
                 {"diskLights.order", "sda,usb0,sdb,sdc"}};
        DiskLightsLinks links;
        links.windowKeys = &keys_;
        links.automationRun = true;
        DiskLightsSeams seams;
        seams.roots = machine_.Roots();
        seams.readCounters = [](const std::set<std::string>&, DiskCounterList& list) {
            list.clear();
        };
        lights_ = std::make_unique<DiskLights>(std::move(links), std::move(seams));
        lights_->LoadSettings();
        strip_.reset(lights_->CreateStrip(nullptr));
        lights_->Start();
        WaitForDiskList();
        dialog_ = std::make_unique<DiskLightsSettingsDialog>(*lights_, nullptr);
    }

    // The disks are listed off the GUI thread; the list counts once it has been applied.
    void WaitForDiskList() {
        ASSERT_TRUE(testing::WaitFor([&] { return !lights_->DiskListPending(); }));
    }

    QStringList Rows() const {
        QStringList rows;
        for (int row = 0; row < dialog_->DiskList()->count(); ++row)
            rows.push_back(dialog_->DiskList()->item(row)->text());
        return rows;
    }
    std::vector<bool> MoveStates() const {
        return {dialog_->MoveUpButton()->isEnabled(), dialog_->MoveDownButton()->isEnabled()};
    }

    testing::FakeBlockMachine machine_;
    WindowKeyMap keys_;
    std::unique_ptr<DiskLights> lights_;
    std::unique_ptr<DiskLightsStripWidget> strip_;
    std::unique_ptr<DiskLightsSettingsDialog> dialog_;
};

TEST_F(DiskLightsDialogTest, RowsNameLabelMountsAndColourAndTheDurationIsPreselected) {
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("sda  \u2014  /, /home  \u2014  Green"),
                                   QStringLiteral("Backup (sdb)  \u2014  not mounted  \u2014  off"),
                                   QStringLiteral("sdc  \u2014  not mounted  \u2014  off")}));
    EXPECT_EQ(dialog_->DiskList()->currentRow(), 0);
    EXPECT_EQ(dialog_->DiskList()->item(1)->data(Qt::UserRole).toString(), "sdb");
    EXPECT_EQ(dialog_->DurationSelector()->currentText(), "35 ms");
    EXPECT_TRUE(dialog_->EnabledBox()->isChecked());
    EXPECT_EQ(dialog_->ColorSelector()->currentText(), "Green");

    dialog_->DurationSelector()->setCurrentIndex(4);
    EXPECT_EQ(lights_->DurationMs(), 100);
    EXPECT_EQ(keys_["diskLights.durationMs"], "100");
}

// The dialog opens with the focus on its list of disks, which reads as what it lists.
TEST_F(DiskLightsDialogTest, OpensWithTheFocusOnANamedList) {
    dialog_->show();
    QApplication::setActiveWindow(dialog_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(focused, dialog_->DiskList());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(focused);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Disk Lights"));
}

TEST_F(DiskLightsDialogTest, MoveButtonsFollowTheRowAndSkipAbsentDisks) {
    EXPECT_EQ(MoveStates(), (std::vector<bool>{false, true}));
    dialog_->DiskList()->setCurrentRow(1);
    EXPECT_EQ(MoveStates(), (std::vector<bool>{true, true}));
    dialog_->DiskList()->setCurrentRow(2);
    EXPECT_EQ(MoveStates(), (std::vector<bool>{true, false}));

    dialog_->DiskList()->setCurrentRow(0);
    dialog_->MoveDownButton()->click();
    EXPECT_EQ(lights_->Order(), (std::vector<std::string>{"sdb", "usb0", "sda", "sdc"}));
    EXPECT_EQ(dialog_->DiskList()->currentRow(), 1);
    EXPECT_EQ(keys_["diskLights.order"], "sdb,usb0,sda,sdc");

    // No disk at all: nothing to act on.
    machine_.Unplug("sda");
    machine_.Unplug("sdb");
    machine_.Unplug("sdc");
    lights_->RefreshDiskList();
    WaitForDiskList();
    dialog_->PopulateDiskList();
    EXPECT_EQ(dialog_->DiskList()->count(), 0);
    EXPECT_FALSE(dialog_->EnabledBox()->isEnabled());
    EXPECT_FALSE(dialog_->ColorSelector()->isEnabled());
    EXPECT_EQ(MoveStates(), (std::vector<bool>{false, false}));
}

TEST_F(DiskLightsDialogTest, ChangesShowAtOnceAndAnOffDiskKeepsItsColour) {
    dialog_->EnabledBox()->setChecked(false);
    EXPECT_TRUE(Rows()[0].endsWith(QStringLiteral("  \u2014  off")));
    EXPECT_EQ(dialog_->DiskList()->currentRow(), 0);
    EXPECT_TRUE(strip_->Lights().empty());
    dialog_->ColorSelector()->setCurrentIndex(int(DiskLightColor::amber));
    EXPECT_TRUE(Rows()[0].endsWith(QStringLiteral("  \u2014  off")));
    EXPECT_EQ(keys_["diskLights.colors"], "sda=amber");

    dialog_->DiskList()->setCurrentRow(2);
    dialog_->EnabledBox()->setChecked(true);
    EXPECT_EQ(strip_->Lights(), (std::vector<DiskLight>{{"sdc", false, DiskLightColor::red}}));
    EXPECT_TRUE(Rows()[2].endsWith(QStringLiteral("  \u2014  Red")));
    EXPECT_EQ(dialog_->DiskList()->currentRow(), 2);
}

TEST_F(DiskLightsDialogTest, DraggingARowReordersLikeTheButtons) {
    // A drop moves the row in the model, as the list's internal move does.
    QAbstractItemModel* model = dialog_->DiskList()->model();
    ASSERT_TRUE(model->moveRow(QModelIndex(), 0, QModelIndex(), 3));
    QCoreApplication::processEvents();
    EXPECT_EQ(lights_->Order(), (std::vector<std::string>{"sdb", "usb0", "sdc", "sda"}));
    EXPECT_TRUE(Rows()[2].startsWith(QStringLiteral("sda  \u2014")));
}

}  // namespace
}  // namespace kavo::host::linux_client
