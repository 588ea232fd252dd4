#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTreeView>
#include <functional>

#include "host/linux_client/widgets/item_view_focus.h"

namespace kavo::host::linux_client {

// The process tree with type-ahead find across every expanded level, starting after the
// current row and wrapping.
class ProcessTreeView : public FocusEventsView<QTreeView> {
  public:
    explicit ProcessTreeView(QWidget* parent = nullptr);
    ~ProcessTreeView() override;

    // Milliseconds of a test's own clock in place of the typing timeout's real time.
    void SetTypeaheadClockForTesting(std::function<qint64()> clock) {
        test_clock_ = std::move(clock);
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawBranches(QPainter* painter, const QRect& rect,
                      const QModelIndex& index) const override;

  private:
    // Marks the viewport opaque while its ground is, and fills that ground in `paintEvent`.
    void KeepGroundOpaque();

    QString typeahead_text_;
    QElapsedTimer typeahead_clock_;
    std::function<qint64()> test_clock_;
    qint64 test_clock_start_ = -1;
};

}  // namespace kavo::host::linux_client
