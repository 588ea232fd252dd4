#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stop_token>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/linux_client/pages/connections/connection_classification.h"
#include "host/linux_client/pages/connections/connection_row.h"

// The five socket tables of one collection pass, each read into rows and merged into one
// bounded list.
namespace kavo::host::linux_client {

// The rows of one table file.
struct SocketTable {
    std::vector<SharedConnectionRow> rows;
    bool opened = true;   // the file could be opened
    bool capped = false;  // reading stopped at the row limit
};

inline constexpr std::size_t kSocketTableCount = 5;

// A row built in an earlier pass and the line parts it was built from.
struct CachedSocketRow {
    std::string parts;      // the two parts one after the other
    std::size_t split = 0;  // where the second begins
    SharedConnectionRow row;
    std::uint64_t pass = 0;  // the last pass that met the socket
};

// The rows one table file gave in earlier passes.
struct SocketRowCache {
    std::unordered_map<std::uint64_t, CachedSocketRow> byInode;
    // Lines the kernel prints without an inode (time wait, half-open and orphaned sockets) all
    // say 0, so they are known by a hash of their parts instead. The parts are still compared:
    // two lines that share a hash only take turns in the entry.
    std::unordered_map<std::uint64_t, CachedSocketRow> byParts;

    std::size_t size() const noexcept { return byInode.size() + byParts.size(); }
    void clear() noexcept {
        byInode.clear();
        byParts.clear();
    }
};

// Reads the five tables (TCP4, TCP6, UDP4, UDP6, UNIX) of one pass. It keeps from pass to pass
// what makes a pass cheap: the line buffer, the tables' storage, and each table's rows.
// A socket whose line parts are unchanged gets the very row built before, shared, instead of a
// parse and a dozen new strings. A TCP or UDP table passes over its header line and malformed
// lines, and stops at `mostRows` rows or on a stop request. Used by the collector thread only.
class SocketTableReader {
  public:
    // The tables under procRoot/net; valid until the next call, rows free to be moved out.
    std::array<SocketTable, kSocketTableCount>& Read(const std::filesystem::path& procRoot,
                                                     const std::stop_token& stop,
                                                     const ConnectionTexts& texts,
                                                     std::size_t mostRows);

  private:
    std::filesystem::path root_;
    std::array<std::filesystem::path, kSocketTableCount> paths_;
    std::array<QString, kSocketTableCount - 1> labels_;
    std::vector<char> buffer_;
    std::array<SocketTable, kSocketTableCount> tables_;
    std::array<SocketRowCache, kSocketTableCount> cached_;
    ConnectionTexts texts_;  // what the cached rows were built with
    std::uint64_t pass_ = 0;
};

struct MergedRows {
    std::vector<SharedConnectionRow> rows;
    bool limitReached = false;  // a table was capped or kept rows the merge could not take
};

// Takes one row of each table in turn (TCP4, TCP6, UDP4, UDP6, UNIX) until `mostRows`, so that
// a flood in one table cannot crowd the others out. Rows are moved out of the tables.
MergedRows MergeSocketTables(std::array<SocketTable, kSocketTableCount>& tables,
                             std::size_t mostRows);

// The status line of a pass: by how many of the five tables opened, and whether the last owner
// walk could read procfs; " · Result limit reached; counts are minimums." when a limit cut it.
QString ComposeConnectionsStatus(std::size_t tablesOpened, bool procfsReadable, bool limitReached);

}  // namespace kavo::host::linux_client
