#pragma once

#include <QColor>
#include <QRgb>
#include <array>

#include "core/model/enumerations.h"

namespace kavo::host::linux_client {

// The colours device figures are drawn in, read alike by the Summary and Performance pages so a
// device keeps its colour from page to page.
struct DevicePalette {
    // Each device kind's accent, indexed by the kind: its graph, list row, icon and meter.
    std::array<QRgb, 9> kindAccentColors;
    // The accent of a kind past the table.
    QRgb unlistedKindAccentColor;
    // Processor tiles of performance cores; the others take the processor's accent.
    QRgb performanceCores;
    // Processor utilisation and the System Pressure tile.
    QRgb utilization;
    // The processor's kernel-time series.
    QRgb kernel;
    // The processor clock meter.
    QRgb clock;
    // The temperature meter, and the temperature series with its legend and axis.
    QRgb temperatureMeter;
    QRgb temperatureSeries;
    // The disk transfer graph's write series; its read series takes the disk's accent.
    QRgb diskWrite;
    // A disk's health note: errors recorded, or healthy.
    QRgb smartErrors;
    QRgb smartHealthy;
};

inline constexpr DevicePalette kDevicePalette = {
    .kindAccentColors =
        {
            qRgb(0x31, 0xD1, 0xFF),  // cpu
            qRgb(0xBE, 0x69, 0xFF),  // memory
            qRgb(0x36, 0xD3, 0x66),  // disk
            qRgb(0x39, 0xB1, 0xFF),  // network
            qRgb(0x39, 0xB1, 0xFF),  // gpu
            qRgb(0xFF, 0x9D, 0x40),  // npu
            qRgb(0x31, 0xD1, 0xFF),  // other
            qRgb(0xFF, 0xD6, 0x0A),  // energy
            qRgb(0xFF, 0x9D, 0x40),  // thermals
        },
    .unlistedKindAccentColor = qRgb(0x31, 0xD1, 0xFF),
    .performanceCores = qRgb(0x36, 0xD3, 0x66),
    .utilization = qRgb(0x36, 0xD3, 0x66),
    .kernel = qRgb(0xA0, 0x5A, 0xFF),
    .clock = qRgb(0xFF, 0x45, 0x3A),
    .temperatureMeter = qRgb(0xF0, 0xC8, 0x3C),
    .temperatureSeries = qRgb(0xFF, 0x9F, 0x0A),
    .diskWrite = qRgb(0x63, 0xE6, 0xE2),
    .smartErrors = qRgb(0xFF, 0x45, 0x3A),
    .smartHealthy = qRgb(0x34, 0xC7, 0x59),
};

// The accent colour of `kind` from the palette.
QColor DeviceKindAccentColor(core::DeviceKind kind);

}  // namespace kavo::host::linux_client
