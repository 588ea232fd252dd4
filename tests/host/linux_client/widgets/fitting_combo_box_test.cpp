#include "host/linux_client/widgets/fitting_combo_box.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

namespace kavo::host::linux_client {
namespace {

// The application's style sheet is what turns placing a box in a window into a style change.
class FittingComboBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sheet_ = qApp->styleSheet();
        qApp->setStyleSheet(QStringLiteral("QComboBox { padding: 2px 8px; }"));
    }
    void TearDown() override { qApp->setStyleSheet(sheet_); }

  private:
    QString sheet_;
};

const QStringList kChoices{QStringLiteral("One"), QStringLiteral("A much longer choice"),
                           QStringLiteral("Two")};

TEST_F(FittingComboBoxTest, ListIsMadeWhenItFirstOpensInTheBoxsFont) {
    QWidget window;
    auto* holder = new QWidget;
    auto* box = new FittingComboBox(holder);
    box->addItems(kChoices);
    box->setCurrentIndex(1);
    // Placed in the window after it was made, then given a larger font: a style change and a
    // font change, each of which makes Qt build the list at once.
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(holder);
    QFont large = box->font();
    large.setPointSizeF(large.pointSizeF() * 2);
    box->setFont(large);
    window.show();
    EXPECT_EQ(box->findChild<QAbstractItemView*>(), nullptr);

    box->showPopup();
    auto* view = box->findChild<QAbstractItemView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    // The list window takes the box's font, as Qt gives it when it builds the list at once.
    EXPECT_EQ(view->window()->font().pointSizeF(), large.pointSizeF());
    EXPECT_EQ(view->model()->rowCount(), 3);
    EXPECT_EQ(view->currentIndex().row(), 1);
    box->hidePopup();

    // Once the list exists, later changes reach it as Qt does them.
    QFont small = large;
    small.setPointSizeF(large.pointSizeF() / 2);
    box->setFont(small);
    EXPECT_EQ(view->window()->font().pointSizeF(), small.pointSizeF());
}

TEST_F(FittingComboBoxTest, SizeFollowsTheFontAndFitsTheLongestChoiceLikeQtsOwnMeasure) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new FittingComboBox;
    auto* plain = new QComboBox;
    for (QComboBox* each : {static_cast<QComboBox*>(box), plain}) {
        each->addItems(kChoices);
        layout->addWidget(each);
    }
    window.show();
    for (const double factor : {1.0, 2.0, 0.75}) {
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * factor);
        box->setFont(font);
        // Qt's own box measures afresh only on its first showing; a new one in this font does.
        QComboBox reference;
        reference.setFont(font);
        reference.addItems(kChoices);
        layout->addWidget(&reference);
        reference.show();
        const QSize hint = box->sizeHint();
        EXPECT_EQ(hint.height(), reference.sizeHint().height()) << factor;
        EXPECT_GE(hint.width(), reference.sizeHint().width()) << factor;
        EXPECT_GE(hint.width(), QFontMetrics(font).horizontalAdvance(kChoices[1])) << factor;
        EXPECT_EQ(box->minimumSizeHint(), reference.minimumSizeHint()) << factor;
    }
    EXPECT_EQ(box->findChild<QAbstractItemView*>(), nullptr);
}

}  // namespace
}  // namespace kavo::host::linux_client
