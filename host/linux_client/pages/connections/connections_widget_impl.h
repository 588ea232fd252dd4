#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "host/linux_client/pages/connections/connection_collector.h"
#include "host/linux_client/pages/connections/connection_row.h"
#include "host/linux_client/pages/connections/connections_widget.h"

class QButtonGroup;
class QLabel;
class QTableView;
class QTimer;

// The Connections page's private state, shared by the files that build the page, apply the
// collector's results and draw the selection, and by their tests.
namespace kavo::host::linux_client {

namespace connections_detail {
class ConnectionsTableModel;
}
class ConnectionsArtwork;

// Which rows the table shows; the values are the scope buttons' ids.
enum ConnectionScope : int {
    kScopeAll = 0,
    kScopeConnected = 1,
    kScopeListening = 2,
    kScopePublicListeners = 3,
    kScopeUdp = 4,
    kScopeLocalIpc = 5,
};
inline constexpr int kConnectionScopeCount = 6;

// Whether `scope` admits the row (the text filter aside); an unknown scope admits every row.
bool ConnectionScopeAdmits(int scope, const ConnectionRow& row);
// A listener on every interface or on a public address.
bool IsPublicListener(const ConnectionRow& row);
// Whether the row passes a trimmed filter text: its owner text or an owner's name contains it,
// case aside. An empty text passes every row.
bool ConnectionPassesFilter(const ConnectionRow& row, const QString& filterText);

// The summary cards' counts over the rows that pass the text filter, whatever the scope.
struct ConnectionCardCounts {
    std::size_t connections = 0;
    std::size_t listening = 0;
    std::size_t publicListeners = 0;
    std::size_t processes = 0;
};

// The inputs a table was last built from; the same inputs build the same table, so a refresh
// with nothing new skips the filter, the sort and the comparison.
struct ShownTableInputs {
    std::uint64_t rowsVersion = 0;
    QString filterText;
    int scope = 0;
    int sortSection = -1;
    int sortOrder = 0;
    bool limitReached = false;

    bool operator==(const ShownTableInputs&) const = default;
};

struct ConnectionsWidget::Impl final : ConnectionResultSink {
    explicit Impl(ConnectionsWidget* page, ConnectionsWidgetSeams seams);

    // Collector (worker side).
    void PostResult(std::uint64_t generation, std::shared_ptr<CollectionResult> result) override;
    void PostFailure() override;

    // Collector (page side).
    bool EnsureCollector();
    void RequestPass();
    void CancelRequests();
    void TimerTick();
    void ShowWorkerFailure();
    void StopCollector();

    // Results, filters and details.
    void ApplyCollectionResult(std::uint64_t generation, std::shared_ptr<CollectionResult> result);
    void RefreshVisibleRows();
    void UpdateSelectedConnection();
    void ScopeButtonClicked(int id);
    void CardClicked(int scopeValue);
    void UpdateTraffic(const CollectionResult& result, std::int64_t now);
    void WriteCards(const ConnectionCardCounts& counts);

    void ShowProcessMenu(const QPoint& position);
    std::int64_t NowMs() const;

    ConnectionsWidget* widget = nullptr;
    QTimer* refreshTimer = nullptr;
    QTableView* table = nullptr;
    connections_detail::ConnectionsTableModel* model = nullptr;
    ConnectionsArtwork* artwork = nullptr;
    QWidget* content = nullptr;
    QLabel* statusLabel = nullptr;
    QLabel* connectionsValue = nullptr;
    QLabel* listeningValue = nullptr;
    QLabel* processesValue = nullptr;
    QLabel* publicValue = nullptr;
    QLabel* trafficValue = nullptr;
    QButtonGroup* scopeButtons = nullptr;
    QString filterText;
    int scope = kScopeAll;
    bool pageActive = false;
    bool paused = false;
    std::vector<ConnectionRow> rows;
    QHash<QString, qint64> firstSeen;
    std::uint64_t previousReceivedBytes = 0;
    std::uint64_t previousTransmittedBytes = 0;
    std::int64_t previousTrafficSampleMs = 0;
    bool limitReached = false;

    // The shared rows of the last applied result, position by position with `rows`: a row the
    // collector hands on unchanged keeps its stamped copy here without being copied again.
    std::vector<SharedConnectionRow> sourceRows;
    // Changes whenever `rows` does; with `shownInputs` it tells a refresh that nothing changed.
    std::uint64_t rowsVersion = 1;
    // Where each row of `rows` stands in the model, or -1: a changed result keeps the order of
    // the rows it did not change instead of sorting every row again.
    std::vector<int> shownAt;
    std::optional<ShownTableInputs> shownInputs;
    ConnectionCardCounts shownCounts;
    // A failure notice that came while the page was hidden; shown when the page returns, so a
    // stopped collector never passes for a working one.
    bool failureUnseen = false;

    // The collector's mailbox (request flag, generation, wake), its failure flag and its own
    // caches; the thread is declared after it, so it is joined before the state goes.
    ConnectionCollectorState collector;
    std::jthread collectorThread;
    ConnectionsWidgetSeams seams;
    ConnectionProcessMenuHandler processMenuHandler;
};

}  // namespace kavo::host::linux_client
