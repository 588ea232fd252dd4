/*
 * Turns a process details record into the text of the inspector's command line, environment and
 * descriptor sections. ApplyProcessDetails gives each section its text: a part with status
 * available is formatted, one with another status becomes a short message from DetailsUnreadText.
 * On the way the command line is quoted and cut to a byte limit, and descriptors are grouped under
 * translated headers. ShowExitedMessage replaces the three texts with one notice instead. Both
 * write to widgets, so they belong on the GUI thread.
 */
#include "host/linux_client/process_details/process_details_presentation.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStringList>
#include <map>
#include <string_view>

#include "host/linux_client/process_details/process_details_state.h"
#include "host/linux_client/process_details/process_environment_widget.h"
#include "host/linux_client/widgets/wrapped_text_view.h"

namespace kavo::host::linux_client {
namespace {

// An argument with backslashes but no blank, quote or control character stays bare, and its
// backslashes are then not doubled: C:\x is shown as it is, while C:\x y becomes "C:\\x y".
bool CommandLineArgumentNeedsQuotes(const std::string& argument) {
    if (argument.empty()) return true;
    for (const char c : argument) {
        if (c == ' ' || c == '"' || (c >= 9 && c <= 13)) return true;
    }
    return false;
}

// The section text of a part that was not read, or empty when it was.
QString DetailsUnreadText(providers::DetailReadStatus status) {
    switch (status) {
        case providers::DetailReadStatus::available:
            return {};
        case providers::DetailReadStatus::accessDenied:
            return QMainWindow::tr("Access denied");
        default:
            return QMainWindow::tr("Unavailable");
    }
}

QString DescriptorGroupLabel(std::uint8_t kind) {
    switch (kind) {
        case providers::ProcessDescriptorEntry::path:
            return QMainWindow::tr("Files");
        case providers::ProcessDescriptorEntry::socket:
            // Not the processor sockets of the Performance page.
            return QMainWindow::tr("Sockets", "open network or local sockets of a process");
        case providers::ProcessDescriptorEntry::pipe:
            return QMainWindow::tr("Pipes");
        default:
            return QMainWindow::tr("Other");
    }
}

// Writes the quoted command line into `line`, keeping at most `keep` + 1 bytes of it (the
// extra byte tells a cut from an exact fit), and returns the length of the whole quoted line:
// a huge command line is counted, not copied.
std::size_t QuoteCommandLineInto(const std::vector<std::string>& arguments, std::size_t keep,
                                 std::string& line) {
    std::size_t total = 0;
    // total counts every piece in full, even when little or none of it is stored. With keep 4 and
    // 3 bytes held, a 10-byte piece adds 2 bytes to the line and 10 to total. keep + 1 must not
    // wrap to zero, so npos - 1 is the largest usable keep; QuoteCommandLine passes it to get the
    // line uncut.
    const auto append = [&](std::string_view bytes) {
        total += bytes.size();
        if (line.size() <= keep) line.append(bytes.substr(0, keep + 1 - line.size()));
    };
    bool first = true;
    for (const std::string& argument : arguments) {
        if (!first) append(" ");
        first = false;
        if (!CommandLineArgumentNeedsQuotes(argument)) {
            append(argument);
            continue;
        }
        append("\"");
        // start marks the first byte not yet copied. At a backslash or quote, the run before it
        // and an escaping backslash go out, and start moves to the character itself, which then
        // leaves with the next run.
        std::size_t start = 0;
        for (std::size_t i = 0; i < argument.size(); ++i) {
            if (argument[i] != '\\' && argument[i] != '"') continue;
            append(std::string_view(argument).substr(start, i - start));
            append("\\");
            start = i;
        }
        append(std::string_view(argument).substr(start));
        append("\"");
    }
    return total;
}

}  // namespace

std::string QuoteCommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    QuoteCommandLineInto(arguments, std::string::npos - 1, line);
    return line;
}

QString CommandLineSectionText(const providers::ProcessDetails& details) {
    if (details.argumentsStatus != providers::DetailReadStatus::available)
        return DetailsUnreadText(details.argumentsStatus);
    // Laying out megabytes of wrapped text would hold the GUI thread for seconds, and quoting
    // all of them would cost more than the part shown: only the shown bytes are quoted.
    std::string line;
    const std::size_t total = QuoteCommandLineInto(details.arguments, kCommandLineShownBytes, line);
    // Zero means there are no arguments at all; a single empty argument is quoted to two bytes and
    // is shown.
    if (total == 0) return QMainWindow::tr("None");
    if (total <= kCommandLineShownBytes) return QString::fromUtf8(line);
    // Past the limit, line holds exactly one byte more than is shown, so line[cut] exists. If that
    // byte continues a UTF-8 character, cut steps back to the character's first byte and the whole
    // character is left out: with one starting at 65535 in a 70000-byte line, cut becomes 65535
    // and 4465 more bytes are reported.
    std::size_t cut = kCommandLineShownBytes;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    const std::size_t more = total - cut;
    line.resize(cut);
    return QString::fromUtf8(line) + u'\n' +
           QMainWindow::tr("\u2026 %1 more bytes").arg(QString::number(more));
}

QString DescriptorsSectionText(const providers::ProcessDetails& details) {
    if (details.descriptorsStatus != providers::DetailReadStatus::available)
        return DetailsUnreadText(details.descriptorsStatus);
    if (details.descriptors.empty()) return QMainWindow::tr("None");
    // Ordered by the translated label, as the reader sees the words.
    std::map<QString, QStringList> groups;
    // Within a group, entries keep the order of the record.
    for (const auto& entry : details.descriptors) {
        groups[DescriptorGroupLabel(entry.kind)].append(QStringLiteral("  ") +
                                                        QString::fromUtf8(entry.text));
    }
    QStringList lines;
    for (const auto& [label, entries] : groups) {
        lines.append(QStringLiteral("%1 (%2)").arg(label).arg(entries.size()));
        lines.append(entries);
    }
    return lines.join(u'\n');
}

// Each part is judged by its own status, so an unreadable environment does not hide a readable
// command line. Widgets that are null are skipped.
void ProcessInspectorState::ApplyProcessDetails(const providers::ProcessDetails& details) {
    if (commandLineLabel) commandLineLabel->setText(CommandLineSectionText(details));
    if (environmentWidget) {
        if (details.environmentStatus == providers::DetailReadStatus::available) {
            QStringList lines;
            lines.reserve(qsizetype(details.environment.size()));
            for (const std::string& entry : details.environment)
                lines.append(QString::fromUtf8(entry));
            environmentWidget->ShowEntries(ParseEnvironmentEntries(lines));
        } else {
            environmentWidget->ShowMessage(DetailsUnreadText(details.environmentStatus));
        }
    }
    if (descriptorsLabel) descriptorsLabel->setText(DescriptorsSectionText(details));
    // Once a read has been shown another may be asked for, unless the process is known to be gone.
    if (refreshButton) refreshButton->setEnabled(!exited);
}

// Changes widgets only. The caller sets exited itself, which keeps a later ApplyProcessDetails
// from enabling the button again.
void ProcessInspectorState::ShowExitedMessage() {
    const QString text = QMainWindow::tr("The process exited before its details could be read.");
    if (commandLineLabel) commandLineLabel->setText(text);
    if (environmentWidget) environmentWidget->ShowMessage(text);
    if (descriptorsLabel) descriptorsLabel->setText(text);
    if (refreshButton) refreshButton->setEnabled(false);
}

}  // namespace kavo::host::linux_client
