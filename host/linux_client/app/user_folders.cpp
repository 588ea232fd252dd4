/*
 * Tells where a standard folder of the user lies. UserWritableLocation asks the implementation in
 * use; the helper's one comes back here to LocationInUserFolders, which picks from the folders the
 * helper read instead of asking Qt.
 */
#include "host/linux_client/app/user_folders.h"

#include <QCoreApplication>
#include <QFile>

#include "host/linux_client/app/user_files.h"

namespace kavo::host::linux_client {
namespace {

// The application's own folder below a base one, as Qt names it.
QString WithApplication(const QString& base) {
    // An unknown base must stay empty: with the names added it would turn into a path at the root
    // of the file system.
    if (base.isEmpty()) return base;
    QString path = base;
    // With base "/home/u/.config", organisation "org" and application "app" the result is
    // "/home/u/.config/org/app". A name that is not set is left out together with its slash.
    if (const QString organisation = QCoreApplication::organizationName(); !organisation.isEmpty())
        path += u'/' + organisation;
    if (const QString application = QCoreApplication::applicationName(); !application.isEmpty())
        path += u'/' + application;
    return path;
}

}  // namespace

QString UserWritableLocation(QStandardPaths::StandardLocation location) {
    return UserFilesInUse().WritableLocation(location);
}

QString LocationInUserFolders(const UserFolders& folders,
                              QStandardPaths::StandardLocation location) {
    // The folders are kept as file system bytes; decodeName turns them into text by Qt's rule for
    // file names.
    const auto text = [](const std::string& path) { return QFile::decodeName(path.c_str()); };
    switch (location) {
        case QStandardPaths::HomeLocation:
            return text(folders.home);
        case QStandardPaths::DesktopLocation:
            return text(folders.desktop);
        case QStandardPaths::DocumentsLocation:
            return text(folders.documents);
        case QStandardPaths::MusicLocation:
            return text(folders.music);
        case QStandardPaths::MoviesLocation:
            return text(folders.videos);
        case QStandardPaths::PicturesLocation:
            return text(folders.pictures);
        case QStandardPaths::DownloadLocation:
            return text(folders.downloads);
        case QStandardPaths::ConfigLocation:
        case QStandardPaths::GenericConfigLocation:
            return text(folders.config);
        // Only the application's own kinds get the names added; the kinds above return the bare
        // folder.
        case QStandardPaths::AppConfigLocation:
            return WithApplication(text(folders.config));
        case QStandardPaths::GenericDataLocation:
            return text(folders.data);
        case QStandardPaths::AppDataLocation:
        case QStandardPaths::AppLocalDataLocation:
            return WithApplication(text(folders.data));
        case QStandardPaths::GenericCacheLocation:
            return text(folders.cache);
        case QStandardPaths::CacheLocation:
            return WithApplication(text(folders.cache));
        // Kinds without a field in UserFolders give an empty string, which callers must take as
        // unknown.
        default:
            return {};
    }
}

}  // namespace kavo::host::linux_client
