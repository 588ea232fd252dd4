/*
 * Carries the process table's context menus from click to command. ShowContextMenu settles which
 * rows are meant, BuildMenu fills the menu and returns its actions, and the chosen one is offered
 * to HandleViewOption, then to RunMenuAction, which passes what it does not recognise to
 * RunProcessAction. Embedded and exited rows have entry points of their own that share the same
 * helpers. Signal and priority commands become requests that QueueForSelection hands to the page's
 * links, some only after ConfirmAction has asked the user. Actions are told apart by pointer, so a
 * menu must live until its choice has been handled.
 */
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QUrl>

#include "host/linux_client/pages/processes/processes_page.h"

namespace kavo::host::linux_client {
// Appends the text to the prefix with every UTF-8 byte outside letters, digits and "-._~" written
// as % and two hex digits. "C# é" becomes "C%23%20%C3%A9", so a # or & in a process name cannot
// start a fragment or another query parameter. The prefix is taken as it is and must already be
// valid in a URL.
QString BuildWebSearchUrl(const QString& prefix, const QString& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    QString encoded;
    for (const char c : text.toUtf8()) {
        // Plain char may be signed. Without the cast a byte such as 0xC3 would be negative, and
        // the shift below would index outside kHex.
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

// Gives the live processes among the selected rows, in the order the selection model reports them.
// Rows without a process key and exited processes are skipped, so the result can be empty while
// rows are selected, and callers must check for that.
std::vector<core::ProcessKey> ProcessesPage::SelectedKeys() const {
    std::vector<core::ProcessKey> keys;
    if (!view_ || !view_->selectionModel()) return keys;
    for (const QModelIndex& index : view_->selectionModel()->selectedRows(0)) {
        const auto key = proxy_->ProcessKeyAt(index);
        if (!key || model_->IsExitedProcess(*key)) continue;
        keys.push_back(*key);
    }
    return keys;
}

// The name alone can stand for several processes, and the one meant may belong to another user:
// the question says which process and, when it is not the caller's, whose.
QString ProcessMenu::ConfirmationTarget(const core::ProcessKey& key) const {
    const QString name = page_.DisplayName(key);
    // An empty name is handed back unchanged; ConfirmAction takes it as the cue for its wording
    // without a name.
    if (name.isEmpty()) return name;
    const QString pid = QString::number(key.pid);
    const core::ProcessSnapshot* process = page_.Find(key);
    // The account stays empty when the process is no longer found, or when its name is blank or
    // its status says it carries no value.
    const QString user =
        process && !process->userName.text.empty() && core::CarriesValue(process->userName.status)
            ? QString::fromStdString(process->userName.text)
            : QString();
    // An account that is not known is left out just like the caller's own. The arguments go in
    // through one arg call, which substitutes in a single pass, so a process name that itself
    // contains "%2" is shown as it is.
    if (!user.isEmpty() && user != page_.CallerUserName())
        //: %1 process name, %2 process id, %3 the account the process runs as
        return QMainWindow::tr("%1 (PID %2, user %3)").arg(name, pid, user);
    //: %1 process name, %2 process id
    return QMainWindow::tr("%1 (PID %2)").arg(name, pid);
}

// Returns true only when there is something to act on and the user agreed. The target is described
// for a single process; for several the question gives the count.
bool ProcessMenu::ConfirmAction(const std::vector<core::ProcessKey>& keys, bool force) {
    if (keys.empty()) return false;
    const QString name = keys.size() == 1 ? ConfirmationTarget(keys.front()) : QString();
    QString title;
    QString text;
    if (force) {
        title = QMainWindow::tr("Force terminate process");
        // The count passed to tr replaces %n and also lets a translation choose the right plural
        // form.
        if (keys.size() > 1)
            text = QMainWindow::tr(
                "Force terminate the %n selected processes? They are not given the chance "
                "to clean up, so unsaved data will be lost.",
                nullptr, int(keys.size()));
        else if (!name.isEmpty())
            text = QMainWindow::tr(
                       "Force terminate %1? It is not given the chance to clean up, so unsaved "
                       "data will be lost.")
                       .arg(name);
        else
            text = QMainWindow::tr(
                "Force terminate the selected process? It is not given the chance to "
                "clean up, so unsaved data will be lost.");
    } else {
        title = QMainWindow::tr("Terminate process");
        if (keys.size() > 1)
            text = QMainWindow::tr("Terminate the %n selected processes? Unsaved data may be lost.",
                                   nullptr, int(keys.size()));
        else if (!name.isEmpty())
            text = QMainWindow::tr("Terminate %1? Unsaved data may be lost.").arg(name);
        else
            text = QMainWindow::tr("Terminate the selected process? Unsaved data may be lost.");
    }
    return page_.Ask(PromptKind::question, title, text);
}

// Opens the menu for the row under the point, given in viewport coordinates. The order matters:
// the selection is settled first, then exited rows branch off, and only then are the keys read
// that the commands will act on.
void ProcessMenu::ShowContextMenu(const QPoint& point) {
    if (!page_.view_) return;
    QModelIndex index = page_.view_->indexAt(point);
    // A point on no row falls back to the current row; if that has no process key either, no menu
    // opens.
    if (!index.isValid()) index = page_.view_->currentIndex();
    const auto key = page_.proxy_->ProcessKeyAt(index);
    if (!key) return;
    auto* selection = page_.view_->selectionModel();
    // A click inside the selection keeps it, so the menu acts on all the selected rows. A click
    // outside replaces it: with rows 2 and 3 selected, a click on row 7 leaves only row 7.
    if (!selection->isRowSelected(index.row(), index.parent())) {
        selection->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        page_.view_->setCurrentIndex(index);
    }
    // This must come before SelectedKeys, which drops exited processes: a lone exited row would
    // give an empty list and no menu at all.
    if (page_.model_->IsExitedProcess(*key)) {
        ShowExitedMenu(*key, point);
        return;
    }
    // The keys are copied before the menu opens, so a selection that changes while it is open does
    // not change what the command acts on.
    const auto keys = page_.SelectedKeys();
    if (keys.empty()) return;
    std::optional<ProcessAffinityInfo> affinity;
    // BuildMenu offers affinity for one process only, so it is not read for several.
    if (keys.size() == 1) affinity = ReadProcessAffinity(std::int32_t(keys.front().pid));
    const auto& followedKey = page_.model_->FollowedProcess();
    const bool followed = followedKey && *followedKey == keys.front();

    QMenu menu(page_.context_.dialogParent);
    const ProcessMenuActions actions =
        BuildMenu(menu, page_.ActionsAvailable(), int(keys.size()), page_.model_->ShowPercents(),
                  page_.Flags().processTreeEnabled, page_.Flags().smoothProcessCpu,
                  page_.Flags().showExitedProcesses, followed, affinity, false);
    const QPoint global = page_.view_->viewport()->mapToGlobal(point);
    QAction* chosen = page_.ExecMenu(menu, global);
    if (!chosen) return;
    // View options concern the table, not the selected processes, so they are tried first; only an
    // action that is not one of them reaches the process commands.
    if (!HandleViewOption(chosen, actions)) RunMenuAction(chosen, actions, keys);
}

// Adds the entries to the menu and returns the actions the handlers later compare with the chosen
// one. Process commands are shown but disabled when actions are not available, while copying,
// searching and the view options stay usable. An embedded menu leaves out the View and Resource
// values submenus, which act on the whole table.
ProcessMenuActions ProcessMenu::BuildMenu(QMenu& menu, bool actionsAvailable, int selectedCount,
                                          bool showPercents, bool treeEnabled, bool smoothCpu,
                                          bool showExited, bool followed,
                                          const std::optional<ProcessAffinityInfo>& affinity,
                                          bool embedded) {
    ProcessMenuActions a;
    const bool single = selectedCount == 1;
    const auto add = [&menu](const QString& text, bool enabled = true) {
        QAction* action = menu.addAction(text);
        action->setEnabled(enabled);
        return action;
    };
    if (single) {
        a.details = add(QObject::tr("Linux process details…"));
        menu.addSeparator();
    }
    a.terminate = add(
        single ? QObject::tr("Terminate (SIGTERM)") : QObject::tr("Terminate selected (SIGTERM)"),
        actionsAvailable);
    a.forceTerminate = add(single ? QObject::tr("Force terminate (SIGKILL)")
                                  : QObject::tr("Force terminate selected (SIGKILL)"),
                           actionsAvailable);
    a.endTree =
        add(single ? QObject::tr("End process tree") : QObject::tr("End selected process trees"),
            actionsAvailable);
    a.forceQuitTree = add(single ? QObject::tr("Force quit process tree")
                                 : QObject::tr("Force quit selected process trees"),
                          actionsAvailable);
    menu.addSeparator();
    a.suspend =
        add(single ? QObject::tr("Suspend (SIGSTOP)") : QObject::tr("Suspend selected (SIGSTOP)"),
            actionsAvailable);
    a.resume =
        add(single ? QObject::tr("Resume (SIGCONT)") : QObject::tr("Resume selected (SIGCONT)"),
            actionsAvailable);

    QMenu* signalMenu = menu.addMenu(QObject::tr("Send signal"));
    signalMenu->setEnabled(actionsAvailable);
    // The number is stored beside its action, so RunProcessAction can find the signal without
    // reading the menu text, and a new signal needs only another call here.
    const auto addSignal = [&](const QString& text, std::int32_t number) {
        QAction* action = signalMenu->addAction(text);
        action->setEnabled(actionsAvailable);
        a.signalEntries.emplace_back(action, number);
    };
    // These are the Linux signal numbers on x86 and ARM; some other architectures number stop and
    // continue differently.
    addSignal(QObject::tr("Interrupt (SIGINT)"), 2);
    addSignal(QObject::tr("Hang up (SIGHUP)"), 1);
    addSignal(QObject::tr("Terminate (SIGTERM)"), 15);
    signalMenu->addSeparator();
    addSignal(QObject::tr("Stop (SIGSTOP)"), 19);
    addSignal(QObject::tr("Continue (SIGCONT)"), 18);
    // Kill is kept out of signalEntries on purpose of its handling: RunProcessAction treats it
    // like Force terminate and asks first, while the entries in that list are queued without a
    // question.
    a.kill = signalMenu->addAction(QObject::tr("Kill (SIGKILL)"));
    a.kill->setEnabled(actionsAvailable);

    QMenu* nice = menu.addMenu(QObject::tr("Nice priority"));
    a.niceNormal = nice->addAction(QObject::tr("Normal (0)"));
    a.niceLow = nice->addAction(QObject::tr("Low priority (10)"));
    a.niceLowest = nice->addAction(QObject::tr("Lowest priority (19)"));
    for (QAction* action : {a.niceNormal, a.niceLow, a.niceLowest})
        action->setEnabled(actionsAvailable);

    if (single) {
        // Three cases: without a reading the entry is a disabled line, an empty processor list
        // means more processors than the menu supports, and otherwise there is one checkable entry
        // for each processor.
        if (!affinity) {
            menu.addAction(QObject::tr("Set affinity"))->setEnabled(false);
        } else if (affinity->processors.empty()) {
            QMenu* sub = menu.addMenu(QObject::tr("Set affinity"));
            sub->addAction(QObject::tr("Unavailable on systems with more than %1 processors")
                               .arg(kMaxAffinityProcessors))
                ->setEnabled(false);
        } else {
            QMenu* sub = menu.addMenu(QObject::tr("Set affinity"));
            sub->setEnabled(actionsAvailable);
            if (!affinity->allThreadsAgree) {
                sub->addAction(QObject::tr("Threads differ; showing their combined affinity"))
                    ->setEnabled(false);
                sub->addSeparator();
            }
            // Ticked only when every processor is allowed: with CPU 0 to 2 allowed and CPU 3 not,
            // "All processors" stays unticked.
            const bool all = std::all_of(affinity->processors.begin(), affinity->processors.end(),
                                         [](const auto& entry) { return entry.second; });
            a.allProcessors = sub->addAction(QObject::tr("All processors"));
            a.allProcessors->setCheckable(true);
            a.allProcessors->setChecked(all);
            a.allProcessors->setEnabled(actionsAvailable);
            sub->addSeparator();
            for (const auto& [cpu, allowed] : affinity->processors) {
                QAction* action = sub->addAction(QObject::tr("CPU %1").arg(cpu));
                action->setCheckable(true);
                action->setChecked(allowed);
                action->setEnabled(actionsAvailable);
                // Keeps the processor number with its action; RunMenuAction passes that number to
                // SetAffinity, not the state of the tick.
                a.processorEntries.emplace_back(action, cpu);
            }
        }
    }
    menu.addSeparator();
    if (single) {
        a.createSample = add(QObject::tr("Create process sample"));
        a.openFileLocation = add(QObject::tr("Open file location"));
        a.searchOnline = add(QObject::tr("Search online"));
    }
    a.copyName = add(QObject::tr("Copy process name"));
    menu.addSeparator();
    if (embedded && !single) return a;

    if (!embedded) {
        QMenu* view = menu.addMenu(QObject::tr("View"));
        a.processTree = view->addAction(QObject::tr("Process tree"));
        a.processTree->setCheckable(true);
        a.processTree->setChecked(treeEnabled);
        a.smoothCpu = view->addAction(QObject::tr("Smooth CPU readings"));
        a.smoothCpu->setCheckable(true);
        a.smoothCpu->setChecked(smoothCpu);
        a.showExited = view->addAction(QObject::tr("Show exited processes"));
        a.showExited->setCheckable(true);
        a.showExited->setChecked(showExited);
        view->addSeparator();
        a.expandAll = view->addAction(QObject::tr("Expand all"));
        // Expanding and collapsing mean something only in tree mode; SetAllRowsExpanded also
        // returns early outside it.
        a.expandAll->setEnabled(treeEnabled);
        a.collapseAll = view->addAction(QObject::tr("Collapse all"));
        a.collapseAll->setEnabled(treeEnabled);
    }
    // An embedded menu for several rows has already returned above, so in effect this entry
    // appears only for a single process.
    if (single || embedded) {
        a.follow = menu.addAction(followed ? QObject::tr("Stop following")
                                           : QObject::tr("Follow process"));
        a.follow->setCheckable(true);
        a.follow->setChecked(followed);
    }
    if (embedded) return a;
    QMenu* values = menu.addMenu(QObject::tr("Resource values"));
    a.values = values->addAction(QObject::tr("Values"));
    a.values->setCheckable(true);
    // Both ticks come from the same flag, so exactly one is set. No action group is needed,
    // because the menu is built afresh each time it is shown.
    a.values->setChecked(!showPercents);
    a.percents = values->addAction(QObject::tr("Percents"));
    a.percents->setCheckable(true);
    a.percents->setChecked(showPercents);
    return a;
}

// Returns true when the action was a view option, even if there was no model to apply it to, so
// the caller does not go on to treat it as a process command.
bool ProcessMenu::HandleViewOption(QAction* action, const ProcessMenuActions& a) {
    if (!action) return false;
    if (action == a.values || action == a.percents) {
        if (page_.model_) page_.model_->SetShowPercents(action == a.percents);
    } else if (action == a.processTree) {
        // The new state is the opposite of the stored flag. The action's own tick is not
        // consulted, as Qt flips it when a checkable entry is chosen.
        SetTreeEnabled(!page_.Flags().processTreeEnabled);
    } else if (action == a.smoothCpu) {
        SetSmoothCpu(!page_.Flags().smoothProcessCpu);
    } else if (action == a.showExited) {
        SetShowExited(!page_.Flags().showExitedProcesses);
    } else if (action == a.expandAll || action == a.collapseAll) {
        page_.SetAllRowsExpanded(action == a.expandAll);
    } else {
        return false;
    }
    return true;
}

// Carries out a process entry. Details, sample, file location, search, follow and affinity use
// only the first key, since BuildMenu offers them for a single process; copying and the commands
// passed on at the end use all the keys.
void ProcessMenu::RunMenuAction(QAction* action, const ProcessMenuActions& a,
                                const std::vector<core::ProcessKey>& keys) {
    if (!action || keys.empty()) return;
    const core::ProcessKey& first = keys.front();
    if (action == a.details) {
        if (page_.links_.showInspector) page_.links_.showInspector(first);
        return;
    }
    if (action == a.createSample) {
        if (page_.links_.createSample) page_.links_.createSample(first);
        return;
    }
    if (action == a.openFileLocation) {
        // The process is looked up again after the choice; if it is no longer found, nothing
        // happens.
        if (const auto* process = page_.Find(first)) OpenFileLocation(process->executablePath.text);
        return;
    }
    if (action == a.searchOnline) {
        if (const auto* process = page_.Find(first))
            OpenWebSearch(QString::fromStdString(process->name));
        return;
    }
    if (action == a.copyName) {
        CopyNames(keys);
        return;
    }
    if (action == a.follow) {
        // Compares with the process followed now, not with what the menu showed. While PID 812 is
        // followed, choosing the entry for 812 ends following, and choosing it for 900 switches to
        // 900.
        std::optional<core::ProcessKey> followed;
        if (page_.model_) followed = page_.model_->FollowedProcess();
        SetFollowed(followed && *followed == first ? std::nullopt
                                                   : std::optional<core::ProcessKey>(first));
        return;
    }
    if (action == a.allProcessors) {
        // No processor number stands for all processors.
        SetAffinity(first, std::nullopt);
        return;
    }
    for (const auto& [entry, cpu] : a.processorEntries) {
        if (action == entry) {
            SetAffinity(first, cpu);
            return;
        }
    }
    RunProcessAction(action, a, keys);
}

// Sends one request per key, in the order of the keys, as a single batch under one display text.
// The priority is filled in only for nice changes and the signal number only for signal entries.
void ProcessMenu::QueueForSelection(core::ActionKind kind,
                                    const std::vector<core::ProcessKey>& keys,
                                    const QString& displayText,
                                    std::optional<std::int32_t> priority,
                                    std::optional<std::int32_t> signal) {
    std::vector<core::ActionRequest> requests;
    requests.reserve(keys.size());
    // The values are matched to the request's fields by position. Priority and signal have the
    // same type here, so swapping them would still compile.
    for (const auto& key : keys) requests.push_back({kind, key, priority, signal});
    if (page_.links_.queueAction) page_.links_.queueAction(std::move(requests), displayText);
}

// Queues the chosen command for all the keys. The terminate and force terminate entries ask first
// and queue nothing if the user declines; suspend, resume, nice and the listed signals are queued
// at once. Tree commands go to RunTreeCommand, and an unknown action does nothing.
void ProcessMenu::RunProcessAction(QAction* action, const ProcessMenuActions& a,
                                   const std::vector<core::ProcessKey>& keys) {
    using core::ActionKind;
    if (action == a.forceTerminate || action == a.kill) {
        if (ConfirmAction(keys, true))
            QueueForSelection(ActionKind::kill, keys, QMainWindow::tr("Force terminate"));
    } else if (action == a.terminate) {
        if (ConfirmAction(keys, false))
            QueueForSelection(ActionKind::terminate, keys, QMainWindow::tr("Terminate"));
    } else if (action == a.endTree || action == a.forceQuitTree) {
        RunTreeCommand(action == a.forceQuitTree, keys);
    } else if (action == a.suspend) {
        QueueForSelection(ActionKind::suspend, keys, QMainWindow::tr("Suspend"));
    } else if (action == a.resume) {
        QueueForSelection(ActionKind::resume, keys, QMainWindow::tr("Resume"));
    } else if (action == a.niceNormal || action == a.niceLow || action == a.niceLowest) {
        // A higher nice value means a lower priority, so 19 yields most to other processes.
        const std::int32_t nice = action == a.niceNormal ? 0 : action == a.niceLow ? 10 : 19;
        QueueForSelection(ActionKind::priority, keys, QMainWindow::tr("Set priority"), nice);
    } else {
        for (const auto& [entry, number] : a.signalEntries) {
            if (action == entry) {
                QueueForSelection(ActionKind::signal, keys, entry->text(), std::nullopt, number);
                return;
            }
        }
    }
}

QAction* ProcessesPage::RunEmbeddedMenu(QMenu& menu, const core::ProcessKey& key,
                                        const QPoint& global) {
    return menu_.RunEmbeddedMenu(menu, key, global);
}

// Adds the page's entries to a menu the caller may have begun, and shows it. Returns the chosen
// action only if it is the caller's; null means the menu was dismissed or the choice was carried
// out here. The caller's entries must be listed before BuildMenu adds more, or the page's own
// would be handed back without being run. Only top-level entries count as the caller's, since
// actions() does not list those in submenus.
QAction* ProcessMenu::RunEmbeddedMenu(QMenu& menu, const core::ProcessKey& key,
                                      const QPoint& global) {
    // The entries the caller added itself are the caller's to carry out.
    const QList<QAction*> callersEntries = menu.actions();
    const std::optional<core::ProcessKey> followedKey =
        page_.model_ ? page_.model_->FollowedProcess() : std::nullopt;
    // The start identity is compared as well as the PID, because Linux reuses PIDs: a new process
    // with the followed one's number must not appear as followed.
    const bool followed = followedKey && followedKey->pid == key.pid &&
                          followedKey->startIdentity == key.startIdentity;
    const ProcessMenuActions actions =
        BuildMenu(menu, page_.ActionsAvailable(), 1, page_.model_ && page_.model_->ShowPercents(),
                  page_.Flags().processTreeEnabled, page_.Flags().smoothProcessCpu,
                  page_.Flags().showExitedProcesses, followed,
                  ReadProcessAffinity(std::int32_t(key.pid)), true);
    QAction* chosen = page_.ExecMenu(menu, global);
    if (!chosen) return nullptr;
    if (callersEntries.contains(chosen)) return chosen;
    // HandleViewOption is not needed here, as an embedded menu has no view options.
    RunMenuAction(chosen, actions, {key});
    return nullptr;
}

// Offers only what makes sense without a running process: inspecting, opening the folder,
// searching and copying the name. No signal, priority or affinity entries appear.
void ProcessMenu::ShowExitedMenu(const core::ProcessKey& key, const QPoint& point) {
    QMenu menu(page_.context_.dialogParent);
    QAction* inspect = menu.addAction(QMainWindow::tr("Inspect"));
    menu.setDefaultAction(inspect);
    menu.addSeparator();
    QAction* open = menu.addAction(QMainWindow::tr("Open file location"));
    QAction* search = menu.addAction(QMainWindow::tr("Search online"));
    QAction* copy = menu.addAction(QMainWindow::tr("Copy process name"));
    // Without a view, the point is read as relative to the dialog parent instead of the table's
    // viewport.
    const QPoint global = page_.view_ ? page_.view_->viewport()->mapToGlobal(point)
                                      : page_.context_.dialogParent->mapToGlobal(point);
    QAction* chosen = page_.ExecMenu(menu, global);
    if (!chosen) return;
    if (chosen == inspect) {
        if (page_.links_.showInspector) page_.links_.showInspector(key);
        return;
    }
    if (chosen == copy) {
        CopyNames({key});
        return;
    }
    // Looked up only now because inspecting needs just the key, and CopyNames does its own lookup.
    const auto* process = page_.Find(key);
    if (!process) return;
    if (chosen == open) OpenFileLocation(process->executablePath.text);
    if (chosen == search) OpenWebSearch(QString::fromStdString(process->name));
}

// Opens the folder that holds the executable. An empty or relative path, or a folder that does not
// exist, leads to the message at the end.
void ProcessMenu::OpenFileLocation(const std::string& executablePath) {
    const QString path = QString::fromStdString(executablePath);
    if (path.startsWith(u'/')) {
        const qsizetype slash = path.lastIndexOf(u'/');
        // For "/usr/bin/vim" the last slash is at 8, which gives "/usr/bin". For "/init" it is at
        // 0, where left(0) would give an empty path, so the root is named directly.
        const QString folder = slash == 0 ? QStringLiteral("/") : path.left(slash);
        // Only the folder is checked, so it still opens when the executable itself has been
        // deleted.
        if (QFileInfo(folder).isDir()) {
            if (page_.context_.openUrl) page_.context_.openUrl(QUrl::fromLocalFile(folder));
            return;
        }
    }
    page_.Ask(PromptKind::information, QMainWindow::tr("Action unavailable"),
              QMainWindow::tr("The executable path is not available for this item."));
}

void ProcessesPage::OpenWebSearch(const QString& text) { menu_.OpenWebSearch(text); }

// Does nothing when the page was given no way to open a URL.
void ProcessMenu::OpenWebSearch(const QString& text) {
    if (!page_.context_.openUrl) return;
    page_.context_.openUrl(
        QUrl(BuildWebSearchUrl(QString::fromLatin1(kWebSearchPrefix), text), QUrl::TolerantMode));
}

// Puts one line per process on the clipboard, such as "bash (4120)". Processes no longer found are
// skipped, and if none are left the clipboard keeps what it had.
void ProcessMenu::CopyNames(const std::vector<core::ProcessKey>& keys) {
    QStringList lines;
    for (const auto& key : keys) {
        if (const auto* process = page_.Find(key))
            lines << QStringLiteral("%1 (%2)")
                         .arg(QString::fromStdString(process->name))
                         .arg(key.pid);
    }
    if (lines.isEmpty()) return;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(lines.join(u'\n'));
}

// An empty key ends following. The model is changed before the refresh, so the refreshed table
// already reflects the choice.
void ProcessMenu::SetFollowed(std::optional<core::ProcessKey> key) {
    if (!page_.model_) return;
    page_.model_->SetFollowedProcess(key);
    page_.links_.refreshFromLatest();
}

}  // namespace kavo::host::linux_client
