/*
 * Turns observed figures into caption and value rows of a nested list. The typed functions pick a
 * text format and go through AppendFormattedRow or AppendActivityRow, which both end in
 * AppendSystemInfoRow, where an empty text is dropped. Figures without a value thus leave no row,
 * except that activity rows can show ActivityGapText instead. AppendDeviceRows adds a second level
 * by grouping the rows a builder makes under a device heading. The list belongs to the caller and
 * is appended to, so call order is row order.
 */
#include "host/linux_client/format/system_info_rows.h"

#include <QCoreApplication>
#include <cmath>
#include <type_traits>

#include "host/linux_client/format/number_text.h"
#include "host/linux_client/format/value_texts.h"

namespace kavo::host::linux_client {

using core::ObservedValue;
using core::ObservedValueStatus;

QString ActivityGapText(ObservedValueStatus status, bool showGaps) {
    if (!showGaps) return {};
    // These two states may still turn into a value, so they get a placeholder. A status such as
    // unsupported gives an empty text, and AppendSystemInfoRow then adds no row.
    if (status != ObservedValueStatus::notYetAvailable &&
        status != ObservedValueStatus::transientError)
        return {};
    // The status words carry this catalogue's context; the pending dash is never translated.
    if (status == ObservedValueStatus::transientError)
        return QCoreApplication::translate("SystemInfoCatalog", "Unavailable");
    return QString(QChar(0x2014));
}

void AppendSystemInfoRow(SystemInfoRows& rows, const QString& caption, const QString& value) {
    // The leaf rows of this file all pass this test, so an empty text is how callers say there is
    // nothing to show. A valid text figure that holds an empty string gets no row either.
    if (value.isEmpty()) return;
    rows.push_back({caption, value, {}});
}

void AppendTextRow(SystemInfoRows& rows, const char* caption,
                   const ObservedValue<std::string>& figure) {
    // The caption is a lookup key: it must match the source text marked for this context, or
    // translate returns it as it stands.
    AppendFormattedRow(rows, QCoreApplication::translate("SystemInfoCatalog", caption), figure,
                       [](const std::string& text) { return QString::fromStdString(text); });
}

void AppendYesNoRow(SystemInfoRows& rows, const char* caption, const ObservedValue<bool>& figure) {
    AppendFormattedRow(rows, QCoreApplication::translate("SystemInfoCatalog", caption), figure,
                       [](bool flag) {
                           return flag ? QCoreApplication::translate("SystemInfoCatalog", "Yes")
                                       : QCoreApplication::translate("SystemInfoCatalog", "No");
                       });
}

void AppendCountRow(SystemInfoRows& rows, const char* caption,
                    const ObservedValue<std::uint64_t>& figure) {
    AppendFormattedRow(rows, QCoreApplication::translate("SystemInfoCatalog", caption), figure,
                       [](std::uint64_t count) { return QString::number(count); });
}

void AppendPlainCountRow(SystemInfoRows& rows, const char* caption, std::uint64_t count) {
    // Zero becomes the text 0, which is not empty, so the row survives the test in
    // AppendSystemInfoRow.
    AppendSystemInfoRow(rows, QCoreApplication::translate("SystemInfoCatalog", caption),
                        QString::number(count));
}

void AppendBytesRow(SystemInfoRows& rows, const char* caption,
                    const ObservedValue<std::uint64_t>& figure) {
    AppendFormattedRow(rows, QCoreApplication::translate("SystemInfoCatalog", caption), figure,
                       [](std::uint64_t bytes) { return FormatByteSize(bytes); });
}

void AppendPercentRow(SystemInfoRows& rows, const char* caption,
                      const ObservedValue<double>& figure) {
    AppendFormattedRow(rows, QCoreApplication::translate("SystemInfoCatalog", caption), figure,
                       [](double percent) { return NumberWithSuffix(percent, 1, "%"); });
}

void AppendFrequencyRow(SystemInfoRows& rows, const char* caption,
                        const ObservedValue<std::uint64_t>& figure) {
    AppendFormattedRow(rows, QCoreApplication::translate("SystemInfoCatalog", caption), figure,
                       [](std::uint64_t hertz) { return FormatFrequency(hertz); });
}

void AppendWattsRow(SystemInfoRows& rows, const char* caption,
                    const ObservedValue<double>& figure) {
    AppendFormattedRow(rows, QCoreApplication::translate("SystemInfoCatalog", caption), figure,
                       [](double watts) {
                           // The unit is a catalogue entry of its own, leading space included, so
                           // the number is built with an empty suffix and a translation can change
                           // both unit and spacing.
                           return NumberWithSuffix(watts, 2, "") +
                                  QCoreApplication::translate("SystemInfoCatalog", " W");
                       });
}

void AppendThroughputRow(SystemInfoRows& rows, const char* caption,
                         const ObservedValue<double>& figure) {
    // FormatThroughput reads the application-wide unit flag while the row is built, so a row made
    // before the flag changes keeps its old unit.
    AppendFormattedRow(rows, QCoreApplication::translate("SystemInfoCatalog", caption), figure,
                       [](double rate) { return FormatThroughput(rate); });
}

void AppendFixedDecimalRow(SystemInfoRows& rows, const QString& caption,
                           const ObservedValue<double>& figure) {
    AppendFormattedRow(rows, caption, figure,
                       [](double value) { return NumberWithSuffix(value, 2, ""); });
}

void AppendActivityBytesRow(SystemInfoRows& rows, const char* caption,
                            const ObservedValue<std::uint64_t>& figure, bool showGaps) {
    AppendActivityRow(
        rows, QCoreApplication::translate("SystemInfoCatalog", caption), figure,
        [](std::uint64_t bytes) { return FormatByteSize(bytes); }, showGaps);
}

void AppendActivityRateRow(SystemInfoRows& rows, const char* caption,
                           const ObservedValue<double>& figure, bool showGaps) {
    // Base 1024 and the byte units are fixed here, so the bits setting does not affect this row,
    // unlike AppendThroughputRow.
    AppendActivityRow(
        rows, QCoreApplication::translate("SystemInfoCatalog", caption), figure,
        [](double rate) { return FormatScaledValue(rate, 1024.0, kByteRateUnits); }, showGaps);
}

QString FailureActionText(core::FailureClass failureClass) {
    // The numeric value of FailureClass is the index, so the entries must keep the enum's order;
    // an enumerator inserted in between needs its text at the same place. The null entry has no
    // action to offer and yields an empty text.
    static constexpr const char* kActions[] = {
        nullptr,
        QT_TRANSLATE_NOOP("SystemInfoCatalog", "Nothing to do; this is how the source works"),
        QT_TRANSLATE_NOOP("SystemInfoCatalog", "Nothing to do; this machine does not offer it"),
        QT_TRANSLATE_NOOP("SystemInfoCatalog",
                          "Grant the read the reference describes; running elevated is not "
                          "needed"),
        QT_TRANSLATE_NOOP("SystemInfoCatalog",
                          "Install or start the component the reference names"),
        QT_TRANSLATE_NOOP("SystemInfoCatalog", "Run the client elevated"),
        QT_TRANSLATE_NOOP("SystemInfoCatalog",
                          "Nothing to install or grant; report it if it persists"),
    };
    return TranslatedWord("SystemInfoCatalog", kActions, static_cast<std::int32_t>(failureClass));
}

void AppendRemedyRows(SystemInfoRows& rows, core::FailureClass failureClass,
                      const std::string& affects, const std::string& reference) {
    AppendSystemInfoRow(rows, QCoreApplication::translate("SystemInfoCatalog", "Affects"),
                        QString::fromStdString(affects));
    // An unclassified failure has an empty action, so this row is left out while the other two may
    // still appear.
    AppendSystemInfoRow(rows, QCoreApplication::translate("SystemInfoCatalog", "Action"),
                        FailureActionText(failureClass));
    AppendSystemInfoRow(rows, QCoreApplication::translate("SystemInfoCatalog", "Reference"),
                        QString::fromStdString(reference));
}

void AppendDeviceRows(SystemInfoRows& rows, const std::vector<core::DeviceSnapshot>& devices,
                      core::DeviceKind kind, const char* fallbackCaption,
                      const std::function<SystemInfoRows(const core::DeviceSnapshot&)>& builder) {
    for (const core::DeviceSnapshot& device : devices) {
        if (device.key.kind != kind) continue;
        SystemInfoRows children = builder(device);
        if (children.empty()) continue;
        // Name and id are data and go out untranslated; just the fallback is looked up in the
        // catalogue.
        QString caption = !device.name.empty() ? QString::fromStdString(device.name)
                          : !device.key.id.empty()
                              ? QString::fromStdString(device.key.id)
                              : QCoreApplication::translate("SystemInfoCatalog", fallbackCaption);
        // Pushed directly because a heading has an empty value, which AppendSystemInfoRow would
        // drop. The emptiness test above has to come before children is moved from.
        rows.push_back({std::move(caption), {}, std::move(children)});
    }
}

}  // namespace kavo::host::linux_client
