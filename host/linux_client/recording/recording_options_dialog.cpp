/*
 * Offers the recording pages as radio buttons and hands back the chosen one. The constructor asks
 * the availability callback about each page, builds its button and stores the pair in `choices`.
 * Choose runs the dialog and, once it is accepted, SelectedTarget reads the answer from that same
 * list.
 */
#include "host/linux_client/recording/recording_options_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"

namespace kavo::host::linux_client {
namespace {

// The position in this array is cast to RecordingTarget, so the order must follow the enum's
// values. The macro just marks the texts for translation; the lookup happens in the constructor
// and needs the same "QDialog" context.
constexpr std::array<const char*, 6> kRecordingTargetLabels{
    QT_TRANSLATE_NOOP("QDialog", "Summary"),      QT_TRANSLATE_NOOP("QDialog", "Performance"),
    QT_TRANSLATE_NOOP("QDialog", "Power & Freq"), QT_TRANSLATE_NOOP("QDialog", "Flight Recorder"),
    QT_TRANSLATE_NOOP("QDialog", "Benchmarks"),   QT_TRANSLATE_NOOP("QDialog", "Disk Space"),
};

}  // namespace

RecordingOptionsDialog::RecordingOptionsDialog(
    QWidget* parent, int currentTarget, const std::function<bool(RecordingTarget)>& isAvailable)
    : QDialog(parent) {
    setWindowTitle(QDialog::tr("New Video Recording"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(8);

    const DesignMetrics& metrics = CurrentDesignMetrics();
    auto* heading = new QLabel(QDialog::tr("New Video Recording"), this);
    QFont headingFont = heading->font();
    headingFont.setWeight(QFont::Weight(600));
    headingFont.setPointSizeF(1.3 * metrics.basePointSize * metrics.uiScale);
    heading->setFont(headingFont);
    // Holds how far the heading exceeds the body size, before uiScale: with a base of 10 points
    // and a scale of 1.5 the font gets 19.5 points and this property 3.
    heading->setProperty("kavoBodyRelativePoints", 0.3 * metrics.basePointSize);
    layout->addWidget(heading);

    auto* explanation = new QLabel(
        QDialog::tr("Task Manager KAVO records the page you choose, and keeps recording it while "
                    "you work elsewhere in the app. Click the stop key in the status bar to stop."),
        this);
    explanation->setWordWrap(true);
    explanation->setEnabled(false);
    layout->addWidget(explanation);
    layout->addSpacing(8);

    QRadioButton* toCheck = nullptr;
    for (int i = 0; i < int(kRecordingTargetLabels.size()); ++i) {
        const auto target = RecordingTarget(i);
        // An empty callback counts as every page being available.
        const bool available = !isAvailable || isAvailable(target);
        const QString label = QDialog::tr(kRecordingTargetLabels[std::size_t(i)]);
        QString text =
            available ? label : QDialog::tr("%1 (not available on this machine)").arg(label);
        // A lone "&" would turn into a mnemonic and vanish from "Power & Freq".
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* button = new QRadioButton(text, this);
        button->setEnabled(available);
        layout->addWidget(button);
        // The pointer is borrowed: the dialog is the button's parent and deletes it.
        choices.push_back({target, button});
        // A currentTarget that is out of range or unavailable matches nothing here and leaves the
        // choice to the fallback below.
        if (i == currentTarget && available) toCheck = button;
    }
    // Falls back to the first page that can be recorded, in label order.
    if (!toCheck) {
        for (const Choice& choice : choices) {
            if (choice.button->isEnabled()) {
                toCheck = choice.button;
                break;
            }
        }
    }
    // Radio buttons with the same parent exclude one another, so checking one is enough to keep a
    // single selection.
    if (toCheck) toCheck->setChecked(true);

    layout->addSpacing(8);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* start =
        buttons->addButton(QDialog::tr("Start Recording"), QDialogButtonBox::AcceptRole);
    start->setDefault(true);
    // With no page available nothing is checked, and the dialog can only be cancelled.
    start->setEnabled(toCheck != nullptr);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    SetDesignGeometry(this, 4, 420);
}

RecordingOptionsDialog::~RecordingOptionsDialog() = default;

// The dialog lives on the stack, so the target is returned by value before the buttons are
// destroyed.
std::optional<RecordingTarget> RecordingOptionsDialog::Choose(
    QWidget* parent, int currentTarget, const std::function<bool(RecordingTarget)>& isAvailable) {
    RecordingOptionsDialog dialog(parent, currentTarget, isAvailable);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.SelectedTarget();
}

// Being checked is not enough: a disabled button is skipped as well, so an unavailable page is not
// returned even if code checked it.
std::optional<RecordingTarget> RecordingOptionsDialog::SelectedTarget() const {
    for (const Choice& choice : choices) {
        if (choice.button->isChecked() && choice.button->isEnabled()) return choice.target;
    }
    return std::nullopt;
}

}  // namespace kavo::host::linux_client
