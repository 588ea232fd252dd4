#include "host/linux_client/window/status_line.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

namespace kavo::host::linux_client {
namespace {

// Counts the layout requests that reach the bar holding the line.
class LayoutRequests : public QObject {
  public:
    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) ++count;
        return QObject::eventFilter(watched, event);
    }
};

// The line changes on every sample; the bar around it is laid out again only when the line's
// size hint moved, as a relayout of the bar costs far more than the new text.
TEST(StatusLineTest, RelaysOutTheBarOnlyWhenItsSizeHintChanges) {
    QWidget bar;
    auto* layout = new QHBoxLayout(&bar);
    auto* line = new StatusLine(&bar);
    layout->addWidget(line);
    layout->addWidget(new QLabel(QStringLiteral("lights"), &bar));
    bar.resize(900, 40);
    line->SetMarkup(QStringLiteral("Native providers healthy • 250 processes"));
    line->SetTail(QStringLiteral(" • Generation 12"));
    bar.show();
    QApplication::processEvents();
    LayoutRequests requests;
    bar.installEventFilter(&requests);

    // The same glyphs in another order: the same width, so the same hint.
    const QSize hint = line->sizeHint();
    line->SetTail(QStringLiteral(" • Generation 21"));
    line->SetMarkup(QStringLiteral("Native providers healthy • 250 processes"));
    QApplication::processEvents();
    EXPECT_EQ(line->sizeHint(), hint);
    EXPECT_EQ(requests.count, 0);
    EXPECT_EQ(line->Tail()->text(), QStringLiteral(" • Generation 21"));

    line->SetTail(QStringLiteral(" • Generation 123456"));
    QApplication::processEvents();
    EXPECT_GT(line->sizeHint().width(), hint.width());
    EXPECT_GT(requests.count, 0);

    requests.count = 0;
    line->SetMarkup(QStringLiteral("2 provider(s) degraded • 251 processes"));
    QApplication::processEvents();
    EXPECT_GT(requests.count, 0);
    EXPECT_EQ(line->FullText(),
              QStringLiteral("2 provider(s) degraded • 251 processes • Generation 123456"));
}

// The height is kept while only digits change, but follows a text of another shape and a new
// font, as the labels themselves measure them.
TEST(StatusLineTest, HeightFollowsTheLabelsBeyondNewDigits) {
    QWidget bar;
    auto* layout = new QHBoxLayout(&bar);
    auto* line = new StatusLine(&bar);
    layout->addWidget(line);
    bar.resize(900, 80);
    bar.show();
    const auto labelsHeight = [line] {
        return std::max(line->Label()->sizeHint().height(), line->Tail()->sizeHint().height());
    };
    line->SetMarkup(QStringLiteral("Native providers healthy • 250 processes"));
    line->SetTail(QStringLiteral(" • Generation 12"));
    const int oneLine = line->sizeHint().height();
    EXPECT_EQ(oneLine, labelsHeight());

    line->SetMarkup(QStringLiteral("Native providers healthy • 251 processes"));
    line->SetTail(QStringLiteral(" • Generation 13"));
    EXPECT_EQ(line->sizeHint().height(), oneLine);

    line->SetMarkup(QStringLiteral("Native providers<br>healthy"));
    EXPECT_GT(line->sizeHint().height(), oneLine);
    EXPECT_EQ(line->sizeHint().height(), labelsHeight());

    line->SetMarkup(QStringLiteral("Native providers healthy • 252 processes"));
    EXPECT_EQ(line->sizeHint().height(), oneLine);
    // Set on the labels themselves, which a style sheet left by another test cannot override.
    QFont larger = line->Label()->font();
    larger.setPixelSize(QFontInfo(larger).pixelSize() * 2);
    line->Label()->setFont(larger);
    line->Tail()->setFont(larger);
    QApplication::processEvents();
    EXPECT_GT(line->sizeHint().height(), oneLine);
    EXPECT_EQ(line->sizeHint().height(), labelsHeight());
}

}  // namespace
}  // namespace kavo::host::linux_client
