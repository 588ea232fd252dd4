/*
 * Turns the kernel's socket tables into shared rows, merges them under one row cap and words the
 * status line. Each line is first split into the parts that identify it; if the cache holds a row
 * with the same parts, that row is handed on, otherwise the line is parsed, built and cached. A
 * pass number stamped on cache entries shows which sockets have gone. The reader keeps its tables,
 * paths and caches between calls, and merging moves the rows out of the tables it is given, so
 * each merge needs a fresh read.
 */
#include "host/linux_client/pages/connections/connection_tables.h"

#include <QCoreApplication>
#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "providers/network/socket_tables.h"

namespace kavo::host::linux_client {

namespace {

constexpr std::size_t kReservedRows = 256;

struct TableFile {
    const char* name;
    const char* label;
    bool ipv6;
};
// The position here is also the index into the reader's tables, paths, labels and caches; the UNIX
// table takes the last slot.
constexpr std::array<TableFile, kSocketTableCount - 1> kInetTables = {{
    {"tcp", "TCP4", false},
    {"tcp6", "TCP6", true},
    {"udp", "UDP4", false},
    {"udp6", "UDP6", true},
}};
constexpr std::size_t kUnixTable = kSocketTableCount - 1;

// The split point is compared as well as the text, because the parts are stored joined: "ab" + "c"
// and "a" + "bc" both give "abc", but with splits 2 and 1.
bool SameParts(const CachedSocketRow& cached, std::string_view first,
               std::string_view second) noexcept {
    return cached.split == first.size() && cached.parts.size() == first.size() + second.size() &&
           std::string_view(cached.parts).substr(0, cached.split) == first &&
           std::string_view(cached.parts).substr(cached.split) == second;
}

// What a cached row is found by: the socket's inode and the two line parts its row is built
// from.
struct LineIdentity {
    std::uint64_t inode;
    std::string_view first;
    std::string_view second;
};

LineIdentity IdentityOf(const providers::UnixLineParts& parts) {
    return {parts.inode, parts.flagsTypeState, parts.path};
}

LineIdentity IdentityOf(const providers::SocketLineParts& parts) {
    return {parts.inode, parts.endpointsAndState, parts.uid};
}

void AssignParts(CachedSocketRow& cached, std::string_view first, std::string_view second) {
    cached.parts.assign(first);
    cached.parts.append(second);
    cached.split = first.size();
}

// Multiplying one hash before the XOR makes the order of the parts count. A collision is harmless
// to correctness, since SameParts checks the text before a row is reused; it costs a rebuild.
std::uint64_t HashParts(std::string_view first, std::string_view second) noexcept {
    const std::hash<std::string_view> hash;
    return hash(first) * 0x9E3779B97F4A7C15ULL ^ hash(second);
}

// Where a line's row is kept: by inode, or by its parts for the lines without one.
std::unordered_map<std::uint64_t, CachedSocketRow>& CacheFor(SocketRowCache& cache,
                                                             std::uint64_t inode) noexcept {
    // Separate maps keep a parts hash from landing on the entry of a real inode with the same
    // number.
    return inode != 0 ? cache.byInode : cache.byParts;
}

std::uint64_t CacheKey(std::uint64_t inode, std::string_view first,
                       std::string_view second) noexcept {
    return inode != 0 ? inode : HashParts(first, second);
}

// Reads the lines after the header into `table`, handing each to `addRow` until the cap; false
// when a stop request ended the reading.
template <typename AddRow>
bool ReadTableLines(const std::filesystem::path& file, const std::stop_token& stop,
                    std::size_t mostRows, std::vector<char>& buffer, SocketTable& table,
                    AddRow&& addRow) {
    table.rows.clear();
    table.opened = true;
    table.capped = false;
    providers::ProcLineReader lines(file, buffer);
    if (!lines.IsOpen()) {
        // A table that cannot be opened counts as read to the end with no rows, so the caller then
        // clears its cached rows.
        table.opened = false;
        return true;
    }
    table.rows.reserve(kReservedRows);
    std::string_view line;
    // Consumes the header; a file without even that line yields an opened, empty table.
    if (!lines.Next(line)) return true;
    while (lines.Next(line)) {
        if (stop.stop_requested()) return false;
        // Tested after another line was read, so a table that just fills the cap is not marked:
        // with a cap of 3, three rows leave `capped` false and a fourth line sets it.
        if (table.rows.size() >= mostRows) {
            table.capped = true;
            break;
        }
        addRow(line, table.rows);
    }
    return true;
}

}  // namespace

std::array<SocketTable, kSocketTableCount>& SocketTableReader::Read(
    const std::filesystem::path& procRoot, const std::stop_token& stop,
    const ConnectionTexts& texts, std::size_t mostRows) {
    // Rows contain translated text, so cached ones cannot outlive a change of texts.
    if (!(texts == texts_)) {
        for (SocketRowCache& cache : cached_) cache.clear();
        texts_ = texts;
    }
    // The empty-path test makes the first call fill the paths even if `procRoot` equals the
    // initial `root_`.
    if (procRoot != root_ || paths_.front().empty()) {
        root_ = procRoot;
        for (std::size_t i = 0; i < kInetTables.size(); ++i) {
            paths_[i] = procRoot / "net" / kInetTables[i].name;
            labels_[i] = QString::fromLatin1(kInetTables[i].label);
        }
        paths_[kUnixTable] = procRoot / "net" / "unix";
        for (SocketRowCache& cache : cached_) cache.clear();
    }
    ++pass_;

    // A row is reused only while its line parts are unchanged: the parts are all a row is
    // built from besides the table and the texts.
    // Entries of the cache met in this pass: when all were, none is gone and none need erasing.
    std::size_t met = 0;
    const auto meet = [this, &met](CachedSocketRow& cached) {
        // Counts an entry once per pass even when several lines lead to it, which keeps `met`
        // comparable with the cache size.
        if (cached.pass != pass_) ++met;
        cached.pass = pass_;
    };
    const auto reuse = [&](SocketRowCache& cache, std::uint64_t inode, std::string_view first,
                           std::string_view second, std::vector<SharedConnectionRow>& rows) {
        auto& map = CacheFor(cache, inode);
        const auto found = map.find(CacheKey(inode, first, second));
        // An inode found with different parts, such as a changed state, is a miss; `remember` then
        // overwrites that same entry.
        if (found == map.end() || !SameParts(found->second, first, second)) return false;
        meet(found->second);
        rows.push_back(found->second.row);
        return true;
    };
    const auto remember = [&](SocketRowCache& cache, std::uint64_t inode, std::string_view first,
                              std::string_view second, const SharedConnectionRow& row) {
        CachedSocketRow& cached = CacheFor(cache, inode)[CacheKey(inode, first, second)];
        AssignParts(cached, first, second);
        cached.row = row;
        meet(cached);
    };

    // One table's lines: a line whose parts the cache holds keeps its row; any other is parsed,
    // built and remembered under its parts.
    const auto readTable = [&](SocketRowCache& cache, std::size_t i, auto split, auto parse,
                               auto build) {
        return ReadTableLines(
            paths_[i], stop, mostRows, buffer_, tables_[i],
            [&](std::string_view line, std::vector<SharedConnectionRow>& rows) {
                // Splitting comes first so that an unchanged line skips the full parse and the row
                // build. Lines that fail either step are left out.
                const auto parts = split(line);
                if (!parts) return;
                const LineIdentity id = IdentityOf(*parts);
                if (reuse(cache, id.inode, id.first, id.second, rows)) return;
                const auto entry = parse(line);
                if (!entry) return;
                rows.push_back(std::make_shared<const ConnectionRow>(build(*entry)));
                remember(cache, id.inode, id.first, id.second, rows.back());
            });
    };

    for (std::size_t i = 0; i < kSocketTableCount; ++i) {
        SocketRowCache& cache = cached_[i];
        met = 0;
        const bool complete =
            i == kUnixTable
                ? readTable(cache, i, &providers::SplitUnixSocketLine,
                            &providers::ParseUnixSocketLine,
                            [&](const auto& entry) { return BuildUnixRow(entry, texts); })
                : readTable(
                      cache, i, &providers::SplitSocketTableLine,
                      [&](std::string_view line) {
                          return providers::ParseSocketTableLine(line, kInetTables[i].ipv6);
                      },
                      [&](const auto& entry) { return BuildSocketRow(entry, labels_[i], texts); });
        // Sockets gone from the table leave the cache; a stopped pass saw too little to tell.
        if (complete && met != cache.size()) {
            const auto gone = [this](const auto& item) { return item.second.pass != pass_; };
            std::erase_if(cache.byInode, gone);
            std::erase_if(cache.byParts, gone);
        }
    }
    return tables_;
}

// Takes one row from each table per round, so a long table cannot crowd out the others. With 5, 1,
// 0 and 2 rows and a cap of 4, the first round takes three rows and the second takes one more from
// the first table.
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
        // Moving rows out leaves the vectors' sizes unchanged, so comparing them with `taken`
        // still reveals rows left behind.
        merged.limitReached =
            merged.limitReached || tables[i].capped || taken[i] < tables[i].rows.size();
    }
    return merged;
}

// The first matching case wins, so a missing table hides the message about unreadable owners. The
// limit note is appended to whichever text was chosen.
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
