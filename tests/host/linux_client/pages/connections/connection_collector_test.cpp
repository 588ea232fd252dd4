/*
 * Runs the connection collector against made-up proc trees, and once against the live system. The
 * pass tests call RunCollectionPass directly with a chosen time, so the walk that finds socket
 * owners can be made due or not without waiting; the state passed in carries rows, owners and the
 * next walk time from pass to pass. The loop tests put RunConnectionCollector on a thread, with a
 * gate in place of the real pass and a sink that records what is posted. There the order of
 * request, stop and release decides what each test proves.
 */
#include "host/linux_client/pages/connections/connection_collector.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>
#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <new>
#include <set>
#include <string_view>
#include <thread>

#include "host/linux_client/pages/connections/connection_tables.h"
#include "providers/process/process_stat.h"
#include "tests/host/linux_client/pages/connections/fake_socket_proc.h"
#include "tests/support/fixture_path.h"

namespace kavo::host::linux_client {
namespace {

using namespace std::chrono_literals;
using test_support::FakeSocketProc;
using test_support::FixturePath;
using Clock = std::chrono::steady_clock;

const QString kLimitSuffix = QString::fromUtf8(" · Result limit reached; counts are minimums.");

// Fills the tree's net folder with the recorded tables. Call it once per tree and before writing
// one of these tables by hand, since copy_file fails when the target exists.
void CopyFixtureTables(const FakeSocketProc& proc) {
    std::filesystem::create_directories(proc.Root() / "net");
    for (const char* name : {"tcp", "tcp6", "udp", "udp6", "unix", "dev"}) {
        std::filesystem::copy_file(FixturePath(std::string("network/connections/") + name),
                                   proc.Root() / "net" / name);
    }
}

std::string TcpLine(std::size_t i, std::uint64_t inode) {
    char line[200];
    std::snprintf(line, sizeof line,
                  "%4zu: 0100007F:%04zX 0100007F:0016 01 00000000:00000000 00:00000000 00000000"
                  "  1000        0 %llu 1 0000000000000000 20 4 30 10 -1\n",
                  i, i % 65536, static_cast<unsigned long long>(inode));
    return line;
}

// The header line comes first because the reader skips it. Inodes count up from firstInode, so no
// two lines of a table describe the same socket. The UDP table has the same layout and is filled
// from here too.
std::string TcpTable(std::size_t lines, std::uint64_t firstInode) {
    std::string text = "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when\n";
    text.reserve(lines * 160);
    for (std::size_t i = 0; i < lines; ++i) text += TcpLine(i, firstInode + i);
    return text;
}

// All lines are connected stream sockets without a path, so they are counted as "UNIX stream".
std::string UnixTable(std::size_t lines, std::uint64_t firstInode) {
    std::string text = "Num       RefCount Protocol Flags    Type St Inode Path\n";
    for (std::size_t i = 0; i < lines; ++i) {
        text += "0000000000000000: 00000002 00000000 00000000 0001 03 " +
                std::to_string(firstInode + i) + "\n";
    }
    return text;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Changes the first match only, so the searched text must be long enough to hit the intended line.
// A failed assertion leaves just this helper, and the caller goes on with the text unchanged.
void ReplaceOnce(std::string& text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

std::size_t CountProtocol(const CollectionResult& result, const QString& protocol) {
    return static_cast<std::size_t>(
        std::count_if(result.rows.begin(), result.rows.end(),
                      [&](const SharedConnectionRow& row) { return row->protocol == protocol; }));
}

// Gives a borrowed pointer that lives as long as something holds the row, or null when no key
// matches.
const ConnectionRow* FindRow(const CollectionResult& result, const QString& key) {
    for (const SharedConnectionRow& row : result.rows) {
        if (row->key == key) return row.get();
    }
    return nullptr;
}

// Process 700 holds the listening SSH socket and 701 two UNIX sockets; rows find their owners by
// comparing inodes.
TEST(RunCollectionPass, FixtureTablesBecomeClassifiedOwnedRowsInRotation) {
    const FakeSocketProc proc;
    CopyFixtureTables(proc);
    proc.Add({700, "/usr/sbin/sshd", "sshd", {20412}});
    proc.Add({701, "/usr/bin/dbus-daemon", "dbus-daemon", {21544, 21601}});
    ConnectionCollectorState state;
    state.sources = {proc.Root(), proc.Scratch() / "sys"};
    // The device entry is what gets eth0 counted in the traffic totals.
    proc.Scratch().Write("sys/class/net/eth0/device/vendor", "0x8086\n");

    const auto result = RunCollectionPass(state, {}, Clock::now());
    ASSERT_TRUE(result);
    // The terms are the rows of tcp, tcp6, udp, udp6 and unix, 14 in all.
    ASSERT_EQ(result->rows.size(), 4U + 2 + 2 + 1 + 5);
    // Rows are taken one from each table in turn, so the first five differ in protocol and the
    // sixth starts over with TCP4.
    const char* protocols[] = {"TCP4", "TCP6", "UDP4", "UDP6", "UNIX stream", "TCP4", "TCP6"};
    for (std::size_t i = 0; i < std::size(protocols); ++i) {
        EXPECT_EQ(result->rows[i]->protocol, protocols[i]) << i;
    }
    const ConnectionRow* ssh = FindRow(*result, "TCP4:0.0.0.0:22:SSH:20412");
    ASSERT_NE(ssh, nullptr);
    EXPECT_EQ(ssh->state, "Listening");
    EXPECT_EQ(ssh->exposureText, "All interfaces");
    EXPECT_EQ(ssh->ownerText, "sshd");
    EXPECT_EQ(ssh->pid, 700);
    const ConnectionRow* mapped =
        FindRow(*result, QString::fromUtf8("TCP6:[::ffff:192.168.1.5]:50000:"
                                           "[::ffff:203.0.113.7]:22 · SSH:30012"));
    ASSERT_NE(mapped, nullptr);
    EXPECT_EQ(mapped->exposureText, "Internet");
    // No process in the tree holds inode 30012, so the row gets the fallback owner text.
    EXPECT_EQ(mapped->ownerText, "Kernel / unavailable");
    const ConnectionRow* bus = FindRow(*result, "unix:21544:/run/dbus/system_bus_socket");
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->ownerText, "dbus-daemon");
    EXPECT_TRUE(bus->listening);

    EXPECT_TRUE(result->interfaceCountersValid);
    EXPECT_EQ(result->receivedBytes, 76190856U);  // eth0 alone: docker0 has no device
    EXPECT_EQ(result->transmittedBytes, 174758U);
    EXPECT_EQ(result->statusText, "Connections in this process's network namespace");
    EXPECT_FALSE(result->limitReached);
}

TEST(RunCollectionPass, AFloodedTableIsCappedAndSaysSo) {
    const FakeSocketProc proc;
    proc.Scratch().Write("proc/net/tcp", TcpTable(25000, 1));
    ConnectionCollectorState state;
    state.sources = {proc.Root(), proc.Scratch() / "sys"};
    const auto result = RunCollectionPass(state, {}, Clock::now());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->rows.size(), 20000U);
    EXPECT_TRUE(result->limitReached);
    // Two notices apply at once: only the tcp table was written, so the others cannot be read, and
    // 25000 lines were cut to 20000. The limit notice is added after the other text.
    EXPECT_EQ(result->statusText,
              "Some socket tables could not be read; results are incomplete." + kLimitSuffix);
    // No net/dev was written, so there are no counters to add up.
    EXPECT_FALSE(result->interfaceCountersValid);
}

// Each table alone could fill the limit of 20000. Taking turns leaves 20000 / 5 = 4000 rows for
// each, so one flooded table cannot push out the others.
TEST(MergeSocketTables, FiveFullTablesShareTheLimitEvenly) {
    const FakeSocketProc proc;
    proc.Scratch().Write("proc/net/tcp", TcpTable(20001, 1));
    std::string tcp6 = "header\n";
    for (std::size_t i = 0; i < 20000; ++i) {
        // The address is ::1 as the kernel prints it, and 1F90 is port 8080. The same text serves
        // tcp6 and udp6, so equal inodes in two tables must not merge rows.
        tcp6 +=
            "   0: 00000000000000000000000001000000:1F90 "
            "00000000000000000000000001000000:0016 01 00000000:00000000 00:00000000 "
            "00000000     0        0 " +
            std::to_string(100000 + i) + " 1\n";
    }
    proc.Scratch().Write("proc/net/tcp6", tcp6);
    proc.Scratch().Write("proc/net/udp", TcpTable(20000, 200000));
    proc.Scratch().Write("proc/net/udp6", tcp6);
    proc.Scratch().Write("proc/net/unix", UnixTable(30000, 300000));
    ConnectionCollectorState state;
    state.sources = {proc.Root(), proc.Scratch() / "sys"};
    const auto result = RunCollectionPass(state, {}, Clock::now());
    ASSERT_TRUE(result);
    ASSERT_EQ(result->rows.size(), 20000U);
    for (const char* protocol : {"TCP4", "TCP6", "UDP4", "UDP6", "UNIX stream"}) {
        EXPECT_EQ(CountProtocol(*result, protocol), 4000U) << protocol;
    }
    EXPECT_TRUE(result->limitReached);
    EXPECT_TRUE(result->statusText.endsWith(kLimitSuffix));
}

TEST(MergeSocketTables, RotatesThroughTablesAndSkipsExhaustedOnes) {
    // Builds a table whose rows hold nothing but a key, which is enough to see the order of
    // merging.
    auto table = [](std::initializer_list<const char*> keys) {
        SocketTable built;
        for (const char* key : keys) {
            ConnectionRow row;
            row.key = key;
            built.rows.push_back(std::make_shared<const ConnectionRow>(row));
        }
        return built;
    };
    std::array<SocketTable, kSocketTableCount> tables = {
        table({"a1", "a2", "a3"}), table({}), table({"c1"}), table({"d1", "d2"}), table({"e1"})};
    MergedRows merged = MergeSocketTables(tables, 20000);
    std::vector<QString> keys;
    for (const SharedConnectionRow& row : merged.rows) keys.push_back(row->key);
    // The first round takes a1, c1, d1 and e1, as the second table is empty; the next takes a2 and
    // d2; the last finds only a3.
    EXPECT_EQ(keys, (std::vector<QString>{"a1", "c1", "d1", "e1", "a2", "d2", "a3"}));
    EXPECT_FALSE(merged.limitReached);

    tables = {table({"a1", "a2", "a3"}), table({"b1"}), table({}), table({}), table({})};
    // Four rows meet a limit of two, so the merge stops early and says so. Above, seven rows
    // stayed under the limit and the flag remained false.
    merged = MergeSocketTables(tables, 2);
    EXPECT_EQ(merged.rows.size(), 2U);
    EXPECT_TRUE(merged.limitReached);
}

TEST(RunCollectionPass, StatusTellsWhatCouldBeRead) {
    // Having no rows decides the text even when the second argument is true. With five rows, a
    // false there yields the notice about owners instead.
    EXPECT_EQ(ComposeConnectionsStatus(0, true, false),
              "Socket tables are unavailable in this network namespace.");
    EXPECT_EQ(ComposeConnectionsStatus(5, false, false),
              "Socket owners are unavailable; endpoint results are still shown.");

    const FakeSocketProc proc;
    // Creates the root without a net folder, so all tables are unreadable.
    std::filesystem::create_directories(proc.Root());
    ConnectionCollectorState state;
    state.sources = {proc.Root(), proc.Scratch() / "sys"};
    const auto result = RunCollectionPass(state, {}, Clock::now());
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->rows.empty());
    EXPECT_EQ(result->statusText, "Socket tables are unavailable in this network namespace.");
    // A pass without rows walks nothing and leaves the next walk due at once.
    EXPECT_EQ(state.nextOwnerScan, Clock::time_point{});
}

TEST(RunCollectionPass, WalksAtMostOncePerScanInterval) {
    const FakeSocketProc proc;
    CopyFixtureTables(proc);
    proc.Add({700, "/usr/sbin/sshd", "sshd", {20412}});
    ConnectionCollectorState state;
    state.sources = {proc.Root(), proc.Scratch() / "sys"};
    // One fixed start time serves all passes, so the ten-second interval is checked exactly and
    // without sleeping.
    const Clock::time_point start = Clock::now();
    const QString ssh = "TCP4:0.0.0.0:22:SSH:20412";

    auto first = RunCollectionPass(state, {}, start);
    ASSERT_TRUE(first);
    EXPECT_EQ(FindRow(*first, ssh)->ownerText, "sshd");
    EXPECT_EQ(state.nextOwnerScan, start + 10s);

    // Had the second pass looked under the root again, the owner would be gone.
    proc.Remove(700);
    auto second = RunCollectionPass(state, {}, start + 9s);
    ASSERT_TRUE(second);
    EXPECT_EQ(FindRow(*second, ssh)->ownerText, "sshd");
    // A pass that does not walk must leave the due time alone; pushing it on would delay the walk
    // for as long as passes keep coming.
    EXPECT_EQ(state.nextOwnerScan, start + 10s);

    // The interval ends exactly at ten seconds, so this pass walks, finds process 700 gone and
    // sets the next walk ten seconds on.
    auto third = RunCollectionPass(state, {}, start + 10s);
    ASSERT_TRUE(third);
    EXPECT_EQ(FindRow(*third, ssh)->ownerText, "Kernel / unavailable");
    EXPECT_EQ(state.nextOwnerScan, start + 20s);
}

// The rows of each result are handed on by reference: a socket whose line and owners are as
// they were in the pass before arrives as the very row of that pass, time-wait lines (which
// have no inode) included; a changed line or a change of owners makes a new row.
// Counts what the page's texts ask the application's translators for.
class CountingTranslator : public QTranslator {
  public:
    // Returning a null string makes Qt fall back to the source text, so the passes still produce
    // the English texts that are compared.
    QString translate(const char* context, const char*, const char*, int) const override {
        if (std::string_view(context) == "ConnectionsWidget") ++asked;
        return {};
    }
    // A translator without a loaded file counts as empty, and installTranslator would then return
    // false.
    bool isEmpty() const override { return false; }
    // Mutable because translate is const and still has to count.
    mutable int asked = 0;
};

TEST(RunCollectionPass, AWarmPassTranslatesNothing) {
    const FakeSocketProc proc;
    CopyFixtureTables(proc);
    proc.Add({700, "/usr/sbin/sshd", "sshd", {20412}});
    ConnectionCollectorState state;
    state.sources = {proc.Root(), proc.Scratch() / "sys"};
    CountingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    const Clock::time_point start = Clock::now();
    const auto first = RunCollectionPass(state, {}, start);
    const int firstAsked = translator.asked;
    // A quiet pass and one that walks the descriptors again.
    const auto quiet = RunCollectionPass(state, {}, start + 1s);
    const auto walked = RunCollectionPass(state, {}, start + 10s);
    // Taken out before the checks, so the count covers the three passes alone.
    QCoreApplication::removeTranslator(&translator);
    ASSERT_TRUE(first && quiet && walked);
    // Without this, a translator that was never asked would make the next check pass for nothing.
    EXPECT_GT(firstAsked, 0);
    EXPECT_EQ(translator.asked, firstAsked);
    EXPECT_EQ(walked->statusText, first->statusText);
    ASSERT_EQ(walked->rows.size(), first->rows.size());
    for (std::size_t i = 0; i < first->rows.size(); ++i)
        EXPECT_EQ(*walked->rows[i], *first->rows[i]) << i;
}

// The checks compare shared pointers rather than contents, since an equal copy would still cost
// the receiver a needless update.
TEST(RunCollectionPass, UnchangedSocketsShareTheirRowWithThePassBefore) {
    const FakeSocketProc proc;
    CopyFixtureTables(proc);
    proc.Add({700, "/usr/sbin/sshd", "sshd", {20412}});
    proc.Add({701, "/usr/bin/dbus-daemon", "dbus-daemon", {21544}});
    ConnectionCollectorState state;
    state.sources = {proc.Root(), proc.Scratch() / "sys"};
    const Clock::time_point start = Clock::now();
    const auto first = RunCollectionPass(state, {}, start);
    ASSERT_TRUE(first);
    // Returns the row count when the key is missing. The check on the largest index below then
    // ends the test before an index past the end is used.
    const auto indexOf = [&](const QString& key) {
        for (std::size_t i = 0; i < first->rows.size(); ++i) {
            if (first->rows[i]->key == key) return i;
        }
        ADD_FAILURE() << key.toStdString();
        return first->rows.size();
    };
    const std::size_t ssh = indexOf("TCP4:0.0.0.0:22:SSH:20412");
    const std::size_t client = indexOf("TCP4:192.168.1.5:54004:192.168.1.1:53 · DNS:40112");
    const std::size_t timeWait = indexOf("TCP4:127.0.0.1:40000:127.0.0.1:8080:0");
    ASSERT_LT(std::max({ssh, client, timeWait}), first->rows.size());
    // Expects a new row object at the listed places and the very same one everywhere else.
    // Time-wait rows are never listed, so they must be shared as well.
    const auto expectShared = [&](const CollectionResult& later, std::set<std::size_t> changed) {
        ASSERT_EQ(later.rows.size(), first->rows.size());
        for (std::size_t i = 0; i < later.rows.size(); ++i) {
            if (changed.contains(i)) {
                EXPECT_NE(later.rows[i], first->rows[i]) << i;
            } else {
                EXPECT_EQ(later.rows[i], first->rows[i]) << i;
            }
        }
    };

    // Quiet: nothing changed, and a walk that finds the same owners changes nothing either.
    const auto quiet = RunCollectionPass(state, {}, start + 1s);
    ASSERT_TRUE(quiet);
    expectShared(*quiet, {});
    const auto walked = RunCollectionPass(state, {}, start + 10s);
    ASSERT_TRUE(walked);
    expectShared(*walked, {});

    // The client's state changes and a queue the rows do not show grows; sshd exits.
    std::string tcp = ReadText(proc.Root() / "net" / "tcp");
    ReplaceOnce(tcp, "0101A8C0:0035 01 00000000:00000000", "0101A8C0:0035 08 00000000:00000000");
    // Alters only the queue sizes on the line of inode 21877. The raw line differs but nothing
    // shown does, so its row must still be shared.
    ReplaceOnce(tcp, "00000000:0000 0A 00000000:00000000 00:00000000 00000000     0        0 21877",
                "00000000:0000 0A 00000010:00000002 00:00000000 00000000     0        0 21877");
    proc.Scratch().Write("proc/net/tcp", tcp);
    proc.Remove(700);
    // The walk at ten seconds made the next one due at twenty. An earlier pass would still name
    // sshd as the owner and the SSH row would not change.
    const auto changed = RunCollectionPass(state, {}, start + 20s);
    ASSERT_TRUE(changed);
    expectShared(*changed, {ssh, client});
    EXPECT_EQ(changed->rows[client]->state, "Close wait");
    EXPECT_EQ(changed->rows[ssh]->ownerText, "Kernel / unavailable");
    EXPECT_EQ(changed->rows[ssh]->pid, -1);
    EXPECT_EQ(*first->rows[ssh], *walked->rows[ssh]);  // what was handed on before stays as it was
    EXPECT_EQ(first->rows[ssh]->ownerText, "sshd");
}

// The tables hold 14 rows, far below the row limit, so the flag can only come from the owner walk,
// held here to four descriptors per process. The tables were read in full, and the status stays
// the ordinary one plus the notice.
TEST(RunCollectionPass, AnOwnerWalkLimitMarksTheResult) {
    const FakeSocketProc proc;
    CopyFixtureTables(proc);
    proc.Add({700, "/usr/sbin/sshd", "sshd", {20412}, true, 6});
    ConnectionCollectorState state;
    state.sources = {proc.Root(), proc.Scratch() / "sys"};
    state.limits.mostDescriptorsPerProcess = 4;
    const auto result = RunCollectionPass(state, {}, Clock::now());
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->limitReached);
    EXPECT_EQ(result->statusText, "Connections in this process's network namespace" + kLimitSuffix);
}

// The stop is requested before the pass begins. The result is null rather than a partial one, and
// the walk time stays unset, so the next pass walks at once.
TEST(RunCollectionPass, AStopRequestGivesNoResult) {
    const FakeSocketProc proc;
    CopyFixtureTables(proc);
    ConnectionCollectorState state;
    state.sources = {proc.Root(), proc.Scratch() / "sys"};
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(RunCollectionPass(state, stop.get_token(), Clock::now()));
    EXPECT_EQ(state.nextOwnerScan, Clock::time_point{});
}

// Records what the collector thread posts.
class RecordingSink : public ConnectionResultSink {
  public:
    // Called on the collector's thread while the test reads from its own, hence the lock around
    // the shared list.
    void PostResult(std::uint64_t generation, std::shared_ptr<CollectionResult> result) override {
        const std::lock_guard lock(mutex_);
        generations.push_back(generation);
        EXPECT_TRUE(result);
        changed_.notify_all();
    }
    void PostFailure() override {
        const std::lock_guard lock(mutex_);
        ++failures;
        changed_.notify_all();
    }
    // Checks the count before sleeping, so a result posted earlier is not missed. The ten-second
    // bound turns a hang into a failed assertion.
    bool WaitForResults(std::size_t count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 10s, [&] { return generations.size() >= count; });
    }
    std::vector<std::uint64_t> Generations() {
        const std::lock_guard lock(mutex_);
        return generations;
    }
    int Failures() {
        const std::lock_guard lock(mutex_);
        return failures;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::uint64_t> generations;
    int failures = 0;
};

// A pass the test holds open until it lets it finish.
class GatedPass {
  public:
    // Counts itself as started, wakes the test, then waits until as many releases as starts have
    // been given. Pass 2 therefore needs a second Release. The stop token is not looked at, so a
    // stop alone does not free a held pass.
    std::shared_ptr<CollectionResult> operator()(ConnectionCollectorState&,
                                                 const std::stop_token&) {
        std::unique_lock lock(mutex_);
        ++started_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return released_ >= started_; });
        // Throws only after the release, so the test can first see that the pass was running.
        if (throwOnPass_ == started_) throw std::bad_alloc();
        return std::make_shared<CollectionResult>();
    }
    bool WaitStarted(int count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 10s, [&] { return started_ >= count; });
    }
    // Releases add up: one given before a pass starts lets that pass run straight through.
    void Release() {
        const std::lock_guard lock(mutex_);
        ++released_;
        changed_.notify_all();
    }
    void ThrowOnPass(int pass) {
        const std::lock_guard lock(mutex_);
        throwOnPass_ = pass;
    }
    int Started() {
        const std::lock_guard lock(mutex_);
        return started_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int started_ = 0;
    int released_ = 0;
    int throwOnPass_ = 0;
};

// The thread is declared last and so destroyed first, before the state, sink and gate that it
// uses.
struct CollectorLoop : ::testing::Test {
    ConnectionCollectorState state;
    RecordingSink sink;
    GatedPass gate;
    std::jthread thread;

    // The real loop runs with the gate as its pass, so the tests cover waiting, posting and
    // stopping without reading tables.
    void Start() {
        thread = std::jthread([this](std::stop_token stop) {
            RunConnectionCollector(
                state, stop, sink,
                [this](ConnectionCollectorState& shared, const std::stop_token& token) {
                    return gate(shared, token);
                });
        });
    }
    // The stop is requested before the wake, so a woken collector already sees it. The gate must
    // be open by then, or the join would wait for a held pass.
    void Stop() {
        thread.request_stop();
        state.collectorWake.notify_all();
        thread.join();
    }
    // Runs its body when a failed assertion left the thread alive. Two releases cover the two
    // passes a test may have started; without them the join would never return.
    ~CollectorLoop() override {
        if (thread.joinable()) {
            gate.Release();
            gate.Release();
            Stop();
        }
    }
};

TEST_F(CollectorLoop, RequestsDuringAPassMakeExactlyOneMore) {
    Start();
    state.RequestPass();
    ASSERT_TRUE(gate.WaitStarted(1));
    // The first pass is known to be running, so these three requests all arrive during it and must
    // fold into one further pass.
    state.RequestPass();
    state.RequestPass();
    state.RequestPass();
    gate.Release();
    ASSERT_TRUE(gate.WaitStarted(2));
    gate.Release();
    ASSERT_TRUE(sink.WaitForResults(2));
    // Gives a wrongly started third pass time to appear before the counts are read.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(gate.Started(), 2);
    EXPECT_EQ(sink.Generations().size(), 2U);
    Stop();
    EXPECT_EQ(sink.Failures(), 0);
    EXPECT_FALSE(state.collectorFailed);
}

TEST_F(CollectorLoop, AStopDuringAPassPostsNothing) {
    Start();
    state.RequestPass();
    ASSERT_TRUE(gate.WaitStarted(1));
    // The stop must come before the release. The other way round, the pass could finish and post
    // its result first.
    thread.request_stop();
    gate.Release();
    thread.join();
    EXPECT_TRUE(sink.Generations().empty());
    EXPECT_EQ(sink.Failures(), 0);
}

TEST_F(CollectorLoop, APassOlderThanACancellationArrivesStale) {
    Start();
    state.RequestPass();
    ASSERT_TRUE(gate.WaitStarted(1));
    // The held pass began under generation 0, and the cancellation moves the state on to 1. The
    // result is still posted, marked 0, and the receiver can tell from the number that it is out
    // of date.
    state.CancelRequests();
    gate.Release();
    ASSERT_TRUE(sink.WaitForResults(1));
    const std::uint64_t generation = sink.Generations().front();
    EXPECT_EQ(generation, 0U);
    EXPECT_FALSE(state.IsCurrentGeneration(generation));
    EXPECT_TRUE(state.IsCurrentGeneration(1));
    // The cancellation also withdrew the request, so no pass follows.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(gate.Started(), 1);
    Stop();
}

TEST_F(CollectorLoop, AnExceptionEndsTheThreadWithOneNotice) {
    // Set before the thread starts, so the very first pass is the one that throws.
    gate.ThrowOnPass(1);
    Start();
    state.RequestPass();
    ASSERT_TRUE(gate.WaitStarted(1));
    gate.Release();
    // No stop was requested: the join returns only because the exception ended the loop. After it,
    // collectorFailed can be read without a race.
    thread.join();
    EXPECT_TRUE(state.collectorFailed);
    EXPECT_EQ(sink.Failures(), 1);
    EXPECT_TRUE(sink.Generations().empty());
    // The thread is gone, so a later request must be harmless and start nothing.
    state.RequestPass();
    EXPECT_EQ(gate.Started(), 1);
}

// The state keeps its default sources and limits here, so the pass reads the running system.
TEST(ConnectionCollectorLive, ATestListenerShowsThisProcess) {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    // The zeroed port lets the kernel choose a free one, and getsockname then tells which. A fixed
    // port could clash with another program.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const QString local = QString("127.0.0.1:%1").arg(ntohs(address.sin_port));

    ConnectionCollectorState state;
    // The pass has to run while the socket is open, since a closed listener leaves the table. The
    // result keeps its own rows, so closing afterwards does no harm.
    const auto result = RunCollectionPass(state, {}, Clock::now());
    ::close(listener);
    ASSERT_TRUE(result);
    // Matches on protocol and endpoint because the machine's other sockets are in the result too.
    const auto found = std::find_if(result->rows.begin(), result->rows.end(), [&](const auto& r) {
        return r->protocol == "TCP4" && r->localEndpoint == local;
    });
    ASSERT_NE(found, result->rows.end());
    const SharedConnectionRow& row = *found;
    EXPECT_TRUE(row->listening);
    EXPECT_EQ(row->exposureText, "Loopback");
    EXPECT_EQ(row->pid, ::getpid());
    ASSERT_EQ(row->owners.size(), 1U);
    const SocketOwner& owner = row->owners.front();
    // The owner's name is expected to be the file name of the executable that /proc/self/exe
    // points to.
    EXPECT_EQ(
        owner.name,
        QFileInfo(QString::fromLocal8Bit(std::filesystem::read_symlink("/proc/self/exe").c_str()))
            .fileName());
    const auto stat =
        providers::ReadProcessStat("/proc", static_cast<std::uint32_t>(::getpid()), nullptr);
    ASSERT_TRUE(stat.has_value());
    // A pid can be reused once its process ends; together with the start time it names one
    // process.
    EXPECT_EQ(owner.startTime, stat->starttime);
    EXPECT_EQ(row->userText, QString::number(::getuid()));
}

}  // namespace
}  // namespace kavo::host::linux_client
