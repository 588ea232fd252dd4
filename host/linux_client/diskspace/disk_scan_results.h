#pragma once

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "host/linux_client/diskspace/disk_scan_update.h"
#include "host/linux_client/diskspace/disk_space_canvas.h"

class QDialog;
class QLabel;
class QTableWidget;
class QWidget;

// What the Disk Space page shows of its current result: the map's items, the category totals,
// the breakdown and largest-files tables, the status line and the note on what was skipped.
// Each takes the result (null when there is none) and the page's widgets; GUI thread only.
namespace kavo::host::linux_client::diskspace {

inline constexpr std::size_t kCanvasItemLimit = 64;
inline constexpr std::size_t kResultTableRowLimit = 200;

// The status line's only link; activating it opens the skipped-items dialog.
const QString& DiskScanOmissionsLink();

// Groupings: 0 file type, 1 folder size, 2 file size; any other gives nothing.
std::vector<DiskSpaceCanvasItem> BuildCanvasItems(const DiskScanUpdate* result, int group);

void UpdateCategoryTotals(const DiskScanUpdate* result,
                          const std::array<QLabel*, kDiskScanCategoryCount>& valueLabels);

// Both tables are ranked lists for screen readers, named by column 0: each row's key (a path,
// or the category's file-count text) sits in RowKeyRole of its first cell. Marking drops an
// accessible interface built before, so the next query sees the table as a list.
void MarkRankedResultTable(QTableWidget* table);
void FillBreakdownTable(QTableWidget* table, const DiskScanUpdate* result, int group);
void FillLargestFilesTable(QTableWidget* table, const DiskScanUpdate* result);

// Shows `text` escaped in the rich-text status label, with the first `linkWord` in it as the
// link to the skipped items; the canvas describes itself with the same text.
void SetStatusText(QLabel* statusLabel, QWidget* canvas, const QString& text,
                   const QString& linkWord);

// The note under the status line for a finished scan that left something uncounted, or
// nothing. Paths under `homePath` read "~/…"; the system sentence is for a run as root whose
// failures include a permission failure.
std::optional<QString> SkippedNoticeText(const DiskScanUpdate& result, bool runningAsRoot,
                                         const QString& homePath);
// Fills and shows `omissionsRow`, or hides it.
void UpdateSkippedNotice(QWidget* omissionsRow, QLabel* omissionsNote, const DiskScanUpdate* result,
                         bool completed);

// The dialog listing the skipped items, or null when the result has none to list.
std::unique_ptr<QDialog> BuildSkippedItemsDialog(QWidget* parent, const DiskScanUpdate* result);
// Runs it modally.
void ShowSkippedItemsDialog(QWidget* parent, const DiskScanUpdate* result);

}  // namespace kavo::host::linux_client::diskspace
