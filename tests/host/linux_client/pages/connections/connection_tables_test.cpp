/*
 * Feeds SocketTableReader hand-written socket listings from a scratch directory and checks the
 * tables it returns. TcpLine builds the TCP lines, and the files are rewritten between passes so
 * that a reader with earlier passes behind it can be compared, row by row, with one that starts
 * from nothing. Table 0 holds the TCP rows and table 4 the UNIX ones. A second test covers the row
 * limit and tables whose file does not exist.
 */
#include "host/linux_client/pages/connections/connection_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client {
namespace {

using test_support::ScratchDir;

constexpr char kTcpHeader[] =
    "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout "
    "inode\n";
constexpr char kUnixHeader[] = "Num       RefCount Protocol Flags    Type St Inode Path\n";

// One TCP line: `endpoints` is "local remote state", `tail` the fields after the uid.
std::string TcpLine(const std::string& endpoints, const std::string& queues, const char* uid,
                    const std::string& inode) {
    // The inode is the field that tells two lines with the same endpoints apart, so callers choose
    // it with care. The slot number stays 0 on each line, however many a file holds.
    return "   0: " + endpoints + " " + queues + " 00:00000000 00000000 " + uid + " 0 " + inode +
           " 1 0000000000000000 20 4 30 10 -1\n";
}

// Copies the keys out, table by table and in row order, so the list does not depend on what the
// reader does with its rows in a later pass.
std::vector<QString> Keys(const std::array<SocketTable, kSocketTableCount>& tables) {
    std::vector<QString> keys;
    for (const SocketTable& table : tables) {
        for (const SharedConnectionRow& row : table.rows) keys.push_back(row->key);
    }
    return keys;
}

void ExpectSameTables(const std::array<SocketTable, kSocketTableCount>& warm,
                      const std::array<SocketTable, kSocketTableCount>& cold) {
    // Rows are held by pointer and the two readers build their own, so the contents are compared,
    // not the pointers. The ASSERT on the sizes keeps the inner index in range; when it fails it
    // ends this function only, and the calling test goes on.
    for (std::size_t i = 0; i < kSocketTableCount; ++i) {
        EXPECT_EQ(warm[i].opened, cold[i].opened) << i;
        EXPECT_EQ(warm[i].capped, cold[i].capped) << i;
        ASSERT_EQ(warm[i].rows.size(), cold[i].rows.size()) << i;
        for (std::size_t r = 0; r < warm[i].rows.size(); ++r) {
            EXPECT_EQ(*warm[i].rows[r], *cold[i].rows[r]) << "table " << i << " row " << r;
        }
    }
}

// Rows a reader keeps from earlier passes never differ from those a fresh reader builds: a
// change to any field a row shows rebuilds it, whatever else changes is passed over.
TEST(SocketTableReader, AWarmPassReadsAsAFreshReaderDoes) {
    const ScratchDir scratch;
    const std::filesystem::path root = scratch / "proc";
    const ConnectionTexts texts = ConnectionTexts::Translated();
    // In the /proc/net/tcp format the port is hexadecimal, so 1F90 is 8080, and the last field is
    // the state: 0A is listening, 01 established.
    const std::string listen = "0100007F:1F90 00000000:0000 0A";
    const std::string peer = "0100007F:B000 0100007F:1F90 01";
    // The second and third lines share their endpoints and differ in uid and inode, and the first
    // and fourth share a listening endpoint. Inode 0 is what a socket with no owner left shows, as
    // in time-wait.
    scratch.Write("proc/net/tcp", kTcpHeader + TcpLine(listen, "00000000:00000000", "1000", "11") +
                                      TcpLine(peer, "00000000:00000000", "1000", "12") +
                                      TcpLine(peer, "00000000:00000000", "0", "0") +
                                      TcpLine(listen, "00000000:00000000", "0", "13"));
    scratch.Write("proc/net/unix",
                  std::string(kUnixHeader) +
                      "0000000000000000: 00000002 00000000 00010000 0001 01 21 /run/a\n");

    SocketTableReader warm;
    const std::vector<QString> first = Keys(warm.Read(root, {}, texts, 20000));
    // Four TCP lines and one UNIX line; the tables without a file add no keys.
    EXPECT_EQ(first.size(), 5U);

    // The listener's queues change; the peer closes; the time-wait line goes to another port;
    // the fourth socket's uid changes; the UNIX socket is renamed, and one arrives.
    scratch.Write("proc/net/tcp",
                  kTcpHeader + TcpLine(listen, "00000010:00000002", "1000", "11") +
                      TcpLine("0100007F:B000 0100007F:1F90 08", "00000000:00000000", "1000", "12") +
                      TcpLine("0100007F:B001 0100007F:1F90 06", "00000000:00000000", "0", "0") +
                      TcpLine(listen, "00000000:00000000", "1001", "13") +
                      TcpLine("0100007F:B002 0100007F:0016 01", "00000000:00000000", "0", "14"));
    scratch.Write("proc/net/unix",
                  std::string(kUnixHeader) +
                      "0000000000000000: 00000002 00000000 00010000 0001 01 21 /run/b\n"
                      "0000000000000000: 00000003 00000000 00000000 0002 03 22\n");
    const auto& tables = warm.Read(root, {}, texts, 20000);
    // Created only now, so its first pass sees the changed files and can have kept nothing from
    // the earlier ones.
    SocketTableReader cold;
    ExpectSameTables(tables, cold.Read(root, {}, texts, 20000));
    // Guards the fixed indexes 1 and 3 below. Comparing the two readers cannot show a mistake both
    // make, so three changed fields are also checked against literal texts.
    ASSERT_EQ(tables[0].rows.size(), 5U);
    EXPECT_EQ(tables[0].rows[1]->state, "Close wait");
    EXPECT_EQ(tables[0].rows[3]->userText, "1001");
    EXPECT_EQ(tables[4].rows[0]->localEndpoint, "/run/b");

    // Gone sockets are not brought back; other texts rebuild every row.
    scratch.Write("proc/net/tcp",
                  std::string(kTcpHeader) + TcpLine(listen, "00000000:00000000", "1000", "11"));
    ConnectionTexts renamed = texts;
    // The UNIX file is left as it was for this pass, so the LISTEN expected of its row below can
    // come only from the changed texts, not from a changed line.
    renamed.listening = "LISTEN";
    const auto& fewer = warm.Read(root, {}, renamed, 20000);
    ExpectSameTables(fewer, cold.Read(root, {}, renamed, 20000));
    ASSERT_EQ(fewer[0].rows.size(), 1U);
    EXPECT_EQ(fewer[0].rows[0]->state, "LISTEN");
    EXPECT_EQ(fewer[4].rows[0]->state, "LISTEN");
}

TEST(SocketTableReader, CapsEachTableAndReportsMissingFiles) {
    const ScratchDir scratch;
    std::string tcp = kTcpHeader;
    // Five valid lines against a limit of 3, with inodes 1 to 5 so that no two are the same
    // socket.
    for (int i = 1; i <= 5; ++i) {
        tcp +=
            TcpLine("0100007F:1F90 00000000:0000 0A", "00000000:00000000", "0", std::to_string(i));
    }
    tcp += "not a socket line\n";
    scratch.Write("proc/net/tcp", tcp);
    SocketTableReader reader;
    // The second pass reads the same file with rows kept from the first, and the limit has to hold
    // there too.
    for (int pass = 0; pass < 2; ++pass) {
        const auto& tables = reader.Read(scratch / "proc", {}, ConnectionTexts::Translated(), 3);
        EXPECT_EQ(tables[0].rows.size(), 3U);
        EXPECT_TRUE(tables[0].capped);
        // Starts at 1 because table 0 is the one whose file was written.
        for (std::size_t i = 1; i < kSocketTableCount; ++i) EXPECT_FALSE(tables[i].opened) << i;
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
