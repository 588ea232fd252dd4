/*
 * Checks the list of finished scans, the texts of its rows and the message bar. The fixture
 * connects the pane's callbacks to plain records of what was opened, deleted or cleared, and the
 * tests drive the table by mouse, keys or directly emitted signals. The context menu and the
 * confirmation box are replaced by functions that return the chosen action or button, so nothing
 * waits for a user. Many checks are about what must not happen, such as a refreshed listing
 * opening a scan by itself.
 */
#include "host/linux_client/diskspace/disk_space_history_widget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <cstdio>

#include "host/linux_client/diskspace/disk_space_message_bar.h"
#include "host/linux_client/program/program_entry.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/plain_text.h"

namespace kavo::host::linux_client {
namespace {

using diskscan::DiskScanSummary;

// The same n gives the same id, so a test can build a summary again to compare with it. For n = 1
// the id is 00000001-0000-4000-8000-000000000001, whose 36 characters and end mark fit the buffer
// of 40. A larger n finished an hour earlier per step, so ascending n lists the newest first.
DiskScanSummary Summary(int n, std::string root = "/home/ann") {
    char id[40];
    std::snprintf(id, sizeof id, "%08x-0000-4000-8000-%012x", n, n);
    DiskScanSummary summary;
    summary.id = id;
    summary.rootPath = std::move(root);
    summary.finished = 1700000000 - n * 3600;
    summary.totalBytes = 512;
    return summary;
}

class DiskSpaceHistoryWidgetTest : public ::testing::Test {
  protected:
    DiskSpaceHistoryWidgetTest() {
        pane.resize(400, 300);
        pane.SetOpenCallback([this](const DiskScanSummary& entry) { opened.push_back(entry.id); });
        pane.SetDeleteCallback([this](const DiskScanSummary& entry) {
            deleted.push_back(entry.id);
            pane.RemoveEntry(entry.id);  // as the page does: the entry must be a copy
        });
        pane.SetClearCallback([this]() { ++cleared; });
    }

    // The rectangle is in viewport coordinates, which both the simulated clicks and the context
    // menu signal expect.
    QRect RowRect(int row) const {
        return pane.Table()->visualRect(pane.Table()->model()->index(row, 0));
    }

    DiskSpaceHistoryWidget pane{nullptr};
    std::vector<std::string> opened;
    std::vector<std::string> deleted;
    int cleared = 0;
};

TEST_F(DiskSpaceHistoryWidgetTest, AnEmptyListShowsOnlyThePlaceholder) {
    QTableWidget* table = pane.Table();
    EXPECT_EQ(table->objectName(), QStringLiteral("DiskSpaceHistory"));
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->columnSpan(0, 0), 2);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Finished scans are saved here."));
    EXPECT_TRUE(table->item(0, 0)->font().italic());
    EXPECT_EQ(table->item(0, 0)->flags(), Qt::NoItemFlags);
    EXPECT_EQ(pane.CountLabel()->text(), QStringLiteral("0"));
    EXPECT_EQ(pane.CountLabel()->property("kavoMuted").toBool(), true);
    EXPECT_FALSE(pane.ClearButton()->isEnabled());
    // The placeholder has no item flags, so a real click might never get this far. Emitting the
    // signal directly shows that the handler itself ignores the row.
    emit table->cellClicked(0, 0);
    EXPECT_TRUE(opened.empty());
}

TEST_F(DiskSpaceHistoryWidgetTest, RowsShowNameFinishAndSizeWithThePathAsPlainTip) {
    pane.SetEntries({Summary(1, "/srv/<b>x<i>y"), Summary(2, "/media/disk/")});
    QTableWidget* table = pane.Table();
    ASSERT_EQ(table->rowCount(), 2);
    // The placeholder spanned two columns, and the span has to be undone or the size column of the
    // first scan would be covered.
    EXPECT_EQ(table->columnSpan(0, 0), 1);
    EXPECT_EQ(pane.CountLabel()->text(), QStringLiteral("2"));
    EXPECT_TRUE(pane.ClearButton()->isEnabled());

    // The system locale is passed so that the expected texts match the ones in the table.
    const HistoryRowText texts = HistoryRowTexts(Summary(1, "/srv/<b>x<i>y"), QLocale::system());
    EXPECT_EQ(texts.name, QStringLiteral("<b>x<i>y"));
    EXPECT_EQ(texts.size, QStringLiteral("512 B"));
    EXPECT_EQ(table->item(0, 0)->text(), texts.name + QLatin1Char('\n') + texts.finished);
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("512 B"));
    EXPECT_EQ(table->item(0, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    // A folder named like markup shows literally: the tip is escaped inside a rich-text
    // wrapper, so Qt never reads it as markup.
    const QString tip = PlainToolTip(QStringLiteral("/srv/<b>x<i>y"));
    EXPECT_TRUE(tip.contains(QStringLiteral("/srv/&lt;b&gt;x&lt;i&gt;y")));
    EXPECT_EQ(table->item(0, 0)->toolTip(), tip);
    EXPECT_EQ(table->item(0, 1)->toolTip(), tip);
    // The first line of the cell is the name, and the trailing slash of /media/disk/ does not
    // leave it empty.
    EXPECT_EQ(table->item(1, 0)->text().section(QLatin1Char('\n'), 0, 0), QStringLiteral("disk"));
}

TEST_F(DiskSpaceHistoryWidgetTest, KeyboardAndClicksOpenOnceAndListingsKeepTheSelection) {
    pane.show();
    // The rows need a real layout on screen before a click can be aimed at them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    pane.SetEntries({Summary(1), Summary(2), Summary(3)});
    QTableWidget* table = pane.Table();
    table->setFocus();

    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, RowRect(0).center());
    // This click both changes the current row and counts as a click, yet the scan must open only
    // once.
    EXPECT_EQ(opened, std::vector<std::string>{Summary(1).id});
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(opened, (std::vector<std::string>{Summary(1).id, Summary(2).id}));
    // A click on the row already open opens it again.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, RowRect(1).center());
    // The current row did not change here, so this third opening can only come from the click
    // itself.
    EXPECT_EQ(opened.size(), 3u);

    // A fresh listing that still holds the selected scan keeps it selected, opening nothing.
    pane.SetEntries({Summary(0), Summary(1), Summary(2), Summary(3)});
    // Summary(0) was put in front, so the selected Summary(2) moved from row 1 to row 2. The
    // selection follows the scan and not the row number.
    EXPECT_EQ(table->currentRow(), 2);
    EXPECT_TRUE(table->item(2, 0)->isSelected());
    EXPECT_EQ(opened.size(), 3u);

    pane.ClearSelection();
    EXPECT_EQ(table->currentRow(), -1);
    EXPECT_TRUE(table->selectedItems().isEmpty());
    pane.SetEntries({Summary(1), Summary(2)});
    // Moving the current cell from code opens the scan too, which is the fourth and last opening.
    table->setCurrentCell(1, 0);
    pane.RemoveEntry(Summary(2).id);
    // Removing the current row must not pass the selection on to its neighbour, since that would
    // open a scan nobody chose.
    EXPECT_EQ(table->currentRow(), -1);
    EXPECT_EQ(opened.size(), 4u);
    pane.ClearEntries();
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_EQ(opened.size(), 4u);
}

TEST_F(DiskSpaceHistoryWidgetTest, TheContextMenuDeletesTheRowUnderItOrTheCurrentOne) {
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    pane.SetEntries({Summary(1), Summary(2)});
    QTableWidget* table = pane.Table();
    const QPoint below(10, table->viewport()->height() - 2);
    // The point must lie below the last row, or the menu would act on a scan and not fall back to
    // the current row.
    ASSERT_EQ(table->itemAt(below), nullptr);

    // It starts as true, so finding it false proves that the menu runner was called.
    bool deleteEnabled = true;
    pane.SetMenuRunner([&](QMenu& menu, const QPoint&) {
        deleteEnabled = menu.actions().at(0)->isEnabled();
        // Delete is returned even while it is disabled, so the pane itself must cope with a choice
        // that has no row.
        return menu.actions().at(0);
    });
    emit table->customContextMenuRequested(below);  // no current row: Delete is disabled
    EXPECT_FALSE(deleteEnabled);
    EXPECT_TRUE(deleted.empty());

    table->setCurrentCell(1, 0);
    emit table->customContextMenuRequested(below);
    EXPECT_TRUE(deleteEnabled);
    EXPECT_EQ(deleted, std::vector<std::string>{Summary(2).id});
    // Row 0 now holds Summary(1), as the delete callback has already removed Summary(2) and left
    // no current row. The row under the pointer is enough by itself.
    emit table->customContextMenuRequested(RowRect(0).center());
    EXPECT_EQ(deleted, (std::vector<std::string>{Summary(2).id, Summary(1).id}));
    EXPECT_TRUE(pane.Entries().empty());

    // The entry vanished while the menu was open: nothing happens.
    pane.SetEntries({Summary(3)});
    pane.SetMenuRunner([&](QMenu& menu, const QPoint&) {
        pane.SetEntries({});
        return menu.actions().at(0);
    });
    emit table->customContextMenuRequested(RowRect(0).center());
    // Delete was chosen, but its entry was gone by then, so the count stays at the two earlier
    // deletions.
    EXPECT_EQ(deleted.size(), 2u);
}

TEST_F(DiskSpaceHistoryWidgetTest, ClearHistoryAsksFirstAndCancelIsTheDefault) {
    QTranslator translator;
    ASSERT_TRUE(LoadTranslation(translator, QLocale(QStringLiteral("xx")), QStringLiteral("kavo"),
                                QStringLiteral(":/i18n")));
    // The question is worded by number, as in 3 saved scans and 1 saved scan, and Qt picks such
    // plural forms through an installed translator.
    QCoreApplication::installTranslator(&translator);

    int prompts = 0;
    QString informative;
    // Each step points this at its own answer. It is still null for the empty list, where no
    // question may be asked.
    QAbstractButton* (*choose)(QMessageBox&) = nullptr;
    pane.SetConfirmPrompt([&](QMessageBox& box) -> QAbstractButton* {
        ++prompts;
        EXPECT_EQ(box.text(), QStringLiteral("Clear the scan history?"));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Disk Space"));
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        // Enter and Escape both land on Cancel, so a careless key press keeps the history.
        EXPECT_EQ(box.defaultButton(), box.escapeButton());
        EXPECT_EQ(box.escapeButton()->text(), QStringLiteral("Cancel"));
        informative = box.informativeText();
        return choose(box);
    });

    pane.ClearButton()->click();  // empty list: no question at all
    EXPECT_EQ(prompts, 0);

    pane.SetEntries({Summary(1), Summary(2), Summary(3)});
    choose = [](QMessageBox& box) { return box.escapeButton(); };
    pane.ClearButton()->click();
    EXPECT_EQ(informative, QStringLiteral("3 saved scans will be removed. This cannot be undone."));
    choose = [](QMessageBox&) -> QAbstractButton* { return nullptr; };  // the box was closed
    pane.ClearButton()->click();
    // Two questions were asked, one cancelled and one closed without a button, and neither may
    // clear anything.
    EXPECT_EQ(cleared, 0);

    pane.SetEntries({Summary(1)});
    choose = [](QMessageBox& box) -> QAbstractButton* {
        for (QAbstractButton* button : box.buttons()) {
            // The button is found by its role, so its wording can change without breaking the
            // test.
            if (box.buttonRole(button) == QMessageBox::DestructiveRole) return button;
        }
        return nullptr;
    };
    pane.SetMenuRunner([](QMenu& menu, const QPoint&) { return menu.actions().at(1); });
    emit pane.Table()->customContextMenuRequested(QPoint(1, 1));
    EXPECT_EQ(informative, QStringLiteral("1 saved scan will be removed. This cannot be undone."));
    EXPECT_EQ(cleared, 1);
    // The three questions are the cancelled, the closed and the confirmed one. The click on the
    // empty list added none.
    EXPECT_EQ(prompts, 3);
    QCoreApplication::removeTranslator(&translator);
}

TEST(DiskScanRootDisplayNameTest, TakesTheLastFolderName) {
    // Trailing slashes are dropped before the last name is taken, a path of slashes alone becomes
    // a single one, and an empty path stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"/", "/"},
        {"/media/disk/", "disk"},
        {"/home/ann", "ann"},
        {"/home/ann//", "ann"},
        {"//", "/"},
        {"", ""},
        {"relative/dir", "dir"},
        {"/home/<b>x<i>", "<b>x<i>"},
    };
    for (const auto& [path, name] : cases) {
        EXPECT_EQ(DiskScanRootDisplayName(path), QString::fromUtf8(name)) << path;
    }
}

TEST(DiskScanRootDisplayNameTest, RowTextsFormatFinishAndSize) {
    DiskScanSummary summary;
    summary.rootPath = "/home/ann";
    summary.finished = 1700000000;
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    // Sizes use binary units: 1610612736 is 1.5 times 1024 cubed. The fixed US locale gives the
    // decimal point.
    const std::pair<std::uint64_t, const char*> sizes[] = {
        {0, "0 B"}, {512, "512 B"}, {1610612736, "1.5 GB"}};
    for (const auto& [bytes, text] : sizes) {
        summary.totalBytes = bytes;
        const HistoryRowText row = HistoryRowTexts(summary, locale);
        EXPECT_EQ(row.size, QString::fromUtf8(text));
        EXPECT_EQ(row.name, QStringLiteral("ann"));
        // The expected text goes through the same conversion to local time, so the result does not
        // depend on the machine's time zone.
        EXPECT_EQ(row.finished,
                  locale.toString(QDateTime::fromSecsSinceEpoch(1700000000), QLocale::ShortFormat));
    }
}

TEST(DiskSpaceMessageBarTest, ShowsTextLiterallyAndRunsItsButton) {
    int dismissed = 0;
    DiskSpaceMessageBar bar(
        QStringLiteral("Dismiss"), [&] { ++dismissed; }, nullptr);
    EXPECT_EQ(bar.objectName(), QStringLiteral("DiskSpaceMessageBar"));
    EXPECT_EQ(bar.Button()->text(), QStringLiteral("Dismiss"));
    bar.Button()->click();
    EXPECT_EQ(dismissed, 1);

    ElidedLabel* label = bar.Label();
    EXPECT_EQ(label->foregroundRole(), QPalette::WindowText);
    // The label's text width is ignored in the layout, so a long message cannot force the window
    // wider.
    EXPECT_EQ(label->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    EXPECT_EQ(label->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(label->property("kavoBodyRelativePoints").toDouble(), -1.0);
    bar.SetText(QStringLiteral("Couldn't load the saved scan of <b>x</b>."));
    EXPECT_EQ(label->FullText(), QStringLiteral("Couldn't load the saved scan of <b>x</b>."));
    // The label keeps the full text apart from QLabel's own text, which stays empty so that Qt has
    // no markup to interpret.
    EXPECT_TRUE(label->text().isEmpty());  // painted by the label itself, never as markup
}

}  // namespace
}  // namespace kavo::host::linux_client
