/*
 * Lays out the real window with deliberately wide figures and measures whether widgets overlap or
 * cut their text. Tests feed it through Deliver, set its size with AtSmallestWindow or AtRoom, and
 * then measure with helpers such as Overlaps, CutTexts and CutHeadings, which return an empty
 * string when nothing is wrong and otherwise a list for the failure message. Text size must be set
 * before the window is resized, and events must be processed before measuring, because layouts
 * settle in the event loop. Text size, palette, font and style sheet belong to the whole
 * application, so the fixture puts them back after its window is gone.
 */
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <QTreeView>
#include <string>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/summary/summary_device_tile.h"
#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/process_details/process_details_controller.h"
#include "host/linux_client/process_details/process_details_state.h"
#include "host/linux_client/processes/process_tree_view.h"
#include "host/linux_client/program/program_entry.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/detail_pane_widget.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/metrics_panel.h"
#include "tests/host/linux_client/support/contrast.h"
#include "tests/host/linux_client/support/item_pixels.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_access.h"

// At every text size and at the smallest window that size allows: the command bar and the page
// header keep their controls apart, the Processes table shows its headers and figures whole and
// keeps their units when the user narrows a column, the Summary tiles and graph axes show their
// figures whole,
// and no fixed label of a detail pane or of the process inspector is cut.
namespace kavo::host::linux_client {
namespace {

// Text sizes in percent, in rising order. The Summary test relies on the first one as the size it
// returns to at its end.
constexpr std::uint32_t kPresets[] = {100, 110, 125, 150, 175, 200};
// One second in nanoseconds, the unit in which Deliver gives the sample time and the cadence.
constexpr std::int64_t kSecond = 1'000'000'000;

// Holds one shown window per test together with the application-wide look that was in force before
// it was made.
class LayoutFit : public testing::QuietWindowTest {
  protected:
    void SetUp() override {
        QuietWindowTest::SetUp();
        // Saved before the window is made, since building it and changing its text size can alter
        // the application's palette and font.
        savedPalette_ = QApplication::palette();
        savedFont_ = QApplication::font();
        StartupOptions options;
        options.systemColorScheme = false;
        options.systemContrastHigh = false;
        window_ = MakeWindow(options);
        window_->show();
        // Geometry and isVisible mean little before the window is on screen. A fatal failure in
        // SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    void TearDown() override {
        // The window goes first, so no live widget has to react while the shared metrics, palettes
        // and style sheet below are reset.
        window_.reset();
        // These calls return references to shared state, so assigning a default-made value resets
        // it for the next test.
        CurrentDesignMetrics() = DesignMetrics{};
        CurrentHighContrastPalette() = HighContrastPalette{};
        DisplayHeadingFamily().clear();
        qApp->setStyleSheet(QString());
        QApplication::setPalette(savedPalette_);
        QApplication::setFont(savedFont_);
    }

    // A busy process with wide figures and a CPU with many processors.
    void Deliver(std::int64_t second) {
        test::SnapshotBuilder builder;
        // One number sets both time and generation: second 2 is sampled at 2,000,000,000 ns as
        // generation 2.
        builder.SampledAt(second * kSecond).Generation(std::uint64_t(second)).Cadence(kSecond);
        // The processor count also divides the load average set below: 5.952 / 16 = 0.372, which
        // is the 37.2% of the System Pressure text.
        builder.LogicalProcessors(16).CpuDevice(53.0, "cpu0");
        builder.MemoryFigures(16ull << 30, 6ull << 30).PhysicalMemoryTotal(16ull << 30);
        // The figures sit just below the step to the next unit, where they have most digits:
        // 1073636966 / 1048576 is 1023.9 MB, while 1024 MB could be written as 1.0 GB.
        builder.Process(4242, "firefox-esr")
            .User("someone")
            .Cpu(100.0)
            .Memory(1073636966)  // 1023.9 MB
            .DiskRead(1023.0 * 1024 * 1024);
        // processes.back() is the process added just above, so these lines have to follow it
        // directly, before another process is added.
        builder.Mutable().processes.back().diskWriteBytesPerSecond = builder.Valid(99.9 * 1024);
        builder.Mutable().processes.back().linuxVirtualMemoryBytes =
            builder.Valid<std::uint64_t>(1099404509184ull);  // 1023.9 GB
        builder.Mutable().processes.back().threadCount = 99999;
        // System Pressure reads "Load demand 37.2% · Memory stalls 0.0%".
        builder.Mutable().system.linuxLoadAverageOne = builder.Valid(5.952);
        builder.Mutable().system.memoryPressurePercent = builder.Valid(0.0);
        builder.Disk("nvme0n1", 438.8 * 1024 * 1024, 12.5 * 1024 * 1024);
        // Added after the CPU and the disk, so that devices.back() below is this interface and
        // takes the route and the address.
        builder.NetworkInterface("eth0", 1023.0 * 1024, 99.9 * 1024 * 1024);
        // The status line's address link, and the longest reason the Up time tile can show.
        builder.Mutable().devices.back().networkDetails.defaultRoute = builder.Valid(true);
        builder.Mutable().devices.back().networkDetails.ipv4Address =
            builder.Valid(std::string("192.168.100.200"));
        builder.Mutable().system.lastBootReason =
            builder.Valid(std::string("Unexpected shutdown (power loss or crash)"));
        // The sample is queued, and processEvents lets the window take it in before the caller
        // measures.
        window_->EnqueueSnapshot(builder.Share());
        QApplication::processEvents();
    }

    // Applies the text size, then shrinks the window to the least that size asks for.
    void AtSmallestWindow(std::uint32_t percent) {
        // Must come before uiScale is read, because it is what changes the scale.
        window_->SetTextSizePercent(percent);
        const double s = CurrentDesignMetrics().uiScale;
        // The least size grows with the scale: at a uiScale of 1.25, 760 by 520 becomes 950 by
        // 650.
        window_->resize(int(std::lround(760 * s)), int(std::lround(520 * s)));
        QApplication::processEvents();
        // A second pass handles layout work that the first one queued.
        QApplication::processEvents();
    }

    // The smallest window `percent` allows, each side times `room`, showing the sample of
    // `second`; gives the case's name for messages.
    std::string AtRoom(std::uint32_t percent, double room, std::int64_t second) {
        // Goes through the smallest size even for a roomy case, so the roomy layout has to recover
        // from the tight one.
        AtSmallestWindow(percent);
        const double s = CurrentDesignMetrics().uiScale;
        // At a uiScale of 1 and a room of 1.6 this is 1216 by 832; a room of 1.0 keeps the
        // smallest size.
        window_->resize(int(std::lround(760 * s * room)), int(std::lround(520 * s * room)));
        Deliver(second);
        QApplication::processEvents();
        // std::to_string writes six decimals, so a case reads "100% x1.600000".
        return std::to_string(percent) + "% x" + std::to_string(room);
    }

    // The busy process's row in the expanded Processes table, column 0.
    static QModelIndex BusyProcessRow(QTreeView* view) {
        view->expandAll();
        QAbstractItemModel* model = view->model();
        // Groups are the top level and processes their children. Column 1 holds the process id,
        // compared as text with the 4242 that Deliver uses.
        for (int group = 0; group < model->rowCount(); ++group) {
            const QModelIndex parent = model->index(group, 0);
            for (int r = 0; r < model->rowCount(parent); ++r)
                if (model->index(r, 1, parent).data().toString() == u"4242")
                    return model->index(r, 0, parent);
        }
        // An invalid index tells the caller that the process is not in the table; the callers
        // assert on isValid.
        return {};
    }

    std::unique_ptr<TaskManagerWindow> window_;
    QPalette savedPalette_;
    QFont savedFont_;
};

// Whether any two of `widgets` (the visible ones) share a pixel, named for the message.
std::string Overlaps(const std::vector<QWidget*>& widgets, const QWidget* frame) {
    // Collects every overlapping pair, so one failure message shows them all; an empty string
    // means none.
    std::string found;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        // Starting at i + 1 compares each pair once and keeps a widget from being compared with
        // itself.
        for (std::size_t j = i + 1; j < widgets.size(); ++j) {
            QWidget* a = widgets[i];
            QWidget* b = widgets[j];
            // A hidden widget keeps its last geometry, which would give false overlaps.
            if (!a->isVisible() || !b->isVisible()) continue;
            // Widgets may have different parents, so both are mapped into the frame's coordinates.
            // The frame must be an ancestor of each widget, as mapTo requires.
            const QRect ra(a->mapTo(frame, QPoint()), a->size());
            const QRect rb(b->mapTo(frame, QPoint()), b->size());
            // Touching edges do not count: a widget at x 0 with width 10 covers pixels 0 to 9, so
            // a neighbour at x 10 is clear of it.
            if (ra.intersects(rb))
                found +=
                    a->objectName().toStdString() + " over " + b->objectName().toStdString() + "; ";
        }
    }
    return found;
}

// A tool tip as the reader sees it.
QString PlainText(const QString& html) {
    // Goes through a text document so that tags vanish and entities such as &lt; turn back into
    // characters; the result can be compared with the unformatted text.
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

TEST_F(LayoutFit, CommandBarAndPageHeaderKeepTheirControlsApart) {
    Deliver(1);
    QWidget* bar = window_->findChild<QWidget*>(QStringLiteral("CommandBar"));
    ASSERT_NE(bar, nullptr);
    std::vector<QWidget*> controls;
    // The names are in a fixed order, since the title is taken by position below.
    for (const char* name :
         {"SidebarButton", "CommandBarTitle", "ProcessViewButton", "CommandBarFilter",
          "PageActionButton", "RunNewTaskButton", "RemoteViewerIndicator", "RefreshButton"}) {
        // Looked up once and used for every size and page, so the test relies on the bar keeping
        // the same widgets throughout.
        controls.push_back(bar->findChild<QWidget*>(QString::fromLatin1(name)));
        ASSERT_NE(controls.back(), nullptr) << name;
    }
    // Index 1 is "CommandBarTitle" in the list above. The static_cast has no check of its own, so
    // a change to the order of names must change this index too.
    auto* title = static_cast<QLabel*>(controls[1]);
    for (std::uint32_t percent : kPresets) {
        AtSmallestWindow(percent);
        // The page decides which controls of the bar are visible, so each size is checked on
        // several pages.
        for (int page : {kSummaryPage, kPerformancePage, kProcessesPage, kStartupPage, kUsersPage,
                         kServicesPage}) {
            window_->ShowPage(page);
            QApplication::processEvents();
            const std::string where =
                std::to_string(percent) + "% page " + std::to_string(page) + ": ";
            EXPECT_EQ(Overlaps(controls, bar), "") << where;
            for (QWidget* control : controls) {
                if (!control->isVisible()) continue;
                // Apart is not enough: controls could avoid one another by sliding past the bar's
                // edge, so each rectangle must also lie wholly inside it.
                EXPECT_TRUE(
                    bar->rect().contains(QRect(control->mapTo(bar, QPoint()), control->size())))
                    << where << control->objectName().toStdString() << " leaves the bar";
            }
            // The title must be at least as wide as its text in its own font.
            EXPECT_GE(title->width(), title->fontMetrics().horizontalAdvance(title->text()))
                << where << "title cut";
        }

        // The Performance page's caption row: the graph caption beside the mode button.
        window_->ShowPage(kPerformancePage);
        QApplication::processEvents();
        QLabel* caption = nullptr;
        QString captionText;
        for (QLabel* label : window_->findChildren<QLabel*>()) {
            // An ElidedLabel may hold a shortened text, so the whole one comes from FullText; the
            // prefix and the width are then judged on what it should say.
            const auto* elided = dynamic_cast<ElidedLabel*>(label);
            const QString text = elided ? elided->FullText() : label->text();
            if (text.startsWith(u"% Utilization") && label->isVisible()) {
                caption = label;
                captionText = text;
            }
        }
        QPushButton* mode = nullptr;
        // Found by its text, as the button is given an object name further down.
        for (QPushButton* button : window_->findChildren<QPushButton*>())
            if (button->text() == u"CPUs Expanded") mode = button;
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(mode, nullptr);
        // Overlaps names widgets by objectName, so both get one here to make its message readable.
        caption->setObjectName(QStringLiteral("GraphCaption"));
        mode->setObjectName(QStringLiteral("CpuGraphMode"));
        EXPECT_EQ(Overlaps({caption, mode}, window_.get()), "") << percent << "%";
        // A caption with too little room ends in "…" and its tool tip reads it whole.
        if (caption->fontMetrics().horizontalAdvance(captionText) > caption->width()) {
            // A caption wider than its label is accepted if the label is one that elides; a plain
            // QLabel would just be clipped.
            EXPECT_NE(dynamic_cast<ElidedLabel*>(caption), nullptr)
                << percent << "% \"" << captionText.toStdString() << "\" cut short";
            EXPECT_EQ(PlainText(caption->toolTip()), captionText) << percent << "%";
        }
    }
}

// The status line takes the room the lights and the recording transport leave it: the
// generation gives way first, then the line ends in "…" with the whole line as its tool tip,
// and the address stays a link while any of it shows.
TEST_F(LayoutFit, StatusLineLeavesTheLightsAndTransportWhole) {
    QWidget* bar = window_->findChild<QWidget*>(QStringLiteral("StatusBar"));
    ASSERT_NE(bar, nullptr);
    // The label is reached through the test access class, while the bar itself is found by object
    // name.
    QLabel* label = TaskManagerWindowTestAccess::StatusLabel(*window_);
    std::int64_t second = 1;
    for (std::uint32_t percent : kPresets) {
        for (const double room : {1.0, 1.6}) {
            // The counter rises with each case, so the twelve cases deliver seconds 1 to 12 and no
            // sample repeats the one before.
            const std::string where = AtRoom(percent, room, second++);
            std::vector<QWidget*> parts;
            // Direct children alone: a nested widget lies on top of its parent and would be
            // reported as an overlap, and its geometry would not be in the bar's coordinates.
            for (QWidget* part : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!part->isVisible()) continue;
                // Parts without a name take their class name, so that Overlaps and the message
                // below can tell them apart.
                if (part->objectName().isEmpty())
                    part->setObjectName(QString::fromLatin1(part->metaObject()->className()));
                parts.push_back(part);
                EXPECT_TRUE(bar->rect().contains(part->geometry()))
                    << where << " " << part->objectName().toStdString() << " leaves the bar at "
                    << part->geometry().x() << "," << part->geometry().y() << " " << part->width()
                    << "x" << part->height() << " of " << bar->width() << "x" << bar->height();
            }
            EXPECT_EQ(Overlaps(parts, bar), "") << where;
            const QString full = window_->StatusMessage();
            // Makes sure the address is in the whole line; without it the link check further down
            // would be skipped and prove nothing.
            ASSERT_TRUE(full.contains(u"IP 192.168.100.200")) << full.toStdString();
            // What the label draws fits the label.
            EXPECT_LE(label->sizeHint().width(), label->width()) << where;
            // The label's text can carry link markup, which has to be removed before it is
            // compared with the plain message.
            QString shown = PlainText(label->text());
            auto* generation = window_->findChild<QLabel*>(QStringLiteral("StatusGeneration"));
            // The generation has a label of its own and ends the line, so it is appended while
            // visible. When it is hidden, shown differs from full and the tool tip must supply the
            // rest.
            if (generation && generation->isVisible()) shown += generation->text();
            if (shown != full) {
                EXPECT_EQ(PlainText(label->toolTip()), full) << where;
            }
            // Once eliding has removed the address there is nothing left to link, so the link is
            // asked for while "IP" is still in the text.
            if (shown.contains(u"IP")) {
                EXPECT_TRUE(label->text().contains(u"href=\"performance-network\""))
                    << where << " " << label->text().toStdString();
            }
            // At 1.6 times the smallest size there must be room for the whole line, generation
            // included.
            if (room > 1.0) {
                EXPECT_EQ(shown, full) << where;
            }
        }
    }
}

// A column title its column is too narrow for (a long translation, a large text size) is elided
// by the header; its tool tip reads it whole.
TEST_F(LayoutFit, ColumnTitlesReadWholeInTheirToolTips) {
    Deliver(1);
    for (const int page :
         {kProcessesPage, kConnectionsPage, kDriversPage, kDiskSpacePage, kBenchmarksPage}) {
        window_->ShowPage(page);
        QApplication::processEvents();
        // Counts the titles checked, so that a page without a visible header fails instead of
        // passing on an empty loop.
        int titles = 0;
        for (QHeaderView* header : window_->findChildren<QHeaderView*>()) {
            // The search covers the whole window; headers on pages that are not shown are passed
            // over here.
            if (!header->isVisibleTo(window_.get()) || header->orientation() != Qt::Horizontal ||
                !header->model())
                continue;
            for (int section = 0; section < header->count(); ++section) {
                const QString title =
                    header->model()->headerData(section, Qt::Horizontal).toString();
                if (header->isSectionHidden(section) || title.isEmpty()) continue;
                ++titles;
                // Asks the model for the tool tip whether or not the title is cut at present,
                // since a user can narrow a column at will.
                EXPECT_EQ(header->model()->headerData(section, Qt::Horizontal, Qt::ToolTipRole),
                          title)
                    << "page " << page << " " << header->parentWidget()->objectName().toStdString()
                    << " \"" << title.toStdString() << "\"";
            }
        }
        EXPECT_GT(titles, 0) << "page " << page;
    }
}

// The Up time tile, alone in its row, takes the whole row for its boot reason.
TEST_F(LayoutFit, LastTileAloneInItsRowTakesTheWholeRow) {
    window_->ShowPage(kPerformancePage);
    Deliver(1);
    // The two ends of the preset range; the expected layout is the same two columns at both.
    for (std::uint32_t percent : {100u, 200u}) {
        AtSmallestWindow(percent);
        Deliver(2);
        QApplication::processEvents();
        auto* panel = testing::WidgetsOf<MetricsPanelWidget>(window_.get()).front();
        ASSERT_NE(panel, nullptr);
        std::vector<const MetricsTile*> shown;
        for (const MetricsTile& tile : panel->Tiles())
            if (tile.container->isVisible()) shown.push_back(&tile);
        // An odd count in two columns is what leaves the last tile alone: seven tiles fill three
        // rows and put one in the fourth. Both asserts guard this premise, without which the width
        // check would say nothing.
        ASSERT_EQ(shown.size() % 2, 1u) << percent;
        ASSERT_EQ(panel->TileColumnsForWidth(), 2) << percent;
        EXPECT_TRUE(shown.back()->caption->FullText().startsWith(u"Up time"));
        // The full inner width of the panel, where a tile that shares its row would get about
        // half.
        EXPECT_EQ(shown.back()->container->width(), panel->contentsRect().width()) << percent;
        // What does not fit even there ends in "…" with the whole value as its tool tip.
        EXPECT_EQ(PlainText(shown.back()->value->toolTip()), shown.back()->value->FullText());
    }
}

// What the header paints for a section with a sort arrow: its text must fit whole.
bool HeaderTextFits(QHeaderView* header, int section) {
    // Builds the option by hand and asks the style for the room it leaves to the text, so the
    // answer follows the style's own margins.
    QStyleOptionHeader option;
    option.initFrom(header);
    // The height and width are those of the section, but the origin is 0,0, since just the width
    // of the result matters.
    option.rect = QRect(0, 0, header->sectionSize(section), header->height());
    option.section = section;
    option.orientation = Qt::Horizontal;
    option.textAlignment = header->defaultAlignment();
    // Set for whichever section is asked about, sorted or not, so a title must still fit once the
    // user sorts by its column.
    option.sortIndicator = QStyleOptionHeader::SortDown;
    option.text = header->model()->headerData(section, Qt::Horizontal).toString();
    option.fontMetrics = QFontMetrics(header->font());
    // The rectangle left for the text after the style has taken off its margins and the sort
    // arrow.
    const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    return option.fontMetrics.horizontalAdvance(option.text) <= label.width();
}

TEST_F(LayoutFit, ProcessesHeadersAndFiguresShowWhole) {
    window_->ShowPage(kProcessesPage);
    Deliver(1);
    Deliver(2);
    auto* view = testing::WidgetsOf<ProcessTreeView>(window_.get()).front();
    ASSERT_NE(view, nullptr);
    QHeaderView* header = view->header();
    for (std::uint32_t percent : kPresets) {
        AtSmallestWindow(percent);
        // Fetched again at each size, because a QModelIndex is not meant to be kept while the
        // model or view may change.
        const QModelIndex row = BusyProcessRow(view);
        ASSERT_TRUE(row.isValid()) << percent;
        // Taken after the text size is set, as the view's font changes with it.
        const QFontMetrics metrics(view->font());
        // The last visible section stretches; every other one keeps its default width.
        for (int column = 0; column + 1 < header->count(); ++column) {
            if (header->isSectionHidden(column)) continue;
            const std::string where =
                std::to_string(percent) + "% column " + std::to_string(column);
            EXPECT_TRUE(HeaderTextFits(header, column)) << where << " header cut";
            const QString text = row.siblingAtColumn(column).data().toString();
            // Column 0 is the tree column with the process name, so its figure check is left out;
            // its header is still checked above, and its width is checked for the group row below.
            if (column == 0 || text.isEmpty()) continue;
            // Eight pixels are asked for beyond the text: a figure 60 pixels wide needs a section
            // of at least 68.
            EXPECT_LE(metrics.horizontalAdvance(text) + 8, header->sectionSize(column))
                << where << " \"" << text.toStdString() << "\" cut";
        }
        // The group row's name and count.
        const QModelIndex group = row.parent();
        // The group row is measured in bold, which usually runs wider than the view's normal font.
        QFont bold = view->font();
        bold.setBold(true);
        // Column 0 must hold the indentation as well as the text, so both count towards the width
        // needed.
        EXPECT_LE(
            QFontMetrics(bold).horizontalAdvance(group.data().toString()) + view->indentation() + 8,
            header->sectionSize(0))
            << percent << "% group row \"" << group.data().toString().toStdString() << "\"";
    }
}

TEST_F(LayoutFit, DetailPaneLabelsShowWhole) {
    Deliver(1);
    Deliver(2);
    for (std::uint32_t percent : kPresets) {
        AtSmallestWindow(percent);
        window_->ShowPage(kProcessesPage);
        auto* view = testing::WidgetsOf<ProcessTreeView>(window_.get()).front();
        view->expandAll();
        QAbstractItemModel* model = view->model();
        // Takes the last group and its first process; making that row current is what fills the
        // detail pane.
        const QModelIndex group = model->index(model->rowCount() - 1, 0);
        view->setCurrentIndex(model->index(0, 0, group));
        QApplication::processEvents();
        DetailPaneWidget* pane = nullptr;
        // More than one detail pane may exist in the window, so the visible one is picked.
        for (DetailPaneWidget* candidate : testing::WidgetsOf<DetailPaneWidget>(window_.get()))
            if (candidate->isVisible()) pane = candidate;
        ASSERT_NE(pane, nullptr);
        // Without entries the loop below would check nothing and pass.
        ASSERT_FALSE(pane->Entries().empty()) << percent;
        QFont labelFont = QApplication::font();
        // The pane's labels are measured in a font one scaled point smaller than the
        // application's: 15 points at a uiScale of 1.5 gives 13.5.
        labelFont.setPointSizeF(labelFont.pointSizeF() - CurrentDesignMetrics().uiScale);
        // The colon counts as part of each label, since a column wide enough for the bare word
        // could still cut it.
        for (const LabelValueRow& row : pane->Entries())
            EXPECT_LE(QFontMetrics(labelFont).horizontalAdvance(row.label + u':'),
                      pane->LabelColumnWidth())
                << percent << "% \"" << row.label.toStdString() << "\"";

        window_->ShowPage(kPerformancePage);
        QApplication::processEvents();
        auto* panel = testing::WidgetsOf<MetricsPanelWidget>(window_.get()).front();
        ASSERT_NE(panel, nullptr);
        // Hidden lines are skipped below, so this count makes sure that at least one was measured.
        int shown = 0;
        for (const MetricsLine& line : panel->Lines()) {
            if (!line.label->isVisible()) continue;
            ++shown;
            // Compared with FullText, because the text of an elided label may already be shortened
            // and would then fit by definition.
            EXPECT_GE(line.label->width(),
                      line.label->fontMetrics().horizontalAdvance(line.label->FullText()))
                << percent << "% \"" << line.label->FullText().toStdString() << "\"";
        }
        EXPECT_GT(shown, 0) << percent;
    }
}

// The texts a label draws must fit its width in its own font.
std::string CutTexts(const std::vector<std::pair<const QWidget*, QString>>& labels) {
    // The caller passes the text to measure, so that for an elided label it can hand over the
    // whole text and not the shortened one.
    std::string cut;
    for (const auto& [label, text] : labels) {
        // Hidden labels may have no proper size yet, and an empty text cannot be cut.
        if (!label->isVisible() || text.isEmpty()) continue;
        // An exact fit passes: 80 pixels of text in a label of 80 is whole, 81 is cut and gets
        // reported with the width available.
        if (QFontMetrics(label->font()).horizontalAdvance(text) > label->width())
            cut += "\"" + text.toStdString() + "\" in " + std::to_string(label->width()) + "px; ";
    }
    return cut;
}

TEST_F(LayoutFit, SummaryTilesAndGraphAxesShowTheirFiguresWhole) {
    window_->ShowPage(kSummaryPage);
    Deliver(1);
    SummaryPage* summary = window_->Summary();
    ASSERT_NE(summary, nullptr);
    // Second 1 was delivered above, so the cases go on from 2.
    std::int64_t second = 2;
    // How many tiles the roomy window shows at the first text size; compared again at the end of
    // the test.
    int shownAtFirst = 0;
    // Counts afresh at each call; isVisible adds 1 or 0.
    const auto shownTiles = [&] {
        int shown = 0;
        for (const auto& [key, tile] : summary->Tiles().SummaryTiles())
            shown += tile.frame->isVisible();
        return shown;
    };
    for (std::uint32_t percent : kPresets) {
        // The smallest window that text size allows, and a roomy one.
        for (const double room : {1.0, 1.6}) {
            const std::string where = AtRoom(percent, room, second++);
            int shown = 0;
            for (const auto& [key, tile] : summary->Tiles().SummaryTiles()) {
                if (!tile.frame->isVisible()) continue;
                ++shown;
                // The detail and value labels can elide, so their whole text is measured; the note
                // is measured as it stands.
                EXPECT_EQ(CutTexts({{tile.detailLabel, tile.detailLabel->FullText()},
                                    {tile.valueLabel, tile.valueLabel->FullText()},
                                    {tile.noteLabel, tile.noteLabel->text()}}),
                          "")
                    << where << " tile " << key.id;
            }
            // The strip sheds tiles that do not fit; a roomy window shows them.
            if (room > 1.0) {
                // Asked for in the roomy window alone, as the smallest one may rightly shed its
                // tiles.
                EXPECT_GT(shown, 0) << where;
                if (percent == kPresets[0]) shownAtFirst = shown;
            }
            // The CPU graph's axes: "100%" at its left, "110°" at its right.
            std::vector<std::pair<const QWidget*, QString>> axes;
            // The axis labels are found by their exact text across the whole window, so a change
            // to either scale's top figure has to be made here too.
            for (QLabel* label : window_->findChildren<QLabel*>())
                if (label->text() == u"100%" || label->text() == u"110\u00B0")
                    axes.emplace_back(label, label->text());
            // Makes sure labels were found, since CutTexts returns an empty string for an empty
            // list.
            EXPECT_GE(axes.size(), 2u) << where;
            EXPECT_EQ(CutTexts(axes), "") << where;
        }
    }
    // Back at the first size the tiles narrow again at once, and as many show as before.
    window_->SetTextSizePercent(kPresets[0]);
    // 1216 by 832, without the scale factor that AtRoom applies; the two sizes agree when uiScale
    // is 1 at the first preset.
    window_->resize(int(std::lround(760 * 1.6)), int(std::lround(520 * 1.6)));
    QApplication::processEvents();
    // Tiles widened for 200% must not keep that width, or fewer of them would fit than at the
    // start.
    EXPECT_EQ(shownTiles(), shownAtFirst);
}

TEST_F(LayoutFit, ProcessInspectorCaptionsShowWhole) {
    Deliver(1);
    Deliver(2);
    // 4242 is the process id that Deliver gives its busy process.
    const core::ProcessKey key{4242, 1, std::nullopt};
    window_->Inspector()->Show(key);
    ASSERT_TRUE(window_->Inspector()->State());
    // Read once and used after every later Show, so the test relies on the same dialog staying
    // alive while its content is rebuilt.
    QWidget* dialog = window_->Inspector()->State()->dialog;
    ASSERT_NE(dialog, nullptr);
    // Runs pending events first, so that a change of text size or a new Show has reached the
    // labels before they are measured.
    const auto check = [&](const std::string& where) {
        QApplication::processEvents();
        std::vector<std::pair<const QWidget*, QString>> captions;
        // ElidedLabel has no meta-object of its own, so findChildren would return every label.
        for (QLabel* found : dialog->findChildren<QLabel*>())
            if (const auto* label = dynamic_cast<const ElidedLabel*>(found);
                label && label->foregroundRole() == QPalette::PlaceholderText)
                captions.emplace_back(label, label->FullText());
        // A lower bound on the captions found: if their class or colour role changed, the filter
        // would match few or none and the width check would pass emptily.
        EXPECT_GT(captions.size(), 10u) << where;
        EXPECT_EQ(CutTexts(captions), "") << where;
    };
    // The text size changes while the inspector is open, then the inspector is built afresh.
    for (std::uint32_t percent : kPresets) {
        window_->SetTextSizePercent(percent);
        // Covers labels that already exist and have to follow the new size.
        check(std::to_string(percent) + "% open");
        window_->Inspector()->Show(key);
        // Covers labels made while the new size is already in force, which take a different path
        // to the same result.
        check(std::to_string(percent) + "% reopened");
    }
}

// What the standard delegate paints for `text` in a cell like `option`.
test::PaintedCell StandardCell(const QStyleOptionViewItem& option, const QString& text) {
    // A one-cell model is enough, because the delegate reads its text and alignment through an
    // index.
    QStandardItemModel model(1, 1);
    auto* item = new QStandardItem(text);
    // Right-aligned and centred vertically, so the reference lines up with the figure column it is
    // compared with.
    item->setData(int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
    // The model takes ownership of the item here, so it needs no delete.
    model.setItem(0, 0, item);
    QStyledItemDelegate standard;
    return test::PaintOnGround(option.rect.size(), [&](QPainter& painter) {
        standard.paint(&painter, option, model.index(0, 0));
    });
}

TEST_F(LayoutFit, NarrowedProcessColumnsKeepTheirUnits) {
    window_->ShowPage(kProcessesPage);
    Deliver(1);
    Deliver(2);
    auto* view = testing::WidgetsOf<ProcessTreeView>(window_.get()).front();
    // A figure too wide for its narrowed column gives up decimals, then digits, never its unit.
    struct Case {
        int column;
        const char* whole;
        const char* shown;
    };
    // 1023.9 MB rounds to 1024 MB once its decimals go. 1023 MB/sec has no decimals to give up, so
    // digits make way for the ellipsis. 1023.9 GB loses digits as well, because its column is
    // narrowed further, to the width of "1… GB".
    const Case cases[] = {
        {5, "1023.9 MB", "1024 MB"},
        {6, "1023 MB/sec", "1\u2026 MB/sec"},
        {4, "100.0%", "100%"},
        {9, "1023.9 GB", "1\u2026 GB"},
    };
    for (std::uint32_t percent : kPresets) {
        window_->SetTextSizePercent(percent);
        QApplication::processEvents();
        // Looked up again for each text size, as BusyProcessRow also expands the groups that hold
        // the row.
        const QModelIndex row = BusyProcessRow(view);
        ASSERT_TRUE(row.isValid()) << percent;
        const QFontMetrics metrics(view->font());
        // The space an item delegate leaves at each side of its text: the style's focus frame
        // margin plus one pixel.
        const int margin =
            view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        for (const Case& c : cases) {
            const QModelIndex cell = row.siblingAtColumn(c.column);
            // The model must still give the whole figure, which shows that the shortening happens
            // in painting and leaves the data alone.
            ASSERT_EQ(cell.data().toString(), QString::fromUtf8(c.whole));
            const QString shown = QString::fromUtf8(c.shown);
            // Just wide enough for the shortened text: 50 pixels of text with a margin of 3 gives
            // 50 + 6 + 1 = 57. A wider column would let more digits show and the comparison would
            // fail.
            const int width = metrics.horizontalAdvance(shown) + 2 * margin + 1;
            // The real section gets the same width as the option below, so the delegate finds one
            // width whichever of the two it reads.
            view->header()->resizeSection(c.column, width);
            QStyleOptionViewItem option;
            option.initFrom(view);
            option.font = view->font();
            option.widget = view;
            // Set by hand so that colours do not depend on whether the test window happens to be
            // active.
            option.state |= QStyle::State_Enabled | QStyle::State_Active;
            // A focus frame would add pixels that have nothing to do with the text.
            option.state &= ~QStyle::State_HasFocus;
            option.showDecorationSelected = true;
            option.rect = QRect(0, 0, width, 26);
            // The reference image is the expected text drawn by Qt's standard delegate under the
            // same option; the actual image is the view's own delegate given the whole figure.
            const auto expected = StandardCell(option, shown);
            const auto actual = test::PaintOnGround(option.rect.size(), [&](QPainter& painter) {
                view->itemDelegateForIndex(cell)->paint(&painter, option, cell);
            });
            // Compares pictures, as the painted text cannot be read back, and allows up to six
            // differing pixels.
            EXPECT_LE(test::DifferingPixels(expected.image, actual.image), 6)
                << percent << "% \"" << c.whole << "\" should read \"" << c.shown << "\"";
        }
    }
}

// Headings of the visible horizontal headers that their sections cut, named for the message.
std::string CutHeadings(QWidget* page) {
    // Callers pass the whole window; the visibility check below limits the search to the page on
    // show.
    std::string cut;
    for (QHeaderView* header : page->findChildren<QHeaderView*>()) {
        if (!header->isVisible() || header->orientation() != Qt::Horizontal || !header->model())
            continue;
        // The style's margin is counted on both sides of the title, but no room is asked for a
        // sort arrow, unlike in HeaderTextFits.
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
            if (header->isSectionHidden(section) || title.isEmpty()) continue;
            // A title of 80 pixels with a margin of 4 needs a section of 88; one of 87 is
            // reported.
            const int needed = header->fontMetrics().horizontalAdvance(title) + 2 * margin;
            if (needed > header->sectionSize(section))
                cut += "\"" + title.toStdString() + "\" in " +
                       std::to_string(header->sectionSize(section)) + "px; ";
        }
    }
    return cut;
}

// In every language at the default window and text size, the Connections and Installed Apps
// headings and the System Pressure tile read whole, also at a 1400 pixel window, and the
// Summary graph's legends read whole at 200 % in the smallest window that size allows.
TEST_F(LayoutFit, HeadingsTilesAndLegendsReadWholeInEveryLanguage) {
    StartupOptions options;
    options.systemColorScheme = false;
    options.systemContrastHigh = false;
    for (const char* language : {"en", "cs", "de", "es", "fr", "nl", "zh-hans", "zh-hant"}) {
        // Adds the language to every failure message within this turn of the loop.
        SCOPED_TRACE(language);
        // The previous window, at first the one from SetUp, goes before the translators change.
        // Its successor is built after they are installed, so its texts are made in the new
        // language.
        window_.reset();
        const std::vector<QTranslator*> translators =
            InstallTranslators(LocaleForLanguage(QString::fromLatin1(language)));
        window_ = MakeWindow(options);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        // Kept before any resize, because the loop below changes the width and the headings are
        // checked at the default size.
        const QSize defaultSize = window_->size();
        // No pressure-stall figures, "Memory stalls Unavailable", beside a disk and a network
        // tile.
        test::SnapshotBuilder builder;
        builder.SampledAt(kSecond).Generation(1).Cadence(kSecond);
        builder.LogicalProcessors(16).CpuDevice(53.0, "cpu0");
        builder.MemoryFigures(16ull << 30, 6ull << 30).PhysicalMemoryTotal(16ull << 30);
        builder.Mutable().system.linuxLoadAverageOne = builder.Valid(5.952);
        // Just the status changes; it marks the figure as unsupported, which is what makes the
        // tile show its longer wording.
        builder.Mutable().system.memoryPressurePercent.status =
            core::ObservedValueStatus::unsupported;
        builder.Disk("nvme0n1", 438.8 * 1024 * 1024, 12.5 * 1024 * 1024);
        builder.NetworkInterface("eth0", 1023.0 * 1024, 99.9 * 1024 * 1024);
        // Applications whose fitted columns take most of the table.
        std::vector<core::InstalledAppSnapshot> apps(2);
        for (core::InstalledAppSnapshot& app : apps) {
            app.source = core::InstalledAppSource::linuxDpkg;
            // The pointer difference is the element's index, so the two applications get names
            // ending in 0 and 1 and do not share an id.
            app.id = app.name =
                "libreoffice-impress-presentation-suite-" + std::to_string(&app - &apps[0]);
            app.command = "/usr/lib/libreoffice/program/soffice --impress";
            app.version = builder.Valid(std::string("4:7.4.7-1+deb12u6~bpo11+2"));
            app.publisher = builder.Valid(std::string("Debian LibreOffice Maintainers"));
        }
        // Takes over the vector's contents, so apps must not be used after this line.
        builder.Mutable().installedApps = core::MakeSharedList(std::move(apps));
        window_->EnqueueSnapshot(builder.Share());
        QApplication::processEvents();

        // The default width comes first, then 1400 pixels at the same height, since a wider window
        // may arrange the tiles differently.
        for (const int width : {defaultSize.width(), 1400}) {
            window_->resize(width, defaultSize.height());
            window_->ShowPage(kSummaryPage);
            QApplication::processEvents();
            QApplication::processEvents();
            for (const auto& [key, tile] : window_->Summary()->Tiles().SummaryTiles()) {
                // The tile map holds tiles for other devices too; the pressure tile is recognised
                // by its key, which does not change with the language.
                if (key.id.find("pressure") == std::string::npos) continue;
                EXPECT_EQ(CutTexts({{tile.detailLabel, tile.detailLabel->FullText()},
                                    {tile.valueLabel, tile.valueLabel->FullText()}}),
                          "")
                    << width << " px";
            }
        }
        // Undoes the 1400 pixel width, as wide columns would hide a heading that is cut at the
        // default size.
        window_->resize(defaultSize);
        for (const int page : {kConnectionsPage, kInstalledAppsPage}) {
            window_->ShowPage(page);
            QApplication::processEvents();
            QApplication::processEvents();
            EXPECT_EQ(CutHeadings(window_.get()), "") << "page " << page;
        }

        window_->ShowPage(kSummaryPage);
        AtSmallestWindow(200);
        std::vector<std::pair<const QWidget*, QString>> legends;
        // QMainWindow::tr gives the words in the language under test, so the translators must
        // still be installed here. The match is on the ending, which leaves room for other text in
        // front.
        for (QLabel* label : window_->findChildren<QLabel*>())
            if (label->text().endsWith(QMainWindow::tr("Utilization")) ||
                label->text().endsWith(QMainWindow::tr("Temperature")))
                legends.emplace_back(label, label->text());
        // A wording that matched no label would leave the list empty, and CutTexts would then
        // report nothing.
        EXPECT_FALSE(legends.empty());
        EXPECT_EQ(CutTexts(legends), "") << "at 200 %";
        // The text size is shared by the application, so it goes back to 100 before the next
        // language builds a window that is measured at the default size.
        window_->SetTextSizePercent(100);
        // Removing a translator sends language change events, so the window is destroyed before
        // that begins.
        window_.reset();
        for (QTranslator* translator : translators) {
            // The test owns the translators it was given: each is taken out of the application and
            // then deleted, so the next language does not fall back on this one's texts.
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
