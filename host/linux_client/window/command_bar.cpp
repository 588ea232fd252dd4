/*
 * Builds the window's two fixed pieces of navigation, the command bar and the sidebar rail, and
 * connects their buttons to the window's actions. The widgets are kept in `commandBar_` and
 * `rail_`, where the toggle, refresh and page-action handlers and the rest of the window find
 * them. CommandBarRows regroups the bar's controls into rows whenever Qt gives the bar a geometry.
 * Actions that concern a page look it up through the page stack when they run, while the filter
 * text goes to every page at once.
 */
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/remote/icon_descriptors.h"
#include "host/linux_client/remote/remote_viewer_indicator.h"
#include "host/linux_client/widgets/branding_widget.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/item_view_focus.h"
#include "host/linux_client/widgets/marginless_box.h"
#include "host/linux_client/widgets/navigation_delegate.h"
#include "host/linux_client/widgets/wrapping_row.h"
#include "host/linux_client/window/modes/window_modes.h"
#include "host/linux_client/window/run_new_task.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
namespace {

// These codes go through PageIconSpec, which the rail also calls with its row numbers from 0 up,
// so a code must stay clear of the page numbers.
constexpr int kSidebarIconCode = 101;
constexpr int kRefreshIconCode = 102;

// The design size stays on the button as a property, so the pixel size can be worked out again
// from it after a scale change. At a scale of 1.25, a design size of 20 gives 25 pixels; at 1.1,
// 16 gives 17.6 and rounds to 18.
void SetDesignIconSize(QPushButton* button, int design) {
    button->setProperty("kavoDesignIconSize", design);
    const int pixels = int(std::lround(design * CurrentDesignMetrics().uiScale));
    button->setIconSize(QSize(pixels, pixels));
}

// The least width a layout gives `widget`: what its size policy lets it shrink to.
int CommandBarLeastWidth(const QWidget* widget) {
    // A push button's default policy has no shrink flag, so its full size hint counts and its text
    // is not cut. The filter box is Expanding, which has the flag, so its smaller minimum hint
    // counts.
    const bool shrinks = widget->sizePolicy().horizontalPolicy() & QSizePolicy::ShrinkFlag;
    const int hint = shrinks ? widget->minimumSizeHint().width() : widget->sizeHint().width();
    // The maximum is applied last and wins over the minimum. A filter box with a hint of 80, a
    // minimum of 150 and a maximum of 285 counts as 150.
    return std::min(std::max(hint, widget->minimumWidth()), widget->maximumWidth());
}

// Lays the command bar out in one row while everything fits at its least width. Otherwise the
// sidebar button and the page title keep the top row and the page's controls go to a second row
// at the right; when even they do not fit there, the filter box joins the title's row if it fits
// beside it, and controls that still do not fit in one row break onto further rows, so a long
// translated button keeps its whole text. So no control is ever laid over another or over the
// title. The choice is made each time the bar is laid out, so controls a page shows or renames
// count at once.
class CommandBarRows final : public QVBoxLayout {
  public:
    // `head` must end with the title, because RowWidth treats its last entry as such, and `filter`
    // must not be null, because null stands for a stretch in the rows. Everything starts in one
    // row so that the layout already has its widgets and a size hint before the first setGeometry
    // call.
    CommandBarRows(QWidget* bar, std::vector<QWidget*> head, std::vector<QWidget*> leading,
                   QWidget* filter, std::vector<QWidget*> tools)
        : QVBoxLayout(bar),
          head_(std::move(head)),
          leading_(std::move(leading)),
          filter_(filter),
          tools_(std::move(tools)) {
        setContentsMargins(18, 4, 18, 10);
        setSpacing(6);
        std::vector<QWidget*> row = head_;
        row.push_back(nullptr);
        row.insert(row.end(), leading_.begin(), leading_.end());
        row.push_back(filter_);
        row.insert(row.end(), tools_.begin(), tools_.end());
        Place({row});
    }

    void setGeometry(const QRect& rect) override {
        // RowWidth counts a gap after each widget, the last one included, so the room gets one
        // extra gap to match. A bar 800 wide leaves 800 - 18 - 18 + 12 = 776.
        const QMargins margins = contentsMargins();
        const int room = rect.width() - margins.left() - margins.right() + kSpacing;
        const int head = RowWidth(head_, true);
        const int filter = filter_->isHidden() ? 0 : CommandBarLeastWidth(filter_) + kSpacing;
        const int tools = RowWidth(leading_, false) + RowWidth(tools_, false);
        // A null entry is the stretch that pushes what follows it to the right.
        std::vector<QWidget*> top = head_;
        top.push_back(nullptr);
        std::vector<std::vector<QWidget*>> rows;
        // Take a head of 200, a filter of 162 and tools of 400. They need 762, so a room of 776
        // holds them in one row. At 600 the last branch puts filter and tools (562) on a second
        // row. At 500 those two no longer fit together, but 200 + 162 = 362 and 400 each do, so
        // the filter moves up to the title.
        if (head + filter + tools <= room) {
            top.insert(top.end(), leading_.begin(), leading_.end());
            top.push_back(filter_);
            top.insert(top.end(), tools_.begin(), tools_.end());
            rows = {top};
        } else if (filter + tools > room && head + filter <= room && tools <= room) {
            top.push_back(filter_);
            std::vector<QWidget*> below{nullptr};
            below.insert(below.end(), leading_.begin(), leading_.end());
            below.insert(below.end(), tools_.begin(), tools_.end());
            rows = {top, below};
        } else {
            // This covers both the plain two-row case and the narrow one: controls fill a row from
            // the left of the list, and a new row starts when the next one would overflow.
            rows = {top};
            std::vector<QWidget*> rest = leading_;
            rest.push_back(filter_);
            rest.insert(rest.end(), tools_.begin(), tools_.end());
            std::vector<QWidget*> row{nullptr};
            int width = 0;
            for (QWidget* widget : rest) {
                // Hidden controls take no width but are still put in a row, so they belong to the
                // layout when a page shows them later.
                const int least = widget->isHidden() ? 0 : CommandBarLeastWidth(widget) + kSpacing;
                // The check for a width above zero lets a control wider than the whole room take
                // the current row instead of leaving an empty row above it.
                if (width > 0 && width + least > room) {
                    rows.push_back(row);
                    row = {nullptr};
                    width = 0;
                }
                row.push_back(widget);
                width += least;
            }
            rows.push_back(row);
        }
        // Adding widgets invalidates the layout, which asks Qt for another pass. Rebuilding only
        // on a change keeps each pass from causing the next. It has to come before the base call,
        // which then positions the new rows.
        if (rows != rows_) Place(rows);
        QVBoxLayout::setGeometry(rect);
    }

  private:
    // The width sums and the gaps in the lines built by Place both use this value; if they
    // differed, the fit test would no longer match what is drawn.
    static constexpr int kSpacing = 12;

    // Each shown widget at its least width with the gap after it; the title is never squeezed.
    static int RowWidth(const std::vector<QWidget*>& widgets, bool head) {
        int width = 0;
        for (const QWidget* widget : widgets) {
            if (widget->isHidden()) continue;
            // Only the last entry of the head list is measured as the title, at its full size
            // hint.
            const bool title = head && widget == widgets.back();
            width += (title ? widget->sizeHint().width() : CommandBarLeastWidth(widget)) + kSpacing;
        }
        return width;
    }

    // Remembers the arrangement, then refills the lines. After ResetLines, `boxes_` must hold one
    // line for each row, since the loop indexes it by row number.
    void Place(const std::vector<std::vector<QWidget*>>& rows) {
        rows_ = rows;
        ResetLines(*this, boxes_, rows.size(), kSpacing);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (QWidget* widget : rows[i]) {
                // The filter box grows towards its largest width.
                if (!widget) {
                    boxes_[i]->addStretch(1);
                } else {
                    // In the title's row the filter box and the stretch both have factor 1, so
                    // they share the spare width until the box reaches its maximum.
                    boxes_[i]->addWidget(widget, widget == filter_ ? 1 : 0);
                }
            }
        }
    }

    std::vector<QWidget*> head_;
    std::vector<QWidget*> leading_;
    QWidget* filter_;
    std::vector<QWidget*> tools_;
    std::vector<QHBoxLayout*> boxes_;
    // The arrangement now in place, null stretches included; setGeometry compares against it to
    // see whether anything moved.
    std::vector<std::vector<QWidget*>> rows_;
};

}  // namespace

// The bar belongs to `parent`, and the controls belong to the bar; `commandBar_` holds plain
// pointers to them. `pageTitles_` must be filled beforehand, because its first entry becomes the
// initial title.
QWidget* TaskManagerWindow::BuildCommandBar(QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("CommandBar"));

    commandBar_.sidebarButton = new QPushButton(bar);
    SetTintedButtonIcon(commandBar_.sidebarButton, PageIconSpec(kSidebarIconCode));
    commandBar_.sidebarButton->setObjectName(QStringLiteral("SidebarButton"));
    commandBar_.sidebarButton->setFlat(true);
    SetDesignGeometry(commandBar_.sidebarButton, 4, 34);
    SetDesignGeometry(commandBar_.sidebarButton, 5, 34);
    SetDesignIconSize(commandBar_.sidebarButton, 20);
    commandBar_.sidebarButton->setAccessibleName(tr("Hide sidebar"));

    commandBar_.title = new QLabel(pageTitles_.front(), bar);
    commandBar_.title->setObjectName(QStringLiteral("CommandBarTitle"));
    ApplyDisplayHeadingFont(commandBar_.title, 20);
    // The height is read from the label's font, so this has to follow the call that sets the
    // heading font.
    commandBar_.title->setFixedHeight(commandBar_.title->fontMetrics().height());

    // The Process View menu is attached by the Processes page.
    commandBar_.processViewButton = new QPushButton(tr("&Process View"), bar);
    commandBar_.processViewButton->setObjectName(QStringLiteral("ProcessViewButton"));
    commandBar_.processViewButton->hide();

    commandBar_.filterBox = new QLineEdit(bar);
    commandBar_.filterBox->setObjectName(QStringLiteral("CommandBarFilter"));
    commandBar_.filterBox->setAccessibleName(tr("Filter current table"));
    commandBar_.filterBox->setPlaceholderText(tr("Filter by name, user, or PID"));
    // As wide as 285 design px where there is room, narrower rather than under its neighbours.
    commandBar_.filterBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    SetDesignGeometry(commandBar_.filterBox, 0, 150);
    SetDesignGeometry(commandBar_.filterBox, 2, 285);
    commandBar_.filterBox->hide();

    // Starts hidden and without text. Its click is passed to whichever page is current, through
    // RunPageAction.
    commandBar_.pageActionButton = new QPushButton(bar);
    commandBar_.pageActionButton->setObjectName(QStringLiteral("PageActionButton"));
    commandBar_.pageActionButton->hide();

    commandBar_.runNewTaskButton = new QPushButton(tr("Run &new task"), bar);
    commandBar_.runNewTaskButton->setObjectName(QStringLiteral("RunNewTaskButton"));
    commandBar_.runNewTaskButton->hide();

    commandBar_.remoteViewerIndicator = new RemoteViewerIndicator(bar);

    commandBar_.refreshButton = new QPushButton(tr("&Refresh"), bar);
    commandBar_.refreshButton->setObjectName(QStringLiteral("RefreshButton"));
    SetTintedButtonIcon(commandBar_.refreshButton, PageIconSpec(kRefreshIconCode));
    SetDesignIconSize(commandBar_.refreshButton, 16);
    // The ampersand in the text has already given the button a mnemonic shortcut, and this
    // replaces it with the platform's refresh key. Setting the text again later would replace the
    // key in turn, so the shortcut must be set after the text.
    commandBar_.refreshButton->setShortcut(QKeySequence::Refresh);
    // The layout is owned by the bar it is built on. The title has to stay last in the first list,
    // and the hidden buttons are passed too so that they have a place once shown.
    new CommandBarRows(bar, {commandBar_.sidebarButton, commandBar_.title},
                       {commandBar_.processViewButton}, commandBar_.filterBox,
                       {commandBar_.pageActionButton, commandBar_.runNewTaskButton,
                        commandBar_.remoteViewerIndicator, commandBar_.refreshButton});

    connect(commandBar_.runNewTaskButton, &QPushButton::clicked, this,
            [this] { ShowRunNewTaskDialog(this); });
    // `modes_` is read at the click, not here, so it may be created after the bar but must exist
    // before the indicator can be pressed.
    connect(commandBar_.remoteViewerIndicator, &QPushButton::clicked, this,
            [this] { modes_->Remote().ShowSettings(); });
    connect(commandBar_.sidebarButton, &QPushButton::clicked, this, [this] { ToggleSidebar(); });
    connect(commandBar_.refreshButton, &QPushButton::clicked, this,
            [this] { RefreshCurrentPage(); });
    // The signal also fires when code changes the text, and clearing the box hands every page an
    // empty filter.
    connect(commandBar_.filterBox, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Every table keeps the filter, whichever page is on screen, so a page switch
        // shows it already filtered.
        for (const std::unique_ptr<Page>& page : pages_) page->ApplyFilter(text);
    });
    connect(commandBar_.pageActionButton, &QPushButton::clicked, this, [this] { RunPageAction(); });
    return bar;
}

void TaskManagerWindow::ToggleSidebar() {
    if (!rail_.frame) return;
    // Asks whether the rail would show if the window did. Plain isVisible is false while the
    // window itself is hidden, and a toggle would then show a rail that was never hidden.
    const bool wasVisible = rail_.frame->isVisibleTo(this);
    rail_.frame->setVisible(!wasVisible);
    if (commandBar_.sidebarButton)
        commandBar_.sidebarButton->setAccessibleName(wasVisible ? tr("Show sidebar")
                                                                : tr("Hide sidebar"));
}

// Index -1 stands for no stack and is also what an empty stack reports; the page found for it is
// checked for null. The engine is asked for a new sample even when there is no page.
void TaskManagerWindow::RefreshCurrentPage() {
    const int page = pageStack_ ? pageStack_->currentIndex() : -1;
    if (Page* current = PageAt(page)) current->RefreshNow();
    if (engine_) engine_->RequestImmediateSample();
}

void TaskManagerWindow::RunPageAction() {
    if (Page* current = PageAt(pageStack_ ? pageStack_->currentIndex() : -1)) current->RunAction();
}

namespace {

constexpr int kSettingsIconCode = 100;
// This number goes to MakeGlyphIconSpec, not PageIconSpec, so it has nothing to do with page 10.
constexpr int kColorsGlyph = 10;

QPushButton* MakeFooterButton(const QString& text, const QString& name, const IconSpec& icon,
                              QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    SetTintedButtonIcon(button, icon);
    button->setObjectName(name);
    SetDesignGeometry(button, 1, 44);
    button->setFlat(true);
    // Qt flips a checkable button's state before it emits the click, so a handler that may end in
    // another state has to set it afterwards.
    button->setCheckable(true);
    return button;
}

}  // namespace

// Needs `pageTitles_` to hold at least kNavigationRowCount entries and the live settings to be
// loaded, since both are read while the rail is built.
void TaskManagerWindow::BuildNavigationRail(QWidget* parent) {
    rail_.frame = new QFrame(parent);
    rail_.frame->setObjectName(QStringLiteral("NavigationRail"));
    SetDesignGeometry(rail_.frame, 0, 235);
    SetDesignGeometry(rail_.frame, 2, 320);
    SetDesignGeometry(rail_.frame, 4, 235);
    auto* layout = new QVBoxLayout(rail_.frame);
    layout->setContentsMargins(8, 8, 8, 0);
    layout->setSpacing(6);

    rail_.list = new FocusEventsView<QListWidget>(rail_.frame);
    rail_.list->setObjectName(QStringLiteral("NavigationList"));
    rail_.list->setAccessibleName(tr("Task Manager pages"));
    rail_.list->setFrameShape(QFrame::NoFrame);
    rail_.list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rail_.list->setSpacing(1);
    rail_.list->setItemDelegate(new NavigationDelegate(rail_.list));
    for (int page = 0; page < kNavigationRowCount; ++page) {
        // Giving the list as parent appends the item and hands over its ownership. The page number
        // is stored with the item, so it can be read without relying on the row.
        auto* item = new QListWidgetItem(RenderTintedIcon(PageIconSpec(page)),
                                         pageTitles_[std::size_t(page)], rail_.list);
        item->setData(Qt::UserRole, page);
    }
    UpdateNavigationRailSizes();
    // The items must exist by now, since a row that is not there cannot become current.
    rail_.list->setCurrentRow(DefaultPageIndex(liveSettings_.defaultPage));
    // The list alone has a stretch factor, so it takes the spare height and keeps the branding and
    // footer at the bottom.
    layout->addWidget(rail_.list, 1);

    rail_.branding = new BrandingWidget(rail_.frame);
    SetDesignGeometry(rail_.branding, 5, 72);
    layout->addWidget(rail_.branding, 0);
    layout->addSpacing(8);

    auto* divider = new QFrame(rail_.frame);
    divider->setFrameShape(QFrame::HLine);
    divider->setObjectName(QStringLiteral("Divider"));
    layout->addWidget(divider);

    rail_.settingsButton = MakeFooterButton(tr("&Settings"), QStringLiteral("SettingsButton"),
                                            PageIconSpec(kSettingsIconCode), rail_.frame);
    rail_.colorsButton =
        MakeFooterButton(tr("&Colors"), QStringLiteral("ColorsButton"),
                         MakeGlyphIconSpec(kColorsGlyph, kIconGrey, 24), rail_.frame);
    auto* footer = new QWidget(rail_.frame);
    footer->setObjectName(QStringLiteral("SidebarFooter"));
    auto* footerLayout = MarginlessBox<QHBoxLayout>(footer, 4);
    footerLayout->addWidget(rail_.settingsButton, 1);
    footerLayout->addWidget(rail_.colorsButton, 1);
    layout->addWidget(footer, 0);

    connect(rail_.settingsButton, &QPushButton::clicked, this, [this] { ShowSettings(); });
    connect(rail_.colorsButton, &QPushButton::clicked, this, [this] {
        // Setting the checked state below does not emit the click signal, so this handler does not
        // run itself again.
        ToggleColorsPanel();
        // The panel may have been closed by other means; the button follows the panel.
        rail_.colorsButton->setChecked(colorsPanel_.panel && colorsPanel_.panel->isVisible());
    });
}

}  // namespace kavo::host::linux_client
