#pragma once

#include <QString>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "host/linux_client/page_kit/prompt.h"
#include "providers/os/kernel_modules.h"

class QAction;
class QMenu;
class QPoint;

namespace kavo::host::linux_client {

// What the Drivers page reaches outside itself; every empty member means the real one.
struct DriversSeams {
    // Put before /proc, /sys and /lib/modules, so a test reads a tree of its own.
    std::string root;
    // The running kernel's release (uname()).
    std::function<std::string()> kernelRelease;
    // One collection (CollectKernelModules).
    std::function<std::optional<providers::ModuleInventory>(
        const providers::ModulePaths&, std::size_t limit, const std::stop_token&)>
        collect;
    // Starts the collector thread (a std::jthread); throws when it cannot.
    std::function<std::jthread(std::function<void(std::stop_token)>)> startThread;
    // The "Action unavailable" message (an information box on the page).
    PromptSeam ask;
    // Runs the table's context menu and gives the chosen entry (QMenu::exec).
    std::function<QAction*(QMenu&, const QPoint&)> execMenu;
    // Shows a module file in the file manager (RevealInFileManager).
    std::function<void(const QString&)> reveal;
};

// The Drivers page: every kernel module of the running machine with totals, a filter, a
// sortable table and a details pane. The kernel's lists are read on a collector thread of the
// page's own, only while the page is current.
class DriversWidget final : public QWidget {
  public:
    explicit DriversWidget(QWidget* parent = nullptr);
    explicit DriversWidget(DriversSeams seams, QWidget* parent = nullptr);
    ~DriversWidget() override;

    // Told on every page switch; the current page collects at once and every 30 s.
    void SetPageActive(bool active);
    // The Refresh command: a new collection while the page is current.
    void Refresh();
    // The shared filter box, current page or not.
    void SetFilterText(const QString& text);
    // Stops and joins the collector; the rows stay shown.
    void Shutdown();
    // Shutdown in two steps, so the window can stop every thread before it joins any.
    void StopCollector();
    void JoinCollector();
    bool CollectorRunning() const;

    struct Impl;

  private:
    friend struct DriversWidgetTestPeer;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kavo::host::linux_client
