/*
 * Builds the disk usage page and steers its scan controls: choices, transport buttons, map, result
 * tables, history and status line. The constructor builds the widgets once and then runs the
 * refresh steps that fill them; later changes update a field such as the running flag, group or
 * view and refresh what depends on it. The scan runs in a worker that shares the pause flag with
 * the page, so stopping means asking the worker, letting go of the pause and then waiting for a
 * limited time. The functions at the end let outside code drive the page through a plain widget
 * pointer.
 */
#include "host/linux_client/diskspace/disk_space_page.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "host/linux_client/diskspace/disk_scan_results.h"
#include "host/linux_client/diskspace/disk_space_canvas.h"
#include "host/linux_client/diskspace/disk_space_history_widget.h"
#include "host/linux_client/diskspace/disk_space_message_bar.h"
#include "host/linux_client/diskspace/disk_space_page_state.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/header_tool_tips.h"
#include "host/linux_client/widgets/item_view_focus.h"
#include "host/linux_client/widgets/store_if_changed.h"
#include "host/linux_client/widgets/tab_stops.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "host/linux_client/widgets/wrapping_row.h"

namespace kavo::host::linux_client {
namespace {

// Moves each channel from one colour towards the other by t, cuts off the fraction and drops
// alpha. A channel going from 240 to 48 at 0.16 gives 240 - 30.72 = 209.28, so 209.
QColor MixColor(const QColor& from, const QColor& to, double t) {
    const auto mix = [t](int a, int b) { return std::clamp(int(a + (b - a) * t), 0, 255); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

QFrame* MakeSeparatorLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

QLabel* SmallLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    ApplySmallBodyFont(label);
    return label;
}

QLabel* HeadingLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    ApplyDisplayHeadingFont(label, 11.5);
    return label;
}

void ConfigureResultTable(QTableWidget* table) {
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    diskspace::MarkRankedResultTable(table);
}

// A choice made elsewhere is shown without the combo announcing it back as the user's.
void ShowChoiceQuietly(QComboBox* combo, int index) {
    // The index already matches when the user made the choice in this very combo.
    if (combo->currentIndex() == index) return;
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
}

// A column whose children touch each other and the owner's edges.
QVBoxLayout* TightColumn(QWidget* owner) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

}  // namespace

TransportButton::TransportButton(const QString& text, const QColor& accent, QWidget* parent)
    : QPushButton(text, parent), accent_(accent) {
    SetDesignGeometry(this, 0, 64);
    SetDesignGeometry(this, 1, 26);
    setCursor(Qt::PointingHandCursor);
}

// The base class is not called, so the style draws nothing: whatever the button is to show, focus
// included, has to be painted here.
void TransportButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Adjusted at each paint, so a changed display colour mode shows with the next repaint.
    const QColor a = AdjustColorForDisplay(accent_);
    const QColor w = palette().color(QPalette::Window);
    const bool down = isDown();
    // The half-pixel inset centres the one-pixel outline on pixels and keeps it inside the widget:
    // a width of 64 runs from 0.5 to 63.5.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Fill and outline are the window colour tinted with the accent, so the button fits light and
    // dark palettes; pressing it strengthens both tints.
    painter.setBrush(MixColor(w, a, down ? 0.30 : 0.16));
    painter.setPen(QPen(MixColor(w, a, down ? 0.75 : 0.55), 1.0));
    painter.drawRoundedRect(r, 5, 5);
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(a, 1.0, Qt::DotLine));
        painter.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
    }
    painter.setPen(a);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

void TargetComboBox::showPopup() {
    // The hook runs before the list opens, so the popup shows the choices the hook has just
    // refreshed. It runs from a copy, which stays alive if the hook replaces popupHook.
    if (popupHook) {
        const std::function<void()> hook = popupHook;
        hook();
    }
    QComboBox::showPopup();
}

DiskSpacePage::DiskSpacePage(QWidget* parent, DiskSpacePageSeams seams)
    : QWidget(parent), seams_(std::move(seams)) {
    // Seams that are not set fall back to the real sources and the real history folder.
    sources_ = seams_.targetSources.value_or(DefaultScanTargetSources());
    // The history client and the timer must exist before Build: the history pane asks for its
    // listing while it is built, and Build connects the timer.
    history = std::make_unique<DiskScanHistoryClient>(
        this, seams_.historyFolder.value_or(ScanHistoryFolder()));
    animationTimer = new QTimer(this);
    Build();
    // The refresh steps write into widgets, so they come after Build.
    RefreshTargets();
    RefreshTransport();
    RefreshPage();
}

DiskSpacePage::~DiskSpacePage() {
    ++generation;
    // Background work is wound up here in the body, while the members it may use still exist.
    StopWorker();
    history->JoinRequests();
}

// Stacks the page from top to bottom: controls, message bar, map beside history, status row and
// the note on omissions. The message bar and the note start hidden.
void DiskSpacePage::Build() {
    auto* outer = TightColumn(this);
    auto* content = new QWidget(this);
    outer->addWidget(content, 1);
    auto* layout = TightColumn(content);

    layout->addWidget(BuildControls());
    layout->addWidget(MakeSeparatorLine(content));
    messageBar = new DiskSpaceMessageBar(
        QWidget::tr("Dismiss"),
        [this] {
            // Dismissing drops the stored message along with the bar, so the two stay in step.
            message.reset();
            messageBar->hide();
        },
        content);
    messageBar->hide();
    layout->addWidget(messageBar);

    auto* splitter = new QSplitter(Qt::Horizontal, content);
    splitter->addWidget(BuildMapPane());
    splitter->addWidget(BuildHistoryPane());
    // Extra width goes to the map when the page grows; the history side keeps its width.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({720, 300});
    layout->addWidget(splitter, 1);
    layout->addWidget(MakeSeparatorLine(content));

    auto* statusRow = new QWidget(content);
    auto* statusLayout = new QHBoxLayout(statusRow);
    statusLayout->setContentsMargins(12, 6, 12, 6);
    statusLayout->setSpacing(10);
    progressMeter = new VfdMeterWidget(Qt::Horizontal, statusRow);
    progressMeter->setObjectName(QStringLiteral("DiskSpaceScanProgress"));
    progressMeter->SetTitle(QWidget::tr("Scanned"));
    progressMeter->setAccessibleName(QWidget::tr("Disk scan progress"));
    // Until there is a value the meter is unset and shows a dash, not zero percent.
    progressMeter->SetValue(std::nullopt);
    progressMeter->SetValueText(QString(QChar(0x2014)));
    // The text comes out as "99.9%": %1 is the placeholder and the last percent sign is literal.
    progressMeter->SetReservedValueText(QStringLiteral("%1%").arg(99.9, 0, 'f', 1));
    SetDesignGeometry(progressMeter, 0, 220);
    statusLayout->addWidget(progressMeter);
    statusLabel = SmallLabel(QString(), statusRow);
    statusLabel->setObjectName(QStringLiteral("DiskSpaceScanStatus"));
    // The status can hold a link, so it is read as markup; outside text must be escaped before it
    // is put here.
    statusLabel->setTextFormat(Qt::RichText);
    statusLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                         Qt::LinksAccessibleByKeyboard);
    KeepLinkLabelTabStop(statusLabel);
    // Links are not handed to the desktop; the handler below acts on the omissions link and
    // ignores others.
    statusLabel->setOpenExternalLinks(false);
    connect(statusLabel, &QLabel::linkActivated, this, [this](const QString& link) {
        if (link == diskspace::DiskScanOmissionsLink())
            diskspace::ShowSkippedItemsDialog(this, result.get());
    });
    statusLayout->addWidget(statusLabel, 1);
    layout->addWidget(statusRow);

    omissionsRow = new QWidget(content);
    auto* omissionsLayout = new QHBoxLayout(omissionsRow);
    omissionsLayout->setContentsMargins(12, 0, 12, 6);
    omissionsLayout->setSpacing(8);
    // Its warning sign is drawn the first time the note shows.
    auto* icon = new QLabel(omissionsRow);
    icon->setObjectName(QStringLiteral("DiskSpaceScanOmissionsIcon"));
    omissionsLayout->addWidget(icon, 0, Qt::AlignLeft | Qt::AlignTop);
    omissionsNote = SmallLabel(QString(), omissionsRow);
    omissionsNote->setObjectName(QStringLiteral("DiskSpaceScanOmissionsNote"));
    omissionsNote->setTextFormat(Qt::PlainText);
    omissionsNote->setWordWrap(true);
    omissionsLayout->addWidget(omissionsNote, 1);
    omissionsRow->hide();
    layout->addWidget(omissionsRow);

    // The timer does nothing but repaint the map. RefreshTransport decides when it runs.
    connect(animationTimer, &QTimer::timeout, this, [this] { canvas->update(); });
}

QWidget* DiskSpacePage::BuildControls() {
    auto* row = new QWidget(this);
    // Too narrow for one line (a long translation, a large text size), the row breaks between
    // a caption and the next so every choice and button keeps its whole text.
    auto* layout = new WrappingRow(row, 10);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(6);
    targetCombo = new TargetComboBox(row);
    targetCombo->setObjectName(QStringLiteral("DiskSpaceTarget"));
    targetCombo->setToolTip(QWidget::tr("What the scan measures."));
    // The list of targets is brought up to date each time the user opens it.
    targetCombo->popupHook = [this] { RefreshTargets(); };
    // Choices are read by what they choose, not by the choice they show.
    targetCombo->setAccessibleName(QWidget::tr("Scan"));
    layout->AddGroup({targetCombo});
    groupCombo = new FittingComboBox(row);
    // Named before it is filled: filling makes its accessible interface, which keeps the kind
    // it was made as.
    groupCombo->setAccessibleName(QWidget::tr("Group"));
    groupCombo->addItems(DiskSpaceGroupNames());
    // The starting index is set before the signals are connected below, so building the page does
    // not run SetGroup; the view combo follows the same order.
    groupCombo->setCurrentIndex(group);
    layout->AddGroup({SmallLabel(QWidget::tr("Group:"), row), groupCombo});
    viewCombo = new FittingComboBox(row);
    viewCombo->setAccessibleName(QWidget::tr("View"));
    viewCombo->addItems(DiskSpaceViewNames());
    viewCombo->setCurrentIndex(view);
    layout->AddGroup({SmallLabel(QWidget::tr("View:"), row), viewCombo});
    shownItemsLabel = SmallLabel(QString(), row);
    shownItemsLabel->setTextFormat(Qt::PlainText);
    layout->AddGroup({shownItemsLabel});
    layout->AddStretch();
    rootLabel = SmallLabel(QString(), row);
    rootLabel->setObjectName(QStringLiteral("DiskSpaceRoot"));
    rootLabel->setTextFormat(Qt::PlainText);
    layout->AddGroup({rootLabel});
    // All three buttons are created once; RefreshTransport shows either Start or the other two.
    startButton = new TransportButton(QWidget::tr("Start"), QColor(48, 209, 88), row);
    pauseButton = new TransportButton(QWidget::tr("Pause"), QColor(255, 214, 10), row);
    stopButton = new TransportButton(QWidget::tr("Stop"), QColor(255, 99, 88), row);
    // Two buttons read "Start"; each says what it starts.
    startButton->setAccessibleName(QWidget::tr("Start scan"));
    layout->AddGroup({startButton, pauseButton, stopButton});

    connect(targetCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { ChooseTarget(index); });
    connect(groupCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { SetGroup(index); });
    connect(viewCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { SetView(index); });
    connect(startButton, &QPushButton::clicked, this, [this] { Start(); });
    connect(pauseButton, &QPushButton::clicked, this, [this] { TogglePause(); });
    connect(stopButton, &QPushButton::clicked, this, [this] { RequestStop(); });
    return row;
}

QWidget* DiskSpacePage::BuildMapPane() {
    auto* pane = new QWidget(this);
    auto* layout = TightColumn(pane);
    canvas = new DiskSpaceCanvasWidget(pane);
    // Hands over the rate held so far; later changes arrive through SetAnimationRate.
    canvas->SetFrameRate(animationRate);
    canvas->SetMessage(QWidget::tr("Press Start to measure this disk."));
    // A second way to start, placed on the map itself. It calls the same Start as the button in
    // the controls, and RefreshTransport withdraws it while a scan runs.
    auto* prompt = new TransportButton(QWidget::tr("Start"), QColor(48, 209, 88), canvas);
    prompt->setObjectName(QStringLiteral("DiskSpacePromptStart"));
    prompt->setAccessibleName(QWidget::tr("Start measuring this disk"));
    connect(prompt, &QPushButton::clicked, this, [this] { Start(); });
    canvas->SetPromptButton(prompt);
    layout->addWidget(canvas, 1);
    layout->addWidget(MakeSeparatorLine(pane));

    auto* section = new QWidget(pane);
    auto* sectionLayout = new QVBoxLayout(section);
    sectionLayout->setContentsMargins(12, 8, 12, 8);
    sectionLayout->setSpacing(6);
    sectionLayout->addWidget(HeadingLabel(QWidget::tr("Largest Files"), section));
    largestFilesTable = new FocusEventsView<QTableWidget>(0, 3, section);
    largestFilesTable->setObjectName(QStringLiteral("DiskSpaceLargestFiles"));
    largestFilesTable->setAccessibleName(QWidget::tr("Largest Files"));
    largestFilesTable->setHorizontalHeaderLabels(
        {QWidget::tr("Name"), QWidget::tr("Size"), QWidget::tr("Location")});
    SetHeaderToolTips(largestFilesTable);
    largestFilesTable->verticalHeader()->hide();
    // Worked out once with the scale at build time: 260 at a uiScale of 1.25 gives 325 pixels. The
    // last column takes the width that is left.
    largestFilesTable->setColumnWidth(0, int(std::lround(260 * CurrentDesignMetrics().uiScale)));
    SetDesignGeometry(largestFilesTable, 1, 120);
    ConfigureResultTable(largestFilesTable);
    sectionLayout->addWidget(largestFilesTable);
    layout->addWidget(section);
    return pane;
}

QWidget* DiskSpacePage::BuildHistoryPane() {
    auto* column = new QWidget(this);
    auto* layout = TightColumn(column);
    auto* scroll = new QScrollArea(column);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // There is no sideways scrolling, so the panel has to fit the width; long details wrap
    // instead.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The breakdown table inside takes the focus, not the area around it.
    scroll->setFocusPolicy(Qt::NoFocus);
    SetDesignGeometry(scroll, 0, 276);
    scroll->setWidget(BuildDetailsPanel());
    layout->addWidget(scroll, 1);
    layout->addWidget(MakeSeparatorLine(column));
    historyList = new DiskSpaceHistoryWidget(column);
    historyList->setContentsMargins(16, 12, 16, 16);
    historyList->SetOpenCallback(
        [this](const diskscan::DiskScanSummary& summary) { OpenHistoryEntry(summary); });
    historyList->SetDeleteCallback(
        [this](const diskscan::DiskScanSummary& summary) { DeleteHistoryEntry(summary); });
    historyList->SetClearCallback([this] { DeleteAllHistory(); });
    layout->addWidget(historyList);
    // The listing comes back through a callback that works on the page, so it is requested only
    // once the list widget exists.
    history->RefreshListing([this](diskscan::DiskScanHistoryListing listing) {
        ApplyHistoryListing(std::move(listing));
    });
    return column;
}

QWidget* DiskSpacePage::BuildDetailsPanel() {
    // Created without a parent: the scroll area takes ownership when the caller passes it to
    // setWidget.
    auto* panel = new QWidget;
    SetDesignGeometry(panel, 0, 260);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(14);
    capacityNameLabel = HeadingLabel(QString(), panel);
    capacityNameLabel->setObjectName(QStringLiteral("DiskSpaceCapacityName"));
    capacityNameLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(capacityNameLabel);
    capacityBar = new QProgressBar(panel);
    // A thousand steps let the bar move by tenths of a percent.
    capacityBar->setRange(0, 1000);
    capacityBar->setTextVisible(false);
    capacityBar->setFixedHeight(8);
    layout->addWidget(capacityBar);
    capacityDetailLabel = SmallLabel(QString(), panel);
    capacityDetailLabel->setTextFormat(Qt::PlainText);
    capacityDetailLabel->setWordWrap(true);
    layout->addWidget(capacityDetailLabel);
    layout->addWidget(MakeSeparatorLine(panel));
    layout->addWidget(HeadingLabel(QWidget::tr("File Type"), panel));

    auto* categories = new QWidget(panel);
    auto* categoryLayout = new QVBoxLayout(categories);
    categoryLayout->setContentsMargins(0, 0, 0, 0);
    categoryLayout->setSpacing(6);
    // The rows keep their natural height, so spare room in the panel goes to the breakdown table,
    // which has the stretch.
    categories->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    for (int i = 0; i < diskspace::kDiskScanCategoryCount; ++i) {
        // The loop casts the index to a category, so the enum values must run from 0 without gaps.
        // The value label is stored under the same index.
        const auto category = diskspace::DiskScanCategory(i);
        auto* row = new QWidget(categories);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(8);
        rowLayout->addWidget(new CategorySwatchWidget(category, row));
        auto* name = new QLabel(diskspace::CategoryDisplayName(category), row);
        name->setFont(CanvasLabelFont());
        rowLayout->addWidget(name);
        rowLayout->addStretch(1);
        auto* value = new QLabel(row);
        value->setFont(CanvasLabelFont());
        value->setTextFormat(Qt::PlainText);
        rowLayout->addWidget(value);
        categoryValueLabels[std::size_t(i)] = value;
        categoryLayout->addWidget(row);
    }
    layout->addWidget(categories);
    layout->addWidget(MakeSeparatorLine(panel));
    breakdownHeading = HeadingLabel(QString(), panel);
    layout->addWidget(breakdownHeading);
    breakdownTable = new FocusEventsView<QTableWidget>(0, 2, panel);
    breakdownTable->setObjectName(QStringLiteral("DiskSpaceBreakdown"));
    // The header is hidden, but a screen reader reads its labels as the column names.
    breakdownTable->setHorizontalHeaderLabels({QWidget::tr("Name"), QWidget::tr("Size")});
    breakdownTable->horizontalHeader()->hide();
    breakdownTable->verticalHeader()->hide();
    breakdownTable->setShowGrid(false);
    SetDesignGeometry(breakdownTable, 1, 60);
    ConfigureResultTable(breakdownTable);
    layout->addWidget(breakdownTable, 1);
    return panel;
}

// Brings buttons, map prompt and repaint timer in line with running, paused and animationRate. It
// has to be called after a change to any of them, and when the page appears or goes away.
void DiskSpacePage::RefreshTransport() {
    startButton->setVisible(!running);
    canvas->SetPromptAllowed(!running);
    canvas->PlacePromptButton();
    pauseButton->setVisible(running);
    stopButton->setVisible(running);
    // The pause flag counts only during a scan; otherwise the button goes back to "Pause" for the
    // next one.
    pauseButton->setText(running && paused->load() ? QWidget::tr("Resume") : QWidget::tr("Pause"));
    targetCombo->setEnabled(!running);
    // The page repaints the map for the block grid's twinkle at most 20 times a second.
    if (running && animationRate != 0 && IsSurfacePresent(this)) {
        // The interval is 1000 / rate rounded up, but at least 50 ms: a rate of 60 gives 17 and so
        // 50, a rate of 10 gives 100. A timer already running is left alone, so repeated refreshes
        // do not put off its next tick.
        if (!animationTimer->isActive())
            animationTimer->start(std::max(50, (1000 + animationRate - 1) / animationRate));
    } else if (animationTimer->isActive()) {
        animationTimer->stop();
    }
}

// Ends the running scan, after a confirmation unless the user has turned that off. The box runs
// its own event loop, so the scan goes on and can finish while the question is open.
void DiskSpacePage::RequestStop() {
    if (!running) return;
    // Without a hook the question is asked each time.
    const bool suppressed = isStopConfirmationSuppressed && isStopConfirmationSuppressed();
    if (!suppressed) {
        // The name falls back in steps: the target being scanned, else the one selected in the
        // list, else the home folder.
        QString label = MakeHomeTarget().label;
        if (runningTarget) {
            label = runningTarget->label;
        } else if (const int index = FindScanTarget(targets, selectedTargetKey); index >= 0) {
            label = targets[std::size_t(index)].label;
        }
        QMessageBox box(this);
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QWidget::tr("Disk Space"));
        // A folder or volume name is outside text: never read as markup.
        box.setTextFormat(Qt::PlainText);
        box.setText(QWidget::tr("Stop scanning %1?").arg(label));
        // A percentage of a figure that is not the scan's own would be no answer at all.
        if (progressOwnSize) {
            // Cut to whole percent and held within 0 to 100: a progress of 0.427 reads 42. With no
            // result yet it reads 0.
            const int percent = result ? int(std::clamp(result->progress * 100.0, 0.0, 100.0)) : 0;
            box.setInformativeText(QWidget::tr("The scan is %1% through. Stopping keeps what has "
                                               "been measured so far on screen, but does not "
                                               "save it to history.")
                                       .arg(percent));
        } else {
            const auto [size, files] = MeasuredSoFar();
            box.setInformativeText(
                QWidget::tr("%1 across %2 measured so far. Stopping keeps what has been measured "
                            "so far on screen, but does not save it to history.")
                    .arg(size, files));
        }
        auto* dontAsk = new QCheckBox(QWidget::tr("Don't ask again"), &box);
        box.setCheckBox(dontAsk);
        QPushButton* stop =
            box.addButton(QWidget::tr("Stop Scanning"), QMessageBox::DestructiveRole);
        QPushButton* keep = box.addButton(QWidget::tr("Keep Scanning"), QMessageBox::RejectRole);
        // Enter and Escape both keep the scan, so a stray key does not end it.
        box.setDefaultButton(keep);
        box.setEscapeButton(keep);
        QAbstractButton* chosen = nullptr;
        if (seams_.runStopBox) {
            chosen = seams_.runStopBox(box);
        } else {
            box.exec();
            chosen = box.clickedButton();
        }
        // Closing the box without a choice counts as keeping the scan.
        if (chosen != stop) return;
        // Reached only after Stop Scanning, so ticking the box and then keeping the scan is not
        // remembered.
        if (dontAsk->isChecked() && suppressStopConfirmation) {
            const std::function<void()> remember = suppressStopConfirmation;
            remember();
        }
    }
    if (!running) return;  // finished while the box was open
    // The stop is asked before the pause lets go, so a paused walk counts nothing more and the
    // figures on screen are the ones the scan ends with.
    worker.RequestStop();
    // A paused walk has to be let go before the wait below, or it could not reach its end.
    paused->exchange(false);
    // Records whether the worker failed to stop within the grace period.
    abandoned = !StopWorker();
    running = false;
    runningTarget.reset();
    // The result is not cleared, so the refresh leaves what was measured on screen.
    RefreshTransport();
    RefreshPage();
}

// Waits no longer than the grace period, so a walk stuck on a slow disk cannot hold up the page
// for good.
bool DiskSpacePage::StopWorker() { return worker.Stop(diskspace::kDiskScanStopGrace); }

// Ends background work without asking the user and without refreshing widgets. The destructor
// stops the worker and joins the requests again, so the page may be destroyed afterwards.
void DiskSpacePage::Shutdown() {
    ++generation;
    // Let go first, so a paused walk can end within the grace period.
    paused->exchange(false);
    StopWorker();
    history->JoinRequests();
    running = false;
    runningTarget.reset();
}

void DiskSpacePage::SetAnimationRate(int framesPerSecond) {
    // A negative rate counts as 0, which means no repaint timer at all.
    animationRate = std::max(0, framesPerSecond);
    canvas->SetFrameRate(animationRate);
    // RefreshTransport leaves an active timer as it is, so the timer is stopped first to start
    // again with the new interval.
    animationTimer->stop();
    RefreshTransport();
}

void DiskSpacePage::SetGroup(int value) {
    // Both the combo and outside callers come through here. An unchanged value ends the call,
    // which spares a full refresh. The value is an index into DiskSpaceGroupNames and is not
    // checked here.
    if (!StoreIfChanged(group, value)) return;
    ShowChoiceQuietly(groupCombo, value);
    RefreshPage();
}

void DiskSpacePage::SetView(int value) {
    // Unlike the group, the view changes only how the map is drawn, so the tables and labels are
    // not refreshed.
    if (!StoreIfChanged(view, value)) return;
    ShowChoiceQuietly(viewCombo, value);
    // SetView clears the ball selection and kicks the balls when the mode changes.
    if (canvas->View() != value) canvas->SetView(value);
}

void DiskSpacePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Disks may have been mounted or removed while the page was hidden.
    RefreshTargets();
}

void DiskSpacePage::SurfacePresenceChanged(bool present) {
    // Presence is one of the timer's conditions, so this stops the repaints when the page goes out
    // of sight and resumes them if a scan still runs.
    RefreshTransport();
    // One repaint catches up with what changed while the map was not being drawn.
    if (present) canvas->update();
}

// Gives null for a null pointer and for a widget of another type, so the functions below can be
// handed either and then do nothing or return a default.
DiskSpacePage* AsDiskSpacePage(QWidget* widget) { return dynamic_cast<DiskSpacePage*>(widget); }

QWidget* CreateDiskSpacePage(QWidget* parent, DiskSpacePageSeams seams) {
    return new DiskSpacePage(parent, std::move(seams));
}

int DiskSpacePageGroup(QWidget* page) {
    const DiskSpacePage* p = AsDiskSpacePage(page);
    // The fallback 2 is "File Size" in DiskSpaceGroupNames.
    return p ? p->group : 2;
}

void SetDiskSpacePageGroup(QWidget* page, int group) {
    if (DiskSpacePage* p = AsDiskSpacePage(page)) p->SetGroup(group);
}

int DiskSpacePageView(QWidget* page) {
    const DiskSpacePage* p = AsDiskSpacePage(page);
    return p ? p->view : 0;
}

void SetDiskSpacePageView(QWidget* page, int view) {
    if (DiskSpacePage* p = AsDiskSpacePage(page)) p->SetView(view);
}

// Either hook may be empty. Without the first, the question is always asked; without the second,
// ticking "Don't ask again" has no effect.
void SetDiskSpacePageStopConfirmationHooks(QWidget* page, std::function<bool()> isSuppressed,
                                           std::function<void()> suppress) {
    if (DiskSpacePage* p = AsDiskSpacePage(page)) {
        p->isStopConfirmationSuppressed = std::move(isSuppressed);
        p->suppressStopConfirmation = std::move(suppress);
    }
}

bool IsDiskSpaceScanRunning(QWidget* page) {
    const DiskSpacePage* p = AsDiskSpacePage(page);
    return p && p->running;
}

bool IsDiskSpaceScanPaused(QWidget* page) {
    const DiskSpacePage* p = AsDiskSpacePage(page);
    // The pause flag alone is not enough: without a running scan the answer is false whatever the
    // flag holds.
    return p && p->running && p->paused->load();
}

QString DiskSpacePageStatusText(QWidget* page) {
    const DiskSpacePage* p = AsDiskSpacePage(page);
    return p ? p->statusText : QString();
}

int DiskSpaceCanvasBallCount(QWidget* page) {
    const DiskSpacePage* p = AsDiskSpacePage(page);
    if (!p || !p->canvas) return 0;
    // Counts what the ball layout would draw, whichever view is showing.
    return int(p->canvas->Layout().DrawList().size());
}

void ShutdownDiskSpacePage(QWidget* page) {
    if (DiskSpacePage* p = AsDiskSpacePage(page)) p->Shutdown();
}

void SetDiskSpacePageAnimationRate(QWidget* page, int framesPerSecond) {
    if (DiskSpacePage* p = AsDiskSpacePage(page)) p->SetAnimationRate(framesPerSecond);
}

QStringList DiskSpaceGroupNames() {
    // The order gives the group numbers their meaning: 0 is File Type, 1 Folder Size and 2 File
    // Size. The combo index is passed to SetGroup unchanged, so reordering the names would change
    // what a stored number selects.
    return {QCoreApplication::translate("QObject", "File Type"),
            QCoreApplication::translate("QObject", "Folder Size"),
            QCoreApplication::translate("QObject", "File Size")};
}

QStringList DiskSpaceViewNames() {
    // The order must match the canvas's view numbers, 0 for balls and 1 for blocks.
    return {QCoreApplication::translate("QObject", "Balls"),
            QCoreApplication::translate("QObject", "Blocks")};
}

void DiskSpacePageScanCommand(QWidget* page, int command) {
    DiskSpacePage* p = AsDiskSpacePage(page);
    if (!p) return;
    // Commands are 0 to start, 1 to pause or resume and 2 to stop; other numbers are ignored.
    // Stopping goes through the same confirmation as the button, so the call can wait on the user.
    if (command == 0) p->Start();
    if (command == 1) p->TogglePause();
    if (command == 2) p->RequestStop();
}

void RunDiskSpaceScanInline(QWidget* page, const QString& folder, InlineScanHistory history) {
    if (DiskSpacePage* p = AsDiskSpacePage(page)) p->RunScanInline(folder, history);
}

}  // namespace kavo::host::linux_client
