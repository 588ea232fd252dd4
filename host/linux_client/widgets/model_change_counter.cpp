/*
 * Tells a kept result that the model behind it may have changed. Follow moves the connections from
 * the old model to the new one, and each connected signal then adds one to the count.
 */
#include "host/linux_client/widgets/model_change_counter.h"

#include <QAbstractItemModel>
#include <QObject>

namespace kavo::host::linux_client {

void ModelChangeCounter::Follow(const QAbstractItemModel* model, QObject* receiver) {
    if (followed_ == model) return;
    // This cuts all connections from the old model to `receiver`, so pass the same receiver each
    // time.
    if (followed_) QObject::disconnect(followed_, nullptr, receiver, nullptr);
    followed_ = model;
    ++count_;
    if (!model) return;
    // The lambda holds `this`, so the counter must outlive the connections.
    const auto changed = [this] { ++count_; };
    QObject::connect(model, &QAbstractItemModel::dataChanged, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::modelReset, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::columnsInserted, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::columnsRemoved, receiver, changed);
    QObject::connect(model, &QAbstractItemModel::columnsMoved, receiver, changed);
}

}  // namespace kavo::host::linux_client
