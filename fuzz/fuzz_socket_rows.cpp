// fuzz-links: kavo_fuzz_connection_tables
// Arbitrary bytes as the five socket tables of /proc/net (split at NUL bytes: tcp, tcp6, udp,
// udp6, unix), read by the Connections page's table reader. Nothing crashes, and a reader that
// kept rows from earlier passes gives exactly the rows a fresh reader builds: a reused row is
// never one that another line built.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stop_token>
#include <string_view>

#include "fuzz/scratch_folder.h"
#include "host/linux_client/pages/connections/connection_tables.h"

using namespace kavo::host::linux_client;

namespace {

constexpr std::array<const char*, kSocketTableCount> kTableNames = {"tcp", "tcp6", "udp", "udp6",
                                                                    "unix"};
constexpr std::size_t kMostRows = 64;

void Check(bool holds) {
    if (!holds) std::abort();
}

const std::filesystem::path& Root() {
    static const std::filesystem::path root = [] {
        const std::filesystem::path made = ScratchFolder("sockets");
        std::filesystem::create_directories(made / "net");
        return made;
    }();
    return root;
}

void WriteTables(std::string_view text, std::size_t firstTable) {
    std::array<std::string_view, kSocketTableCount> tables{};
    for (std::size_t i = 0; i < kSocketTableCount; ++i) {
        const std::size_t end = text.find('\0');
        tables[(firstTable + i) % kSocketTableCount] = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    for (std::size_t i = 0; i < kSocketTableCount; ++i) {
        std::ofstream out(Root() / "net" / kTableNames[i], std::ios::binary | std::ios::trunc);
        out.write(tables[i].data(), std::streamsize(tables[i].size()));
        Check(bool(out));
    }
}

void CheckSameRows(const std::array<SocketTable, kSocketTableCount>& kept,
                   const std::array<SocketTable, kSocketTableCount>& fresh) {
    for (std::size_t i = 0; i < kSocketTableCount; ++i) {
        Check(kept[i].opened == fresh[i].opened && kept[i].capped == fresh[i].capped);
        Check(kept[i].rows.size() == fresh[i].rows.size() && kept[i].rows.size() <= kMostRows);
        for (std::size_t row = 0; row < kept[i].rows.size(); ++row)
            Check(*kept[i].rows[row] == *fresh[i].rows[row]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Root();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static const ConnectionTexts texts = ConnectionTexts::Translated();
    const std::stop_token noStop;

    // The kept reader first meets the same lines in other tables, then in their own twice.
    SocketTableReader kept;
    WriteTables(text, 1);
    kept.Read(Root(), noStop, texts, kMostRows);
    WriteTables(text, 0);
    kept.Read(Root(), noStop, texts, kMostRows);
    const auto& second = kept.Read(Root(), noStop, texts, kMostRows);

    SocketTableReader freshReader;
    const auto& fresh = freshReader.Read(Root(), noStop, texts, kMostRows);
    CheckSameRows(second, fresh);

    auto tables = fresh;
    const MergedRows merged = MergeSocketTables(tables, kMostRows);
    Check(merged.rows.size() <= kMostRows);
    return 0;
}
