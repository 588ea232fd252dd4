/*
 * Extends a process selection to the selected processes' descendants and queues a terminate or
 * kill for the result after one question. The walk follows the parent links of the latest sample
 * and yields children before parents, each process once. If the walk adds nothing to the
 * selection, the plain command's confirmation and labels are used; otherwise the dialog gives
 * figures for the tree. The order of the walk is kept in the list that is queued.
 */
#include <unistd.h>

#include <QMainWindow>
#include <map>

#include "host/linux_client/pages/processes/processes_page.h"

namespace kavo::host::linux_client {
namespace {

// The collection never takes these: the idle task, init and the program itself.
bool NeverEndedByTreeCommand(const core::ProcessKey& key) {
    // Only the pid is compared, whatever else the key holds; getpid() is cast because the key's
    // pid is compared as unsigned.
    return key.pid == 0 || key.pid == 1 || key.pid == static_cast<std::uint32_t>(::getpid());
}

}  // namespace

std::vector<core::ProcessKey> ProcessMenu::CollectTrees(
    const std::vector<core::ProcessKey>& keys) const {
    const std::shared_ptr<const core::SystemSnapshot> latest = page_.Latest();
    if (!latest) return keys;
    std::map<core::ProcessKey, std::vector<core::ProcessKey>> children;
    for (const auto& process : latest->processes) {
        // A process with no recorded parent is nobody's child here, so it is reached only when it
        // is selected itself.
        if (process.parent) children[*process.parent].push_back(process.key);
    }
    // The marks outlast a single root. A key met again on the way down is skipped, which keeps
    // overlapping selections from repeating a process and stops a loop in the parent links from
    // running forever.
    enum class Visit { entered, done };
    std::map<core::ProcessKey, Visit> state;
    std::vector<core::ProcessKey> result;
    std::vector<std::pair<core::ProcessKey, bool>> stack;  // (key, leaving)
    const std::uint32_t self = static_cast<std::uint32_t>(::getpid());
    for (const auto& root : keys) {
        // Init and the idle task are not even walked, since nearly everything descends from them.
        // The program's own pid is not tested here: its descendants are still collected, and only
        // the program itself is left out below.
        if (root.pid == 0 || root.pid == 1) continue;
        if (const auto it = state.find(root); it != state.end() && it->second == Visit::done)
            continue;
        // An explicit stack replaces recursion. If 10 has children 11 and 12, and 11 has child 13,
        // the result is 13, 11, 12, 10.
        stack.emplace_back(root, false);
        while (!stack.empty()) {
            // This is a copy, not a reference: the entry is popped next, and later pushes may move
            // the stack's storage.
            const auto [key, leaving] = stack.back();
            stack.pop_back();
            const auto it = state.find(key);
            if (!leaving) {
                if (it != state.end()) continue;
                state.emplace(key, Visit::entered);
                // The leaving entry goes beneath the children, so it surfaces only once the whole
                // subtree has been handled.
                stack.emplace_back(key, true);
                if (const auto kids = children.find(key); kids != children.end()) {
                    // Pushing in reverse makes the children come off the stack in the order the
                    // sample lists them.
                    for (auto child = kids->second.rbegin(); child != kids->second.rend(); ++child)
                        stack.emplace_back(*child, false);
                }
            } else {
                if (it != state.end() && it->second == Visit::done) continue;
                state[key] = Visit::done;
                if (key.pid != self && key.pid != 0 && key.pid != 1) result.push_back(key);
            }
        }
    }
    return result;
}

void ProcessMenu::RunTreeCommand(bool force, const std::vector<core::ProcessKey>& keys) {
    const QString title =
        force ? QMainWindow::tr("Force quit process tree") : QMainWindow::tr("End process tree");
    // Selected processes that are never ended count neither as selected nor as collected, so
    // the dialog's figures and the fallback speak only of what will really be signalled.
    std::vector<core::ProcessKey> rest;
    for (const auto& key : keys) {
        if (!NeverEndedByTreeCommand(key)) rest.push_back(key);
    }
    // The full selection is passed rather than `rest`, so the program's own descendants are found
    // when its row is selected.
    const auto collected = CollectTrees(keys);
    if (collected.empty()) {
        page_.ShowStatus(QMainWindow::tr("%1: nothing that can be ended is selected").arg(title));
        return;
    }
    const auto kind = force ? core::ActionKind::kill : core::ActionKind::terminate;
    // Comparing sets ignores order and repeats. They match for a childless process, and also when
    // a parent and all its descendants are selected together.
    if (ProcessKeySet(collected.begin(), collected.end()) ==
        ProcessKeySet(rest.begin(), rest.end())) {
        if (ConfirmAction(rest, force))
            QueueForSelection(
                kind, rest,
                force ? QMainWindow::tr("Force terminate") : QMainWindow::tr("Terminate"));
        return;
    }
    const qsizetype selected = qsizetype(rest.size());
    const qsizetype total = qsizetype(collected.size());
    QString text;
    if (!force) {
        // One selected process with five collected gives 4 descendants; two selected with seven
        // collected are shown as 2 and 7.
        text = selected == 1
                   ? QMainWindow::tr(
                         "This terminates the selected process and its %n descendants. Continue?",
                         nullptr, int(total - selected))
                   : QMainWindow::tr(
                         "This terminates the %1 selected processes and their descendants: %2 "
                         "processes in total. Continue?")
                         .arg(selected)
                         .arg(total);
    } else {
        text =
            (selected == 1
                 ? QMainWindow::tr("This force quits the selected process and its %n descendants.",
                                   nullptr, int(total - selected))
                 : QMainWindow::tr(
                       "This force quits the %1 selected processes and their descendants: %2 "
                       "processes in total.")
                       .arg(selected)
                       .arg(total)) +
            QStringLiteral("\n\n") +
            QMainWindow::tr(
                "They will be stopped immediately without a chance to clean up. Unsaved data "
                "will be lost.");
    }
    // One root is named as the plain Terminate question names it: the same name may stand for
    // several processes, and the one meant may be another user's.
    if (selected == 1) {
        // `rest` holds exactly one key here, so front() is valid.
        const QString target = ConfirmationTarget(rest.front());
        if (!target.isEmpty()) text = target + QStringLiteral("\n\n") + text;
    }
    if (!page_.Ask(PromptKind::question, title, text)) return;
    QueueForSelection(kind, collected, title);
}

}  // namespace kavo::host::linux_client
