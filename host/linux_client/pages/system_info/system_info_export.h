#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

#include "host/linux_client/app/user_files.h"
#include "host/linux_client/pages/system_info/system_info_catalog.h"

// The System Info catalogue as plain text: the lines that copy and export share, and the
// exported file with its header.
namespace kavo::host::linux_client {

// The exported file's first line, naming this build: "KAVO <version> — <label> (build <stamp>)".
// An empty label shows the version in its place; an empty stamp leaves the build part out.
QString SystemInfoExportTitle(const QString& version, const QString& label, const QString& stamp);
// The same for the running build.
QString SystemInfoExportTitle();

// Appends `row` as a line (two spaces per depth level, the caption, ": " and the value when
// there is one), then its children one level deeper.
void AppendSystemInfoRowText(QStringList& lines, const SystemInfoRow& row, int depth);

// Every category of the catalogue: its title, then its rows from depth 1. Section titles are
// not written.
QStringList SystemInfoCatalogLines(const std::vector<SystemInfoSection>& catalog);

// The exported file: the title, "System Information", the time in ISO form (UTC), the body
// lines and a final line feed, as UTF-8 without a byte-order mark.
QByteArray SystemInfoExportContents(const QStringList& bodyLines, const QDateTime& now,
                                    const QString& title = SystemInfoExportTitle());

// Where the save dialog starts: "KAVO-system-info.txt" in the user's documents folder, or in
// the home folder when there is none. In an elevated run both are the desktop user's.
QString SystemInfoExportProposedPath();

// Replaces the file at `path` with `bytes` at once, or leaves whatever was there as it was.
// Gives the error text, naming the path, on failure and an empty text on success. The file is
// the desktop user's, in an elevated run too, and nothing is written through a link.
QString WriteSystemInfoExport(const QString& path, const QByteArray& bytes,
                              UserFiles& files = UserFilesInUse());

}  // namespace kavo::host::linux_client
