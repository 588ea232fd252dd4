#pragma once

#include <QPointer>
#include <cstdint>

class QAbstractItemModel;
class QObject;

namespace kavo::host::linux_client {

// Counts every change a model announces, from when it is first followed; following another
// model counts as one. Kept drawings compare the count to tell whether they still hold.
class ModelChangeCounter {
  public:
    // Follows `model`, with `receiver` owning the connections.
    void Follow(const QAbstractItemModel* model, QObject* receiver);
    std::uint64_t Count() const { return count_; }
    const QAbstractItemModel* Followed() const { return followed_; }

  private:
    QPointer<const QAbstractItemModel> followed_;
    std::uint64_t count_ = 0;
};

}  // namespace kavo::host::linux_client
