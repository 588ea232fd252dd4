/*
 * Runs the listing, saving and loading of disk scans on threads of their own and hands the results
 * back to the client's thread. A request raises a counter, takes the new value along and starts a
 * thread through Dispatch; the worker posts its result to the mailbox, and the hand-back compares
 * the value with the counter. A stale listing or load is dropped there, while a stale save lists
 * again so that its error still arrives. The counters are used on the client's thread alone and
 * need no lock. The functions at the end word the outcomes for the user.
 */
#include "host/linux_client/diskspace/disk_scan_history_client.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <algorithm>
#include <climits>
#include <string_view>
#include <system_error>
#include <utility>

namespace kavo::host::linux_client {

namespace ds = diskscan;

DiskScanHistoryClient::DiskScanHistoryClient(QObject* context, std::filesystem::path folder)
    : DiskScanHistoryClient(context, ds::DiskScanStore{std::move(folder)}) {}

DiskScanHistoryClient::DiskScanHistoryClient(QObject* context, ds::DiskScanStore store)
    : context_(context), store_(std::move(store)) {}

// The workers hold a pointer to handBacks_, so they must end before the members are destroyed.
DiskScanHistoryClient::~DiskScanHistoryClient() { JoinRequests(); }

void DiskScanHistoryClient::Dispatch(std::function<void()> task) {
    // Finished threads are joined here, so the list holds only recent requests.
    std::erase_if(requests_, [](const RequestThread& request) {
        // Acquire pairs with the release store at the end of the thread. The flag is set last
        // there, so the join in the erased jthread's destructor hardly waits.
        return request.done->load(std::memory_order_acquire);
    });

    auto done = std::make_shared<std::atomic<bool>>(false);
    // Held by shared pointer so that the task can still be called in the outer catch when the
    // thread's constructor throws and the lambda's copy is gone.
    auto shared = std::make_shared<std::function<void()>>(std::move(task));
    try {
        std::jthread thread([shared, done]() {
            try {
                (*shared)();
            } catch (...) {
                // Only resource exhaustion gets here; the request then delivers nothing.
            }
            done->store(true, std::memory_order_release);
        });
        requests_.push_back(RequestThread{std::move(thread), std::move(done)});
    } catch (...) {
        // Without a thread the work is done here; its result still arrives through the loop.
        (*shared)();
    }
}

void DiskScanHistoryClient::RefreshListing(ListingCallback callback) {
    const std::uint64_t generation = ++listingGeneration_;
    // The worker uses its own copy of the store and the mailbox pointer. The client pointer is
    // captured for the hand-back, which runs on the client's thread and may therefore read
    // listingGeneration_.
    Dispatch([this, store = store_, handBacks = &handBacks_, generation,
              callback = std::move(callback)]() {
        PostThroughMailbox(*handBacks, ds::ListDiskScanHistory(store),
                           [this, generation, callback](ds::DiskScanHistoryListing listing) {
                               if (generation != listingGeneration_) return;
                               // A local copy keeps the callable alive through its own call,
                               // whatever happens to the closure that holds the original.
                               const ListingCallback deliver = callback;
                               if (deliver) deliver(std::move(listing));
                           });
    });
}

void DiskScanHistoryClient::Save(ds::DiskScanSnapshot snapshot, SaveCallback callback) {
    const std::uint64_t generation = ++listingGeneration_;
    Dispatch([this, store = store_, handBacks = &handBacks_, generation,
              snapshot = std::move(snapshot), callback = std::move(callback)]() {
        SaveResult result;
        result.error = ds::SaveDiskScan(store, snapshot);
        result.listing = ds::ListDiskScanHistory(store);
        PostThroughMailbox(*handBacks, std::move(result),
                           [this, generation, callback](SaveResult saved) {
                               DeliverSave(generation, callback, std::move(saved));
                           });
    });
}

// Example: a save takes generation 5 and a RefreshListing then takes 6. The save comes back with
// 5, sees 6 and lists again as 7. The refresh's result is then dropped too if it has not been
// delivered yet, and the save's callback gets the newer listing.
void DiskScanHistoryClient::DeliverSave(std::uint64_t generation, const SaveCallback& callback,
                                        SaveResult result) {
    if (generation != listingGeneration_) {
        // A later request overtook this save. Its own listing may predate the new scan (a
        // Delete lists nothing at all), and a failure must not go unreported: list once
        // more and deliver the error with that listing.
        ListAgainForSave(std::move(result.error), callback);
        return;
    }
    const SaveCallback deliver = callback;
    if (deliver) deliver(std::move(result.error), std::move(result.listing));
}

void DiskScanHistoryClient::ListAgainForSave(std::optional<std::string> error,
                                             SaveCallback callback) {
    // A further request can overtake this listing as well; DeliverSave then comes back here,
    // carrying the error along, until a listing is current.
    const std::uint64_t generation = ++listingGeneration_;
    Dispatch([this, store = store_, handBacks = &handBacks_, generation, error = std::move(error),
              callback = std::move(callback)]() mutable {
        SaveResult result{std::move(error), ds::ListDiskScanHistory(store)};
        PostThroughMailbox(*handBacks, std::move(result),
                           [this, generation, callback](SaveResult saved) {
                               DeliverSave(generation, callback, std::move(saved));
                           });
    });
}

void DiskScanHistoryClient::Load(std::string id, LoadCallback callback) {
    // Loads have their own counter, so a new listing or save does not cancel a load; a second Load
    // does cancel delivery of the first.
    const std::uint64_t generation = ++loadGeneration_;
    Dispatch([this, store = store_, handBacks = &handBacks_, generation, id = std::move(id),
              callback = std::move(callback)]() {
        PostThroughMailbox(*handBacks, ds::LoadDiskScan(store, id),
                           [this, generation, callback](ds::DiskScanLoadResult loaded) {
                               if (generation != loadGeneration_) return;
                               const LoadCallback deliver = callback;
                               if (deliver)
                                   deliver(std::move(loaded.snapshot), std::move(loaded.error));
                           });
    });
}

// Delivers no listing, so a caller that wants a fresh one has to ask for it. A pending Load is
// left alone.
bool DiskScanHistoryClient::Delete(std::string_view id) {
    // A listing in flight may still hold the deleted scan.
    ++listingGeneration_;
    return ds::RemoveDiskScan(store_, id);
}

void DiskScanHistoryClient::InvalidatePendingLoad() { ++loadGeneration_; }

void DiskScanHistoryClient::JoinRequests() {
    for (RequestThread& request : requests_) {
        try {
            if (request.thread.joinable()) request.thread.join();
        } catch (const std::system_error&) {
            // Nothing more can be done for a thread that cannot be joined.
        }
    }
    requests_.clear();
}

std::filesystem::path ScanHistoryFolder() {
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // An empty location joined with the name would give the relative path "DiskScans" in the
    // working directory.
    if (location.isEmpty()) return {};
    return std::filesystem::path(location.toStdString()) / "DiskScans";
}

namespace {

// The sentences a save fails with, each beside the same text marked for the catalogue.
struct SaveFailure {
    const char* error;
    const char* source;
};
// A failure is compared with the store's constant; the literal beside it is needed because Qt's
// translation tools pick up literals inside the macro, not named constants.
constexpr SaveFailure kSaveFailures[] = {
    {ds::kSaveNoFolderText,
     QT_TRANSLATE_NOOP("QWidget", "Couldn't locate the scan history folder.")},
    {ds::kSaveBadIdText,
     QT_TRANSLATE_NOOP("QWidget", "Couldn't save scan history because the scan id is malformed.")},
    {ds::kSaveTooManyEntriesText,
     QT_TRANSLATE_NOOP("QWidget",
                       "Couldn't save scan history because its folder contains too many entries "
                       "to manage safely.")},
    {ds::kSaveTooLargeText,
     QT_TRANSLATE_NOOP("QWidget",
                       "Couldn't save scan history because the retained result exceeds the 16 MiB "
                       "safety limit.")},
    {ds::kSaveWriteFailedText,
     QT_TRANSLATE_NOOP("QWidget",
                       "Couldn't save scan history: the snapshot file could not be written.")},
};

// Compares characters, not pointers, at build time, so a sentence changed in one place alone stops
// the build instead of losing its translation.
constexpr bool SaveFailuresMatchStore() {
    for (const SaveFailure& known : kSaveFailures)
        if (std::string_view(known.error) != std::string_view(known.source)) return false;
    return true;
}
static_assert(SaveFailuresMatchStore(), "a save failure sentence differs from its catalogue text");

}  // namespace

QString SaveFailureText(const std::string& error) {
    for (const SaveFailure& known : kSaveFailures) {
        if (error == known.error) return QCoreApplication::translate("QWidget", known.source);
    }
    return QString::fromStdString(error);
}

QString HistoryListingMessage(const std::vector<ds::DiskScanUnreadableEntry>& unreadable) {
    if (unreadable.empty()) return {};
    // A single entry with an empty id is enough to report the whole folder: with one such entry
    // and four named ones the message gives no count.
    const bool folderFailed =
        std::any_of(unreadable.begin(), unreadable.end(),
                    [](const ds::DiskScanUnreadableEntry& entry) { return entry.id.empty(); });
    if (folderFailed) {
        return QCoreApplication::translate(
            "QWidget",
            "Couldn't read the scan history folder, or it holds too many entries to manage "
            "safely.");
    }
    // The plural lookup takes an int; the cap keeps a larger size from wrapping in the cast.
    const int count = static_cast<int>(std::min<std::size_t>(unreadable.size(), INT_MAX));
    return QCoreApplication::translate(
        "QWidget", "%n saved scan(s) could not be read and are not listed.", nullptr, count);
}

}  // namespace kavo::host::linux_client
