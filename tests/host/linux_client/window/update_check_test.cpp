/*
 * Runs the window's update check against a loopback HTTPS server and records what the user would
 * be asked, told and sent to. The seams set in Window() point the checker at server_, log prompts
 * in prompts_ and browser requests in opened_, and answer them with answer_ and browser_. Checks
 * are asynchronous, so most tests start one and spin the event loop until the menu action is
 * enabled again or a prompt arrives; the last test hands a finished result to the window directly.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "host/linux_client/network/update_checker.h"
#include "tests/host/linux_client/network/https_test_server.h"
#include "tests/host/linux_client/window/window_test_access.h"

namespace kavo::host::linux_client {
namespace {

using test_support::HttpsTestServer;
using test_support::SpinUntil;

struct Prompt {
    PromptKind kind;
    QString title;
    QString text;
};

class UpdateCheckWindowTest : public testing::QuietWindowTest {
  protected:
    void SetUp() override {
        testing::QuietWindowTest::SetUp();
        // Skipping in SetUp keeps the test body from running, so a host that cannot start the
        // server reports a skip and not a failure.
        if (!server_.Running()) GTEST_SKIP() << "the loopback HTTPS server did not start";
    }

    // The lambdas read the fixture's members at each call, so answers can change between two
    // checks. Tests keep the window in a local, which is gone before those members are.
    std::unique_ptr<TaskManagerWindow> Window() {
        WindowSeams seams;
        seams.createUpdateChecker = [this](QObject* parent) {
            return new LinuxUpdateChecker(new test_support::TestCaNetworkManager, server_.Base(),
                                          8000, parent);
        };
        seams.prompt = [this](PromptKind kind, const QString& title, const QString& text) {
            prompts_.push_back({kind, title, text});
            return answer_;
        };
        seams.openUrl = [this](const QString& url) {
            opened_ << url;
            return browser_;
        };
        return MakeWindow({}, std::move(seams));
    }

    // Searches one level below the menu bar and compares the text with its mnemonic ampersand.
    // Returns null when no entry matches.
    static QAction* CheckAction(TaskManagerWindow& window) {
        for (QAction* menu : window.menuBar()->actions()) {
            if (!menu->menu()) continue;
            for (QAction* action : menu->menu()->actions()) {
                if (action->text() == QStringLiteral("Check for &Updates…")) return action;
            }
        }
        return nullptr;
    }

    // Puts the version into a small manifest at one fixed path. In these tests 1.1.1 counts as
    // current and 1.2.0 as newer; without a route the server answers 404.
    void Serve(const QString& version) {
        server_.Route("/downloads/release-linux-x86_64.json",
                      {{"body", QStringLiteral(R"({"platform":"Linux","version":"%1",)"
                                               R"("artifact":"/downloads/k.tar.gz"})")
                                    .arg(version)}});
    }

    HttpsTestServer server_;
    std::vector<Prompt> prompts_;
    QStringList opened_;
    bool answer_ = true;
    bool browser_ = true;
};

TEST_F(UpdateCheckWindowTest, AutomaticCheckStaysQuietUnlessAskedWhileRunning) {
    Serve("1.1.1");
    auto window = Window();
    QAction* action = CheckAction(*window);
    ASSERT_NE(action, nullptr);

    window->CheckForUpdates(false);
    // The action is disabled while a check runs, which makes its return to enabled the signal that
    // the check has ended.
    EXPECT_FALSE(action->isEnabled());
    ASSERT_TRUE(SpinUntil([&] { return action->isEnabled(); }));
    EXPECT_TRUE(prompts_.empty());

    window->CheckForUpdates(false);
    window->CheckForUpdates(true);  // joins the running check instead of starting another
    ASSERT_TRUE(SpinUntil([&] { return action->isEnabled(); }));
    // The running check began silently, so the prompt shows that joining it turned it into one
    // that reports.
    ASSERT_EQ(prompts_.size(), 1u);
    EXPECT_EQ(prompts_[0].text, "You are running the current release.");
    // Three calls make two requests: one for the first check and one shared by the other two.
    EXPECT_EQ(server_.Hits().size(), 2);
}

TEST_F(UpdateCheckWindowTest, NewerReleaseOffersTheDownloadPage) {
    Serve("1.2.0");
    auto window = Window();
    answer_ = false;
    // A newer release prompts even when nobody asked for the check. Answering no must open
    // nothing.
    window->CheckForUpdates(false);
    ASSERT_TRUE(SpinUntil([&] { return !prompts_.empty(); }));
    EXPECT_EQ(prompts_[0].kind, PromptKind::question);
    EXPECT_EQ(prompts_[0].text, "KAVO 1.2.0 is available.\n\nOpen the KAVO download page?");
    EXPECT_TRUE(opened_.isEmpty());

    answer_ = true;
    browser_ = false;
    // Cleared so that the count of two below covers this round alone: the question, then the
    // notice that the browser did not open.
    prompts_.clear();
    window->CheckForUpdates(true);
    ASSERT_TRUE(SpinUntil([&] { return prompts_.size() == 2; }));
    ASSERT_EQ(opened_.size(), 1);
    EXPECT_TRUE(opened_[0].contains("release-download.html?platform=Linux&version=1.2.0"));
    EXPECT_EQ(prompts_[1].title, "Open in a browser");
    EXPECT_TRUE(prompts_[1].text.endsWith(opened_[0]));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), opened_[0]);
}

TEST_F(UpdateCheckWindowTest, FailedInteractiveCheckShowsTheReason) {
    auto window = Window();
    window->CheckForUpdates(false);  // both manifests are missing
    QAction* action = CheckAction(*window);
    // The failure ends the check without a prompt; the same failure is shown below once the user
    // asks.
    ASSERT_TRUE(SpinUntil([&] { return action->isEnabled(); }));
    EXPECT_TRUE(prompts_.empty());

    window->CheckForUpdates(true);
    ASSERT_TRUE(SpinUntil([&] { return !prompts_.empty(); }));
    EXPECT_EQ(prompts_[0].title, "Software Update");
    EXPECT_TRUE(prompts_[0].text.startsWith(
        "KAVO could not check for updates.\n\nThe update server returned HTTP 404."));
}

TEST_F(UpdateCheckWindowTest, ManualCheckJoinsOneRunningCheckAndCancelsTheStartupTimer) {
    Serve("1.1.1");
    auto window = Window();
    QAction* action = CheckAction(*window);
    QTimer* startup = new QTimer(window.get());
    startup->setSingleShot(true);
    // Long enough that it cannot run out before the isActive check below, so an inactive timer
    // there must have been stopped.
    startup->start(5000);
    TaskManagerWindowTestAccess::StartupUpdateTimer(*window) = startup;

    window->CheckForUpdates(true);
    window->CheckForUpdates(true);
    EXPECT_FALSE(startup->isActive());
    EXPECT_FALSE(action->isEnabled());
    ASSERT_TRUE(SpinUntil([&] { return action->isEnabled(); }));
    EXPECT_EQ(server_.Hits().size(), 1);
    ASSERT_EQ(prompts_.size(), 1u);
}

// The download address comes from a downloaded manifest; only an https page with a host is
// ever handed to a browser.
TEST_F(UpdateCheckWindowTest, OnlyHttpsDownloadPagesWithAHostAreOpened) {
    auto window = Window();
    struct Case {
        const char* address;
        bool opens;
    };
    for (const Case c : {Case{"https://example.org/download?v=2", true},
                         Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                         Case{"http://example.org/download", false}, Case{"https:///path", false},
                         Case{"/relative/page.html", false}, Case{"", false}}) {
        opened_.clear();
        prompts_.clear();
        LinuxUpdateResult result;
        result.outcome = 2;
        result.version = QStringLiteral("9.0");
        result.downloadUrl = QString::fromUtf8(c.address);
        // Called directly, so no request is made and the prompts can be checked without spinning.
        window->UpdateCheckOutcome(result);
        // answer_ and browser_ are both true here, so an empty opened_ means the window refused
        // the address before reaching the browser seam.
        EXPECT_EQ(opened_.size(), c.opens ? 1 : 0) << c.address;
        if (c.opens) continue;
        ASSERT_EQ(prompts_.size(), 2u) << c.address;
        EXPECT_TRUE(prompts_[1].text.endsWith(QString::fromUtf8(c.address))) << c.address;
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
