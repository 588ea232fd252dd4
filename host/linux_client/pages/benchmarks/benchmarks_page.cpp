/*
 * Builds the benchmarks page, a category list beside a stack of five titled pages, and offers ways
 * to select a category, stop runs and register meters. The row number ties it together: list
 * entry, stack index and widget share it, and a change of the list's row drives the switch. The
 * benchmark widgets share one history store, which belongs to the page through a holder object.
 * BenchmarksPage wraps these functions and can have the page built on demand.
 */
#include "host/linux_client/pages/benchmarks/benchmarks_page.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <array>
#include <cmath>
#include <memory>

#include "host/linux_client/benchmarks/benchmark_history_store.h"
#include "host/linux_client/benchmarks/benchmark_score_widget.h"
#include "host/linux_client/benchmarks/cpu_benchmark.h"
#include "host/linux_client/benchmarks/disk_benchmark.h"
#include "host/linux_client/benchmarks/gpu_benchmark.h"
#include "host/linux_client/page_kit/surface_registry.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/item_view_focus.h"
#include "host/linux_client/widgets/marginless_box.h"

namespace kavo::host::linux_client {

namespace {

constexpr int kScoreRow = 4;
constexpr int kCategoryRows = 5;

class BenchmarkStack : public QStackedWidget {
  public:
    using QStackedWidget::QStackedWidget;
};

// Gives the store a place among a parent's children, so Qt's deletion of the parent also frees it.
class BenchmarkHistoryHolder : public QObject {
  public:
    BenchmarkHistoryHolder(std::unique_ptr<BenchmarkHistoryStore> held, QObject* parent)
        : QObject(parent), store(std::move(held)) {}
    std::unique_ptr<BenchmarkHistoryStore> store;
};

QFont BenchmarkHeaderFont(const QFont& base) {
    QFont font = base;
    font.setFamily(QStringLiteral("Michroma"));
    // At a scale of 1.25 this is 26.25, rounded to 26. The lower bound of 1 is there because Qt
    // requires a pixel size above zero.
    font.setPixelSize(std::max(1, int(std::lround(21 * CurrentDesignMetrics().uiScale))));
    return font;
}

// The page's title; it follows the text size when the application's fonts change.
class BenchmarkPageHeader : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    bool event(QEvent* event) override {
        // The pixel size is set explicitly and would not follow the application's font by itself.
        // Setting it here raises a different event, FontChange, so this does not recurse.
        if (event->type() == QEvent::ApplicationFontChange) setFont(BenchmarkHeaderFont(font()));
        return QLabel::event(event);
    }
};

// Puts a title above `content`, which takes all the remaining height. The content moves from its
// first parent to the new page and is deleted with it.
QWidget* WrapBenchmarkPage(QStackedWidget* stack, const QString& title, QWidget* content) {
    auto* page = new QWidget(stack);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 14, 0, 0);
    layout->setSpacing(0);
    auto* header = new BenchmarkPageHeader(title, page);
    header->setTextFormat(Qt::PlainText);
    header->setFont(BenchmarkHeaderFont(header->font()));
    header->setAlignment(Qt::AlignHCenter);
    layout->addWidget(header);
    content->setParent(page);
    layout->addWidget(content, 1);
    return page;
}

// Clicks the first default button of the current page that is shown and enabled, then stops, so
// one key press causes at most one click. Visibility is judged relative to the page.
void TriggerBenchmarkDefaultAction(QStackedWidget* stack) {
    QWidget* current = stack->currentWidget();
    if (current == nullptr) return;
    for (QPushButton* button :
         current->findChildren<QPushButton*>(QStringLiteral("BenchmarkDefaultAction"))) {
        if (button->isVisibleTo(current) && button->isEnabled()) {
            button->click();
            return;
        }
    }
}

}  // namespace

QStringList BenchmarkCategoryTitles() {
    return {QObject::tr("CPU"), QObject::tr("GPU"), QObject::tr("Disk"), QObject::tr("Internet"),
            QObject::tr("KAVO Score")};
}

QWidget* CreateBenchmarksPage(QWidget* parent, const BenchmarksPageOptions& options) {
    auto* page = new QWidget(parent);
    auto* layout = MarginlessBox<QVBoxLayout>(page, 0);
    auto* body = new QWidget(page);
    auto* bodyLayout = MarginlessBox<QHBoxLayout>(body, 0);
    layout->addWidget(body, 1);

    auto* list = new FocusEventsView<QListWidget>(body);
    list->setObjectName(QStringLiteral("BenchmarkCategories"));
    list->setAccessibleName(QObject::tr("Benchmark tests"));
    SetDesignGeometry(list, 4, 210);
    list->addItems(BenchmarkCategoryTitles());
    // Set before the handler below is connected, so it does not run. The list, the stack and
    // `previous` all begin at row 0.
    list->setCurrentRow(0);

    auto* stack = new BenchmarkStack(page);
    stack->setObjectName(QStringLiteral("BenchmarkPages"));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), list);
        // Fires only while the list itself has the focus, so Enter keeps its meaning in the other
        // widgets of the page.
        shortcut->setContext(Qt::WidgetShortcut);
        QObject::connect(shortcut, &QShortcut::activated, stack,
                         [stack] { TriggerBenchmarkDefaultAction(stack); });
    }

    // Read on a worker: the window is not held up by the user's files while the page is built.
    // The page's children go in the order they came, so a holder made after the stack outlives
    // every benchmark widget and history table that listens to the store. (The page's destroyed
    // signal comes before its children go, too early.)
    auto* holder = new BenchmarkHistoryHolder(
        BenchmarkHistoryStore::ReadInBackground(
            options.historyFile.empty() ? BenchmarkHistoryFilePath() : options.historyFile),
        page);
    // Borrowed: the holder remains the owner, and the widgets below get a reference to the same
    // store.
    BenchmarkHistoryStore* store = holder->store.get();

    auto* cpu = new CpuBenchmarkWidget(*store, stack, options.parameters);
    auto* gpu = new GpuBenchmarkWidget(*store, stack, options.parameters);
    auto* disk = new DiskBenchmarkWidget(*store, stack, options.parameters);
    auto* internet =
        new InternetBenchmarkWidget(*store, stack, options.parameters, options.internet);
    // The numbers in the stops are list rows and have to match the order of `widgets`. The
    // internet benchmark is not among the stops.
    auto* score = new BenchmarkScoreWidget(
        {BenchmarkTourStop{cpu, 0}, BenchmarkTourStop{gpu, 1}, BenchmarkTourStop{disk, 2}},
        kScoreRow, [list](int row) { list->setCurrentRow(row); }, stack);
    // This order has to agree with `titles`, BenchmarkCategoryTitles and kScoreRow, as the pages
    // are added to the stack in the same order and picked by row.
    const std::array<BenchmarkWidgetBase*, kCategoryRows> widgets = {cpu, gpu, disk, internet,
                                                                     score};
    const QString titles[kCategoryRows] = {
        QObject::tr("CPU Benchmark"), QObject::tr("GPU Benchmark"), QObject::tr("Disk Benchmark"),
        QObject::tr("Internet Benchmark"), QObject::tr("KAVO Score")};
    for (int row = 0; row < kCategoryRows; ++row)
        stack->addWidget(WrapBenchmarkPage(stack, titles[row], widgets[row]));

    // Shared because the handler's own captures are const; the row behind the pointer can still
    // change between calls.
    auto previous = std::make_shared<int>(0);
    // With the stack as context the connection ends when the stack is destroyed. A list without a
    // current row reports -1, which the first test turns away.
    QObject::connect(list, &QListWidget::currentRowChanged, stack,
                     [stack, widgets, previous, score](int row) {
                         if (row < 0 || row >= kCategoryRows) return;
                         // Leaving a page cancels its run.
                         if (*previous >= 0 && *previous < kCategoryRows)
                             widgets[*previous]->Cancel();
                         *previous = row;
                         stack->setCurrentIndex(row);
                         score->Cancel();
                     });
    bodyLayout->addWidget(list, 0);
    bodyLayout->addWidget(stack, 1);
    return page;
}

// Goes through the list rather than the stack, so the row handler runs as it does for a click. A
// null page or a row outside the list changes nothing.
void SelectBenchmarkCategory(QObject* page, int row) {
    if (page == nullptr) return;
    auto* list = page->findChild<QListWidget*>(QStringLiteral("BenchmarkCategories"));
    if (list != nullptr && row >= 0 && row < list->count()) list->setCurrentRow(row);
}

void StopAllBenchmarks(QObject* page) noexcept {
    if (page == nullptr) return;
    // The search is recursive and so reaches the benchmarks nested inside the stack's pages.
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        auto* benchmark = dynamic_cast<BenchmarkWidgetBase*>(widget);
        if (benchmark == nullptr) continue;
        // An exception that left this noexcept function would end the program.
        try {
            benchmark->Cancel();
        } catch (...) {
            // One page that cannot cancel must not keep the others running.
        }
    }
}

BenchmarksPage::BenchmarksPage(PageContext context, BenchmarksPageOptions options)
    : context_(std::move(context)), options_(std::move(options)) {}

int BenchmarksPage::Index() const { return kBenchmarksPage; }

QWidget* BenchmarksPage::Build() {
    // Created without a parent, so no Qt object owns the page until it is given one.
    widget_ = CreateBenchmarksPage(nullptr, options_);
    return widget_;
}

// Needs Build to have run; before that it registers nothing. Benchmark pages register their own
// surfaces, while the score widget contributes just its progress meter.
void BenchmarksPage::RegisterSurfaces(SurfaceRegistry& surfaces) {
    if (!widget_) return;
    for (QWidget* widget : widget_->findChildren<QWidget*>()) {
        if (auto* page = dynamic_cast<BenchmarkPageWidget*>(widget))
            page->RegisterSurfaces(surfaces);
        else if (auto* score = dynamic_cast<BenchmarkScoreWidget*>(widget))
            surfaces.AddMeter(score->ProgressMeter());
    }
}

// May still return null, if no builder is set or it built nothing; SelectBenchmarkCategory accepts
// that.
QWidget* BenchmarksPage::EnsureWidget() {
    if (!widget_ && buildOnDemand_) buildOnDemand_();
    return widget_;
}

void BenchmarksPage::SelectCategory(int row) { SelectBenchmarkCategory(EnsureWidget(), row); }

// Uses `widget_` directly, so a page that was not built yet is not built merely to be stopped.
void BenchmarksPage::StopAll() noexcept { StopAllBenchmarks(widget_); }

}  // namespace kavo::host::linux_client
