#include <QAbstractButton>
#include <QButtonGroup>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <iterator>
#include <set>
#include <unordered_map>
#include <utility>

#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/connections/connection_classification.h"
#include "host/linux_client/pages/connections/connections_artwork.h"
#include "host/linux_client/pages/connections/connections_table_model.h"
#include "host/linux_client/pages/connections/connections_widget_impl.h"
#include "host/linux_client/widgets/plain_text.h"

// What the Connections page does with each collector result on the GUI thread: stamp, count,
// filter, sort and hand the rows to the model without disturbing the view, and describe the
// selection.
namespace kavo::host::linux_client {
namespace {

using connections_detail::ConnectionRowLess;
using connections_detail::kConnectionColumnCount;
using connections_detail::kConnectionKeyRole;

QString ConnectionsCardCountText(std::size_t count, bool limitReached) {
    QString text = QString::number(count);
    // A cut result gives minimums.
    if (limitReached) text += QLatin1Char('+');
    return text;
}

QString ConnectionsNoTrafficText() { return QStringLiteral("—  /  —"); }

}  // namespace

bool IsPublicListener(const ConnectionRow& row) {
    return row.listening && (row.exposure == ConnectionExposure::allInterfaces ||
                             row.exposure == ConnectionExposure::internet);
}

bool ConnectionScopeAdmits(int scope, const ConnectionRow& row) {
    switch (scope) {
        case kScopeConnected:
            return row.connected;
        case kScopeListening:
            return row.listening;
        case kScopePublicListeners:
            return IsPublicListener(row);
        case kScopeUdp:
            return row.datagram;
        case kScopeLocalIpc:
            return row.localIpc;
        default:
            return true;
    }
}

bool ConnectionPassesFilter(const ConnectionRow& row, const QString& filterText) {
    if (filterText.isEmpty()) return true;
    if (row.ownerText.contains(filterText, Qt::CaseInsensitive)) return true;
    return std::any_of(row.owners.begin(), row.owners.end(), [&](const SocketOwner& owner) {
        return owner.name.contains(filterText, Qt::CaseInsensitive);
    });
}

void ConnectionsWidget::Impl::ApplyCollectionResult(std::uint64_t generation,
                                                    std::shared_ptr<CollectionResult> result) {
    // A pass begun before the page was left or paused, or one that lands while it is hidden.
    if (!collector.IsCurrentGeneration(generation) || !pageActive || !result) return;
    CollectionResult taken = std::move(*result);
    result.reset();
    const std::int64_t now = NowMs();

    const bool sameRows = taken.rows.size() == sourceRows.size() &&
                          std::equal(taken.rows.begin(), taken.rows.end(), sourceRows.begin());
    // The same shared rows in the same order: every key is still there, so the stamps and the
    // first-seen map are what they were.
    if (!sameRows) {
        QHash<QString, qint64> seen;
        seen.reserve(static_cast<qsizetype>(taken.rows.size()));
        std::vector<ConnectionRow> next;
        next.reserve(taken.rows.size());
        std::vector<SharedConnectionRow> nextSources;
        nextSources.reserve(taken.rows.size());
        std::vector<int> nextShownAt;
        nextShownAt.reserve(taken.rows.size());
        // Where each shared row of the last result stood; made at the first row that moved.
        std::unordered_map<const ConnectionRow*, std::size_t> previousIndex;
        std::vector<bool> reused(rows.size(), false);
        const auto previousPlace = [&](std::size_t i, const SharedConnectionRow& source) {
            if (i < sourceRows.size() && sourceRows[i] == source) return i;
            if (previousIndex.empty()) {
                previousIndex.reserve(sourceRows.size());
                for (std::size_t k = 0; k < sourceRows.size(); ++k) {
                    previousIndex.emplace(sourceRows[k].get(), k);
                }
            }
            const auto found = previousIndex.find(source.get());
            return found != previousIndex.end() ? found->second : rows.size();
        };
        for (std::size_t i = 0; i < taken.rows.size(); ++i) {
            SharedConnectionRow& source = taken.rows[i];
            if (!source) continue;
            const std::size_t previous = previousPlace(i, source);
            if (previous < rows.size() && !reused[previous]) {
                // Handed on unchanged: its key was in the last result, so its stamp stands, and
                // it keeps its place in the table's order.
                reused[previous] = true;
                next.push_back(std::move(rows[previous]));
                nextShownAt.push_back(previous < shownAt.size() ? shownAt[previous] : -1);
            } else {
                ConnectionRow row = *source;
                const auto found = firstSeen.constFind(row.key);
                row.observedSinceMs = found != firstSeen.cend() ? *found : now;
                next.push_back(std::move(row));
                nextShownAt.push_back(-1);
            }
            seen.insert(next.back().key, next.back().observedSinceMs);
            nextSources.push_back(std::move(source));
        }
        firstSeen = std::move(seen);
        rows = std::move(next);
        sourceRows = std::move(nextSources);
        shownAt = std::move(nextShownAt);
        ++rowsVersion;
    }
    limitReached = taken.limitReached;
    statusLabel->setText(taken.statusText);
    UpdateTraffic(taken, now);
    RefreshVisibleRows();
}

void ConnectionsWidget::Impl::UpdateTraffic(const CollectionResult& result, std::int64_t now) {
    if (!result.interfaceCountersValid) {
        trafficValue->setText(ConnectionsNoTrafficText());
        previousTrafficSampleMs = 0;
        return;
    }
    // Falling totals (an interface gone or reset) or a clock that did not advance give no rate;
    // the new totals become the baseline either way.
    if (previousTrafficSampleMs != 0 && previousTrafficSampleMs < now &&
        result.receivedBytes >= previousReceivedBytes &&
        result.transmittedBytes >= previousTransmittedBytes) {
        const double seconds = static_cast<double>(now - previousTrafficSampleMs) / 1000.0;
        const double received =
            static_cast<double>(result.receivedBytes - previousReceivedBytes) / seconds;
        const double transmitted =
            static_cast<double>(result.transmittedBytes - previousTransmittedBytes) / seconds;
        trafficValue->setText(ConnectionsText(QT_TRANSLATE_NOOP("ConnectionsWidget", "%1  /  %2"))
                                  .arg(FormatThroughput(received), FormatThroughput(transmitted)));
    } else {
        trafficValue->setText(ConnectionsNoTrafficText());
    }
    previousReceivedBytes = result.receivedBytes;
    previousTransmittedBytes = result.transmittedBytes;
    previousTrafficSampleMs = now;
}

void ConnectionsWidget::Impl::WriteCards(const ConnectionCardCounts& counts) {
    connectionsValue->setText(ConnectionsCardCountText(counts.connections, limitReached));
    listeningValue->setText(ConnectionsCardCountText(counts.listening, limitReached));
    publicValue->setText(ConnectionsCardCountText(counts.publicListeners, limitReached));
    processesValue->setText(ConnectionsCardCountText(counts.processes, limitReached));
    shownCounts = counts;
}

void ConnectionsWidget::Impl::RefreshVisibleRows() {
    const QHeaderView* header = table->horizontalHeader();
    int section = header->sortIndicatorSection();
    if (section < 0 || section >= kConnectionColumnCount) section = -1;
    const Qt::SortOrder order = header->sortIndicatorOrder();
    ShownTableInputs inputs{
        rowsVersion, filterText, scope, section, section < 0 ? 0 : static_cast<int>(order),
        limitReached};
    // Nothing that shapes the table changed, so the model already holds this very list.
    if (shownInputs && *shownInputs == inputs) return;

    QString selectedKey;
    const QModelIndex current = table->currentIndex();
    if (current.isValid()) {
        selectedKey = model->data(model->index(current.row(), 0), kConnectionKeyRole).toString();
    }

    std::vector<const ConnectionRow*> visible;
    visible.reserve(rows.size());
    ConnectionCardCounts counts;
    std::set<std::int64_t> pids;
    for (const ConnectionRow& row : rows) {
        if (!ConnectionPassesFilter(row, filterText)) continue;
        ++counts.connections;
        if (row.listening) ++counts.listening;
        if (IsPublicListener(row)) ++counts.publicListeners;
        for (const SocketOwner& owner : row.owners) pids.insert(owner.pid);
        if (ConnectionScopeAdmits(scope, row)) visible.push_back(&row);
    }
    counts.processes = pids.size();
    WriteCards(counts);

    QScrollBar* scrollBar = table->verticalScrollBar();
    const int scrollValue = scrollBar->value();
    if (section >= 0) {
        const ConnectionRowLess less{section, order};
        const auto lessRow = [&less](const ConnectionRow* a, const ConnectionRow* b) {
            return less(*a, *b);
        };
        // Shaped as the table now is, the model holds the last list in this order: the rows
        // still there keep their places, and only the new ones are sorted and merged in.
        const bool sameShape = shownInputs && shownAt.size() == rows.size() &&
                               shownInputs->filterText == inputs.filterText &&
                               shownInputs->scope == inputs.scope &&
                               shownInputs->sortSection == inputs.sortSection &&
                               shownInputs->sortOrder == inputs.sortOrder;
        if (sameShape) {
            std::vector<const ConnectionRow*> kept(model->rows.size(), nullptr);
            std::vector<const ConnectionRow*> fresh;
            for (const ConnectionRow* row : visible) {
                const int at = shownAt[static_cast<std::size_t>(row - rows.data())];
                const auto place = static_cast<std::size_t>(at);
                if (at >= 0 && place < kept.size() && !kept[place] && *row == model->rows[place]) {
                    kept[place] = row;
                } else {
                    fresh.push_back(row);
                }
            }
            kept.erase(std::remove(kept.begin(), kept.end(), nullptr), kept.end());
            std::stable_sort(fresh.begin(), fresh.end(), lessRow);
            visible.clear();
            std::merge(kept.begin(), kept.end(), fresh.begin(), fresh.end(),
                       std::back_inserter(visible), lessRow);
        } else {
            std::stable_sort(visible.begin(), visible.end(), lessRow);
        }
    }
    // Where each shown row stood in the model, so the model finds most rows without a lookup.
    std::vector<int> hints(visible.size(), -1);
    if (shownAt.size() == rows.size()) {
        for (std::size_t at = 0; at < visible.size(); ++at) {
            hints[at] = shownAt[static_cast<std::size_t>(visible[at] - rows.data())];
        }
    }
    shownInputs = inputs;
    shownAt.assign(rows.size(), -1);
    for (std::size_t at = 0; at < visible.size(); ++at) {
        shownAt[static_cast<std::size_t>(visible[at] - rows.data())] = static_cast<int>(at);
    }
    if (!model->ShowRows(visible, hints)) return;

    // The selection model follows rows that stayed; one that left or moved is found by its key.
    const QModelIndex now = table->currentIndex();
    const bool kept = !selectedKey.isEmpty() && now.isValid() &&
                      model->rows[static_cast<std::size_t>(now.row())].key == selectedKey;
    if (!kept) {
        int select = model->rows.empty() ? -1 : 0;
        if (!selectedKey.isEmpty()) {
            const auto found =
                std::find_if(model->rows.begin(), model->rows.end(),
                             [&](const ConnectionRow& row) { return row.key == selectedKey; });
            if (found != model->rows.end()) select = static_cast<int>(found - model->rows.begin());
        }
        if (select >= 0) table->selectRow(select);
    }
    scrollBar->setValue(scrollValue);
    UpdateSelectedConnection();
}

void ConnectionsWidget::Impl::UpdateSelectedConnection() {
    const QModelIndex current = table->currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    // Each refresh that changes any row lands here; the pane is repainted only when the socket
    // it shows changed, as it is drawn from that socket alone.
    if (row < 0 || row >= model->rowCount()) {
        if (artwork->selectedRow) {
            artwork->selectedRow.reset();
            artwork->update();
        }
        artwork->setAccessibleDescription(QString());
        artwork->setToolTip(QString());
        return;
    }
    const ConnectionRow& selected = model->rows[static_cast<std::size_t>(row)];
    if (artwork->selectedRow != selected) {
        artwork->selectedRow = selected;
        artwork->update();
    }

    QString owners;
    if (selected.owners.empty()) {
        owners = ConnectionsText(QT_TRANSLATE_NOOP("ConnectionsWidget", "Kernel / unavailable"));
    } else {
        const QString ownerFormat =
            ConnectionsText(QT_TRANSLATE_NOOP("ConnectionsWidget", "%1 (PID %2)"));
        QStringList ownerTexts;
        ownerTexts.reserve(static_cast<qsizetype>(selected.owners.size()));
        // One arg() call per text, so a name that holds "%2" is never substituted again.
        for (const SocketOwner& owner : selected.owners) {
            ownerTexts.push_back(ownerFormat.arg(owner.name, QString::number(owner.pid)));
        }
        owners = ownerTexts.join(QStringLiteral(", "));
    }
    const QString observed =
        QLocale().toString(QDateTime::fromMSecsSinceEpoch(selected.observedSinceMs, Qt::LocalTime),
                           QLocale::ShortFormat);
    const QString details =
        ConnectionsText(QT_TRANSLATE_NOOP("ConnectionsWidget",
                                          "Owners: %1\nUID: %2\nLocal: %3\nRemote: %4\n"
                                          "Socket inode: %5\nObserved since: %6"))
            .arg(owners, selected.userText, selected.localEndpoint, selected.remoteEndpoint,
                 QString::number(selected.inode), observed);
    artwork->setAccessibleDescription(details);
    artwork->setToolTip(PlainToolTip(details));
}

void ConnectionsWidget::Impl::ScopeButtonClicked(int id) {
    scope = id >= kScopeConnected && id <= kScopeLocalIpc ? id : kScopeAll;
    RefreshVisibleRows();
}

void ConnectionsWidget::Impl::CardClicked(int scopeValue) {
    scope = scopeValue;
    // Checking by hand emits no click, so the table is rebuilt once.
    if (QAbstractButton* button = scopeButtons->button(scopeValue)) button->setChecked(true);
    RefreshVisibleRows();
}

}  // namespace kavo::host::linux_client
