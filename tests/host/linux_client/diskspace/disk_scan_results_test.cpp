/*
 * Tests the functions that turn a scan result into what the page shows: canvas items, the two
 * ranked tables, category totals, the status line, the notice about skipped items and its dialog.
 * Each is called directly with a small hand-built update and real Qt widgets, without running a
 * scan. Two concerns come back throughout: a missing result must clear the view or show nothing,
 * and file names, which may contain markup, must appear literally. The limits are tested with one
 * entry more than fits.
 */
#include "host/linux_client/diskspace/disk_scan_results.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextDocument>
#include <numeric>

#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/widgets/accessibility_factory.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/ranked_list_rows.h"

namespace kavo::host::linux_client::diskspace {
namespace {

// The name is whatever follows the last slash. Without a slash, rfind gives npos and adding 1
// wraps to 0, so the whole path becomes the name.
DiskScanFolderEntry Folder(const std::string& path, std::uint64_t bytes) {
    return {path.substr(path.rfind('/') + 1), path, bytes, 1, 1};
}

DiskScanFileEntry File(const std::string& path, std::uint64_t bytes,
                       DiskScanCategory category = DiskScanCategory::Documents) {
    return {path.substr(path.rfind('/') + 1), path, bytes, category};
}

// `count` folders and files under /data, largest first, as the scanner delivers them.
DiskScanUpdate ManyEntries(int count) {
    DiskScanUpdate update;
    for (int i = 0; i < count; ++i) {
        // Sizes fall by 1000 from entry to entry without ties: for a count of 201 they run from
        // 201000 down to 1000.
        const std::uint64_t bytes = std::uint64_t(count - i) * 1000;
        update.folders.push_back(Folder("/data/d" + std::to_string(i), bytes));
        update.files.push_back(File("/data/f" + std::to_string(i) + ".txt", bytes));
    }
    return update;
}

// What a rich text renders as.
QString Rendered(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// Keys come in the order in which the rows are collected, so a comparison also checks the ranking.
std::vector<std::string> RowKeys(QTableWidget& table) {
    std::vector<std::string> keys;
    for (const RankedRowRecord& row : CollectRankedRows(&table)) keys.push_back(row.key);
    return keys;
}

TEST(CanvasItemsTest, FileTypesAreCategoriesLargestFirstWithTiesInCategoryOrder) {
    DiskScanUpdate update;
    update.categoryBytes[std::size_t(DiskScanCategory::Code)] = 500;
    update.categoryCounts[std::size_t(DiskScanCategory::Code)] = 3;
    update.categoryBytes[std::size_t(DiskScanCategory::Media)] = 500;
    update.categoryCounts[std::size_t(DiskScanCategory::Media)] = 1;
    update.categoryBytes[std::size_t(DiskScanCategory::Other)] = 1000;
    const auto items = BuildCanvasItems(&update, 0);
    ASSERT_EQ(items.size(), 3u);
    // The number in the key is the category's index: 6 for Other, 0 for Media and 2 for Code.
    EXPECT_EQ(items[0].key, "category:6");
    EXPECT_EQ(items[1].key, "category:0") << "a tie keeps Media before Code";
    EXPECT_EQ(items[2].key, "category:2");
    EXPECT_EQ(items[2].detail, "3 file(s)");
    EXPECT_EQ(items[2].colour, CategoryColor(DiskScanCategory::Code));
    EXPECT_EQ(items[2].pattern, 3);
    EXPECT_EQ(items[0].pattern, 0) << "Other has no pattern";
    // 1000 of 2000 bytes in total.
    EXPECT_DOUBLE_EQ(items[0].share, 0.5);
}

TEST(CanvasItemsTest, EachGroupingGivesItsItemsCappedAt64) {
    const DiskScanUpdate many = ManyEntries(65);
    const struct {
        int group;
        std::size_t count;
        const char* firstKey;
    } cases[] = {{1, 64, "/data/d0"}, {2, 64, "/data/f0.txt"}, {3, 0, ""}, {-1, 0, ""}};
    for (const auto& c : cases) {
        const auto items = BuildCanvasItems(&many, c.group);
        ASSERT_EQ(items.size(), c.count) << "group " << c.group;
        if (items.empty()) continue;
        EXPECT_EQ(items[0].key, c.firstKey);
        EXPECT_EQ(items[0].detail, c.firstKey);
        const double shares = std::accumulate(items.begin(), items.end(), 0.0,
                                              [](double s, const auto& i) { return s + i.share; });
        // The 65th entry is left out of the sum as well. For 65 entries the shown total is
        // 2,144,000 bytes, and the first share is 65,000 of that.
        EXPECT_NEAR(shares, 1.0, 1e-12) << "shares cover the items shown";
        EXPECT_GT(items[0].bytes, items[63].bytes);
    }
    EXPECT_TRUE(BuildCanvasItems(nullptr, 2).empty());

    DiskScanUpdate folders;
    // A folder takes its colour from its name: the .app bundle counts as Applications and an
    // ordinary folder as Other.
    folders.folders = {Folder("/opt/Tools.app", 10), Folder("/home/src", 10)};
    const auto items = BuildCanvasItems(&folders, 1);
    EXPECT_EQ(items[0].colour, CategoryColor(DiskScanCategory::Applications));
    EXPECT_EQ(items[1].colour, CategoryColor(DiskScanCategory::Other));

    DiskScanUpdate empty;
    // With a total of 0 bytes a plain division would give NaN, so the share has to be set to 0
    // instead.
    empty.files = {File("/e1", 0), File("/e2", 0)};
    for (const auto& item : BuildCanvasItems(&empty, 2)) EXPECT_EQ(item.share, 0.0);

    DiskSpaceCanvasWidget canvas;
    canvas.resize(500, 300);
    canvas.show();
    canvas.SetItems(BuildCanvasItems(&many, 2));
    ASSERT_EQ(canvas.Layout().Bubbles().size(), 64u);
    // The layout lists the largest item last, whereas BuildCanvasItems puts it first.
    EXPECT_EQ(canvas.Layout().Bubbles().back().key, "/data/f0.txt");
}

class ResultTablesTest : public ::testing::Test {
  protected:
    // Both tables start without rows but with their columns in place, two for the breakdown and
    // three for the files. Filling them sets the number of rows.
    ResultTablesTest() : breakdown(0, 2), files(0, 3) {
        MarkRankedResultTable(&breakdown);
        MarkRankedResultTable(&files);
    }
    QTableWidget breakdown;
    QTableWidget files;
};

TEST_F(ResultTablesTest, TablesHoldAtMost200RowsLargestFirst) {
    const DiskScanUpdate many = ManyEntries(201);
    FillBreakdownTable(&breakdown, &many, 1);
    FillLargestFilesTable(&files, &many);
    ASSERT_EQ(breakdown.rowCount(), 200);
    ASSERT_EQ(files.rowCount(), 200);
    EXPECT_EQ(breakdown.item(0, 0)->text(), "d0");
    EXPECT_EQ(breakdown.item(0, 1)->text(), FormatByteSize(201000));
    EXPECT_EQ(breakdown.item(0, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    // Row 199 is the last one kept; f200, the smallest of the 201, is dropped.
    EXPECT_EQ(files.item(199, 0)->text(), "f199.txt");
    EXPECT_EQ(files.item(199, 2)->text(), "/data");

    // A null result has to remove the 200 old rows, not leave them standing.
    FillBreakdownTable(&breakdown, nullptr, 1);
    FillLargestFilesTable(&files, nullptr);
    EXPECT_EQ(breakdown.rowCount(), 0);
    EXPECT_EQ(files.rowCount(), 0);

    DiskScanUpdate types;
    types.categoryBytes[std::size_t(DiskScanCategory::Archives)] = 7;
    types.categoryCounts[std::size_t(DiskScanCategory::Archives)] = 2;
    types.files = {File("/c.txt", 5)};
    FillBreakdownTable(&breakdown, &types, 0);
    ASSERT_EQ(breakdown.rowCount(), 1);
    EXPECT_EQ(breakdown.item(0, 0)->text(), CategoryDisplayName(DiskScanCategory::Archives));
    // A category has no path, so its row is keyed by the count text.
    EXPECT_EQ(breakdown.item(0, 0)->data(RowKeyRole).toString(), "2 file(s)");
    FillLargestFilesTable(&files, &types);
    EXPECT_EQ(files.item(0, 2)->text(), "/") << "a file directly under the root";
}

TEST_F(ResultTablesTest, MarkupInNamesShowsLiterallyInCellsAndToolTips) {
    const std::string markup = "<b>x</b>";
    DiskScanUpdate update;
    update.folders = {{markup, "/srv/" + markup, 20, 1, 1}};
    // As rich text this path would be an image tag that names a device file. The slashes inside
    // the tag also count as separators when the parent folder is worked out.
    update.files = {{"zero", "/srv/<img src=\"/dev/zero\">", 10, DiskScanCategory::Other},
                    {markup, "/srv/<img src=x>/bx", 5, DiskScanCategory::Other}};
    FillBreakdownTable(&breakdown, &update, 1);
    FillLargestFilesTable(&files, &update);

    const QTableWidgetItem* folder = breakdown.item(0, 0);
    EXPECT_EQ(folder->text(), "<b>x</b>");
    // The tag makes Qt treat the tool tip as rich text, so the path inside it must be escaped.
    // Rendering it has to give back the exact path.
    EXPECT_TRUE(folder->toolTip().startsWith("<qt>"));
    EXPECT_EQ(Rendered(folder->toolTip()), "/srv/<b>x</b>");

    EXPECT_EQ(files.item(1, 0)->text(), "<b>x</b>");
    EXPECT_EQ(files.item(1, 2)->text(), "/srv/<img src=x>") << "the file's folder";
    // The name and folder columns both carry the full path of the file as their tool tip; the
    // column between them has none.
    for (int row : {0, 1}) {
        for (int column : {0, 2}) {
            const QString tip = files.item(row, column)->toolTip();
            EXPECT_EQ(Rendered(tip), QString::fromStdString(update.files[std::size_t(row)].path))
                << row << "," << column;
            EXPECT_FALSE(tip.contains("<img"));
        }
    }
    EXPECT_TRUE(files.item(0, 1)->toolTip().isEmpty());
}

TEST_F(ResultTablesTest, ScreenReadersSeeBothTablesInRankOrderKeyedByPath) {
    // Must come before the first query, because Qt keeps the accessible interface it has once
    // created for a widget.
    InstallAccessibilityFactory();
    DiskScanUpdate update;
    update.folders = {Folder("/m/big", 30), Folder("/m/mid", 20), Folder("/m/big/inner", 10)};
    update.files = {File("/m/big/a.iso", 9), File("/m/mid/b.txt", 4), File("/m/c", 1)};
    // Group 2 means files on the canvas, but the breakdown table still lists folders for it, since
    // the files have a table of their own.
    FillBreakdownTable(&breakdown, &update, 2);
    FillLargestFilesTable(&files, &update);

    const struct {
        QTableWidget* table;
        std::vector<std::string> keys;
        QStringList names;
    } cases[] = {
        {&breakdown, {"/m/big", "/m/mid", "/m/big/inner"}, {"big", "mid", "inner"}},
        {&files, {"/m/big/a.iso", "/m/mid/b.txt", "/m/c"}, {"a.iso", "b.txt", "c"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RowKeys(*c.table), c.keys);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(c.table);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::List);
        ASSERT_EQ(face->childCount(), 3);
        // The spoken name is the short one, while the key stays the full path, so equal names in
        // different folders can be told apart.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(face->child(i)->text(QAccessible::Name), c.names[i]);
    }
}

TEST(CategoryTotalsTest, EveryCategoryShowsItsSizeOrZero) {
    std::array<QLabel, kDiskScanCategoryCount> labels;
    std::array<QLabel*, kDiskScanCategoryCount> pointers{};
    // The labels are widgets and cannot be copied, so the function receives an array of pointers
    // to them.
    for (std::size_t i = 0; i < labels.size(); ++i) pointers[i] = &labels[i];
    DiskScanUpdate update;
    // 1536 / 1024 = 1.5, which is shown with the unit KB.
    update.categoryBytes[std::size_t(DiskScanCategory::System)] = 1536;
    UpdateCategoryTotals(&update, pointers);
    EXPECT_EQ(labels[std::size_t(DiskScanCategory::System)].text(), "1.5 KB");
    EXPECT_EQ(labels[0].text(), "0 B");
    // Without a result the totals return to zero rather than keeping the last scan's values.
    UpdateCategoryTotals(nullptr, pointers);
    EXPECT_EQ(labels[std::size_t(DiskScanCategory::System)].text(), "0 B");
}

TEST(StatusTextTest, TextIsEscapedAndOnlyTheFirstLinkWordLinks) {
    QLabel label;
    label.setTextFormat(Qt::RichText);
    QWidget canvas;
    const struct {
        QString text;
        QString link;
        QString html;
        bool tip;
    } cases[] = {
        {"Partial — 3 files in <b>/srv</b>, Partial", "Partial",
         "<a href=\"disk-scan-omissions\">Partial</a> — 3 files in &lt;b&gt;/srv&lt;/b&gt;, "
         "Partial",
         true},
        {"Done & <i>dusted</i>", "Partial", "Done &amp; &lt;i&gt;dusted&lt;/i&gt;", false},
        {"partial scan", "Partial", "partial scan", false},
        {"Partial", "", "Partial", false},
    };
    for (const auto& c : cases) {
        SetStatusText(&label, &canvas, c.text, c.link);
        EXPECT_EQ(label.text(), c.html);
        EXPECT_EQ(Rendered(label.text()), c.text);
        // The canvas receives the text as it was passed in, without escaping or link markup,
        // because a screen reader would read those aloud.
        EXPECT_EQ(canvas.accessibleDescription(), c.text);
        EXPECT_EQ(label.toolTip().isEmpty(), !c.tip) << c.text.toStdString();
    }
    EXPECT_EQ(DiskScanOmissionsLink(), "disk-scan-omissions");
}

TEST(SkippedNoticeTest, TextsForRootAndUserWithHomePathsShortened) {
    DiskScanUpdate one;
    one.unreadableFolders = 1;
    one.permissionDenied = true;
    one.unreadableFolderPaths = {"/home/ann/.cache/x"};
    DiskScanUpdate two = one;
    // The number in the sentence comes from this counter, not from the length of the path list,
    // which holds four entries here.
    two.unreadableFolders = 2;
    // Only a path below the home folder is shortened. The home folder itself stays as it is, and
    // so does /home/anna/y, which merely starts with the same letters.
    two.unreadableFolderPaths = {"/home/ann/.cache/x", "/root", "/home/ann", "/home/anna/y"};
    DiskScanUpdate unmeasured;
    unmeasured.unmeasuredItems = 4;
    unmeasured.permissionDenied = true;
    DiskScanUpdate nested;
    nested.nestingLimitReached = true;
    DiskScanUpdate bare;
    bare.unreadableFolders = 3;

    const QString home = "/home/ann";
    const struct {
        const DiskScanUpdate* update;
        bool root;
        std::optional<QString> text;
    } cases[] = {
        {&one, true,
         "1 folder(s) could not be read, so the total is a floor. For example ~/.cache/x. "
         "It is readable only by the system."},
        {&one, false,
         "1 folder(s) could not be read, so the total is a floor. For example ~/.cache/x."},
        {&two, true,
         "2 folder(s) could not be read, so the total is a floor. For example ~/.cache/x, /root, "
         "/home/ann, /home/anna/y. They are readable only by the system."},
        {&unmeasured, true,
         "Some items could not be read, so the total is a floor. They are readable only by the "
         "system."},
        {&unmeasured, false, "Some items could not be read, so the total is a floor."},
        {&nested, true, "Some items could not be read, so the total is a floor."},
        {&bare, false, "3 folder(s) could not be read, so the total is a floor."},
        {nullptr, true, std::nullopt},  // nothing skipped
    };
    for (const auto& c : cases) {
        // Stands in for the row with a null pointer: a default update has skipped nothing, so no
        // text is returned at all.
        const DiskScanUpdate clean;
        const DiskScanUpdate& update = c.update ? *c.update : clean;
        EXPECT_EQ(SkippedNoticeText(update, c.root, home), c.text);
    }
    EXPECT_EQ(SkippedNoticeText(one, false, QString()),
              "1 folder(s) could not be read, so the total is a floor. For example "
              "/home/ann/.cache/x.")
        << "no home folder: nothing is shortened";
}

TEST(SkippedNoticeTest, RowShowsOnlyForAFinishedResult) {
    QWidget row;
    QLabel note(&row);
    QLabel icon(&row);
    icon.setObjectName(QStringLiteral("DiskSpaceScanOmissionsIcon"));
    DiskScanUpdate update;
    update.unmeasuredItems = 1;
    const struct {
        const DiskScanUpdate* result;
        bool completed;
        bool shown;
    } cases[] = {{&update, false, false}, {nullptr, true, false}, {&update, true, true}};
    for (const auto& c : cases) {
        // Shown beforehand in every round, so a hidden row afterwards proves that the call hid it.
        row.show();
        UpdateSkippedNotice(&row, &note, c.result, c.completed);
        EXPECT_EQ(row.isVisible(), c.shown);
        // The warning sign is drawn when the note first shows.
        EXPECT_EQ(icon.pixmap().isNull(), !c.shown);
    }
    EXPECT_EQ(note.text(), "Some items could not be read, so the total is a floor.");
    // Plain text keeps a folder name that contains markup from being interpreted in the note.
    EXPECT_EQ(note.textFormat(), Qt::PlainText);
    UpdateSkippedNotice(nullptr, &note, &update, true);  // no row: nothing to do
}

TEST(SkippedItemsDialogTest, ListsTheOmissionsOnlyWhenThereAreAny) {
    DiskScanUpdate update;
    // A count alone is not enough for a dialog; there must be omission lines to list.
    update.unreadableFolders = 1;
    EXPECT_EQ(BuildSkippedItemsDialog(nullptr, &update), nullptr) << "a saved scan keeps none";
    EXPECT_EQ(BuildSkippedItemsDialog(nullptr, nullptr), nullptr);

    update.omissions = {"/srv/a: Permission denied", "/srv/<b>: No such file or directory"};
    QWidget page;
    // The dialog has both a parent and a unique_ptr as owner. It is declared after the page and so
    // destroyed first; the other way round the page would delete it and the pointer would delete
    // it again.
    const std::unique_ptr<QDialog> dialog = BuildSkippedItemsDialog(&page, &update);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parentWidget(), &page);
    EXPECT_EQ(dialog->windowTitle(), "Scan finished with skipped items");
    auto* list = dialog->findChild<QPlainTextEdit*>("DiskSpaceScanOmissionsList");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isReadOnly());
    // A blank line separates the entries, and the markup in the second path stays visible as text.
    EXPECT_EQ(list->toPlainText(),
              "/srv/a: Permission denied\n\n/srv/<b>: No such file or directory");
    EXPECT_GE(list->minimumWidth(), 540);
}

}  // namespace
}  // namespace kavo::host::linux_client::diskspace
