// The Disk Space page at work: a real scan of 200,000 files on the page, offscreen, with a
// volume probe that takes 150 ms for the scanned volume. Reports the GUI thread's CPU time
// per applied update (median) and the longest gap in a 5 ms GUI timer while the scan runs.
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "host/linux_client/diskspace/disk_space_page.h"
#include "host/linux_client/volumes/volume_probe.h"

namespace {

using namespace kavo::host::linux_client;

constexpr int kFolders = 400;
constexpr int kFilesPerFolder = 500;
constexpr int kRuns = 5;

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Times every queued call the page receives: the worker's updates arrive as such calls.
class TimingApplication : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        if (receiver != page || event->type() != QEvent::MetaCall)
            return QApplication::notify(receiver, event);
        const double start = ThreadCpuMs();
        const bool handled = QApplication::notify(receiver, event);
        applies.push_back(ThreadCpuMs() - start);
        return handled;
    }
    QObject* page = nullptr;
    std::vector<double> applies;
};

void MakeTree(const std::filesystem::path& root) {
    for (int d = 0; d < kFolders; ++d) {
        const std::filesystem::path folder = root / ("d" + std::to_string(d));
        std::filesystem::create_directories(folder);
        for (int f = 0; f < kFilesPerFolder; ++f) {
            const std::string name =
                (folder / ("f" + std::to_string(f) + (f % 3 ? ".txt" : ".jpg"))).string();
            const int fd = ::open(name.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
            if (fd < 0) continue;
            // Most files are empty, so the tree costs inodes rather than disk space.
            if (f % 100 == 0) {
                const std::string bytes(std::size_t(1 + (f * 37 + d) % 3000), 'x');
                (void)!::write(fd, bytes.data(), bytes.size());
            }
            ::close(fd);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TimingApplication application(argc, argv);
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("kavo-bench-diskspace-page-" + std::to_string(::getpid()));
    const std::filesystem::path history = root / "history";
    const std::filesystem::path tree = root / "tree";
    MakeTree(tree);
    const std::string treePath = tree.string();

    VolumeProbe probe(
        [treePath](const std::string& path) -> std::optional<VolumeFigures> {
            if (path == treePath) std::this_thread::sleep_for(std::chrono::milliseconds(150));
            return VolumeFigures{1'000'000'000'000, 400'000'000'000, 300'000'000'000, "Bench", path,
                                 "/dev/bench"};
        },
        VolumeProbe::Limits{});
    DiskSpacePageSeams seams;
    ScanTargetSources sources;
    sources.readMounts = [treePath] {
        return std::vector<kavo::providers::MountInfoEntry>{
            {treePath, "/dev/bench", "ext4", 8, 1, "rw"}};
    };
    sources.probe = [&probe](const std::vector<std::string>& paths,
                             std::chrono::milliseconds wait) {
        return probe.ProbeAll(paths, wait);
    };
    sources.isDirectory = [](const std::string&) { return true; };
    seams.targetSources = sources;
    seams.historyFolder = history;

    QWidget* page = CreateDiskSpacePage(nullptr, std::move(seams));
    page->resize(1200, 800);
    page->show();
    application.page = page;
    QApplication::processEvents();
    // The volume target of the tree follows Home in the list.
    if (auto* combo = page->findChild<QComboBox*>("DiskSpaceTarget")) combo->setCurrentIndex(1);

    QElapsedTimer wall;
    wall.start();
    qint64 last = 0;
    qint64 longestGap = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = wall.elapsed();
        longestGap = std::max(longestGap, now - last);
        last = now;
    });
    application.applies.clear();
    last = wall.elapsed();
    beat.start(5);
    // A warm cache scans fast, so a few runs give the median more than one update to stand on.
    for (int run = 0; run < kRuns; ++run) {
        DiskSpacePageScanCommand(page, 0);
        while (IsDiskSpaceScanRunning(page))
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    beat.stop();

    std::vector<double> applies = application.applies;
    std::sort(applies.begin(), applies.end());
    const double median = applies.empty() ? 0.0 : applies[applies.size() / 2];
    std::printf("runs=%d files=%d updates=%zu status=\"%s\"\n", kRuns, kFolders * kFilesPerFolder,
                applies.size(), DiskSpacePageStatusText(page).toUtf8().constData());
    std::printf("page: apply %.2f ms per update, longest GUI stall %lld ms\n", median,
                static_cast<long long>(std::max<qint64>(0, longestGap - 5)));
    ShutdownDiskSpacePage(page);
    delete page;
    std::error_code error;
    std::filesystem::remove_all(root, error);
    return 0;
}
