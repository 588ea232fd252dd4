#include "host/linux_client/pages/system_info/system_info_export.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <string_view>

#include "host/linux_client/app/user_folders.h"
#include "kavo/build_identity.h"

namespace kavo::host::linux_client {

QString SystemInfoExportTitle(const QString& version, const QString& label, const QString& stamp) {
    QString title = QStringLiteral("KAVO ") + version + QStringLiteral(" \u2014 ") +
                    (label.isEmpty() ? version : label);
    if (!stamp.isEmpty()) title += QStringLiteral(" (build ") + stamp + u')';
    return title;
}

QString SystemInfoExportTitle() {
    return SystemInfoExportTitle(QString::fromUtf8(kavo::build::kReleaseVersion),
                                 QString::fromUtf8(kavo::build::kReleaseLabel),
                                 QString::fromUtf8(kavo::build::kBuildStamp));
}

void AppendSystemInfoRowText(QStringList& lines, const SystemInfoRow& row, int depth) {
    QString line(depth * 2, u' ');
    line += row.caption;
    if (!row.value.isEmpty()) line += QStringLiteral(": ") + row.value;
    lines.append(std::move(line));
    for (const SystemInfoRow& child : row.children)
        AppendSystemInfoRowText(lines, child, depth + 1);
}

QStringList SystemInfoCatalogLines(const std::vector<SystemInfoSection>& catalog) {
    QStringList lines;
    for (const SystemInfoSection& section : catalog) {
        for (const SystemInfoCategory& category : section.categories) {
            lines.append(category.title);
            for (const SystemInfoRow& row : category.rows) AppendSystemInfoRowText(lines, row, 1);
        }
    }
    return lines;
}

QByteArray SystemInfoExportContents(const QStringList& bodyLines, const QDateTime& now,
                                    const QString& title) {
    const QString text = title + u'\n' + QStringLiteral("System Information\n") +
                         now.toUTC().toString(Qt::ISODate) + u'\n' + bodyLines.join(u'\n') + u'\n';
    return text.toUtf8();
}

QString SystemInfoExportProposedPath() {
    // The desktop user's folders, also in an elevated run.
    QString folder = UserWritableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = UserWritableLocation(QStandardPaths::HomeLocation);
    return folder + QStringLiteral("/KAVO-system-info.txt");
}

QString WriteSystemInfoExport(const QString& path, const QByteArray& bytes,
                              const UserFileOwner& owner) {
    // Elevated, the user-side helper writes the file with the user's rights; the save file
    // would write it as root.
    if (owner.active) {
        const UserFileOutcome written = WriteFileForInvokingUser(
            QFileInfo(path).absoluteFilePath().toStdString(),
            std::string_view(bytes.constData(), std::size_t(bytes.size())), 0644, owner);
        return written.ok ? QString() : QString::fromStdString(written.message);
    }
    // The save file's own texts ("Permission denied") leave out which file it was.
    QSaveFile file(path);
    const auto failed = [&file, &path] { return path + QStringLiteral(": ") + file.errorString(); };
    if (!file.open(QIODevice::WriteOnly)) return failed();
    if (file.write(bytes) != bytes.size()) {
        const QString error = failed();
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) return failed();
    return {};
}

}  // namespace kavo::host::linux_client
