#pragma once

#include <QPointer>
#include <QString>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "host/diskscan/disk_scan_history_records.h"
#include "host/diskscan/disk_scan_store.h"
#include "host/linux_client/diskspace/disk_scan_history_delivery.h"

class QObject;

namespace kavo::host::linux_client {

// The Disk Space page's way to its saved scans. Listings, saves and loads each run on a thread
// of their own and come back to `context`'s thread through the client's mailbox; a result that
// a later request has made stale is dropped there. The client is made and every member called
// on the GUI thread, the context's; results arriving after the context went are dropped, and
// results still waiting when the client goes are discarded with it.
class DiskScanHistoryClient {
  public:
    using ListingCallback = std::function<void(diskscan::DiskScanHistoryListing)>;
    // The error text when the save failed, and a listing taken after it in every case.
    using SaveCallback =
        std::function<void(std::optional<std::string>, diskscan::DiskScanHistoryListing)>;
    using LoadCallback =
        std::function<void(std::optional<diskscan::DiskScanSnapshot>, std::string)>;

    // With the store's own file calls on `folder`.
    DiskScanHistoryClient(QObject* context, std::filesystem::path folder);
    // With file calls of the caller's choosing; the folder is the store's.
    DiskScanHistoryClient(QObject* context, diskscan::DiskScanStore store);
    ~DiskScanHistoryClient();

    DiskScanHistoryClient(const DiskScanHistoryClient&) = delete;
    DiskScanHistoryClient& operator=(const DiskScanHistoryClient&) = delete;

    // Runs `task` on a new thread; when no thread can be started, on this one.
    void Dispatch(std::function<void()> task);

    void RefreshListing(ListingCallback callback);
    void Save(diskscan::DiskScanSnapshot snapshot, SaveCallback callback);
    void Load(std::string id, LoadCallback callback);
    // Removes both files at once, on this thread; false when the id is no UUID or a file stays.
    bool Delete(std::string_view id);
    // No Load made so far is delivered any more.
    void InvalidatePendingLoad();
    // Waits for every request thread; results they posted are still delivered by the loop.
    void JoinRequests();

    const diskscan::DiskScanStore& Store() const { return store_; }

  private:
    struct RequestThread {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    struct SaveResult {
        std::optional<std::string> error;
        diskscan::DiskScanHistoryListing listing;
    };

    void DeliverSave(std::uint64_t generation, const SaveCallback& callback, SaveResult result);
    void ListAgainForSave(std::optional<std::string> error, SaveCallback callback);

    QPointer<QObject> context_;
    // Declared before the request threads, which are joined first.
    HandBackMailbox handBacks_{[this](std::function<void()> run) {
        if (context_) run();
    }};
    diskscan::DiskScanStore store_;
    std::uint64_t loadGeneration_ = 0;
    std::uint64_t listingGeneration_ = 0;
    std::vector<RequestThread> requests_;
};

// The process's own writable application data location joined with "DiskScans"; empty without
// one. A saved scan names what the scan saw, and an elevated scan may have seen what only root
// may: an elevated run's data location is root's own, so its scans stay where only root can
// read them, and its Disk Space page lists those.
std::filesystem::path ScanHistoryFolder();

// The user's sentence for a save's error text: the translation of one of the save failures,
// or the text itself.
QString SaveFailureText(const std::string& error);

// What to tell the user about saved scans that could not be listed; empty when all were.
QString HistoryListingMessage(const std::vector<diskscan::DiskScanUnreadableEntry>& unreadable);

}  // namespace kavo::host::linux_client
