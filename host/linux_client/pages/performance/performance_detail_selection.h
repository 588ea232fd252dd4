#pragma once

#include <QString>
#include <deque>

#include "core/model/device_snapshot.h"
#include "host/linux_client/page_kit/sample_histories.h"
#include "host/linux_client/widgets/graph_timeline.h"

// What the Performance detail area shows for the selected device besides its rows: spoken
// names and the graph series copied from the window's kept histories.
namespace kavo::host::linux_client {

class GraphWidget;

// The accessible name of the main graph and the spoken names and value texts of its series.
void ConfigurePerformanceGraphAccessibility(GraphWidget& graph, const core::DeviceSnapshot& device);

// The accessible name of the meter above the graph.
QString PerformanceMeterAccessibleName(const core::DeviceSnapshot& device);

// A kept history as a graph series: invalid points carry no value.
GraphSampleSeries ToGraphSeries(const std::deque<HistorySample>& history);

// The maximum of a graph whose values peak at `peak`: 15 % headroom, never below 1.
double PerformanceHeadroomMaximum(double peak);

}  // namespace kavo::host::linux_client
