#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/diskscan/disk_scan_history_records.h"

class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class QMessageBox;
class QPushButton;
class QTableWidget;

namespace kavo::host::linux_client {

// The last component of a scan's root path for lists and messages: "/" stays "/", and
// "/home/ann/" is "ann".
QString DiskScanRootDisplayName(std::string_view rootPathUtf8);

struct HistoryRowText {
    QString name;
    QString finished;
    QString size;
};

HistoryRowText HistoryRowTexts(const diskscan::DiskScanSummary& summary, const QLocale& locale);

// The "History" pane of the Disk Space page: the saved scans the page hands it, newest first,
// with a count and "Clear History…". It touches no files; opening, deleting and clearing go
// back to the page through the three callbacks.
class DiskSpaceHistoryWidget : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(QWidget)

  public:
    using EntryCallback = std::function<void(const diskscan::DiskScanSummary&)>;
    // Runs the confirmation box and gives the button the user clicked (null when closed).
    using ConfirmPrompt = std::function<QAbstractButton*(QMessageBox&)>;
    // Runs the context menu at a global position and gives the chosen action, or null.
    using MenuRunner = std::function<QAction*(QMenu&, const QPoint&)>;

    explicit DiskSpaceHistoryWidget(QWidget* parent);
    ~DiskSpaceHistoryWidget() override;

    void SetEntries(std::vector<diskscan::DiskScanSummary> entries);
    void RemoveEntry(std::string_view id);
    void ClearEntries();
    void ClearSelection();

    void SetOpenCallback(EntryCallback callback) { onOpen_ = std::move(callback); }
    void SetDeleteCallback(EntryCallback callback) { onDelete_ = std::move(callback); }
    void SetClearCallback(std::function<void()> callback) { onClear_ = std::move(callback); }

    void SetConfirmPrompt(ConfirmPrompt prompt) { confirmPrompt_ = std::move(prompt); }
    void SetMenuRunner(MenuRunner runner) { menuRunner_ = std::move(runner); }

    const std::vector<diskscan::DiskScanSummary>& Entries() const { return entries_; }
    QTableWidget* Table() const { return table_; }
    QLabel* CountLabel() const { return countLabel_; }
    QPushButton* ClearButton() const { return clearButton_; }

  private:
    void Populate(const std::string& reselectId);
    std::string SelectedId() const;
    const diskscan::DiskScanSummary* EntryAt(int row) const;
    void ShowContextMenu(const QPoint& position);
    void ConfirmClearHistory();

    std::vector<diskscan::DiskScanSummary> entries_;
    EntryCallback onOpen_;
    EntryCallback onDelete_;
    std::function<void()> onClear_;
    QLabel* countLabel_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QTableWidget* table_ = nullptr;
    bool updating_ = false;
    ConfirmPrompt confirmPrompt_;
    MenuRunner menuRunner_;
};

}  // namespace kavo::host::linux_client
