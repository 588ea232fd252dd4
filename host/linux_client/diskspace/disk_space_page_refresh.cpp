// The Disk Space page re-applied from its state, and its side of the saved scans.
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTableWidget>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <filesystem>

#include "host/diskscan/disk_scan_store.h"
#include "host/linux_client/diskspace/disk_scan_conversions.h"
#include "host/linux_client/diskspace/disk_scan_results.h"
#include "host/linux_client/diskspace/disk_space_canvas.h"
#include "host/linux_client/diskspace/disk_space_history_widget.h"
#include "host/linux_client/diskspace/disk_space_message_bar.h"
#include "host/linux_client/diskspace/disk_space_page_state.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/widgets/vfd_meter.h"

namespace kavo::host::linux_client {
namespace {

// Plural lookups take an int; larger counts read as the largest.
int RefreshPluralCount(std::uint64_t count) { return int(std::min<std::uint64_t>(count, INT_MAX)); }

// A stopped scan still inside a system call (a network mount whose server went away) is left
// to end on its own; the user learns why nothing more arrives.
QString AbandonedScanText() { return QWidget::tr("Scan abandoned: a folder did not respond"); }

const QString& EmDash() {
    static const QString dash(QChar(0x2014));
    return dash;
}

}  // namespace

// The plain text is kept in statusText as well as handed to the label. The diskspace:: qualifier
// is needed: inside this method the bare name finds the member itself, which hides the free
// function of the same name.
void DiskSpacePage::SetStatusText(const QString& text, const QString& linkWord) {
    statusText = text;
    diskspace::SetStatusText(statusLabel, canvas, text, linkWord);
}

// The optional message is the bar's whole state. Code that changes message calls this afterwards,
// or the bar goes on showing the old text.
void DiskSpacePage::SyncMessageBar() {
    messageBar->setVisible(message.has_value());
    if (message) messageBar->SetText(*message);
}

// Nothing is passed in: callers first change result, completed, group, running or openScanId, then
// call this to rewrite the widgets from them. A null result is a normal state, so each use of it
// below is either guarded or hands the null on.
void DiskSpacePage::RefreshPage() {
    const ScanTarget target = ShownTarget();
    // No path shows the target's label, a single path shows itself, and several show only their
    // count, so three mounts read "3 mounted filesystems".
    rootLabel->setText(target.paths.empty() ? target.label
                       : target.paths.size() == 1
                           ? QString::fromStdString(target.paths.front())
                           : QWidget::tr("%n mounted filesystems", nullptr,
                                         RefreshPluralCount(target.paths.size())));

    // Measured anew on each refresh and independent of result, so the bar also works before the
    // first scan.
    const TargetCapacity capacity = MeasureTargetCapacity(target, Sources());
    capacityNameLabel->setText(target.label);
    capacityBar->setAccessibleName(target.label);
    // The zero test guards the division below.
    if (capacity.present && capacity.totalBytes != 0) {
        // Worked out in double, because a 64-bit byte count times 1000 could wrap. For example,
        // 250 GB used of 1000 GB gives 250 of 1000 steps.
        const double permille = double(capacity.usedBytes) * 1000.0 / double(capacity.totalBytes);
        // Capped before the cast, since converting a double too large for int is undefined. The
        // cast cuts fractions off, so 999.9 shows as 999 and only a truly full disk reaches 1000.
        capacityBar->setValue(permille > 1000.0 ? 1000 : int(permille));
        capacityDetailLabel->setText(QWidget::tr("%1 of %2 used, %3 free")
                                         .arg(FormatByteSize(capacity.usedBytes),
                                              FormatByteSize(capacity.totalBytes),
                                              FormatByteSize(capacity.availableBytes)));
    } else {
        capacityBar->setValue(0);
        capacityDetailLabel->setText(QWidget::tr("Capacity unavailable"));
    }
    // Read back from the label, so it must follow both branches above.
    capacityBar->setAccessibleDescription(capacityDetailLabel->text());

    canvas->SetProgress(result ? std::clamp(result->progress, 0.0, 1.0) : 0.0);
    std::vector<DiskSpaceCanvasItem> items = diskspace::BuildCanvasItems(result.get(), group);
    if (items.empty()) {
        shownItemsLabel->clear();
    } else {
        // The order matches group: 0 types, 1 folders, 2 files. The macro only marks the strings
        // for extraction; the lookup happens in translate() below, which has to use the same
        // "QWidget" context.
        static const char* const kCaptions[] = {
            QT_TRANSLATE_N_NOOP("QWidget", "%n file types"),
            QT_TRANSLATE_N_NOOP("QWidget", "Largest %n folders"),
            QT_TRANSLATE_N_NOOP("QWidget", "Largest %n files")};
        // The range test keeps an unexpected group from indexing past the captions; it gives an
        // empty caption instead.
        shownItemsLabel->setText(group >= 0 && group <= 2
                                     ? QCoreApplication::translate("QWidget", kCaptions[group],
                                                                   nullptr,
                                                                   RefreshPluralCount(items.size()))
                                     : QString());
    }
    // Moved only here because the caption above still needs items.size().
    canvas->SetItems(std::move(items));

    // An opened saved scan is keyed by its id, anything else by the scan generation, so two
    // different scans do not share a key.
    progressMeter->SetContentKey(
        openScanId.empty() ? QStringLiteral("scan:%1").arg(generation)
                           : QStringLiteral("history:%1").arg(QString::fromStdString(openScanId)));
    // A percentage appears only for a completed scan or while progressOwnSize is set; otherwise
    // the meter has no value and shows a dash. Progress 0.425 reads "42.5%", and 1.0 reads "100%"
    // without a decimal.
    if (result && (completed || progressOwnSize)) {
        const double v = std::clamp(result->progress * 100.0, 0.0, 100.0);
        progressMeter->SetValue(v);
        progressMeter->SetValueText(QStringLiteral("%1%").arg(v < 100.0 ? QString::number(v, 'f', 1)
                                                                        : QStringLiteral("100")));
    } else {
        progressMeter->SetValue(std::nullopt);
        progressMeter->SetValueText(EmDash());
    }
    if (result) {
        // Any one of the three makes the scan partial, but the word is shown only once the scan
        // has completed.
        const bool partial = result->unreadableFolders != 0 || result->unmeasuredItems != 0 ||
                             result->nestingLimitReached;
        const QString state = partial ? QWidget::tr("Partial") : QWidget::tr("Done");
        const auto [size, files] = MeasuredSoFar();
        QString text;
        // The order of these tests matters: a pause counts only while running, and what is neither
        // running nor completed was stopped.
        if (running && paused->load())
            text = QWidget::tr("Paused — %1 across %2 so far").arg(size, files);
        else if (running)
            text = QWidget::tr("Scanning — %1 across %2 so far").arg(size, files);
        else if (completed)
            text = QWidget::tr("%1 — %2 across %3").arg(state, size, files);
        else
            text = QWidget::tr("Stopped — %1 across %2 measured").arg(size, files);
        if (abandoned) text += QStringLiteral("  \u2022  ") + AbandonedScanText();
        // Two unreadable folders and three unmeasured items read as 5. Reaching the nesting limit
        // adds nothing here, so a scan can be "Partial" with no count beside it.
        const std::uint64_t missed = result->unreadableFolders + result->unmeasuredItems;
        if (missed != 0)
            text += QStringLiteral("  \u2022  ") + QWidget::tr("%n item(s) could not be measured",
                                                               nullptr, RefreshPluralCount(missed));
        // The link word has to occur in the text, and state does so only in the completed wording,
        // hence the test on completed.
        SetStatusText(text, completed && !result->omissions.empty() ? state : QString());
    } else {
        SetStatusText(abandoned ? AbandonedScanText() : QWidget::tr("Not scanned yet"), QString());
    }
    diskspace::UpdateSkippedNotice(omissionsRow, omissionsNote, result.get(), completed);
    diskspace::UpdateCategoryTotals(result.get(), categoryValueLabels);
    // Groups 1 and 2 share the folder heading, as the largest files have a table of their own.
    breakdownHeading->setText(group == 0 ? QWidget::tr("Largest Types")
                                         : QWidget::tr("Largest Folders"));
    // The list is named by its heading.
    if (breakdownTable->accessibleName() != breakdownHeading->text())
        breakdownTable->setAccessibleName(breakdownHeading->text());
    diskspace::FillBreakdownTable(breakdownTable, result.get(), group);
    diskspace::FillLargestFilesTable(largestFilesTable, result.get());
    SyncMessageBar();
}

// Returns the size first and the file count second, both already worded; RefreshPage unpacks them
// in that order. Without a result both are zero.
std::pair<QString, QString> DiskSpacePage::MeasuredSoFar() const {
    const std::uint64_t bytes = result ? result->totalBytes : 0;
    const std::uint64_t count = result ? result->fileCount : 0;
    return {FormatByteSize(bytes), QWidget::tr("%n file(s)", nullptr, RefreshPluralCount(count))};
}

// Refused while a scan runs, since the loaded figures would replace the live ones. The callback
// holds its own copy of summary, because the reference may be gone when it runs, and it uses the
// page, so it must not run after the page is destroyed.
void DiskSpacePage::OpenHistoryEntry(const diskscan::DiskScanSummary& summary) {
    if (running) {
        historyList->ClearSelection();
        return;
    }
    // Set before Load, because the callback compares against it to tell whether this entry is
    // still the one wanted.
    openScanId = summary.id;
    history->Load(summary.id, [this, summary](std::optional<diskscan::DiskScanSnapshot> snapshot,
                                              std::string /*reason*/) {
        if (running || summary.id != openScanId) return;  // the user has moved on
        if (snapshot) {
            result = diskspace::DiskScanUpdateFromSnapshot(*snapshot);
            completed = true;
            // The saved id ties the figures on screen to their entry, which lets the delete
            // methods know when to clear them.
            shownScan = ShownScan{SavedScanTarget(summary.rootPath), summary.id};
            message.reset();
            RefreshTransport();
            RefreshPage();
            return;
        }
        message =
            QWidget::tr("Couldn't load the saved scan of %1: its file is missing or unreadable.")
                .arg(DiskScanRootDisplayName(summary.rootPath));
        // Only a scan whose document is gone is forgotten: a file that could not be read this
        // time (too large, a passing error, a damaged copy) stays for the user to decide.
        std::error_code error;
        // exists() also returns false when the check itself fails, so error is read after it. A
        // denied folder sets error and the entry is kept; a file that is really absent leaves
        // error clear.
        const bool missing = !std::filesystem::exists(
                                 diskscan::SnapshotPathFor(history->Store(), summary.id), error) &&
                             !error;
        if (missing) {
            history->Delete(summary.id);
            historyList->RemoveEntry(summary.id);
        } else {
            historyList->ClearSelection();
        }
        openScanId.clear();
        SyncMessageBar();
    });
}

void DiskSpacePage::DeleteHistoryEntry(const diskscan::DiskScanSummary& summary) {
    // Decided first, so that summary is not needed once the entry has left the list.
    const bool shown = shownScan && !shownScan->savedId.empty() && shownScan->savedId == summary.id;
    if (summary.id == openScanId) {
        history->InvalidatePendingLoad();
        openScanId.clear();
    }
    if (!history->Delete(summary.id))
        message = QWidget::tr("Couldn't delete the saved scan of %1.")
                      .arg(DiskScanRootDisplayName(summary.rootPath));
    historyList->RemoveEntry(summary.id);
    SyncMessageBar();
    // The figures of a scan the user threw away do not stay on screen.
    if (shown) ClearShownScan();
}

void DiskSpacePage::DeleteAllHistory() {
    history->InvalidatePendingLoad();
    openScanId.clear();
    // The loop works on its own copy of the entries. A failed delete does not end it, and message
    // then names the last one that failed.
    const std::vector<diskscan::DiskScanSummary> entries = historyList->Entries();
    for (const diskscan::DiskScanSummary& entry : entries) {
        if (!history->Delete(entry.id))
            message = QWidget::tr("Couldn't delete the saved scan of %1.")
                          .arg(DiskScanRootDisplayName(entry.rootPath));
    }
    // These have no summary and so no root path to show; the message names them by id.
    for (const std::string& id : unreadableHistoryIds) {
        if (!history->Delete(id))
            message = QWidget::tr("Couldn't delete the saved scan of %1.")
                          .arg(QString::fromStdString(id));
    }
    unreadableHistoryIds.clear();
    historyList->ClearEntries();
    SyncMessageBar();
    // A fresh scan with no saved id stays on screen.
    if (shownScan && !shownScan->savedId.empty()) ClearShownScan();
}

void DiskSpacePage::ApplyHistoryListing(diskscan::DiskScanHistoryListing listing) {
    const QString text = HistoryListingMessage(listing.unreadable);
    unreadableHistoryIds.clear();
    // An entry without an id cannot be deleted by id, so it is left out here, though it still
    // counts towards the message text.
    for (const diskscan::DiskScanUnreadableEntry& entry : listing.unreadable)
        if (!entry.id.empty()) unreadableHistoryIds.push_back(entry.id);
    historyList->SetEntries(std::move(listing.summaries));
    // An empty text leaves an earlier message standing.
    if (!text.isEmpty()) message = text;
    SyncMessageBar();
}

}  // namespace kavo::host::linux_client
