#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "core/benchmark/benchmark_history.h"

namespace kavo::host::linux_client {

// "benchmark-history.json" in the application's configuration folder.
std::filesystem::path BenchmarkHistoryFilePath();

// The history the Benchmarks page owns and its history tables edit. The file is read once,
// when the store is made; every edit is written at once, whole. A failed save keeps the edit in
// memory, so the tables still show it and the next successful save writes it. GUI thread only.
class BenchmarkHistoryStore {
  public:
    explicit BenchmarkHistoryStore(std::filesystem::path file);

    const core::BenchmarkHistory& History() const { return history_; }
    const std::filesystem::path& FilePath() const { return file_; }

    // Each edit returns the result of the save that follows it.
    bool AddRun(core::BenchmarkCategory category, double left, double right);
    bool DeleteRun(core::BenchmarkCategory category, std::size_t index);
    bool ClearCategory(core::BenchmarkCategory category);
    bool SetNote(core::BenchmarkCategory category, std::size_t index, std::string note);

    // False for a text over 2 MiB, a value that is not finite or a failed write; the file on
    // disk is then the previous one, untouched.
    bool Save();

  private:
    std::filesystem::path file_;
    core::BenchmarkHistory history_;
};

}  // namespace kavo::host::linux_client
