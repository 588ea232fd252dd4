/*
 * Keeps the words and paint colours of the five lights in one constant table and answers lookups
 * from it in both directions. A colour value is used directly as the row index, while a settings
 * word is found by searching the rows. The rows must therefore stay in the order of the enum's
 * numbers.
 */
#include "host/linux_client/disk_lights/disk_light_colors.h"

namespace kavo::host::linux_client {

const std::array<DiskLightColorRow, 5>& DiskLightColorTable() {
    static const std::array<DiskLightColorRow, 5> table = {{
        {DiskLightColor::red, "red", "Red", QColor(255, 235, 224), QColor(255, 46, 26),
         QColor(115, 0, 0)},
        {DiskLightColor::green, "green", "Green", QColor(224, 255, 224), QColor(31, 242, 64),
         QColor(0, 87, 20)},
        {DiskLightColor::yellow, "yellow", "Yellow", QColor(255, 255, 209), QColor(255, 224, 20),
         QColor(122, 87, 0)},
        {DiskLightColor::amber, "amber", "Amber", QColor(255, 240, 199), QColor(255, 133, 13),
         QColor(122, 43, 0)},
        {DiskLightColor::blue, "blue", "Blue", QColor(189, 230, 255), QColor(0, 87, 255),
         QColor(0, 5, 184)},
    }};
    return table;
}

const DiskLightColorRow& DiskLightColorRowOf(DiskLightColor color) {
    const auto index = static_cast<std::int32_t>(color);
    const auto& table = DiskLightColorTable();
    // The index is tested while still signed, so a negative value is rejected before the
    // conversion to an unsigned one. A value of 7 falls back to row 0.
    return index >= 0 && index < std::int32_t(table.size()) ? table[std::size_t(index)] : table[0];
}

QString DiskLightColorName(DiskLightColor color) {
    return QString::fromLatin1(DiskLightColorRowOf(color).settingsWord);
}

QString DiskLightColorLabel(DiskLightColor color) {
    return QString::fromLatin1(DiskLightColorRowOf(color).displayWord);
}

// Only the settings word is matched, not the display word, so "BLUE" gives blue through
// lower-casing.
std::optional<DiskLightColor> ParseDiskLightColor(const QString& text) {
    const QString lower = text.toLower();
    for (const DiskLightColorRow& row : DiskLightColorTable())
        if (lower == QLatin1String(row.settingsWord)) return row.value;
    return std::nullopt;
}

}  // namespace kavo::host::linux_client
