#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/benchmark/benchmark_history.h"

namespace kavo::host::linux_client {

// "benchmark-history.json" in the application's configuration folder.
std::filesystem::path BenchmarkHistoryFilePath();

// The history the Benchmarks page owns and its history tables edit. The file is read once; every
// edit is written at once, whole. A failed save keeps the edit in memory, so the tables still
// show it and the next successful save writes it. GUI thread only, but for the read of a store
// made by ReadInBackground.
class BenchmarkHistoryStore {
  public:
    // Reads the file here.
    explicit BenchmarkHistoryStore(std::filesystem::path file);
    // Reads the file on a worker, so the page that shows it is built without waiting on the
    // user's files (in an elevated run, on the user-side helper). Until the read is in, the
    // history is empty; runs added meanwhile are kept, and merged into it when it arrives on
    // the GUI thread, which also writes them.
    static std::unique_ptr<BenchmarkHistoryStore> ReadInBackground(std::filesystem::path file);
    ~BenchmarkHistoryStore();

    const core::BenchmarkHistory& History() const { return history_; }
    const std::filesystem::path& FilePath() const { return file_; }
    // False while a read on a worker is still out.
    bool Loaded() const { return loaded_; }

    // Called on the GUI thread when the history changed under the tables: the read came in.
    // `key` names the listener for RemoveListener.
    void AddListener(const void* key, std::function<void()> changed);
    void RemoveListener(const void* key);

    // Each edit returns the result of the save that follows it.
    bool AddRun(core::BenchmarkCategory category, double left, double right);
    bool DeleteRun(core::BenchmarkCategory category, std::size_t index);
    bool ClearCategory(core::BenchmarkCategory category);
    bool SetNote(core::BenchmarkCategory category, std::size_t index, std::string note);

    // False for a text over 2 MiB, a value that is not finite or a failed write; the file on
    // disk is then the previous one, untouched.
    bool Save();

  private:
    struct Listener {
        const void* key;
        std::function<void()> changed;
    };
    struct Reader;

    BenchmarkHistoryStore(std::filesystem::path file, bool);
    void Merge(core::BenchmarkHistory read);

    std::filesystem::path file_;
    core::BenchmarkHistory history_;
    bool loaded_ = true;
    // A save asked for before the read was in: the file is not replaced by a part of it.
    bool savePending_ = false;
    std::array<bool, 4> cleared_{};
    std::vector<Listener> listeners_;
    // Last, so the read is over before anything it hands to is gone.
    std::unique_ptr<Reader> reader_;
};

}  // namespace kavo::host::linux_client
