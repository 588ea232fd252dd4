#include "host/linux_client/benchmarks/benchmark_history_store.h"

#include <QDateTime>
#include <QStandardPaths>
#include <utility>

#include "core/io/durable_files.h"
#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/app/user_folders.h"

namespace kavo::host::linux_client {

std::filesystem::path BenchmarkHistoryFilePath() {
    const QString folder = UserWritableLocation(QStandardPaths::AppConfigLocation);
    return std::filesystem::path(folder.toStdString()) / "benchmark-history.json";
}

BenchmarkHistoryStore::BenchmarkHistoryStore(std::filesystem::path file) : file_(std::move(file)) {
    try {
        // A file over the cap is never parsed; it is replaced at the next save.
        core::FileReadResult read = ReadFileForInvokingUser(file_, core::kBenchmarkHistoryMaxBytes);
        if (read.status == core::FileReadStatus::ok)
            history_ = core::ParseBenchmarkHistory(read.bytes);
    } catch (...) {
        history_ = {};
    }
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
    core::ClearBenchmarkRuns(history_, category);
    return Save();
}

bool BenchmarkHistoryStore::SetNote(core::BenchmarkCategory category, std::size_t index,
                                    std::string note) {
    core::SetBenchmarkRunNote(history_, category, index, std::move(note));
    return Save();
}

bool BenchmarkHistoryStore::Save() {
    try {
        const std::string text = core::SerializeBenchmarkHistory(history_);
        if (text.size() > core::kBenchmarkHistoryMaxBytes) return false;
        // An elevated run writes through the user-side helper, so the file is the user's.
        return WriteFileForInvokingUser(file_, text).ok;
    } catch (...) {
        return false;
    }
}

}  // namespace kavo::host::linux_client
