/*
 * Formats one process record as the label and value pairs the inspector shows.
 * BuildProcessInspectorRows starts from the rows of BuildProcessDetailsText, drops two of them and
 * appends its own, partly through the small FormatObserved helpers. An appended row is added even
 * when its reading has no value, so these rows keep their number and order from one snapshot to
 * the next. That matters because the inspector's refresh writes values into existing labels by
 * position.
 */
#include "host/linux_client/process_details/process_details_rows.h"

#include <QCoreApplication>
#include <QMainWindow>

#include "core/model/enumeration_words.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/page_kit/process_details_text.h"
#include "host/linux_client/processes/process_table_model.h"

namespace kavo::host::linux_client {
QString FormatObservedCount(const core::ObservedValue<std::uint64_t>& figure) {
    return FormatReading(figure, [](std::uint64_t count) { return QString::number(count); });
}

QString FormatObservedBytes(const core::ObservedValue<std::uint64_t>& figure) {
    return FormatByteSizeReading(figure);
}

QString FormatObservedByteRate(const core::ObservedValue<double>& figure) {
    return FormatReading(figure, [](double rate) { return FormatByteRate(rate); });
}

std::vector<InspectorRow> BuildProcessInspectorRows(const core::ProcessSnapshot& p) {
    std::vector<InspectorRow> rows;
    // Rows are recognised by their translated label, so these two words must come out exactly as
    // BuildProcessDetailsText writes them; a row with a different label is kept.
    const QString threads = QMainWindow::tr("Threads");
    const QString memory = QMainWindow::tr("Memory");
    for (auto& row : BuildProcessDetailsText(p)) {
        if (row.label != threads && row.label != memory)
            rows.emplace_back(std::move(row.label), std::move(row.value));
    }

    // The architecture has its status in a separate field rather than in an ObservedValue, so the
    // choice between a value, a stale value and a missing one is written out here.
    QString architecture;
    if (core::CarriesValue(p.architectureStatus)) {
        architecture = AppendStaleSuffix(
            QString::fromStdString(core::ArchitectureName(p.architecture)), p.architectureStatus);
    } else {
        architecture = MissingReadingText(p.architectureStatus);
    }
    rows.emplace_back(QMainWindow::tr("Architecture"), architecture);
    rows.emplace_back(QMainWindow::tr("Category"),
                      QString::fromStdString(core::ProcessClassName(p.processClass)));
    // The session is optional: a dash stands for a process without one, while session 0 is printed
    // as 0.
    rows.emplace_back(QMainWindow::tr("Session"),
                      p.sessionId ? QString::number(*p.sessionId) : QStringLiteral("\u2014"));
    rows.emplace_back(QMainWindow::tr("Private memory"), FormatObservedBytes(p.privateMemoryBytes));
    rows.emplace_back(QMainWindow::tr("Page faults"), FormatObservedCount(p.pageFaultCount));
    rows.emplace_back(QMainWindow::tr("Disk read"),
                      FormatObservedByteRate(p.diskReadBytesPerSecond));
    rows.emplace_back(QMainWindow::tr("Disk write"),
                      FormatObservedByteRate(p.diskWriteBytesPerSecond));
    rows.emplace_back(QMainWindow::tr("Read operations"), FormatObservedCount(p.ioReadOperations));
    rows.emplace_back(QMainWindow::tr("Write operations"),
                      FormatObservedCount(p.ioWriteOperations));
    rows.emplace_back(
        QMainWindow::tr("Network"),
        FormatReading(p.networkBytesPerSecond, [](double rate) { return FormatThroughput(rate); }));
    rows.emplace_back(
        QMainWindow::tr("Base priority"),
        FormatReading(p.basePriority, [](std::int32_t value) { return QString::number(value); }));
    return rows;
}

// The caller decides whether the process has exited; the recorded state alone does not settle the
// word.
QString InspectorStatusText(const core::ProcessSnapshot& process, bool exited) {
    return ProcessStatusWord(static_cast<std::int32_t>(process.state), exited);
}

}  // namespace kavo::host::linux_client
