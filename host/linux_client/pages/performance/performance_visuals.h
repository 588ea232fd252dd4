#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <deque>

#include "core/model/enumerations.h"
#include "host/linux_client/page_kit/sample_histories.h"
#include "host/linux_client/widgets/graph_timeline.h"

// What the Performance page's rows and tiles are drawn from: the icon of each device kind
// (its colour comes from the device palette) and the spoken summary of a history.
namespace kavo::host::linux_client {

// The pictogram number MakeGlyphIcon draws for a kind.
int DeviceKindGlyph(core::DeviceKind kind);

// A kind's icon in `displayColor` at `size` pixels, painted once and kept for the whole run.
QIcon CachedDeviceKindIcon(core::DeviceKind kind, const QColor& displayColor, int size);
// How many icons the cache has painted so far.
std::size_t DeviceKindIconCount();

// "Unavailable" without a history or a finite value; the one value; or the newest value with
// the average and peak, each as "%.1f%".
QString DescribeHistorySummary(const SampleHistory* history);

// The samples of `history` a plot reaching back to `oldest` can show, with two valid samples
// before it so the curve enters from the edge; `out` is reused between calls.
void CopyVisibleHistory(const std::deque<HistorySample>& history, std::uint64_t oldest,
                        GraphSampleSeries& out);

// The glow of Performance rows and tiles for a bloom level (0 counts as 1).
double PerformanceGlowStrength(std::uint32_t bloomLevel, bool highContrast, bool lightPalette);

}  // namespace kavo::host::linux_client
