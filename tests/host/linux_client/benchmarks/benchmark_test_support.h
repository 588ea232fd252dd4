#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "host/linux_client/benchmarks/benchmark_history_store.h"
#include "host/linux_client/benchmarks/benchmark_widget_base.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client::test_support {

// The first descendant of `root` of a type without a meta-object of its own, which
// findChild cannot tell from its QWidget base.
template <typename T>
T* FindWidget(QObject* root) {
    for (QWidget* widget : root->findChildren<QWidget*>())
        if (auto* found = dynamic_cast<T*>(widget)) return found;
    return nullptr;
}

// A history store in a scratch folder and the outcomes a page reports.
class BenchmarkPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(scratch_.path().empty());
        store_ = std::make_unique<BenchmarkHistoryStore>(scratch_.path() / "history.json");
    }

    void Watch(BenchmarkWidgetBase& page) {
        page.SetOutcomeHandler(
            [this](const BenchmarkRunOutcome& outcome) { outcomes_.push_back(outcome); });
    }

    std::size_t Runs(core::BenchmarkCategory category) const {
        return store_->History().Runs(category).size();
    }

    // Runs the event loop until `done` holds or `milliseconds` pass; true when it held.
    static bool WaitFor(const std::function<bool()>& done, int milliseconds = 20000) {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > milliseconds) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        return true;
    }

    // Lets `milliseconds` of the run pass while the event loop delivers its reports.
    static void Pump(int milliseconds) {
        WaitFor([] { return false; }, milliseconds);
    }

    kavo::test_support::ScratchDir scratch_;
    std::unique_ptr<BenchmarkHistoryStore> store_;
    std::vector<BenchmarkRunOutcome> outcomes_;
};

}  // namespace kavo::host::linux_client::test_support
