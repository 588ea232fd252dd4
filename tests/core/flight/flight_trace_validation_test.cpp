/*
 * Checks which traces validation accepts and which message it gives for the others. A table drives
 * the main test: each case takes a new valid trace of three samples, applies one change and
 * compares the returned message, where no message means the trace is valid. The texts are compared
 * exactly, so rewording one in the validator means changing it here too. A second test covers the
 * platform names that a header may carry.
 */
#include "core/flight/flight_trace_validation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tests/core/flight/flight_trace_fixture.h"

namespace kavo::core {
namespace {

using flight_test::SmallTrace;

// NaN compares false with every number, so a range check written as "below the minimum or above
// the maximum" would let it through. The cases using it make sure that it is refused.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One row of the table. The change edits the trace in place and may even replace it whole, as the
// cases with 21,600 and 21,601 samples do.
struct ValidationCase {
    const char* name;
    std::function<void(FlightTrace&)> change;
    std::optional<std::string> message;  // none: still valid
};

TEST(FlightTraceValidationTest, FirstFailingRuleGivesItsMessage) {
    const std::string header = "The trace header contains an invalid hardware count.";
    const std::string dimensions = "A trace sample does not match the header dimensions.";
    const std::string times = "The trace timestamps are invalid or out of order.";
    const std::string utilization = "The trace contains an invalid utilization value.";
    const std::string temperature = "The trace contains an invalid temperature value.";
    // Several limits are tried from both sides: 4,096 and 4,097 bytes of text, 21,600 and 21,601
    // samples, 604,800 and 604,800.5 seconds. The memory case uses 2^63, which a double holds
    // exactly and which is one more than the largest signed 64-bit integer.
    const std::vector<ValidationCase> cases = {
        {"unchanged", [](FlightTrace&) {}, std::nullopt},
        {"version 0", [](FlightTrace& t) { t.version = 0; },
         "This trace has an invalid format version."},
        {"version 2", [](FlightTrace& t) { t.version = 2; },
         "This trace was written by a newer version of KAVO and cannot be read."},
        {"platform", [](FlightTrace& t) { t.header.sourcePlatform = "linux2"; },
         "This trace was written for an incompatible platform."},
        {"machine of 4,097 bytes", [](FlightTrace& t) { t.header.machine.assign(4097, 'm'); },
         "The trace header contains an oversized text field."},
        {"machine of 4,096 bytes", [](FlightTrace& t) { t.header.machine.assign(4096, 'm'); },
         std::nullopt},
        {"257 performance cores", [](FlightTrace& t) { t.header.performanceCoreCount = 257; },
         header},
        {"2,049 GPU cores", [](FlightTrace& t) { t.header.gpuCoreCount = 2049; }, header},
        {"name of 513 bytes",
         [](FlightTrace& t) { t.header.thermalSensorKeys[0].assign(513, 'k'); }, header},
        {"257 engine names", [](FlightTrace& t) { t.header.npuEngineNames.resize(257); }, header},
        {"labels against counts",
         [](FlightTrace& t) { t.header.efficiencyCoreLabels.push_back("x"); },
         "The trace core labels do not match its core counts."},
        {"keys against names", [](FlightTrace& t) { t.header.thermalSensorKeys.pop_back(); },
         "The trace sensor keys do not match its sensor names."},
        {"memory NaN", [](FlightTrace& t) { t.header.memoryTotalBytes = kNaN; },
         "The trace contains an invalid memory capacity."},
        {"memory 2^63", [](FlightTrace& t) { t.header.memoryTotalBytes = std::ldexp(1.0, 63); },
         "The trace contains an invalid memory capacity."},
        {"memory -1", [](FlightTrace& t) { t.header.memoryTotalBytes = -1; },
         "The trace contains an invalid memory capacity."},
        {"date of 4,097 bytes", [](FlightTrace& t) { t.recordedAt.assign(4097, 'd'); },
         "The trace contains an invalid recording date."},
        {"no samples", [](FlightTrace& t) { t.samples.clear(); },
         "That trace contains no samples."},
        {"21,601 samples in memory", [](FlightTrace& t) { t = SmallTrace(21'601); },
         "That trace contains too many samples."},
        {"21,600 samples in memory", [](FlightTrace& t) { t = SmallTrace(21'600); }, std::nullopt},
        {"first t NaN", [](FlightTrace& t) { t.samples[0].t = kNaN; },
         "The trace must begin at timestamp zero."},
        {"257-wide series without names",
         [](FlightTrace& t) {
             // Without engine names the header stands for a width of 0, yet the expected message
             // is about the size of the series and not about the header dimensions.
             t.header.gpuEngineNames.clear();
             for (auto& s : t.samples) s.gpuEngines.assign(257, std::nullopt);
         },
         "The trace contains an oversized hardware series."},
        {"missing core", [](FlightTrace& t) { t.samples[1].performanceCores.pop_back(); },
         dimensions},
        {"extra sensor", [](FlightTrace& t) { t.samples[2].thermalSensors.push_back(1); },
         dimensions},
        {"t going back", [](FlightTrace& t) { t.samples[2].t = 0.5; }, times},
        {"t NaN later", [](FlightTrace& t) { t.samples[1].t = kNaN; }, times},
        {"t beyond seven days", [](FlightTrace& t) { t.samples[2].t = 604800.5; }, times},
        {"t seven days", [](FlightTrace& t) { t.samples[2].t = 604800; }, std::nullopt},
        {"memory 100.0000001", [](FlightTrace& t) { t.samples[0].memory = 100.0000001; },
         utilization},
        {"media engine infinite",
         [](FlightTrace& t) {
             t.samples[1].mediaEngines[0] = std::numeric_limits<double>::infinity();
         },
         utilization},
        {"core -0.5", [](FlightTrace& t) { t.samples[1].efficiencyCores[0] = -0.5; }, utilization},
        {"utilization 100 and 0",
         [](FlightTrace& t) {
             // Both ends of the range are valid, so a fully busy or fully idle device does not
             // spoil a trace.
             t.samples[1].gpu = 100;
             t.samples[0].npu = 0;
         },
         std::nullopt},
        {"sensor -100.5", [](FlightTrace& t) { t.samples[1].thermalSensors[1] = -100.5; },
         temperature},
        {"hotspot 200.1", [](FlightTrace& t) { t.samples[1].thermalHotspot = 200.1; }, temperature},
        {"temperatures -100 and 200",
         [](FlightTrace& t) {
             // The ends of the temperature range, -100 and 200, are valid too, for the hotspot and
             // for single sensors alike; the two cases before this lie just outside.
             t.samples[1].thermalHotspot = 200;
             t.samples[2].thermalSensors[0] = -100;
         },
         std::nullopt},
        // Every sample is checked whole before the next: the earlier sample's fault is named.
        {"earlier sample first",
         [](FlightTrace& t) {
             // Sample 1 has a bad temperature and sample 2 a wrong width. If the widths of all
             // samples were checked in a pass of their own, the message would be the one about
             // dimensions.
             t.samples[1].thermalHotspot = 300;
             t.samples[2].performanceCores.clear();
         },
         temperature},
    };
    for (const ValidationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new trace for every case keeps one change from reaching the next. Three samples are
        // needed because some cases edit samples[2].
        FlightTrace trace = SmallTrace(3);
        c.change(trace);
        EXPECT_EQ(ValidateFlightTrace(trace), c.message);
    }
}

TEST(FlightTraceValidationTest, KnowsThePlatformsInAnyLetterCase) {
    // An empty platform is accepted, so a header that names none can still be read.
    for (const char* known : {"", "linux", "LINUX", "macOS", "Windows", "wInDoWs"}) {
        EXPECT_TRUE(IsKnownTracePlatform(known)) << known;
    }
    // The whole name must match: a trailing space, a shortened "mac" or "l" and a longer
    // "windows10" are all refused.
    for (const char* unknown : {"freebsd", "linux ", "mac", "windows10", "l"}) {
        EXPECT_FALSE(IsKnownTracePlatform(unknown)) << unknown;
    }
}

}  // namespace
}  // namespace kavo::core
