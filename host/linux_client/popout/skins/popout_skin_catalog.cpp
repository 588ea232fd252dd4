/*
 * Turns folders of skin descriptions into one ordered list of ready-to-draw skins and answers
 * lookups by id. BuildPopoutSkinCatalog puts the built-in skin first, then reads the resource
 * folder and after it the user's folder through LoadPopoutSkinFolder, which hands each candidate
 * to LoadEntry for reading, parsing, the duplicate check and the pictures. One set of used ids
 * runs through both passes, so the order of the calls decides who keeps an id: built-in before
 * shipped, shipped before user. An entry that fails is skipped and the rest still load.
 */
#include "host/linux_client/popout/skins/popout_skin_catalog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

#include "core/skin/popout_skin_reader.h"
#include "core/text/ascii.h"
#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/app/user_files.h"
#include "host/linux_client/app/user_folders.h"
#include "host/linux_client/popout/skins/skin_files.h"

namespace kavo::host::linux_client {
namespace {

// Counts sorted entries before the suffix test, so files that are not skins use up places too: a
// skin sorted 65th is not looked at even when the first 64 hold none.
constexpr int kMaxFolderEntries = 64;
// What the user-side helper lists of a user's skin folder at most; more fails the listing.
constexpr std::uint64_t kMaxListedEntries = 4096;

// A listed entry of a skin folder.
struct SkinFolderEntry {
    QString path;
    QString name;
    bool folder = false;
};

// Applies to folders as well as files. The suffix is what follows the last dot, so
// "Night.KavoSkin" and "a.b.json" pass, while a plain "json" does not.
bool HasSkinSuffix(const QString& name) {
    const QByteArray suffix = QFileInfo(name).suffix().toUtf8();
    const std::string_view text(suffix.constData(), std::size_t(suffix.size()));
    return core::EqualsIgnoringAsciiCase(text, "kavoskin") ||
           core::EqualsIgnoringAsciiCase(text, "json");
}

// Loads one entry of a skin folder; the problem text when it fails or loses a picture.
QString LoadEntry(const SkinFolderEntry& entry, std::set<std::string>& usedIds,
                  std::vector<LinuxPopoutSkin>& skins, bool picturesAllowed) {
    const bool folderSkin = entry.folder;
    const QString& path = entry.path;
    const auto document = ReadSkinFile(folderSkin ? path + QStringLiteral("/skin.json") : path,
                                       qint64(core::kPopoutSkinDocumentMaxBytes));
    if (!document) {
        return folderSkin
                   ? QCoreApplication::translate("LinuxPopoutSkin", " — has no readable skin.json")
                   : QCoreApplication::translate("LinuxPopoutSkin", " — could not be read");
    }
    core::PopoutSkinLoadResult loaded = core::LoadPopoutSkinDocument(
        std::string_view(document->constData(), std::size_t(document->size())), folderSkin);
    if (!loaded.skin) {
        return loaded.status == core::PopoutSkinLoadStatus::otherFormat
                   ? QCoreApplication::translate("LinuxPopoutSkin",
                                                 " — was written for another version")
                   : QCoreApplication::translate("LinuxPopoutSkin", " — is not a valid skin");
    }
    // The id is claimed only once the description has parsed, so a broken file does not block a
    // later one with the same id. A repeat is dropped before any of its pictures is read.
    if (!usedIds.insert(loaded.skin->id).second)
        return QCoreApplication::translate("LinuxPopoutSkin", " — repeats an existing skin name");
    bool pictureTooLarge = false;
    // With an empty folder LoadSkinPicture returns before reading anything, so the flag stays
    // false for single-file skins and when pictures are not allowed. A picture that is too large
    // costs only itself: the skin is already in the list when the problem text is returned.
    skins.push_back(MakeLinuxPopoutSkin(std::move(*loaded.skin),
                                        folderSkin && picturesAllowed ? path : QString(),
                                        &pictureTooLarge));
    return pictureTooLarge ? QCoreApplication::translate("LinuxPopoutSkin",
                                                         " — has a picture too large to display")
                           : QString();
}

}  // namespace

// The result points into `skins` or at the static fallback, so it is good only until the vector
// changes or the catalogue goes away.
const LinuxPopoutSkin* PopoutSkinCatalog::Find(std::string_view id) const {
    if (id == kLegacyDefaultPopoutSkinId) id = kDefaultPopoutSkinId;
    static const LinuxPopoutSkin fallback = BuiltInPopoutSkin();
    const auto withId = [this](std::string_view wanted) -> const LinuxPopoutSkin* {
        for (const LinuxPopoutSkin& entry : skins) {
            if (entry.skin.id == wanted) return &entry;
        }
        return nullptr;
    };
    if (const LinuxPopoutSkin* found = withId(id)) return found;
    // An id that no longer exists, such as that of a deleted user skin, ends here. If the default
    // skin did not load either, the front entry is taken, which is the built-in skin in a
    // catalogue from BuildPopoutSkinCatalog.
    if (const LinuxPopoutSkin* found = withId(kDefaultPopoutSkinId)) return found;
    return skins.empty() ? &fallback : &skins.front();
}

// Lists of different length compare unequal. Pictures and problems are not compared, so a skin
// that changed only its artwork still counts as the same choice.
bool SameSkinChoices(const PopoutSkinCatalog& first, const PopoutSkinCatalog& second) {
    return std::equal(first.skins.begin(), first.skins.end(), second.skins.begin(),
                      second.skins.end(), [](const LinuxPopoutSkin& a, const LinuxPopoutSkin& b) {
                          return a.skin.id == b.skin.id && a.skin.name == b.skin.name;
                      });
}

// An id that names no skin passes through unchanged; Find supplies the replacement at lookup.
std::string NormalizePopoutSkinId(std::string_view id) {
    if (id.empty() || id == kLegacyDefaultPopoutSkinId) return kDefaultPopoutSkinId;
    return std::string(id);
}

// The outcome of MakeFolders is not reported here, so a returned path does not prove that the
// folder exists; PrepareUserSkinsFolder repeats the call to learn of a refusal.
QString UserSkinFolder() {
    const QString data = UserWritableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty()) return {};
    const QString folder = data + QStringLiteral("/Skins");
    UserFilesInUse().MakeFolders(QFile::encodeName(folder).toStdString());
    return folder;
}

LinuxPopoutSkin BuiltInPopoutSkin() { return LinuxPopoutSkin{}; }

LinuxPopoutSkin MakeLinuxPopoutSkin(core::PopoutSkin description, const QString& pictureFolder,
                                    bool* pictureTooLarge) {
    LinuxPopoutSkin entry;
    // LoadSkinPicture raises the flag but never clears it, so one variable gathers the answer over
    // all four pictures.
    entry.shapeMaskPicture = LoadSkinPicture(description.shapeMask, pictureFolder, pictureTooLarge);
    if (description.shape == core::SkinShape::mask && !entry.shapeMaskPicture)
        description.shape = core::SkinShape::rectangle;
    entry.logoPicture = LoadSkinPicture(description.logo, pictureFolder, pictureTooLarge);
    entry.windowArtPicture = LoadSkinPicture(description.windowArt, pictureFolder, pictureTooLarge);
    entry.headerArtPicture = LoadSkinPicture(description.headerArt, pictureFolder, pictureTooLarge);
    // Moved last, because the picture loads and the shape test above still read `description`.
    entry.skin = std::move(description);
    return entry;
}

void LoadPopoutSkinFolder(const QString& folder, std::set<std::string>& usedIds,
                          std::vector<LinuxPopoutSkin>& skins, QStringList* problems,
                          bool picturesAllowed) {
    // An empty path would name the working folder.
    if (folder.isEmpty()) return;
    const bool resource = folder.startsWith(u':');
    std::vector<SkinFolderEntry> entries;
    if (!resource) {
        // The user's folder is listed as the user's files of this run are (in an elevated run by
        // the user-side helper); links are left out.
        const auto listed = UserFilesInUse().ListEntries(QFile::encodeName(folder).toStdString(),
                                                         kMaxListedEntries);
        // A failed listing counts as an empty folder: nothing is loaded and no problem is
        // recorded.
        for (const UserFolderEntry& entry : listed.value_or(std::vector<UserFolderEntry>{})) {
            // Hidden entries are not skins, as a folder view does not show them either.
            if (entry.name.starts_with('.')) continue;
            const QString name = QFile::decodeName(entry.name.c_str());
            entries.push_back({folder + u'/' + name, name, entry.folder});
        }
        // Sorting before the cap makes the names decide which entries are examined and which of
        // two skins with one id wins. Names that differ only in case keep the order of the
        // listing.
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
        });
    } else {
        const QFileInfoList infos = QDir(folder).entryInfoList(
            QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable,
            QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& info : infos)
            entries.push_back({info.filePath(), info.fileName(), info.isDir()});
    }
    const std::size_t examined = std::min<std::size_t>(entries.size(), kMaxFolderEntries);
    for (std::size_t index = 0; index < examined; ++index) {
        const SkinFolderEntry& entry = entries[index];
        if (!HasSkinSuffix(entry.name)) continue;
        const QString problem = LoadEntry(entry, usedIds, skins, picturesAllowed);
        // The problem texts start with a dash so that they complete the file name, as in
        // "night.json — could not be read".
        if (!problem.isEmpty() && problems != nullptr) problems->append(entry.name + problem);
    }
}

PopoutSkinCatalog BuildPopoutSkinCatalog(const QString& resourceFolder, const QString& userFolder) {
    PopoutSkinCatalog catalog;
    catalog.skins.push_back(BuiltInPopoutSkin());
    // A file that declares the id "classic" is refused as a repeat, since the built-in skin
    // already holds it.
    std::set<std::string> usedIds{kBuiltInPopoutSkinId};
    LoadPopoutSkinFolder(resourceFolder, usedIds, catalog.skins, nullptr);
    // An elevated run decodes no picture the user supplied: the decoders would read it as root.
    LoadPopoutSkinFolder(userFolder, usedIds, catalog.skins, &catalog.problems,
                         !InvokingUser().hasValue);

    // Each name is converted once here rather than at every comparison of the sort. The front
    // entry stays out, which keeps the built-in skin first whatever its name.
    std::vector<std::pair<QString, LinuxPopoutSkin>> named;
    named.reserve(catalog.skins.size() - 1);
    // The name is converted before emplace_back constructs the pair, so it is read before the skin
    // is moved from.
    for (auto it = catalog.skins.begin() + 1; it != catalog.skins.end(); ++it)
        named.emplace_back(QString::fromStdString(it->skin.name), std::move(*it));
    // Skins with equal names keep their load order, shipped before user.
    std::stable_sort(named.begin(), named.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    // Drops the moved-from entries and leaves the built-in skin for the sorted ones to follow.
    catalog.skins.resize(1);
    for (auto& [name, entry] : named) catalog.skins.push_back(std::move(entry));
    return catalog;
}

}  // namespace kavo::host::linux_client
