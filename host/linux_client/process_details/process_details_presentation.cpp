#include "host/linux_client/process_details/process_details_presentation.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <map>

#include "host/linux_client/process_details/process_environment_widget.h"
#include "host/linux_client/process_details/process_details_state.h"

namespace kavo::host::linux_client {
namespace {

QString DetailsText(const char* text) { return QCoreApplication::translate("QMainWindow", text); }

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
            return DetailsText("Access denied");
        default:
            return DetailsText("Unavailable");
    }
}

const char* DescriptorGroupLabel(std::uint8_t kind) {
    switch (kind) {
        case providers::ProcessDescriptorEntry::path:
            return "Files";
        case providers::ProcessDescriptorEntry::socket:
            return "Sockets";
        case providers::ProcessDescriptorEntry::pipe:
            return "Pipes";
        default:
            return "Other";
    }
}

}  // namespace

std::string QuoteCommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    bool first = true;
    for (const std::string& argument : arguments) {
        if (!first) line += ' ';
        first = false;
        if (!CommandLineArgumentNeedsQuotes(argument)) {
            line += argument;
            continue;
        }
        line += '"';
        for (const char c : argument) {
            if (c == '\\' || c == '"') line += '\\';
            line += c;
        }
        line += '"';
    }
    return line;
}

QString CommandLineSectionText(const providers::ProcessDetails& details) {
    if (details.argumentsStatus != providers::DetailReadStatus::available)
        return DetailsUnreadText(details.argumentsStatus);
    std::string line = QuoteCommandLine(details.arguments);
    if (line.empty()) return DetailsText("None");
    if (line.size() <= kCommandLineShownBytes) return QString::fromUtf8(line);
    // Laying out megabytes of wrapped text would hold the GUI thread for seconds.
    std::size_t cut = kCommandLineShownBytes;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    const std::size_t more = line.size() - cut;
    line.resize(cut);
    return QString::fromUtf8(line) + u'\n' +
           DetailsText("\u2026 %1 more bytes").arg(QString::number(more));
}

QString DescriptorsSectionText(const providers::ProcessDetails& details) {
    if (details.descriptorsStatus != providers::DetailReadStatus::available)
        return DetailsUnreadText(details.descriptorsStatus);
    if (details.descriptors.empty()) return DetailsText("None");
    // Ordered by the translated label, as the reader sees the words.
    std::map<QString, QStringList> groups;
    for (const auto& entry : details.descriptors) {
        groups[DetailsText(DescriptorGroupLabel(entry.kind))].append(QStringLiteral("  ") +
                                                                     QString::fromUtf8(entry.text));
    }
    QStringList lines;
    for (const auto& [label, entries] : groups) {
        lines.append(QStringLiteral("%1 (%2)").arg(label).arg(entries.size()));
        lines.append(entries);
    }
    return lines.join(u'\n');
}

void TaskManagerWindow::ProcessInspectorState::ApplyProcessDetails(
    const providers::ProcessDetails& details) {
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
    if (refreshButton) refreshButton->setEnabled(!exited);
}

void TaskManagerWindow::ProcessInspectorState::ShowExitedMessage() {
    const QString text = DetailsText("The process exited before its details could be read.");
    if (commandLineLabel) commandLineLabel->setText(text);
    if (environmentWidget) environmentWidget->ShowMessage(text);
    if (descriptorsLabel) descriptorsLabel->setText(text);
    if (refreshButton) refreshButton->setEnabled(false);
}

}  // namespace kavo::host::linux_client
