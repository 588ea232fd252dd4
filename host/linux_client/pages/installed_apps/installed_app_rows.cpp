/*
 * Turns census records into display rows and answers the questions asked of those rows. Making a
 * row settles its texts once, each from a value and its status, and keeps the raw numbers and key
 * beside them. Filtering, counting, lookup, selection totals and removal requests then read the
 * row alone and not the record. Nothing is shared between calls; a checked row is recognised again
 * through its row key.
 */
#include "host/linux_client/pages/installed_apps/installed_app_rows.h"

#include <QDateTime>
#include <QLocale>
#include <utility>

#include "host/linux_client/format/value_texts.h"

namespace kavo::host::linux_client {

namespace {

// Keeps number and id apart: without it, source 1 with id "2x" and source 12 with id "x" would
// both give "12x".
constexpr QChar kRowKeySeparator(0x1F);

// A missing figure's status word, and "—" where that word is empty.
QString StatusWordOrDash(core::ObservedValueStatus status) {
    const QString word = ObservedValueStatusText(status);
    return word.isEmpty() ? QStringLiteral("\u2014") : word;
}

QString InstalledText(const core::InstalledAppSnapshot& record) {
    if (const std::uint64_t* ns = core::UsableValue(record.installedAtWallClockNs)) {
        // Integer division drops the fraction: 1,999,999,999 ns becomes second 1. Even the largest
        // 64-bit count fits qint64 after it.
        const QDateTime when =
            QDateTime::fromSecsSinceEpoch(qint64(*ns / 1'000'000'000ULL), Qt::LocalTime);
        return AppendStaleSuffix(QLocale().toString(when.date(), QLocale::ShortFormat),
                                 record.installedAtWallClockNs.status);
    }
    // The fallback is already text, so it is shown as recorded, not in the locale's format.
    if (const std::string* date = core::UsableValue(record.installDate))
        return AppendStaleSuffix(QString::fromStdString(*date), record.installDate.status);
    // With neither figure usable, the timestamp's status supplies the word, not the date's.
    return StatusWordOrDash(record.installedAtWallClockNs.status);
}

}  // namespace

QString installed_apps::FormatObservedText(const core::ObservedValue<std::string>& value) {
    if (const std::string* text = core::UsableValue(value))
        return AppendStaleSuffix(QString::fromStdString(*text), value.status);
    return ObservedValueStatusText(value.status);
}

QString InstalledAppSourceText(std::int32_t source) {
    using core::InstalledAppSource;
    // The macro only marks the words for translation; the lookup happens on each call, so the
    // table can be constant.
    static constexpr std::pair<InstalledAppSource, const char*> kWords[] = {
        {InstalledAppSource::linuxDpkg, QT_TRANSLATE_NOOP("InstalledAppsWidget", "deb (dpkg)")},
        {InstalledAppSource::linuxRpm, QT_TRANSLATE_NOOP("InstalledAppsWidget", "rpm")},
        {InstalledAppSource::linuxFlatpak, QT_TRANSLATE_NOOP("InstalledAppsWidget", "Flatpak")},
        {InstalledAppSource::linuxSnap, QT_TRANSLATE_NOOP("InstalledAppsWidget", "Snap")},
        {InstalledAppSource::linuxAppImage, QT_TRANSLATE_NOOP("InstalledAppsWidget", "AppImage")},
        {InstalledAppSource::linuxDesktopEntry,
         QT_TRANSLATE_NOOP("InstalledAppsWidget", "Desktop entry")},
    };
    for (const auto& [kind, word] : kWords) {
        if (std::int32_t(kind) == source)
            return QCoreApplication::translate("InstalledAppsWidget", word);
    }
    // Reached by any number the table lacks, so an unlisted source still gets a word.
    return QCoreApplication::translate("InstalledAppsWidget", "Other");
}

InstalledAppRow MakeInstalledAppRow(const core::InstalledAppSnapshot& record) {
    InstalledAppRow row;
    row.source = std::int32_t(record.source);
    row.scope = std::int32_t(record.scope);
    row.name = QString::fromStdString(record.name);
    row.command = QString::fromStdString(record.command);
    row.versionText = installed_apps::FormatObservedText(record.version);
    row.publisherText = installed_apps::FormatObservedText(record.publisher);
    row.sourceText = InstalledAppSourceText(row.source);
    row.scopeText = row.scope == 0   ? QCoreApplication::translate("InstalledAppsWidget", "System")
                    : row.scope == 1 ? QCoreApplication::translate("InstalledAppsWidget", "User")
                                     : QString();
    // A size of 0 can be real, so hasSize, not sizeBytes, tells whether it is known.
    if (const std::uint64_t* size = core::UsableValue(record.sizeBytes)) {
        row.sizeText = AppendStaleSuffix(FormatByteSize(*size), record.sizeBytes.status);
        row.hasSize = true;
        row.sizeBytes = *size;
    } else {
        row.sizeText = StatusWordOrDash(record.sizeBytes.status);
    }
    row.installedText = InstalledText(record);
    row.rowKey = QString::number(row.source) + kRowKeySeparator + QString::fromStdString(record.id);
    // An unknown answer counts as no desktop entry, which hides the row unless such rows are asked
    // for.
    const bool* desktop = core::UsableValue(record.hasDesktopEntry);
    row.hasDesktopEntry = desktop && *desktop;
    // Kept as the original bytes for removal, since conversion to QString replaces invalid UTF-8.
    row.key = record.id;
    return row;
}

bool IsInstalledAppRowShown(const InstalledAppRow& row, const QString& filter,
                            bool showWithoutDesktopEntry) {
    // Tested before the filter, so a matching text can't bring back a row hidden here.
    if (!showWithoutDesktopEntry && !row.hasDesktopEntry) return false;
    if (filter.isEmpty()) return true;
    return row.name.contains(filter, Qt::CaseInsensitive) ||
           row.publisherText.contains(filter, Qt::CaseInsensitive) ||
           row.sourceText.contains(filter, Qt::CaseInsensitive) ||
           row.command.contains(filter, Qt::CaseInsensitive);
}

void CountInstalledAppRow(InstalledAppCounts& counts, const InstalledAppRow& row) {
    ++counts.applications;
    // Every scope but user counts as system, so the two counts add up to applications.
    if (row.scope == std::int32_t(core::InstallScope::user)) {
        ++counts.userInstalled;
    } else {
        ++counts.systemInstalled;
    }
}

// The casts reverse those made when the row was built.
UninstallRequest MakeUninstallRequest(const InstalledAppRow& row) {
    return {static_cast<core::InstalledAppSource>(row.source),
            static_cast<core::InstallScope>(row.scope), row.key, row.name};
}

// The result points into `rows` and is valid only while that vector is neither changed nor
// destroyed.
const InstalledAppRow* FindInstalledAppRow(const std::vector<InstalledAppRow>& rows,
                                           const QString& rowKey) {
    for (const InstalledAppRow& row : rows) {
        if (row.rowKey == rowKey) return &row;
    }
    return nullptr;
}

InstalledAppSelection CheckedSelection(const std::vector<InstalledAppRow>& rows,
                                       const QSet<QString>& checkedKeys) {
    InstalledAppSelection selection;
    // Counted from the keys, so unknown sizes still count: three checked rows of 100, 50 and
    // unknown bytes give count 3 and 150 bytes.
    selection.count = int(checkedKeys.size());
    if (checkedKeys.isEmpty()) return selection;
    for (const InstalledAppRow& row : rows) {
        if (row.hasSize && checkedKeys.contains(row.rowKey)) selection.bytes += row.sizeBytes;
    }
    return selection;
}

}  // namespace kavo::host::linux_client
