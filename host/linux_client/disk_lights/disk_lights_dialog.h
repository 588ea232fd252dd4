#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

namespace kavo::host::linux_client {

class DiskLights;

// The small modal dialog that chooses which disks have a light, their colours, order and
// flash time. It keeps nothing itself: every change goes to the lights at once, which show
// and save it, so there is no Cancel.
class DiskLightsSettingsDialog : public QDialog {
  public:
    DiskLightsSettingsDialog(DiskLights& lights, QWidget* parent);
    ~DiskLightsSettingsDialog() override;

    void PopulateDiskList();
    void UpdateControls();
    // -1 moves the current disk up, +1 down.
    void MoveSelectedDisk(int step);

    QListWidget* DiskList() const { return list_; }
    QCheckBox* EnabledBox() const { return enabled_; }
    QComboBox* ColorSelector() const { return color_; }
    QPushButton* MoveUpButton() const { return moveUp_; }
    QPushButton* MoveDownButton() const { return moveDown_; }
    QComboBox* DurationSelector() const { return duration_; }

  private:
    // The current row's disk, when the row stands for a present disk.
    std::optional<std::string> CurrentDisk() const;
    void ApplyDroppedOrder();

    DiskLights& lights_;
    QListWidget* list_ = nullptr;
    QCheckBox* enabled_ = nullptr;
    QComboBox* color_ = nullptr;
    QPushButton* moveUp_ = nullptr;
    QPushButton* moveDown_ = nullptr;
    QComboBox* duration_ = nullptr;
};

// Refreshes the disk list, holds the periodic rescan off and runs the dialog modally over the
// lights' window.
void RunDiskLightsSettingsDialog(DiskLights& lights);

}  // namespace kavo::host::linux_client
