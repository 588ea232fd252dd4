#include "host/linux_client/pages/performance/performance_detail_scroll_area.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kavo::host::linux_client {
namespace {

TEST(PerformanceDetailScrollAreaTest, NeverScrollsSidewaysAndFillsATallViewport) {
    PerformanceDetailScrollArea area;
    area.setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    // A wrapped text is as wide as it is given and as tall as that width needs.
    auto* text = new QLabel(QString(QStringLiteral("Processor details ")).repeated(60), content);
    text->setWordWrap(true);
    auto* block = new QWidget(content);
    block->setMinimumHeight(120);
    layout->addWidget(text);
    layout->addWidget(block);
    area.setWidget(content);
    area.resize(400, 900);
    area.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(content->width(), area.viewport()->width());
    EXPECT_EQ(content->height(), area.viewport()->height());
    EXPECT_EQ(area.horizontalScrollBar()->maximum(), 0);

    // Narrower, the text needs more lines; content that needs more height than the viewport
    // grows and scrolls vertically only.
    block->setMinimumHeight(1500);
    area.resize(250, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(content->width(), area.viewport()->width());
    EXPECT_GE(content->height(), 1500 + text->heightForWidth(text->width()));
    EXPECT_EQ(area.horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(area.verticalScrollBar()->maximum(), 0);
}

}  // namespace
}  // namespace kavo::host::linux_client
