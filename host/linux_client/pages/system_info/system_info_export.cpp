#include "host/linux_client/pages/system_info/system_info_export.h"

#include <sys/stat.h>

#include <QFile>
#include <QStandardPaths>
#include <optional>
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
    // The desktop user's folders, also in an elevated run, looked at as the user looks.
    QString folder = UserWritableLocation(QStandardPaths::DocumentsLocation);
    const std::optional<UserFileStatus> documents =
        folder.isEmpty() ? std::nullopt
                         : UserFilesInUse().Status(QFile::encodeName(folder).toStdString(), true);
    if (!documents || !S_ISDIR(documents->mode))
        folder = UserWritableLocation(QStandardPaths::HomeLocation);
    return folder + QStringLiteral("/KAVO-system-info.txt");
}

QString WriteSystemInfoExport(const QString& path, const QByteArray& bytes, UserFiles& files) {
    // Replaced at once or left as it was, as a save file would; in an elevated run the user-side
    // helper writes it with the user's rights, so it is the user's and no link is followed.
    // The folder must be there already.
    const UserFileOutcome written = files.WriteFile(
        QFile::encodeName(path).toStdString(),
        std::string_view(bytes.constData(), std::size_t(bytes.size())), 0644, false);
    return written.ok ? QString() : QString::fromStdString(written.message);
}

}  // namespace kavo::host::linux_client
