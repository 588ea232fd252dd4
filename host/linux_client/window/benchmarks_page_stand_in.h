#pragma once

class QWidget;

namespace kavo::host::linux_client {

// The Benchmarks page's frame until the benchmarks land: its category list, one page per
// category with the Start button that Return in the list presses. Nothing runs yet, so every
// Start stays disabled.
QWidget* BuildBenchmarksPageStandIn();

}  // namespace kavo::host::linux_client
