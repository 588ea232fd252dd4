/*
 * Builds the widgets of the Performance page once and connects their signals; it fills in no
 * samples. Build creates the device list and the scrolling detail area, whose graph stack holds
 * the plain graph and the two tile grids as alternatives. List rows and tiles carry no graph data:
 * their delegates and name providers call back for a graph by index. Selecting a row stores the
 * device and then refreshes the detail area. Build has to run before RegisterSurfaces, which hands
 * out the widgets it created.
 */
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>

#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/page_kit/surface_registry.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/performance/performance_detail_scroll_area.h"
#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/widgets/cpu_core_grid.h"
#include "host/linux_client/widgets/cpu_core_grid_delegate.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/device_palette.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/item_view_focus.h"
#include "host/linux_client/widgets/metrics_panel.h"
#include "host/linux_client/widgets/mini_graph_delegate.h"
#include "host/linux_client/widgets/painting.h"
#include "host/linux_client/widgets/vfd_meter.h"

// The widgets of the Performance page: the device list on the left, the detail area of the
// selected device on the right. What they show per sample is written by the refreshes.
namespace kavo::host::linux_client {

namespace {

// NaN, infinity and negative figures become 0 before the cast, because converting a NaN or a
// double of -1 or less to an unsigned integer is undefined. A figure of 1536.9 is cut to 1536
// bytes.
QString FormatWholeBytesValue(double value) {
    // A negative figure is noise around zero, not a debt of memory.
    const double bytes = std::isfinite(value) && value > 0 ? std::trunc(value) : 0.0;
    return FormatByteSize(std::uint64_t(bytes));
}

}  // namespace

// Members are initialised in the order of their declaration, so context_ and views_ have to be
// declared before graphs_ and panels_, which are built from them.
PerformancePage::PerformancePage(PageContext context, DeviceViews views, PerformancePageStart start)
    : context_(std::move(context)),
      views_(std::move(views)),
      automation_(start.automation),
      graphs_(
          context_, views_, lifetime_, start.cpuGraphMode, start.gpuGraphMode,
          [this] { return SelectedDevice(); },
          [this](bool gpu) {
              // Runs when the user changes a graph mode. Forgetting the device makes the main
              // graph start over from the kept history, as in Refresh; a GPU change does the same
              // for the memory graph. It uses panels_, so it must not be called before the page is
              // fully constructed.
              main_graph_device_.reset();
              if (gpu) panels_.ForgetGpuMemoryDevice();
              RefreshSelection();
          }),
      panels_(views_) {}

int PerformancePage::Index() const { return kPerformancePage; }

QWidget* PerformancePage::Build() {
    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setChildrenCollapsible(false);
    BuildDeviceList(splitter);
    QWidget* detail = BuildDetailArea(splitter);
    // The order of these two calls puts the list on the left and the detail area on the right.
    splitter->addWidget(performance_device_list_);
    splitter->addWidget(detail);
    // The splitter treats these sizes as proportions and scales them to the width it really has:
    // at twice the total of 1010, the list gets about 620, as far as size limits allow.
    splitter->setSizes({310, 700});
    return splitter;
}

// The pointers are handed over as they stand, so all of these widgets must exist by now. The
// device list and both grids go in as timeline views because their graphs are drawn inside the
// items by delegates.
void PerformancePage::RegisterSurfaces(SurfaceRegistry& surfaces) {
    surfaces.AddTimelineView(performance_device_list_);
    surfaces.AddMeter(performance_meter_);
    surfaces.AddGraph(performance_graph_);
    surfaces.AddTimelineView(graphs_.CpuGrid());
    surfaces.AddTimelineView(graphs_.GpuEngineGrid());
    surfaces.AddGraph(panels_.GpuMemoryGraph());
    surfaces.AddGraph(panels_.DiskGraph());
}

void PerformancePage::Refresh(const core::SystemSnapshot& /*displayed*/) {
    // Rebuilt from the full history rather than appended to.
    main_graph_device_.reset();
    // Both resets come before RefreshSelection so that it cannot take the graphs for already
    // filled. The snapshot parameter is not used here.
    panels_.ForgetGpuMemoryDevice();
    RefreshSelection();
}

// The policy is needed for the signal to be emitted at all. The position arrives in the widget's
// own coordinates and is mapped to the screen, which is where a menu is placed.
void PerformancePage::ShowGraphMenuOn(QWidget* widget) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        widget, &QWidget::customContextMenuRequested, &lifetime_,
        [this, widget](const QPoint& pos) { ShowGraphMenu(widget->mapToGlobal(pos)); });
}

void PerformancePage::BuildDeviceList(QSplitter* splitter) {
    performance_device_list_ = new FocusEventsView<QListWidget>(splitter);
    performance_device_list_->setObjectName(QStringLiteral("DeviceList"));
    performance_device_list_->setAccessibleName(QMainWindow::tr("Performance devices"));
    SetDesignGeometry(performance_device_list_, 0, 260);
    SetDesignGeometry(performance_device_list_, 2, 360);
    performance_device_list_->setSpacing(3);
    KeepViewportGroundOpaque(performance_device_list_);
    // The delegate asks for a row's graph by row number. Unlike the connections below, this
    // callback is not tied to lifetime_, so the page has to exist for as long as the list can
    // paint.
    performance_device_list_->setItemDelegate(new MiniGraphDelegate(
        performance_device_list_,
        [this](int row, const QRectF& plot) { return MakeDeviceRowGraph(row, plot); }));
    // InternalMove limits dragging to reordering within the list. The view moves the row itself,
    // and the handler below brings the page's own order in line.
    performance_device_list_->setDragDropMode(QAbstractItemView::InternalMove);
    // Queued: the order is rewritten only after the view has finished the drop.
    QObject::connect(
        performance_device_list_->model(), &QAbstractItemModel::rowsMoved, &lifetime_,
        [this](const QModelIndex&, int start, int end, const QModelIndex&, int destination) {
            // Qt counts the destination as it was before the move: dragging row 0 below row 2
            // reports start 0, end 0 and destination 3.
            MoveDevices(start, end, destination);
        },
        Qt::QueuedConnection);
    QObject::connect(performance_device_list_, &QListWidget::currentRowChanged, &lifetime_,
                     [this](int row) {
                         // RefreshSelection takes no row, so the new one has to be remembered
                         // first. Qt reports row -1 when no row is current, for example after the
                         // list was emptied.
                         RememberSelectedDevice(row);
                         RefreshSelection();
                     });
    performance_device_list_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(performance_device_list_, &QWidget::customContextMenuRequested, &lifetime_,
                     [this](const QPoint& pos) { ShowDeviceListContextMenu(pos); });
}

QWidget* PerformancePage::BuildDetailArea(QSplitter* splitter) {
    auto* area = new PerformanceDetailScrollArea(splitter);
    area->setObjectName(QStringLiteral("PerformanceDetailArea"));
    area->setFrameShape(QFrame::NoFrame);
    // Without a horizontal scroll bar, content wider than the page could not be reached, which is
    // why the long labels below shorten themselves.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFocusPolicy(Qt::NoFocus);

    // Created without a parent; setWidget at the end gives it to the scroll area, which then owns
    // it and everything inside.
    auto* content = new QWidget;
    content->setProperty("kavoSurface", QStringLiteral("panel"));
    area->viewport()->setProperty("kavoSurface", QStringLiteral("panel"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 4, 16, 16);
    layout->setSpacing(0);

    performance_title_label_ = new QLabel(QMainWindow::tr("Performance"), content);
    ApplyDisplayHeadingFont(performance_title_label_, 20);
    performance_title_label_->setProperty("kavoTightToFont", true);
    // The height is measured from the label's font, so the heading font has to be applied first.
    // Measured earlier, the fixed height would suit the smaller default font and cut the title.
    performance_title_label_->setFixedHeight(
        QFontMetrics(performance_title_label_->font()).height());
    layout->addWidget(performance_title_label_);

    // A device name or a translation wider than a narrow page ends in "…", read whole in its
    // tool tip.
    performance_subtitle_label_ = new ElidedLabel(content, QPalette::WindowText);
    performance_subtitle_label_->setObjectName(QStringLiteral("SecondaryText"));
    performance_subtitle_label_->setProperty("kavoTightToFont", true);
    performance_subtitle_label_->setFixedHeight(
        QFontMetrics(performance_subtitle_label_->font()).height());
    // Shown until a device is selected.
    performance_subtitle_label_->SetFullText(QMainWindow::tr("Select a Linux device"));

    layout->addSpacing(4);
    performance_meter_ = new VfdMeterWidget(Qt::Horizontal, content);
    performance_meter_->SetReadoutPixelSize(22);
    performance_meter_->SetReservedValueText(QStringLiteral("0000 MB/sec"));
    SetDesignGeometry(performance_meter_, 5, 58);
    layout->addWidget(performance_meter_);
    layout->addSpacing(3);
    // The subtitle is created before the meter but added after it, so the order on screen is
    // title, meter, subtitle.
    layout->addWidget(performance_subtitle_label_);
    layout->addSpacing(10);

    // On a narrow page the caption gives way to the mode buttons instead of running under them,
    // ending in "…" with the whole caption as its tool tip.
    performance_graph_title_label_ = new ElidedLabel(content, QPalette::WindowText);
    performance_graph_title_label_->setObjectName(QStringLiteral("SecondaryText"));
    performance_graph_title_label_->setProperty("kavoTightToFont", true);
    performance_graph_title_label_->setFixedHeight(
        QFontMetrics(performance_graph_title_label_->font()).height());
    auto* captionRow = new QHBoxLayout;
    captionRow->setContentsMargins(0, 0, 0, 0);
    captionRow->setSpacing(8);
    // The stretch of 1 gives the caption all the spare width and leaves the two buttons at their
    // natural size on the right.
    captionRow->addWidget(performance_graph_title_label_, 1);
    captionRow->addWidget(graphs_.BuildCpuGraphModePicker(content));
    captionRow->addWidget(graphs_.BuildGpuGraphModePicker(content));
    layout->addLayout(captionRow);
    layout->addSpacing(2);

    // This creates performance_graph_stack_, so it has to come before the line that adds the stack
    // to the layout.
    BuildGraphStack(content);
    // No other entry in this column has a stretch factor, so the graph area takes the extra height
    // when the window grows.
    layout->addWidget(performance_graph_stack_, 100);
    layout->addWidget(panels_.BuildGpuMemoryPanel(content));
    // The graph exists only once its panel is built, and ShowGraphMenuOn uses the pointer without
    // a check. The same holds for the disk graph below.
    ShowGraphMenuOn(panels_.GpuMemoryGraph());
    layout->addWidget(panels_.BuildDiskTransferPanel(content));
    ShowGraphMenuOn(panels_.DiskGraph());
    layout->addSpacing(10);

    performance_metrics_panel_ = new MetricsPanelWidget(content);
    layout->addWidget(performance_metrics_panel_);
    // The scroll area is given the content last, when its layout is complete; Qt requires the
    // layout to be set before this call.
    area->setWidget(content);
    return area;
}

void PerformancePage::BuildGraphStack(QWidget* content) {
    performance_graph_ = new GraphWidget(content);
    performance_graph_->SetCaption(QString());
    performance_graph_->SetSeriesColor(2, QColor(kDevicePalette.kernel));
    SetDesignGeometry(performance_graph_, 1, 80);
    // The grids have to exist before CpuGrid() and GpuEngineGrid() are added to the stack below.
    graphs_.BuildGrids(content);

    performance_graph_stack_ = new QStackedWidget(content);
    // The first widget added to a stack becomes the current one, so the plain graph shows until
    // ShowGraphArea picks another. Adding also makes the stack the parent of each widget.
    performance_graph_stack_->addWidget(performance_graph_);
    performance_graph_stack_->addWidget(graphs_.CpuGrid());
    performance_graph_stack_->addWidget(graphs_.GpuEngineGrid());
    performance_graph_stack_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // All three get the menu because the stack shows only one at a time, and the menu should be
    // there in every mode. The casts give the braced list a single element type.
    for (QWidget* graph :
         {static_cast<QWidget*>(performance_graph_), static_cast<QWidget*>(graphs_.CpuGrid()),
          static_cast<QWidget*>(graphs_.GpuEngineGrid())})
        ShowGraphMenuOn(graph);
}

void PerformanceProcessorGraphs::BuildGrids(QWidget* content) {
    // Both grids are made the same way and differ only in object name and in the function that
    // supplies a tile's graph.
    const auto makeGrid = [content](const char* name, CpuCoreGridDelegate::TileGraph tile) {
        auto* grid = new CpuCoreGridWidget(content);
        grid->setObjectName(QString::fromLatin1(name));
        SetDesignGeometry(grid, 1, 80);
        grid->setItemDelegate(new CpuCoreGridDelegate(grid, std::move(tile)));
        return grid;
    };
    cpu_core_grid_ = makeGrid("CpuCoreGrid", [this](int index, const QRectF& plot) {
        return MakeCpuTileGraph(index, plot);
    });
    // The spoken name reuses the title of the drawn tile, so the two cannot drift apart. Only the
    // title is needed, hence the empty plot rectangle.
    cpu_core_grid_->SetCellNameProvider(
        [this](int index) { return MakeCpuTileGraph(index, QRectF()).title; });
    cpu_core_grid_->SetCellDescriptionProvider(
        [this](int index) { return DescribeCpuTile(index); });

    gpu_engine_grid_ = makeGrid("GpuEngineGrid", [this](int index, const QRectF& plot) {
        return MakeGpuEngineTileGraph(index, plot);
    });
    // This name has no tile count, so it is set once. The processor grid's name includes the count
    // and is renewed by SetProcessorGraphCount.
    gpu_engine_grid_->setAccessibleName(QMainWindow::tr("GPU engine utilization history"));
    gpu_engine_grid_->SetCellNameProvider(
        [this](int index) { return MakeGpuEngineTileGraph(index, QRectF()).title; });
    gpu_engine_grid_->SetCellDescriptionProvider(
        [this](int index) { return DescribeGpuEngineTile(index); });
}

QWidget* PerformanceDetailPanels::BuildGpuMemoryPanel(QWidget* content) {
    gpu_memory_panel_ = new QWidget(content);
    auto* layout = new QVBoxLayout(gpu_memory_panel_);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(3);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(QMainWindow::tr("GPU memory in use"), gpu_memory_panel_);
    caption->setObjectName(QStringLiteral("SecondaryText"));
    // A dash stands in for the value until a reading is written to the label.
    gpu_memory_value_label_ = new QLabel(QStringLiteral("\u2014"), gpu_memory_panel_);
    gpu_memory_value_label_->setObjectName(QStringLiteral("SecondaryText"));
    header->addWidget(caption);
    header->addStretch(1);
    header->addWidget(gpu_memory_value_label_);
    layout->addLayout(header);

    gpu_memory_graph_ = new GraphWidget(gpu_memory_panel_);
    gpu_memory_graph_->SetCaption(QString());
    SetDesignGeometry(gpu_memory_graph_, 5, 69);
    gpu_memory_graph_->setAccessibleName(QMainWindow::tr("GPU memory usage history"));
    // Series values are doubles, so the formatter brings them to whole bytes before wording them.
    gpu_memory_graph_->SetSeriesAccessibleText(0, QMainWindow::tr("GPU memory in use"),
                                               FormatWholeBytesValue);
    layout->addWidget(gpu_memory_graph_);
    // The panel starts hidden, so it takes no room in the layout until it is shown.
    gpu_memory_panel_->hide();
    return gpu_memory_panel_;
}

QWidget* PerformanceDetailPanels::BuildDiskTransferPanel(QWidget* content) {
    disk_io_panel_ = new QWidget(content);
    auto* layout = new QVBoxLayout(disk_io_panel_);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(3);
    auto* caption = new QLabel(QMainWindow::tr("Disk transfer rate"), disk_io_panel_);
    caption->setObjectName(QStringLiteral("SecondaryText"));
    layout->addWidget(caption);

    disk_io_graph_ = new GraphWidget(disk_io_panel_);
    disk_io_graph_->SetCaption(QString());
    SetDesignGeometry(disk_io_graph_, 5, 96);
    disk_io_graph_->setAccessibleName(QMainWindow::tr("Disk read and write throughput history"));
    // Series 0 is read and series 1 is write. The names here and the colours below use the same
    // indexes, and the data has to be supplied in that order, or the curves would be drawn and
    // spoken as each other.
    disk_io_graph_->SetSeriesAccessibleText(0, QMainWindow::tr("Read"), FormatByteRate);
    disk_io_graph_->SetSeriesAccessibleText(1, QMainWindow::tr("Write"), FormatByteRate);
    disk_io_graph_->SetSeriesColor(0, DeviceKindAccentColor(core::DeviceKind::disk));
    disk_io_graph_->SetSeriesColor(1, QColor(kDevicePalette.diskWrite));
    layout->addWidget(disk_io_graph_);
    // Hidden at first like the GPU memory panel, so a device without disk transfers leaves no gap.
    disk_io_panel_->hide();
    return disk_io_panel_;
}

}  // namespace kavo::host::linux_client
