/*
 * Turns a flight trace into JSON and back. Reading tries a quick route first: the members before
 * the samples are parsed as a small tree and the samples are scanned straight from the text. If
 * that route cannot decide, the whole document goes through the full tree parser. Both routes end
 * in the same root reader, which checks version and platform before the rest of the header and
 * runs validation last. Wrong types are gathered in one flag passed by reference, which the root
 * reader turns into a refusal. Shared tables of members drive writing and reading alike, so both
 * use the same keys.
 */
#include "core/flight/flight_trace_json.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "core/flight/flight_trace_sample_scan.h"
#include "core/flight/flight_trace_validation.h"
#include "core/json/json_reader.h"

namespace kavo::core {

namespace {

// What one trace may cost the parser: enough for the largest trace the recorder captures,
// nothing more.
constexpr JsonLimits kFlightTraceJsonLimits{
    16, kFlightTraceMaxValues, kFlightTraceMaxSamples, 128, 32'768, 128};

// The serialiser's one reservation: a typical sample stays well below this.
constexpr std::size_t kTraceBytesPerSampleGuess = 768;
constexpr std::size_t kTraceBytesForHeaderGuess = 2'048;

// An absent reading, and one that is not a finite number, are both written as null.
void WriteTraceOptional(JsonWriter& writer, const std::optional<double>& value) {
    // JSON has no NaN or infinity. The readers turn null back into an absent reading, so such a
    // value does not survive a round trip.
    if (value && std::isfinite(*value)) {
        writer.Double(*value);
    } else {
        writer.Null();
    }
}

void WriteTraceSeries(JsonWriter& writer, std::string_view key,
                      const std::vector<std::optional<double>>& series) {
    writer.Key(key);
    writer.BeginArray();
    // Gaps are written as null rather than skipped, so each value keeps its index and still lines
    // up with the names in the header.
    for (const std::optional<double>& value : series) WriteTraceOptional(writer, value);
    writer.EndArray();
}

void WriteTraceNames(JsonWriter& writer, std::string_view key,
                     const std::vector<std::string>& names) {
    writer.Key(key);
    writer.BeginArray();
    for (const std::string& name : names) writer.String(name);
    writer.EndArray();
}

// The header's name lists, in the order the serialiser writes them.
struct TraceNameList {
    std::string_view key;
    // A pointer to member, so one loop can write or read the lists of whichever header it is
    // given.
    std::vector<std::string> FlightTraceHeader::*names;
};

// Reading finds the lists by key, so the order here shapes only the written text. A list added
// here is both written and read.
constexpr std::array<TraceNameList, 7> kTraceNameLists = {{
    {"gpuEngineNames", &FlightTraceHeader::gpuEngineNames},
    {"performanceCoreLabels", &FlightTraceHeader::performanceCoreLabels},
    {"efficiencyCoreLabels", &FlightTraceHeader::efficiencyCoreLabels},
    {"npuEngineNames", &FlightTraceHeader::npuEngineNames},
    {"mediaEngineNames", &FlightTraceHeader::mediaEngineNames},
    {"thermalSensorNames", &FlightTraceHeader::thermalSensorNames},
    {"thermalSensorKeys", &FlightTraceHeader::thermalSensorKeys},
}};

// A member that may be null or missing (absent) and is otherwise a number.
std::optional<double> ReadOptionalTraceNumber(const std::vector<JsonMember>& object,
                                              std::string_view key, bool& typesOk) {
    const JsonValue* value = JsonValue::FindMember(object, key);
    if (value == nullptr || value->IsNull()) return std::nullopt;
    std::optional<double> number = ReadTraceNumber(*value);
    // A wrong type returns the same empty optional as null does; only the flag tells the two
    // apart.
    if (!number) typesOk = false;
    return number;
}

// Fills the header from the root's members. A wrong type in a count, a name list or the memory
// size clears typesOk while reading goes on. A wrong type in machine, npuDetail or
// npuActiveResidency just gives empty text or false and leaves the flag alone.
void ReadTraceHeader(const std::vector<JsonMember>& root, FlightTraceHeader& header,
                     bool& typesOk) {
    header.machine = ReadTraceString(root, "machine");
    const auto readCount = [&](std::string_view key, std::uint64_t& count) {
        const JsonValue* value = JsonValue::FindMember(root, key);
        // A missing count stays at the header's 0; unlike gpuCoreCount below, null gets no
        // allowance here.
        if (value == nullptr) return;
        const std::optional<std::uint64_t> number = ReadTraceUnsigned(*value);
        if (number) {
            count = *number;
        } else {
            typesOk = false;
        }
    };
    readCount("performanceCoreCount", header.performanceCoreCount);
    readCount("efficiencyCoreCount", header.efficiencyCoreCount);
    if (const JsonValue* value = JsonValue::FindMember(root, "gpuCoreCount");
        value != nullptr && !value->IsNull()) {
        header.gpuCoreCount = ReadTraceUnsigned(*value);
        if (!header.gpuCoreCount) typesOk = false;
    }
    for (const TraceNameList& list : kTraceNameLists) {
        header.*list.names = ReadTraceStringArray(root, list.key, typesOk);
    }
    header.npuDetail = ReadTraceString(root, "npuDetail");
    const JsonValue* residency = JsonValue::FindMember(root, "npuActiveResidency");
    const bool* flag = residency != nullptr ? residency->AsBool() : nullptr;
    header.npuActiveResidency = flag != nullptr && *flag;
    header.memoryTotalBytes = ReadOptionalTraceNumber(root, "memoryTotalBytes", typesOk);
}

// False when the element is not a sample object or a member has the wrong kind.
bool ReadTraceSample(const JsonValue& element, FlightTraceSample& sample, bool& typesOk) {
    const std::vector<JsonMember>* object = element.AsObject();
    if (object == nullptr) return false;
    const JsonValue* t = JsonValue::FindMember(*object, "t");
    const std::optional<double> seconds = t != nullptr ? ReadTraceNumber(*t) : std::nullopt;
    // Only t is required. The members in the table may be missing and then read as an absent
    // reading or an empty list.
    if (!seconds) return false;
    sample.t = *seconds;
    for (const FlightTraceSampleMember& member : kFlightTraceSampleMembers) {
        // A table entry points at either a series or a single reading; a null series pointer
        // selects the reading.
        if (member.series != nullptr) {
            sample.*member.series = ReadTraceNumberArray(*object, member.key, typesOk);
        } else {
            sample.*member.reading = ReadOptionalTraceNumber(*object, member.key, typesOk);
        }
    }
    // The flag is shared with the header, but ReadTraceRoot calls this only while it is still
    // true, so false here comes from this sample.
    return typesOk;
}

// Counts the value itself and everything nested in it, but not the keys: {"a":1,"b":[2,3]} gives 1
// for the object, 1 for a and 3 for b, so 5.
std::uint64_t CountJsonValues(const JsonValue& value) {
    std::uint64_t count = 1;
    if (const std::vector<JsonValue>* elements = value.AsArray()) {
        for (const JsonValue& element : *elements) count += CountJsonValues(element);
    } else if (const std::vector<JsonMember>* members = value.AsObject()) {
        for (const JsonMember& member : *members) count += CountJsonValues(member.value);
    }
    return count;
}

// Everything but the samples from the root object; `scanned` holds samples already read from
// the text, else they are read from the root's "samples" member.
FlightTraceLoadResult ReadTraceRoot(const std::vector<JsonMember>& root,
                                    std::optional<std::vector<FlightTraceSample>> scanned) {
    FlightTrace trace;
    // Kept when the member is missing, so a document without a version is read as the current one.
    trace.version = kFlightTraceVersion;
    if (const JsonValue* version = JsonValue::FindMember(root, "version")) {
        const std::optional<std::uint64_t> number = ReadTraceUnsigned(*version);
        // A number beyond 32 bits, such as 4'294'967'296, is called invalid, while 2 up to
        // 4'294'967'295 count as a newer version.
        if (!number || *number > std::numeric_limits<std::uint32_t>::max()) {
            return TraceRefusal(FlightTraceLoadStatus::invalid,
                                std::string(kTraceInvalidVersionMessage));
        }
        // Version 0 is read on and refused by the validation below.
        if (*number > kFlightTraceVersion) {
            // Returned before the header is read, so a newer trace gets this message even when its
            // other members no longer fit the types expected here.
            return TraceRefusal(FlightTraceLoadStatus::newerVersion,
                                std::string(kTraceNewerVersionMessage));
        }
        trace.version = static_cast<std::uint32_t>(*number);
    }
    trace.recordedAt = ReadTraceString(root, "recordedAt");
    trace.header.sourcePlatform = ReadTraceString(root, "sourcePlatform");
    // Tested before the header's types, so a trace from an unknown platform is reported as such
    // even if those are wrong too.
    if (!IsKnownTracePlatform(trace.header.sourcePlatform)) {
        return TraceRefusal(FlightTraceLoadStatus::incompatiblePlatform,
                            std::string(kTraceIncompatiblePlatformMessage));
    }

    bool typesOk = true;
    ReadTraceHeader(root, trace.header, typesOk);
    if (scanned) {
        // Same status and message as in the tree branch below, so a bad header is reported alike
        // whichever way the document was read.
        if (!typesOk) {
            return TraceRefusal(FlightTraceLoadStatus::invalid,
                                "The trace header or sample list has an invalid type.");
        }
        trace.samples = std::move(*scanned);
    } else {
        const JsonValue* samples = JsonValue::FindMember(root, "samples");
        const std::vector<JsonValue>* elements = samples != nullptr ? samples->AsArray() : nullptr;
        if (elements == nullptr || !typesOk) {
            return TraceRefusal(FlightTraceLoadStatus::invalid,
                                "The trace header or sample list has an invalid type.");
        }
        trace.samples.resize(elements->size());
        for (std::size_t i = 0; i < elements->size(); ++i) {
            if (!ReadTraceSample((*elements)[i], trace.samples[i], typesOk)) {
                return TraceRefusal(FlightTraceLoadStatus::invalid,
                                    "A trace sample contains an invalid value.");
            }
        }
    }
    // The last gate for both routes. Only a trace that passes is moved into the result, which
    // keeps the rule that a trace is present exactly when the status is ok.
    if (std::optional<std::string> message = ValidateFlightTrace(trace)) {
        return TraceRefusal(FlightTraceLoadStatus::invalid, std::move(*message));
    }
    FlightTraceLoadResult result;
    result.status = FlightTraceLoadStatus::ok;
    result.trace = std::move(trace);
    return result;
}

// The document as the compact writer lays it out: the header members, then "samples" last.
// The header is read as a tree, the samples straight from the text. Empty unless the whole
// document is valid JSON within the limits and reads exactly as the tree reader would read it.
std::optional<FlightTraceLoadResult> ParseCompactFlightTrace(std::string_view document) {
    constexpr std::string_view kSamplesMember = ",\"samples\":";
    // Outside strings a quote is never escaped, so the first match is the root's member or
    // the document is refused by one of the checks below.
    const std::size_t at = document.find(kSamplesMember);
    // Empty means undecided, not invalid: the caller then hands the whole document to the tree
    // parser, which words any refusal.
    if (at == std::string_view::npos) return std::nullopt;
    // The head is the text before the match with a closing brace put back, a document of its own:
    // {"version":1,"samples":[]} gives {"version":1}.
    std::string head;
    head.reserve(at + 1);
    head.append(document.substr(0, at));
    head.push_back('}');
    // A match inside a nested object fails here, because one brace does not close the head:
    // {"a":{"b":1,"samples":[]}} gives {"a":{"b":1}.
    const JsonParseResult parsed = ParseJson(head, kFlightTraceJsonLimits);
    const std::vector<JsonMember>* root = parsed.value ? parsed.value->AsObject() : nullptr;
    // An empty head would put a comma straight after the root's brace.
    if (root == nullptr || root->empty() ||
        root->size() + 1 > kFlightTraceJsonLimits.maxObjectMembers ||
        JsonValue::FindMember(*root, "samples") != nullptr) {
        // The size test adds 1 for the samples member cut from the head, since a head exactly at
        // the limit goes over it with that member. A second samples member is also left to the
        // tree parser.
        return std::nullopt;
    }
    const std::uint64_t headValues = CountJsonValues(*parsed.value);
    // The value limit covers the whole document, so the scan may use only what the head left over:
    // with 40 values in the head, 2'100'000 - 40 = 2'099'960. An equal count is turned away too,
    // because the samples array is itself a value and needs one.
    if (headValues >= kFlightTraceJsonLimits.maxValues) return std::nullopt;
    std::optional<std::vector<FlightTraceSample>> samples =
        ScanCompactTraceSamples(document.substr(at + kSamplesMember.size()), kFlightTraceJsonLimits,
                                kFlightTraceJsonLimits.maxValues - headValues);
    if (!samples) return std::nullopt;
    // From here the answer is final, refusals included; the tree parser is not tried afterwards.
    return ReadTraceRoot(*root, std::move(samples));
}

// The array under `key`, one element read by `read` each; absent gives an empty list, and a
// value or element of the wrong type clears `typesOk` and gives an empty list.
template <typename Element, typename Read>
std::vector<Element> ReadTraceArray(const std::vector<JsonMember>& object, std::string_view key,
                                    bool& typesOk, Read&& read) {
    std::vector<Element> result;
    const JsonValue* value = JsonValue::FindMember(object, key);
    // Missing leaves the flag alone. A member that is present must be an array, so null is not
    // accepted in place of a list.
    if (value == nullptr) return result;
    const std::vector<JsonValue>* elements = value->AsArray();
    if (elements == nullptr) {
        typesOk = false;
        return result;
    }
    result.reserve(elements->size());
    for (const JsonValue& element : *elements) {
        std::optional<Element> item = read(element);
        if (!item) {
            typesOk = false;
            // The elements read so far are dropped as well: leaving out just the bad one would
            // shift the later ones to other indexes.
            return {};
        }
        result.push_back(std::move(*item));
    }
    return result;
}

}  // namespace

// Writes t first and then the table's members in order. Absent readings keep their key, with null
// as the value.
void WriteFlightTraceSampleJson(JsonWriter& writer, const FlightTraceSample& sample) {
    writer.BeginObject();
    // A trace that passed validation always has a finite t; any other gets null rather than
    // an exception, and the reader refuses it.
    writer.Key("t");
    WriteTraceOptional(writer, sample.t);
    for (const FlightTraceSampleMember& member : kFlightTraceSampleMembers) {
        if (member.series != nullptr) {
            WriteTraceSeries(writer, member.key, sample.*member.series);
        } else {
            writer.Key(member.key);
            WriteTraceOptional(writer, sample.*member.reading);
        }
    }
    writer.EndObject();
}

// Takes the parts separately, so a caller needs no assembled FlightTrace. The samples must stay
// the last member: ParseCompactFlightTrace takes the text before them as the whole header, so a
// member written after them would not be in the head it reads.
void WriteFlightTraceJson(JsonWriter& writer, std::uint32_t version, std::string_view recordedAt,
                          const FlightTraceHeader& header,
                          const std::vector<FlightTraceSample>& samples) {
    writer.BeginObject();
    writer.UIntMember("version", version);
    writer.StringMember("recordedAt", recordedAt);
    writer.StringMember("sourcePlatform", header.sourcePlatform);
    writer.StringMember("machine", header.machine);
    writer.UIntMember("performanceCoreCount", header.performanceCoreCount);
    writer.UIntMember("efficiencyCoreCount", header.efficiencyCoreCount);
    writer.Key("gpuCoreCount");
    // Absent is written as null, not 0, so an unknown core count stays distinct from a count of
    // none.
    if (header.gpuCoreCount) {
        writer.UInt(*header.gpuCoreCount);
    } else {
        writer.Null();
    }
    for (const TraceNameList& list : kTraceNameLists) {
        WriteTraceNames(writer, list.key, header.*list.names);
    }
    writer.StringMember("npuDetail", header.npuDetail);
    writer.BoolMember("npuActiveResidency", header.npuActiveResidency);
    writer.Key("memoryTotalBytes");
    WriteTraceOptional(writer, header.memoryTotalBytes);
    writer.Key("samples");
    writer.BeginArray();
    for (const FlightTraceSample& sample : samples) WriteFlightTraceSampleJson(writer, sample);
    writer.EndArray();
    writer.EndObject();
}

// Does not validate: SaveFlightTrace does so before the call and checks the length of the text
// after it.
std::string SerializeFlightTrace(const FlightTrace& trace) {
    // The compact style matters for reading, since ParseCompactFlightTrace looks for the samples
    // member without any spaces.
    JsonWriter writer(JsonWriterStyle::compact, false);
    // For 100 samples this asks for 100 * 768 + 2'048 = 78'848 bytes.
    writer.Reserve(trace.samples.size() * kTraceBytesPerSampleGuess + kTraceBytesForHeaderGuess);
    WriteFlightTraceJson(writer, trace.version, trace.recordedAt, trace.header, trace.samples);
    return writer.Finish();
}

// Builds a failed result. The trace stays empty, so ok must not be passed as the status.
FlightTraceLoadResult TraceRefusal(FlightTraceLoadStatus status, std::string message) {
    FlightTraceLoadResult result;
    result.status = status;
    result.message = std::move(message);
    return result;
}

// A missing member and one of the wrong type both give empty text and set no flag, so a caller
// that depends on the member must test the text, as ReadTraceRoot does with the platform.
std::string ReadTraceString(const std::vector<JsonMember>& object, std::string_view key) {
    const JsonValue* value = JsonValue::FindMember(object, key);
    const std::string* text = value != nullptr ? value->AsString() : nullptr;
    return text != nullptr ? *text : std::string();
}

std::vector<std::string> ReadTraceStringArray(const std::vector<JsonMember>& object,
                                              std::string_view key, bool& typesOk) {
    return ReadTraceArray<std::string>(object, key, typesOk,
                                       [](const JsonValue& element) -> std::optional<std::string> {
                                           const std::string* text = element.AsString();
                                           // A null element counts as a wrong type here, unlike in
                                           // a number array.
                                           if (text == nullptr) return std::nullopt;
                                           return *text;
                                       });
}

// A null element is a gap in the series, kept as an empty number.
std::vector<std::optional<double>> ReadTraceNumberArray(const std::vector<JsonMember>& object,
                                                        std::string_view key, bool& typesOk) {
    return ReadTraceArray<std::optional<double>>(
        object, key, typesOk, [](const JsonValue& element) -> std::optional<std::optional<double>> {
            // The outer optional says whether the element was readable, the inner one whether it
            // holds a reading. So [1,null,3] gives three entries with the middle one empty, while
            // [1,"x"] gives an empty list and a cleared flag.
            if (element.IsNull()) return std::optional<double>{};
            const std::optional<double> number = ReadTraceNumber(element);
            if (!number) return std::nullopt;
            return number;
        });
}

std::optional<double> ReadTraceNumber(const JsonValue& value) { return JsonNumberOf(&value); }

// Works from the number's own text instead of a double, which would round a count such as
// 9'007'199'254'740'993 to an even neighbour.
std::optional<std::uint64_t> ReadTraceUnsigned(const JsonValue& value) {
    const std::string* text = value.AsNumber();
    return text != nullptr ? ParseUnsignedDecimal(*text) : std::nullopt;
}

FlightTraceLoadResult ParseFlightTrace(const char* text, std::size_t length) {
    if (length > kFlightTraceMaxBytes) {
        return TraceRefusal(FlightTraceLoadStatus::tooLarge, "The selected trace is too large.");
    }
    // With length 0 the given pointer is not used, so it may be null.
    const std::string_view document(length == 0 ? "" : text, length);
    if (std::optional<FlightTraceLoadResult> compact = ParseCompactFlightTrace(document)) {
        return std::move(*compact);
    }
    return ParseFlightTraceTree(document);
}

// Reads a document in whatever layout valid JSON allows, such as with spaces or with the samples
// before other members. The size test is repeated so that it also holds for a direct caller.
FlightTraceLoadResult ParseFlightTraceTree(std::string_view document) {
    if (document.size() > kFlightTraceMaxBytes) {
        return TraceRefusal(FlightTraceLoadStatus::tooLarge, "The selected trace is too large.");
    }
    JsonParseResult parsed = ParseJson(document, kFlightTraceJsonLimits);
    if (!parsed.value) {
        return TraceRefusal(FlightTraceLoadStatus::invalid,
                            "The trace is not valid JSON: " + parsed.message);
    }
    const std::vector<JsonMember>* root = parsed.value->AsObject();
    if (root == nullptr) {
        return TraceRefusal(FlightTraceLoadStatus::invalid,
                            "The trace root must be a JSON object.");
    }
    // The root points into the parsed value, which must therefore outlive this call. Passing no
    // scanned samples makes the reader take them from the root's own member.
    return ReadTraceRoot(*root, std::nullopt);
}

}  // namespace kavo::core
