/*
 * Turns disk scan summaries and snapshots into compact JSON and reads them back. A parse first
 * builds the whole JSON tree, then copies members into the record one at a time; the first one
 * that does not fit ends it, with the reason in the optional error text and no record returned.
 * Both kinds of document share the code for their common members, and a snapshot adds its counts,
 * folders and files. Categories are array indexes in memory and names in the text, with one table
 * serving both directions.
 */
#include "host/diskscan/disk_scan_documents.h"

#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

#include "core/json/json_reader.h"
#include "core/json/json_value.h"
#include "core/json/json_writer.h"
#include "host/diskscan/civil_date_time.h"

namespace kavo::host::diskscan {

namespace {

using Members = std::vector<core::JsonMember>;

// The upper bounds for whole numbers are all held as 64-bit unsigned values, so that WholeNumber
// can compare them with what it parsed before anything is narrowed.
constexpr std::uint64_t kMaxUInt64 = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t kMaxUInt32 = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();

// The order must match the values of DiskScanCategory, since indexes are cast to and from it. The
// names are also the stored text: after a rename, old totals under the former name would be
// skipped and old file entries refused.
constexpr const char* kCategoryNames[kDiskScanCategoryCount] = {
    "Media", "Documents", "Code", "Archives", "Applications", "System", "Other"};

// What one document may cost to read, whatever it holds.
core::JsonLimits DocumentLimits() {
    // The documents written here need far less than some of these limits: a snapshot nests three
    // deep (root, list, entry), and the largest 64-bit number has 20 digits.
    core::JsonLimits limits;
    limits.maxDepth = 8;
    limits.maxValues = 2097152;
    limits.maxArrayElements = 262144;
    limits.maxObjectMembers = 1024;
    limits.maxStringBytes = 1048576;
    limits.maxNumberChars = 32;
    return limits;
}

// Copies the name without escaping it, so the result suits error messages and not JSON output.
std::string Quoted(std::string_view name) {
    std::string text;
    text.reserve(name.size() + 2);
    text.push_back('"');
    text.append(name);
    text.push_back('"');
    return text;
}

// Returns false so that a reader can report and leave in one statement. A null `error` means that
// the caller does not want the reason.
bool Fail(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
    return false;
}

// The match is exact, including case. -1 stands for an unknown name, and each caller decides
// whether that is an error.
int CategoryIndex(std::string_view name) noexcept {
    for (int index = 0; index < kDiskScanCategoryCount; ++index) {
        if (name == kCategoryNames[index]) return index;
    }
    return -1;
}

// ---- reading ---------------------------------------------------------------------------

std::optional<std::uint64_t> WholeNumber(const core::JsonValue* value, std::uint64_t maximum) {
    // Null is accepted so that the result of FindMember can be passed straight in; a missing
    // member then fails like one of the wrong type.
    if (value == nullptr) return std::nullopt;
    // The number arrives as its text, so byte counts above 2^53 do not lose digits by passing
    // through a double.
    const std::string* text = value->AsNumber();
    if (text == nullptr) return std::nullopt;
    const std::optional<std::uint64_t> number = core::ParseUnsignedDecimal(*text);
    if (!number || *number > maximum) return std::nullopt;
    return number;
}

bool ReadString(const Members& members, std::string_view name, std::string& out,
                std::string* error) {
    const core::JsonValue* value = core::JsonValue::FindMember(members, name);
    const std::string* text = value != nullptr ? value->AsString() : nullptr;
    // `out` keeps its former value on failure, since the text is copied only after this check.
    if (text == nullptr) return Fail(error, Quoted(name) + " is missing or not a string");
    out = *text;
    return true;
}

template <typename Number>
bool ReadWholeNumber(const Members& members, std::string_view name, std::uint64_t maximum,
                     Number& out, std::string* error) {
    const std::optional<std::uint64_t> number =
        WholeNumber(core::JsonValue::FindMember(members, name), maximum);
    if (!number) return Fail(error, Quoted(name) + " is missing or not a whole number in range");
    // The cast loses nothing as long as the caller's maximum fits the type of `out`; a new caller
    // has to choose the two together.
    out = static_cast<Number>(*number);
    return true;
}

// Does no bounds check: the caller must know that `position + count` lies within the text. The
// callers here read two or four digits, which an int holds easily.
std::optional<int> Digits(std::string_view text, std::size_t position, std::size_t count) {
    int value = 0;
    for (std::size_t index = position; index < position + count; ++index) {
        const char c = text[index];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The zone suffix "Z" or "+hh:mm" / "-hh:mm" as an offset east of UTC in seconds.
std::optional<std::int64_t> ZoneOffset(std::string_view zone) {
    if (zone == "Z") return 0;
    // The length is tested first, which makes the indexing after it valid. Forms such as "+0200",
    // "+02" or a lowercase "z" are refused.
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':') {
        return std::nullopt;
    }
    const std::optional<int> hours = Digits(zone, 1, 2);
    const std::optional<int> minutes = Digits(zone, 4, 2);
    if (!hours || !minutes || *hours > 23 || *minutes >= 60) return std::nullopt;
    // "+02:30" gives 2 * 3600 + 30 * 60 = 9000, and "-02:30" gives -9000.
    const std::int64_t offset = std::int64_t{*hours} * 3600 + std::int64_t{*minutes} * 60;
    return zone[0] == '+' ? offset : -offset;
}

std::optional<std::int64_t> ParseIsoDate(std::string_view text) {
    // The fixed layout "YYYY-MM-DDThh:mm:ss" takes 19 characters. Testing the length first keeps
    // the indexing here and the Digits calls below within the text.
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const std::optional<int> year = Digits(text, 0, 4);
    const std::optional<int> month = Digits(text, 5, 2);
    const std::optional<int> day = Digits(text, 8, 2);
    const std::optional<int> hour = Digits(text, 11, 2);
    const std::optional<int> minute = Digits(text, 14, 2);
    const std::optional<int> second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    const CivilDateTime civil{*year, *month, *day, *hour, *minute, *second};
    // Digits alone would let 2023-02-29 or hour 24 through, and DaysFromCivil would turn such a
    // date into another day without complaint.
    if (!civil.IsValid()) return std::nullopt;

    std::string_view rest = text.substr(19);
    if (!rest.empty() && rest.front() == '.') {
        // Counting starts at 1 for the point itself. In ".250Z" it ends at 4 and leaves "Z", while
        // a point with no digit after it stays at 1 and is refused.
        std::size_t digits = 1;
        while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
        if (digits == 1) return std::nullopt;
        rest.remove_prefix(digits);  // fractions of a second are dropped
    }
    // A zone is required: with nothing left after the seconds, ZoneOffset gets an empty text and
    // refuses it.
    const std::optional<std::int64_t> offset = ZoneOffset(rest);
    if (!offset) return std::nullopt;
    const std::int64_t local = DaysFromCivil(civil.year, civil.month, civil.day) * 86400 +
                               std::int64_t{civil.hour} * 3600 + civil.minute * 60 + civil.second;
    // The offset is subtracted because local time east of UTC runs ahead.
    // 1970-01-01T12:00:00+02:00 is 43200 - 7200 = 36000, which is 10:00 UTC.
    return local - *offset;
}

bool ReadDate(const Members& members, std::string_view name, std::int64_t& out,
              std::string* error) {
    std::string text;
    // ReadString has already set the error for a missing member or a wrong type, so it is not
    // replaced here.
    if (!ReadString(members, name, text, error)) return false;
    const std::optional<std::int64_t> seconds = ParseIsoDate(text);
    if (!seconds) return Fail(error, Quoted(name) + " is not an ISO-8601 date");
    out = *seconds;
    return true;
}

bool ReadCategoryTotals(const Members& members, std::string_view name, bool required,
                        DiskScanCategoryTotals& totals, std::string* error) {
    // Clearing first means that a category the object does not list ends up as 0, and so do all of
    // them when an optional object is absent.
    totals.fill(0);
    const core::JsonValue* value = core::JsonValue::FindMember(members, name);
    // Optional covers absence only; a member that is present with another type still fails below.
    if (value == nullptr && !required) return true;
    const Members* object = value != nullptr ? value->AsObject() : nullptr;
    if (object == nullptr) return Fail(error, Quoted(name) + " is missing or not an object");
    for (const core::JsonMember& member : *object) {
        const int index = CategoryIndex(member.key);
        if (index < 0) continue;  // totals of categories a later version may add
        const std::optional<std::uint64_t> total = WholeNumber(&member.value, kMaxUInt64);
        if (!total) {
            return Fail(error, Quoted(name) + " holds a value for " + Quoted(member.key) +
                                   " that is not a whole number");
        }
        totals[static_cast<std::size_t>(index)] = *total;
    }
    return true;
}

bool ReadFolderEntry(const core::JsonValue& element, DiskScanFolderEntry& entry,
                     std::string* error) {
    const Members* members = element.AsObject();
    if (members == nullptr) return Fail(error, "a folder entry is not an object");
    // Collects the member's own message, so that the entry's prefix can be put before it even when
    // the caller passed no `error`.
    std::string inner;
    if (!ReadString(*members, "name", entry.name, &inner) ||
        !ReadString(*members, "path", entry.path, &inner) ||
        !ReadWholeNumber(*members, "bytes", kMaxUInt64, entry.bytes, &inner) ||
        !ReadWholeNumber(*members, "fileCount", kMaxUInt32, entry.fileCount, &inner) ||
        !ReadWholeNumber(*members, "depth", kMaxInt32, entry.depth, &inner)) {
        // The chain above stops at the first bad member, so `inner` names exactly that one. The
        // "id" that the writer adds is not read, as it only repeats the path.
        return Fail(error, "a folder entry is malformed: " + inner);
    }
    return true;
}

bool ReadFileEntry(const core::JsonValue& element, DiskScanFileEntry& entry, std::string* error) {
    const Members* members = element.AsObject();
    if (members == nullptr) return Fail(error, "a file entry is not an object");
    std::string inner;
    std::string category;
    if (!ReadString(*members, "name", entry.name, &inner) ||
        !ReadString(*members, "path", entry.path, &inner) ||
        !ReadWholeNumber(*members, "bytes", kMaxUInt64, entry.bytes, &inner) ||
        !ReadString(*members, "category", category, &inner)) {
        return Fail(error, "a file entry is malformed: " + inner);
    }
    const int index = CategoryIndex(category);
    // Stricter than the totals, where unknown names are skipped: a file has a single category, and
    // an unknown one fails the entry and with it the whole snapshot.
    if (index < 0)
        return Fail(error, "a file entry names the unknown category " + Quoted(category));
    entry.category = static_cast<DiskScanCategory>(index);
    return true;
}

// Reads an array by handing each element to `readEntry` along with a new, default-made entry to
// fill. An absent array gives an empty list if it is not required.
template <typename Entry, typename ReadEntry>
bool ReadEntries(const Members& members, std::string_view name, bool required,
                 std::vector<Entry>& entries, ReadEntry readEntry, std::string* error) {
    entries.clear();
    const core::JsonValue* value = core::JsonValue::FindMember(members, name);
    if (value == nullptr && !required) return true;
    const std::vector<core::JsonValue>* elements = value != nullptr ? value->AsArray() : nullptr;
    if (elements == nullptr) return Fail(error, Quoted(name) + " is missing or not an array");
    // The count comes from the array already parsed, so one allocation holds all entries.
    entries.reserve(elements->size());
    for (const core::JsonValue& element : *elements) {
        Entry& entry = entries.emplace_back();
        // A failure leaves the list with a partly filled last entry; ParseDiskScanSnapshot then
        // drops the whole record, so no caller receives it.
        if (!readEntry(element, entry, error)) return false;
    }
    return true;
}

// The root object of a document, kept alive by `root`.
const Members* ReadDocument(std::string_view text, std::optional<core::JsonValue>& root,
                            std::string* error) {
    core::JsonParseResult parsed = core::ParseJson(text, DocumentLimits());
    if (!parsed.value) {
        Fail(error, "invalid JSON: " + parsed.message);
        return nullptr;
    }
    // The tree moves to the caller's variable before the pointer is taken, because `parsed` ends
    // with this function and a pointer into it would dangle.
    root = std::move(parsed.value);
    const Members* members = root->AsObject();
    // The pointer is returned in either case, so null tells the caller that `error` has been set.
    if (members == nullptr) Fail(error, "the document is not a JSON object");
    return members;
}

// The members a summary and a snapshot share, in the order they are checked.
bool ReadSummaryMembers(const Members& members, DiskScanSummary& record, std::string* error) {
    if (!ReadString(members, "id", record.id, error)) return false;
    // The form of the id is checked before the other members are read, so a document with several
    // faults reports the id first.
    if (!IsDiskScanId(record.id)) return Fail(error, "\"id\" is not a UUID");
    if (!ReadString(members, "rootPath", record.rootPath, error) ||
        !ReadDate(members, "started", record.started, error) ||
        !ReadDate(members, "finished", record.finished, error) ||
        !ReadWholeNumber(members, "totalBytes", kMaxUInt64, record.totalBytes, error) ||
        !ReadWholeNumber(members, "fileCount", kMaxUInt64, record.fileCount, error) ||
        !ReadCategoryTotals(members, "categoryBytes", true, record.categoryBytes, error)) {
        return false;
    }
    // Set to 0 before the lookup, because the writer leaves this member out when the count is 0. A
    // member that is present must still be a valid number.
    record.unreadableCount = 0;
    if (core::JsonValue::FindMember(members, "unreadableCount") == nullptr) return true;
    return ReadWholeNumber(members, "unreadableCount", kMaxUInt64, record.unreadableCount, error);
}

// ---- writing ---------------------------------------------------------------------------

void WriteCategoryTotals(core::JsonWriter& writer, std::string_view name,
                         const DiskScanCategoryTotals& totals) {
    writer.Key(name);
    writer.BeginObject();
    // Each category is written, zeros included, so the object has the same keys in every document.
    for (int index = 0; index < kDiskScanCategoryCount; ++index) {
        writer.UIntMember(kCategoryNames[index], totals[static_cast<std::size_t>(index)]);
    }
    writer.EndObject();
}

// Writes members only; the caller opens and closes the object around them. The unreadable count is
// left to the caller, since a snapshot places its category counts before it.
void WriteSummaryMembers(core::JsonWriter& writer, const DiskScanSummary& record) {
    writer.StringMember("id", record.id);
    writer.StringMember("rootPath", record.rootPath);
    writer.StringMember("started", FormatIso8601Utc(record.started));
    writer.StringMember("finished", FormatIso8601Utc(record.finished));
    writer.UIntMember("totalBytes", record.totalBytes);
    writer.UIntMember("fileCount", record.fileCount);
    WriteCategoryTotals(writer, "categoryBytes", record.categoryBytes);
}

void WriteUnreadableCount(core::JsonWriter& writer, std::uint64_t count) {
    // Pairs with ReadSummaryMembers, which takes an absent member as 0.
    if (count == 0) return;
    writer.UIntMember("unreadableCount", count);
}

// Name, path and bytes, after the entry's id (its path once more, for readers that key by it).
template <typename Entry>
void WriteEntryHead(core::JsonWriter& writer, const Entry& entry) {
    // The object stays open on return, so that the caller can add the members of its own kind of
    // entry; it must then call EndObject.
    writer.BeginObject();
    writer.StringMember("id", entry.path);
    writer.StringMember("name", entry.name);
    writer.StringMember("path", entry.path);
    writer.UIntMember("bytes", entry.bytes);
}

}  // namespace

const char* DiskScanCategoryName(DiskScanCategory category) noexcept {
    const auto index = static_cast<int>(category);
    // A value outside the table is given the name "Other" instead of reading past the array, and a
    // file written that way reads back in that category.
    if (index < 0 || index >= kDiskScanCategoryCount) return "Other";
    return kCategoryNames[index];
}

// The conversion to the return type copies just the summary part, so the folder and file lists are
// not duplicated.
DiskScanSummary SummaryOf(const DiskScanSnapshot& snapshot) { return snapshot; }

bool IsDiskScanId(std::string_view text) noexcept {
    // 32 hexadecimal digits and 4 hyphens, in groups of 8, 4, 4, 4 and 12. Either case is
    // accepted, and the version and variant digits are not examined.
    if (text.size() != 36) return false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char c = text[index];
        if (index == 8 || index == 13 || index == 18 || index == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

std::string FormatIso8601Utc(std::int64_t unixSeconds) {
    const CivilDateTime civil = CivilFromUnixSeconds(unixSeconds);
    // Large enough for any input: 64-bit seconds reach years of at most 12 digits, so a sign, the
    // year and the 16 characters after it take 29, plus the terminating zero.
    char text[48];
    // Years 0 to 9999 come out as exactly four digits, the width that ParseIsoDate reads.
    const int length = std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02dZ",
                                     static_cast<long long>(civil.year), civil.month, civil.day,
                                     civil.hour, civil.minute, civil.second);
    // snprintf returns a negative number on failure, which gives an empty string here instead of a
    // huge length.
    return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::string SerializeDiskScanSummary(const DiskScanSummary& summary) {
    core::JsonWriter writer(core::JsonWriterStyle::compact, false);
    writer.Reserve(512);
    writer.BeginObject();
    WriteSummaryMembers(writer, summary);
    WriteUnreadableCount(writer, summary.unreadableCount);
    writer.EndObject();
    return writer.Finish();
}

std::string SerializeDiskScanSnapshot(const DiskScanSnapshot& snapshot) {
    core::JsonWriter writer(core::JsonWriterStyle::compact, false);
    // An estimate of 192 bytes per entry, so that a long list does not make the buffer grow again
    // and again: 10 entries reserve 2432 bytes.
    writer.Reserve(192 * (snapshot.folders.size() + snapshot.files.size()) + 512);
    writer.BeginObject();
    WriteSummaryMembers(writer, snapshot);
    WriteCategoryTotals(writer, "categoryCounts", snapshot.categoryCounts);
    WriteUnreadableCount(writer, snapshot.unreadableCount);
    writer.Key("folders");
    writer.BeginArray();
    for (const DiskScanFolderEntry& folder : snapshot.folders) {
        WriteEntryHead(writer, folder);
        writer.UIntMember("fileCount", folder.fileCount);
        // Written as a signed number, but ReadFolderEntry accepts only 0 and above, so a negative
        // depth would not read back.
        writer.IntMember("depth", folder.depth);
        writer.EndObject();
    }
    writer.EndArray();
    writer.Key("files");
    writer.BeginArray();
    for (const DiskScanFileEntry& file : snapshot.files) {
        WriteEntryHead(writer, file);
        writer.StringMember("category", DiskScanCategoryName(file.category));
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return writer.Finish();
}

std::optional<DiskScanSummary> ParseDiskScanSummary(std::string_view text, std::string* error) {
    // Has to outlive `members`, which points into it. The record receives copies, so it stays
    // valid after the tree is gone.
    std::optional<core::JsonValue> root;
    const Members* members = ReadDocument(text, root, error);
    if (members == nullptr) return std::nullopt;
    DiskScanSummary summary;
    if (!ReadSummaryMembers(*members, summary, error)) return std::nullopt;
    return summary;
}

std::optional<DiskScanSnapshot> ParseDiskScanSnapshot(std::string_view text, std::string* error) {
    std::optional<core::JsonValue> root;
    const Members* members = ReadDocument(text, root, error);
    if (members == nullptr) return std::nullopt;
    DiskScanSnapshot snapshot;
    // Evaluation stops at the first failure, so the order here decides which error is reported.
    // Folders must be present, while a document without category counts or files still parses,
    // with zeros and an empty list.
    if (!ReadSummaryMembers(*members, snapshot, error) ||
        !ReadCategoryTotals(*members, "categoryCounts", false, snapshot.categoryCounts, error) ||
        !ReadEntries(*members, "folders", true, snapshot.folders, ReadFolderEntry, error) ||
        !ReadEntries(*members, "files", false, snapshot.files, ReadFileEntry, error)) {
        return std::nullopt;
    }
    return snapshot;
}

}  // namespace kavo::host::diskscan
