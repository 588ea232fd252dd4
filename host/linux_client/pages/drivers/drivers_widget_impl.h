#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "host/linux_client/pages/drivers/drivers_widget.h"
#include "providers/os/kernel_modules.h"

class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

// The Drivers page's state and the functions its files share: the page and table, the
// collector thread, and the details pane.
namespace kavo::host::linux_client {

using providers::KernelModuleRow;
using providers::KernelModuleState;

// A page text in the page's translation context.

// Module, State, Size, Used by, Version, Source.
inline constexpr int kModuleColumnCount = 6;

// Ids of the filter buttons.
enum ModuleFilter : int {
    kModuleFilterAll = 0,
    kModuleFilterLoaded = 1,
    kModuleFilterNotLoaded = 2,
    kModuleFilterBuiltIn = 3,
    kModuleFilterOutOfTree = 4,
};

// One filtering pass: the totals follow the filter text only, `visible` also the buttons.
struct ModuleFilterResult {
    int matchingCount = 0;
    int loadedCount = 0;
    int outOfTreeCount = 0;
    std::int64_t loadedBytes = 0;
    // Indexes into the rows, ascending.
    std::vector<std::size_t> visible;
};

ModuleFilterResult FilterModules(const std::vector<KernelModuleRow>& rows, int choice,
                                 const QString& filterText);

// Loaded, loading or unloading: the module is in the running kernel.
inline bool ModuleInKernel(KernelModuleState state) {
    return state == KernelModuleState::loaded || state == KernelModuleState::loading ||
           state == KernelModuleState::unloading;
}

QString ModuleStateText(KernelModuleState state);
// "Proprietary", "Out-of-tree", "Unsigned" or "In-tree", the first flag that is set.
QString ModuleSourceText(const KernelModuleRow& row);
// "—" for a size that is not known, else the byte size text.
QString FormatModuleSize(std::int64_t bytes);

// The nine labelled facts of the details pane, in order.
std::vector<std::pair<QString, QString>> ModuleDetailPairs(const KernelModuleRow& row);
// Why the module cannot be unloaded from here; null for a module that is not in the kernel.
QString UnloadExplanation(const KernelModuleRow& row);

// Stands for an empty value or one that is not known.
inline QString ModulePlaceholder() { return QStringLiteral("\u2014"); }

struct DriversWidget::Impl {
    // One finished collection, on its way from the collector to the page.
    struct CollectionResult {
        std::vector<KernelModuleRow> rows;
        QString kernelRelease;
        QString summary;
        QDateTime collectedAt;
        // At least one of the two module lists could be read.
        bool available = false;
    };

    Impl(DriversWidget* owner, DriversSeams seams);

    void PopulateTable();
    void UpdateTimestamp();
    bool EnsureCollector();
    void RequestCollection();
    void CancelRequests();
    void AdoptResult(std::uint64_t generation, std::shared_ptr<CollectionResult> result);
    void ReportCollectorFailure();
    void StopCollector();
    void JoinCollector();

    // The collector thread's loop.
    void CollectorLoop(std::stop_token stop);
    // The result of one collection for `release`, or nothing when stopped.
    std::shared_ptr<CollectionResult> Collect(const std::string& release,
                                              const std::stop_token& stop);

    std::optional<KernelModuleRow> SelectedModule() const;
    void UpdateDetails();
    void CopyModuleDetails(const KernelModuleRow& module);
    void RevealModuleFile(const KernelModuleRow& module);
    void ShowContextMenu(const QPoint& position);

    DriversWidget* owner;
    DriversSeams seams;
    // Context of every connection the page makes, so none outlives this state.
    QObject lifetime;
    QTimer* refreshTimer = nullptr;
    QTableWidget* table = nullptr;
    QButtonGroup* filterGroup = nullptr;
    QLabel* moduleCountLabel = nullptr;
    QLabel* loadedCountLabel = nullptr;
    QLabel* outOfTreeCountLabel = nullptr;
    QLabel* kernelMemoryLabel = nullptr;
    QLabel* statusLabel = nullptr;
    QLabel* shownLabel = nullptr;
    QLabel* updatedLabel = nullptr;
    std::vector<QLabel*> detailValueLabels;
    QLabel* unloadNoteLabel = nullptr;
    QPushButton* revealButton = nullptr;
    QPushButton* copyButton = nullptr;
    std::vector<KernelModuleRow> rows;
    QString filterText;
    QDateTime updatedAt;
    int filterChoice = kModuleFilterAll;
    bool pageActive = false;
    // The request protocol shared with the collector thread: `collectionWanted` and
    // `requestGeneration` are guarded by `collectorMutex`.
    std::jthread collector;
    std::atomic<bool> workerFailed{false};
    std::mutex collectorMutex;
    std::condition_variable_any collectorWake;
    bool collectionWanted = false;
    std::uint64_t requestGeneration = 0;
};

QFrame* BuildDetailsPane(DriversWidget::Impl& impl, QWidget* parent);

}  // namespace kavo::host::linux_client
