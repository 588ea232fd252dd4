/*
 * Builds the details pane and keeps it in step with the table's selection. BuildDetailsPane
 * creates the widgets and stores them in Impl, so it has to run before UpdateDetails, which
 * refills them by position. Buttons and context menu both look the row up through SelectedModule
 * and end in RevealModuleFile or CopyModuleDetails. ModuleDetailPairs and UnloadExplanation supply
 * the wording for the pane and for the copied text alike, so the two agree.
 */
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include "host/linux_client/desktop/file_manager_reveal.h"
#include "host/linux_client/pages/body_relative_font.h"
#include "host/linux_client/pages/drivers/drivers_widget_impl.h"
#include "host/linux_client/widgets/clipboard.h"
#include "host/linux_client/widgets/design_geometry.h"

// The details pane of the Drivers page: the selected module's facts, why it cannot be unloaded
// from here, and the two actions on it (show its file, copy its details). The page offers no
// unload: the sentence is what it shows instead.
namespace kavo::host::linux_client {
namespace {

QString ModuleDetailText(const std::string& text) { return QString::fromStdString(text); }

// Module facts are outside text: shown as typed, never as markup.
QLabel* MakeModuleValueLabel(QWidget* parent) {
    auto* label = new QLabel(ModulePlaceholder(), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

// The order of the pairs is a contract: BuildDetailsPane makes one value label per pair, and
// UpdateDetails writes pair i into label i.
std::vector<std::pair<QString, QString>> ModuleDetailPairs(const KernelModuleRow& row) {
    QString source = ModuleSourceText(row);
    // Both arguments go into one arg() call, so a percent sign in the first text is not taken for
    // a placeholder. A proprietary module with taint "PO" reads "Proprietary · taint PO".
    if (!row.taint.empty())
        source = QCoreApplication::translate("DriversWidget", "%1 \u00b7 taint %2")
                     .arg(source, ModuleDetailText(row.taint));
    QString usedBy;
    // A negative count means it is not known and leaves the text empty, which turns into the dash
    // below. A count of 2 with usedBy "snd" gives "2 references · snd", while 0 is a known count
    // and is shown.
    if (row.referenceCount >= 0) {
        usedBy = row.usedBy.empty()
                     ? QCoreApplication::translate("DriversWidget", "%n references", nullptr,
                                                   row.referenceCount)
                     : QCoreApplication::translate("DriversWidget", "%n references \u00b7 %1",
                                                   nullptr, row.referenceCount)
                           .arg(ModuleDetailText(row.usedBy));
    }
    std::vector<std::pair<QString, QString>> pairs = {
        {QCoreApplication::translate("DriversWidget", "Name"), ModuleDetailText(row.name)},
        {QCoreApplication::translate("DriversWidget", "State"), ModuleStateText(row.state)},
        {QCoreApplication::translate("DriversWidget", "Source"), source},
        {QCoreApplication::translate("DriversWidget", "Version"), ModuleDetailText(row.version)},
        {QCoreApplication::translate("DriversWidget", "Source version"),
         ModuleDetailText(row.sourceVersion)},
        {QCoreApplication::translate("DriversWidget", "Kernel memory"),
         FormatModuleSize(row.sizeBytes)},
        {QCoreApplication::translate("DriversWidget", "Used by"), usedBy},
        {QCoreApplication::translate("DriversWidget", "Depends on"),
         ModuleDetailText(row.dependsOn)},
        {QCoreApplication::translate("DriversWidget", "File path"), ModuleDetailText(row.filePath)},
    };
    // Done once here, so neither the pane nor the copied text has to deal with an empty value.
    for (auto& pair : pairs) {
        if (pair.second.isEmpty()) pair.second = ModulePlaceholder();
    }
    return pairs;
}

// Built-in is tested first because ModuleInKernel() is false for it, and the next test would
// return no sentence at all.
QString UnloadExplanation(const KernelModuleRow& row) {
    if (row.state == KernelModuleState::builtIn)
        return QCoreApplication::translate(
            "DriversWidget",
            "This module is built into the kernel image, so it cannot be unloaded.");
    if (!ModuleInKernel(row.state)) return QString();
    // Only a positive count gives this reason. Zero and an unknown, negative count both fall
    // through to the sentence about administrator rights.
    if (row.referenceCount > 0) {
        return QCoreApplication::translate(
            "DriversWidget",
            "%n other modules or kernel subsystems hold references to this module, so the "
            "kernel would refuse to unload it.",
            nullptr, int(row.referenceCount));
    }
    return QCoreApplication::translate(
        "DriversWidget",
        "Unloading a kernel module requires administrator rights (modprobe -r), so it cannot be "
        "done from here.");
}

// Fills the button, label and note pointers of `impl`. The pane belongs to `parent`, and the
// buttons get their visibility from UpdateDetails.
QFrame* BuildDetailsPane(DriversWidget::Impl& impl, QWidget* parent) {
    auto* pane = new QFrame(parent);
    pane->setObjectName(QStringLiteral("Panel"));
    SetDesignGeometry(pane, 0, 280);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(18, 16, 18, 16);

    auto* title = new QLabel(QCoreApplication::translate("DriversWidget", "Module details"), pane);
    SetBodyRelativeFont(title, 2.0, QFont::Bold);
    layout->addWidget(title);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 4, 0, 6);
    buttons->setSpacing(8);
    impl.revealButton =
        new QPushButton(QCoreApplication::translate("DriversWidget", "Show in File Manager"), pane);
    impl.copyButton =
        new QPushButton(QCoreApplication::translate("DriversWidget", "Copy details"), pane);
    buttons->addWidget(impl.revealButton);
    buttons->addWidget(impl.copyButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // The selection is read at the click, not captured here, so the action applies to the row that
    // is current at that moment.
    QObject::connect(impl.revealButton, &QPushButton::clicked, &impl.lifetime, [&impl] {
        if (const std::optional<KernelModuleRow> module = impl.SelectedModule())
            impl.RevealModuleFile(*module);
    });
    QObject::connect(impl.copyButton, &QPushButton::clicked, &impl.lifetime, [&impl] {
        if (const std::optional<KernelModuleRow> module = impl.SelectedModule())
            impl.CopyModuleDetails(*module);
    });

    auto* scroll = new QScrollArea(pane);
    // The facts hold nothing that takes the focus: the area keeps its stop, so the keyboard can
    // scroll them, and reads as what it shows.
    scroll->setAccessibleName(QCoreApplication::translate("DriversWidget", "Module details"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The facts take the width of the viewport, so long values such as paths wrap instead of
    // needing the horizontal bar switched off below.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto* facts = new QWidget(scroll);
    facts->setAutoFillBackground(false);
    auto* factsLayout = new QVBoxLayout(facts);
    factsLayout->setContentsMargins(0, 0, 0, 0);
    // An empty row is enough here, since just the captions are used. Taking them from the same
    // function keeps captions and later values in the same order.
    for (const auto& [caption, value] : ModuleDetailPairs(KernelModuleRow{})) {
        auto* captionLabel = new QLabel(caption, facts);
        captionLabel->setProperty("kavoMuted", true);
        factsLayout->addWidget(captionLabel);
        QLabel* valueLabel = MakeModuleValueLabel(facts);
        factsLayout->addWidget(valueLabel);
        // The position in this list is the pair's index, so labels must be added in the order of
        // the pairs.
        impl.detailValueLabels.push_back(valueLabel);
    }
    impl.unloadNoteLabel = new QLabel(facts);
    impl.unloadNoteLabel->setWordWrap(true);
    impl.unloadNoteLabel->setProperty("kavoMuted", true);
    impl.unloadNoteLabel->hide();
    factsLayout->addWidget(impl.unloadNoteLabel);
    factsLayout->addStretch(1);
    scroll->setWidget(facts);
    layout->addWidget(scroll, 1);
    return pane;
}

// Goes from the current table row to the module by the name kept in column 0's user data, because
// sorting and filtering make the table's row number differ from the index in `rows`. The result is
// a copy, so it stays usable when `rows` is replaced. No current row, no item, an empty key or a
// name that is gone gives nothing.
std::optional<KernelModuleRow> DriversWidget::Impl::SelectedModule() const {
    const int row = table->currentRow();
    const QTableWidgetItem* item = row >= 0 ? table->item(row, 0) : nullptr;
    if (!item) return std::nullopt;
    const QString key = item->data(Qt::UserRole).toString();
    if (key.isEmpty()) return std::nullopt;
    const std::string name = key.toStdString();
    for (const KernelModuleRow& module : rows) {
        if (module.name == name) return module;
    }
    return std::nullopt;
}

// Without a module the values go back to dashes and the note and both buttons are hidden, so
// nothing of the previous selection stays.
void DriversWidget::Impl::UpdateDetails() {
    const std::optional<KernelModuleRow> module = SelectedModule();
    if (!module) {
        for (QLabel* label : detailValueLabels) label->setText(ModulePlaceholder());
        unloadNoteLabel->hide();
        revealButton->hide();
        copyButton->hide();
        return;
    }
    const auto pairs = ModuleDetailPairs(*module);
    // Bounded by both sizes, so neither list is read past its end should their lengths differ.
    for (std::size_t i = 0; i < pairs.size() && i < detailValueLabels.size(); ++i)
        detailValueLabels[i]->setText(pairs[i].second);
    const QString note = UnloadExplanation(*module);
    unloadNoteLabel->setText(note);
    unloadNoteLabel->setVisible(!note.isEmpty());
    revealButton->setVisible(!module->filePath.empty());
    copyButton->show();
}

// Writes one "label: value" line per fact, such as "Name: snd", and adds an "Unload" line only
// when there is a sentence to give.
void DriversWidget::Impl::CopyModuleDetails(const KernelModuleRow& module) {
    QStringList lines;
    for (const auto& [label, value] : ModuleDetailPairs(module)) lines << label + ": " + value;
    if (const QString note = UnloadExplanation(module); !note.isEmpty())
        lines << QCoreApplication::translate("DriversWidget", "Unload") + ": " + note;
    CopyTextToClipboard(lines.join(u'\n'));
}

// The row comes from an earlier collection and the file may have gone since, so its presence is
// checked at the moment of use. An empty path ends in the same message as a missing file.
void DriversWidget::Impl::RevealModuleFile(const KernelModuleRow& module) {
    const QString path = ModuleDetailText(module.filePath);
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        if (seams.reveal)
            seams.reveal(path);
        else
            RevealInFileManager(path);
        return;
    }
    const QString title = QCoreApplication::translate("DriversWidget", "Action unavailable");
    const QString text =
        QCoreApplication::translate("DriversWidget", "The module file is no longer on disk.");
    if (seams.ask)
        seams.ask(PromptKind::information, title, text);
    else
        QMessageBox::information(owner, title, text, QMessageBox::Ok);
}

void DriversWidget::Impl::ShowContextMenu(const QPoint& position) {
    // The position is in viewport coordinates, which indexAt() takes and which the viewport maps
    // to the screen below.
    const QModelIndex index = table->indexAt(position);
    if (!index.isValid()) return;
    // SelectedModule() goes by the current row, so the clicked row has to become current before
    // the lookup.
    table->selectRow(index.row());
    const std::optional<KernelModuleRow> module = SelectedModule();
    if (!module) return;
    QMenu menu(owner);
    QAction* reveal =
        module->filePath.empty()
            ? nullptr
            : menu.addAction(QCoreApplication::translate("DriversWidget", "Show in File Manager"));
    QAction* copy = menu.addAction(QCoreApplication::translate("DriversWidget", "Copy details"));
    const QPoint global = table->viewport()->mapToGlobal(position);
    // The menu runs its own event loop, during which a new collection may replace the rows;
    // `module` is a copy and is not affected.
    QAction* chosen = seams.execMenu ? seams.execMenu(menu, global) : menu.exec(global);
    // This return must stay before the comparisons. For a module without a file `reveal` is null,
    // and a dismissed menu gives null too, so the two would match and the reveal would run.
    if (!chosen) return;
    if (chosen == reveal) RevealModuleFile(*module);
    if (chosen == copy) CopyModuleDetails(*module);
}

}  // namespace kavo::host::linux_client
