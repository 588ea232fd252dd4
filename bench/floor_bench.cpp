// The floor of what a page costs: the least drawing that the rates of one case of
// kavo-bench-rest require, done by a small program of the same window and graph sizes and
// nothing else. kavo-bench-rest runs it after each case, in the same sitting, and adds the
// program's own sampling thread (measured in the case) to its CPU to make the case's floor.
//
//   kavo-bench-floor --page=<id> [--sample-ms=1000] [--seconds=N] [--whole-graphs]
//
// What each case does, `sample` being --sample-ms (1000 at the 1 s setting, 500 at the
// defaults of a first start):
// - Summary and Performance: every graph of the page at its size scrolls 1 px every sample / 16
//   (sixteen pixels per update, the default) and paints only the newly exposed 1 px strip; one
//   row of a list repaints every 40.6 ms (the rank glow's grid); the status bar's 8 x 8 disk
//   light repaints every 50 ms (the disk-light poll, which reads /proc/diskstats each time).
// - Every other page: its table viewport repaints once per sample, with the disk light.
// - System Info, in place of the table: the category list beside the tree of the shown
//   category (Hardware Overview, ten rows), which is cleared and refilled once per sample.
// - Connections, besides: its collector's reads, on a thread of their own as the page's
//   collector runs them. Every sample the four TCP and UDP tables, the UNIX table and the
//   interface counters are read to their end, and each counted interface's sysfs folder is
//   looked at for a device link and lower_ entries; every 10 s (first at the start) the
//   descriptor links of every process are read, and each process that holds a socket of the
//   tables is named from its executable link and its stat file read. Nothing is parsed beyond
//   the inodes the walk matches against, and nothing is kept but the buffers.
// - Processes, besides: the table's change highlights. In every sample the CPU cells and the
//   Memory cells whose shown text changed light up (six of each among the rows on screen, about
//   what a desktop's thirty largest processes change per sample, the 1 s and 0.5 s cadences
//   alike), the first changed cell of a pass at full strength, each next one 0.1 weaker; a light
//   fades linearly to nothing over 1.3 s, and the highlight clock (33 ms, the shortest interval
//   of the animation frame rate, 60 by default) repaints only the lit cells whose alpha (up to
//   117) changed since their last paint.
// - "unmapped": nothing is on screen, so nothing is drawn.
// - "tray": no window; the two live tray icons shown by default (CPU and memory) get a new
//   picture once per sample.
// - "popout": the popout alone; its readouts repaint once per sample, and one row repaints at
//   its row-glow animation's frame clock (33 ms).
// - "recording": the encoder alone: Summary's frames as a recording films them (the page at the
//   window's size scaled into 1280 x 720 with its graphs, list rows, disk light and stamp
//   changing at their rates), through the recording's session and writer at its settings (30
//   frames a second, VP9, 3000 kbps, the recording's encoder threads). The thread that paints
//   the frames is not the encoder's and is left out of the figure (see RunEncoder).
//
// With --whole-graphs every graph step repaints the whole graph instead of scrolling its kept
// pixels: what a step costs when the timeline moves by a fraction of a pixel, as the program's
// scroll clock moves it, so that every antialiased curve pixel changes. kavo-bench-rest does
// not use it; it tells how much of a graph page's ratio that clock accounts for.
//
// With --seconds=N it ends after N seconds and prints, as its last line,
// `floor_page=<id> sample_ms=<ms> floor_pct=X` (its own CPU in % of one core); without it, it
// runs until it is ended.
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>
#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <vector>

#include "host/linux_client/recording/screen_recording_session.h"
#include "host/linux_client/recording/webm_writer.h"

namespace {

using kavo::host::linux_client::ScreenRecordingSession;

// The main window at its default size (design size at a UI scale of 1).
constexpr QSize kWindowSize(1483, 880);
// The status bar's disk light and its poll.
constexpr QRect kDiskLight(1264, 858, 8, 8);
constexpr double kDiskLightPeriodMs = 50;
// The rank glow's grid: one list row per step.
constexpr double kGlowRowPeriodMs = 40.6;
constexpr int kGraphPixelsPerUpdate = 16;
// The popout's row glow, at its shortest frame interval.
constexpr double kPopoutGlowPeriodMs = 33;
constexpr int kTrayIcons = 2;
constexpr int kTrayIconSize = 22;
constexpr QSize kRecordingFrame(1280, 720);

// Where a page's moving parts are, in window coordinates, as the program lays them out at its
// default size.
struct PageLayout {
    const char* id;
    std::vector<QRect> graphs;
    QRect list;  // rows of figures repainted once per sample
    int listRowHeight;
    bool listGlows;  // one row of the list repaints on the rank glow's grid
};

// A grid of `columns` x `rows` tiles of `size` from `origin`, `pitch` apart.
std::vector<QRect> Tiles(QPoint origin, QSize size, QSize pitch, int columns, int rows) {
    std::vector<QRect> tiles;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            tiles.emplace_back(origin + QPoint(column * pitch.width(), row * pitch.height()), size);
    return tiles;
}

std::vector<QRect> Joined(std::vector<QRect> first, const std::vector<QRect>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Summary: the CPU and memory graphs and the top-process list. Performance: the device list's
// six small graphs and the CPU page's tiles, one per logical processor (15 on the machine these
// were read on).
const std::vector<PageLayout> kGraphPages = {
    {"summary",
     {QRect(506, 130, 552, 326), QRect(312, 562, 1143, 91)},
     QRect(1126, 145, 330, 330),
     30,
     true},
    {"performance",
     Joined(Tiles(QPoint(508, 65), QSize(71, 49), QSize(0, 68), 1, 6),
            Tiles(QPoint(693, 230), QSize(131, 131), QSize(140, 140), 5, 3)),
     QRect(240, 60, 350, 400), 68, false},
};
// A table page's viewport (the process table's, the largest).
constexpr QRect kTableViewport(237, 94, 1246, 620);
constexpr int kTableRowHeight = 21;
constexpr int kTableColumns = 11;
// The process table's change highlights.
constexpr int kCpuColumn = 4;
constexpr int kMemoryColumn = 5;
constexpr int kLitCellsPerColumn = 6;
constexpr double kHighlightPeriodMs = 33;
constexpr double kHighlightFadeMs = 1300;
const QColor kChangeHighlight(87, 255, 115);
// The System Info page's category list and tree.
constexpr QRect kSystemInfoList(237, 94, 200, 764);
constexpr QRect kSystemInfoTree(445, 124, 1022, 734);
constexpr int kSystemInfoRows = 10;
constexpr QSize kPopoutSize(289, 300);
constexpr int kPopoutRows = 8;

const QColor kBackground(18, 20, 24);
const QColor kGrid(60, 70, 80);
const QColor kCurve(80, 200, 255);
const QColor kText(220, 224, 230);

// Calls `step` every `periodMs` on the GUI thread, on a precise timer rearmed for each deadline
// so that a fractional period holds on average.
class Pacer : public QObject {
  public:
    Pacer(double periodMs, std::function<void()> step, QObject* parent)
        : QObject(parent), periodNs_(std::int64_t(periodMs * 1e6)), step_(std::move(step)) {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] {
            step_();
            Arm();
        });
        clock_.start();
        Arm();
    }

  private:
    void Arm() {
        ++steps_;
        const std::int64_t due = steps_ * periodNs_ - clock_.nsecsElapsed();
        timer_.start(int(std::max<std::int64_t>(0, due / 1000000)));
    }

    std::int64_t periodNs_;
    std::function<void()> step_;
    QTimer timer_;
    QElapsedTimer clock_;
    std::int64_t steps_ = 0;
};

// The curve's value at a column of the timeline, in 0..1.
double CurveAt(std::int64_t column) {
    return 0.5 + 0.35 * std::sin(double(column) * 0.05) + 0.1 * std::sin(double(column) * 0.31);
}

// Set by --whole-graphs.
bool wholeGraphSteps = false;

// A graph that scrolls its kept pixels by one and paints only the exposed strip.
class ScrollingGraph : public QWidget {
  public:
    explicit ScrollingGraph(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void Step() {
        ++newest_;
        if (wholeGraphSteps) {
            update();
        } else {
            scroll(-1, 0);
        }
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QRect strip = event->rect();
        painter.fillRect(strip, kBackground);
        painter.setPen(kGrid);
        for (int y = 0; y < height(); y += 18) painter.drawLine(strip.left(), y, strip.right(), y);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kCurve, 1.5));
        const auto y = [this](std::int64_t column) {
            return (1.0 - CurveAt(column)) * (height() - 1);
        };
        for (int x = strip.left(); x <= strip.right(); ++x) {
            const std::int64_t column = newest_ - (width() - 1 - x);
            painter.drawLine(QPointF(x - 1, y(column - 1)), QPointF(x, y(column)));
        }
    }

  private:
    std::int64_t newest_ = 0;
};

// A light that changes on every poll. Each poll reads /proc/diskstats to its end on the GUI
// thread, as the lights' own poll does, into a kept buffer.
class DiskLight : public QWidget {
  public:
    explicit DiskLight(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(kDiskLight);
        counters_.reserve(64 * 1024);
    }
    void Step() {
        ReadCounters();
        lit_ = !lit_;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), lit_ ? QColor(90, 220, 120) : QColor(30, 60, 40));
    }

  private:
    void ReadCounters() {
        counters_.clear();
        const int fd = ::open("/proc/diskstats", O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        for (;;) {
            const std::size_t at = counters_.size();
            counters_.resize(at + 4096);
            const ssize_t got = ::read(fd, counters_.data() + at, 4096);
            counters_.resize(at + std::size_t(std::max<ssize_t>(got, 0)));
            if (got <= 0) break;
        }
        ::close(fd);
    }

    bool lit_ = false;
    std::string counters_;
};

// Rows of figures; Step repaints one row, StepAll every row. With change highlights, each
// StepAll lights the cells whose figure it changed and StepHighlights repaints the lit cells
// whose alpha moved.
class FigureRows : public QWidget {
  public:
    FigureRows(QWidget* parent, int rowHeight, int columns)
        : QWidget(parent), rowHeight_(rowHeight), columns_(columns) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        clock_.start();
    }
    void HighlightChanges() { highlights_ = true; }
    void StepHighlights() {
        const std::int64_t now = clock_.elapsed();
        for (LitCell& cell : lit_) {
            const int alpha = AlphaAt(cell, now);
            if (alpha == cell.painted) continue;
            cell.painted = alpha;
            update(CellRect(cell.row, cell.column));
        }
        std::erase_if(lit_, [](const LitCell& cell) { return cell.painted == 0; });
    }
    int Rows() const { return std::max(1, height() / rowHeight_); }
    void StepRow() {
        row_ = (row_ + 1) % Rows();
        ++generation_;
        update(0, row_ * rowHeight_, width(), rowHeight_);
    }
    void StepAll() {
        ++generation_;
        if (highlights_) LightChangedCells();
        update();
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        // Each rectangle of the region alone, and in it only the cells it touches: the lit cells
        // of one highlight frame lie scattered over the table.
        QPainter painter(this);
        painter.setPen(kText);
        const int columnWidth = width() / columns_;
        for (const QRect& area : event->region()) {
            painter.fillRect(area, kBackground);
            const int first = area.top() / rowHeight_;
            const int last = std::min(Rows() - 1, area.bottom() / rowHeight_);
            const int firstColumn = area.left() / columnWidth;
            const int lastColumn = std::min(columns_ - 1, area.right() / columnWidth);
            for (int row = first; row <= last; ++row) {
                if (row == row_)
                    painter.fillRect(QRect(0, row * rowHeight_, width(), rowHeight_) & area,
                                     QColor(80, 200, 255, 40));
                for (const LitCell& cell : lit_) {
                    if (cell.row != row || cell.painted == 0) continue;
                    QColor color = kChangeHighlight;
                    color.setAlpha(cell.painted);
                    painter.fillRect(CellRect(row, cell.column) & area, color);
                }
                for (int column = firstColumn; column <= lastColumn; ++column)
                    painter.drawText(
                        CellRect(row, column).adjusted(6, 0, 0, 0),
                        Qt::AlignVCenter | Qt::AlignLeft,
                        QString::number((row * 131 + column * 17 + generation_) % 1000));
            }
        }
    }

  private:
    struct LitCell {
        int row;
        int column;
        double intensity;
        std::int64_t stamp;
        int painted;
    };

    static int AlphaAt(const LitCell& cell, std::int64_t now) {
        const double fade = std::clamp(1.0 - double(now - cell.stamp) / kHighlightFadeMs, 0.0, 1.0);
        return std::min(117, int(fade * cell.intensity * 117.3 + 0.5));
    }

    QRect CellRect(int row, int column) const {
        const int columnWidth = width() / columns_;
        return QRect(column * columnWidth, row * rowHeight_, columnWidth, rowHeight_);
    }

    // The cells whose text this sample changed, spread over the rows on screen.
    void LightChangedCells() {
        const std::int64_t now = clock_.elapsed();
        const int rows = Rows();
        for (const int column : {kCpuColumn, kMemoryColumn}) {
            for (int changed = 0; changed < kLitCellsPerColumn; ++changed) {
                const int row =
                    (generation_ * 7 + column * 3 + changed * rows / kLitCellsPerColumn) % rows;
                const double fresh = std::max(0.1, 1.0 - changed * 0.1);
                const auto same = [&](const LitCell& cell) {
                    return cell.row == row && cell.column == column;
                };
                if (auto found = std::find_if(lit_.begin(), lit_.end(), same);
                    found != lit_.end()) {
                    const double left =
                        found->intensity *
                        std::clamp(1.0 - double(now - found->stamp) / kHighlightFadeMs, 0.0, 1.0);
                    found->intensity = std::clamp(left + fresh, 0.0, 1.0);
                    found->stamp = now;
                } else {
                    lit_.push_back({row, column, fresh, now, 0});
                }
            }
        }
        for (LitCell& cell : lit_) cell.painted = AlphaAt(cell, now);
    }

    int rowHeight_;
    int columns_;
    int row_ = 0;
    int generation_ = 0;
    bool highlights_ = false;
    std::vector<LitCell> lit_;
    QElapsedTimer clock_;
};

// The Connections page's collector reads at its rates: a pass every sample, the descriptor walk
// every 10 s.
class SocketTableReads : public QObject {
  public:
    SocketTableReads(double sampleMs, QObject* parent)
        : QObject(parent),
          periodNs_(std::int64_t(sampleMs * 1e6)),
          thread_([this](std::stop_token stop) { Run(stop); }) {}

  private:
    static constexpr std::array<const char*, 4> kInetTables = {"/proc/net/tcp", "/proc/net/tcp6",
                                                               "/proc/net/udp", "/proc/net/udp6"};
    static constexpr int kInetInodeToken = 9;
    static constexpr int kUnixInodeToken = 6;
    static constexpr auto kWalkPeriod = std::chrono::seconds(10);

    void Run(const std::stop_token& stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        auto due = std::chrono::steady_clock::now();
        auto walkDue = due;
        while (!stop.stop_requested()) {
            Pass(due >= walkDue);
            if (due >= walkDue) walkDue = due + kWalkPeriod;
            due += std::chrono::nanoseconds(periodNs_);
            wake.wait_until(lock, stop, due, [] { return false; });
        }
    }

    void Pass(bool walk) {
        inodes_.clear();
        for (const char* table : kInetTables) CollectInodes(table, kInetInodeToken);
        CollectInodes("/proc/net/unix", kUnixInodeToken);
        ReadInterfaces();
        if (walk) WalkDescriptors();
    }

    // The whole of `path` in `buffer_`; empty when it cannot be read.
    std::string_view ReadToEnd(const char* path) {
        buffer_.clear();
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0) return {};
        for (;;) {
            const std::size_t at = buffer_.size();
            buffer_.resize(at + kReadChunk);
            const ssize_t got = ::read(fd, buffer_.data() + at, kReadChunk);
            buffer_.resize(at + std::size_t(std::max<ssize_t>(got, 0)));
            if (got <= 0) break;
        }
        ::close(fd);
        return {buffer_.data(), buffer_.size()};
    }

    // The inode of each line after the header: its `token`-th whitespace-separated word.
    void CollectInodes(const char* path, int token) {
        std::string_view text = ReadToEnd(path);
        text.remove_prefix(std::min(text.size(), text.find('\n') + 1));
        while (!text.empty()) {
            const std::size_t end = std::min(text.size(), text.find('\n'));
            std::string_view line = text.substr(0, end);
            text.remove_prefix(std::min(text.size(), end + 1));
            for (int word = 0;; ++word) {
                const std::size_t start = line.find_first_not_of(" \t");
                if (start == std::string_view::npos) break;
                line.remove_prefix(start);
                const std::string_view value = line.substr(0, line.find_first_of(" \t"));
                line.remove_prefix(value.size());
                if (word < token) continue;
                std::uint64_t inode = 0;
                std::from_chars(value.data(), value.data() + value.size(), inode);
                if (inode != 0) inodes_.insert(inode);
                break;
            }
        }
    }

    // The counters file, and the sysfs folder of each interface it lists but lo.
    void ReadInterfaces() {
        std::string_view text = ReadToEnd("/proc/net/dev");
        names_.clear();
        while (!text.empty()) {
            const std::size_t end = std::min(text.size(), text.find('\n'));
            const std::string_view line = text.substr(0, end);
            text.remove_prefix(std::min(text.size(), end + 1));
            const std::size_t colon = line.find(':');
            if (colon == std::string_view::npos) continue;
            std::string_view name = line.substr(0, colon);
            name.remove_prefix(std::min(name.size(), name.find_first_not_of(" \t")));
            if (!name.empty() && name != "lo") names_.emplace_back(name);
        }
        for (const std::string& name : names_) {
            const std::string folder = "/sys/class/net/" + name;
            struct stat status {};
            ::stat((folder + "/device").c_str(), &status);
            if (DIR* entries = ::opendir(folder.c_str())) {
                while (const dirent* entry = ::readdir(entries))
                    if (std::string_view(entry->d_name).starts_with("lower_")) break;
                ::closedir(entries);
            }
        }
    }

    // Every descriptor link of every process; a process holding a socket of the tables is
    // named and its stat file read.
    void WalkDescriptors() {
        DIR* proc = ::opendir("/proc");
        if (!proc) return;
        char link[128];
        char executable[4096];
        while (const dirent* process = ::readdir(proc)) {
            if (process->d_name[0] < '0' || process->d_name[0] > '9') continue;
            const std::string base = std::string("/proc/") + process->d_name;
            const int fdFolder = ::open((base + "/fd").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fdFolder < 0) continue;
            DIR* descriptors = ::fdopendir(fdFolder);
            if (!descriptors) {
                ::close(fdFolder);
                continue;
            }
            bool holds = false;
            while (const dirent* descriptor = ::readdir(descriptors)) {
                if (descriptor->d_name[0] == '.') continue;
                const ssize_t length =
                    ::readlinkat(fdFolder, descriptor->d_name, link, sizeof link - 1);
                const std::string_view target(link, std::size_t(std::max<ssize_t>(length, 0)));
                if (!target.starts_with("socket:[")) continue;
                std::uint64_t inode = 0;
                std::from_chars(target.data() + 8, target.data() + target.size(), inode);
                holds = holds || inodes_.contains(inode);
            }
            ::closedir(descriptors);
            if (!holds) continue;
            ::readlink((base + "/exe").c_str(), executable, sizeof executable - 1);
            ReadToEnd((base + "/stat").c_str());
        }
        ::closedir(proc);
    }

    static constexpr std::size_t kReadChunk = 65536;
    std::int64_t periodNs_;
    std::string buffer_;
    std::vector<std::string> names_;
    std::unordered_set<std::uint64_t> inodes_;
    std::jthread thread_;  // last: it stops and is joined before the buffers go
};

// The System Info tree, refilled with the shown category's rows.
void RefillSystemInfoTree(QTreeWidget& tree, std::int64_t step) {
    tree.clear();
    for (int row = 0; row < kSystemInfoRows; ++row) {
        new QTreeWidgetItem(&tree, {QStringLiteral("Property %1").arg(row),
                                    QStringLiteral("Value %1").arg(step + row)});
    }
}

// The main window's frame: painted once, then only its moving parts.
class FloorWindow : public QWidget {
  public:
    FloorWindow() {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(kWindowSize);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter(this).fillRect(event->rect(), kBackground);
    }
};

double ProcessCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

const PageLayout* GraphPage(const std::string& id) {
    for (const PageLayout& page : kGraphPages)
        if (id == page.id) return &page;
    return nullptr;
}

// Builds the case's window and clocks; everything is a child of `owner`.
void BuildPage(const std::string& id, double sampleMs, QWidget& window, QObject& owner) {
    const double stepMs = sampleMs / kGraphPixelsPerUpdate;
    if (const PageLayout* page = GraphPage(id)) {
        for (const QRect& rect : page->graphs) {
            auto* graph = new ScrollingGraph(&window);
            graph->setGeometry(rect);
            new Pacer(
                stepMs, [graph] { graph->Step(); }, &owner);
        }
        auto* list = new FigureRows(&window, page->listRowHeight, 4);
        list->setGeometry(page->list);
        new Pacer(
            kGlowRowPeriodMs, [list] { list->StepRow(); }, &owner);
        new Pacer(
            sampleMs, [list] { list->StepAll(); }, &owner);
    } else if (id == "system-info") {
        auto* list = new QListWidget(&window);
        list->setGeometry(kSystemInfoList);
        for (const char* category : {"Hardware Overview", "Processor", "Memory", "Graphics",
                                     "Storage", "Network", "Operating System", "Providers"})
            list->addItem(QString::fromLatin1(category));
        list->setCurrentRow(0);
        auto* tree = new QTreeWidget(&window);
        tree->setColumnCount(2);
        tree->setHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
        tree->setGeometry(kSystemInfoTree);
        auto step = std::make_shared<std::int64_t>(0);
        RefillSystemInfoTree(*tree, 0);
        new Pacer(
            sampleMs, [tree, step] { RefillSystemInfoTree(*tree, ++*step); }, &owner);
    } else {
        auto* table = new FigureRows(&window, kTableRowHeight, kTableColumns);
        table->setGeometry(kTableViewport);
        new Pacer(
            sampleMs, [table] { table->StepAll(); }, &owner);
        if (id == "processes") {
            table->HighlightChanges();
            new Pacer(
                kHighlightPeriodMs, [table] { table->StepHighlights(); }, &owner);
        }
        if (id == "connections") new SocketTableReads(sampleMs, &owner);
    }
    auto* light = new DiskLight(&window);
    new Pacer(
        kDiskLightPeriodMs, [light] { light->Step(); }, &owner);
    window.show();
}

void BuildPopout(double sampleMs, QWidget& window, QObject& owner) {
    window.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window.resize(kPopoutSize);
    auto* rows = new FigureRows(&window, kPopoutSize.height() / kPopoutRows, 2);
    rows->setGeometry(window.rect());
    new Pacer(
        kPopoutGlowPeriodMs, [rows] { rows->StepRow(); }, &owner);
    new Pacer(
        sampleMs, [rows] { rows->StepAll(); }, &owner);
    window.show();
}

void BuildTray(double sampleMs, QObject& owner) {
    auto icons = std::make_shared<std::array<QSystemTrayIcon*, kTrayIcons>>();
    for (QSystemTrayIcon*& icon : *icons) {
        icon = new QSystemTrayIcon(&owner);
        QImage picture(kTrayIconSize, kTrayIconSize, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        icon->setIcon(QIcon(QPixmap::fromImage(picture)));
        icon->show();
    }
    auto step = std::make_shared<int>(0);
    new Pacer(
        sampleMs,
        [icons, step] {
            ++*step;
            for (std::size_t i = 0; i < icons->size(); ++i) {
                QImage picture(kTrayIconSize, kTrayIconSize, QImage::Format_ARGB32_Premultiplied);
                picture.fill(Qt::transparent);
                QPainter painter(&picture);
                const int level = (*step * 7 + int(i) * 5) % kTrayIconSize;
                painter.fillRect(4, kTrayIconSize - level, kTrayIconSize - 8, level, kCurve);
                painter.end();
                (*icons)[i]->setIcon(QIcon(QPixmap::fromImage(picture)));
            }
        },
        &owner);
}

// Summary as a recording films it, drawn at the window's size and scaled into the frame as the
// recording scales the page: its graphs scroll 1 px every sample / 16 painting only the new
// strip, one row of its list repaints on the rank glow's grid and all of them once per sample,
// the status bar's disk light changes on every poll, and the stamp counts the seconds. A frame
// is painted only when the page or the stamp changed (the status bar alone makes none, as in
// the recording), and the encoder is told which part of it changed.
class SummaryFilm {
  public:
    explicit SummaryFilm(double sampleMs)
        : stepMs_(sampleMs / kGraphPixelsPerUpdate), sampleMs_(sampleMs) {
        page_ = QImage(kWindowSize.width(), kWindowSize.height() - kStatusBarHeight,
                       QImage::Format_RGB32);
        page_.fill(kBackground);
        bar_ = QImage(kWindowSize.width(), kStatusBarHeight, QImage::Format_RGB32);
        bar_.fill(kBackground);
        kept_ = QImage(kRecordingFrame, QImage::Format_RGB32);
        const PageLayout* summary = GraphPage("summary");
        graphs_ = summary->graphs;
        list_ = summary->list;
        listRowHeight_ = summary->listRowHeight;
        font_.setPixelSize(13);
        stampFont_.setPixelSize(12);
        stampFont_.setWeight(QFont::Weight(500));
        for (const QRect& graph : graphs_)
            for (int x = graph.left(); x <= graph.right(); ++x) PaintGraphColumn(graph, x, 0);
        PaintRows(0, list_.height() / listRowHeight_ - 1);
        pageDirty_ = page_.rect();
        barDirty_ = bar_.rect();
        clock_.start();
    }

    // Applies every change due by now; whether the page or the stamp changed since the last
    // frame.
    bool Advance() {
        const double now = double(clock_.elapsed());
        for (; double(columns_ + 1) * stepMs_ <= now; ++columns_)
            for (const QRect& graph : graphs_) ScrollGraph(graph);
        for (; double(glowSteps_ + 1) * kGlowRowPeriodMs <= now; ++glowSteps_) {
            const int rows = list_.height() / listRowHeight_;
            const int old = glowRow_;
            glowRow_ = (glowRow_ + 1) % rows;
            PaintRows(old, old);
            PaintRows(glowRow_, glowRow_);
        }
        for (; double(samples_ + 1) * sampleMs_ <= now; ++samples_)
            PaintRows(0, list_.height() / listRowHeight_ - 1);
        for (; double(lightSteps_ + 1) * kDiskLightPeriodMs <= now; ++lightSteps_) {
            const QRect light(kDiskLight.topLeft() - QPoint(0, page_.height()), kDiskLight.size());
            QPainter(&bar_).fillRect(light,
                                     lightSteps_ % 2 ? QColor(90, 220, 120) : QColor(30, 60, 40));
            barDirty_ += light;
        }
        return !pageDirty_.isEmpty() || std::int64_t(now) / 1000 != stampSecond_;
    }

    void Paint(QPainter& painter, const QRect& frame, std::int64_t elapsedMs) {
        Advance();
        const int strip = int(std::lround(kStatusBarHeight * double(frame.width()) / bar_.width()));
        const QRect content(frame.left(), frame.top(), frame.width(), frame.height() - strip);
        const double scale = std::min(double(content.width()) / page_.width(),
                                      double(content.height()) / page_.height());
        const QSize fitted(int(std::lround(page_.width() * scale)),
                           int(std::lround(page_.height() * scale)));
        const QRect pageRect(content.left() + (content.width() - fitted.width()) / 2,
                             content.top() + (content.height() - fitted.height()) / 2,
                             fitted.width(), fitted.height());
        const QRect barRect(frame.left(), content.bottom() + 1, frame.width(), strip);
        QRegion changed;
        QPainter kept(&kept_);
        kept.setRenderHint(QPainter::SmoothPixmapTransform, true);
        if (first_) kept.fillRect(frame, kBackground);
        first_ = false;
        const auto drawScaled = [&](const QImage& source, const QRegion& dirty, const QRect& to) {
            const double s = double(to.width()) / source.width();
            QRegion footprint;
            for (const QRect& r : dirty)
                footprint += QRectF(to.left() + (r.left() - 3) * s, to.top() + (r.top() - 3) * s,
                                    (r.width() + 6) * s, (r.height() + 6) * s)
                                 .toAlignedRect();
            footprint &= to;
            kept.setClipRegion(footprint);
            kept.drawImage(QRectF(to), source);
            changed += footprint;
        };
        if (!pageDirty_.isEmpty()) drawScaled(page_, pageDirty_, pageRect);
        if (!barDirty_.isEmpty()) drawScaled(bar_, barDirty_, barRect);
        kept.end();
        pageDirty_ = QRegion();
        barDirty_ = QRegion();
        // The pool's images are filled whole here: this thread's work is not the encoder's.
        painter.drawImage(frame.topLeft(), kept_);
        stampSecond_ = elapsedMs / 1000;
        const QString stamp = QStringLiteral("2026-03-02 11:15:%1 · 00:00:%2")
                                  .arg(stampSecond_ % 60, 2, 10, QLatin1Char('0'))
                                  .arg(stampSecond_ % 60, 2, 10, QLatin1Char('0'));
        const QFontMetrics metrics(stampFont_);
        QRect pill(0, 0, metrics.horizontalAdvance(stamp) + 20, metrics.height() + 10);
        pill.moveBottomRight(QPoint(frame.right() - 15, content.bottom() - 15));
        painter.save();
        painter.setFont(stampFont_);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(QColor(255, 255, 255, 46), 1));
        painter.setBrush(QColor(0, 0, 0, 140));
        const QRectF shape = QRectF(pill).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.drawRoundedRect(shape, shape.height() / 2, shape.height() / 2);
        painter.setPen(Qt::white);
        painter.drawText(pill, Qt::AlignCenter, stamp);
        painter.restore();
        const QRect stampRect = pill.adjusted(-1, -1, 1, 1);
        difference_ = changed + lastStamp_ + stampRect;
        lastStamp_ = stampRect;
    }

    const QRegion& Difference() const { return difference_; }

  private:
    static constexpr int kStatusBarHeight = 26;

    void PaintGraphColumn(const QRect& graph, int x, std::int64_t column) {
        QPainter painter(&page_);
        painter.fillRect(x, graph.top(), 1, graph.height(), kBackground);
        painter.setPen(kGrid);
        for (int y = graph.top(); y <= graph.bottom(); y += 18) painter.drawPoint(x, y);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kCurve, 1.5));
        const auto at = [&graph](std::int64_t c) {
            return graph.top() + (1.0 - CurveAt(c)) * (graph.height() - 1);
        };
        painter.setClipRect(QRect(x, graph.top(), 1, graph.height()));
        painter.drawLine(QPointF(x - 1, at(column - 1)), QPointF(x, at(column)));
    }

    // Scrolls the graph's kept pixels left by one and paints the exposed column.
    void ScrollGraph(const QRect& graph) {
        for (int y = graph.top(); y <= graph.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(page_.scanLine(y)) + graph.left();
            std::memmove(row, row + 1, std::size_t(graph.width() - 1) * sizeof(QRgb));
        }
        PaintGraphColumn(graph, graph.right(), columns_ + 1);
        pageDirty_ += graph;
    }

    void PaintRows(int first, int last) {
        QPainter painter(&page_);
        painter.setFont(font_);
        for (int row = first; row <= last; ++row) {
            const QRect line(list_.left(), list_.top() + row * listRowHeight_, list_.width(),
                             listRowHeight_);
            painter.fillRect(line, kBackground);
            if (row == glowRow_) painter.fillRect(line, QColor(80, 200, 255, 40));
            painter.setPen(kText);
            const int columnWidth = line.width() / 4;
            for (int column = 0; column < 4; ++column)
                painter.drawText(line.adjusted(column * columnWidth + 6, 0, 0, 0),
                                 Qt::AlignVCenter | Qt::AlignLeft,
                                 QString::number((row * 131 + column * 17 + samples_) % 1000));
            pageDirty_ += line;
        }
    }

    double stepMs_;
    double sampleMs_;
    QImage page_, bar_, kept_;
    std::vector<QRect> graphs_;
    QRect list_;
    int listRowHeight_ = 30;
    QFont font_, stampFont_;
    QElapsedTimer clock_;
    std::int64_t columns_ = 0, glowSteps_ = 0, samples_ = 0, lightSteps_ = 0;
    int glowRow_ = 0;
    std::int64_t stampSecond_ = -1;
    bool first_ = true;
    QRegion pageDirty_, barDirty_, difference_;
    QRect lastStamp_;
};

// The encoder alone: Summary's frames at the recording's rate and settings, through the
// recording's own session, so the pool, the queue, the encoder thread and the writer (with its
// conversion of only what changed) are the recording's. This thread paints the frames; once the
// encoder's threads exist it takes the name "floor-painter", and kavo-bench-rest counts only the
// threads that keep the program's name: the encoder thread and libvpx's workers.
int RunEncoder(int argc, char** argv, double sampleMs, double seconds) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const char* home = std::getenv("HOME");
    const QString path = QString::fromLocal8Bit(home && *home ? home : "/tmp") +
                         QStringLiteral("/kavo-bench-floor.webm");
    QFile::remove(path);
    SummaryFilm film(sampleMs);
    ScreenRecordingSession session(
        path, [&film](QPainter& painter, const QRect& frame, const QDateTime&,
                      std::int64_t elapsedMs) { film.Paint(painter, frame, elapsedMs); });
    session.contentChanged = [&film] { return film.Advance(); };
    session.paintedChange = [&film] { return film.Difference(); };
    QString error;
    if (!session.Start(error)) {
        std::fprintf(stderr, "kavo-bench-floor: %s\n", qUtf8Printable(error));
        return 1;
    }
    ::pthread_setname_np(::pthread_self(), "floor-painter");
    const double cpuStart = ProcessCpuMs();
    QElapsedTimer wall;
    wall.start();
    if (seconds > 0) QTimer::singleShot(int(seconds * 1000), &application, &QGuiApplication::quit);
    application.exec();
    const ScreenRecordingSession::Outcome outcome = session.Abort();
    QFile::remove(path);
    if (!outcome.message.isEmpty())
        std::fprintf(stderr, "kavo-bench-floor: %s\n", qUtf8Printable(outcome.message));
    std::printf("floor_page=recording sample_ms=%.0f floor_pct=%.2f\n", sampleMs,
                100.0 * (ProcessCpuMs() - cpuStart) / std::max<qint64>(1, wall.elapsed()));
    return 0;
}

std::string Option(int argc, char** argv, const char* name, const char* fallback) {
    const std::size_t length = std::strlen(name);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], name, length) == 0) return argv[i] + length;
    return fallback;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string page = Option(argc, argv, "--page=", "summary");
    const double sampleMs =
        std::max(1.0, std::atof(Option(argc, argv, "--sample-ms=", "1000").c_str()));
    const double seconds = std::atof(Option(argc, argv, "--seconds=", "0").c_str());
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--whole-graphs") == 0) wholeGraphSteps = true;
    if (page == "recording") return RunEncoder(argc, argv, sampleMs, seconds);

    QApplication application(argc, argv);
    QObject clocks;
    FloorWindow window;
    if (page == "popout") {
        BuildPopout(sampleMs, window, clocks);
    } else if (page == "tray") {
        BuildTray(sampleMs, clocks);
    } else if (page != "unmapped") {
        BuildPage(page, sampleMs, window, clocks);
    }
    const double cpuStart = ProcessCpuMs();
    QElapsedTimer wall;
    wall.start();
    if (seconds > 0) QTimer::singleShot(int(seconds * 1000), &application, &QApplication::quit);
    application.exec();
    std::printf("floor_page=%s sample_ms=%.0f floor_pct=%.2f\n", page.c_str(), sampleMs,
                100.0 * (ProcessCpuMs() - cpuStart) / std::max<qint64>(1, wall.elapsed()));
    return 0;
}
