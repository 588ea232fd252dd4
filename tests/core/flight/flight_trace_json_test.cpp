/*
 * Checks that flight traces are written in one exact JSON layout, and that reading them back
 * either restores the same trace or refuses it with the right status and message. Most documents
 * come from a small valid template in which a case changes single members, so each refusal has one
 * cause. The same table of cases runs twice: once against expected results, and once to compare
 * the normal reader with the tree reader. Further tests take the writer's own output, damage or
 * cut it, and parse it again, while random traces must survive the round trip.
 */
#include "core/flight/flight_trace_json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/flight/flight_trace_sample_scan.h"
#include "core/flight/flight_trace_validation.h"
#include "tests/core/flight/flight_trace_fixture.h"

namespace kavo::core {
namespace {

using flight_test::RandomTrace;
using flight_test::SmallTrace;

// The arguments are pasted in as raw JSON, so a case can pass text, 1e400 or several readings
// joined by commas. A null always follows `core`, which makes two performance readings by default,
// as many as the header in Document announces. `temperature` sets only the hotspot; the sensor
// stays at 55.
std::string SampleText(const std::string& t, const std::string& core = "12.5",
                       const std::string& gpu = "null", const std::string& temperature = "55") {
    return R"({"t":)" + t + R"(,"performanceCores":[)" + core +
           R"(,null],"efficiencyCores":[],"gpu":)" + gpu +
           R"(,"gpuEngines":[],"npu":null,"npuEngines":[],"mediaEngines":[],"memory":40,)"
           R"("thermalHotspot":)" +
           temperature + R"(,"thermalSensors":[55]})";
}

// A small valid document as a list of top-level members; a case replaces, removes or adds.
std::string Document(
    const std::vector<std::pair<std::string, std::optional<std::string>>>& changes) {
    // A vector rather than a map keeps the members in the order in which the writer emits them.
    // The counts and names here must agree with SampleText: two performance cores, no efficiency
    // core, no engines and one sensor.
    std::vector<std::pair<std::string, std::string>> members = {
        {"version", "1"},
        {"recordedAt", R"("2024-01-01T09:30:00Z")"},
        {"sourcePlatform", R"("linux")"},
        {"machine", R"("Test CPU")"},
        {"performanceCoreCount", "2"},
        {"efficiencyCoreCount", "0"},
        {"gpuCoreCount", "null"},
        {"gpuEngineNames", "[]"},
        {"performanceCoreLabels", R"(["CPU 0","CPU 1"])"},
        {"efficiencyCoreLabels", "[]"},
        {"npuEngineNames", "[]"},
        {"mediaEngineNames", "[]"},
        {"thermalSensorNames", R"(["Package"])"},
        {"thermalSensorKeys", R"(["cpu\u001ftemp"])"},
        {"npuDetail", R"("")"},
        {"npuActiveResidency", "false"},
        {"memoryTotalBytes", "17179869184"},
        {"samples", "[" + SampleText("0") + "," + SampleText("1.5") + "]"},
    };
    // An absent text removes the member, and a key not found in the list is added after the
    // samples. The texts are not checked, so a value may smuggle in more than itself: the
    // duplicate key case passes a 1 followed by a second version member.
    for (const auto& [key, text] : changes) {
        auto it = std::find_if(members.begin(), members.end(),
                               [&](const auto& member) { return member.first == key; });
        if (!text) {
            if (it != members.end()) members.erase(it);
        } else if (it != members.end()) {
            it->second = *text;
        } else {
            members.emplace_back(key, *text);
        }
    }
    std::string out = "{";
    for (const auto& [key, text] : members) {
        // Only the opening brace is there before the first member, so a length above 1 means that
        // a comma is due.
        if (out.size() > 1) out += ",";
        out += "\"" + key + "\":" + text;
    }
    return out + "}";
}

// An empty list gives "[]". The elements are raw text and need not be valid samples.
std::string Samples(const std::vector<std::string>& samples) {
    std::string out = "[";
    for (const std::string& sample : samples) out += (out.size() > 1 ? "," : "") + sample;
    return out + "]";
}

constexpr auto kOk = FlightTraceLoadStatus::ok;
constexpr auto kInvalid = FlightTraceLoadStatus::invalid;
const std::string kVersionMessage = "This trace has an invalid format version.";
const std::string kTypeMessage = "The trace header or sample list has an invalid type.";
const std::string kSampleMessage = "A trace sample contains an invalid value.";

// Expected outcome of parsing one document. The message must match exactly unless it ends in ": ",
// where the parser's own detail follows and only has to be present.
struct ReadCase {
    const char* name;
    std::string document;
    FlightTraceLoadStatus status;
    std::string message;  // for ok: empty; a message ending in ": " is compared as a prefix
    // Runs only when parsing produced a trace, so it may use the trace without testing for it.
    // Cases that need no closer look leave it out.
    std::function<void(const FlightTrace&)> check = nullptr;
};

std::vector<ReadCase> ReadCases() {
    // One sample more than the 21,600 a file may hold. The refusal is expected to come from the
    // JSON stage, hence the "not valid JSON" message instead of one about the trace.
    std::string manySamples;
    for (int i = 0; i < 21'601; ++i) {
        manySamples += (i == 0 ? "" : ",") + SampleText(std::to_string(i));
    }
    // Many cases come in pairs around a limit. A timestamp of 604800 seconds, which is 7 * 24 *
    // 3600, is accepted and 604800.5 is not; 100 percent passes and 100.0000001 fails. Version 2
    // counts as newer, whereas 2^32, one more than 32 bits can hold, counts as an invalid version.
    // Wrong types are refused for counts, name lists and readings, but machine, date, platform and
    // residency fall back to empty or false.
    return {
        {"valid", Document({}), kOk, "",
         [](const FlightTrace& trace) {
             EXPECT_EQ(trace.version, 1u);
             EXPECT_EQ(trace.header.thermalSensorKeys.front(), "cpu\x1Ftemp");
             // A failed ASSERT leaves only this lambda, which guards the indexing below while the
             // remaining cases still run.
             ASSERT_EQ(trace.samples.size(), 2u);
             EXPECT_FALSE(trace.samples[0].gpu.has_value());
             EXPECT_FALSE(trace.samples[0].performanceCores[1].has_value());
             EXPECT_EQ(trace.samples[1].t, 1.5);
             EXPECT_FALSE(trace.header.gpuCoreCount.has_value());
         }},
        {"missing version reads as 1", Document({{"version", std::nullopt}}), kOk, "",
         [](const FlightTrace& trace) { EXPECT_EQ(trace.version, 1u); }},
        {"version 1.0", Document({{"version", "1.0"}}), kInvalid, kVersionMessage},
        {"version -1", Document({{"version", "-1"}}), kInvalid, kVersionMessage},
        {"version 2^32", Document({{"version", "4294967296"}}), kInvalid, kVersionMessage},
        {"version as text", Document({{"version", R"("1")"}}), kInvalid, kVersionMessage},
        {"version null", Document({{"version", "null"}}), kInvalid, kVersionMessage},
        {"version 0 fails validation", Document({{"version", "0"}}), kInvalid, kVersionMessage},
        {"version 2", Document({{"version", "2"}}), FlightTraceLoadStatus::newerVersion,
         "This trace was written by a newer version of KAVO and cannot be read."},
        {"platform Windows", Document({{"sourcePlatform", R"("Windows")"}}), kOk, ""},
        {"platform missing", Document({{"sourcePlatform", std::nullopt}}), kOk, ""},
        {"platform other", Document({{"sourcePlatform", R"("freebsd")"}}),
         FlightTraceLoadStatus::incompatiblePlatform,
         "This trace was written for an incompatible platform."},
        {"platform not text reads as empty", Document({{"sourcePlatform", "7"}}), kOk, ""},
        {"null machine and date read as empty",
         Document({{"machine", "null"}, {"recordedAt", "5"}}), kOk, "",
         [](const FlightTrace& trace) {
             EXPECT_EQ(trace.header.machine, "");
             EXPECT_EQ(trace.recordedAt, "");
         }},
        {"residency yes reads as false", Document({{"npuActiveResidency", R"("yes")"}}), kOk, "",
         [](const FlightTrace& trace) { EXPECT_FALSE(trace.header.npuActiveResidency); }},
        {"gpu core count as text", Document({{"gpuCoreCount", R"("4")"}}), kInvalid, kTypeMessage},
        {"gpu core count 4", Document({{"gpuCoreCount", "4"}}), kOk, "",
         [](const FlightTrace& trace) { EXPECT_EQ(trace.header.gpuCoreCount, 4u); }},
        {"core count null", Document({{"efficiencyCoreCount", "null"}}), kInvalid, kTypeMessage},
        {"core count negative", Document({{"efficiencyCoreCount", "-1"}}), kInvalid, kTypeMessage},
        {"names not strings", Document({{"gpuEngineNames", "[1]"}}), kInvalid, kTypeMessage},
        {"names not an array", Document({{"npuEngineNames", R"("x")"}}), kInvalid, kTypeMessage},
        {"memory null is absent", Document({{"memoryTotalBytes", "null"}}), kOk, "",
         [](const FlightTrace& trace) { EXPECT_FALSE(trace.header.memoryTotalBytes); }},
        {"memory as text", Document({{"memoryTotalBytes", R"("16")"}}), kInvalid, kTypeMessage},
        {"samples missing", Document({{"samples", std::nullopt}}), kInvalid, kTypeMessage},
        {"samples not an array", Document({{"samples", "{}"}}), kInvalid, kTypeMessage},
        {"unknown members ignored", Document({{"extra", R"({"a":[1,2]})"}}), kOk, ""},
        {"gpu as text",
         Document({{"samples", Samples({SampleText("0"), SampleText("1", "12.5", R"("50")")})}}),
         kInvalid, kSampleMessage},
        {"gpu 50", Document({{"samples", Samples({SampleText("0", "1", "50")})}}), kOk, "",
         [](const FlightTrace& trace) { EXPECT_EQ(trace.samples[0].gpu, 50.0); }},
        {"sample not an object", Document({{"samples", "[1]"}}), kInvalid, kSampleMessage},
        {"sample without t", Document({{"samples", R"([{"performanceCores":[1,2]}])"}}), kInvalid,
         kSampleMessage},
        {"core value as text", Document({{"samples", Samples({SampleText("0", R"("1")")})}}),
         kInvalid, kSampleMessage},
        {"number beyond double", Document({{"samples", Samples({SampleText("0", "1e400")})}}),
         kInvalid, kSampleMessage},
        {"no samples", Document({{"samples", "[]"}}), kInvalid, "That trace contains no samples."},
        {"first t 0.001", Document({{"samples", Samples({SampleText("0.001")})}}), kInvalid,
         "The trace must begin at timestamp zero."},
        {"equal t", Document({{"samples", Samples({SampleText("0"), SampleText("0")})}}), kInvalid,
         kTraceTimestampsMessage.data()},
        {"t seven days", Document({{"samples", Samples({SampleText("0"), SampleText("604800")})}}),
         kOk, ""},
        {"t beyond seven days",
         Document({{"samples", Samples({SampleText("0"), SampleText("604800.5")})}}), kInvalid,
         kTraceTimestampsMessage.data()},
        {"utilization 100 and temperature -100",
         Document({{"samples", Samples({SampleText("0", "100", "null", "-100")})}}), kOk, ""},
        {"temperature 200", Document({{"samples", Samples({SampleText("0", "1", "null", "200")})}}),
         kOk, ""},
        {"utilization 100.0000001",
         Document({{"samples", Samples({SampleText("0", "100.0000001")})}}), kInvalid,
         "The trace contains an invalid utilization value."},
        {"temperature -100.5",
         Document({{"samples", Samples({SampleText("0", "1", "null", "-100.5")})}}), kInvalid,
         "The trace contains an invalid temperature value."},
        {"engine widths follow the first sample",
         Document({{"samples",
                    R"([{"t":0,"performanceCores":[1,2],"gpuEngines":[1,2],"thermalSensors":[1]},)"
                    R"({"t":1,"performanceCores":[1,2],"gpuEngines":[1],"thermalSensors":[1]}])"}}),
         kInvalid, "A trace sample does not match the header dimensions."},
        {"21,601 samples in a file", Document({{"samples", "[" + manySamples + "]"}}), kInvalid,
         "The trace is not valid JSON: "},
        {"not JSON", "{\"version\":1", kInvalid, "The trace is not valid JSON: "},
        {"duplicate key", Document({{"version", "1,\"version\":1"}}), kInvalid,
         "The trace is not valid JSON: "},
        {"root array", "[1]", kInvalid, "The trace root must be a JSON object."},
    };
}

TEST(FlightTraceReadTest, ReadsOrRefusesEachDocument) {
    for (const ReadCase& c : ReadCases()) {
        SCOPED_TRACE(c.name);
        const FlightTraceLoadResult result = ParseFlightTrace(c.document.data(), c.document.size());
        EXPECT_EQ(result.status, c.status) << result.message;
        if (c.message.ends_with(": ")) {
            EXPECT_TRUE(result.message.starts_with(c.message)) << result.message;
            // Makes sure that some detail follows the prefix, since a bare prefix would pass the
            // check above.
            EXPECT_GT(result.message.size(), c.message.size());
        } else {
            EXPECT_EQ(result.message, c.message);
        }
        // A trace is returned exactly when the status is ok, so no refusal hands out a partly read
        // one.
        EXPECT_EQ(result.trace.has_value(), c.status == kOk);
        if (result.trace && c.check) c.check(*result.trace);
    }
}

// A document of 21,600 samples whose performance series hold `cores` readings each.
std::string WideSamplesDocument(int cores) {
    // For 3 cores this builds "1,1,1", and SampleText adds its null, so the series in the document
    // has four entries.
    std::string core = "1";
    for (int i = 1; i < cores; ++i) core += ",1";
    std::string samples = "[";
    for (int i = 0; i < 21'600; ++i) {
        samples += (i == 0 ? "" : ",") + SampleText(std::to_string(i), core);
    }
    return Document({{"samples", samples + "]"}});
}

// Only the agreement of the two readers is tested here, not whether the shared answer is right;
// the expected results of ReadCases cover that. When both refuse, both traces are absent and
// compare equal.
void ExpectSameReading(const std::string& document, const char* name) {
    SCOPED_TRACE(name);
    const FlightTraceLoadResult fast = ParseFlightTrace(document.data(), document.size());
    const FlightTraceLoadResult tree = ParseFlightTraceTree(document);
    EXPECT_EQ(fast.status, tree.status);
    EXPECT_EQ(fast.message, tree.message);
    EXPECT_EQ(fast.trace, tree.trace);
}

// The writer's layout is read straight from the text; whatever that reading takes or leaves,
// the result is the tree reader's, refusal messages and byte offsets included.
TEST(FlightTraceReadTest, TheCompactLayoutReadsAsTheTreeReadsIt) {
    for (const ReadCase& c : ReadCases()) ExpectSameReading(c.document, c.name);

    const std::string text = SerializeFlightTrace(SmallTrace(5));
    // The searched text is 11 characters long, so adding 11 below lands on the opening bracket of
    // the array. Quotes inside header texts are escaped, so the first match is the real member.
    const std::size_t samples = text.find(R"(,"samples":)");
    ASSERT_NE(samples, std::string::npos);
    const auto scanned =
        ScanCompactTraceSamples(std::string_view(text).substr(samples + 11),
                                JsonLimits{16, 2'100'000, 21'600, 128, 32'768, 128}, 2'100'000);
    // Without this direct call the comparisons could all pass even if the scan turned down every
    // document and the tree reader did all the work.
    ASSERT_TRUE(scanned.has_value()) << "the writer's layout must take the direct path";
    EXPECT_EQ(*scanned, SmallTrace(5).samples);

    // Replaces the first match only, so an edit of "t":0 hits the first sample. A pattern that is
    // no longer in the text is reported as a failure; otherwise the unchanged document would be
    // compared and the case would quietly test nothing.
    auto edited = [&](std::string_view from, std::string_view to) {
        std::string copy = text;
        const std::size_t at = copy.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? copy : copy.replace(at, from.size(), to);
    };
    // Each entry departs from the writer's layout in one spot. Some remain valid JSON, such as
    // reordered members or 0E+0, and others do not, such as 00 or a bare minus. Which of them the
    // direct scan accepts is left open, as only the equal outcome counts. The 128-character number
    // is "0." followed by 126 zeros.
    const struct {
        const char* name;
        std::string document;
    } layouts[] = {
        {"trailing blanks", text + "\n \t"},
        {"trailing data", text + "x"},
        {"blank inside the samples", edited(R"("samples":[{)", R"("samples":[ {)")},
        {"empty head", "{" + text.substr(samples)},
        {"samples twice", edited(R"({"version":1)", R"({"version":1,"samples":[])")},
        {"samples member nested in the head",
         edited(R"({"version":1,)", R"({"version":1,"extra":{"a":1,"samples":[]},)")},
        {"members reordered",
         edited(R"("npu":null,"npuEngines":[null])", R"("npuEngines":[null],"npu":null)")},
        {"t null", edited(R"("t":0,)", R"("t":null,)")},
        {"reading true", edited(R"("npu":null)", R"("npu":true)")},
        {"leading zero", edited(R"("t":0,)", R"("t":00,)")},
        {"bare minus", edited(R"("t":0,)", R"("t":-,)")},
        {"bare fraction", edited(R"("t":0,)", R"("t":0.,)")},
        {"bare exponent", edited(R"("t":0,)", R"("t":0e,)")},
        {"minus zero", edited(R"("t":0,)", R"("t":-0,)")},
        {"exponent forms", edited(R"("t":0,)", R"("t":0E+0,)")},
        {"underflow", edited(R"("t":0,)", R"("t":1e-400,)")},
        {"number of 129 characters", edited(R"("t":0,)", "\"t\":" + std::string(129, '0') + ",")},
        {"number of 128 characters", edited(R"("t":0,)", "\"t\":0." + std::string(126, '0') + ",")},
    };
    for (const auto& layout : layouts) ExpectSameReading(layout.document, layout.name);

    // Around the value limit of the whole document: 97 and 98 values in each of 21,600 samples.
    const std::string within = WideSamplesDocument(83);
    // SampleText makes 14 values besides the `cores` readings: the object, its numbers and nulls,
    // and its six arrays. 83 cores therefore give 97 values, or 2,095,200 in 21,600 samples, which
    // leaves room for the header under the limit of 2,100,000. 84 cores give 98 values, or
    // 2,116,800, which is beyond it. A new member in SampleText shifts both sums.
    const std::string beyond = WideSamplesDocument(84);
    ExpectSameReading(within, "within the value limit");
    ExpectSameReading(beyond, "beyond the value limit");
    // The header announces two performance cores and each sample has 84 entries. Being refused for
    // its dimensions shows that the document got through the JSON stage and failed only in
    // validation.
    EXPECT_EQ(ParseFlightTrace(within.data(), within.size()).message,
              "A trace sample does not match the header dimensions.");
    EXPECT_TRUE(ParseFlightTrace(beyond.data(), beyond.size())
                    .message.starts_with("The trace is not valid JSON: JSON value-count limit"));
}

TEST(FlightTraceReadTest, RefusesTextOverThirtyTwoMebibytesBeforeParsing) {
    // One byte more than 32 * 1024 * 1024. Blanks alone are not valid JSON either, so the status
    // tooLarge, rather than invalid, shows that the size is tested first.
    const std::string text(33'554'433, ' ');
    const FlightTraceLoadResult result = ParseFlightTrace(text.data(), text.size());
    EXPECT_EQ(result.status, FlightTraceLoadStatus::tooLarge);
    EXPECT_EQ(result.message, "The selected trace is too large.");
}

TEST(FlightTraceJsonTest, WritesTheDocumentLayout) {
    FlightTrace trace;
    trace.recordedAt = "2024/01/01";
    trace.header.sourcePlatform = "linux";
    trace.header.thermalSensorNames = {"A"};
    FlightTraceSample sample;
    // JSON has no infinity, so the writer puts null in its place and the reading would come back
    // as a gap.
    sample.thermalSensors = {std::numeric_limits<double>::infinity()};
    // With seventeen digits 0.1 appears as 0.10000000000000001, while the whole number 0 of `t` is
    // written without a fraction. The slashes in the date must stay unescaped.
    sample.memory = 0.1;
    trace.samples.push_back(sample);
    EXPECT_EQ(SerializeFlightTrace(trace),
              R"({"version":1,"recordedAt":"2024/01/01","sourcePlatform":"linux","machine":"",)"
              R"("performanceCoreCount":0,"efficiencyCoreCount":0,"gpuCoreCount":null,)"
              R"("gpuEngineNames":[],"performanceCoreLabels":[],"efficiencyCoreLabels":[],)"
              R"("npuEngineNames":[],"mediaEngineNames":[],"thermalSensorNames":["A"],)"
              R"("thermalSensorKeys":[],"npuDetail":"","npuActiveResidency":false,)"
              R"("memoryTotalBytes":null,"samples":[{"t":0,"performanceCores":[],)"
              R"("efficiencyCores":[],"gpu":null,"gpuEngines":[],"npu":null,"npuEngines":[],)"
              R"("mediaEngines":[],"memory":0.10000000000000001,"thermalHotspot":null,)"
              R"("thermalSensors":[null]}]})");
}

// Seventeen digits bring back every double exactly, and an absent value stays absent.
TEST(FlightTraceJsonTest, RandomValidTracesSurviveARoundTripExactly) {
    // The fixed seed repeats the same traces on every run with one standard library. Another
    // library may draw different ones, because the standard does not fix the algorithms of the
    // distributions.
    std::mt19937_64 random(20240101);
    for (int i = 0; i < 300; ++i) {
        const FlightTrace trace = RandomTrace(random);
        // Checked first, so that a trace the generator got wrong shows up here and is not mistaken
        // for a fault of the writer or the reader.
        ASSERT_EQ(ValidateFlightTrace(trace), std::nullopt) << "trace " << i;
        const std::string text = SerializeFlightTrace(trace);
        const FlightTraceLoadResult result = ParseFlightTrace(text.data(), text.size());
        ASSERT_EQ(result.status, FlightTraceLoadStatus::ok) << result.message << "\n" << text;
        EXPECT_TRUE(*result.trace == trace) << text;
        // Writing the parsed trace again must give the same text, which also catches differences
        // that comparing the traces would miss, such as the sign of a zero.
        EXPECT_EQ(SerializeFlightTrace(*result.trace), text);
    }
}

// Every prefix is refused: a cut trace is never read as a shorter one.
TEST(FlightTraceJsonTest, EveryPrefixOfATraceIsRefused) {
    const std::string text = SerializeFlightTrace(SmallTrace(300));
    std::vector<std::size_t> cuts;
    // Tries each of the last 64 cut positions, where only closing brackets and the final readings
    // are lost and a cut trace looks most complete. The test on the size keeps the unsigned
    // subtraction from wrapping for a short text.
    for (std::size_t cut = text.size() > 64 ? text.size() - 64 : 0; cut < text.size(); ++cut) {
        cuts.push_back(cut);
    }
    // Samples the rest in steps of 89, starting with the empty text. Adding 64 to `cut` instead of
    // subtracting it from the size avoids wrapping and stops before the positions already listed.
    for (std::size_t cut = 0; cut + 64 < text.size(); cut += 89) cuts.push_back(cut);
    for (const std::size_t cut : cuts) {
        // The bytes after `cut` are still in memory, so the reader has to go by the given size;
        // one that ran on would find the rest of the trace.
        const FlightTraceLoadResult result = ParseFlightTrace(text.data(), cut);
        EXPECT_NE(result.status, FlightTraceLoadStatus::ok) << "cut at " << cut;
        EXPECT_FALSE(result.trace.has_value());
    }
    // The whole text must be accepted, or the refusals above would prove nothing about the cuts.
    EXPECT_EQ(ParseFlightTrace(text.data(), text.size()).status, FlightTraceLoadStatus::ok);
}

}  // namespace
}  // namespace kavo::core
