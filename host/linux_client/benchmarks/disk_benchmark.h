#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "host/linux_client/benchmarks/benchmark_widget_base.h"

namespace kavo::host::linux_client {

// The bytes the disk test may write when `available` bytes are free: what is left after the
// space kept free, at most the largest file, in whole 8 MiB blocks; none when too little is
// left.
std::optional<std::uint64_t> DiskTestBudget(std::uint64_t available,
                                            const BenchmarkParameters& parameters);

// Write and read speed of the storage behind a folder the user picks, through a hidden test
// file that never outlives the run.
class DiskBenchmarkWidget : public ThreadedBenchmarkWidget {
    Q_DECLARE_TR_FUNCTIONS(QWidget)

  public:
    // Gives the tail of the test file's name; a fresh UUID unless a test replaces it.
    using NameSource = std::function<QString()>;
    // Receives each failure report's posting instead of posting it at once.
    using FailurePoster = std::function<void(std::function<void()> post)>;

    explicit DiskBenchmarkWidget(BenchmarkHistoryStore& store, QWidget* parent = nullptr,
                                 BenchmarkParameters parameters = {});
    ~DiskBenchmarkWidget() override;

    void Start() override;
    void Cancel() override;

    const QString& Folder() const { return folder_; }
    void SetFolder(const QString& folder);
    void ChooseFolder();
    QPushButton* ChooseButton() const { return chooseButton_; }
    QLabel* FolderLabel() const { return folderLabel_; }

    // Seams for tests; both apply from the next Start.
    void SetNameSource(NameSource source);
    void SetFailurePoster(FailurePoster poster);

    void ApplyFailure(std::uint64_t runNumber, const QString& message);
    void ApplyProgress(std::uint64_t runNumber, const QString& text, double read, double write,
                       double fraction);
    void ApplyResult(std::uint64_t runNumber, double read, double write);

  private:
    void ShowIdle(const QString& status);

    QString folder_;
    QLabel* folderLabel_ = nullptr;
    QPushButton* chooseButton_ = nullptr;
    NameSource nameSource_;
    FailurePoster failurePoster_;
    std::uint64_t runNumber_ = 0;
};

}  // namespace kavo::host::linux_client
