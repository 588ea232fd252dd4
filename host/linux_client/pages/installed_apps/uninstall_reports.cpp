/*
 * Turns the remover's plans and outcomes into the words its message boxes show, without opening a
 * box or changing a plan. Before a run the plans are split into removable and blocked ones, and
 * the split decides between a question to confirm and a message that nothing can be removed. After
 * a run the plans are read again, either beside status and message vectors matched by index, or,
 * for one AppImage, through the counts the plan itself carries.
 */
#include "host/linux_client/pages/installed_apps/uninstall_reports.h"

#include "host/linux_client/format/value_texts.h"

namespace kavo::host::linux_client::installed_apps {

namespace {

// Caps the failure lists of both closing reports; the lists built for the confirmation do not pass
// through it.
constexpr int kListedLines = 8;

QString CouldNotBeRemoved() {
    return QCoreApplication::translate("InstalledAppsWidget", "These could not be removed:");
}

// The first lines, and how many more there are, so a long run still fits a message box.
QString FirstLines(const QStringList& lines) {
    // A list shorter than the cap comes back whole. With 11 lines the first 8 are followed by a
    // ninth that says 3 more; the count is also passed as the plural number, so a translation can
    // pick its form.
    QString text = lines.mid(0, kListedLines).join(QLatin1Char('\n'));
    if (lines.size() > kListedLines)
        text += QLatin1Char('\n') + QCoreApplication::translate("InstalledAppsWidget",
                                                                "\u2026 and %n more.", nullptr,
                                                                int(lines.size() - kListedLines));
    return text;
}

// Starts with a blank line because it is appended to finished details. Callers check for an empty
// list first, as the heading would otherwise stand over nothing.
QString AlsoRemovedPart(const QStringList& alsoRemoved) {
    return QStringLiteral("\n\n") +
           QCoreApplication::translate("InstalledAppsWidget",
                                       "These packages will be removed as well:") +
           QLatin1Char('\n') + BulletList(alsoRemoved);
}

}  // namespace

// The result is read by removableCount: at 0 only nothingRemovable is filled, otherwise question,
// details and acceptText are.
UninstallConfirmation BuildUninstallConfirmation(const std::vector<Plan>& plans) {
    QStringList names;
    QStringList skipped;
    QStringList alsoRemoved;
    bool allAppImages = true;
    bool anyDnf = false;
    for (const Plan& plan : plans) {
        if (!plan.Removable()) {
            // A blocked plan leaves the loop here, so it affects neither the button text nor the
            // dependency notes.
            skipped << JoinWithDash(plan.displayName, plan.blockedReason);
            continue;
        }
        names << plan.displayName;
        for (const std::string& name : plan.alsoRemoved)
            alsoRemoved << QString::fromStdString(name);
        // Cleared by the first removable plan of another kind: two AppImages keep the Trash
        // wording, an AppImage and a snap together give Uninstall.
        allAppImages = allAppImages && plan.kind == PlanKind::appImage;
        anyDnf = anyDnf || plan.kind == PlanKind::desktopEntry;
    }

    UninstallConfirmation confirmation;
    confirmation.removableCount = int(names.size());
    if (names.isEmpty()) {
        if (plans.size() == 1) {
            // A single blocked application needs no list, so its reason becomes the whole message.
            confirmation.nothingRemovable.text = plans.front().blockedReason;
        } else {
            confirmation.nothingRemovable.text =
                QCoreApplication::translate("InstalledAppsWidget", "Nothing Was Removed");
            confirmation.nothingRemovable.informativeText =
                CouldNotBeRemoved() + QLatin1Char('\n') + skipped.join(QLatin1Char('\n'));
        }
        return confirmation;
    }

    confirmation.acceptText =
        allAppImages ? QCoreApplication::translate("InstalledAppsWidget", "Move to Trash")
                     : QCoreApplication::translate("InstalledAppsWidget", "Uninstall");
    // At least one plan is removable here, so a single plan is that one and nothing was skipped.
    if (plans.size() == 1) {
        const Plan& plan = plans.front();
        confirmation.question = QCoreApplication::translate("InstalledAppsWidget", "Uninstall %1?")
                                    .arg(plan.displayName);
        confirmation.details = plan.explanation;
        if (!alsoRemoved.isEmpty()) confirmation.details += AlsoRemovedPart(alsoRemoved);
        return confirmation;
    }
    // Only removable plans are counted: of 5 chosen with 2 blocked, the question asks about 3 and
    // the other 2 close the details.
    confirmation.question = QCoreApplication::translate(
        "InstalledAppsWidget", "Uninstall %n applications?", nullptr, int(names.size()));
    confirmation.details =
        BulletList(names) + QStringLiteral("\n\n") +
        QCoreApplication::translate(
            "InstalledAppsWidget",
            "They are removed one after another by the tool that installed each: package "
            "removals apply to every user of this computer and may each ask for an "
            "administrator's password, and AppImages go to the Trash. KAVO cannot undo a removal "
            "that does not go to the Trash.");
    // A single plan shows its own explanation instead; here the note appears once, however many
    // plans call for it.
    if (anyDnf) confirmation.details += QStringLiteral("\n\n") + DnfDependencyNote();
    if (!alsoRemoved.isEmpty()) confirmation.details += AlsoRemovedPart(alsoRemoved);
    if (!skipped.isEmpty())
        confirmation.details +=
            QStringLiteral("\n\n") +
            QCoreApplication::translate("InstalledAppsWidget",
                                        "These cannot be uninstalled and will be skipped:") +
            QLatin1Char('\n') + skipped.join(QLatin1Char('\n'));
    return confirmation;
}

UninstallReport RemovalSummary(const std::vector<Plan>& plans,
                               const std::vector<RemovalStatus>& outcomes,
                               const std::vector<QString>& messages) {
    int removed = 0;
    QStringList lines;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        // plans sets the length and the other vectors may be shorter: a missing outcome counts as
        // not removed, a missing message as empty. Every status except removed, pending included,
        // ends up in the list.
        if (i < outcomes.size() && outcomes[i] == RemovalStatus::removed) {
            ++removed;
            continue;
        }
        const QString message = i < messages.size() ? messages[i] : QString();
        // Keeps only the text after the last line break, so each application takes one line; a
        // message of three lines contributes its third.
        lines << JoinWithDash(plans[i].displayName, message.section(QLatin1Char('\n'), -1));
    }
    UninstallReport report;
    // The total covers every plan, blocked ones included: 3 plans with 1 removed read as 1 of 3,
    // and the other two become lines below.
    report.text = removed > 0
                      ? QCoreApplication::translate("InstalledAppsWidget",
                                                    "%1 of %2 applications were uninstalled.")
                            .arg(removed)
                            .arg(plans.size())
                      : QCoreApplication::translate("InstalledAppsWidget", "Nothing Was Removed");
    if (!lines.isEmpty()) {
        report.icon = UninstallMessageIcon::warning;
        report.informativeText = CouldNotBeRemoved() + QLatin1Char('\n') + FirstLines(lines);
    }
    return report;
}

// Reads results stored in the plan, so movedCount, movedBytes and trashFailures must be filled in
// before the call.
UninstallReport TrashSummary(const Plan& plan) {
    UninstallReport report;
    report.text =
        plan.movedCount > 0
            ? QCoreApplication::translate("InstalledAppsWidget", "%1 Was Moved to the Trash")
                  .arg(plan.displayName)
            : QCoreApplication::translate("InstalledAppsWidget", "Nothing Was Removed");
    const QString size = FormatByteSize(plan.movedBytes);
    // One item has its own text, while zero takes the plural branch. translate fills in %n first,
    // which leaves %1 for the size.
    report.informativeText =
        plan.movedCount == 1
            ? QCoreApplication::translate("InstalledAppsWidget", "1 item, %1, moved to the Trash.")
                  .arg(size)
            : QCoreApplication::translate("InstalledAppsWidget",
                                          "%n items, %1, moved to the Trash.", nullptr,
                                          int(plan.movedCount))
                  .arg(size);
    // Failures can accompany a success: a partly moved AppImage keeps its headline but gets the
    // warning icon and the list.
    if (!plan.trashFailures.isEmpty()) {
        report.icon = UninstallMessageIcon::warning;
        report.informativeText += QStringLiteral("\n\n") + CouldNotBeRemoved() + QLatin1Char('\n') +
                                  FirstLines(plan.trashFailures);
    }
    return report;
}

}  // namespace kavo::host::linux_client::installed_apps
