/*
 * Sorts files and folders into disk-usage categories by the extension in their names, and turns a
 * category into its display name and colour. ClassifyFileName cuts the extension off a name,
 * lower-cases it and looks it up in an index that is built from the word tables on first use and
 * stays constant afterwards. BundleFolderCategory checks folder names against a separate short
 * list instead. The index holds views into the constant tables, so those tables must keep static
 * storage.
 */
#include "host/linux_client/diskspace/disk_scan_categories.h"

#include <QCoreApplication>
#include <cctype>
#include <unordered_map>

namespace kavo::host::linux_client::diskspace {

namespace {

struct ExtensionList {
    DiskScanCategory category;
    std::string_view extensions;  // lower case, one space between words
};

// Searched in this order; Other has no list. No extension is in two lists.
constexpr std::array<ExtensionList, 6> kExtensionLists = {{
    {DiskScanCategory::Media,
     "png jpg jpeg gif heic heif tiff tif bmp webp svg raw cr2 nef dng psd mp3 m4a aac wav aiff "
     "flac ogg opus mp4 m4v mov avi mkv webm wmv flv"},
    {DiskScanCategory::Documents,
     "pdf doc docx pages txt rtf md odt xls xlsx numbers csv tsv ods ppt pptx key odp epub mobi"},
    {DiskScanCategory::Code,
     "swift c h cpp cc hpp m mm rs go py rb js ts jsx tsx java kt cs php sh zsh bash pl lua sql "
     "html css json xml yml yaml toml plist cmake"},
    {DiskScanCategory::Archives, "zip tar gz bz2 xz 7z rar dmg iso pkg jar war aar cab zst"},
    {DiskScanCategory::Applications, "app framework bundle xcappdata"},
    {DiskScanCategory::System, "dylib so a o kext log cache db sqlite sqlite3 shm wal swp tmp"},
}};

// Applied after the lists.
constexpr std::array<ExtensionList, 3> kExtensionOverrides = {{
    {DiskScanCategory::Applications, "appimage"},
    {DiskScanCategory::Archives, "deb rpm snap flatpak"},
    {DiskScanCategory::System, "ko pyc"},
}};

// Kept apart from the file tables because a folder can differ from a file with the same extension:
// a file "x.kext" is System, a folder "x.kext" is Applications.
constexpr std::string_view kBundleFolderExtensions = "app framework bundle plugin kext xpc appex";

// No listed extension is longer; a longer one needs no look-up.
constexpr std::size_t kLongestListedExtension = 15;

// Calls visit once per word, in order. Two spaces in a row would hand it an empty word.
template <typename Visit>
void ForEachWord(std::string_view list, Visit&& visit) {
    while (!list.empty()) {
        const std::size_t space = list.find(' ');
        visit(list.substr(0, space));
        // The last word has no space after it. Stopping here matters: npos + 1 wraps to 0, so
        // remove_prefix would take nothing off and the loop would not end.
        if (space == std::string_view::npos) break;
        list.remove_prefix(space + 1);
    }
}

bool ContainsWord(std::string_view list, std::string_view word) {
    bool found = false;
    ForEachWord(list, [&](std::string_view item) { found = found || item == word; });
    return found;
}

// Every listed extension with its category, built once from the tables above: the scanner
// classifies every file, and a search through 120 words per file would cost more than the
// file's metadata read.
const std::unordered_map<std::string_view, DiskScanCategory>& ExtensionIndex() {
    // Initialised once even when several threads call at the same time; after that it is just
    // read.
    static const std::unordered_map<std::string_view, DiskScanCategory> index = [] {
        std::unordered_map<std::string_view, DiskScanCategory> built;
        for (const ExtensionList& list : kExtensionLists) {
            ForEachWord(list.extensions,
                        [&](std::string_view word) { built.try_emplace(word, list.category); });
        }
        // Assignment replaces an entry from the first pass, while try_emplace above keeps the
        // earlier one, so an override wins over the lists.
        for (const ExtensionList& list : kExtensionOverrides) {
            ForEachWord(list.extensions,
                        [&](std::string_view word) { built[word] = list.category; });
        }
        return built;
    }();
    return index;
}

// Where the extension starts in `name`, or npos when the name has none.
std::size_t ExtensionStart(std::string_view name) {
    // For "a.tar.gz" the last dot is at 5, so the extension "gz" starts at 6.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) {
        return std::string_view::npos;
    }
    return dot + 1;
}

// tolower needs a value in the range of unsigned char; a plain char holding a UTF-8 byte above 127
// may be negative, which is undefined there.
char LowerAscii(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

QString CategoryDisplayName(DiskScanCategory category) {
    return QCoreApplication::translate("DiskSpace", CategoryInfo(category).name, nullptr, -1);
}

QColor CategoryColor(DiskScanCategory category) {
    // The table is indexed with the enumeration value unchecked, so the category must be a valid
    // one.
    const DiskScanCategoryInfo& info = CategoryInfo(category);
    return QColor(info.red, info.green, info.blue, 255);
}

std::string LowercaseExtension(std::string_view name) {
    const std::size_t start = ExtensionStart(name);
    if (start == std::string_view::npos) return {};
    std::string extension(name.substr(start));
    for (char& c : extension) c = LowerAscii(c);
    return extension;
}

DiskScanCategory CategoryForExtension(std::string_view extension) {
    const auto& index = ExtensionIndex();
    const auto found = index.find(extension);
    return found == index.end() ? DiskScanCategory::Other : found->second;
}

DiskScanCategory ClassifyFileName(std::string_view name, bool executable) {
    const std::size_t start = ExtensionStart(name);
    if (start == std::string_view::npos) {
        // The executable flag counts in this branch alone: an executable "run" is Applications, an
        // executable "run.sh" is Code.
        return executable ? DiskScanCategory::Applications : DiskScanCategory::Other;
    }
    // Lower-cased on the stack: this runs for every file of a scan.
    const std::string_view extension = name.substr(start);
    DiskScanCategory category = DiskScanCategory::Other;
    if (extension.size() <= kLongestListedExtension) {
        std::array<char, kLongestListedExtension> lower{};
        for (std::size_t i = 0; i < extension.size(); ++i) lower[i] = LowerAscii(extension[i]);
        category = CategoryForExtension(std::string_view(lower.data(), extension.size()));
    }
    // The last extension is tried first: "libssl.so.3" gives "3", which is in no list, and becomes
    // System here, while "x.so.gz" is already Archives. An extension too long for the look-up also
    // gets here as Other.
    if (category == DiskScanCategory::Other && name.find(".so.") != std::string_view::npos) {
        return DiskScanCategory::System;
    }
    return category;
}

std::optional<DiskScanCategory> BundleFolderCategory(std::string_view name) {
    const std::string extension = LowercaseExtension(name);
    if (!extension.empty() && ContainsWord(kBundleFolderExtensions, extension)) {
        return DiskScanCategory::Applications;
    }
    return std::nullopt;
}

}  // namespace kavo::host::linux_client::diskspace
