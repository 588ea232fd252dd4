#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "core/model/system_snapshot.h"
#include "core/settings/settings_record.h"
#include "host/linux_client/pages/page.h"

namespace kavo::test {

// What a page built without a window reaches through its context, held by the test: the
// settings and how often they were saved, the sample shown, the filter text, the status line,
// the page action's changes and whether the program is shutting down. A test fixture derives
// from it and hands MakeContext() to the page, adding what its page needs beyond this.
struct FakePageContext {
    host::linux_client::PageContext MakeContext() {
        host::linux_client::PageContext context;
        context.settings = [this]() -> const core::SettingsRecord& { return settings_; };
        context.changeSettings = [this](const std::function<void(core::SettingsRecord&)>& f) {
            f(settings_);
            ++saves_;
        };
        context.latestSample = [this] {
            return std::shared_ptr<const core::SystemSnapshot>(shown_);
        };
        context.displayedSample = context.latestSample;
        context.showStatus = [this](const QString& text) { status_ = text; };
        context.filterText = [this] { return filter_; };
        context.pageActionChanged = [this] { ++actionChanges_; };
        context.shuttingDown = [this] { return shuttingDown_; };
        return context;
    }

    core::SettingsRecord settings_;
    std::shared_ptr<core::SystemSnapshot> shown_;
    QString status_;
    QString filter_;
    int saves_ = 0;
    int actionChanges_ = 0;
    bool shuttingDown_ = false;
};

}  // namespace kavo::test
