#include "core/benchmark/benchmark_history.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/json/json_object_array.h"
#include "core/json/json_reader.h"
#include "core/json/json_writer.h"

namespace kavo::core {
namespace {

constexpr std::array<std::string_view, kBenchmarkCategoryCount> kCategoryKeys = {
    "CPU", "GPU", "Disk", "Internet"};

std::size_t CategorySlot(BenchmarkCategory category) {
    return category < kBenchmarkCategoryCount ? std::size_t(category) : 0;
}

std::optional<double> NumberMember(const std::vector<JsonMember>& members, std::string_view key) {
    return JsonNumberOf(JsonValue::FindMember(members, key));
}

std::optional<BenchmarkHistoryEntry> ReadRun(const JsonValue& element) {
    const std::vector<JsonMember>* members = element.AsObject();
    if (!members) return std::nullopt;
    const std::optional<double> recordedAt = NumberMember(*members, "recordedAt");
    const std::optional<double> left = NumberMember(*members, "left");
    const std::optional<double> right = NumberMember(*members, "right");
    if (!recordedAt || !left || !right) return std::nullopt;
    if (std::floor(*recordedAt) != *recordedAt || *recordedAt < 0 ||
        *recordedAt > double(kBenchmarkLatestRecordedAt))
        return std::nullopt;
    BenchmarkHistoryEntry entry;
    entry.recordedAt = static_cast<std::int64_t>(*recordedAt);
    entry.left = *left;
    entry.right = *right;
    const JsonValue* note = JsonValue::FindMember(*members, "note");
    if (const std::string* text = note ? note->AsString() : nullptr) entry.note = *text;
    TruncateBenchmarkNote(entry.note);
    return entry;
}

void KeepNewest(BenchmarkRunList& runs) {
    if (runs.size() > kBenchmarkRunsKept)
        runs.erase(runs.begin() + std::ptrdiff_t(kBenchmarkRunsKept), runs.end());
}

}  // namespace

std::string_view BenchmarkCategoryKey(BenchmarkCategory category) {
    return kCategoryKeys[CategorySlot(category)];
}

const BenchmarkRunList& BenchmarkHistory::Runs(BenchmarkCategory category) const {
    return lists[CategorySlot(category)];
}

BenchmarkRunList& BenchmarkHistory::Runs(BenchmarkCategory category) {
    return lists[CategorySlot(category)];
}

BenchmarkHistory ParseBenchmarkHistory(std::string_view text) {
    BenchmarkHistory history;
    if (text.size() > kBenchmarkHistoryMaxBytes) return history;
    const JsonParseResult parsed = ParseJson(text);
    const std::vector<JsonMember>* root = parsed.value ? parsed.value->AsObject() : nullptr;
    if (!root) return history;
    for (std::size_t slot = 0; slot < kBenchmarkCategoryCount; ++slot) {
        const JsonValue* member = JsonValue::FindMember(*root, kCategoryKeys[slot]);
        const std::vector<JsonValue>* runs = member ? member->AsArray() : nullptr;
        if (!runs) continue;
        BenchmarkRunList& list = history.lists[slot];
        list.reserve(runs->size());
        for (const JsonValue& element : *runs)
            if (std::optional<BenchmarkHistoryEntry> entry = ReadRun(element))
                list.push_back(std::move(*entry));
        OrderBenchmarkRuns(list);
    }
    return history;
}

std::string SerializeBenchmarkHistory(const BenchmarkHistory& history) {
    JsonWriter writer;
    writer.BeginObject();
    for (std::size_t slot = 0; slot < kBenchmarkCategoryCount; ++slot) {
        WriteObjectArrayMember(writer, kCategoryKeys[slot], history.lists[slot],
                               [&](const BenchmarkHistoryEntry& run) {
                                   writer.IntMember("recordedAt", run.recordedAt);
                                   writer.DoubleMember("left", run.left);
                                   writer.DoubleMember("right", run.right);
                                   writer.StringMember("note", run.note);
                               });
    }
    writer.EndObject();
    return writer.Finish();
}

void InsertBenchmarkRun(BenchmarkHistory& history, BenchmarkCategory category,
                        BenchmarkHistoryEntry entry) {
    TruncateBenchmarkNote(entry.note);
    BenchmarkRunList& runs = history.Runs(category);
    // The list is already newest first, so the place is found without sorting.
    const auto place = std::find_if(
        runs.begin(), runs.end(),
        [&](const BenchmarkHistoryEntry& run) { return run.recordedAt <= entry.recordedAt; });
    runs.insert(place, std::move(entry));
    KeepNewest(runs);
}

void SetBenchmarkRunNote(BenchmarkHistory& history, BenchmarkCategory category, std::size_t index,
                         std::string note) {
    BenchmarkRunList& runs = history.Runs(category);
    if (index >= runs.size()) return;
    TruncateBenchmarkNote(note);
    runs[index].note = std::move(note);
}

void EraseBenchmarkRun(BenchmarkHistory& history, BenchmarkCategory category, std::size_t index) {
    BenchmarkRunList& runs = history.Runs(category);
    if (index < runs.size()) runs.erase(runs.begin() + std::ptrdiff_t(index));
}

void ClearBenchmarkRuns(BenchmarkHistory& history, BenchmarkCategory category) {
    history.Runs(category).clear();
}

void OrderBenchmarkRuns(BenchmarkRunList& runs) {
    std::stable_sort(runs.begin(), runs.end(),
                     [](const BenchmarkHistoryEntry& a, const BenchmarkHistoryEntry& b) {
                         return a.recordedAt > b.recordedAt;
                     });
    KeepNewest(runs);
}

void TruncateBenchmarkNote(std::string& note) {
    std::size_t counted = 0;
    for (std::size_t i = 0; i < note.size(); ++i) {
        const auto byte = static_cast<unsigned char>(note[i]);
        if (byte >= 0x80 && byte <= 0xBF) continue;
        if (++counted > kBenchmarkNoteCodePoints) {
            note.resize(i);
            return;
        }
    }
}

std::string QuoteCsvField(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.push_back('"');
    for (const char c : text) {
        quoted.push_back(c);
        if (c == '"') quoted.push_back('"');
    }
    quoted.push_back('"');
    return quoted;
}

}  // namespace kavo::core
