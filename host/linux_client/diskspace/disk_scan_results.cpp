/*
 * Turns a scan result into what the Disk Space page shows: items for the canvas, rows for two
 * ranked tables, the category totals, the status line and the notices about skipped items. The
 * functions keep no result of their own; they read the one passed in and write straight into the
 * given widgets. Where a result is passed by pointer, null means there is none. The folder and
 * file lists are cut at a limit from the front, so they have to arrive largest first.
 */
#include "host/linux_client/diskspace/disk_scan_results.h"

#include <QAccessible>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QStringList>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <climits>

#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/app/user_folders.h"
#include "host/linux_client/diskspace/disk_space_message_bar.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/widgets/accessibility_factory.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/ranked_list_rows.h"
#include "host/linux_client/widgets/tab_stops.h"

namespace kavo::host::linux_client::diskspace {
namespace {

// Plural lookups take an int; larger counts read as the largest.
int ResultPluralCount(std::uint64_t count) { return int(std::min<std::uint64_t>(count, INT_MAX)); }

QString FileCountText(std::uint64_t count) {
    return QWidget::tr("%n file(s)", nullptr, ResultPluralCount(count));
}

QString ScanText(const std::string& bytes) { return QString::fromStdString(bytes); }

// The categories that hold anything, largest first; equal sizes keep category order.
std::vector<int> NonEmptyCategoriesBySize(const DiskScanUpdate& result) {
    std::vector<int> categories;
    for (int i = 0; i < kDiskScanCategoryCount; ++i)
        if (result.categoryBytes[std::size_t(i)] != 0) categories.push_back(i);
    std::stable_sort(categories.begin(), categories.end(), [&](int a, int b) {
        return result.categoryBytes[std::size_t(a)] > result.categoryBytes[std::size_t(b)];
    });
    return categories;
}

// share is left for BuildCanvasItems, which needs the sum of the whole list first. The key is
// built from the index, not the translated name, so it is the same in any language: Archives, at
// index 3, gets "category:3".
DiskSpaceCanvasItem CategoryItem(const DiskScanUpdate& result, int index) {
    const auto category = DiskScanCategory(index);
    DiskSpaceCanvasItem item;
    item.key = QStringLiteral("category:%1").arg(index);
    item.label = CategoryDisplayName(category);
    item.detail = FileCountText(result.categoryCounts[std::size_t(index)]);
    item.bytes = result.categoryBytes[std::size_t(index)];
    item.colour = CategoryColor(category);
    item.pattern = CategoryInfo(category).pattern;
    return item;
}

// A cell's text stays plain; its tool tip is escaped so a path that looks like markup is
// never read as markup (which could make the tip load a local file).
QTableWidgetItem* TextCell(const QString& text, const QString& toolTip) {
    auto* cell = new QTableWidgetItem(text);
    if (!toolTip.isEmpty()) cell->setToolTip(PlainToolTip(toolTip));
    return cell;
}

QTableWidgetItem* SizeCell(std::uint64_t bytes) {
    auto* cell = new QTableWidgetItem(FormatByteSize(bytes));
    cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return cell;
}

void FinishRankedTable(QTableWidget* table) {
    table->resizeColumnToContents(1);
    // Both fill functions end here, so the hook sees the table with its rows complete.
    if (RankedListChangedHook && QAccessible::isActive()) RankedListChangedHook(table);
}

// The slash after home is part of the test: with home "/home/user" the path "/home/user/Music"
// becomes "~/Music", while "/home/user2/Music" stays as it is.
QString ShortenedHomePath(const QString& path, const QString& home) {
    if (home.isEmpty() || !path.startsWith(home + QLatin1Char('/'))) return path;
    return QLatin1Char('~') + path.mid(home.size());
}

}  // namespace

// SetStatusText writes this as the link's href, so a handler can compare against it. The static
// keeps the returned reference valid.
const QString& DiskScanOmissionsLink() {
    static const QString link = QStringLiteral("disk-scan-omissions");
    return link;
}

// Group 0 gives categories, 1 folders and 2 files; another value gives no items.
std::vector<DiskSpaceCanvasItem> BuildCanvasItems(const DiskScanUpdate* result, int group) {
    std::vector<DiskSpaceCanvasItem> items;
    if (!result) return items;
    if (group == 0) {
        for (int index : NonEmptyCategoriesBySize(*result))
            items.push_back(CategoryItem(*result, index));
    } else if (group == 1) {
        // Takes the front of the list, which holds the largest folders as long as the list is
        // sorted by size.
        const std::size_t n = std::min(result->folders.size(), kCanvasItemLimit);
        items.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            const DiskScanFolderEntry& folder = result->folders[i];
            // Folders are classed by name here, unlike files, which carry their category:
            // "Viewer.app" gets the Applications colour, "src" the one for Other.
            const DiskScanCategory category = ClassifyFileName(folder.name, false);
            items.push_back({ScanText(folder.path), ScanText(folder.name), ScanText(folder.path),
                             folder.bytes, 0.0, CategoryColor(category),
                             CategoryInfo(category).pattern});
        }
    } else if (group == 2) {
        const std::size_t n = std::min(result->files.size(), kCanvasItemLimit);
        items.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            const DiskScanFileEntry& file = result->files[i];
            items.push_back({ScanText(file.path), ScanText(file.name), ScanText(file.path),
                             file.bytes, 0.0, CategoryColor(file.category),
                             CategoryInfo(file.category).pattern});
        }
    }
    // Shares are of the items shown, not of the whole scan: sizes 300 and 100 give 0.75 and 0.25.
    // They take a second pass because the sum is known only after the last item. A sum of 0 is
    // left out to avoid dividing by zero.
    std::uint64_t sum = 0;
    for (const DiskSpaceCanvasItem& item : items) sum += item.bytes;
    if (sum != 0)
        for (DiskSpaceCanvasItem& item : items) item.share = double(item.bytes) / double(sum);
    return items;
}

// Labels are matched to categories by position, and a null label is skipped. Without a result they
// show a size of zero, which replaces the figures of an earlier scan.
void UpdateCategoryTotals(const DiskScanUpdate* result,
                          const std::array<QLabel*, kDiskScanCategoryCount>& valueLabels) {
    for (std::size_t i = 0; i < valueLabels.size(); ++i)
        if (valueLabels[i])
            valueLabels[i]->setText(FormatByteSize(result ? result->categoryBytes[i] : 0));
}

// Qt caches one accessible interface per object. Deleting it after the properties are set makes
// the next query build a new one for the marked table.
void MarkRankedResultTable(QTableWidget* table) {
    table->setProperty("kavoAccessibleRanked", true);
    table->setProperty("kavoAccessibleRankedNameColumn", 0);
    if (QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(table))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

// Group 0 lists the categories; any other group, the one for files included, lists the folders.
// Rows are gathered first so that both cases share the code that fills the cells. A null result
// empties the table.
void FillBreakdownTable(QTableWidget* table, const DiskScanUpdate* result, int group) {
    if (!table) return;
    struct Row {
        QString name;
        QString detail;
        std::uint64_t bytes;
    };
    std::vector<Row> rows;
    if (result && group == 0) {
        for (int index : NonEmptyCategoriesBySize(*result)) {
            rows.push_back({CategoryDisplayName(DiskScanCategory(index)),
                            FileCountText(result->categoryCounts[std::size_t(index)]),
                            result->categoryBytes[std::size_t(index)]});
        }
    } else if (result) {
        const std::size_t n = std::min(result->folders.size(), kResultTableRowLimit);
        rows.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            const DiskScanFolderEntry& folder = result->folders[i];
            rows.push_back({ScanText(folder.name), ScanText(folder.path), folder.bytes});
        }
    }
    // The row count comes first, since setItem ignores a row that does not exist. The table owns
    // its items: surplus rows go with theirs, and setItem deletes the item it replaces, so the
    // table can be refilled in place.
    table->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const Row& row = rows[std::size_t(r)];
        QTableWidgetItem* name = TextCell(row.name, row.detail);
        name->setData(RowKeyRole, row.detail.isEmpty() ? row.name : row.detail);
        table->setItem(r, 0, name);
        table->setItem(r, 1, SizeCell(row.bytes));
    }
    FinishRankedTable(table);
}

void FillLargestFilesTable(QTableWidget* table, const DiskScanUpdate* result) {
    if (!table) return;
    const std::size_t n = result ? std::min(result->files.size(), kResultTableRowLimit) : 0;
    table->setRowCount(int(n));
    for (std::size_t i = 0; i < n; ++i) {
        const DiskScanFileEntry& file = result->files[i];
        const QString path = ScanText(file.path);
        const int r = int(i);
        QTableWidgetItem* name = TextCell(ScanText(file.name), path);
        name->setData(RowKeyRole, path);
        table->setItem(r, 0, name);
        table->setItem(r, 1, SizeCell(file.bytes));
        // QFileInfo::path() works on the text without touching the disk: "/data/a/b.iso" shows as
        // "/data/a", with the full path in the tool tip.
        table->setItem(r, 2, TextCell(QFileInfo(path).path(), path));
    }
    FinishRankedTable(table);
}

// The canvas gets the plain text as its accessible description even when there is no label. The
// link word is found in the unescaped text and the three pieces are escaped one by one, because
// escaping first could shift the position. For "Done, 3 skipped." and the word "skipped" the link
// starts at 8 and the remaining piece is ".".
void SetStatusText(QLabel* statusLabel, QWidget* canvas, const QString& text,
                   const QString& linkWord) {
    if (canvas) canvas->setAccessibleDescription(text);
    if (!statusLabel) return;
    const qsizetype at = linkWord.isEmpty() ? -1 : text.indexOf(linkWord, 0, Qt::CaseSensitive);
    // An empty link word, or one that does not occur in the text, gives no link. The tool tip is
    // cleared because an earlier status may have set it.
    if (at < 0) {
        statusLabel->setText(text.toHtmlEscaped());
        statusLabel->setToolTip(QString());
    } else {
        statusLabel->setText(text.left(at).toHtmlEscaped() +
                             QStringLiteral("<a href=\"%1\">%2</a>")
                                 .arg(DiskScanOmissionsLink(), linkWord.toHtmlEscaped()) +
                             text.mid(at + linkWord.size()).toHtmlEscaped());
        statusLabel->setToolTip(QWidget::tr("The scan finished with skipped items. Show details."));
    }
    KeepLinkLabelTabStop(statusLabel);
}

// Unreadable folders take precedence: with 2 of them and 5 unmeasured items the text speaks of the
// 2 folders alone. The other cases share one general sentence, and nullopt needs both counts at 0
// and no nesting limit reached.
std::optional<QString> SkippedNoticeText(const DiskScanUpdate& result, bool runningAsRoot,
                                         const QString& homePath) {
    // Permission denied to root is what justifies the sentence about the system; for an ordinary
    // user a refusal does not show that much.
    const bool systemOnly = runningAsRoot && result.permissionDenied;
    QString text;
    if (result.unreadableFolders != 0) {
        text = QWidget::tr("%n folder(s) could not be read, so the total is a floor.", nullptr,
                           ResultPluralCount(result.unreadableFolders));
        if (!result.unreadableFolderPaths.empty()) {
            QStringList examples;
            for (const std::string& path : result.unreadableFolderPaths)
                examples.append(ShortenedHomePath(ScanText(path), homePath));
            text += QLatin1Char(' ') + QWidget::tr("For example %1.").arg(examples.join(", "));
        }
        if (systemOnly) {
            text += QLatin1Char(' ') + (result.unreadableFolders == 1
                                            ? QWidget::tr("It is readable only by the system.")
                                            : QWidget::tr("They are readable only by the system."));
        }
        return text;
    }
    if (result.unmeasuredItems == 0 && !result.nestingLimitReached) return std::nullopt;
    text = QWidget::tr("Some items could not be read, so the total is a floor.");
    if (systemOnly) text += QLatin1Char(' ') + QWidget::tr("They are readable only by the system.");
    return text;
}

void UpdateSkippedNotice(QWidget* omissionsRow, QLabel* omissionsNote, const DiskScanUpdate* result,
                         bool completed) {
    if (!omissionsRow) return;
    // The note belongs to finished results only: a running scan has not skipped for good.
    const std::optional<QString> text =
        result && completed ? SkippedNoticeText(*result, IsRunningAsRoot(),
                                                UserWritableLocation(QStandardPaths::HomeLocation))
                            : std::nullopt;
    if (!text) {
        omissionsRow->hide();
        return;
    }
    if (omissionsNote) {
        // The note can quote folder paths, so plain format keeps a name that looks like markup
        // from being read as markup.
        omissionsNote->setTextFormat(Qt::PlainText);
        omissionsNote->setWordWrap(true);
        omissionsNote->setText(*text);
    }
    // The standard sign is read from Qt's pictures only now: reading it loads every image
    // plugin, which a scan with nothing skipped never needs.
    auto* icon = omissionsRow->findChild<QLabel*>(QStringLiteral("DiskSpaceScanOmissionsIcon"));
    // A picture already set is kept for later results. The icon is looked up by object name, and a
    // row without one is still shown.
    if (icon && icon->pixmap().isNull())
        icon->setPixmap(icon->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(14, 14));
    omissionsRow->show();
}

// Returns null when there is nothing to list, so callers must check. The dialog owns its child
// widgets, but has both a Qt parent and a unique_ptr itself: it has to be destroyed through the
// pointer while the parent still lives, which also takes it off the parent's list of children.
std::unique_ptr<QDialog> BuildSkippedItemsDialog(QWidget* parent, const DiskScanUpdate* result) {
    if (!result || result->omissions.empty()) return nullptr;
    auto dialog = std::make_unique<QDialog>(parent);
    dialog->setWindowTitle(QWidget::tr("Scan finished with skipped items"));
    auto* layout = new QVBoxLayout(dialog.get());

    auto* intro = new QLabel(
        QWidget::tr(
            "The scan has finished. These items could not be counted, so the total is incomplete."),
        dialog.get());
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* hint = new QLabel(QWidget::tr("Up to eight examples are shown. Some system-protected or "
                                        "unavailable items may still be skipped."),
                            dialog.get());
    hint->setWordWrap(true);
    ApplySmallBodyFont(hint);
    layout->addWidget(hint);

    QStringList lines;
    for (const std::string& line : result->omissions) lines.append(ScanText(line));
    auto* list = new QPlainTextEdit(dialog.get());
    list->setObjectName(QStringLiteral("DiskSpaceScanOmissionsList"));
    list->setReadOnly(true);
    // A blank line between entries keeps them apart when a long one wraps.
    list->setPlainText(lines.join(QStringLiteral("\n\n")));
    SetDesignGeometry(list, 0, 540);
    SetDesignGeometry(list, 1, 200);
    layout->addWidget(list, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog.get());
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
    layout->addWidget(buttons);
    return dialog;
}

// exec returns when the dialog is closed, and the unique_ptr then destroys it.
void ShowSkippedItemsDialog(QWidget* parent, const DiskScanUpdate* result) {
    std::unique_ptr<QDialog> dialog = BuildSkippedItemsDialog(parent, result);
    if (dialog) dialog->exec();
}

}  // namespace kavo::host::linux_client::diskspace
