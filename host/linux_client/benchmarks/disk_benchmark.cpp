#include "host/linux_client/benchmarks/disk_benchmark.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QUuid>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stop_token>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "host/linux_client/app/user_files.h"
#include "host/linux_client/app/user_folders.h"
#include "host/linux_client/benchmarks/adaptive_gauge.h"
#include "host/linux_client/benchmarks/benchmark_history_table.h"
#include "providers/owned_fd.h"

namespace kavo::host::linux_client {

namespace {

constexpr std::uint64_t kDiskBlockBytes = 8ULL << 20;
constexpr std::size_t kDiskBufferAlignment = 4096;
constexpr std::size_t kDiskWordsPerStopCheck = 8192;
constexpr qint64 kDiskReportIntervalMs = 49;
constexpr double kDiskLeastSeconds = 0.001;

QString SystemErrorText(int error) {
    char buffer[256];
    return QString::fromLocal8Bit(::strerror_r(error, buffer, sizeof buffer));
}

double DiskRate(std::uint64_t bytes, double seconds) {
    return static_cast<double>(bytes) / std::max(seconds, kDiskLeastSeconds) / 1e6;
}

double DiskSeconds(const QElapsedTimer& clock) {
    return static_cast<double>(clock.elapsed()) / 1000.0;
}

using providers::OwnedFd;

constexpr std::string_view kDiskTestPrefix = ".kavo-disk-benchmark-";
// A folder such as a home can be large; the sweep looks no further than this.
constexpr std::size_t kDiskSweepMostEntries = 100000;

// The prefix and a UUID in its 36-character form, as the program names its test files.
bool IsDiskTestFileName(std::string_view name) {
    if (!name.starts_with(kDiskTestPrefix)) return false;
    const std::string_view uuid = name.substr(kDiskTestPrefix.size());
    if (uuid.size() != 36) return false;
    for (std::size_t i = 0; i < uuid.size(); ++i) {
        const char c = uuid[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// Removes the test files an earlier run left in `folder` when its program ended without
// cleaning up (a crash, a kill, a power loss). Only regular files of this program's name
// pattern that belong to `owner` (this run's own user) are taken, never a link, and never one
// whose lock a running copy holds. Everything goes as the user's files of this run go.
void RemoveStaleDiskTestFiles(UserFiles& files, const std::filesystem::path& folder, uid_t owner) {
    const std::optional<std::vector<std::filesystem::path>> listed =
        files.ListFiles(folder, kDiskSweepMostEntries);
    if (!listed) return;
    for (const std::filesystem::path& path : *listed) {
        if (!IsDiskTestFileName(path.filename().native())) continue;
        const OpenedUserFile file = files.OpenForReading(path, 0, false);
        struct stat opened {};
        if (!file.outcome.ok || ::fstat(file.fd.get(), &opened) != 0 || opened.st_uid != owner ||
            ::flock(file.fd.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        files.RemoveFile(path);
    }
}

// Everything one run holds, released on every way out. The test file loses its name as soon as
// it is made, so it cannot outlive the run even when the program is killed mid-run.
class DiskRunResources {
  public:
    DiskRunResources() = default;
    DiskRunResources(const DiskRunResources&) = delete;
    DiskRunResources& operator=(const DiskRunResources&) = delete;
    ~DiskRunResources() { Release(); }

    void Release() {
        // Freeing a large file's blocks happens on the last close and can take a tenth of a
        // second on a discarding file system, so that close runs apart and a Cancel that joins
        // the worker does not wait for it.
        if (fd >= 0) CloseApart(std::exchange(fd, -1));
        std::free(buffer);
        buffer = nullptr;
    }

    static void CloseApart(int descriptor) {
        try {
            std::thread([descriptor] { ::close(descriptor); }).detach();
        } catch (const std::system_error&) {
            ::close(descriptor);
        }
    }

    QByteArray name;
    int fd = -1;
    bool direct = false;
    void* buffer = nullptr;
};

// The worker's side of one run. It reads nothing of the widget; `target` only receives posts.
class DiskRun {
  public:
    DiskRun(std::stop_token stop, DiskBenchmarkWidget* target, QString folder,
            std::uint64_t runNumber, BenchmarkParameters parameters, QString nameTail,
            DiskBenchmarkWidget::FailurePoster failurePoster)
        : stop_(std::move(stop)),
          target_(target),
          folder_(std::move(folder)),
          runNumber_(runNumber),
          parameters_(parameters),
          nameTail_(std::move(nameTail)),
          failurePoster_(std::move(failurePoster)) {}

    void Run();

  private:
    bool Stopped() const { return stop_.stop_requested(); }
    // The file is gone before the failure is seen, so the page never shows a failed run whose
    // file is still there.
    void Fail(const QString& message);
    void Progress(const QString& text, double read, double write, double fraction);
    bool WritePass(std::uint64_t budget, double& writeRate, std::uint64_t& written);
    void ReadPass(double writeRate, std::uint64_t written);

    std::stop_token stop_;
    DiskBenchmarkWidget* target_;
    QString folder_;
    std::uint64_t runNumber_;
    BenchmarkParameters parameters_;
    QString nameTail_;
    DiskBenchmarkWidget::FailurePoster failurePoster_;
    DiskRunResources resources_;
};

void DiskRun::Fail(const QString& message) {
    resources_.Release();
    DiskBenchmarkWidget* target = target_;
    const std::uint64_t runNumber = runNumber_;
    auto post = [target, runNumber, message] {
        PostBenchmarkReport(
            target, [target, runNumber, message] { target->ApplyFailure(runNumber, message); });
    };
    if (failurePoster_)
        failurePoster_(post);
    else
        post();
}

void DiskRun::Progress(const QString& text, double read, double write, double fraction) {
    DiskBenchmarkWidget* target = target_;
    const std::uint64_t runNumber = runNumber_;
    PostBenchmarkReport(target,
                        [=] { target->ApplyProgress(runNumber, text, read, write, fraction); });
}

void DiskRun::Run() {
    resources_.name = QFile::encodeName(QString::fromUtf8(kDiskTestPrefix) + nameTail_);
    // The test file is made as the user's files of this run are made (in an elevated run by the
    // user-side helper, with the user's rights) and loses its name at once, so it cannot outlive
    // the run even when the program is killed mid-run. Everything else goes through its
    // descriptor.
    UserFiles& files = UserFilesInUse();
    const std::filesystem::path folder = QFile::encodeName(folder_).toStdString();
    const std::optional<UserFileStatus> folderStatus = files.Status(folder, true);
    if (!folderStatus || !S_ISDIR(folderStatus->mode)) {
        Fail(QWidget::tr("could not determine free space"));
        return;
    }
    const std::filesystem::path file = folder / resources_.name.toStdString();
    OpenedUserFile made = files.OpenForWriting(file, 0600, kOpenExclusive | kOpenReadWrite);
    if (!made.outcome.ok) {
        Fail(QWidget::tr("the benchmark file could not be created (%1)")
                 .arg(SystemErrorText(made.error != 0 ? made.error : EIO)));
        return;
    }
    files.RemoveFile(file);
    resources_.fd = made.fd.release();
    // The lock tells a sweep in another copy that the file is in use while it has its name.
    ::flock(resources_.fd, LOCK_EX | LOCK_NB);
    struct stat own {};
    if (::fstat(resources_.fd, &own) == 0) RemoveStaleDiskTestFiles(files, folder, own.st_uid);
    struct statvfs figures {};
    if (::fstatvfs(resources_.fd, &figures) != 0) {
        Fail(QWidget::tr("could not determine free space"));
        return;
    }
    const std::uint64_t available =
        static_cast<std::uint64_t>(figures.f_bavail) * static_cast<std::uint64_t>(figures.f_frsize);
    const std::optional<std::uint64_t> budget = DiskTestBudget(available, parameters_);
    if (!budget) {
        Fail(QWidget::tr("not enough free space in the selected folder"));
        return;
    }

    resources_.buffer = std::aligned_alloc(kDiskBufferAlignment, kDiskBlockBytes);
    if (resources_.buffer == nullptr) {
        Fail(QWidget::tr("out of memory"));
        return;
    }
    auto* words = static_cast<std::uint64_t*>(resources_.buffer);
    std::uint64_t x = 0x9E3779B97F4A7C15ULL;
    for (std::size_t i = 0; i < kDiskBlockBytes / sizeof(std::uint64_t); ++i) {
        if (i % kDiskWordsPerStopCheck == 0 && Stopped()) return;
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        words[i] = x;
    }
    Progress(QWidget::tr("Writing test file…"), 0, 0, 0);

    double writeRate = 0;
    std::uint64_t written = 0;
    if (!WritePass(*budget, writeRate, written)) return;
    ReadPass(writeRate, written);
}

bool DiskRun::WritePass(std::uint64_t budget, double& writeRate, std::uint64_t& written) {
    // Direct I/O keeps the page cache out of the figures where the file system allows it.
    const int flags = ::fcntl(resources_.fd, F_GETFL);
    const bool direct = flags >= 0 && ::fcntl(resources_.fd, F_SETFL, flags | O_DIRECT) == 0;
    resources_.direct = direct;

    QElapsedTimer pass;
    QElapsedTimer report;
    pass.start();
    report.start();
    const double passSeconds = parameters_.diskPassSeconds;
    for (;;) {
        if (Stopped()) return false;
        if (DiskSeconds(pass) >= passSeconds || written >= budget) break;
        const ssize_t done = ::pwrite(resources_.fd, resources_.buffer, kDiskBlockBytes,
                                      static_cast<off_t>(written));
        if (done < 0 && errno == EINTR) continue;
        if (done != static_cast<ssize_t>(kDiskBlockBytes)) {
            if (Stopped()) return false;
            Fail(QWidget::tr("writing the benchmark file failed"));
            return false;
        }
        written += kDiskBlockBytes;
        if (report.elapsed() > kDiskReportIntervalMs) {
            const double seconds = DiskSeconds(pass);
            Progress(QWidget::tr("Writing test file…"), 0, DiskRate(written, seconds),
                     std::min(seconds / passSeconds, 1.0) * 0.5);
            report.restart();
        }
    }
    if (Stopped()) return false;
    if (written == 0) {
        Fail(QWidget::tr("writing the benchmark file failed"));
        return false;
    }
    int flushed = -1;
    while ((flushed = ::fdatasync(resources_.fd)) != 0 && errno == EINTR && !Stopped()) {
    }
    if (flushed != 0) {
        if (Stopped()) return false;
        Fail(QWidget::tr("flushing the benchmark file failed"));
        return false;
    }
    if (Stopped()) return false;
    if (!direct) ::posix_fadvise(resources_.fd, 0, 0, POSIX_FADV_DONTNEED);
    writeRate = DiskRate(written, DiskSeconds(pass));
    return true;
}

void DiskRun::ReadPass(double writeRate, std::uint64_t written) {
    Progress(QWidget::tr("Reading test file…"), 0, writeRate, 0.5);
    // The file has no name to reopen: the read pass goes through the same descriptor, with
    // direct I/O where the write pass had it.
    const bool direct = resources_.direct;

    QElapsedTimer pass;
    QElapsedTimer report;
    pass.start();
    report.start();
    const double passSeconds = parameters_.diskPassSeconds;
    std::uint64_t read = 0;
    std::uint64_t offset = 0;
    for (;;) {
        if (Stopped()) return;
        if (DiskSeconds(pass) >= passSeconds) break;
        const ssize_t done =
            ::pread(resources_.fd, resources_.buffer, kDiskBlockBytes, static_cast<off_t>(offset));
        if (done < 0 && errno == EINTR) continue;
        if (done != static_cast<ssize_t>(kDiskBlockBytes)) {
            if (Stopped()) return;
            Fail(QWidget::tr("reading the benchmark file failed"));
            return;
        }
        read += kDiskBlockBytes;
        if (!direct)
            ::posix_fadvise(resources_.fd, static_cast<off_t>(offset), kDiskBlockBytes,
                            POSIX_FADV_DONTNEED);
        offset += kDiskBlockBytes;
        if (offset >= written) offset = 0;
        if (report.elapsed() > kDiskReportIntervalMs) {
            const double seconds = DiskSeconds(pass);
            Progress(QWidget::tr("Reading test file…"), DiskRate(read, seconds), writeRate,
                     0.5 + std::min(seconds / passSeconds, 1.0) * 0.5);
            report.restart();
        }
    }
    if (Stopped()) return;
    if (read == 0) {
        Fail(QWidget::tr("reading the benchmark file failed"));
        return;
    }
    const double readRate = DiskRate(read, DiskSeconds(pass));
    resources_.Release();
    DiskBenchmarkWidget* target = target_;
    const std::uint64_t runNumber = runNumber_;
    PostBenchmarkReport(target, [=] { target->ApplyResult(runNumber, readRate, writeRate); });
}

}  // namespace

std::optional<std::uint64_t> DiskTestBudget(std::uint64_t available,
                                            const BenchmarkParameters& parameters) {
    if (available <= parameters.diskKeptFree ||
        available - parameters.diskKeptFree < parameters.diskLeastTestSize)
        return std::nullopt;
    const std::uint64_t budget =
        std::min(available - parameters.diskKeptFree, parameters.diskLargestFile);
    return budget / kDiskBlockBytes * kDiskBlockBytes;
}

DiskBenchmarkWidget::DiskBenchmarkWidget(BenchmarkHistoryStore& store, QWidget* parent,
                                         BenchmarkParameters parameters)
    : ThreadedBenchmarkWidget(
          store, core::kBenchmarkDisk, QColor(26, 112, 36), {tr("Read"), tr("MB/sec"), true, 900},
          {tr("Write"), tr("MB/sec"), true, 900}, 1, QString(), parameters, parent),
      folder_(UserWritableLocation(QStandardPaths::HomeLocation)) {
    leftGauge_->setObjectName(QStringLiteral("DiskBenchmarkReadGauge"));
    rightGauge_->setObjectName(QStringLiteral("DiskBenchmarkWriteGauge"));
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("DiskBenchmarkActionRow"));
    row->setSpacing(8);
    auto* title = new QLabel(tr("Test folder:"), this);
    title->setObjectName(QStringLiteral("DiskBenchmarkFolderTitle"));
    folderLabel_ = new QLabel(folder_, this);
    folderLabel_->setObjectName(QStringLiteral("DiskBenchmarkFolderPath"));
    folderLabel_->setTextFormat(Qt::PlainText);
    folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    chooseButton_ = new QPushButton(tr("Choose…"), this);
    connect(chooseButton_, &QPushButton::clicked, this, [this] { ChooseFolder(); });
    row->addWidget(title);
    row->addWidget(folderLabel_, 1);
    row->addWidget(chooseButton_);
    row->addWidget(startButton_);
    AddStandardControls(row);
}

DiskBenchmarkWidget::~DiskBenchmarkWidget() { StopBenchmarkWorker(worker_); }

void DiskBenchmarkWidget::SetFolder(const QString& folder) {
    folder_ = folder;
    folderLabel_->setText(folder);
}

void DiskBenchmarkWidget::ChooseFolder() {
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Choose benchmark folder"),
                                                             folder_, QFileDialog::ShowDirsOnly);
    if (!chosen.isEmpty()) SetFolder(chosen);
}

void DiskBenchmarkWidget::SetNameSource(NameSource source) { nameSource_ = std::move(source); }

void DiskBenchmarkWidget::SetFailurePoster(FailurePoster poster) {
    failurePoster_ = std::move(poster);
}

void DiskBenchmarkWidget::Start() {
    StopBenchmarkWorker(worker_);
    const std::uint64_t runNumber = ++runNumber_;
    ShowRunStarting();
    running_ = true;
    chooseButton_->setEnabled(false);
    statusLabel_->setText(tr("Checking free space…"));
    const QString nameTail =
        nameSource_ ? nameSource_() : QUuid::createUuid().toString(QUuid::WithoutBraces);
    try {
        worker_ = std::jthread([this, folder = folder_, runNumber, parameters = parameters_,
                                nameTail, poster = failurePoster_](std::stop_token stop) mutable {
            DiskRun(std::move(stop), this, std::move(folder), runNumber, parameters,
                    std::move(nameTail), std::move(poster))
                .Run();
        });
    } catch (const std::exception&) {
        const QString message = tr("Disk test failed: worker could not be started");
        ShowIdle(message);
        ReportOutcome(FailedOutcome(message));
    }
}

void DiskBenchmarkWidget::Cancel() {
    if (!StopRun()) return;
    ClearReadings();
    ShowIdle(tr("Ready"));
    ReportOutcome(BenchmarkRunOutcome{});
}

void DiskBenchmarkWidget::ShowIdle(const QString& status) {
    running_ = false;
    startButton_->setText(tr("Start"));
    chooseButton_->setEnabled(true);
    statusLabel_->setText(status);
}

void DiskBenchmarkWidget::ApplyFailure(std::uint64_t runNumber, const QString& message) {
    // Applies after a Cancel too, as long as no newer run began.
    if (runNumber != runNumber_) return;
    const QString text = tr("Disk test failed: %1").arg(message);
    ShowIdle(text);
    ReportOutcome(FailedOutcome(text));
}

void DiskBenchmarkWidget::ApplyProgress(std::uint64_t runNumber, const QString& text, double read,
                                        double write, double fraction) {
    if (!running_ || runNumber != runNumber_) return;
    leftGauge_->SetReading(tr("MB/sec"), true, read, 900);
    rightGauge_->SetReading(tr("MB/sec"), true, write, 900);
    SetBenchmarkProgress(meter_, fraction);
    statusLabel_->setText(text);
}

void DiskBenchmarkWidget::ApplyResult(std::uint64_t runNumber, double read, double write) {
    if (!running_ || runNumber != runNumber_) return;
    leftGauge_->SetReading(tr("MB/sec"), true, read, 900);
    rightGauge_->SetReading(tr("MB/sec"), true, write, 900);
    SetBenchmarkProgress(meter_, 1.0);
    ShowIdle(tr("Test complete"));
    history_->RecordRun(read, write);
    ReportOutcome(CompletedOutcome(read, write));
}

}  // namespace kavo::host::linux_client
