#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/model/device_snapshot.h"
#include "core/model/enumerations.h"
#include "core/model/observed_value.h"
#include "host/linux_client/format/value_texts.h"

// The rows of the System Info page and how one snapshot figure becomes a row or none. A figure
// is shown when its status carries a value and the value is there (and finite, for doubles);
// other statuses leave the row out. Captions are untranslated source texts, marked with
// QT_TRANSLATE_NOOP("SystemInfoCatalog", ...) where they are written and translated here in that
// context; a stale value gets the stale mark.
namespace kavo::host::linux_client {

// One fact of the page; a row that only groups others has an empty value.
struct SystemInfoRow {
    QString caption;
    QString value;
    std::vector<SystemInfoRow> children;
};

using SystemInfoRows = std::vector<SystemInfoRow>;

// Appends (caption, value) as given, both already translated; an empty value adds nothing.
void AppendSystemInfoRow(SystemInfoRows& rows, const QString& caption, const QString& value);

void AppendTextRow(SystemInfoRows& rows, const char* caption,
                   const core::ObservedValue<std::string>& figure);
void AppendYesNoRow(SystemInfoRows& rows, const char* caption,
                    const core::ObservedValue<bool>& figure);
void AppendCountRow(SystemInfoRows& rows, const char* caption,
                    const core::ObservedValue<std::uint64_t>& figure);
// Always a row, 0 included; no status and no stale mark.
void AppendPlainCountRow(SystemInfoRows& rows, const char* caption, std::uint64_t count);
void AppendBytesRow(SystemInfoRows& rows, const char* caption,
                    const core::ObservedValue<std::uint64_t>& figure);
void AppendPercentRow(SystemInfoRows& rows, const char* caption,
                      const core::ObservedValue<double>& figure);
void AppendFrequencyRow(SystemInfoRows& rows, const char* caption,
                        const core::ObservedValue<std::uint64_t>& figure);
void AppendWattsRow(SystemInfoRows& rows, const char* caption,
                    const core::ObservedValue<double>& figure);
// Follows the user's network unit: bits or bytes per second.
void AppendThroughputRow(SystemInfoRows& rows, const char* caption,
                         const core::ObservedValue<double>& figure);
// Two decimals, no unit; the caption comes translated.
void AppendFixedDecimalRow(SystemInfoRows& rows, const QString& caption,
                           const core::ObservedValue<double>& figure);

// The rule every figure row here follows, for a caption that comes translated: the value
// through `format`, with the stale mark, for a figure that may be shown; no row otherwise.
template <typename T, typename Format>
void AppendFormattedRow(SystemInfoRows& rows, const QString& caption,
                        const core::ObservedValue<T>& figure, Format format) {
    if (std::optional<QString> text = ShownFigureText(figure, format))
        AppendSystemInfoRow(rows, caption, *text);
}

// The value text of an activity row whose figure has no value: "Unavailable" for a failed figure,
// a dash for a pending one, empty (no row) for any other status or without showGaps.
QString ActivityGapText(core::ObservedValueStatus status, bool showGaps);

// Activity figures of disks and interfaces: with showGaps, a figure that is not yet known or
// failed for now still gets a row that says so.
template <typename T, typename Format>
void AppendActivityRow(SystemInfoRows& rows, const QString& caption,
                       const core::ObservedValue<T>& figure, Format format, bool showGaps) {
    if (core::ShownValue(figure)) return AppendFormattedRow(rows, caption, figure, format);
    AppendSystemInfoRow(rows, caption, ActivityGapText(figure.status, showGaps));
}
void AppendActivityBytesRow(SystemInfoRows& rows, const char* caption,
                            const core::ObservedValue<std::uint64_t>& figure, bool showGaps);
void AppendActivityRateRow(SystemInfoRows& rows, const char* caption,
                           const core::ObservedValue<double>& figure, bool showGaps);

// What the user can do about a failure of this class, translated; empty for unclassified.
QString FailureActionText(core::FailureClass failureClass);

// "Affects", "Action" (what to do about the failure class) and "Reference"; empty texts and
// unclassified failures leave their rows out.
void AppendRemedyRows(SystemInfoRows& rows, core::FailureClass failureClass,
                      const std::string& affects, const std::string& reference);

// One heading per device of `kind` that the builder gives at least one row, captioned by the
// device's name, else its id, else the fallback caption.
void AppendDeviceRows(SystemInfoRows& rows, const std::vector<core::DeviceSnapshot>& devices,
                      core::DeviceKind kind, const char* fallbackCaption,
                      const std::function<SystemInfoRows(const core::DeviceSnapshot&)>& builder);

}  // namespace kavo::host::linux_client
