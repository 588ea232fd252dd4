#pragma once

#include <QAbstractItemModelTester>

#include <cstdint>
#include <optional>

#include "host/linux_client/processes/process_filter_proxy.h"
#include "host/linux_client/processes/process_table_model.h"
#include "tests/host/linux_client/support/snapshot_builder.h"

namespace kavo::test {

inline core::ProcessKey Key(std::uint32_t pid, std::uint64_t start = 1) {
    return {pid, start, std::nullopt};
}

// A model and its proxy, both watched by Qt's model tester for the whole test, on a clock the
// test moves by hand.
struct ProcessModelFixture {
    host::linux_client::ProcessTableModel model;
    host::linux_client::ProcessFilterProxyModel proxy{&model};
    QAbstractItemModelTester modelTester{&model,
                                         QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester proxyTester{&proxy,
                                         QAbstractItemModelTester::FailureReportingMode::Fatal};
    std::int64_t now = 100000;

    ProcessModelFixture() { model.SetClockForTesting([this] { return now; }); }

    bool Update(const SnapshotBuilder& b) {
        model.SetRecentlyExited(b.Get().recentlyExited, b.Get().sampledAt);
        return model.UpdateFromSnapshot(b.Get());
    }
};

}  // namespace kavo::test
