#pragma once

#include <QPointer>
#include <QString>

#include "host/linux_client/pages/page.h"

namespace kavo::host::linux_client {

// A page whose widget does the work: page switches, the filter box and the Refresh button reach
// the widget here once it is built. Such a page takes nothing from the per-sample refresh unless
// it says so.
template <typename PageWidget>
class WidgetPage : public Page {
  public:
    int Index() const override { return index_; }
    const char* Name() const override { return name_; }
    const char* FilterPlaceholder() const override { return filterPlaceholder_; }
    void Refresh(const core::SystemSnapshot& /*displayed*/) override {}
    void SetCurrent(bool current) override {
        if (widget_) widget_->SetPageActive(current);
    }
    void ApplyFilter(const QString& text) override {
        if (widget_) widget_->SetFilterText(text);
    }
    void RefreshNow() override {
        if (widget_) widget_->Refresh();
    }

    PageWidget* Widget() const { return widget_; }

  protected:
    // `filterPlaceholder` is a text of the "QMainWindow" translation context.
    WidgetPage(int index, const char* name, const char* filterPlaceholder)
        : index_(index), name_(name), filterPlaceholder_(filterPlaceholder) {}

    // Owned by the page stack, which may delete it before this object goes.
    QPointer<PageWidget> widget_;

  private:
    int index_;
    const char* name_;
    const char* filterPlaceholder_;
};

}  // namespace kavo::host::linux_client
