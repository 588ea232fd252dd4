/*
 * Stands in for a page in the page stack and forwards calls to it once its widgets exist. Build
 * makes only the holder; the first SetCurrent(true), or a direct EnsureBuilt, builds the inner
 * page into it. Calls that arrive earlier are dropped, answered with an empty result, or
 * remembered in surfaces_, filter_ and the worker flags for EnsureBuilt to replay.
 */
#include "host/linux_client/pages/lazy_page.h"

#include <QVBoxLayout>
#include <QWidget>

#include "host/linux_client/widgets/marginless_box.h"

namespace kavo::host::linux_client {

LazyPage::LazyPage(std::unique_ptr<Page> inner) : inner_(std::move(inner)) {}

int LazyPage::Index() const { return inner_->Index(); }
const char* LazyPage::Name() const { return inner_->Name(); }

QWidget* LazyPage::Build() {
    holder_ = new QWidget;
    MarginlessBox<QVBoxLayout>(holder_, 0);  // EnsureBuilt adds the page to it
    return holder_;
}

void LazyPage::EnsureBuilt() {
    // Needs Build to have made the holder first; a second call does nothing.
    if (built_ || !holder_) return;
    // Set before the inner Build, so a call that comes back here during it cannot build a second
    // page.
    built_ = true;
    QWidget* page = inner_->Build();
    // The page's own rules select on the surface word the page stack gave the holder.
    page->setProperty("kavoSurface", holder_->property("kavoSurface"));
    holder_->layout()->addWidget(page);
    // Hands over what arrived before the build. An empty filter needs no call, and workers start
    // only if they were started and not yet stopped.
    if (surfaces_) inner_->RegisterSurfaces(*surfaces_);
    if (!filter_.isEmpty()) inner_->ApplyFilter(filter_);
    if (workersStarted_ && !workersStopped_) inner_->StartWorkers();
}

void LazyPage::Refresh(const core::SystemSnapshot& displayed) {
    if (built_) inner_->Refresh(displayed);
}

void LazyPage::SetCurrent(bool current) {
    // After StopWorkers, switching to an unbuilt page leaves its holder empty.
    if (current && !workersStopped_) EnsureBuilt();
    // Follows the build, so a page built just now also hears that it is current.
    if (built_) inner_->SetCurrent(current);
}

void LazyPage::ApplyFilter(const QString& text) {
    filter_ = text;
    if (built_) inner_->ApplyFilter(text);
}

std::optional<PageActionButton> LazyPage::ActionButton() const {
    return built_ ? inner_->ActionButton() : std::nullopt;
}

void LazyPage::RunAction() {
    if (built_) inner_->RunAction();
}

void LazyPage::RefreshNow() {
    if (built_) inner_->RefreshNow();
}

void LazyPage::ApplySettings() {
    if (built_) inner_->ApplySettings();
}

void LazyPage::ApplyAppearance() {
    if (built_) inner_->ApplyAppearance();
}

void LazyPage::RegisterSurfaces(SurfaceRegistry& surfaces) {
    // Only the address is kept, so the registry must still exist when the page is built.
    surfaces_ = &surfaces;
    if (built_) inner_->RegisterSurfaces(surfaces);
}

// What the command bar shows for the page is known before the page is built.
RefreshPolicy LazyPage::Policy() const { return inner_->Policy(); }
const char* LazyPage::FilterPlaceholder() const { return inner_->FilterPlaceholder(); }
QWidget* LazyPage::CommandBarWidget() const {
    return built_ ? inner_->CommandBarWidget() : nullptr;
}

void LazyPage::TakeSample(const PageSample& pass) {
    // Samples taken before the build are not kept or replayed.
    if (built_) inner_->TakeSample(pass);
}

void LazyPage::TakeSkippedSample(const core::SystemSnapshot& skipped) {
    if (built_) inner_->TakeSkippedSample(skipped);
}

void LazyPage::RefreshShown(const PageSample& shown) {
    if (built_) inner_->RefreshShown(shown);
}

void LazyPage::RefreshProcessLists(const PageSample& shown) {
    if (built_) inner_->RefreshProcessLists(shown);
}

void LazyPage::Switching(int from, int to) {
    if (built_) inner_->Switching(from, to);
}

void LazyPage::StartWorkers() {
    workersStarted_ = true;
    if (built_) inner_->StartWorkers();
}

void LazyPage::StopWorkers() {
    // Nothing resets this flag, so a page built later leaves its workers unstarted.
    workersStopped_ = true;
    if (built_) inner_->StopWorkers();
}

void LazyPage::JoinWorkers() {
    if (built_) inner_->JoinWorkers();
}

int LazyPage::RunningWorkerCount() const { return built_ ? inner_->RunningWorkerCount() : 0; }

}  // namespace kavo::host::linux_client
