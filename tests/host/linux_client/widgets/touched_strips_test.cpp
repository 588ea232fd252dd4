#include "host/linux_client/widgets/touched_strips.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <vector>

namespace kavo::host::linux_client {
namespace {

// Every marked pixel is within a reported run, every run lies on whole strips (the area's
// edge cutting the last), and runs cover nothing a mark's strips and rows do not: across the
// 64-row words, at the area's edges and for rectangles reaching outside it.
TEST(TouchedStripsTest, RunsCoverTheMarkedRowsOfTheMarkedStrips) {
    const QSize size(100, 150);
    const struct {
        const char* what;
        std::vector<QRect> marks;
    } cases[] = {
        {"nothing", {}},
        {"one pixel", {QRect(40, 63, 1, 1)}},
        {"across two words", {QRect(0, 60, 10, 10)}},
        {"the last strip and row", {QRect(95, 140, 20, 20)}},
        {"from outside", {QRect(-10, -10, 15, 200)}},
        {"two apart in one row", {QRect(0, 5, 1, 1), QRect(70, 5, 1, 1)}},
        {"everything", {QRect(0, 0, 100, 150)}},
    };
    TouchedStrips touched;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        touched.Reset(size);
        QImage expected(size, QImage::Format_Grayscale8);
        expected.fill(0);
        for (const QRect& mark : c.marks) {
            touched.Mark(mark);
            const QRect area = mark & QRect(QPoint(0, 0), size);
            if (area.isEmpty()) continue;
            const int left = area.left() / TouchedStrips::kStripWidth * TouchedStrips::kStripWidth;
            const int right =
                std::min(size.width(), (area.right() / TouchedStrips::kStripWidth + 1) *
                                           TouchedStrips::kStripWidth);
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = left; x < right; ++x) expected.scanLine(y)[x] = 1;
        }
        QImage runs(size, QImage::Format_Grayscale8);
        runs.fill(0);
        int lastRow = -1;
        touched.ForEachRun([&](int row, int first, int columns) {
            EXPECT_GE(row, lastRow);
            lastRow = row;
            EXPECT_EQ(first % TouchedStrips::kStripWidth, 0);
            for (int x = first; x < first + columns; ++x) ++runs.scanLine(row)[x];
        });
        EXPECT_EQ(runs, expected);
    }
    touched.MarkAll();
    EXPECT_EQ(touched.MarkedPixels(), std::size_t(size.width() * size.height()));
    touched.Reset(QSize(10, 10));
    EXPECT_EQ(touched.MarkedPixels(), 0U);
}

}  // namespace
}  // namespace kavo::host::linux_client
