/*
 * Builds and drives the inspector window for one process, from the figures of the newest sample to
 * the remembered window size. Show is the centre: it reuses the open dialog or has Open make one,
 * rebuilds the whole content through BuildContent and BuildButtons, then decides how the slower
 * details arrive. `state_` is shared with callbacks that hold it weakly, and its `sequence` goes
 * up at each rebuild and on closing, so that work started earlier can be told apart. The widget
 * pointers kept in the state belong to the dialog and are replaced at each rebuild.
 */
#include "host/linux_client/process_details/process_details_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/process_details/process_details_controller.h"
#include "host/linux_client/process_details/process_details_rows.h"
#include "host/linux_client/process_details/process_details_state.h"
#include "host/linux_client/process_details/process_environment_widget.h"
#include "host/linux_client/processes/process_lookup.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/wrapped_text_view.h"

namespace kavo::host::linux_client {
namespace {

// The two minimums bound both the window and a stored size. The maximum applies only to a stored
// size, which the screen may cut further.
constexpr int kInspectorMinimumWidth = 480;
constexpr int kInspectorMinimumHeight = 400;
constexpr int kInspectorMaximumDimension = 4096;
// Keys in the settings' extraStrings, written by SaveSize and read by RestoreSize; under a new
// name the sizes stored so far would no longer be found.
constexpr const char* kInspectorWidthKey = "processInspectorWidthDips";
constexpr const char* kInspectorHeightKey = "processInspectorHeightDips";

double InspectorTextScale() { return CurrentDesignMetrics().uiScale; }

// Rounds to the nearest pixel, halves away from zero: 14 at a scale of 1.25 is 17.5 and becomes
// 18.
int InspectorScaled(double designPixels) {
    return int(std::lround(designPixels * InspectorTextScale()));
}

// A stored dimension counts only as a whole decimal within the 32-bit range and the bounds.
std::optional<int> ParseInspectorDimension(const std::map<std::string, std::string>& keys,
                                           const char* key, int minimum) {
    const auto it = keys.find(key);
    if (it == keys.end() || it->second.empty()) return std::nullopt;
    const std::string& text = it->second;
    // A lone "-" is refused. A negative number does parse, but then falls below either minimum in
    // use.
    std::size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Tested at each digit, so a long run of digits stops well before `value` could overflow.
        // One past the 32-bit maximum is let through because its negative, -2147483648, is still
        // in range.
        if (value > std::numeric_limits<std::int32_t>::max() + 1LL) return std::nullopt;
    }
    if (text[0] == '-') value = -value;
    // For the width, "480" and "4096" are accepted while "479" and "4097" leave the default in
    // place.
    if (value < minimum || value > kInspectorMaximumDimension) return std::nullopt;
    return int(value);
}

// The scrolled content of the inspector. Its caption columns are as wide as their widest
// caption in the current font, at least 120 design pixels, and follow a new text size while the
// inspector is open, so no caption is ever cut.
class InspectorContent final : public QWidget {
  public:
    InspectorContent(QWidget* parent, QGridLayout* grid) : QWidget(parent), grid_(grid) {
        setLayout(grid);
    }

    // `caption` is drawn in grid column `column` (0 or 2).
    void AddCaption(int column, const QString& caption) { captions_[column / 2] << caption; }

    void FitCaptionColumns() {
        // Measured unrounded: a column as wide as the rounded-down advance elides its caption.
        const QFontMetricsF metrics(font());
        // Side 0 is grid column 0 and side 1 is column 2, hence the doubling. At scale 1 an
        // advance of 130.2 gives a column of 131 pixels, and one of 90 leaves it at 120.
        for (std::size_t side = 0; side < captions_.size(); ++side) {
            int widest = InspectorScaled(120);
            for (const QString& caption : captions_[side])
                widest = std::max(widest, int(std::ceil(metrics.horizontalAdvance(caption))));
            grid_->setColumnMinimumWidth(int(side) * 2, widest);
        }
    }

  protected:
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::FontChange) FitCaptionColumns();
    }

  private:
    QGridLayout* grid_;
    std::array<QStringList, 2> captions_;
};

ElidedLabel* MakeInspectorLabel(QWidget* parent, const QString& text, QPalette::ColorRole role) {
    auto* label = new ElidedLabel(QString(), parent);
    // The layout disregards the width of the text, so a long value cannot widen the window. It is
    // also why the caption columns need an explicit minimum width.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    label->setForegroundRole(role);
    label->SetFullText(text);
    return label;
}

}  // namespace

ProcessInspectorDialog::~ProcessInspectorDialog() = default;

void ProcessInspectorDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Empty once the inspector is gone: its destructor clears both callbacks, as the dialog may
    // live on.
    if (onResized) onResized();
}

void ProcessInspectorDialog::closeEvent(QCloseEvent* event) {
    // Runs before the base class handles the event, so the size is saved while the window is still
    // open.
    if (onClosed) onClosed();
    QDialog::closeEvent(event);
}

ProcessInspector::ProcessInspector(ProcessInspectorLinks links)
    : links_(std::move(links)),
      detailsReports_([this](std::optional<ProcessDetailsResult> report) {
          ApplyDetailsReport(std::move(report));
      }),
      sampleOutcomes_([this](SampleOutcome outcome) { DeliverSampleOutcome(outcome); }) {}

ProcessInspector::~ProcessInspector() {
    // The threads end before the callbacks are cleared and the members destroyed, so none of them
    // can still report to this object.
    sampleWorker_.Stop();
    sampleWorker_.Join();
    StopDetailsWorkers();
    // The window that parents the dialog outlives this object.
    if (state_ && state_->dialog) {
        state_->dialog->onResized = nullptr;
        state_->dialog->onClosed = nullptr;
    }
}

void ProcessInspector::Show(const core::ProcessKey& key) {
    // Held for the whole method, because `process` points into this snapshot.
    const std::shared_ptr<const core::SystemSnapshot> latest =
        links_.latestSample ? links_.latestSample() : nullptr;
    const core::ProcessSnapshot* process = FindProcess(latest.get(), key);
    if (!latest || !process) return;
    // A listed process is not necessarily alive, as its key may also stand among the recently
    // exited. That sets the status text and, further down, keeps a details thread from starting.
    bool exited = false;
    for (const auto& gone : latest->recentlyExited) {
        if (gone.key == key) exited = true;
    }
    // BuildContent stores the value at position i in summaryValueLabels[i], so reordering these
    // entries changes which label stands for which figure.
    const std::vector<std::pair<QString, QString>> pairs = {
        {QMainWindow::tr("CPU"), FormatPercentReading(process->cpuPercent)},
        {QMainWindow::tr("Memory"), FormatObservedBytes(process->residentMemoryBytes)},
        {QMainWindow::tr("Threads"), QString::number(process->threadCount)},
        {QMainWindow::tr("Status"), InspectorStatusText(*process, exited)},
    };
    const std::vector<InspectorRow> rows = BuildProcessInspectorRows(*process);

    std::shared_ptr<ProcessInspectorState> state = state_;
    bool isNew = false;
    if (state && state->dialog) {
        // A reused dialog raises the number here and again below, for example from 4 to 6. Only
        // the 6 goes to the new details thread, so a report carrying 4 is out of date.
        ++state->sequence;
        RetireDetailsWorker();
        // A widget takes no second layout while it has one, so the old one must go before the
        // QVBoxLayout below is made. Deleting the layout alone would leave its widgets behind as
        // children of the dialog, hence the deletion of each item's widget.
        if (QLayout* old = state->dialog->layout()) {
            while (QLayoutItem* item = old->takeAt(0)) {
                delete item->widget();
                delete item;
            }
            delete old;
        }
    } else {
        state = Open();
        isNew = true;
    }
    ProcessInspectorDialog* dialog = state->dialog;
    state->key = key;
    state->processName = QString::fromStdString(process->name);
    state->exited = exited;
    // On a reused dialog these pointers name labels deleted just above; BuildContent appends the
    // new ones.
    state->detailValueLabels.clear();
    dialog->setWindowTitle(
        QMainWindow::tr("%1 (%2)").arg(state->processName).arg(std::uint64_t(key.pid)));

    auto* layout = new QVBoxLayout(dialog);
    QWidget* content = BuildContent(*state, dialog, pairs, rows);
    state->scrollArea = new QScrollArea(dialog);
    // The content follows the width of the viewport and no horizontal bar appears, so only the
    // height scrolls.
    state->scrollArea->setWidgetResizable(true);
    state->scrollArea->setFrameShape(QFrame::NoFrame);
    state->scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    state->scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    state->scrollArea->setWidget(content);
    layout->addWidget(state->scrollArea, 1);
    layout->addWidget(BuildButtons(*state, dialog), 0);

    const int maximumHeight = dialog->screen() ? dialog->screen()->availableGeometry().height() - 80
                                               : InspectorScaled(620);
    SetDesignGeometry(dialog, 0, kInspectorMinimumWidth);
    SetDesignGeometry(dialog, 1, kInspectorMinimumHeight);
    // A refresh or a switch to another process keeps the size the window has. The call needs the
    // filled layout, because the default height comes from the dialog's size hint.
    if (isNew) RestoreSize(dialog, maximumHeight);
    state->scrollArea->verticalScrollBar()->setValue(0);

    const unsigned long sequence = ++state->sequence;
    // An exited process has nothing left to read and gets its message. Without platform services
    // no report would come, so an empty set of details is applied at once. Otherwise a thread
    // reads them, with the refresh button disabled first.
    if (exited) {
        state->ShowExitedMessage();
    } else if (!links_.platformServices || !links_.platformServices()) {
        state->ApplyProcessDetails(providers::ProcessDetails{});
    } else {
        state->refreshButton->setEnabled(false);
        StartDetailsWorker(state, key, sequence);
    }

    dialog->show();
    // Clears only the minimized flag, so a maximized window comes back maximized.
    dialog->setWindowState(dialog->windowState() & ~Qt::WindowMinimized);
    dialog->raise();
    dialog->activateWindow();
}

std::shared_ptr<ProcessInspectorState> ProcessInspector::Open() {
    auto state = std::make_shared<ProcessInspectorState>();
    auto* dialog = new ProcessInspectorDialog(links_.dialogParent, Qt::Window);
    dialog->setModal(false);
    state->dialog = dialog;
    state->sizeSaveTimer = new QTimer(dialog);
    state->sizeSaveTimer->setSingleShot(true);
    state->sizeSaveTimer->setInterval(400);
    // Set before any callback can run: the save timer and the close handler compare their own
    // state with this one and do nothing for a state that has been replaced.
    state_ = state;

    const std::weak_ptr<ProcessInspectorState> weak = state;
    QObject::connect(state->sizeSaveTimer, &QTimer::timeout, &lifetime_, [this, weak] {
        const auto held = weak.lock();
        if (held && held == state_) SaveSize();
    });
    // Starting the running timer again restarts its 400 ms, so dragging a window edge leads to one
    // save after the last resize rather than one per step.
    dialog->onResized = [weak] {
        const auto held = weak.lock();
        if (held && held->sizeSaveTimer) held->sizeSaveTimer->start();
    };
    dialog->onClosed = [this, weak] {
        const auto held = weak.lock();
        if (!held || held != state_) return;
        // The raised number makes a details report still under way out of date. The size is saved
        // at once instead of waiting for the timer.
        ++held->sequence;
        RetireDetailsWorker();
        SaveSize();
    };
    return state;
}

QWidget* ProcessInspector::BuildContent(ProcessInspectorState& state, QWidget* dialog,
                                        const std::vector<std::pair<QString, QString>>& pairs,
                                        const std::vector<std::pair<QString, QString>>& rows) {
    auto* grid = new QGridLayout;
    auto* content = new InspectorContent(dialog, grid);
    grid->setContentsMargins(16, 14, 16, 14);
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(6);
    // The next free grid row; each block below leaves it just past what it added. Captions sit in
    // columns 0 and 2, their values in 1 and 3.
    int row = 0;
    const double scale = InspectorTextScale();
    const auto spacer = [&] {
        grid->setRowMinimumHeight(row, InspectorScaled(14));
        ++row;
    };
    const auto heading = [&](const QString& title) {
        grid->addWidget(MakeInspectorLabel(content, title, QPalette::PlaceholderText), row, 0, 1,
                        4);
        ++row;
    };

    // Figures 0 to 3 start in columns 0, 2, 0, 2, each two columns wide with the value under its
    // caption. `row` moves on only after a right-hand figure, so the number of pairs must be even,
    // as the four from Show are.
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const int column = int(i % 2) * 2;
        grid->addWidget(MakeInspectorLabel(content, pairs[i].first, QPalette::PlaceholderText), row,
                        column, 1, 2);
        ElidedLabel* value = MakeInspectorLabel(content, pairs[i].second, QPalette::WindowText);
        QFont font = value->font();
        font.setPointSizeF((CurrentDesignMetrics().basePointSize + 3.0) * scale);
        value->setFont(font);
        value->setProperty("kavoBodyRelativePoints", 3.0);
        grid->addWidget(value, row + 1, column, 1, 2);
        if (i < state.summaryValueLabels.size()) state.summaryValueLabels[i] = value;
        if (i % 2 == 1) row += 2;
    }
    spacer();

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int column = int(i % 2) * 2;
        const QString caption = rows[i].first + u':';
        grid->addWidget(MakeInspectorLabel(content, caption, QPalette::PlaceholderText), row,
                        column);
        content->AddCaption(column, caption);
        ElidedLabel* value = MakeInspectorLabel(content, rows[i].second, QPalette::WindowText);
        grid->addWidget(value, row, column + 1);
        // Appended in the order of `rows`, so label i shows row i.
        state.detailValueLabels.push_back(value);
        if (i % 2 == 1) ++row;
    }
    // An odd count leaves the last line half filled and not yet passed: five rows take three
    // lines, of which the loop has counted two.
    if (rows.size() % 2 == 1) ++row;

    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A font sized in pixels reports a point size of -1 and stays unscaled.
    if (fixed.pointSizeF() > 0) fixed.setPointSizeF(fixed.pointSizeF() * scale);
    const auto section = [&](const QString& title) {
        spacer();
        heading(title);
        auto* value = new QLabel(content);
        SetPlainText(value, QMainWindow::tr("Loading…"));
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setFont(fixed);
        grid->addWidget(value, row, 0, 1, 4);
        ++row;
        return value;
    };

    spacer();
    heading(QMainWindow::tr("Command line"));
    state.commandLineLabel = new WrappedTextView(content);
    state.commandLineLabel->setText(QMainWindow::tr("Loading…"));
    state.commandLineLabel->setFont(fixed);
    grid->addWidget(state.commandLineLabel, row, 0, 1, 4);
    ++row;
    spacer();
    heading(QMainWindow::tr("Environment"));
    state.environmentWidget = new ProcessEnvironmentWidget(
        content, QMainWindow::tr("None"), QMainWindow::tr("Copy"), QMainWindow::tr("Value"),
        QMainWindow::tr("Variable"), QMainWindow::tr("Filter environment"));
    state.environmentWidget->ShowMessage(QMainWindow::tr("Loading…"));
    grid->addWidget(state.environmentWidget, row, 0, 1, 4);
    ++row;
    state.descriptorsLabel = section(QMainWindow::tr("Open ports, sockets, and files"));

    // Must follow the loop over `rows`, which collects the captions measured here.
    content->FitCaptionColumns();
    // Only the value columns stretch, so spare width goes to the values and the captions keep
    // their measured width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return content;
}

QWidget* ProcessInspector::BuildButtons(ProcessInspectorState& state, QWidget* dialog) {
    auto* box = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    state.refreshButton = box->addButton(QMainWindow::tr("Refresh"), QDialogButtonBox::ActionRole);
    state.refreshButton->setShortcut(QKeySequence::Refresh);
    // The Close button arrives as `rejected`. Going through close() sends a close event, which is
    // what runs onClosed and saves the size.
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QWidget::close);
    QObject::connect(state.refreshButton, &QPushButton::clicked, &lifetime_, [this] {
        if (links_.requestSample) links_.requestSample();
        // Show deletes the very button whose click is being handled, so it waits for the event
        // loop. The key is read only then and follows whatever process the inspector shows at that
        // moment.
        QTimer::singleShot(0, &lifetime_, [this] {
            if (state_) Show(state_->key);
        });
    });
    return box;
}

void ProcessInspector::RestoreSize(QWidget* dialog, int maximumHeight) {
    int width = InspectorScaled(620);
    // At scale 1 and a maximum of 1000, a size hint of 1200 gives 1000, one of 700 stays, and one
    // of 300 is raised to 400.
    int height =
        std::max(InspectorScaled(400), std::min(maximumHeight, dialog->sizeHint().height()));
    // A static record lets `keys` refer either to the live settings or to this empty one, never to
    // a temporary copy.
    static const core::SettingsRecord kNoSettings;
    const auto& keys = (links_.settings ? links_.settings() : kNoSettings).extraStrings;
    // Height and width are restored independently; one that is missing or malformed keeps its
    // default.
    if (const auto stored =
            ParseInspectorDimension(keys, kInspectorHeightKey, kInspectorMinimumHeight))
        height = *stored;
    if (const auto stored =
            ParseInspectorDimension(keys, kInspectorWidthKey, kInspectorMinimumWidth))
        width = *stored;
    // Applied last so that it also limits stored sizes: a width of 2000 on a screen with 1920
    // available pixels opens at 1880.
    if (const QScreen* screen = dialog->screen()) {
        width = std::min(width, screen->availableGeometry().width() - 40);
        height = std::min(height, maximumHeight);
    }
    dialog->resize(width, height);
}

void ProcessInspector::SaveSize() {
    if (!state_ || !state_->dialog || !links_.changeSettings) return;
    const QSize size = state_->dialog->size();
    links_.changeSettings([size](core::SettingsRecord& settings) {
        // Raised to the minimum that ParseInspectorDimension accepts, since a smaller number would
        // be ignored at the next opening: a width of 450 is stored as 480.
        settings.extraStrings[kInspectorWidthKey] =
            std::to_string(std::max(size.width(), kInspectorMinimumWidth));
        settings.extraStrings[kInspectorHeightKey] =
            std::to_string(std::max(size.height(), kInspectorMinimumHeight));
    });
}

}  // namespace kavo::host::linux_client
