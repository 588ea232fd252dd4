#include "host/linux_client/widgets/wrapped_text_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QWidget>
#include <ctime>

#include "tests/support/sanitizer_slowdown.h"

namespace kavo::host::linux_client {
namespace {

// The view sits in a grid as the inspector's sections do.
struct Harness {
    QWidget window;
    WrappedTextView* view = nullptr;
    Harness() {
        auto* grid = new QGridLayout(&window);
        view = new WrappedTextView(&window, 12);
        view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        grid->addWidget(view, 0, 0);
        grid->setRowStretch(1, 1);
        window.resize(560, 600);
        window.show();
        Settle();
    }
    void Settle() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    int LineHeight() const { return view->fontMetrics().lineSpacing(); }
};

TEST(WrappedTextView, ALongUnbrokenArgumentWrapsInsteadOfWideningItsWindow) {
    Harness harness;
    const QString huge = QStringLiteral("/usr/bin/huge ") + QString(65536, u'x');
    harness.view->setText(huge);
    harness.Settle();
    EXPECT_EQ(harness.view->text(), huge);
    // The window keeps its width and the view shows its line cap, scrolling the rest.
    EXPECT_LE(harness.window.width(), 560);
    EXPECT_LE(harness.view->width(), 560);
    EXPECT_GE(harness.view->height(), 11 * harness.LineHeight());
    EXPECT_LE(harness.view->height(), 13 * harness.LineHeight());
    EXPECT_LT(harness.window.minimumSizeHint().width(), 560);
}

TEST(WrappedTextView, HeightFollowsTheTextUpToItsCap) {
    Harness harness;
    harness.view->setText("short");
    harness.Settle();
    const int oneLine = harness.view->height();
    EXPECT_GE(oneLine, harness.LineHeight() - 1);
    EXPECT_LT(oneLine, 2 * harness.LineHeight());

    harness.view->setText("a\nb\nc");
    harness.Settle();
    EXPECT_GE(harness.view->height(), 3 * harness.LineHeight() - 1);
    EXPECT_LT(harness.view->height(), 4 * harness.LineHeight());

    // Narrower: the same text takes more lines.
    harness.view->setText(QString(200, u'w'));
    harness.Settle();
    const int wide = harness.view->height();
    harness.window.resize(300, 600);
    harness.Settle();
    EXPECT_GT(harness.view->height(), wide);

    harness.view->setText("");
    harness.Settle();
    EXPECT_EQ(harness.view->text(), "");
    EXPECT_GE(harness.view->height(), harness.LineHeight() - 1);
}

TEST(WrappedTextView, MeasuringAHugeTextLaysOutOnlyTheShownLines) {
    WrappedTextView view(nullptr, 12);
    view.setText(QString(1 << 20, u'x'));
    // This thread's processor time, which other work on a busy machine does not stretch.
    const auto threadMs = [] {
        timespec now{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    };
    const double start = threadMs();
    const int first = view.heightForWidth(400);
    const int second = view.heightForWidth(401);
    // Both measures together stay far below one layout of the whole megabyte.
    EXPECT_LT(threadMs() - start, 200 * test_support::kSanitizerSlowdown);
    EXPECT_EQ(first, second);
    EXPECT_GT(first, 0);
}

}  // namespace
}  // namespace kavo::host::linux_client
