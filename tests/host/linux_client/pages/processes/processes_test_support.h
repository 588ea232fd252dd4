#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QWindow>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/settings_file.h"
#include "host/linux_client/pages/processes/processes_page.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/window/window_test_peer.h"
#include "tests/host/linux_client/window/window_test_support.h"
#include "tests/support/sanitizer_slowdown.h"

extern char** environ;

namespace kavo::host::linux_client::testing {

// A child the test started; killed and reaped when the test ends unless reaped before.
class ChildProcess {
  public:
    explicit ChildProcess(std::vector<std::string> argv) {
        std::vector<char*> args;
        for (auto& arg : argv) args.push_back(arg.data());
        args.push_back(nullptr);
        if (::posix_spawn(&pid_, args[0], nullptr, nullptr, args.data(), environ) != 0) pid_ = 0;
    }
    ~ChildProcess() {
        if (pid_ <= 0 || reaped_) return;
        // A whole process group would reach the test itself; the child's own descendants are
        // ended by the tests that make them.
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // Waits for the child's end; its wait status, or nothing when it did not end in time.
    std::optional<int> Reap(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                reaped_ = true;
                return status;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::nullopt;
    }

  private:
    pid_t pid_ = 0;
    bool reaped_ = false;
};

// The state letter of /proc/<pid>/stat, or 0.
inline char ProcessState(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const auto close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() ? 0 : text[close + 2];
}

// Finds a menu entry by its text anywhere in the menu and its submenus.
inline QAction* FindEntry(QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text() == text) return action;
        if (action->menu()) {
            if (QAction* inner = FindEntry(*action->menu(), text)) return inner;
        }
    }
    return nullptr;
}

// Records what the window asked and answers with `answer`.
struct Prompts {
    struct Asked {
        PromptKind kind;
        QString title;
        QString text;
    };
    bool answer = true;
    std::vector<Asked> asked;
    PromptSeam Seam() {
        return [this](PromptKind kind, const QString& title, const QString& text) {
            asked.push_back({kind, title, text});
            return answer;
        };
    }
};

// A window over a temporary home, paused so only the test's own samples and F5 collect.
class ProcessesWindowTest : public TemporaryHome {
  protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        core::SettingsRecord record;
        record.updateSpeed = core::UpdateSpeed::paused;
        std::filesystem::create_directories(SettingsFolder());
        ASSERT_TRUE(core::SaveSettingsFile(SettingsFile(), record));
        // The live platform services: these tests take real samples.
        seams_.createPlatformServices = [] { return providers::CreateLinuxPlatformServices(); };
        seams_.prompt = prompts_.Seam();
        seams_.openUrl = [this](const QString& url) {
            opened_.push_back(QUrl(url, QUrl::StrictMode));
            return true;
        };
    }
    void TearDown() override { window_.reset(); }

    TaskManagerWindow& Open() {
        window_ = testing::MakeWindow(StartupOptions{}, seams_);
        window_->show();
        window_->ShowPage(2);
        // Pages refresh only while the window is on screen.
        WaitFor([this] { return window_->windowHandle() && window_->windowHandle()->isExposed(); },
                std::chrono::seconds(3));
        return *window_;
    }

    void PressF5() {
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, Qt::Key_F5, Qt::NoModifier);
            QCoreApplication::sendEvent(window_.get(), &event);
        }
    }

    // Samples until the Processes page lists `pid`; gives its key.
    std::optional<core::ProcessKey> WaitForRow(pid_t pid) {
        std::optional<core::ProcessKey> key;
        const bool listed = WaitFor(
            [&] {
                PressF5();
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                const auto& snapshot = TaskManagerWindowTestPeer::CurrentSnapshot(*window_);
                if (!snapshot) return false;
                for (const auto& process : snapshot->processes) {
                    if (process.key.pid == std::uint32_t(pid)) key = process.key;
                }
                return key && window_->Processes()->Proxy()->IndexOfProcess(*key).isValid();
            },
            std::chrono::seconds(10) * test_support::kSanitizerSlowdown);
        return listed ? key : std::nullopt;
    }

    // Samples until every key in `keys` is listed; gives them in the same order. A sanitizer
    // build's collection pass can take seconds on a busy machine, hence the scaled limit.
    bool WaitForProcesses(const std::function<bool(const core::SystemSnapshot&)>& done) {
        return WaitFor(
            [&] {
                PressF5();
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                const auto& snapshot = TaskManagerWindowTestPeer::CurrentSnapshot(*window_);
                return snapshot && done(*snapshot);
            },
            std::chrono::seconds(10) * test_support::kSanitizerSlowdown);
    }

    // Builds the process menu for `keys` as the context menu would and runs `entry`.
    void RunEntry(const std::vector<core::ProcessKey>& keys, const QString& entry) {
        QMenu menu;
        const auto actions = window_->Processes()->Menu().BuildMenu(
            menu, true, int(keys.size()), false, true, true, true, false, std::nullopt, false);
        QAction* action = FindEntry(menu, entry);
        ASSERT_NE(action, nullptr) << entry.toStdString();
        if (!window_->Processes()->Menu().HandleViewOption(action, actions))
            window_->Processes()->Menu().RunMenuAction(action, actions, keys);
    }

    void Select(const core::ProcessKey& key) {
        const QModelIndex index = window_->Processes()->Proxy()->IndexOfProcess(key);
        ASSERT_TRUE(index.isValid());
        window_->Processes()->View()->setCurrentIndex(index);
        window_->Processes()->View()->selectionModel()->select(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    WindowSeams seams_;
    Prompts prompts_;
    std::vector<QUrl> opened_;
    std::unique_ptr<TaskManagerWindow> window_;
};

}  // namespace kavo::host::linux_client::testing
