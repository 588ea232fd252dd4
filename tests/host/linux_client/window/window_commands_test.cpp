/*
 * Exercises commands of the main window: stepping through pages, combining devices, the device
 * list's menu and starting a typed command line. The tests use Access to read the window's inner
 * state and, for the menu, to replace the list and devices it works on. That menu blocks its
 * caller while open, so a timer has to act as the user.
 */
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "core/model/enumeration_words.h"
#include "host/linux_client/window/run_new_task.h"
#include "tests/host/linux_client/window/window_test_access.h"

namespace kavo::host::linux_client {
namespace {

using Access = TaskManagerWindowTestAccess;
using core::DeviceKind;

class WindowCommandsTest : public testing::QuietWindowTest {};

TEST_F(WindowCommandsTest, PagesFormARingWithoutSettings) {
    struct Case {
        int from, direction, to;
    };
    // Pages 0 to 13 form the ring, so 0 steps back to 13 and 13 steps on to 0. Page 14 stands
    // outside it and enters at the near end: 13 going back, 0 going forward.
    const Case cases[] = {{0, -1, 13}, {0, 1, 1}, {13, 1, 0}, {14, -1, 13}, {14, 1, 0}};
    auto window = MakeWindow();
    for (const Case& c : cases) {
        window->ShowPage(c.from);
        window->CyclePage(c.direction);
        EXPECT_EQ(Access::PageStack(*window)->currentIndex(), c.to) << c.from << " " << c.direction;
    }
}

TEST_F(WindowCommandsTest, CombinedDevicesWriteOnlyChangesAndResyncTheChecks) {
    auto window = MakeWindow();
    // A reference to the live map, so later writes show at once. Absence is checked with count,
    // since operator[] would insert the key.
    auto& strings = window->LiveSettings().extraStrings;
    QAction* disks = Access::CombinedDisks(*window);
    ASSERT_NE(disks, nullptr);

    // Already combined: nothing written, yet a check mark out of step is put right.
    disks->setChecked(false);
    window->SetCombinedDevices(DeviceKind::disk, true);
    EXPECT_EQ(strings.count("combinedDisks"), 0u);
    EXPECT_TRUE(disks->isChecked());

    window->SetCombinedDevices(DeviceKind::disk, false);
    EXPECT_EQ(strings["combinedDisks"], "false");
    EXPECT_FALSE(disks->isChecked());
    // With the key removed, a repeated call that wrote again would bring it back and be noticed.
    strings.erase("combinedDisks");
    window->SetCombinedDevices(DeviceKind::disk, false);
    EXPECT_EQ(strings.count("combinedDisks"), 0u);

    // Every kind but disk and network is the GPU flag.
    window->SetCombinedDevices(DeviceKind::gpu, true);
    EXPECT_EQ(strings["combinedGpus"], "true");
    EXPECT_TRUE(Access::TextMap(*window).combinedGpus);
}

TEST_F(WindowCommandsTest, DeviceListMenuOnlyForDiskNetworkAndGpuRows) {
    auto window = MakeWindow();
    // The order matters: rows 0 and 1 must be the kinds without a menu and row 2 the disk, as the
    // checks below go by row number.
    const DeviceKind kinds[] = {DeviceKind::cpu, DeviceKind::memory, DeviceKind::disk,
                                DeviceKind::network, DeviceKind::gpu};
    QListWidget list;
    // Devices and list rows are filled together, so row n stands for device n.
    auto& devices = Access::Devices(*window);
    for (DeviceKind kind : kinds) {
        core::DeviceSnapshot device;
        device.key.kind = kind;
        devices.push_back(device);
        list.addItem(QString::fromStdString(core::DeviceKindName(kind)));
    }
    list.resize(200, 300);
    // Shown at a real size so that the item rectangles give usable click positions.
    list.show();
    Access::DeviceList(*window) = &list;

    QStringList shown;
    QTimer closer;
    // The open menu holds the loop below until it closes, so this repeating timer reads its
    // entries and then picks or dismisses. It does nothing while no menu is up.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions()) shown << action->text();
            // Choose "Show Separate" for the disk row, dismiss every other menu.
            QAction* pick = menu->actions().value(1);
            if (list.currentRow() == 2 && pick) {
                menu->setActiveAction(pick);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
        }
    });
    closer.start(10);
    for (int row = 0; row < 5; ++row) {
        shown.clear();
        window->Performance()->ShowDeviceListContextMenu(
            list.visualItemRect(list.item(row)).center());
        // The row under the pointer becomes current even where no menu appears.
        EXPECT_EQ(list.currentRow(), row);
        if (row < 2)
            EXPECT_TRUE(shown.isEmpty()) << row;
        else
            EXPECT_EQ(shown, QStringList({QStringLiteral("Show Combined"),
                                          QStringLiteral("Show Separate")}))
                << row;
    }
    // Only the disk menu had an entry chosen; the network one was dismissed and must leave its
    // flag alone.
    EXPECT_FALSE(Access::TextMap(*window).combinedDisks);
    EXPECT_TRUE(Access::TextMap(*window).combinedNetwork);
    // The list is a local declared after the window and so is destroyed first; the window must not
    // keep its address.
    Access::DeviceList(*window) = nullptr;
}

TEST_F(WindowCommandsTest, RunNewTaskSplitsQuotedProgramFromItsArguments) {
    const auto folder = root_ / "dir with space";
    std::filesystem::create_directories(folder);
    // Spaces in both folder and file name make a split at the first space miss the program.
    const auto program = folder / "record args";
    const auto out = root_ / "args.txt";
    {
        std::ofstream script(program);
        // The script writes its argument count and then each argument on a line, so one argument
        // gives "1" and "--flag". It renames the finished file into place, so waiting for the name
        // never finds a partial one.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << out.string() << ".tmp'\n"
               << "mv '" << out.string() << ".tmp' '" << out.string() << "'\n";
    }
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    const QString line =
        QStringLiteral("\"%1\" --flag").arg(QString::fromStdString(program.string()));
    EXPECT_EQ(RunNewTaskCommand(line), RunNewTaskOutcome::started);
    ASSERT_TRUE(testing::WaitFor([&] { return std::filesystem::exists(out); }));
    EXPECT_EQ(test_support::ReadFile(out), "1\n--flag\n");

    // Blank input starts nothing and is told apart from a program that could not be started.
    EXPECT_EQ(RunNewTaskCommand(QStringLiteral("   \t ")), RunNewTaskOutcome::nothing);
    EXPECT_EQ(RunNewTaskCommand(QString()), RunNewTaskOutcome::nothing);
    EXPECT_EQ(RunNewTaskCommand(QString::fromStdString((root_ / "missing-program").string())),
              RunNewTaskOutcome::failed);
}

}  // namespace
}  // namespace kavo::host::linux_client
