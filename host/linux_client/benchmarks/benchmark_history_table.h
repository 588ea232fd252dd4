#pragma once

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <vector>

#include "core/benchmark/benchmark_history.h"

class QAction;
class QMenu;
class QPoint;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace kavo::host::linux_client {

class BenchmarkHistoryStore;

// A measured value as the history shows and copies it: below 1 the gauge's significant digits,
// one decimal below 100, none from 100, an em dash when it is not finite.
QString BenchmarkValueText(double value);

// The table's two questions: clearing the category (true = Yes) and a failed save (true =
// Retry).
enum class BenchmarkHistoryPromptKind { confirmClear, saveFailed };
using BenchmarkHistoryPrompt =
    std::function<bool(BenchmarkHistoryPromptKind, const QString& title, const QString& text)>;
// Runs the context menu at a global position and gives the chosen action, or null.
using BenchmarkHistoryMenuRunner = std::function<QAction*(QMenu&, const QPoint&)>;

// The runs of one benchmark category under its gauges: sortable, with editable notes, copy as
// CSV, delete and clear, and a Retry loop whenever the history could not be saved.
class BenchmarkHistoryTableWidget : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(QWidget)

  public:
    // `rightScale` applies to the right value for display and copy only; an empty `rightUnit`
    // means the same unit as the left value.
    BenchmarkHistoryTableWidget(BenchmarkHistoryStore* store, core::BenchmarkCategory category,
                                QString leftTitle, QString rightTitle, QString unit,
                                double rightScale, QString rightUnit, QWidget* parent = nullptr);
    ~BenchmarkHistoryTableWidget() override;

    // A finished run of this category, in the units the history stores.
    void RecordRun(double left, double right);
    void Rebuild();

    // The run indices of the selected rows, in the selection model's order.
    std::vector<std::size_t> SelectedRunIndices() const;
    void CopySelectedRunsAsCsv();
    void DeleteSelectedRuns();
    void ConfirmClear();
    void OnItemChanged(QTableWidgetItem* item);
    void ShowContextMenu(const QPoint& position);
    void ShowSaveFailure();

    // Seams for tests; the defaults are the modal message boxes and QMenu::exec.
    void SetPrompt(BenchmarkHistoryPrompt prompt);
    void SetMenuRunner(BenchmarkHistoryMenuRunner runner);

    QTableWidget* Table() const { return table_; }
    QPushButton* ClearButton() const { return clearButton_; }

  private:
    bool Ask(BenchmarkHistoryPromptKind kind, const QString& title, const QString& text);

    BenchmarkHistoryStore* store_;
    core::BenchmarkCategory category_;
    QString leftTitle_;
    QString rightTitle_;
    QString unit_;
    QString rightUnit_;
    double rightScale_;
    QTableWidget* table_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    bool populating_ = false;
    BenchmarkHistoryPrompt prompt_;
    BenchmarkHistoryMenuRunner menuRunner_;
};

}  // namespace kavo::host::linux_client
