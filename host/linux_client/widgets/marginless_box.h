#pragma once

#include <QWidget>

namespace kavo::host::linux_client {

// A box layout on `owner` that adds no margin of its own and puts `spacing` pixels between its
// items: how a part stacks its pieces inside a frame that already brings its padding.
template <typename Box>
Box* MarginlessBox(QWidget* owner, int spacing) {
    auto* box = new Box(owner);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(spacing);
    return box;
}

}  // namespace kavo::host::linux_client
