/*
 * Runs catalogue builds on one worker thread at a time and folds the requests that arrive during a
 * build into a single repeat. `mutex_` guards `running_` and `again_`, which both sides share,
 * while finished catalogues travel to the context's thread as queued calls. `worker_` is used
 * without the lock, so Request and the destructor must not run at the same time.
 */
#include "host/linux_client/popout/skins/popout_skin_catalog_loader.h"

#include <QMetaObject>
#include <utility>

namespace kavo::host::linux_client {

PopoutSkinCatalogLoader::PopoutSkinCatalogLoader(QObject* context, Done done, Build build)
    : context_(context),
      build_(build ? std::move(build) : Build([] {
          return BuildPopoutSkinCatalog(QString::fromLatin1(kResourceSkinFolder), UserSkinFolder());
      })),
      done_(std::make_shared<Done>(std::move(done))) {}

PopoutSkinCatalogLoader::~PopoutSkinCatalogLoader() {
    {
        const std::lock_guard lock(mutex_);
        // Lets the worker leave after the current build instead of starting the repeat.
        again_ = false;
    }
    // Released before the join, so a delivery that is already queued finds its weak pointer
    // expired.
    done_.reset();
    if (worker_.joinable()) worker_.join();
}

void PopoutSkinCatalogLoader::Request() {
    {
        const std::lock_guard lock(mutex_);
        if (running_) {
            again_ = true;
            return;
        }
        running_ = true;
    }
    // The previous worker has said it is done; only its return is left to wait for.
    if (worker_.joinable()) worker_.join();
    worker_ = std::thread([this, done = std::weak_ptr<Done>(done_)] { Run(done); });
}

bool PopoutSkinCatalogLoader::Busy() const {
    const std::lock_guard lock(mutex_);
    return running_;
}

void PopoutSkinCatalogLoader::Run(const std::weak_ptr<Done>& done) {
    for (;;) {
        auto catalog = std::make_shared<PopoutSkinCatalog>(build_());
        // One lock spans the test of `again_` and the clearing of `running_`. A request therefore
        // either lands before the test and gets its repeat, or finds `running_` false and starts a
        // new worker; none is lost in between.
        const std::lock_guard lock(mutex_);
        // Only the latest build is handed over.
        if (!again_) {
            QMetaObject::invokeMethod(
                context_,
                [done, catalog] {
                    if (const auto callback = done.lock(); callback && *callback)
                        (*callback)(std::move(*catalog));
                },
                Qt::QueuedConnection);
            running_ = false;
            return;
        }
        again_ = false;
    }
}

}  // namespace kavo::host::linux_client
