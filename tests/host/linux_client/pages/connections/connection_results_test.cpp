/*
 * Feeds hand-built collection results into a shown connections page and checks what comes out in
 * the model, the table's selection, the summary cards, the traffic text, the details and the
 * context menu. A test builds rows, hands them to the page's collection handler together with a
 * request generation, and then reads the page's internal state and widgets back. The fixture owns
 * the page, the clock behind its timestamps and rates, and a model tester that watches the row
 * changes. Results build on one another: stamps, byte totals, selection and sort order carry over
 * from one to the next, so the order of the steps within a test matters. Signal spies count from
 * where they are created, which is why they tend to follow the setup.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QButtonGroup>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/connections/connections_artwork.h"
#include "host/linux_client/pages/connections/connections_table_model.h"
#include "host/linux_client/pages/connections/connections_widget.h"
#include "host/linux_client/pages/connections/connections_widget_impl.h"
#include "host/linux_client/widgets/plain_text.h"
#include "tests/host/linux_client/pages/connections/connections_widget_fixture.h"

namespace kavo::host::linux_client {
namespace {

using namespace connections_testing;

// A shown page whose results the test applies by hand, as the collector's queued calls would,
// under a clock the test moves.
struct ResultsPage : ::testing::Test {
    // Milliseconds, read by the page through the seam whenever it asks for the time. Declared
    // before the page so that it outlives it.
    std::int64_t now = 1'700'000'000'000;
    std::unique_ptr<ConnectionsWidget> page;
    // Declared after the page, so it is destroyed first and does not outlast the page whose model
    // it watches.
    std::unique_ptr<QAbstractItemModelTester> tester;

    ResultsPage() {
        ConnectionsWidgetSeams seams;
        seams.nowMs = [this] { return now; };
        page = std::make_unique<ConnectionsWidget>(nullptr, std::move(seams));
        page->resize(1100, 700);
        page->show();
        // In fatal mode a row change that breaks the item model contract aborts the run at once,
        // so each test here also checks the model's signals without asserting on them.
        tester = std::make_unique<QAbstractItemModelTester>(
            d().model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Set by hand because results are dropped while this is false, as the hidden case in the
        // first test shows.
        d().pageActive = true;
        // Collector order unless a test sorts.
        d().table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    }
    ConnectionsWidget::Impl& d() { return page->State(); }
    void Apply(std::vector<SharedConnectionRow> rows,
               QString status = QStringLiteral("collected")) {
        ApplyResult(Result(std::move(rows), std::move(status)));
    }
    // Passes the current generation, so the result counts as the answer to the latest request. A
    // test that wants a late answer has to call ApplyCollectionResult itself with an older number.
    void ApplyResult(std::shared_ptr<CollectionResult> result) {
        d().ApplyCollectionResult(d().collector.requestGeneration, std::move(result));
    }
    // Reads the model's rows in their stored order. Sorting reorders these rows themselves, so the
    // keys come back as the table shows them.
    std::vector<QString> Shown() {
        std::vector<QString> keys;
        for (const ConnectionRow& row : d().model->rows) keys.push_back(row.key);
        return keys;
    }
    // The order is connections, listening, public, processes; the expected lists in the tests rely
    // on it.
    std::vector<QString> Cards() {
        return {d().connectionsValue->text(), d().listeningValue->text(), d().publicValue->text(),
                d().processesValue->text()};
    }
    // Looks the key up through the current row number, so it tells whether the same socket is
    // still current after rows have shifted. Without a current row it gives a null string.
    QString CurrentKey() {
        const QModelIndex current = d().table->currentIndex();
        return current.isValid() ? d().model->rows[std::size_t(current.row())].key : QString();
    }
};

TEST_F(ResultsPage, StaleAndHiddenResultsChangeNothing) {
    Apply(Share({{"a", "sshd"}}), QStringLiteral("first"));
    const std::int64_t stamp = d().rows.front().observedSinceMs;
    d().CancelRequests();
    // With the clock moved on, a stamp taken anew for "a" would differ from the one saved above.
    now += 5000;
    // One less than the current generation marks this as the answer to an earlier request, while
    // the page is still active. The next result is the reverse: current generation, inactive page.
    // Each condition is thus tested alone.
    d().ApplyCollectionResult(d().collector.requestGeneration - 1,
                              Result(Share({{"b", "x"}, {"c", "y"}}), QStringLiteral("stale")));
    d().pageActive = false;
    Apply(Share({{"b", "x"}}), QStringLiteral("hidden"));
    EXPECT_EQ(Shown(), std::vector<QString>{"a"});
    EXPECT_EQ(d().statusLabel->text(), QStringLiteral("first"));
    // The row has an owner text but no listed owners, so the process card stays at 0.
    EXPECT_EQ(Cards(), (std::vector<QString>{"1", "0", "0", "0"}));
    ASSERT_EQ(d().firstSeen.size(), 1);
    EXPECT_EQ(d().firstSeen.value(QStringLiteral("a")), stamp);
}

TEST_F(ResultsPage, AnUnchangedResultKeepsModelSelectionAndScroll) {
    std::vector<SharedConnectionRow> rows;
    for (int i = 0; i < 300; ++i) {
        // Keys are padded to three digits, k000 to k299, so a key's number is also its row. The
        // temporary byte array lives until the end of the full expression, which keeps the pointer
        // valid while MakeRow reads it.
        rows.push_back(std::make_shared<ConnectionRow>(
            MakeRow({QString("k%1").arg(i, 3, 10, QChar('0')).toUtf8().constData(), "app"})));
    }
    Apply(rows);
    d().table->selectRow(250);
    d().table->scrollTo(d().model->index(250, 0));
    const int scroll = d().table->verticalScrollBar()->value();
    // Guards the test itself: if the table did not scroll, the later comparison of positions would
    // prove nothing.
    ASSERT_GT(scroll, 0);
    QSignalSpy resets(d().model, &QAbstractItemModel::modelReset);

    // The collector hands the same rows on, and then equal rows built anew.
    Apply(rows);
    std::vector<SharedConnectionRow> rebuilt;
    for (const SharedConnectionRow& row : rows)
        rebuilt.push_back(std::make_shared<ConnectionRow>(*row));
    // These rows have new addresses but equal contents, so the page has to compare values and not
    // just pointers to see that nothing changed.
    Apply(rebuilt);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(CurrentKey(), QStringLiteral("k250"));
    EXPECT_EQ(d().table->verticalScrollBar()->value(), scroll);

    // A changed result removes the rows that ended and keeps the selected socket, now at
    // another row.
    rebuilt.erase(rebuilt.begin(), rebuilt.begin() + 10);
    Apply(rebuilt);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(CurrentKey(), QStringLiteral("k250"));
    // Ten rows above it are gone, k000 to k009, so k250 moves from row 250 to 240. That is also
    // the index erased next to end the selected socket.
    EXPECT_EQ(d().table->currentIndex().row(), 240);

    // Its socket gone, the first row is selected.
    rebuilt.erase(rebuilt.begin() + 240);
    Apply(rebuilt);
    EXPECT_EQ(d().table->currentIndex().row(), 0);
    EXPECT_EQ(CurrentKey(), QStringLiteral("k010"));
}

// A result that differs in a few sockets reaches the view as those rows' changes alone, and the
// selected socket stays selected wherever it goes.
TEST_F(ResultsPage, AChangedResultSendsRowChangesAndKeepsTheSelection) {
    std::vector<SharedConnectionRow> rows;
    for (int i = 0; i < 10; ++i) {
        const std::string key = "k" + std::to_string(i);
        rows.push_back(std::make_shared<ConnectionRow>(MakeRow({key.c_str(), "app"})));
    }
    Apply(rows);
    d().table->selectRow(5);
    // The spies start after the first result and the selection, so they count only what the
    // changes below cause. The reset spy runs to the end of the test and so covers the sort as
    // well.
    QSignalSpy resets(d().model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(d().model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserts(d().model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removes(d().model, &QAbstractItemModel::rowsRemoved);
    // Reads the selected rows apart from the current index that CurrentKey uses. Qt tracks the two
    // separately, so one could survive a row change while the other is lost.
    const auto selectedRows = [&] {
        std::vector<int> selected;
        for (const QModelIndex& index : d().table->selectionModel()->selectedRows())
            selected.push_back(index.row());
        return selected;
    };

    // One socket changes state: only its state cell is reported.
    auto closing = std::make_shared<ConnectionRow>(*rows[3]);
    // The page was given this row by shared pointer, so a changed copy takes its place. Writing
    // through the old pointer would also alter the row for whoever still holds it, and old and new
    // could then compare equal.
    closing->state = QStringLiteral("Close wait");
    rows[3] = closing;
    Apply(rows);
    ASSERT_EQ(changes.count(), 1);
    // The first two arguments of dataChanged are the corners of the changed block; here both must
    // be row 3, column 2. The index can still be used for reading below because no rows have been
    // inserted or removed since.
    const QModelIndex topLeft = changes[0][0].value<QModelIndex>();
    const QModelIndex bottomRight = changes[0][1].value<QModelIndex>();
    EXPECT_EQ(std::make_pair(topLeft.row(), bottomRight.row()), std::make_pair(3, 3));
    EXPECT_EQ(std::make_pair(topLeft.column(), bottomRight.column()), std::make_pair(2, 2));
    EXPECT_EQ(d().model->data(topLeft).toString(), QStringLiteral("Close wait"));
    EXPECT_EQ(inserts.count() + removes.count(), 0);
    EXPECT_EQ(CurrentKey(), QStringLiteral("k5"));
    EXPECT_EQ(selectedRows(), std::vector<int>{5});

    // One ends above the selection and one arrives below it, each at its place.
    rows.erase(rows.begin() + 2);
    // With k2 erased the list runs k0, k1, k3 to k9, so index 7 lies just before k8.
    rows.insert(rows.begin() + 7, std::make_shared<ConnectionRow>(MakeRow({"new", "app"})));
    Apply(rows);
    ASSERT_EQ(removes.count(), 1);
    // Arguments 1 and 2 of the row signals are the first and last row. The removal is reported at
    // 2 and the insertion at 7, a number that counts without k2; with k2 still present the same
    // place would be 8. The removal therefore comes first.
    EXPECT_EQ(std::make_pair(removes[0][1].toInt(), removes[0][2].toInt()), std::make_pair(2, 2));
    ASSERT_EQ(inserts.count(), 1);
    EXPECT_EQ(std::make_pair(inserts[0][1].toInt(), inserts[0][2].toInt()), std::make_pair(7, 7));
    EXPECT_EQ(Shown(),
              (std::vector<QString>{"k0", "k1", "k3", "k4", "k5", "k6", "k7", "new", "k8", "k9"}));
    EXPECT_EQ(CurrentKey(), QStringLiteral("k5"));
    EXPECT_EQ(selectedRows(), std::vector<int>{4});
    // The details must follow the selection too, not just the table.
    EXPECT_EQ(d().artwork->selectedRow->key, QStringLiteral("k5"));

    // Sorted by state, the selected socket's new state moves it: it stays selected there.
    d().table->sortByColumn(2, Qt::AscendingOrder);
    Apply(rows);
    // The test's own vector stays in collector order whatever the table shows, so index 4 is still
    // k5: k0, k1, k3, k4, k5.
    auto moved = std::make_shared<ConnectionRow>(*rows[4]);
    moved->state = QStringLiteral("Aa first");
    rows[4] = moved;
    Apply(rows);
    EXPECT_EQ(Shown().front(), QStringLiteral("k5"));
    EXPECT_EQ(CurrentKey(), QStringLiteral("k5"));
    EXPECT_EQ(selectedRows(), std::vector<int>{0});
    EXPECT_EQ(d().artwork->selectedRow->state, QStringLiteral("Aa first"));
    EXPECT_EQ(resets.count(), 0);
}

TEST_F(ResultsPage, ASocketKeepsItsFirstStampWhileEveryResultHoldsIt) {
    const std::int64_t first = now;
    Apply(Share({{"steady"}, {"gap"}}));
    now += 1000;
    // Leaving "gap" out of one result is enough to forget its first stamp. When it returns it is
    // stamped as new, 2000 ms after the start, while "steady" keeps the time of the first result.
    Apply(Share({{"steady"}}));
    now += 1000;
    const std::int64_t third = now;
    Apply(Share({{"steady"}, {"gap"}}));
    ASSERT_EQ(d().rows.size(), 2U);
    EXPECT_EQ(d().rows[0].observedSinceMs, first);
    EXPECT_EQ(d().rows[1].observedSinceMs, third);
    EXPECT_EQ(d().firstSeen.size(), 2);
    // The model shows the stamped rows.
    EXPECT_EQ(d().model->rows[0].observedSinceMs, first);
}

TEST_F(ResultsPage, TheFilterSearchesOwnersOnlyAndIsTrimmed) {
    RowSpec bySummary{"summary", "sshd"};
    // The summary text "server" does not contain the filter; only the listed process name does,
    // and in capitals, so the match must look into the owner list and ignore case.
    RowSpec byOwner{"owner", "server", {{7, "SSHD", 70}}};
    // MakeRow builds the endpoint texts from the key, as "local-two" in the details test shows, so
    // this row contains "ssh" in its addresses but not in its owner.
    RowSpec byEndpoint{"ssh-in-endpoint", "curl"};
    Apply(Share({bySummary, byOwner, byEndpoint}));
    page->SetFilterText(QStringLiteral("  ssh  "));
    EXPECT_EQ(d().filterText, QStringLiteral("ssh"));
    EXPECT_EQ(Shown(), (std::vector<QString>{"summary", "owner"}));
    // Cards count the rows left by the filter. Both rows count as connections, but only "owner"
    // lists a process.
    EXPECT_EQ(Cards(), (std::vector<QString>{"2", "0", "0", "1"}));
    page->SetFilterText(QStringLiteral("   "));
    EXPECT_TRUE(d().filterText.isEmpty());
    EXPECT_EQ(Shown().size(), 3U);
}

TEST_F(ResultsPage, ScopesAdmitTheirRowsWhileTheCardsCountEveryFilteredRow) {
    std::vector<SocketOwner> thirty = {{30, "busy", 300}};
    // The four flags place a row in scopes 2, 1, 4 and 5 in that order, as the expected lists
    // below show. Scope 3 needs the first flag and an exposure to all interfaces or the internet:
    // "lo" fails on exposure, while "out" and "udp" fail on the flag.
    RowSpec specs[] = {
        {"any", "a", thirty, true, false, false, false, ConnectionExposure::allInterfaces},
        {"pub", "a", thirty, true, false, false, false, ConnectionExposure::internet},
        {"lo", "a", thirty, true, false, false, false, ConnectionExposure::loopback},
        {"out", "a", thirty, false, true, false, false, ConnectionExposure::internet},
        {"udp",
         "b",
         {{31, "b", 310}},
         false,
         false,
         true,
         false,
         ConnectionExposure::allInterfaces},
        {"unixdg",
         "",
         {},
         false,
         false,
         false,
         true,
         ConnectionExposure::localIpc,
         "UNIX datagram"},
        {"unixls", "", {}, true, false, false, true, ConnectionExposure::localIpc, "UNIX stream"},
    };
    std::vector<SharedConnectionRow> rows;
    for (const RowSpec& spec : specs)
        rows.push_back(std::make_shared<ConnectionRow>(MakeRow(spec)));
    Apply(rows);
    // Indexed by scope id, which is also the button id. It needs an entry for each id below
    // kConnectionScopeCount, or the loop reads past its end.
    const std::vector<QString> scoped[] = {
        {"any", "pub", "lo", "out", "udp", "unixdg", "unixls"},
        {"out"},
        {"any", "pub", "lo", "unixls"},
        {"any", "pub"},
        {"udp"},
        {"unixdg", "unixls"},
    };
    // The cards are compared with the same numbers in each scope: 7 rows, 4 listening (any, pub,
    // lo, unixls), 2 public (any, pub) and 2 processes, PIDs 30 and 31.
    for (int id = 0; id < kConnectionScopeCount; ++id) {
        d().scopeButtons->button(id)->click();
        EXPECT_EQ(d().scope, id);
        EXPECT_EQ(Shown(), scoped[id]) << id;
        // Thirty sockets of one process count once; sockets without owners count none.
        EXPECT_EQ(Cards(), (std::vector<QString>{"7", "4", "2", "2"})) << id;
    }

    // A card selects its scope and checks its button.
    const std::pair<QLabel * ConnectionsWidget::Impl::*, int> cards[] = {
        {&ConnectionsWidget::Impl::publicValue, kScopePublicListeners},
        {&ConnectionsWidget::Impl::listeningValue, kScopeListening},
        {&ConnectionsWidget::Impl::connectionsValue, kScopeAll}};
    for (const auto& [value, scope] : cards) {
        // The value label sits directly in its card, so the parent widget is the thing to click.
        // The cast gives null for a parent that is not a button, which is how the plain panel is
        // told apart below.
        auto* card = qobject_cast<QAbstractButton*>((d().*value)->parentWidget());
        ASSERT_NE(card, nullptr);
        card->click();
        EXPECT_EQ(d().scope, scope);
        EXPECT_EQ(d().scopeButtons->checkedId(), scope);
        EXPECT_EQ(Shown(), scoped[scope]);
    }
    // The plain panels react to nothing.
    EXPECT_EQ(qobject_cast<QAbstractButton*>(d().processesValue->parentWidget()), nullptr);

    // When the collector stopped at its limit the counts are only lower bounds, so each card gets
    // a plus sign. The next complete result must take it away again.
    auto limited = Result(rows);
    limited->limitReached = true;
    ApplyResult(limited);
    EXPECT_EQ(Cards(), (std::vector<QString>{"7+", "4+", "2+", "2+"}));
    Apply(rows);
    EXPECT_EQ(Cards(), (std::vector<QString>{"7", "4", "2", "2"}));
}

TEST_F(ResultsPage, TrafficShowsRatesFromTheSecondValidResult) {
    // Applies a result without rows that carries only byte totals, and returns the text it leads
    // to. Each call can move the baseline for the next one, so the calls below form one sequence
    // and cannot be reordered.
    auto traffic = [&](std::uint64_t received, std::uint64_t sent, bool valid = true) {
        auto result = Result({});
        result->receivedBytes = received;
        result->transmittedBytes = sent;
        result->interfaceCountersValid = valid;
        ApplyResult(result);
        return d().trafficValue->text();
    };
    const QString none = QString::fromUtf8("—  /  —");
    EXPECT_EQ(traffic(10'000'000, 5000), none);
    // Over 2000 ms, 2 * 1048576 more bytes received give 1048576 per second, and 1024 more sent
    // give 512.
    now += 2000;
    EXPECT_EQ(traffic(10'000'000 + 2 * 1048576, 5000 + 1024),
              FormatThroughput(1048576.0) + "  /  " + FormatThroughput(512.0));
    // Falling totals: no rate once, then rates from the new baseline.
    now += 1000;
    // Only the received total falls here; the sent total rises from 6024 to 7000. One falling
    // total is enough to blank both rates.
    EXPECT_EQ(traffic(1000, 7000), none);
    now += 1000;
    // Measured from the previous result: (3000 - 1000) / 1 s = 2000. An unchanged total is a valid
    // rate of zero and is shown as such, not as a dash.
    EXPECT_EQ(traffic(3000, 7000), FormatThroughput(2000.0) + "  /  " + FormatThroughput(0.0));
    // Invalid counters disarm the rate; the clock standing still gives none either.
    EXPECT_EQ(traffic(0, 0, false), none);
    now += 1000;
    // The first valid result after an invalid one only sets a new baseline, although time has
    // passed.
    EXPECT_EQ(traffic(5000, 8000), none);
    EXPECT_EQ(traffic(6000, 9000), none);
    // Hiding the page keeps the baseline: the next result averages over the whole time away.
    now += 4000;
    // The baseline is the result applied while the clock stood still: (10000 - 6000) / 4 s = 1000.
    // Measured from the one before it, the rate would be 1250, so a result that yields no rate
    // still replaces the baseline.
    EXPECT_EQ(traffic(10000, 9000), FormatThroughput(1000.0) + "  /  " + FormatThroughput(0.0));
}

TEST_F(ResultsPage, DetailsDescribeTheSelectedSocketAndAnEmptyResultClearsThem) {
    // The name holds markup and a "%2" on purpose. The tags must not be rendered, and the
    // placeholder must not be filled in when the text is put together with QString::arg.
    RowSpec two{"two", "<b>web</b> %2", {{5, "<b>web</b> %2", 50}, {9, "helper", 90}}};
    Apply(Share({two, {"kernel"}}));
    d().table->selectRow(0);
    ConnectionsArtwork* artwork = d().artwork;
    ASSERT_TRUE(artwork->selectedRow.has_value());
    EXPECT_EQ(artwork->selectedRow->key, QStringLiteral("two"));
    const QString details = artwork->accessibleDescription();
    EXPECT_TRUE(details.startsWith(QStringLiteral(
        "Owners: <b>web</b> %2 (PID 5), helper (PID 9)\nUID: 1000\nLocal: local-two\n"
        "Remote: remote-two\nSocket inode: ")))
        << details.toStdString();
    // Only the labels of the inode and the time are checked, not their values.
    EXPECT_TRUE(details.contains(QStringLiteral("\nObserved since: ")));
    // The tool tip shows the same text literally.
    EXPECT_EQ(artwork->toolTip(), PlainToolTip(details));

    d().table->selectRow(1);
    EXPECT_TRUE(artwork->accessibleDescription().startsWith(
        QStringLiteral("Owners: Kernel / unavailable\n")));

    // With no rows left there is nothing to select, so the details must be emptied rather than
    // keep describing the last socket.
    Apply({});
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Cards(), (std::vector<QString>{"0", "0", "0", "0"}));
    EXPECT_FALSE(artwork->selectedRow.has_value());
    EXPECT_TRUE(artwork->toolTip().isEmpty());
    EXPECT_TRUE(artwork->accessibleDescription().isEmpty());
}

TEST_F(ResultsPage, TheSortIndicatorOrdersTheTableAndNoneKeepsTheCollectorOrder) {
    Apply(Share({{"k1", "zeta"}, {"k2", "alpha"}, {"k3", "mid"}}));
    EXPECT_EQ(Shown(), (std::vector<QString>{"k1", "k2", "k3"}));
    QSignalSpy resets(d().model, &QAbstractItemModel::modelReset);
    d().table->sortByColumn(0, Qt::AscendingOrder);
    // Column 0 sorts by owner text: alpha, mid, zeta. The spy was created before the sort, so the
    // sort must not reset the model either.
    EXPECT_EQ(Shown(), (std::vector<QString>{"k2", "k3", "k1"}));
    // The next result is sorted the same way, so the model stays as it is.
    Apply(Share({{"k1", "zeta"}, {"k2", "alpha"}, {"k3", "mid"}}));
    EXPECT_EQ(resets.count(), 0);
    Apply(Share({{"k1", "zeta"}, {"k2", "alpha"}, {"k3", "mid"}, {"k4", "beta"}}));
    // The new row's owner "beta" falls between alpha and mid, so k4 goes to the second row
    // although the collector listed it last.
    EXPECT_EQ(Shown(), (std::vector<QString>{"k2", "k4", "k3", "k1"}));
}

TEST_F(ResultsPage, ARightClickHandsTheFirstOwnerOrNoProcess) {
    struct Call {
        QPoint global;
        std::optional<core::ProcessKey> process;
    };
    std::vector<Call> calls;
    page->SetProcessMenuHandler(
        [&](const QPoint& global, const std::optional<core::ProcessKey>& process) {
            calls.push_back({global, process});
        });
    // Owners are given as PID, name and start identity. Of the two, only the first is handed to
    // the menu.
    RowSpec owned{"owned", "app", {{1234, "app", 777}, {2000, "child", 9}}};
    RowSpec unowned{"unowned"};
    // The PID is known but the start identity is 0. As the system can reuse a PID, the number
    // alone does not identify a process, and the handler gets none.
    RowSpec noStart{"nostart", "app", {{1234, "app", 0}}};
    Apply(Share({owned, unowned, noStart}));
    QTableView* table = d().table;
    // Rows 0 to 2 aim at the middle of a cell in column 1; a higher number aims near the bottom
    // edge of the viewport, below the three rows. Positions are in viewport coordinates, hence the
    // viewport's mapToGlobal below.
    const auto click = [&](int row) {
        const QPoint position = row < 3 ? table->visualRect(d().model->index(row, 1)).center()
                                        : QPoint(10, table->viewport()->height() - 2);
        emit table->customContextMenuRequested(position);
        return position;
    };
    const QPoint at = click(0);
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].global, table->viewport()->mapToGlobal(at));
    ASSERT_TRUE(calls[0].process.has_value());
    EXPECT_EQ(calls[0].process->pid, 1234U);
    EXPECT_EQ(calls[0].process->startIdentity, 777U);

    click(1);
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_FALSE(calls[1].process.has_value());
    // The signal is emitted directly, without a mouse press that would select the row. The page's
    // own handling of the menu request must therefore have moved the selection.
    EXPECT_EQ(CurrentKey(), QStringLiteral("unowned"));
    EXPECT_EQ(d().artwork->selectedRow->key, QStringLiteral("unowned"));

    click(2);
    ASSERT_EQ(calls.size(), 3U);
    EXPECT_FALSE(calls[2].process.has_value());

    // A click below the rows calls no handler and leaves the earlier selection alone.
    click(3);
    EXPECT_EQ(calls.size(), 3U);
    EXPECT_EQ(CurrentKey(), QStringLiteral("nostart"));
}

}  // namespace
}  // namespace kavo::host::linux_client

namespace kavo::host::linux_client {
namespace {

using namespace connections_testing;

// A sorted table takes a changed result by keeping the unchanged rows in place and merging the
// rest in: whatever changed, the order must be the one a full sort gives.
TEST_F(ResultsPage, AChangedResultIsOrderedAsAFullSortWouldOrderIt) {
    d().table->sortByColumn(0, Qt::DescendingOrder);
    std::vector<SharedConnectionRow> rows;
    // Sixty rows share the owner texts app0 to app6, so the sort column is full of equal values
    // and the order within such a group is tested too.
    for (int i = 0; i < 60; ++i) {
        const std::string key = "k" + std::to_string(i);
        const std::string owner = "app" + std::to_string(i % 7);
        rows.push_back(std::make_shared<ConnectionRow>(MakeRow({key.c_str(), owner.c_str()})));
    }
    Apply(rows);
    // The changes add up, each working on the rows the one before it left. The rotation alters no
    // row, only the collector order, which can still decide the order of equal rows.
    const std::function<void(std::vector<SharedConnectionRow>&)> changes[] = {
        [](auto& r) { r.erase(r.begin() + 3); },
        [](auto& r) {
            r.insert(r.begin(), std::make_shared<ConnectionRow>(MakeRow({"new", "app3"})));
        },
        [](auto& r) {
            // After the two changes before it, index 10 holds k10. Its new owner text sorts above
            // the others, so in descending order it has to move to the top.
            auto moved = std::make_shared<ConnectionRow>(*r[10]);
            moved->ownerText = QStringLiteral("zzz");
            r[10] = moved;
        },
        [](auto& r) { std::rotate(r.begin(), r.begin() + 5, r.end()); },
        [](auto& r) {
            // The earlier k5 is still in the list, so the key now occurs twice. Both rows must be
            // shown, which a merge that takes keys as unique would get wrong.
            r.push_back(std::make_shared<ConnectionRow>(MakeRow({"k5", "app5"})));
        },
        [](auto& r) { r.clear(); },
    };
    for (const auto& change : changes) {
        change(rows);
        Apply(rows);
        std::vector<ConnectionRow> expected;
        for (const SharedConnectionRow& row : rows) expected.push_back(*row);
        // The reference starts from the collector order and is sorted with the column and
        // direction set on the table. The stable sort leaves rows that compare equal in collector
        // order, and the merged table has to match that as well.
        std::stable_sort(expected.begin(), expected.end(),
                         connections_detail::ConnectionRowLess{0, Qt::DescendingOrder});
        std::vector<QString> keys;
        for (const ConnectionRow& row : expected) keys.push_back(row.key);
        ASSERT_EQ(Shown(), keys);
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
