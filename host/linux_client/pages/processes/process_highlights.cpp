#include <QEvent>
#include <QRegion>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "host/linux_client/pages/processes/processes_page.h"
#include "host/linux_client/processes/process_cell.h"
#include "host/linux_client/processes/process_filter_proxy.h"
#include "host/linux_client/processes/process_table_model.h"
#include "host/linux_client/processes/process_tree_view.h"
#include "host/linux_client/widgets/fade_steps.h"

namespace kavo::host::linux_client {

namespace {

// Tells the page when its table is shown or hidden (a page switch, the window hidden): the
// highlight clock repaints nothing off screen, and a shown table is painted afresh anyway.
class ShownWatcher final : public QObject {
  public:
    ShownWatcher(QObject* parent, std::function<void(bool)> changed)
        : QObject(parent), changed_(std::move(changed)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) changed_(true);
        if (event->type() == QEvent::Hide) changed_(false);
        return false;
    }

  private:
    std::function<void(bool)> changed_;
};

}  // namespace

void ProcessesPage::WatchTableShown() {
    // Owned by the page's lifetime object, so a view outliving the page tells nobody.
    view_->installEventFilter(new ShownWatcher(&lifetime_, [this](bool shown) {
        if (shown)
            RepaintAnimatedCells();
        else if (highlightTimer_)
            highlightTimer_->stop();
    }));
}

// Repaints only the cells and rows whose highlight changed, and keeps a clock running while
// any highlight still fades.
void ProcessesPage::RepaintAnimatedCells() {
    if (!view_ || !model_ || !proxy_) return;
    const std::vector<QRect>& rects = highlightRepaint_.Plan(*view_, *proxy_, *model_);
    if (!rects.empty()) {
        QRegion changed;
        for (const QRect& rect : rects) changed += rect;
        view_->viewport()->update(changed);
    }

    const std::uint32_t rate = Settings().visualFrameRate;
    const std::optional<std::int64_t> next =
        rate != 0 ? model_->MsToNextHighlightStep() : std::nullopt;
    if (next && view_->isVisible() && links_.windowPresent()) {
        const int fastest = std::max(33, static_cast<int>(std::ceil(1000.0 / rate)));
        if (!highlightTimer_) {
            highlightTimer_ = new QTimer(&lifetime_);
            highlightTimer_->setInterval(fastest);
            QObject::connect(highlightTimer_, &QTimer::timeout, &lifetime_,
                             [this] { RepaintAnimatedCells(); });
        }
        // An exit fade alone steps six times a second, and a tick before a grid line would
        // repaint nothing.
        WakeForNextFadeStep(*highlightTimer_, *next, fastest);
    } else if (highlightTimer_ && highlightTimer_->isActive()) {
        highlightTimer_->stop();
    }
}

void ProcessesPage::ResetCpuSmoothing() {
    if (model_) model_->ResetCpuSmoothing();
}

}  // namespace kavo::host::linux_client
