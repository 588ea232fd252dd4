#include "host/linux_client/widgets/wrapping_row.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace kavo::host::linux_client {
namespace {

// A row as Disk Space's controls are: caption and choice groups at the left, a stretch, and a
// set of buttons at the right.
struct ControlRow {
    ControlRow() {
        layout = new WrappingRow(&row, 10);
        layout->setContentsMargins(12, 8, 12, 8);
        layout->setSpacing(6);
        for (const char* text : {"Group:", "View:"}) {
            auto* caption = new QLabel(QString::fromLatin1(text), &row);
            auto* choice = new QComboBox(&row);
            choice->addItem(QStringLiteral("A choice with a long text"));
            layout->AddGroup({caption, choice});
            captions.push_back(caption);
            choices.push_back(choice);
        }
        layout->AddStretch();
        for (const char* text : {"Start", "Pause", "Stop"}) {
            buttons.push_back(new QPushButton(QString::fromLatin1(text), &row));
        }
        layout->AddGroup({buttons[0], buttons[1], buttons[2]});
        row.show();
    }

    std::vector<QWidget*> All() const {
        std::vector<QWidget*> all;
        for (std::size_t i = 0; i < captions.size(); ++i) {
            all.push_back(captions[i]);
            all.push_back(choices[i]);
        }
        all.insert(all.end(), buttons.begin(), buttons.end());
        return all;
    }

    // The width one line needs: margins, every control at its size hint and the gaps.
    int OneLineWidth() const {
        int width = 24;
        for (QWidget* widget : All())
            if (!widget->isHidden()) width += widget->sizeHint().width() + 10;
        return width - 10;
    }

    // Lays the row out at `width` and gives what is wrong, empty when nothing is.
    std::string At(int width) {
        row.resize(width, 400);
        layout->setGeometry(row.rect());
        std::string wrong;
        for (QWidget* widget : All()) {
            if (widget->isHidden()) continue;
            const std::string name = widget->metaObject()->className();
            if (widget->width() < widget->sizeHint().width()) wrong += name + " squeezed; ";
            if (widget->geometry().right() > width - 13) wrong += name + " past the edge; ";
        }
        // A caption stays on the line of its choice box; the buttons stay together.
        for (std::size_t i = 0; i < captions.size(); ++i)
            if (!captions[i]->isHidden() && std::abs(captions[i]->geometry().center().y() -
                                                     choices[i]->geometry().center().y()) > 1)
                wrong += "caption apart from its choice; ";
        for (QPushButton* button : buttons)
            if (button->y() != buttons[0]->y()) wrong += "buttons apart; ";
        // The buttons lean right on whatever line they land.
        if (width - 13 - buttons.back()->geometry().right() > 1)
            wrong += "buttons not at the right; ";
        return wrong;
    }

    QWidget row;
    WrappingRow* layout = nullptr;
    std::vector<QLabel*> captions;
    std::vector<QComboBox*> choices;
    std::vector<QPushButton*> buttons;
};

// Wide enough, the row is one line as a plain row would be; narrower, it breaks between groups
// so no control is squeezed, a caption stays beside its choice and the buttons stay together at
// the right; narrower than a line, it asks only for its widest group.
TEST(WrappingRowTest, BreaksBetweenGroupsRatherThanSqueezeAControl) {
    ControlRow controls;
    const int oneLine = controls.OneLineWidth();
    EXPECT_EQ(controls.At(oneLine + 40), "");
    EXPECT_EQ(controls.layout->LineCount(), 1);
    EXPECT_NEAR(controls.buttons[0]->geometry().center().y(),
                controls.choices[0]->geometry().center().y(), 1);

    int widest = 0;
    for (std::size_t i = 0; i < controls.captions.size(); ++i)
        widest = std::max(widest, controls.captions[i]->sizeHint().width() + 10 +
                                      controls.choices[i]->sizeHint().width());
    int buttons = 20;
    for (QPushButton* button : controls.buttons) buttons += button->sizeHint().width();
    const int oneGroupWide = std::max(widest, buttons) + 24;
    for (const auto& [width, lines] : {std::pair{oneLine - 20, 2}, std::pair{oneGroupWide, 3}}) {
        SCOPED_TRACE(width);
        EXPECT_EQ(controls.At(width), "");
        EXPECT_EQ(controls.layout->LineCount(), lines);
        EXPECT_GT(controls.buttons[0]->y(), controls.choices[0]->y());
    }
    EXPECT_EQ(controls.layout->minimumSize().width(), oneGroupWide);
}

// A control that hides or changes its text moves the breaks at the next layout.
TEST(WrappingRowTest, FollowsAControlThatHidesOrGrows) {
    ControlRow controls;
    const int width = controls.OneLineWidth() + 4;
    EXPECT_EQ(controls.At(width), "");
    EXPECT_EQ(controls.layout->LineCount(), 1);
    controls.buttons[0]->setText(QStringLiteral("Start the whole scan"));
    EXPECT_EQ(controls.At(width), "");
    EXPECT_EQ(controls.layout->LineCount(), 2);
    controls.captions[1]->hide();
    controls.choices[1]->hide();
    EXPECT_EQ(controls.At(width), "");
    EXPECT_EQ(controls.layout->LineCount(), 1);
}

}  // namespace
}  // namespace kavo::host::linux_client
