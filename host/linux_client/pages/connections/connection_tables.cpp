#include "host/linux_client/pages/connections/connection_tables.h"

#include <QCoreApplication>
#include <algorithm>
#include <string_view>
#include <utility>

#include "providers/network/socket_tables.h"

namespace kavo::host::linux_client {

namespace {

constexpr std::size_t kReservedRows = 256;

// Reads the lines after the header, appending what `addRow` makes of each until the cap.
template <typename AddRow>
SocketTable ReadTableLines(const std::filesystem::path& file, const std::stop_token& stop,
                           std::size_t mostRows, std::vector<char>& buffer, AddRow&& addRow) {
    SocketTable table;
    providers::ProcLineReader lines(file, buffer);
    if (!lines.IsOpen()) {
        table.opened = false;
        return table;
    }
    table.rows.reserve(kReservedRows);
    std::string_view line;
    if (!lines.Next(line)) return table;
    while (lines.Next(line)) {
        if (stop.stop_requested()) break;
        if (table.rows.size() >= mostRows) {
            table.capped = true;
            break;
        }
        addRow(line, table.rows);
    }
    return table;
}

}  // namespace

SocketTable ReadSocketTable(const std::filesystem::path& file, const QString& label, bool ipv6,
                            const std::stop_token& stop, const ConnectionTexts& texts,
                            std::size_t mostRows, std::vector<char>& buffer) {
    return ReadTableLines(file, stop, mostRows, buffer,
                          [&](std::string_view line, std::vector<ConnectionRow>& rows) {
                              const auto entry = providers::ParseSocketTableLine(line, ipv6);
                              if (entry) rows.push_back(BuildSocketRow(*entry, label, texts));
                          });
}

SocketTable ReadUnixSocketTable(const std::filesystem::path& file, const std::stop_token& stop,
                                const ConnectionTexts& texts, std::size_t mostRows,
                                std::vector<char>& buffer) {
    return ReadTableLines(file, stop, mostRows, buffer,
                          [&](std::string_view line, std::vector<ConnectionRow>& rows) {
                              const auto entry = providers::ParseUnixSocketLine(line);
                              if (entry) rows.push_back(BuildUnixRow(*entry, texts));
                          });
}

MergedRows MergeSocketTables(std::array<SocketTable, kSocketTableCount>& tables,
                             std::size_t mostRows) {
    MergedRows merged;
    std::size_t total = 0;
    for (const SocketTable& table : tables) total += table.rows.size();
    merged.rows.reserve(std::min(total, mostRows));
    std::array<std::size_t, kSocketTableCount> taken{};
    bool tookAny = true;
    while (tookAny && merged.rows.size() < mostRows) {
        tookAny = false;
        for (std::size_t i = 0; i < tables.size() && merged.rows.size() < mostRows; ++i) {
            if (taken[i] < tables[i].rows.size()) {
                merged.rows.push_back(std::move(tables[i].rows[taken[i]++]));
                tookAny = true;
            }
        }
    }
    for (std::size_t i = 0; i < tables.size(); ++i) {
        merged.limitReached =
            merged.limitReached || tables[i].capped || taken[i] < tables[i].rows.size();
    }
    return merged;
}

QString ComposeConnectionsStatus(std::size_t tablesOpened, bool procfsReadable, bool limitReached) {
    const char* text = nullptr;
    if (tablesOpened == 0) {
        text = QT_TRANSLATE_NOOP("ConnectionsWidget",
                                 "Socket tables are unavailable in this network namespace.");
    } else if (tablesOpened < kSocketTableCount) {
        text = QT_TRANSLATE_NOOP("ConnectionsWidget",
                                 "Some socket tables could not be read; results are incomplete.");
    } else if (procfsReadable) {
        text = QT_TRANSLATE_NOOP("ConnectionsWidget",
                                 "Connections in this process's network namespace");
    } else {
        text =
            QT_TRANSLATE_NOOP("ConnectionsWidget",
                              "Socket owners are unavailable; endpoint results are still shown.");
    }
    QString status = ConnectionsText(text);
    if (limitReached) {
        status += ConnectionsText(QT_TRANSLATE_NOOP(
            "ConnectionsWidget", " · Result limit reached; counts are minimums."));
    }
    return status;
}

}  // namespace kavo::host::linux_client
