#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/telemetry/telemetry_candidates.h"

namespace kavo::core {

// The nodes of a working map's last contents, kept so that the next frame refills them: an entry
// goes back into the node that held its key, whose strings keep their room, and a new key takes
// any spare node before a new one is made. A frame starts by stocking the map it is about to fill.
template <typename Map>
struct TelemetryNodeStock {
    Map spare;

    // Empties `live` into the stock; a key already in stock is dropped.
    void Stock(Map& live) {
        spare.merge(live);
        live.clear();
    }

    // The entry for `key` in `live`, made from a stocked node when there is one. The mapped value
    // of a node taken from the stock still holds what it held; the caller overwrites all of it.
    template <typename Key>
    std::pair<typename Map::iterator, bool> Slot(Map& live, const Key& key) {
        if (const auto held = live.find(key); held != live.end()) {
            return {held, false};
        }
        if (spare.empty()) {
            return live.try_emplace(MakeKey(key));
        }
        auto same = spare.find(key);
        typename Map::node_type node = spare.extract(same != spare.end() ? same : spare.begin());
        if (same == spare.end()) {
            AssignKey(node.key(), key);
        }
        return {live.insert(std::move(node)).position, true};
    }

  private:
    static std::string MakeKey(std::string_view key) { return std::string(key); }
    template <typename Key>
    requires requires(const Key& k) { k.metricId; }
    static TelemetryMetricKey MakeKey(const Key& key) {
        return TelemetryMetricKey{std::string(key.deviceId), std::string(key.metricId)};
    }
    static void AssignKey(std::string& to, std::string_view key) { to.assign(key); }
    template <typename Key>
    requires requires(const Key& k) { k.metricId; }
    static void AssignKey(TelemetryMetricKey& to, const Key& key) {
        to.deviceId.assign(key.deviceId);
        to.metricId.assign(key.metricId);
    }
};

// Stocks for the working maps of one frame builder.
struct TelemetryWorkingStock {
    TelemetryNodeStock<TelemetryDeviceMap> devices;
    TelemetryNodeStock<TelemetryMetricMap> metrics;
    TelemetryNodeStock<TelemetryReadingMap> readings;
    TelemetryNodeStock<TelemetryCandidateMap> candidates;
    // Room for one offer while it is weighed against the entry already held.
    TelemetryCandidate offer;
    // Room for an unsigned figure turned into a double.
    ObservedValue<double> converted;
};

}  // namespace kavo::core
