#pragma once

#include <QBoxLayout>
#include <vector>

class QWidget;

namespace kavo::host::linux_client {

// Empties every line of `lines`, then adds lines to `column` (no margins, `spacing` between
// their items) until there are at least `count`: lines are kept from one placement to the next.
void ResetLines(QBoxLayout& column, std::vector<QHBoxLayout*>& lines, std::size_t count,
                int spacing);

// A row of controls in groups (a caption and its choice box, a set of buttons) that stays one
// line while every group fits at its size hint and otherwise breaks between groups onto further
// lines, so a longer translation or a larger text size never squeezes a control below what its
// text needs. The stretch keeps its place: groups before it sit at the left, groups after it at
// the right of whichever line they land on. Line gaps are the layout's spacing.
class WrappingRow final : public QVBoxLayout {
  public:
    WrappingRow(QWidget* parent, int groupSpacing);

    void AddGroup(std::vector<QWidget*> widgets);
    // Where the row stretches: between the groups added before and after.
    void AddStretch();

    void setGeometry(const QRect& rect) override;
    // The widest group: narrower than one line, the row breaks rather than asks for room.
    QSize minimumSize() const override;

    // How many lines the row takes now (for tests).
    int LineCount() const;

  private:
    int GroupWidth(const std::vector<QWidget*>& group) const;
    std::vector<int> Breaks(int room) const;
    void Place(const std::vector<int>& breaks);

    int groupSpacing_;
    std::vector<std::vector<QWidget*>> groups_;
    int stretchBefore_ = -1;
    std::vector<QHBoxLayout*> lines_;
    // The group each line starts with; empty before the first placement.
    std::vector<int> breaks_;
};

}  // namespace kavo::host::linux_client
