#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "host/linux_client/popout/skins/popout_skin_catalog.h"

// Builds the skin catalogue on a thread of its own: reading skin folders and decoding their
// pictures never holds the GUI thread. The finished catalogue comes back by queued invocation.
namespace kavo::host::linux_client {

class PopoutSkinCatalogLoader {
  public:
    using Build = std::function<PopoutSkinCatalog()>;
    using Done = std::function<void(PopoutSkinCatalog)>;

    // `done` runs on `context`'s thread, never after the loader is gone; `context` outlives the
    // loader. Without `build`, the shipped skins and the user's skin folder are read.
    PopoutSkinCatalogLoader(QObject* context, Done done, Build build = {});
    // Waits for a build under way; its result is dropped.
    ~PopoutSkinCatalogLoader();
    PopoutSkinCatalogLoader(const PopoutSkinCatalogLoader&) = delete;
    PopoutSkinCatalogLoader& operator=(const PopoutSkinCatalogLoader&) = delete;

    // Starts a build. Asked while one runs, one more follows it, so the result reflects the
    // folders as they were at the last request.
    void Request();
    bool Busy() const;

  private:
    void Run(const std::weak_ptr<Done>& done);

    QObject* context_;
    Build build_;
    // Shared with queued deliveries, which do nothing once the loader has let it go.
    std::shared_ptr<Done> done_;
    mutable std::mutex mutex_;
    bool running_ = false;
    bool again_ = false;
    std::thread worker_;
};

}  // namespace kavo::host::linux_client
