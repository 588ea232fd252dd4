/*
 * Turns a startup item and its program file into the texts of the details pane.
 * ResolveStartupProgram extracts a program path from the command, DescribeExecutableFile collects
 * that file's facts, and StartupDetailRows joins them with the item's own fields. Both functions
 * that touch the file go through LookAtProgram, which decides whether the path is used directly or
 * through an opened descriptor.
 */
#include "host/linux_client/pages/startup/startup_details.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMainWindow>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "host/linux_client/format/value_texts.h"
#include "providers/apps/census_files.h"
#include "providers/owned_fd.h"

namespace kavo::host::linux_client {
namespace {

// What QFileInfo is given for a program: the program itself, or, for one that a desktop user's
// own entry names in an elevated run, the /proc link of a descriptor that the user-side helper
// opened with the user's rights, so no look follows the user's links into root's folders. No
// path when the helper could not open it.
struct ProgramLook {
    // Must stay open while `path` is in use: the /proc link names this descriptor and stops
    // working once it closes.
    providers::OwnedFd held;
    QString path;
};

// Three outcomes: the plain path when no helper access applies, an empty path when the helper
// could not open the file, otherwise the descriptor's link. Callers must test for the empty path.
ProgramLook LookAtProgram(const QString& program, bool userEntry) {
    const providers::DesktopUserFileAccess* access =
        userEntry ? providers::InstalledDesktopUserFileAccess() : nullptr;
    if (access == nullptr) return {{}, program};
    providers::OwnedFd held(access->openFile(QFile::encodeName(program).toStdString()));
    if (!held) return {};
    // Built before `held` is moved into the result, because a moved-from descriptor no longer has
    // the number.
    const QString path = QStringLiteral("/proc/self/fd/%1").arg(held.get());
    return {std::move(held), path};
}

QString StartupDetailsTimeText(const QDateTime& time) {
    if (!time.isValid()) return QMainWindow::tr("Unavailable");
    return QLocale::system().toString(time, QLocale::ShortFormat);
}

}  // namespace

std::optional<QString> ResolveStartupProgram(const QString& command, bool userEntry) {
    const QString trimmed = command.trimmed();
    QString program;
    if (trimmed.startsWith(QLatin1Char('"'))) {
        const qsizetype close = trimmed.indexOf(QLatin1Char('"'), 1);
        // For `"/opt/a b" -x` the closing quote is at 9, so eight characters from index 1 give
        // /opt/a b. Without a closing quote, the rest of the command is taken.
        program = close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1);
    } else {
        const qsizetype space = trimmed.indexOf(QLatin1Char(' '));
        program = space < 0 ? trimmed : trimmed.left(space);
    }
    if (program.isEmpty() || program.startsWith(QLatin1Char('%'))) return std::nullopt;
    if (QFileInfo(program).isRelative()) {
        const QString found = QStandardPaths::findExecutable(program);
        if (found.isEmpty()) return std::nullopt;
        return found;
    }
    const ProgramLook look = LookAtProgram(program, userEntry);
    if (look.path.isEmpty() || !QFileInfo::exists(look.path)) return std::nullopt;
    // Returns the program's own path, not `look.path`, whose descriptor closes on return.
    return program;
}

// Negative and non-finite sizes show as "0 B".
QString StartupFileSizeText(double bytes) {
    if (!std::isfinite(bytes) || bytes < 1024) {
        if (!std::isfinite(bytes) || bytes < 0) bytes = 0;
        return QString::asprintf("%.0f %s", bytes, "B");
    }
    static constexpr const char* kUnits[] = {"KB", "MB", "GB", "TB"};
    std::size_t unit = 0;
    bytes /= 1024;
    // Stops at the last unit, so larger values just grow in TB. 1048576 enters as 1024, is divided
    // once more and shows as "1.0 MB".
    while (bytes >= 1024 && unit + 1 < std::size(kUnits)) {
        bytes /= 1024;
        ++unit;
    }
    return QString::asprintf("%.1f %s", bytes, kUnits[unit]);
}

// `kBits` and `kLetters` run in parallel and must keep the same order. The leading dash is fixed,
// whatever the file type. Mode 0644 gives "-rw-r--r-- (644)"; the set-user-ID, set-group-ID and
// sticky bits show only in the octal part.
QString StartupPermissionText(unsigned mode) {
    static constexpr unsigned kBits[] = {S_IRUSR, S_IWUSR, S_IXUSR, S_IRGRP, S_IWGRP,
                                         S_IXGRP, S_IROTH, S_IWOTH, S_IXOTH};
    static constexpr char kLetters[] = "rwxrwxrwx";
    QString text = QStringLiteral("-");
    for (std::size_t i = 0; i < std::size(kBits); ++i)
        text += (mode & kBits[i]) ? QLatin1Char(kLetters[i]) : QLatin1Char('-');
    return text + QStringLiteral(" (") + QString::number(mode & 07777, 8) + QLatin1Char(')');
}

ExecutableFileInfo DescribeExecutableFile(const QString& path, bool userEntry) {
    ExecutableFileInfo info;
    // Kept until the function ends, since the QFileInfo calls and the stat below all go through
    // its path.
    const ProgramLook look = LookAtProgram(path, userEntry);
    if (look.path.isEmpty()) return info;
    const QFileInfo file(look.path);
    if (!file.exists()) return info;
    info.present = true;
    // The path as asked for, so the pane never shows a /proc link.
    info.file = path;
    info.size = StartupFileSizeText(double(std::max<qint64>(file.size(), 0)));
    info.modified = StartupDetailsTimeText(file.lastModified());
    // Not every file system records a birth time; an invalid one becomes "Unavailable".
    info.created = StartupDetailsTimeText(file.birthTime());
    const QString owner = file.owner();
    const QString group = file.group();
    info.owner = owner.isEmpty()   ? QMainWindow::tr("Unavailable")
                 : group.isEmpty() ? owner
                                   : owner + QLatin1Char(':') + group;
    struct stat status {};
    const QByteArray local = QFile::encodeName(look.path);
    // stat follows links, so through a /proc link it reports the opened file, not the link.
    info.permissions = ::stat(local.constData(), &status) == 0
                           ? StartupPermissionText(unsigned(status.st_mode))
                           : QMainWindow::tr("Unavailable");
    return info;
}

// The item's four rows are always there; the file's rows follow only when `info.present` is set,
// so a default-constructed `info` is valid input.
std::vector<LabelValueRow> StartupDetailRows(const core::StartupItemSnapshot& item,
                                             const ExecutableFileInfo& info) {
    const QString identity =
        QString::fromStdString(item.fileName.empty() ? item.name : item.fileName);
    const QString publisher = item.extraText.empty() ? QMainWindow::tr("Unavailable")
                                                     : QString::fromStdString(item.extraText);
    const QString status = item.state == core::StartupState::enabled ? QMainWindow::tr("Enabled")
                           : item.state == core::StartupState::disabled
                               ? QMainWindow::tr("Disabled")
                               : QMainWindow::tr("Unknown");
    const QString running = FormatReading(item.runningNow, [](bool value) {
        return value ? QMainWindow::tr("Yes") : QMainWindow::tr("No");
    });
    std::vector<LabelValueRow> rows = {{QMainWindow::tr("Identity"), identity},
                                       {QMainWindow::tr("Publisher"), publisher},
                                       {QMainWindow::tr("Status"), status},
                                       {QMainWindow::tr("Running"), running}};
    if (info.present) {
        rows.insert(rows.end(), {{QMainWindow::tr("File"), info.file},
                                 {QMainWindow::tr("Size"), info.size},
                                 {QMainWindow::tr("Modified"), info.modified},
                                 {QMainWindow::tr("Created"), info.created},
                                 {QMainWindow::tr("Owner"), info.owner}});
        if (info.permissions) rows.emplace_back(QMainWindow::tr("Permissions"), *info.permissions);
    }
    return rows;
}

}  // namespace kavo::host::linux_client
