/*
 * Shows the disks as list rows and turns each widget change into a call on the DiskLights object
 * it refers to. Changes to a disk's light or place are followed by filling the list again from
 * that object, so the rows show what it holds. Rows and disks are matched by position, row n being
 * element n of OrderedPresentDisks, which relies on the disk list staying put while the dialog is
 * open. Signals are blocked where the code itself sets the check box, the colour or the rows, so
 * that only a user's change is written back.
 */
#include "host/linux_client/disk_lights/disk_lights_dialog.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>
#include <cmath>

#include "host/linux_client/disk_lights/disk_lights.h"
#include "host/linux_client/disk_lights/disk_mounts.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/item_view_focus.h"

namespace kavo::host::linux_client {
namespace {

constexpr std::array<int, 5> kDurationChoicesMs = {10, 25, 35, 50, 100};

// Rounds to the nearest pixel: at a uiScale of 1.25, 420 becomes 525. The scale is read at the
// moment of the call, so an open dialog keeps the size it was given.
int DialogDesignPixels(int pixels) {
    return int(std::lround(pixels * CurrentDesignMetrics().uiScale));
}

}  // namespace

// The lights are kept by reference and must outlive the dialog.
DiskLightsSettingsDialog::DiskLightsSettingsDialog(DiskLights& lights, QWidget* parent)
    : QDialog(parent), lights_(lights) {
    setWindowTitle(QDialog::tr("Disk Lights"));
    resize(DialogDesignPixels(420), DialogDesignPixels(360));

    auto* layout = new QVBoxLayout(this);
    list_ = new FocusEventsView<QListWidget>(this);
    // The first stop, which has the focus when the dialog opens.
    list_->setAccessibleName(QDialog::tr("Disk Lights"));
    list_->setDragDropMode(QAbstractItemView::InternalMove);
    layout->addWidget(list_, 1);

    auto* controls = new QHBoxLayout;
    enabled_ = new QCheckBox(QDialog::tr("Enabled"), this);
    color_ = new QComboBox(this);
    // The choice beside the check box has no label of its own to be named by.
    color_->setAccessibleName(QDialog::tr("Light colour"));
    // The index in this box doubles as the DiskLightColor value: the handler below casts it, and
    // UpdateControls sets it from the row's value. The table must therefore stay in the order of
    // those values.
    for (const DiskLightColorRow& row : DiskLightColorTable())
        color_->addItem(QString::fromLatin1(row.displayWord));
    moveUp_ = new QPushButton(QDialog::tr("Move Up"), this);
    moveDown_ = new QPushButton(QDialog::tr("Move Down"), this);
    controls->addWidget(enabled_);
    controls->addWidget(color_);
    controls->addStretch(1);
    controls->addWidget(moveUp_);
    controls->addWidget(moveDown_);
    layout->addLayout(controls);

    auto* durationRow = new QHBoxLayout;
    duration_ = new QComboBox(this);
    // The number travels as item data, so the handler reads it back without parsing the translated
    // text.
    for (const int ms : kDurationChoicesMs) duration_->addItem(QDialog::tr("%1 ms").arg(ms), ms);
    auto* durationLabel = new QLabel(QDialog::tr("Flash duration:"), this);
    durationLabel->setBuddy(duration_);
    durationRow->addWidget(durationLabel);
    durationRow->addWidget(duration_);
    durationRow->addStretch(1);
    layout->addLayout(durationRow);

    auto* closeRow = new QHBoxLayout;
    auto* close = new QPushButton(QDialog::tr("Close"), this);
    close->setDefault(true);
    closeRow->addStretch(1);
    closeRow->addWidget(close);
    layout->addLayout(closeRow);

    // A kept duration outside the choices, such as 40, makes findData return -1: the box opens
    // with nothing chosen and the value stays until the user picks one. Setting it before the
    // signal is connected keeps opening the dialog from counting as a change.
    duration_->setCurrentIndex(duration_->findData(lights_.DurationMs()));

    QObject::connect(close, &QPushButton::clicked, this, &QDialog::accept);
    QObject::connect(list_, &QListWidget::currentRowChanged, this, [this] { UpdateControls(); });
    // After the drop has finished: the rows are only then in their new places.
    QObject::connect(
        list_->model(), &QAbstractItemModel::rowsMoved, this, [this] { ApplyDroppedOrder(); },
        Qt::QueuedConnection);
    // The row's text ends in the colour or "off", so it has to be made again after a toggle.
    QObject::connect(enabled_, &QCheckBox::toggled, this, [this](bool checked) {
        if (const auto disk = CurrentDisk()) lights_.SetDiskMonitored(*disk, checked);
        PopulateDiskList();
    });
    QObject::connect(color_, &QComboBox::currentIndexChanged, this, [this](int index) {
        const auto disk = CurrentDisk();
        // The index is -1 when the box has no choice; the bounds keep the cast within 0 to 4.
        if (index < 0 || index > 4 || !disk) return;
        lights_.SetDiskLightColor(*disk, DiskLightColor(index));
        PopulateDiskList();
    });
    QObject::connect(moveUp_, &QPushButton::clicked, this, [this] { MoveSelectedDisk(-1); });
    QObject::connect(moveDown_, &QPushButton::clicked, this, [this] { MoveSelectedDisk(1); });
    QObject::connect(duration_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) lights_.SetDiskLightsDuration(duration_->itemData(index).toInt());
    });

    PopulateDiskList();
    // Filling the list leaves no row current and the controls disabled. This selection emits
    // currentRowChanged, which sets them up for the first disk.
    if (list_->count() > 0) list_->setCurrentRow(0);
}

DiskLightsSettingsDialog::~DiskLightsSettingsDialog() = default;

// Empty when no row is current (row -1) or the row lies past the present disks.
std::optional<std::string> DiskLightsSettingsDialog::CurrentDisk() const {
    const std::vector<BlockDiskInfo> disks = lights_.OrderedPresentDisks();
    const int row = list_->currentRow();
    if (row < 0 || row >= int(disks.size())) return std::nullopt;
    return disks[std::size_t(row)].name;
}

void DiskLightsSettingsDialog::PopulateDiskList() {
    // Clearing and filling would otherwise emit currentRowChanged while rows are missing. The
    // model's own signals are not blocked, so the view still follows.
    const QSignalBlocker hold(list_);
    // The selection is kept by row number, not by disk; a caller that moves a disk must select its
    // new row itself.
    const int remembered = list_->currentRow();
    list_->clear();
    for (const BlockDiskInfo& disk : lights_.OrderedPresentDisks()) {
        const QString name = QString::fromStdString(disk.name);
        QString text = disk.label;
        // A disk sda labelled "Backup" reads "Backup (sda)"; one whose label is its name reads
        // just "sda".
        if (disk.label != name) text += QStringLiteral(" (%1)").arg(name);
        const QStringList mounts = DiskMountPoints(disk.name, lights_.Roots());
        if (!mounts.isEmpty())
            text += QStringLiteral("  \u2014  ") + mounts.join(QStringLiteral(", "));
        else
            text += QDialog::tr("  \u2014  not mounted");
        if (lights_.IsDiskMonitored(disk.name))
            text += QStringLiteral("  \u2014  ") +
                    DiskLightColorLabel(lights_.DiskLightColorOf(disk.name));
        else
            text += QDialog::tr("  \u2014  off");
        // Given the list as parent, the item is appended and owned by it, and clear() deletes it.
        // The name stored in it is what ApplyDroppedOrder reads.
        auto* item = new QListWidgetItem(text, list_);
        item->setData(Qt::UserRole, name);
    }
    if (remembered >= 0 && remembered < list_->count()) list_->setCurrentRow(remembered);
    // Needed explicitly, because the blocked signal cannot trigger it.
    UpdateControls();
}

void DiskLightsSettingsDialog::UpdateControls() {
    const std::vector<BlockDiskInfo> disks = lights_.OrderedPresentDisks();
    const int row = list_->currentRow();
    const bool valid = row >= 0 && row < int(disks.size());
    enabled_->setEnabled(valid);
    color_->setEnabled(valid);
    moveUp_->setEnabled(valid && row > 0);
    moveDown_->setEnabled(valid && row + 1 < int(disks.size()));
    if (!valid) return;
    const std::string& name = disks[std::size_t(row)].name;
    {
        // Without the blocker, toggled would write the setting back and fill the list again, which
        // ends by calling this method once more.
        const QSignalBlocker hold(enabled_);
        enabled_->setChecked(lights_.IsDiskMonitored(name));
    }
    const QSignalBlocker hold(color_);
    color_->setCurrentIndex(int(DiskLightColorRowOf(lights_.DiskLightColorOf(name)).value));
}

// Swaps two neighbours: with sda, sdb, sdc, row 2 and step -1, the order becomes sda, sdc, sdb. A
// step past either end does nothing.
void DiskLightsSettingsDialog::MoveSelectedDisk(int step) {
    const std::vector<BlockDiskInfo> disks = lights_.OrderedPresentDisks();
    const int row = list_->currentRow();
    const int target = row + step;
    if (row < 0 || target < 0 || row >= int(disks.size()) || target >= int(disks.size())) return;
    std::vector<std::string> names;
    for (const BlockDiskInfo& disk : disks) names.push_back(disk.name);
    std::swap(names[std::size_t(row)], names[std::size_t(target)]);
    lights_.ReorderDiskLights(names);
    PopulateDiskList();
    // Filling kept the old row number, so the selection is moved after it to stay on the same
    // disk.
    list_->setCurrentRow(target);
}

// After a drop only the rows know the new order, so it is read from their stored names and not
// from the lights.
void DiskLightsSettingsDialog::ApplyDroppedOrder() {
    std::vector<std::string> names;
    for (int row = 0; row < list_->count(); ++row)
        names.push_back(list_->item(row)->data(Qt::UserRole).toString().toStdString());
    lights_.ReorderDiskLights(names);
    PopulateDiskList();
}

void RunDiskLightsSettingsDialog(DiskLights& lights) {
    lights.RefreshDiskList();
    lights.SetDialogOpen(true);
    // On the heap and watched: should its parent go while the dialog runs, Qt deletes it.
    const QPointer<DiskLightsSettingsDialog> dialog =
        new DiskLightsSettingsDialog(lights, lights.Window());
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->exec();
    // Closing only hides the dialog, so it is deleted here. If its parent already took it, the
    // pointer is null and the delete does nothing.
    delete dialog.data();
    lights.SetDialogOpen(false);
}

}  // namespace kavo::host::linux_client
