#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace kavo::host::linux_client {

// One caption and its value.
struct LabelValueRow {
    QString label;
    QString value;

    friend bool operator==(const LabelValueRow&, const LabelValueRow&) = default;
};

// The facts of the one selected entry under a page's table, painted as label/value rows that
// flow down and then across in columns; a hint to select one when there are none.
class DetailPaneWidget : public QWidget {
  public:
    explicit DetailPaneWidget(QWidget* parent = nullptr);

    // Repaints only when the rows differ from those shown.
    void SetEntries(std::vector<LabelValueRow> rows);
    void Clear();
    // The rows shown now; empty while the hint is shown.
    const std::vector<LabelValueRow>& Entries() const { return entries_; }

    // The width the labels of the shown rows are drawn in.
    int LabelColumnWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<LabelValueRow> entries_;
};

}  // namespace kavo::host::linux_client
