#include "host/linux_client/benchmarks/benchmark_history_store.h"

#include <QDateTime>
#include <QObject>
#include <QStandardPaths>
#include <system_error>
#include <thread>
#include <utility>

#include "core/io/durable_files.h"
#include "host/linux_client/app/user_files.h"
#include "host/linux_client/app/user_folders.h"

namespace kavo::host::linux_client {

std::filesystem::path BenchmarkHistoryFilePath() {
    const QString folder = UserWritableLocation(QStandardPaths::AppConfigLocation);
    return std::filesystem::path(folder.toStdString()) / "benchmark-history.json";
}

namespace {

core::BenchmarkHistory ReadHistory(const std::filesystem::path& file) {
    try {
        // A file over the cap is never parsed; it is replaced at the next save.
        const core::FileReadResult read =
            UserFilesInUse().ReadFile(file, core::kBenchmarkHistoryMaxBytes);
        if (read.status == core::FileReadStatus::ok) return core::ParseBenchmarkHistory(read.bytes);
    } catch (...) {
    }
    return {};
}

}  // namespace

struct BenchmarkHistoryStore::Reader {
    // Lives on the GUI thread: what the worker hands over runs there, and only while it lives.
    QObject receiver;
    std::jthread thread;
};

BenchmarkHistoryStore::BenchmarkHistoryStore(std::filesystem::path file)
    : file_(std::move(file)), history_(ReadHistory(file_)) {}

BenchmarkHistoryStore::BenchmarkHistoryStore(std::filesystem::path file, bool)
    : file_(std::move(file)), loaded_(false) {}

std::unique_ptr<BenchmarkHistoryStore> BenchmarkHistoryStore::ReadInBackground(
    std::filesystem::path file) {
    std::unique_ptr<BenchmarkHistoryStore> store(new BenchmarkHistoryStore(std::move(file), true));
    store->reader_ = std::make_unique<Reader>();
    QObject* receiver = &store->reader_->receiver;
    BenchmarkHistoryStore* target = store.get();
    try {
        store->reader_->thread = std::jthread([receiver, target, file = store->file_] {
            auto read = std::make_shared<core::BenchmarkHistory>(ReadHistory(file));
            QMetaObject::invokeMethod(
                receiver, [target, read] { target->Merge(std::move(*read)); },
                Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        store->Merge(ReadHistory(store->file_));
    }
    return store;
}

BenchmarkHistoryStore::~BenchmarkHistoryStore() = default;

void BenchmarkHistoryStore::AddListener(const void* key, std::function<void()> changed) {
    listeners_.push_back({key, std::move(changed)});
}

void BenchmarkHistoryStore::RemoveListener(const void* key) {
    std::erase_if(listeners_, [key](const Listener& listener) { return listener.key == key; });
}

void BenchmarkHistoryStore::Merge(core::BenchmarkHistory read) {
    // What the tables showed and edited meanwhile holds: a cleared list stays cleared, and the
    // runs added go in among the ones read.
    for (core::BenchmarkCategory category = 0; category < cleared_.size(); ++category) {
        if (cleared_[category]) core::ClearBenchmarkRuns(read, category);
        const core::BenchmarkRunList added = history_.Runs(category);
        for (auto run = added.rbegin(); run != added.rend(); ++run)
            core::InsertBenchmarkRun(read, category, *run);
    }
    history_ = std::move(read);
    loaded_ = true;
    if (std::exchange(savePending_, false)) Save();
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) listener.changed();
}

bool BenchmarkHistoryStore::AddRun(core::BenchmarkCategory category, double left, double right) {
    core::InsertBenchmarkRun(history_, category,
                             {QDateTime::currentSecsSinceEpoch(), left, right, {}});
    return Save();
}

bool BenchmarkHistoryStore::DeleteRun(core::BenchmarkCategory category, std::size_t index) {
    core::EraseBenchmarkRun(history_, category, index);
    return Save();
}

bool BenchmarkHistoryStore::ClearCategory(core::BenchmarkCategory category) {
    // An unknown category is the CPU list, as everywhere in the history.
    if (!loaded_) cleared_[category < cleared_.size() ? category : 0] = true;
    core::ClearBenchmarkRuns(history_, category);
    return Save();
}

bool BenchmarkHistoryStore::SetNote(core::BenchmarkCategory category, std::size_t index,
                                    std::string note) {
    core::SetBenchmarkRunNote(history_, category, index, std::move(note));
    return Save();
}

bool BenchmarkHistoryStore::Save() {
    if (!loaded_) {
        savePending_ = true;
        return true;
    }
    try {
        const std::string text = core::SerializeBenchmarkHistory(history_);
        if (text.size() > core::kBenchmarkHistoryMaxBytes) return false;
        // Written as the user's files of this run are: in an elevated run by the user-side
        // helper, so the file is the user's.
        return UserFilesInUse().WriteFile(file_, text).ok;
    } catch (...) {
        return false;
    }
}

}  // namespace kavo::host::linux_client
