#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/model/process_snapshot.h"
#include "host/linux_client/process_details/process_details_dialog.h"
#include "providers/process/process_details.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;

namespace kavo::host::linux_client {

class ElidedLabel;
class ProcessEnvironmentWidget;
class WrappedTextView;

// The one inspector's widgets and what it shows. Qt's parent chain owns the widgets; workers,
// posted results and timers reach the state only through weak pointers.
struct ProcessInspectorState {
    QPointer<ProcessInspectorDialog> dialog;
    core::ProcessKey key;
    QString processName;
    std::array<ElidedLabel*, 4> summaryValueLabels{};  // CPU, Memory, Threads, Status
    std::vector<ElidedLabel*> detailValueLabels;
    // A scrolling view rather than a label: a command line can be megabytes long.
    WrappedTextView* commandLineLabel = nullptr;
    ProcessEnvironmentWidget* environmentWidget = nullptr;
    QLabel* descriptorsLabel = nullptr;
    QPushButton* refreshButton = nullptr;
    QScrollArea* scrollArea = nullptr;
    QTimer* sizeSaveTimer = nullptr;
    // Bumped by every rebuild, close and detected exit; a details result is shown only when it
    // was made for the current value.
    std::uint64_t sequence = 0;
    bool exited = false;

    void ApplyProcessDetails(const providers::ProcessDetails& details);
    void ShowExitedMessage();
};

}  // namespace kavo::host::linux_client
