#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "host/diskscan/disk_scan_records.h"

namespace kavo::host::linux_client::diskspace {

// The records a scan fills belong below the Qt program, where the saved scans use them too.
using kavo::host::diskscan::DiskScanCategory;
using kavo::host::diskscan::DiskScanFileEntry;
using kavo::host::diskscan::DiskScanFolderEntry;
using kavo::host::diskscan::kDiskScanCategoryCount;

// One row of the category table. `name` is the English display text and the key saved scans
// write; `pattern` is the fill drawn over the colour outside full-colour mode (0: none).
struct DiskScanCategoryInfo {
    const char* name;
    int red;
    int green;
    int blue;
    int pattern;
};

// In enumeration order.
inline constexpr std::array<DiskScanCategoryInfo, kDiskScanCategoryCount> kDiskScanCategories = {{
    {QT_TRANSLATE_NOOP("DiskSpace", "Media"), 250, 92, 92, 1},
    {QT_TRANSLATE_NOOP("DiskSpace", "Documents"), 92, 204, 112, 2},
    {QT_TRANSLATE_NOOP("DiskSpace", "Code"), 107, 173, 255, 3},
    {QT_TRANSLATE_NOOP("DiskSpace", "Archives"), 250, 199, 71, 4},
    {QT_TRANSLATE_NOOP("DiskSpace", "Applications"), 184, 122, 250, 5},
    {QT_TRANSLATE_NOOP("DiskSpace", "System"), 140, 153, 173, 6},
    {QT_TRANSLATE_NOOP("DiskSpace", "Other"), 102, 112, 133, 0},
}};

constexpr const DiskScanCategoryInfo& CategoryInfo(DiskScanCategory category) {
    return kDiskScanCategories[static_cast<std::size_t>(category)];
}

// The translated name (context "DiskSpace").
QString CategoryDisplayName(DiskScanCategory category);
// The category's opaque colour, before any display adjustment.
QColor CategoryColor(DiskScanCategory category);

// The bytes after the name's last ".", lower-cased (ASCII); empty when there is no ".", or it
// is the first byte (".profile") or the last ("file.").
std::string LowercaseExtension(std::string_view name);

// The category of a lower-case extension; Other for one in no list, and for an empty one.
DiskScanCategory CategoryForExtension(std::string_view extension);

// The category of a file by its name; a name without an extension is Applications when the
// file is executable. Versioned shared libraries ("libssl.so.3") are System.
DiskScanCategory ClassifyFileName(std::string_view name, bool executable);

// Applications for a bundle folder ("Viewer.app", "My.Plugin"), whose whole content counts as
// one application; nothing for any other folder.
std::optional<DiskScanCategory> BundleFolderCategory(std::string_view name);

}  // namespace kavo::host::linux_client::diskspace
