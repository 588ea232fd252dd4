#include "host/linux_client/window/self_test/self_test_run.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>
#include <atomic>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/settings_file.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/window/modes/window_modes.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/support/context_tagging_translator.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/window/window_test_support.h"
#include "tests/support/sanitizer_slowdown.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client {
namespace {

using testing::TemporaryHome;
using testing::WaitFor;

// ---- PollUntil ----

struct PollCase {
    const char* name;
    int holdsAfterChecks;  // the condition holds from this check on; -1 never
    std::int64_t budgetMs;
    bool succeeds;
    int checks;
};

TEST(SelfTestPollUntilTest, SucceedsAtOnceAfterStepsOrTimesOut) {
    const PollCase cases[] = {
        {"at once", 1, 4000, true, 1},
        {"after three 50 ms steps", 4, 4000, true, 4},
        {"time-out after the budget", -1, 200, false, 5},
        {"no budget left checks once", -1, 0, false, 1},
    };
    for (const PollCase& c : cases) {
        SCOPED_TRACE(c.name);
        QObject context;
        int checks = 0;
        int successes = 0;
        int timeouts = 0;
        QElapsedTimer clock;
        clock.start();
        PollUntil(
            &context, [&] { return ++checks == c.holdsAfterChecks; }, [&] { ++successes; },
            [&] { ++timeouts; }, c.budgetMs);
        ASSERT_TRUE(WaitFor([&] { return successes + timeouts > 0; }));
        EXPECT_EQ(successes, c.succeeds ? 1 : 0);
        EXPECT_EQ(timeouts, c.succeeds ? 0 : 1);
        EXPECT_EQ(checks, c.checks);
        // Each step waits its 50 ms (less a timer's slack).
        EXPECT_GE(clock.elapsed(), 45 * (c.checks - 1));
    }
}

TEST(SelfTestPollUntilTest, StopsWithItsContext) {
    int checks = 0;
    {
        QObject context;
        PollUntil(
            &context, [&] { return ++checks > 100; }, [] {}, [] {}, 4000);
    }
    WaitFor([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(checks, 1);
}

// ---- The run in this process ----

// ---- The window's links ----

using SelfTestLinksTest = TemporaryHome;

// An unset link would throw only once the walk reached the probe that needs it, and a link to
// a copy would let the probes' changes miss the window.
TEST_F(SelfTestLinksTest, TheWindowSetsEveryLinkToItsOwnParts) {
    const std::unique_ptr<TaskManagerWindow> window = testing::MakeWindow();
    const SelfTestLinks& links = window->Modes().SelfTestParts();
    ASSERT_TRUE(links.pages && links.rail && links.commandBar && links.status && links.menus &&
                links.colorsPanel && links.desktop && links.textMap && links.timeline &&
                links.visitedPages);
    EXPECT_TRUE(links.pageStack && links.currentSnapshot && links.displayedSnapshot &&
                links.requestImmediateSample && links.stopStartupUpdateCheck &&
                links.holdSettingsWrites && links.applyPopoutMode && links.updateGraphScrollClock &&
                links.buildColorsPanel && links.rebuildDeviceList);

    ASSERT_NE(links.pageStack(), nullptr);
    EXPECT_EQ(links.pageStack()->count(), kPageCount);
    EXPECT_EQ(links.pages->summary, window->Summary());
    EXPECT_EQ(links.commandBar->processViewButton, window->ProcessViewButton());
    (*links.visitedPages)[kUsersPage] = false;
    window->ShowPage(kUsersPage);
    EXPECT_TRUE((*links.visitedPages)[kUsersPage]);
    EXPECT_EQ(links.pageStack()->currentIndex(), kUsersPage);
    // Without platform services no sample ever arrived.
    EXPECT_EQ(links.currentSnapshot(), nullptr);
    links.requestImmediateSample();
    links.stopStartupUpdateCheck();
    links.applyPopoutMode();
}

// Runs the self-test on a window built here; its exit status and standard error.
struct RunOutcome {
    int status = -1;
    std::string errors;
    qint64 elapsedMs = 0;
};

RunOutcome RunSelfTest(WindowSeams seams = {},
                       const std::function<void(TaskManagerWindow&)>& prepare = {}) {
    RunOutcome outcome;
    const bool quitOnClose = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    {
        TaskManagerWindow window(nullptr, StartupOptions{}, std::move(seams));
        window.show();
        if (prepare) prepare(window);
        ::testing::internal::CaptureStderr();
        QElapsedTimer clock;
        clock.start();
        window.BeginSelfTest();
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(60'000 * test_support::kSanitizerSlowdown);
        outcome.status = QApplication::exec();
        outcome.elapsedMs = clock.elapsed();
        outcome.errors = ::testing::internal::GetCapturedStderr();
    }
    QApplication::setQuitOnLastWindowClosed(quitOnClose);
    return outcome;
}

// Installs the English catalogue for the life of the object, as the program does at start.
class EnglishCatalogue {
  public:
    EnglishCatalogue() {
        loaded_ = translator_.load(QLocale(QStringLiteral("en")), QStringLiteral("kavo"),
                                   QStringLiteral("_"), QStringLiteral(":/i18n"));
        if (loaded_) QCoreApplication::installTranslator(&translator_);
    }
    ~EnglishCatalogue() { QCoreApplication::removeTranslator(&translator_); }
    bool Loaded() const { return loaded_; }

  private:
    QTranslator translator_;
    bool loaded_ = false;
};

// Stands in for a catalogue of another language: every text comes back marked with the
// capitals of its context ("QMW:" for QMainWindow), so a probe that looks a text up in another
// context than the window shows it in no longer finds it. The mark is kept short so the
// window's menus still fit the screen. Plural texts lose their "(s)", as a real catalogue's
// forms do.
QString MarkWithContextCapitals(const QString& context, QString text, int n) {
    QString mark;
    for (const QChar c : context)
        if (c.isUpper()) mark += c;
    if (n >= 0) text.remove(QStringLiteral("(s)"));
    return mark + u':' + text;
}

using SelfTestLiveTest = TemporaryHome;

TEST_F(SelfTestLiveTest, UnreadableViewMenuFailsTheAppearanceProbesWithTheirNotes) {
    EnglishCatalogue catalogue;
    ASSERT_TRUE(catalogue.Loaded());
    const RunOutcome outcome = RunSelfTest({}, [](TaskManagerWindow& window) {
        for (QMenu* menu : window.menuBar()->findChildren<QMenu*>())
            menu->setStyleSheet(QStringLiteral(
                "QMenu { background: transparent; color: transparent; border: none; }"
                "QMenu::item { background: transparent; color: transparent; }"
                "QMenu::item:selected { background: transparent; color: transparent; }"));
    });
    EXPECT_EQ(outcome.status, 2) << outcome.errors;
    EXPECT_NE(outcome.errors.find("self-test note: the View menu is unreadable with theme system "
                                  "in display mode color\n"),
              std::string::npos)
        << outcome.errors;
    EXPECT_NE(outcome.errors.find("self-test note: high contrast did not follow the themed "
                                  "desktop\n"),
              std::string::npos)
        << outcome.errors;
    EXPECT_NE(
        outcome.errors.find("self-test FAILED: menus paint a readable ground under every theme\n"),
        std::string::npos)
        << outcome.errors;
    EXPECT_EQ(outcome.errors.find("No translation catalogue was installed"), std::string::npos);
}

TEST_F(SelfTestLiveTest, WithoutTheEnglishCatalogueTheRunFails) {
    const RunOutcome outcome = RunSelfTest();
    EXPECT_EQ(outcome.status, 2) << outcome.errors;
    EXPECT_NE(outcome.errors.find("No translation catalogue was installed\n"), std::string::npos)
        << outcome.errors;
}

TEST_F(SelfTestLiveTest, ProbesFindTheWindowsTextsInAnotherLanguage) {
    const test::ContextTaggingTranslator catalogue(MarkWithContextCapitals);
    const RunOutcome outcome = RunSelfTest();
    for (const char* line :
         {"command bar state", "View ends with Display Color then Popout",
          "menus paint a readable ground under every theme",
          "the benchmark categories are the scored three, then Internet, then the score",
          "Energy and Thermals are built, placed and in their own units",
          "a finished disk scan reaches the page"}) {
        EXPECT_EQ(outcome.errors.find(std::string("self-test FAILED: ") + line + "\n"),
                  std::string::npos)
            << outcome.errors;
    }
    EXPECT_EQ(outcome.errors.find("No translation catalogue was installed"), std::string::npos);
}

// Real snapshots with their process list emptied.
class ProcesslessServices final : public providers::PlatformServices, public core::ISnapshotSource {
  public:
    ProcesslessServices() : real_(providers::CreateLinuxPlatformServices()) {}
    core::ISnapshotSource& SnapshotSource() override { return *this; }
    core::IProcessResolver& ProcessResolver() override { return real_->ProcessResolver(); }
    core::IActionBackend& ActionBackend() override { return real_->ActionBackend(); }
    providers::CapabilityMap DescribeCapabilities() const override {
        return real_->DescribeCapabilities();
    }
    providers::ProcessDetails ReadProcessDetails(const core::ProcessKey& key) const override {
        return real_->ReadProcessDetails(key);
    }
    void RequestInstalledAppsRefresh() override {}
    std::shared_ptr<core::SystemSnapshot> Collect(const core::SampleRequest& request) override {
        std::shared_ptr<core::SystemSnapshot> snapshot = real_->SnapshotSource().Collect(request);
        if (snapshot) {
            snapshot->processes.clear();
            snapshot->recentlyExited.clear();
            for (core::SessionSnapshot& session : snapshot->sessions) session.members.clear();
        }
        return snapshot;
    }
    void ResetBaselines() override { real_->SnapshotSource().ResetBaselines(); }

  private:
    std::unique_ptr<providers::PlatformServices> real_;
};

TEST_F(SelfTestLiveTest, SnapshotsWithoutProcessesGiveTheLongProcessLineAfterTheWait) {
    EnglishCatalogue catalogue;
    WindowSeams seams;
    seams.createPlatformServices = [] { return std::make_unique<ProcesslessServices>(); };
    const RunOutcome outcome = RunSelfTest(std::move(seams));
    EXPECT_EQ(outcome.status, 2) << outcome.errors;
    EXPECT_NE(outcome.errors.find(
                  "self-test FAILED: the process checkpoint never got a model built from a live "
                  "snapshot, so its four checks did not run. projection recorded: "),
              std::string::npos)
        << outcome.errors;
    EXPECT_NE(outcome.errors.find(". This is not a projection mismatch.\n"), std::string::npos);
    EXPECT_EQ(outcome.errors.find("self-test FAILED: process projection matches snapshot"),
              std::string::npos);
    // 2250 ms plus the 4000 ms wait, then the evaluation.
    EXPECT_GE(outcome.elapsedMs, 6250);
}

// ---- The real program ----

// Every line the run may print, as patterns.
bool IsRunLine(const QString& line) {
    static const QRegularExpression kLine(QStringLiteral(
        "^(self-test note: .*|surface presence: .*|Disk benchmark layout: .*|"
        "Summary footer tile .*|Summary keyboard: .*|Visual frame rate controls/timers failed|"
        "No translation catalogue was installed|self-test FAILED: .*|"
        // A busy machine can make a collection pass outlast its cadence; the program says so.
        "kavo: sampling cadence overrun .*)$"));
    return kLine.match(line).hasMatch();
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The settings text with the stored window geometry blanked.
std::string WithoutGeometry(std::string text) {
    static const QRegularExpression kGeometry(
        QStringLiteral("(\"mainWindowGeometry\"\\s*:\\s*)\"[^\"]*\""));
    return QString::fromStdString(text).replace(kGeometry, QStringLiteral("\\1\"\"")).toStdString();
}

// Runs the program with --self-test in `home`; its exit status, standard error and wall time.
struct ProgramRun {
    int status = -1;
    QString errors;
    qint64 wallMs = 0;
};

ProgramRun RunProgramSelfTest(const std::filesystem::path& home) {
    ProgramRun run;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const auto path = [&home](const char* sub) {
        return QString::fromStdString((home / sub).string());
    };
    environment.insert(QStringLiteral("HOME"), path(""));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The offscreen platform's own warnings are not lines of the run.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.warning=false"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.remove(QStringLiteral("LC_ALL"));
    program.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    program.start(QStringLiteral(KAVO_TASK_MANAGER_BINARY), {QStringLiteral("--self-test")});
    // Only a hung run reaches this limit; the run's own waits end it long before.
    const int limitMs = 90'000 * test_support::kSanitizerSlowdown;
    if (!program.waitForStarted(10'000) || !program.waitForFinished(limitMs)) {
        program.kill();
        program.waitForFinished(5'000);
        return run;
    }
    run.wallMs = clock.elapsed();
    run.errors = QString::fromUtf8(program.readAllStandardError());
    run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    return run;
}

// Every file of the user's configuration and data folders with its bytes, the settings file's
// stored window geometry blanked.
std::map<std::string, std::string> UserFiles(const std::filesystem::path& home) {
    std::map<std::string, std::string> files;
    for (const char* folder : {"config", "data"}) {
        std::error_code error;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(home / folder, error)) {
            if (!entry.is_regular_file()) continue;
            const std::string name = entry.path().lexically_relative(home).string();
            std::string bytes = ReadBytes(entry.path());
            if (entry.path().filename() == "settings.json") bytes = WithoutGeometry(bytes);
            files.emplace(name, std::move(bytes));
        }
    }
    return files;
}

std::vector<std::string> Names(const std::map<std::string, std::string>& files) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files) names.push_back(name);
    return names;
}

// The program's settings folder and a private runtime folder in `home`; the settings folder.
std::filesystem::path PrepareHome(const std::filesystem::path& home) {
    const std::filesystem::path folder = home / "config/KAVO/Task Manager KAVO";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(home / "runtime");
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
    return folder;
}

TEST(SelfTestProgramLiveTest, FullRunPassesPrintsOnlyItsLinesAndPutsTheUsersFilesBack) {
    test_support::ScratchDir home;
    PrepareHome(home.path());

    // Neither run writes settings of its own, and the second must leave the Disk Space history
    // and every other file of the user's as found.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const std::map<std::string, std::string> before = UserFiles(home.path());
        const ProgramRun run = RunProgramSelfTest(home.path());
        std::printf("self-test wall time: %lld ms\n", static_cast<long long>(run.wallMs));
        EXPECT_EQ(run.status, 0) << run.errors.toStdString();
        for (const QString& line : run.errors.split(u'\n', Qt::SkipEmptyParts))
            EXPECT_TRUE(IsRunLine(line)) << line.toStdString();
        const std::map<std::string, std::string> after = UserFiles(home.path());
        if (round == 0) {
            // Not even the first run keeps a scan of its own.
            for (const std::string& name : Names(after))
                EXPECT_EQ(name.find("DiskScans/"), std::string::npos) << name;
        } else {
            EXPECT_EQ(Names(after), Names(before));
            EXPECT_TRUE(after == before);
        }
    }
}

// A user's own settings: a window saved 1400 px wide and a floating popout far from the corner
// the run's probes move it through. The run passes there too and writes nothing of its own.
TEST(SelfTestProgramLiveTest, ARunOverAFloatingPopoutLeavesTheSettingsFileByteForByte) {
    test_support::ScratchDir home;
    const std::filesystem::path folder = PrepareHome(home.path());
    QWidget saved;
    saved.resize(1400, 820);
    core::SettingsRecord record;
    // A profile the program has started on before: the disk lights' first start is behind it.
    record.extraStrings = {{"diskLights.colors", ""},
                           {"diskLights.durationMs", "35"},
                           {"diskLights.initialized", "true"},
                           {"diskLights.monitored", ""},
                           {"diskLights.order", ""}};
    record.extraStrings["popoutMode"] = "normal";
    record.extraStrings["popoutPosition"] = "1600,600";
    record.extraStrings["mainWindowGeometry"] = saved.saveGeometry().toBase64().toStdString();
    ASSERT_TRUE(core::SaveSettingsFile(folder / "settings.json", record));
    const std::string before = ReadBytes(folder / "settings.json");

    const ProgramRun run = RunProgramSelfTest(home.path());
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_EQ(ReadBytes(folder / "settings.json"), before);
}

}  // namespace
}  // namespace kavo::host::linux_client
