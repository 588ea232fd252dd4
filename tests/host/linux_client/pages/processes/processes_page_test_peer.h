#pragma once

#include <QTimer>

#include "host/linux_client/pages/processes/processes_page.h"

namespace kavo::host::linux_client {

// Puts a test's own view and models, or a test's repaint clock, where the Processes page keeps
// its own, and reads that clock.
struct ProcessesPageTestPeer {
    static void SetModel(ProcessesPage& page, ProcessTableModel* model) { page.model_ = model; }
    static void SetViews(ProcessesPage& page, ProcessTreeView* view, ProcessTableModel* model,
                         ProcessFilterProxyModel* proxy) {
        page.view_ = view;
        page.model_ = model;
        page.proxy_ = proxy;
    }
    static QTimer* HighlightTimer(const ProcessesPage& page) { return page.highlightTimer_; }
    static void SetHighlightTimer(ProcessesPage& page, QTimer* timer) {
        page.highlightTimer_ = timer;
    }
};

}  // namespace kavo::host::linux_client
