// The rows of the catalogue's network, software and diagnostics categories, and the captions
// made from collector ids.
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <cstdint>

#include "core/telemetry/hardware_telemetry_frame.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/system_info/system_info_catalog.h"

namespace kavo::host::linux_client {
namespace {

// The enumerator's value is the index into kWords, so the words must stay in the order of the
// enumeration, and a new status needs its word at the matching place. The macro only marks the
// texts for translation; CatalogWord translates them and answers "Unknown" for a value past the
// end.
QString HealthStatusWord(core::ProviderHealthStatus status) {
    static constexpr const char* kWords[] = {
        QT_TRANSLATE_NOOP("SystemInfoCatalog", "Healthy"),
        QT_TRANSLATE_NOOP("SystemInfoCatalog", "Degraded"),
        QT_TRANSLATE_NOOP("SystemInfoCatalog", "Unavailable"),
        QT_TRANSLATE_NOOP("SystemInfoCatalog", "Restarting"),
    };
    return CatalogWord(kWords, static_cast<std::int32_t>(status));
}

// Appends the row when `nanoseconds` is known.
void AppendDurationRow(SystemInfoRows& rows, const char* caption, std::int64_t nanoseconds) {
    // Zero and negative values count as unknown. The test also guards the cast below, where -1
    // would turn into a duration of more than 500 years.
    if (nanoseconds <= 0) return;
    AppendSystemInfoRow(rows, QCoreApplication::translate("SystemInfoCatalog", caption),
                        FormatDurationNs(static_cast<std::uint64_t>(nanoseconds)));
}

// Expects the word in capitals already and compares it whole, so "GPU" matches and "GPUS" does
// not. A new entry in the list changes the captions PrettifyCollectorId makes.
bool IsAcronym(const QString& upper) {
    static const QStringList kAcronyms = {
        QStringLiteral("CPU"),  QStringLiteral("DRM"), QStringLiteral("GPU"), QStringLiteral("NPU"),
        QStringLiteral("PCI"),  QStringLiteral("MAC"), QStringLiteral("IO"),  QStringLiteral("IP"),
        QStringLiteral("NVML"), QStringLiteral("USB")};
    return kAcronyms.contains(upper);
}

// Gives how old the provider's last good data was when the snapshot was taken: stamps of
// 5,000,000,000 and 3,500,000,000 give 1,500,000,000 ns, or 1.5 seconds. Zero stands for no age to
// show, and BuildProviderRows then leaves the row out. A success stamped later than the snapshot
// also gives zero, since the difference would fall below zero and wrap round in the unsigned
// result.
std::uint64_t ProviderDataAgeNs(const core::SystemSnapshot& snapshot,
                                const core::ProviderHealthRecord& record) {
    // Both are steady-clock stamps; a provider that never succeeded has none.
    if (record.lastSuccessSampledAt == 0 || snapshot.sampledAt < record.lastSuccessSampledAt)
        return 0;
    return std::uint64_t(snapshot.sampledAt - record.lastSuccessSampledAt);
}

}  // namespace

// Takes the descriptive facts and the totals from the network details and the two rates from the
// device itself. Captions under QT_TRANSLATE_NOOP are marked for translation but passed on
// untranslated; where a ready QString is passed, it is translated on the spot.
SystemInfoRows BuildNetworkInterfaceRows(const core::DeviceSnapshot& device) {
    const core::NetworkDetails& network = device.networkDetails;
    SystemInfoRows rows;
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Interface"), network.interfaceName);
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Type"), network.connectionType);
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "State"),
                  network.linuxOperationalState);
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Hardware address"),
                  network.hardwareAddress);
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "IPv4 address"),
                  network.ipv4Address);
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "IPv6 address"),
                  network.ipv6Address);
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Network name"), network.ssid);
    AppendPercentRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Signal strength"),
                     network.signalStrengthPercent);
    AppendFrequencyRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Channel frequency"),
                       network.frequencyHz);
    // Bits per second become whole megabits by integer division, with a mega of 1,000,000:
    // 2,500,000,000 reads "2500 Mb/s". A remainder is dropped, not rounded.
    AppendFormattedRow(rows, QCoreApplication::translate("SystemInfoCatalog", "Link speed"),
                       network.linuxLinkSpeedBitsPerSecond, [](std::uint64_t bits) {
                           return QCoreApplication::translate("SystemInfoCatalog", "%1 Mb/s")
                               .arg(bits / 1'000'000ULL);
                       });
    AppendCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "MTU"), network.linuxMtuBytes);
    AppendBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Total received"),
                   network.totalReceivedBytes);
    AppendBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Total sent"),
                   network.totalSentBytes);
    // The device's read and write rates serve every kind of device; for a network interface,
    // reading is receiving and writing is sending.
    AppendThroughputRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Receive rate"),
                        device.readBytesPerSecond);
    AppendThroughputRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Send rate"),
                        device.writeBytesPerSecond);
    return rows;
}

SystemInfoRows BuildOperatingSystemRows(const core::SystemSnapshot& snapshot,
                                        const QString& runningAs) {
    const core::SystemRecord& system = snapshot.system;
    SystemInfoRows rows;
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Distribution"),
                  system.linuxDistribution);
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Kernel release"),
                  system.linuxKernelRelease);
    // An uptime of zero means it is not known and leaves no row, rather than claiming the system
    // has just started.
    if (system.uptimeNs != 0)
        AppendSystemInfoRow(rows,
                            QCoreApplication::translate("SystemInfoCatalog", "Time since boot"),
                            FormatUptime(system.uptimeNs));
    AppendPlainCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Processes"),
                        snapshot.processes.size());
    // No total is taken from the system record; the thread counts of the listed processes are
    // added up. A sum of zero means no process gave a count, and the row is left out.
    std::uint64_t threads = 0;
    for (const core::ProcessSnapshot& process : snapshot.processes) threads += process.threadCount;
    if (threads != 0)
        AppendPlainCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Threads"), threads);
    AppendFixedDecimalRow(rows,
                          QCoreApplication::translate("SystemInfoCatalog", "Load average (1 min)"),
                          system.linuxLoadAverageOne);
    AppendFixedDecimalRow(rows,
                          QCoreApplication::translate("SystemInfoCatalog", "Load average (5 min)"),
                          system.linuxLoadAverageFive);
    AppendFixedDecimalRow(rows,
                          QCoreApplication::translate("SystemInfoCatalog", "Load average (15 min)"),
                          system.linuxLoadAverageFifteen);
    AppendCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Runnable tasks"),
                   system.linuxRunnableTaskCount);
    AppendCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Total tasks"),
                   system.linuxTotalTaskCount);
    AppendPlainCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "User sessions"),
                        snapshot.sessions.size());
    // A missing service list and an empty one are treated alike: no row. The first test must stay
    // in front, because the second one already looks into the list.
    if (snapshot.services && !snapshot.services->empty()) {
        std::uint64_t running = 0;
        std::uint64_t failed = 0;
        for (const core::ServiceSnapshot& service : *snapshot.services) {
            if (service.state == core::ServiceState::running) ++running;
            if (service.state == core::ServiceState::failed) ++failed;
        }
        // The first number covers services in every state, so the other two need not add up to it:
        // 120 services with 80 running and 2 failed read "120 (80 running, 2 failed)". Each arg
        // call fills the lowest marker left, so the order of the calls has to follow the markers.
        AppendSystemInfoRow(
            rows, QCoreApplication::translate("SystemInfoCatalog", "Services"),
            QCoreApplication::translate("SystemInfoCatalog", "%1 (%2 running, %3 failed)")
                .arg(snapshot.services->size())
                .arg(running)
                .arg(failed));
    }
    if (snapshot.startupItems && !snapshot.startupItems->empty())
        AppendPlainCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Startup items"),
                            snapshot.startupItems->size());
    AppendSystemInfoRow(rows, QCoreApplication::translate("SystemInfoCatalog", "Running as"),
                        runningAs);
    return rows;
}

// Makes one group per provider, in the order of the health records. The group row has no value of
// its own, so the tree shows it in bold and the state is its first child. Counters, durations and
// the error number get a row only when they are not zero, which keeps a healthy provider's group
// short.
SystemInfoRows BuildProviderRows(const core::SystemSnapshot& snapshot) {
    SystemInfoRows rows;
    rows.reserve(snapshot.providerHealth.size());
    for (const core::ProviderHealthRecord& record : snapshot.providerHealth) {
        SystemInfoRows children;
        AppendSystemInfoRow(children, QCoreApplication::translate("SystemInfoCatalog", "State"),
                            HealthStatusWord(record.status));
        if (record.lastSuccessGeneration != 0)
            AppendPlainCountRow(children,
                                QT_TRANSLATE_NOOP("SystemInfoCatalog", "Last good generation"),
                                record.lastSuccessGeneration);
        // The age is worked out once and lives just for this test and its row; zero covers both a
        // provider that never succeeded and one whose data is as new as the snapshot.
        if (const std::uint64_t age = ProviderDataAgeNs(snapshot, record); age != 0)
            AppendSystemInfoRow(children,
                                QCoreApplication::translate("SystemInfoCatalog", "Data age"),
                                FormatDurationNs(age));
        if (record.collectionElapsedNs != 0)
            AppendSystemInfoRow(children,
                                QCoreApplication::translate("SystemInfoCatalog", "Sample duration"),
                                FormatDurationNs(record.collectionElapsedNs));
        if (record.consecutiveFailures != 0)
            AppendPlainCountRow(children,
                                QT_TRANSLATE_NOOP("SystemInfoCatalog", "Consecutive failures"),
                                record.consecutiveFailures);
        if (record.failureCount != 0)
            AppendPlainCountRow(children, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Dropped events"),
                                record.failureCount);
        // The error number is kept in 64 unsigned bits; a negative one reads as itself.
        if (record.errorCode != 0)
            AppendSystemInfoRow(children,
                                QCoreApplication::translate("SystemInfoCatalog", "Native error"),
                                QString::number(static_cast<std::int64_t>(record.errorCode)));
        AppendSystemInfoRow(children,
                            QCoreApplication::translate("SystemInfoCatalog", "Diagnostic"),
                            QString::fromStdString(record.summary));
        // BuildCapabilityRows passes the same three facts to this helper, so a failure is
        // explained alike in both categories.
        AppendRemedyRows(children, record.failureClass, record.impact, record.detail);
        rows.push_back(
            {PrettifyCollectorId(QString::fromStdString(record.id)), {}, std::move(children)});
    }
    return rows;
}

SystemInfoRows BuildCapabilityRows(const core::SystemSnapshot& snapshot) {
    SystemInfoRows rows;
    rows.reserve(snapshot.collectorStatus.size());
    // The map keeps its ids in byte order already.
    for (const auto& [id, capability] : snapshot.collectorStatus) {
        SystemInfoRows children;
        AppendSystemInfoRow(children, QCoreApplication::translate("SystemInfoCatalog", "Reason"),
                            QString::fromStdString(capability.source));
        AppendRemedyRows(children, capability.failureClass, capability.impact, capability.detail);
        // The status is the value of the group row itself, unlike a provider's state, so it can be
        // read while the group is folded.
        rows.push_back({PrettifyCollectorId(QString::fromStdString(id)),
                        CapabilityStatusWord(capability.status), std::move(children)});
    }
    return rows;
}

SystemInfoRows BuildSnapshotRows(const core::SystemSnapshot& snapshot) {
    SystemInfoRows rows;
    AppendPlainCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Generation"),
                        snapshot.generation);
    AppendPlainCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Schema version"),
                        snapshot.schemaVersion);
    // Zero or less means there is no wall-clock time to show. The stamp is cut from nanoseconds to
    // whole milliseconds, so 1,500,000,000 becomes 1500, and QDateTime reads that as local time.
    // The text follows the system's locale, not the language of the program.
    if (snapshot.sampledAtWallClockNs > 0) {
        const QDateTime sampledAt =
            QDateTime::fromMSecsSinceEpoch(snapshot.sampledAtWallClockNs / 1'000'000);
        AppendSystemInfoRow(rows, QCoreApplication::translate("SystemInfoCatalog", "Sampled at"),
                            QLocale::system().toString(sampledAt, QLocale::ShortFormat));
    }
    // The interval asked for and the one that really passed are separate rows, so a late sample
    // shows. AppendDurationRow leaves out either one that is not above zero.
    AppendDurationRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Requested interval"),
                      snapshot.cadenceNs);
    AppendDurationRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Actual interval"),
                      snapshot.elapsedNs);
    AppendPlainCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Performance devices"),
                        snapshot.devices.size());
    // The telemetry frame may be missing, and then there is no row. A frame without readings is
    // still counted, with 0.
    if (snapshot.hardwareTelemetry)
        AppendPlainCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Hardware sensors"),
                            snapshot.hardwareTelemetry->readings.size());
    return rows;
}

// Splits the id into words, drops a leading "linux" and sets the rest in sentence case with
// acronyms in capitals. "linux.diskIo" becomes "linux.disk Io", then the words "linux", "disk" and
// "Io", and ends as "Disk IO". The patterns are static, so they are built once and reused for
// every id.
QString PrettifyCollectorId(const QString& id) {
    // A word starts where a capital follows a small letter or a digit. A run of capitals is not
    // broken up, so "GPUClock" stays one word and comes out as "Gpuclock".
    static const QRegularExpression kWordStart(QStringLiteral("([a-z0-9])([A-Z])"));
    static const QRegularExpression kSeparators(QStringLiteral("[._\\-/ ]"));
    QString spaced = id;
    // This has to run before the split, because the space it puts in is one of the separators.
    spaced.replace(kWordStart, QStringLiteral("\\1 \\2"));
    // Skipping empty parts means doubled or leading separators make no empty words, so the first
    // word always has a letter to capitalise further down.
    QStringList parts = spaced.split(kSeparators, Qt::SkipEmptyParts);
    // An id that is empty or made of separators alone leaves no words; returning here also keeps
    // front() below from reading an empty list.
    if (parts.isEmpty()) return id;
    // The prefix is dropped only when something follows it, so the id "linux" alone still reads
    // "Linux".
    if (parts.size() > 1 && parts.front().compare(u"linux", Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    for (QString& part : parts) {
        // Qt changes case without regard to the locale, so "pci" matches "PCI" under a Turkish
        // locale too.
        const QString upper = part.toUpper();
        part = IsAcronym(upper) ? upper : part.toLower();
    }
    QString& first = parts.front();
    // Just the first word gets a capital; later ones stay small unless they are acronyms. An
    // acronym in front is in capitals already and is left as it is.
    if (first != first.toUpper()) first[0] = first[0].toUpper();
    return parts.join(u' ');
}

}  // namespace kavo::host::linux_client
