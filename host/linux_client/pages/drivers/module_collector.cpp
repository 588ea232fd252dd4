/*
 * Runs module collection off the GUI thread. EnsureCollector, called on the GUI thread, starts one
 * thread on CollectorLoop, which waits on collectorWake with collectorMutex held, releases the
 * lock while Collect builds a CollectionResult, and posts that result to the owner's thread. The
 * mutex covers collectionWanted and requestGeneration; finished rows travel by shared pointer
 * inside the posted call.
 */
#include <sys/utsname.h>

#include <QLabel>
#include <QLocale>
#include <QMetaObject>

#include "host/linux_client/pages/drivers/drivers_widget_impl.h"

// The Drivers page's collector thread: it sleeps until the page asks, reads the kernel's
// module lists, words how complete the result is and hands it to the GUI thread. Requests,
// cancellations and results are matched by a generation number, so only the newest request's
// result is shown.
namespace kavo::host::linux_client {
namespace {

// A failing uname() gives an empty release, and the collection still goes ahead with it.
std::string RunningKernelRelease() {
    utsname name{};
    if (::uname(&name) != 0) return {};
    return name.release;
}

// Picks one sentence from the two "list read" flags, then appends at most one note on
// completeness.
QString CollectionSummary(const providers::ModuleInventory& inventory, const QString& release) {
    QString summary;
    if (inventory.loadedListRead && inventory.installedListRead)
        summary = QCoreApplication::translate("DriversWidget", "Kernel modules for Linux %1")
                      .arg(release);
    else if (inventory.loadedListRead)
        summary = QCoreApplication::translate(
            "DriversWidget",
            "The installed-module inventory is unavailable; showing loaded modules only.");
    else if (inventory.installedListRead)
        summary = QCoreApplication::translate(
            "DriversWidget",
            "Loaded-module states are unavailable; showing the on-disk inventory only.");
    else
        summary = QCoreApplication::translate(
            "DriversWidget", "Kernel modules could not be enumerated on this system.");
    // The limit note wins: an inventory with both limitReached and installedListTruncated set gets
    // the first note alone.
    if (inventory.limitReached) {
        summary += QCoreApplication::translate(
            "DriversWidget", " \u00b7 Result limit reached; counts are minimums.");
    } else if (inventory.installedListTruncated) {
        summary += QCoreApplication::translate(
                       "DriversWidget",
                       " \u00b7 The installed-module list stopped at %1 entries; modules that "
                       "are not loaded may be missing from it.")
                       .arg(QLocale().toString(qulonglong(providers::kModuleEntryLimit)));
    }
    return summary;
}

}  // namespace

// A thread stays joinable after its function has returned, so true means that a thread was started
// and not yet joined, not that its loop still runs.
bool DriversWidget::Impl::EnsureCollector() {
    if (collector.joinable()) return true;
    try {
        // The body holds a bare `this`, so the thread must be joined before Impl's members go.
        // `collector` is declared before the mutex and the condition variable and would be
        // destroyed after them.
        auto body = [this](std::stop_token stop) { CollectorLoop(std::move(stop)); };
        collector = seams.startThread ? seams.startThread(body) : std::jthread(body);
    } catch (...) {
        workerFailed.store(true);
        statusLabel->setText(QCoreApplication::translate(
            "DriversWidget", "Module collection worker could not be started."));
        return false;
    }
    return true;
}

std::shared_ptr<DriversWidget::Impl::CollectionResult> DriversWidget::Impl::Collect(
    const std::string& release, const std::stop_token& stop) {
    const providers::ModulePaths paths(release, seams.root);
    std::optional<providers::ModuleInventory> inventory =
        seams.collect ? seams.collect(paths, providers::kModuleEntryLimit, stop)
                      : providers::CollectKernelModules(paths, providers::kModuleEntryLimit, stop);
    if (!inventory) return nullptr;
    auto result = std::make_shared<CollectionResult>();
    result->kernelRelease = QString::fromStdString(release);
    // Moving the rows out leaves the inventory's flags intact, and they are still read below.
    result->rows = std::move(inventory->rows);
    result->collectedAt = QDateTime::currentDateTime();
    result->available = inventory->installedListRead || inventory->loadedListRead;
    result->summary = CollectionSummary(*inventory, result->kernelRelease);
    return result;
}

void DriversWidget::Impl::CollectorLoop(std::stop_token stop) {
    try {
        std::unique_lock lock(collectorMutex);
        for (;;) {
            if (stop.stop_requested()) return;
            // This wait returns the predicate's last value, so a stop with nothing wanted gives
            // false and ends the loop.
            if (!collectorWake.wait(lock, stop, [this] { return collectionWanted; })) return;
            // Generation and flag are taken under one lock. A flag set again during the unlocked
            // work below survives for the next round.
            const std::uint64_t generation = requestGeneration;
            collectionWanted = false;
            lock.unlock();
            const std::string release =
                seams.kernelRelease ? seams.kernelRelease() : RunningKernelRelease();
            std::shared_ptr<CollectionResult> result = Collect(release, stop);
            lock.lock();
            // A stopped collection, or one finished after the page began to go away, is
            // dropped here.
            if (!result || stop.stop_requested()) continue;
            lock.unlock();
            // The queued call runs on the owner's thread, where widgets may be touched.
            QMetaObject::invokeMethod(
                owner, [impl = this, generation, result] { impl->AdoptResult(generation, result); },
                Qt::QueuedConnection);
            lock.lock();
            result.reset();
        }
    } catch (...) {
        // An exception leaving a thread function would end the process, so it stops here; the loop
        // is over after it.
        workerFailed.store(true);
        try {
            QMetaObject::invokeMethod(
                owner, [impl = this] { impl->ReportCollectorFailure(); }, Qt::QueuedConnection);
        } catch (...) {
            // Nothing is left to report through.
        }
    }
}

}  // namespace kavo::host::linux_client
