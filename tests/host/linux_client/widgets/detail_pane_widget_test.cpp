/*
 * Checks three text widgets: a pane of label and value rows, a label that cuts its text, and a
 * panel of tiles and lines. Pixel tests look for ink at computed places or compare with a picture
 * drawn separately, and tooltip tests send the help event directly. Counters of paints, cuts and
 * layouts show when work was skipped. Tests that rely on visibility or delivered paints first wait
 * for the window to be exposed, since children of a hidden window report themselves invisible.
 */
#include "host/linux_client/widgets/detail_pane_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/metrics_panel.h"
#include "host/linux_client/widgets/plain_text.h"

namespace kavo::host::linux_client {
namespace {

class CountingPane : public DetailPaneWidget {
  public:
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        DetailPaneWidget::paintEvent(event);
    }
};

std::vector<LabelValueRow> Rows(int n, const QString& value = QStringLiteral("v")) {
    std::vector<LabelValueRow> rows;
    for (int i = 0; i < n; ++i) rows.push_back({QStringLiteral("Label %1").arg(i), value});
    return rows;
}

// Whether anything but the window colour was painted inside the rectangle.
bool Inked(const QImage& image, const QRect& area, const QColor& ground) {
    // Both loops include the last row and column, as QRect's right and bottom do. The area must
    // lie inside the image: Qt returns an invalid colour for pixels outside, which differs from
    // the ground and would count as ink.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != ground) return true;
    return false;
}

TEST(DetailPaneTest, EqualEntriesDoNotRepaint) {
    CountingPane pane;
    pane.resize(600, 104);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    pane.SetEntries(Rows(3));
    // Runs the event loop so that paints caused by the first entries are delivered before the
    // count is taken.
    QTest::qWait(20);
    const int before = pane.paints;
    // Rows builds a new vector, so the pane has to compare contents to see that nothing changed.
    pane.SetEntries(Rows(3));
    QTest::qWait(20);
    EXPECT_EQ(pane.paints, before);
    auto changed = Rows(3);
    changed[1].value = QStringLiteral("w");
    pane.SetEntries(changed);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pane.paints > before; }));
    EXPECT_EQ(pane.sizeHint(), QSize(230, 104));
}

TEST(DetailPaneTest, RowsFlowDownThenAcrossAndNarrowColumnsStop) {
    DetailPaneWidget pane;
    const QColor ground = pane.palette().color(QPalette::Window);
    // 12 rows: 4 per column, 3 columns of (W - 32) / 3 px.
    pane.resize(32 + 3 * 250, 104);
    pane.SetEntries(Rows(12));
    QImage image = pane.grab().toImage();
    // Rows fill a column before moving right. Columns start at x 16, 266 and 516, and lines are 19
    // pixels apart from y 10, so the fourth starts at 67 and a fifth would start at 86.
    for (int column = 0; column < 3; ++column)
        for (int line = 0; line < 4; ++line)
            EXPECT_TRUE(
                Inked(image, QRect(16 + 250 * column + 2, 10 + 19 * line + 3, 40, 13), ground))
                << column << "," << line;
    EXPECT_FALSE(Inked(image, QRect(16, 10 + 19 * 4 + 2, 200, 8), ground));  // no fifth line

    // Too narrow for the third column's value: it and everything after it is left out.
    pane.resize(16 + 230 * 2 + 96 + 39, 104);
    // At 611 pixels an even split would give 193 per column, but columns stay 230 wide, so the
    // third would start at 476 with 135 pixels left.
    image = pane.grab().toImage();
    EXPECT_TRUE(Inked(image, QRect(16 + 230 + 2, 13, 40, 13), ground));
    EXPECT_FALSE(Inked(image, QRect(16 + 460, 1, image.width() - 16 - 460, 100), ground));

    pane.Clear();
    EXPECT_TRUE(pane.Entries().empty());
}

TEST(DetailPaneTest, OnlyMiddleElidedValuesHaveToolTips) {
    DetailPaneWidget pane;
    pane.resize(300, 104);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    // A process-chosen value that looks like markup is shown literally.
    const QString longValue =
        QStringLiteral("<img src=/dev/zero>") + QString(200, QLatin1Char('x'));
    pane.SetEntries(
        {{QStringLiteral("Short"), QStringLiteral("fits")}, {QStringLiteral("Long"), longValue}});
    const auto hover = [&](QPoint at) {
        // QToolTip hides after a delay, so the tip of an earlier hover has to be gone before the
        // next event, or it would be taken for the new answer.
        QToolTip::hideText();
        QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000);
        QHelpEvent help(QEvent::ToolTip, at, pane.mapToGlobal(at));
        QApplication::sendEvent(&pane, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // Values start at x 118, after the 16-pixel margin, 96 for the label and 6 of space, so this
    // point is 5 pixels inside the second row's value.
    EXPECT_EQ(hover({16 + 96 + 6 + 5, 10 + 19 + 9}), PlainToolTip(longValue));
    EXPECT_TRUE(hover({16 + 96 + 6 + 5, 10 + 9}).isEmpty());  // shown whole
    EXPECT_TRUE(hover({20, 10 + 19 + 9}).isEmpty());          // a label
}

TEST(ElidedLabelTest, MarkupInTheTextShowsLiterallyInTheToolTip) {
    ElidedLabel label;
    label.SetFullText(QStringLiteral("/srv/<img src=\"/dev/zero\"><b>x</b>"));
    EXPECT_FALSE(label.toolTip().contains(QStringLiteral("<img")));
    EXPECT_TRUE(label.toolTip().contains(QStringLiteral("&lt;img src=&quot;/dev/zero&quot;&gt;")));
    // Reading the tip back as rich text must return the exact original, which shows that escaping
    // loses nothing.
    QTextDocument shown;
    shown.setHtml(label.toolTip());
    EXPECT_EQ(shown.toPlainText(), label.FullText());
}

TEST(ElidedLabelTest, SizesAndToolTipOnlyWhenCut) {
    ElidedLabel label;
    EXPECT_TRUE(label.FullText().isEmpty());
    label.SetFullText(QStringLiteral("A fairly long heading text"));
    // The tip is set whether or not the text is cut; whether it appears is decided when the
    // tooltip event arrives, as the end of this test shows.
    EXPECT_EQ(label.toolTip(), PlainToolTip(label.FullText()));
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.accessibleName(), label.FullText());
    const int line = label.fontMetrics().height();
    EXPECT_EQ(label.sizeHint(), QSize(0, line));
    EXPECT_EQ(label.minimumSizeHint(), QSize(0, line));
    label.SetSizeToText(true);
    EXPECT_GT(label.sizeHint().width(),
              label.fontMetrics().horizontalAdvance(QStringLiteral("A fairly")));

    label.resize(2000, line);
    QHelpEvent whole(QEvent::ToolTip, {5, 5}, {5, 5});
    // The event is handled but left unaccepted: the text fits in 2000 pixels, so no tip is needed.
    EXPECT_TRUE(QApplication::sendEvent(&label, &whole));
    EXPECT_FALSE(whole.isAccepted());
}

// The shown text is cut and laid out once per text, font and width, and looks as the text cut
// and drawn afresh on each paint: whole, cut, and with glyphs from a fallback font.
TEST(ElidedLabelTest, RepaintsKeepTheCutTextUntilTextFontOrWidthChange) {
    const auto afresh = [](const ElidedLabel& label) {
        QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(label.palette().color(QPalette::Window));
        QPainter painter(&image);
        painter.setFont(label.font());
        painter.setPen(label.palette().color(label.foregroundRole()));
        painter.drawText(
            label.rect(), int(label.alignment()) | Qt::TextSingleLine,
            label.fontMetrics().elidedText(label.FullText(), Qt::ElideRight, label.width()));
        return image;
    };
    const auto shown = [](ElidedLabel& label) {
        return label.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    ElidedLabel label;
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const struct {
        QString text;
        int width;
    } cases[] = {{QStringLiteral("Physical memory in use"), 300},
                 {QStringLiteral("Physical memory in use"), 70},
                 {QStringLiteral("内存 Speicher"), 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " " + std::to_string(c.width));
        label.SetFullText(c.text);
        label.resize(c.width, label.fontMetrics().height() + 4);
        EXPECT_EQ(shown(label), afresh(label));
        // Taken after the first paint at this text and width, so two more paints must add nothing.
        const int elided = label.ElideCount(), laid = label.LayoutCount();
        shown(label);
        shown(label);
        EXPECT_EQ(label.ElideCount(), elided);
        EXPECT_EQ(label.LayoutCount(), laid);
    }
    const int elided = label.ElideCount();
    QFont larger = label.font();
    larger.setPointSizeF(larger.pointSizeF() + 3);
    label.setFont(larger);
    EXPECT_EQ(shown(label), afresh(label));
    // Only the font differs from the last case, and that alone must cause exactly one new cut.
    EXPECT_EQ(label.ElideCount(), elided + 1);
}

TEST(MetricsPanelTest, ColumnsFollowTheWidth) {
    MetricsPanelWidget panel;
    panel.SetRows(Rows(4), Rows(4));
    const struct {
        int width, tileColumns, linePairs;
    } cases[] = {{619, 2, 2}, {620, 4, 2}, {403, 2, 1}, {404, 2, 2}};
    for (const auto& c : cases) {
        panel.resize(c.width, 300);
        EXPECT_EQ(panel.TileColumnsForWidth(), c.tileColumns) << c.width;
        EXPECT_EQ(panel.LinePairsForWidth(), c.linePairs) << c.width;
    }
    // Height follows: two tile rows below 620, one from 620.
    EXPECT_EQ(panel.HeightForWidth(619) - panel.HeightForWidth(620), panel.TileHeight() + 8);
}

TEST(MetricsPanelTest, PreferredAndMinimumWidths) {
    // Three tiles ask for 620, the width at which four columns begin, and can shrink to the
    // two-column 258. Two lines ask for 2 x 198 + 8 = 404, the width at which they fit side by
    // side.
    const struct {
        int tiles, lines, preferred, minimum;
    } cases[] = {{3, 0, 620, 258}, {0, 1, 198, 198}, {0, 2, 404, 198},
                 {1, 0, 120, 120}, {2, 0, 258, 258}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        MetricsPanelWidget panel;
        panel.SetRows(Rows(c.tiles), Rows(c.lines));
        EXPECT_EQ(panel.PreferredWidth(), c.preferred) << c.tiles << "/" << c.lines;
        EXPECT_EQ(panel.MinimumWidth(), c.minimum) << c.tiles << "/" << c.lines;
    }
}

TEST(MetricsPanelTest, ShorterListsHideAndClearLeavesNoHeight) {
    MetricsPanelWidget panel;
    panel.resize(700, 300);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    panel.SetRows(Rows(5), Rows(4));
    ASSERT_EQ(panel.Tiles().size(), 5u);
    // The panel keeps tiles it does not need and hides them, so this pointer stays valid when the
    // list shrinks to 2, and the same container shows again at 5.
    auto* fifth = panel.Tiles()[4].container;
    panel.SetRows(Rows(2), Rows(1));
    EXPECT_EQ(panel.Tiles().size(), 5u);
    EXPECT_FALSE(fifth->isVisible());
    EXPECT_FALSE(panel.Lines()[3].label->isVisible());
    EXPECT_TRUE(panel.Lines()[0].label->isVisible());
    EXPECT_EQ(panel.Lines()[0].label->FullText(), QStringLiteral("Label 0:"));

    panel.SetRows(Rows(5, QStringLiteral("again")), {});
    EXPECT_TRUE(fifth->isVisible());
    EXPECT_EQ(panel.Tiles()[4].value->FullText(), QStringLiteral("again"));

    panel.Clear();
    for (int width : {0, 300, 700, 2000}) EXPECT_EQ(panel.HeightForWidth(width), 0);
}

}  // namespace
}  // namespace kavo::host::linux_client
