#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace kavo::host::linux_client {

// The colour of one disk light. Values outside the five read as red everywhere.
enum class DiskLightColor : std::int32_t { red = 0, green = 1, yellow = 2, amber = 3, blue = 4 };

// One colour's words and the three colours a lit light is painted with, centre outwards.
struct DiskLightColorRow {
    DiskLightColor value;
    const char* settingsWord;
    const char* displayWord;  // shown untranslated
    QColor core;
    QColor mid;
    QColor rim;
};

// The five colours in value order.
const std::array<DiskLightColorRow, 5>& DiskLightColorTable();

// The row of `color`, the red row for a value outside the table.
const DiskLightColorRow& DiskLightColorRowOf(DiskLightColor color);

QString DiskLightColorName(DiskLightColor color);
QString DiskLightColorLabel(DiskLightColor color);
// Case-insensitive, nothing trimmed; nothing for a word that names no colour.
std::optional<DiskLightColor> ParseDiskLightColor(const QString& text);

}  // namespace kavo::host::linux_client
