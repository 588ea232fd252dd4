#include <QPushButton>
#include <QtGlobal>

#include "host/linux_client/pages/processes/processes_page.h"

// The Processes page's part of the window's per-sample pass, of page switches and of the
// command bar.
namespace kavo::host::linux_client {

namespace {

// The rows follow a live sample while the page is current, or every one under automation.
void FollowRows(ProcessesPage& page, const ProcessesPageLinks& links, const PageSample& pass) {
    if (!pass.live || !(pass.automation || pass.Current(page.Index()))) return;
    page.Refresh(pass.displayed);
    if (links.rowsRefreshed) links.rowsRefreshed(page.TableCoherent());
}

}  // namespace

void ProcessesPage::TakeSample(const PageSample& pass) {
    pass.Note(Refreshed::ProcessesRows);
    FollowRows(*this, links_, pass);
    pass.Note(Refreshed::ProcessInspector);
    if (links_.refreshInspector) links_.refreshInspector();
    // The details pane follows its process while the window is live, on any page.
    if (pass.live) {
        pass.Note(Refreshed::ProcessDetailsPane);
        RefreshDetails();
    }
}

void ProcessesPage::RefreshShown(const PageSample& shown) {
    shown.NoteShown(Name());
    FollowRows(*this, links_, shown);
}

void ProcessesPage::RefreshProcessLists(const PageSample& shown) {
    FollowRows(*this, links_, shown);
}

const char* ProcessesPage::FilterPlaceholder() const {
    return QT_TRANSLATE_NOOP("QMainWindow", "Filter by name, user, or PID");
}

QWidget* ProcessesPage::CommandBarWidget() const { return viewButton_; }

}  // namespace kavo::host::linux_client
