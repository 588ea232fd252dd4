#pragma once

#include <QFont>
#include <QModelIndex>
#include <QStyleOptionViewItem>
#include <QtGlobal>
#include <cstdint>

#include "host/linux_client/widgets/model_change_counter.h"

namespace kavo::host::linux_client {

// A cell's place among its parent's rows and columns, the key a delegate keeps its cells by.
inline quint64 KeptCellKey(const QModelIndex& index) {
    return (quint64(quint32(index.row())) << 32) | quint32(index.column());
}

// What a delegate's kept cell was drawn from: the model's change count and what the view
// handed the cell. Painting it again from what was kept holds only while all of these are as
// they were and the model is still the one followed.
struct KeptCellStamp {
    std::uint64_t modelChanges = 0;
    QStyle::State state;
    QStyleOptionViewItem::ViewItemFeatures features;
    qint64 paletteKey = 0;
    QFont viewFont;

    static KeptCellStamp Of(const QStyleOptionViewItem& option, const ModelChangeCounter& changes) {
        return {changes.Count(), option.state, option.features, option.palette.cacheKey(),
                option.font};
    }
    bool Holds(const QStyleOptionViewItem& option, const ModelChangeCounter& changes) const {
        return changes.Followed() && modelChanges == changes.Count() && state == option.state &&
               features == option.features && paletteKey == option.palette.cacheKey() &&
               viewFont == option.font;
    }
};

}  // namespace kavo::host::linux_client
