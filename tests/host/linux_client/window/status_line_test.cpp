#include "host/linux_client/window/status_line.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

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

}  // namespace
}  // namespace kavo::host::linux_client
