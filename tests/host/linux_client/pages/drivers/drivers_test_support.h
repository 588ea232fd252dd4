#pragma once

#include <QAbstractItemModel>
#include <QLabel>
#include <QTableWidget>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/linux_client/pages/drivers/drivers_widget.h"
#include "tests/host/linux_client/pages/drivers/drivers_widget_test_peer.h"

namespace kavo::host::linux_client::drivers_test {

using providers::KernelModuleRow;
using providers::KernelModuleState;
using providers::ModuleInventory;

inline KernelModuleRow Module(std::string name, KernelModuleState state, std::int64_t size = -1,
                              std::int32_t references = -1) {
    KernelModuleRow row;
    row.name = std::move(name);
    row.state = state;
    row.sizeBytes = size;
    row.referenceCount = references;
    return row;
}

inline ModuleInventory Inventory(std::vector<KernelModuleRow> rows) {
    ModuleInventory inventory;
    inventory.rows = std::move(rows);
    inventory.loadedListRead = true;
    inventory.installedListRead = true;
    return inventory;
}

// The page's collection seam: hands out the inventory the test set, counts the collections,
// and holds a collection at its start while the test keeps the gate closed (a stop opens it
// and the collection then gives nothing, as a stopped one does).
class FakeCollector {
  public:
    DriversSeams Seams() {
        DriversSeams seams;
        seams.kernelRelease = [] { return std::string("6.1.0-test"); };
        seams.collect = [this](const providers::ModulePaths&, std::size_t,
                               const std::stop_token& stop) -> std::optional<ModuleInventory> {
            std::unique_lock lock(mutex_);
            ++calls_;
            // What the lists held when the collection began.
            ModuleInventory taken = inventory_;
            changed_.wait(lock, stop, [this] { return open_; });
            if (stop.stop_requested()) return std::nullopt;
            if (failWith_) std::rethrow_exception(failWith_);
            return taken;
        };
        return seams;
    }
    void Set(ModuleInventory inventory) {
        std::lock_guard lock(mutex_);
        inventory_ = std::move(inventory);
    }
    void Close() {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    void Open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    void FailWith(std::exception_ptr error) {
        std::lock_guard lock(mutex_);
        failWith_ = std::move(error);
    }
    int Calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable_any changed_;
    ModuleInventory inventory_;
    std::exception_ptr failWith_;
    bool open_ = true;
    int calls_ = 0;
};

// How often the table was filled with rows: every fill inserts its rows in one step.
class FillCounter {
  public:
    explicit FillCounter(QTableWidget* table) {
        QObject::connect(table->model(), &QAbstractItemModel::rowsInserted, &context_,
                         [this] { ++fills_; });
    }
    int Fills() const { return fills_; }

  private:
    QObject context_;
    int fills_ = 0;
};

inline QStringList ColumnTexts(const QTableWidget* table, int column) {
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) texts << table->item(row, column)->text();
    return texts;
}

}  // namespace kavo::host::linux_client::drivers_test
