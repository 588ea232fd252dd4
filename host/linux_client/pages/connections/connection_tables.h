#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <filesystem>
#include <stop_token>
#include <vector>

#include "host/linux_client/pages/connections/connection_classification.h"
#include "host/linux_client/pages/connections/connection_row.h"

// The five socket tables of one collection pass, each read into rows and merged into one
// bounded list.
namespace kavo::host::linux_client {

// The rows of one table file.
struct SocketTable {
    std::vector<ConnectionRow> rows;
    bool opened = true;   // the file could be opened
    bool capped = false;  // reading stopped at the row limit
};

inline constexpr std::size_t kSocketTableCount = 5;

// A TCP or UDP table: the header line is passed over, malformed lines are skipped, and reading
// stops at `mostRows` rows or on a stop request. `buffer` is the line buffer kept between files.
SocketTable ReadSocketTable(const std::filesystem::path& file, const QString& label, bool ipv6,
                            const std::stop_token& stop, const ConnectionTexts& texts,
                            std::size_t mostRows, std::vector<char>& buffer);

// /proc/net/unix, read the same way.
SocketTable ReadUnixSocketTable(const std::filesystem::path& file, const std::stop_token& stop,
                                const ConnectionTexts& texts, std::size_t mostRows,
                                std::vector<char>& buffer);

struct MergedRows {
    std::vector<ConnectionRow> rows;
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
