#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/model/enumerations.h"
#include "core/model/process_snapshot.h"
#include "core/skin/popout_skin.h"

// What one popout refresh shows. The main window builds it from a sample and hands it to
// PopoutWindow::ApplyReadout; the popout copies what it keeps and never looks at statuses:
// a figure the main window could not read arrives as its status word or "—".
namespace kavo::host::linux_client {

struct PopoutReading {
    // Percent for the meter, clamped by it; absent when there is no usable figure.
    std::optional<double> value;
    QString text;
};

// One of the top processes, highest CPU use first.
struct PopoutProcessRow {
    QString name;
    QString cpuText;
    core::ProcessKey key;
    bool exited = false;
    // How strongly the main window still marks an ended process, 1 falling to 0 over 5 s.
    double exitFade = 0.0;
};

struct PopoutReadout {
    PopoutReading cpu;
    PopoutReading thermal;
    PopoutReading gpu;
    PopoutReading memory;
    PopoutReading disk;
    PopoutReading network;
    QString diskReadText;
    QString diskWriteText;
    QString networkSendText;
    QString networkReceiveText;
    QString gpuName;
    QString powerText;
    QString powerSourceText;
    QString alertText;
    QString thermalStateText;
    bool diskActive = false;
    // Busy percent per logical processor, in processor order; absent is an unknown load.
    std::vector<std::optional<double>> cores;
    std::vector<PopoutProcessRow> processes;
    // Built from a sample the window's timeline has just admitted: the graph meters take a point.
    // A readout of the same sample again (a unit or filter change, the popout shown again) only
    // redraws.
    bool newSample = false;
};

// The reading of `channel`; power and alert are no tile readings and give an empty one.
const PopoutReading* ReadingOfChannel(const PopoutReadout& readout, core::SkinChannel channel);

// Tile and cell titles, and the names screen readers hear.
QString QuadrantShortLabel(core::SkinChannel channel);
QString QuadrantLongName(core::SkinChannel channel);

}  // namespace kavo::host::linux_client
