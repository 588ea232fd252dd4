#pragma once

#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

class QLabel;
class QTreeWidget;

namespace kavo::host::linux_client {

// One caption and its value.
using LabelValueRow = std::pair<QString, QString>;

// The facts of the one selected entry under a page's table, or a hint to select one.
class DetailPaneWidget : public QWidget {
  public:
    explicit DetailPaneWidget(QWidget* parent = nullptr);
    ~DetailPaneWidget() override;

    void SetEntries(const std::vector<LabelValueRow>& rows);
    void Clear();
    // The rows shown now; empty while the hint is shown.
    const std::vector<LabelValueRow>& Entries() const { return entries_; }

  private:
    QLabel* hint_;
    QTreeWidget* rows_;
    std::vector<LabelValueRow> entries_;
};

}  // namespace kavo::host::linux_client
