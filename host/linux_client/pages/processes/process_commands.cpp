#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMessageBox>
#include <QUrl>

#include "host/linux_client/processes/process_lookup.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/window/task_manager_window.h"
#include "host/linux_client/window/window_operation_stand_ins.h"

namespace kavo::host::linux_client {
namespace {

QString MenuText(const char* text) { return QCoreApplication::translate("QObject", text); }

}  // namespace

QString BuildWebSearchUrl(const QString& prefix, const QString& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    QString encoded;
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                                byte == '_' || byte == '~';
        if (unreserved) {
            encoded += QChar(byte);
        } else {
            encoded += u'%';
            encoded += QChar(kHex[byte >> 4]);
            encoded += QChar(kHex[byte & 0xF]);
        }
    }
    return prefix + encoded;
}

const core::ProcessSnapshot* TaskManagerWindow::FindProcess(const core::ProcessKey& key) const {
    return linux_client::FindProcess(currentSnapshot_.get(), key);
}

QString TaskManagerWindow::ProcessDisplayName(const core::ProcessKey& key) const {
    return linux_client::ProcessDisplayName(currentSnapshot_.get(), key);
}

bool TaskManagerWindow::Ask(PromptKind kind, const QString& title, const QString& text) {
    if (seams_.prompt) return seams_.prompt(kind, title, text);
    if (kind == PromptKind::information) {
        ShowPlainMessageBox(this, QMessageBox::Information, title, text);
        return true;
    }
    if (kind == PromptKind::warning) {
        ShowPlainMessageBox(this, QMessageBox::Warning, title, text);
        return true;
    }
    return ShowPlainMessageBox(this, QMessageBox::Question, title, text,
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TaskManagerWindow::OpenUrl(const QUrl& url) {
    const QString text = url.toString(QUrl::FullyEncoded);
    if (seams_.openUrl) {
        seams_.openUrl(text);
        return;
    }
    OpenUrlAsInvokingUser(text);
}

std::vector<core::ProcessKey> TaskManagerWindow::SelectedProcessKeys() const {
    std::vector<core::ProcessKey> keys;
    if (!processView_ || !processView_->selectionModel()) return keys;
    for (const QModelIndex& index : processView_->selectionModel()->selectedRows(0)) {
        const auto key = processProxyModel_->ProcessKeyAt(index);
        if (!key || processModel_->IsExitedProcess(*key)) continue;
        keys.push_back(*key);
    }
    return keys;
}

bool TaskManagerWindow::ConfirmProcessAction(const std::vector<core::ProcessKey>& keys,
                                             bool force) {
    if (keys.empty()) return false;
    const QString name = keys.size() == 1 ? ProcessDisplayName(keys.front()) : QString();
    QString title;
    QString text;
    if (force) {
        title = tr("Force terminate process");
        if (keys.size() > 1)
            text = tr("Force terminate the %1 selected processes? They are not given the chance "
                      "to clean up, so unsaved data will be lost.")
                       .arg(keys.size());
        else if (!name.isEmpty())
            text = tr("Force terminate %1? It is not given the chance to clean up, so unsaved "
                      "data will be lost.")
                       .arg(name);
        else
            text =
                tr("Force terminate the selected process? It is not given the chance to "
                   "clean up, so unsaved data will be lost.");
    } else {
        title = tr("Terminate process");
        if (keys.size() > 1)
            text = tr("Terminate the %1 selected processes? Unsaved data may be lost.")
                       .arg(keys.size());
        else if (!name.isEmpty())
            text = tr("Terminate %1? Unsaved data may be lost.").arg(name);
        else
            text = tr("Terminate the selected process? Unsaved data may be lost.");
    }
    return Ask(PromptKind::question, title, text);
}

void TaskManagerWindow::ShowProcessesContextMenu(const QPoint& point) {
    if (!processView_) return;
    QModelIndex index = processView_->indexAt(point);
    if (!index.isValid()) index = processView_->currentIndex();
    const auto key = processProxyModel_->ProcessKeyAt(index);
    if (!key) return;
    auto* selection = processView_->selectionModel();
    if (!selection->isRowSelected(index.row(), index.parent())) {
        selection->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        processView_->setCurrentIndex(index);
    }
    if (processModel_->IsExitedProcess(*key)) {
        ShowExitedProcessMenu(*key, point);
        return;
    }
    const auto keys = SelectedProcessKeys();
    if (keys.empty()) return;
    std::optional<ProcessAffinityInfo> affinity;
    if (keys.size() == 1) affinity = ReadProcessAffinity(std::int32_t(keys.front().pid));
    const auto& followedKey = processModel_->FollowedProcess();
    const bool followed = followedKey && *followedKey == keys.front();

    QMenu menu(this);
    const ProcessMenuActions actions = BuildProcessMenu(
        menu, ProcessActionsAvailable(), int(keys.size()), processModel_->ShowPercents(),
        textMapState_.processTreeEnabled, textMapState_.smoothProcessCpu,
        textMapState_.showExitedProcesses, followed, affinity, false);
    const QPoint global = processView_->viewport()->mapToGlobal(point);
    QAction* chosen = seams_.execMenu ? seams_.execMenu(menu, global) : menu.exec(global);
    if (!chosen) return;
    if (!HandleProcessViewOption(chosen, actions)) RunProcessMenuAction(chosen, actions, keys);
}

ProcessMenuActions TaskManagerWindow::BuildProcessMenu(
    QMenu& menu, bool actionsAvailable, int selectedCount, bool showPercents, bool treeEnabled,
    bool smoothCpu, bool showExited, bool followed,
    const std::optional<ProcessAffinityInfo>& affinity, bool embedded) {
    ProcessMenuActions a;
    const bool single = selectedCount == 1;
    const auto add = [&menu](const char* text, bool enabled = true) {
        QAction* action = menu.addAction(MenuText(text));
        action->setEnabled(enabled);
        return action;
    };
    if (single) {
        a.details = add("Linux process details…");
        menu.addSeparator();
    }
    a.terminate =
        add(single ? "Terminate (SIGTERM)" : "Terminate selected (SIGTERM)", actionsAvailable);
    a.forceTerminate =
        add(single ? "Force terminate (SIGKILL)" : "Force terminate selected (SIGKILL)",
            actionsAvailable);
    a.endTree = add(single ? "End process tree" : "End selected process trees", actionsAvailable);
    a.forceQuitTree = add(single ? "Force quit process tree" : "Force quit selected process trees",
                          actionsAvailable);
    menu.addSeparator();
    a.suspend = add(single ? "Suspend (SIGSTOP)" : "Suspend selected (SIGSTOP)", actionsAvailable);
    a.resume = add(single ? "Resume (SIGCONT)" : "Resume selected (SIGCONT)", actionsAvailable);

    QMenu* signalMenu = menu.addMenu(MenuText("Send signal"));
    signalMenu->setEnabled(actionsAvailable);
    const auto addSignal = [&](const char* text, std::int32_t number) {
        QAction* action = signalMenu->addAction(MenuText(text));
        action->setEnabled(actionsAvailable);
        a.signalEntries.emplace_back(action, number);
    };
    addSignal("Interrupt (SIGINT)", 2);
    addSignal("Hang up (SIGHUP)", 1);
    addSignal("Terminate (SIGTERM)", 15);
    signalMenu->addSeparator();
    addSignal("Stop (SIGSTOP)", 19);
    addSignal("Continue (SIGCONT)", 18);
    a.kill = signalMenu->addAction(MenuText("Kill (SIGKILL)"));
    a.kill->setEnabled(actionsAvailable);

    QMenu* nice = menu.addMenu(MenuText("Nice priority"));
    a.niceNormal = nice->addAction(MenuText("Normal (0)"));
    a.niceLow = nice->addAction(MenuText("Low priority (10)"));
    a.niceLowest = nice->addAction(MenuText("Lowest priority (19)"));
    for (QAction* action : {a.niceNormal, a.niceLow, a.niceLowest})
        action->setEnabled(actionsAvailable);

    if (single) {
        if (!affinity) {
            menu.addAction(MenuText("Set affinity"))->setEnabled(false);
        } else if (affinity->processors.empty()) {
            QMenu* sub = menu.addMenu(MenuText("Set affinity"));
            sub->addAction(MenuText("Unavailable on systems with more than %1 processors")
                               .arg(kMaxAffinityProcessors))
                ->setEnabled(false);
        } else {
            QMenu* sub = menu.addMenu(MenuText("Set affinity"));
            sub->setEnabled(actionsAvailable);
            if (!affinity->allThreadsAgree) {
                sub->addAction(MenuText("Threads differ; showing their combined affinity"))
                    ->setEnabled(false);
                sub->addSeparator();
            }
            const bool all = std::all_of(affinity->processors.begin(), affinity->processors.end(),
                                         [](const auto& entry) { return entry.second; });
            a.allProcessors = sub->addAction(MenuText("All processors"));
            a.allProcessors->setCheckable(true);
            a.allProcessors->setChecked(all);
            a.allProcessors->setEnabled(actionsAvailable);
            sub->addSeparator();
            for (const auto& [cpu, allowed] : affinity->processors) {
                QAction* action = sub->addAction(MenuText("CPU %1").arg(cpu));
                action->setCheckable(true);
                action->setChecked(allowed);
                action->setEnabled(actionsAvailable);
                a.processorEntries.emplace_back(action, cpu);
            }
        }
    }
    menu.addSeparator();
    if (single) {
        a.createSample = add("Create process sample");
        a.openFileLocation = add("Open file location");
        a.searchOnline = add("Search online");
    }
    a.copyName = add("Copy process name");
    menu.addSeparator();
    if (embedded && !single) return a;

    if (!embedded) {
        QMenu* view = menu.addMenu(MenuText("View"));
        a.processTree = view->addAction(MenuText("Process tree"));
        a.processTree->setCheckable(true);
        a.processTree->setChecked(treeEnabled);
        a.smoothCpu = view->addAction(MenuText("Smooth CPU readings"));
        a.smoothCpu->setCheckable(true);
        a.smoothCpu->setChecked(smoothCpu);
        a.showExited = view->addAction(MenuText("Show exited processes"));
        a.showExited->setCheckable(true);
        a.showExited->setChecked(showExited);
        view->addSeparator();
        a.expandAll = view->addAction(MenuText("Expand all"));
        a.expandAll->setEnabled(treeEnabled);
        a.collapseAll = view->addAction(MenuText("Collapse all"));
        a.collapseAll->setEnabled(treeEnabled);
    }
    if (single || embedded) {
        a.follow = menu.addAction(MenuText(followed ? "Stop following" : "Follow process"));
        a.follow->setCheckable(true);
        a.follow->setChecked(followed);
    }
    if (embedded) return a;
    QMenu* values = menu.addMenu(MenuText("Resource values"));
    a.values = values->addAction(MenuText("Values"));
    a.values->setCheckable(true);
    a.values->setChecked(!showPercents);
    a.percents = values->addAction(MenuText("Percents"));
    a.percents->setCheckable(true);
    a.percents->setChecked(showPercents);
    return a;
}

bool TaskManagerWindow::HandleProcessViewOption(QAction* action, const ProcessMenuActions& a) {
    if (!action) return false;
    if (action == a.values || action == a.percents) {
        if (processModel_) processModel_->SetShowPercents(action == a.percents);
    } else if (action == a.processTree) {
        SetProcessTreeEnabled(!textMapState_.processTreeEnabled);
    } else if (action == a.smoothCpu) {
        SetSmoothProcessCpu(!textMapState_.smoothProcessCpu);
    } else if (action == a.showExited) {
        SetShowExitedProcesses(!textMapState_.showExitedProcesses);
    } else if (action == a.expandAll || action == a.collapseAll) {
        SetAllProcessRowsExpanded(action == a.expandAll);
    } else {
        return false;
    }
    return true;
}

void TaskManagerWindow::RunProcessMenuAction(QAction* action, const ProcessMenuActions& a,
                                             const std::vector<core::ProcessKey>& keys) {
    if (!action || keys.empty()) return;
    const core::ProcessKey& first = keys.front();
    if (action == a.details) {
        ShowProcessInspector(first);
        return;
    }
    if (action == a.createSample) {
        RequestProcessSample(first);
        return;
    }
    if (action == a.openFileLocation) {
        if (const auto* process = FindProcess(first))
            OpenProcessFileLocation(process->executablePath.text);
        return;
    }
    if (action == a.searchOnline) {
        if (const auto* process = FindProcess(first))
            OpenWebSearch(QString::fromStdString(process->name));
        return;
    }
    if (action == a.copyName) {
        CopyProcessNames(keys);
        return;
    }
    if (action == a.follow) {
        std::optional<core::ProcessKey> followed;
        if (processModel_) followed = processModel_->FollowedProcess();
        SetFollowedProcess(followed && *followed == first ? std::nullopt
                                                          : std::optional<core::ProcessKey>(first));
        return;
    }
    if (action == a.allProcessors) {
        SetProcessAffinity(first, std::nullopt);
        return;
    }
    for (const auto& [entry, cpu] : a.processorEntries) {
        if (action == entry) {
            SetProcessAffinity(first, cpu);
            return;
        }
    }
    RunProcessAction(action, a, keys);
}

void TaskManagerWindow::QueueForSelection(core::ActionKind kind,
                                          const std::vector<core::ProcessKey>& keys,
                                          const QString& displayText,
                                          std::optional<std::int32_t> priority,
                                          std::optional<std::int32_t> signal) {
    std::vector<core::ActionRequest> requests;
    requests.reserve(keys.size());
    for (const auto& key : keys) requests.push_back({kind, key, priority, signal});
    QueueProcessAction(std::move(requests), displayText);
}

void TaskManagerWindow::RunProcessAction(QAction* action, const ProcessMenuActions& a,
                                         const std::vector<core::ProcessKey>& keys) {
    using core::ActionKind;
    if (action == a.forceTerminate || action == a.kill) {
        if (ConfirmProcessAction(keys, true))
            QueueForSelection(ActionKind::kill, keys, tr("Force terminate"));
    } else if (action == a.terminate) {
        if (ConfirmProcessAction(keys, false))
            QueueForSelection(ActionKind::terminate, keys, tr("Terminate"));
    } else if (action == a.endTree || action == a.forceQuitTree) {
        RunProcessTreeCommand(action == a.forceQuitTree, keys);
    } else if (action == a.suspend) {
        QueueForSelection(ActionKind::suspend, keys, tr("Suspend"));
    } else if (action == a.resume) {
        QueueForSelection(ActionKind::resume, keys, tr("Resume"));
    } else if (action == a.niceNormal || action == a.niceLow || action == a.niceLowest) {
        const std::int32_t nice = action == a.niceNormal ? 0 : action == a.niceLow ? 10 : 19;
        QueueForSelection(ActionKind::priority, keys, tr("Set priority"), nice);
    } else {
        for (const auto& [entry, number] : a.signalEntries) {
            if (action == entry) {
                QueueForSelection(ActionKind::signal, keys, entry->text(), std::nullopt, number);
                return;
            }
        }
    }
}

QAction* TaskManagerWindow::RunEmbeddedProcessMenu(QMenu& menu, const core::ProcessKey& key,
                                                   const QPoint& global) {
    // The entries the caller added itself are the caller's to carry out.
    const QList<QAction*> callersEntries = menu.actions();
    const std::optional<core::ProcessKey> followedKey =
        processModel_ ? processModel_->FollowedProcess() : std::nullopt;
    const bool followed = followedKey && followedKey->pid == key.pid &&
                          followedKey->startIdentity == key.startIdentity;
    const ProcessMenuActions actions = BuildProcessMenu(
        menu, ProcessActionsAvailable(), 1, processModel_ && processModel_->ShowPercents(),
        textMapState_.processTreeEnabled, textMapState_.smoothProcessCpu,
        textMapState_.showExitedProcesses, followed, ReadProcessAffinity(std::int32_t(key.pid)),
        true);
    QAction* chosen = seams_.execMenu ? seams_.execMenu(menu, global) : menu.exec(global);
    if (!chosen) return nullptr;
    if (callersEntries.contains(chosen)) return chosen;
    RunProcessMenuAction(chosen, actions, {key});
    return nullptr;
}

void TaskManagerWindow::ShowExitedProcessMenu(const core::ProcessKey& key, const QPoint& point) {
    QMenu menu(this);
    QAction* inspect = menu.addAction(tr("Inspect"));
    menu.setDefaultAction(inspect);
    menu.addSeparator();
    QAction* open = menu.addAction(tr("Open file location"));
    QAction* search = menu.addAction(tr("Search online"));
    QAction* copy = menu.addAction(tr("Copy process name"));
    const QPoint global =
        processView_ ? processView_->viewport()->mapToGlobal(point) : mapToGlobal(point);
    QAction* chosen = seams_.execMenu ? seams_.execMenu(menu, global) : menu.exec(global);
    if (!chosen) return;
    if (chosen == inspect) {
        ShowProcessInspector(key);
        return;
    }
    if (chosen == copy) {
        CopyProcessNames({key});
        return;
    }
    const auto* process = FindProcess(key);
    if (!process) return;
    if (chosen == open) OpenProcessFileLocation(process->executablePath.text);
    if (chosen == search) OpenWebSearch(QString::fromStdString(process->name));
}

void TaskManagerWindow::OpenProcessFileLocation(const std::string& executablePath) {
    const QString path = QString::fromStdString(executablePath);
    if (path.startsWith(u'/')) {
        const qsizetype slash = path.lastIndexOf(u'/');
        const QString folder = slash == 0 ? QStringLiteral("/") : path.left(slash);
        if (QFileInfo(folder).isDir()) {
            OpenUrl(QUrl::fromLocalFile(folder));
            return;
        }
    }
    Ask(PromptKind::information, tr("Action unavailable"),
        tr("The executable path is not available for this item."));
}

void TaskManagerWindow::OpenWebSearch(const QString& text) {
    OpenUrl(
        QUrl(BuildWebSearchUrl(QString::fromLatin1(kWebSearchPrefix), text), QUrl::TolerantMode));
}

void TaskManagerWindow::CopyProcessNames(const std::vector<core::ProcessKey>& keys) {
    QStringList lines;
    for (const auto& key : keys) {
        if (const auto* process = FindProcess(key))
            lines << QStringLiteral("%1 (%2)")
                         .arg(QString::fromStdString(process->name))
                         .arg(key.pid);
    }
    if (lines.isEmpty()) return;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(lines.join(u'\n'));
}

void TaskManagerWindow::SetFollowedProcess(std::optional<core::ProcessKey> key) {
    if (!processModel_) return;
    processModel_->SetFollowedProcess(key);
    if (currentSnapshot_) RefreshProcessesPage(*currentSnapshot_);
}

}  // namespace kavo::host::linux_client
