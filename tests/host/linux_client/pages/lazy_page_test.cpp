/*
 * Drives a LazyPage around a recording page and compares the ordered log of calls that got
 * through. The log has to stay empty until the first show or an explicit EnsureBuilt; at that
 * point the wrapper builds the page and replays what it still needs, and from then on calls are
 * forwarded as they come. Stopping before any show leaves the page unbuilt even when it is shown
 * later.
 */
#include "host/linux_client/pages/lazy_page.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "host/linux_client/page_kit/surface_registry.h"

namespace kavo::host::linux_client {
namespace {

// Records what reaches the page, in order.
class RecordingPage final : public Page {
  public:
    // The log is borrowed by reference, so each test declares it before the LazyPage that owns
    // this page and it is destroyed last.
    explicit RecordingPage(std::vector<std::string>& log) : log_(log) {}
    int Index() const override { return 11; }
    const char* Name() const override { return "recording"; }
    QWidget* Build() override {
        log_.push_back("build");
        return new QWidget;
    }
    void Refresh(const core::SystemSnapshot&) override { log_.push_back("refresh"); }
    void SetCurrent(bool current) override { log_.push_back(current ? "current" : "hidden"); }
    void ApplyFilter(const QString& text) override {
        log_.push_back("filter:" + text.toStdString());
    }
    void ApplySettings() override { log_.push_back("settings"); }
    void RegisterSurfaces(SurfaceRegistry&) override { log_.push_back("surfaces"); }
    void StartWorkers() override { log_.push_back("start"); }
    void StopWorkers() override { log_.push_back("stop"); }
    void JoinWorkers() override { log_.push_back("join"); }
    void TakeSample(const PageSample&) override { log_.push_back("sample"); }
    void RefreshShown(const PageSample&) override { log_.push_back("shown"); }
    const char* FilterPlaceholder() const override { return "Filter recordings"; }
    RefreshPolicy Policy() const override { return RefreshPolicy::kOwnClock; }

  private:
    std::vector<std::string>& log_;
};

using Log = std::vector<std::string>;

TEST(LazyPage, NothingReachesThePageUntilItIsFirstShownThenItCatchesUp) {
    Log log;
    LazyPage page(std::make_unique<RecordingPage>(log));
    SurfaceRegistry surfaces;
    // The test owns the holder, which is destroyed before the page and takes its child widgets
    // with it.
    std::unique_ptr<QWidget> holder(page.Build());
    holder->setProperty("kavoSurface", QStringLiteral("panel"));
    page.RegisterSurfaces(surfaces);
    page.StartWorkers();
    // Only becoming current counts as a show, so SetCurrent(false) must not build the page either.
    page.SetCurrent(false);
    page.ApplyFilter(QStringLiteral("ext"));
    page.ApplySettings();
    page.Refresh(core::SystemSnapshot{});
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(page.Built());
    EXPECT_EQ(page.RunningWorkerCount(), 0);

    page.SetCurrent(true);
    // The registration, the filter and the worker start are replayed before the page hears that it
    // is current. The earlier hide, settings and refresh calls are dropped and leave no entry.
    EXPECT_EQ(log, (Log{"build", "surfaces", "filter:ext", "start", "current"}));
    ASSERT_EQ(holder->findChildren<QWidget*>().size(), 1);
    EXPECT_EQ(holder->findChildren<QWidget*>().front()->property("kavoSurface").toString(),
              QStringLiteral("panel"))
        << "the page's rules select on the word the page stack gave its holder";

    log.clear();
    page.SetCurrent(true);
    page.Refresh(core::SystemSnapshot{});
    page.StopWorkers();
    page.JoinWorkers();
    EXPECT_EQ(log, (Log{"current", "refresh", "stop", "join"})) << "built once, then forwarded";
}

TEST(LazyPage, APageNeverShownIsNeverBuiltNorStartedAfterShutdownBegins) {
    Log log;
    LazyPage page(std::make_unique<RecordingPage>(log));
    std::unique_ptr<QWidget> holder(page.Build());
    page.StartWorkers();
    page.StopWorkers();
    page.JoinWorkers();
    // The start requested earlier must not survive the stop, so this show neither builds the page
    // nor starts its workers.
    page.SetCurrent(true);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(page.Built());
}

// The command bar asks for the filter placeholder and the pass for the policy before the page
// is built; the samples reach the page only once it is.
TEST(LazyPage, AnswersForTheCommandBarBeforeBuildingButTakesSamplesOnlyAfter) {
    Log log;
    LazyPage page(std::make_unique<RecordingPage>(log));
    std::unique_ptr<QWidget> holder(page.Build());
    EXPECT_STREQ(page.FilterPlaceholder(), "Filter recordings");
    EXPECT_EQ(page.Policy(), RefreshPolicy::kOwnClock);
    const core::SystemSnapshot sample;
    const PageSample pass{sample, sample};
    page.TakeSample(pass);
    page.RefreshShown(pass);
    EXPECT_TRUE(log.empty());
    page.EnsureBuilt();
    page.TakeSample(pass);
    page.RefreshShown(pass);
    // EnsureBuilt logs only the build, as no surfaces, filter or start were given to replay. The
    // two sample calls made before it are not queued.
    EXPECT_EQ(log, (Log{"build", "sample", "shown"}));
}

}  // namespace
}  // namespace kavo::host::linux_client
