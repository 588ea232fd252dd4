/*
 * Builds the status bar and keeps its health dot and text line current. BuildStatusBar creates the
 * widgets, and RefreshStatusLine rewrites the dot and the line from a snapshot. ShowStatusMessage
 * borrows the same line for a time, with status_.messageHeldUntil telling the refresh to leave it
 * alone. The address link and the jump it makes use the same device search, so they follow the
 * same rule. LoadDiskLightsSettings must run before BuildStatusBar, which uses diskLights_ without
 * testing it.
 */
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <string_view>

#include "core/text/ascii.h"
#include "host/linux_client/disk_lights/disk_lights.h"
#include "host/linux_client/disk_lights/disk_lights_strip.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/pages/system_info/system_info_page.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/focus_ring.h"
#include "host/linux_client/window/modes/window_modes.h"
#include "host/linux_client/window/provider_health_dot.h"
#include "host/linux_client/window/status_line.h"
#include "host/linux_client/window/status_line_address.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
namespace {

// Now, as the status line's hold is measured: the tests' clock where one is set.
std::chrono::steady_clock::time_point StatusNow(const WindowSeams& seams) {
    return seams.statusClock ? seams.statusClock() : std::chrono::steady_clock::now();
}

// The dot is a rich-text link, so a click arrives as linkActivated. Its target has to match the
// string that the handler in BuildStatusBar compares with.
QString ProviderDotText(const QColor& color) {
    return QStringLiteral(
               "<a href=\"provider-diagnostics\" style=\"color:%1;text-decoration:none\">"
               "\u25CF</a>")
        .arg(AdjustColorForDisplay(color).name());
}

QFrame* MakeDivider(QWidget* parent, QFrame::Shape shape) {
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setObjectName(QStringLiteral("Divider"));
    return line;
}

// Turns away loopback, link-local and unspecified addresses by their text. The closing dot in each
// prefix keeps the match to whole octets.
bool IsUsableIpv4(const std::string& text) {
    if (text.size() > 3 && text.starts_with("127.")) return false;
    if (text.size() >= 8 && text.starts_with("169.254.")) return false;
    return text != "0.0.0.0";
}

// The line that holds the status label.
StatusLine* LineOf(QLabel* label) {
    // Gives null when there is no label or its parent is some other widget; callers take that as
    // having no line to write to.
    return label ? dynamic_cast<StatusLine*>(label->parentWidget()) : nullptr;
}

bool IsUsableIpv6(std::string_view address) {
    // Hex digits may come in either case, so the text is lowered first and "FE80:" is turned away
    // like "fe80:".
    const std::string text = core::ToLowerAscii(address);
    if (text.size() > 4 && text.starts_with("fe80:")) return false;
    return text != "::" && text != "::1";
}

}  // namespace

void TaskManagerWindow::BuildStatusBar(QWidget* central, QVBoxLayout* layout) {
    status_.divider = MakeDivider(central, QFrame::HLine);
    layout->addWidget(status_.divider);

    status_.bar = new QWidget(central);
    status_.bar->setObjectName(QStringLiteral("StatusBar"));
    // In design pixels, so a larger text size gives the lights and the transport their room.
    SetDesignGeometry(status_.bar, 5, 44);
    status_.bar->setVisible(textMapState_.statusBarVisible);
    status_.divider->setVisible(textMapState_.statusBarVisible);

    auto* row = new QHBoxLayout(status_.bar);
    row->setContentsMargins(14, 0, 14, 0);
    row->setSpacing(8);

    status_.providerDot =
        new ProviderHealthDot(QStringLiteral("provider-diagnostics"), status_.bar);
    status_.providerDot->setCursor(Qt::PointingHandCursor);
    status_.providerDot->setToolTip(tr("Open Provider Diagnostics"));
    status_.providerDot->setAccessibleName(tr("Provider Diagnostics"));
    // A one-character link draws no focus mark of its own that anyone could see.
    AttachKeyboardFocusRing(status_.providerDot, 4);
    status_.providerDot->setText(ProviderDotText(QColor(0x34, 0xC7, 0x59)));
    QObject::connect(status_.providerDot, &QLabel::linkActivated, this,
                     [this](const QString& link) {
                         if (link != u"provider-diagnostics") return;
                         if (typedPages_.systemInfo)
                             typedPages_.systemInfo->ChooseCategory(QStringLiteral("providers"));
                         ShowPage(kSystemInfoPage);
                         if (typedPages_.systemInfo) typedPages_.systemInfo->ShowChosenCategory();
                     });
    row->addWidget(status_.providerDot);

    auto* line = new StatusLine(status_.bar);
    line->SetMarkup(tr("Waiting for Linux providers"));
    status_.label = line->Label();
    status_.generationLabel = line->Tail();
    QObject::connect(status_.label, &QLabel::linkActivated, this, [this](const QString& link) {
        if (link != u"performance-network") return;
        // The device whose address the link shows, not merely the first network device: that
        // may be one without any address.
        if (currentSnapshot_) {
            if (const auto key = PickStatusLineDevice(*currentSnapshot_)) {
                SelectPerformanceDevice(*key);
                return;
            }
        }
        // Reached when there is no snapshot yet, or when the newest one no longer has a usable
        // address although the line still shows a link.
        ShowPerformanceDeviceKind(core::DeviceKind::network);
    });
    // The stretch factor of 1 gives the spare width to the status line, which keeps the lights and
    // the transport at the far end.
    row->addWidget(line, 1);

    QFrame* lightsDivider = MakeDivider(status_.bar, QFrame::VLine);
    SetDesignGeometry(lightsDivider, 5, 20);
    row->addWidget(lightsDivider);
    row->addWidget(diskLights_->CreateStrip(status_.bar));
    QFrame* transportDivider = MakeDivider(status_.bar, QFrame::VLine);
    SetDesignGeometry(transportDivider, 5, 20);
    row->addWidget(transportDivider);
    modes_->Recording().BuildTransport(status_.bar, row);

    layout->addWidget(status_.bar);
}

void TaskManagerWindow::SetStatusBarVisible(bool visible) {
    textMapState_.statusBarVisible = visible;
    if (status_.bar) status_.bar->setVisible(visible);
    if (status_.divider) status_.divider->setVisible(visible);
    // Comes after the flag and the widget have changed, because the canBeSeen link given to the
    // lights reads both.
    UpdateDiskLightsPolling();
    liveSettings_.extraStrings["statusBarVisible"] = visible ? "true" : "false";
    RequestSettingsSave();
}

void TaskManagerWindow::ShowStatusMessage(const QString& text) {
    StatusLine* line = LineOf(status_.label);
    if (!line) return;
    // The line takes markup, so a message that holds "<" or "&", such as one quoting an error
    // text, has to be escaped to show as written.
    line->SetMarkup(text.toHtmlEscaped());
    line->SetTail(QString());
    // At the fastest speed the next sample comes within 250 ms; a failure shown only that
    // long would go unseen.
    status_.messageHeldUntil = StatusNow(seams_) + kStatusMessageHold;
}

QString TaskManagerWindow::StatusMessage() const {
    const StatusLine* line = LineOf(status_.label);
    return line ? line->FullText() : QString();
}

void TaskManagerWindow::RefreshStatusLine(const core::SystemSnapshot& snapshot) {
    int unavailable = 0;
    int degraded = 0;
    for (const auto& record : snapshot.providerHealth) {
        if (record.status == core::ProviderHealthStatus::unavailable) ++unavailable;
        // A restarting provider counts as degraded, not as unavailable.
        if (record.status == core::ProviderHealthStatus::degraded ||
            record.status == core::ProviderHealthStatus::restarting)
            ++degraded;
    }
    QString health;
    QColor color;
    // The worst state alone is named: with one provider unavailable and three degraded, the text
    // speaks of the one and the dot turns red.
    if (unavailable > 0) {
        health = tr("%n provider(s) unavailable", nullptr, unavailable);
        color = QColor(0xff, 0x45, 0x3a);
    } else if (degraded > 0) {
        health = tr("%n provider(s) degraded", nullptr, degraded);
        color = QColor(0xff, 0x9f, 0x0a);
    } else {
        health = tr("Native providers healthy");
        color = QColor(0x34, 0xc7, 0x59);
    }
    // Done before the hold is tested, so the dot and its tooltip follow the providers even while a
    // message occupies the line.
    if (status_.providerDot) {
        status_.providerDot->setText(ProviderDotText(color));
        status_.providerDot->setToolTip(tr("Open Provider Diagnostics: %1").arg(health));
    }
    StatusLine* statusLine = LineOf(status_.label);
    if (!statusLine) return;
    if (status_.messageHeldUntil) {
        // No timer ends the hold here. The first refresh at or after its end clears it and goes on
        // to replace the message.
        if (StatusNow(seams_) < *status_.messageHeldUntil) return;
        status_.messageHeldUntil.reset();
    }
    // tr takes the count as an int, so the size is capped at INT_MAX and cannot turn negative in
    // the conversion.
    QString line = tr("%1 • %n processes", nullptr,
                      int(std::min<std::size_t>(snapshot.processes.size(), INT_MAX)))
                       .arg(health.toHtmlEscaped());
    if (const auto address = PickStatusLineAddress(snapshot)) {
        line += tr(" • <a href=\"performance-network\">IP %1</a>")
                    .arg(QString::fromStdString(*address).toHtmlEscaped());
    }
    statusLine->SetMarkup(line);
    statusLine->SetTail(tr(" • Generation %1").arg(qulonglong(snapshot.generation)));
}

namespace {

// The first network device with a usable address on a default route, and that address.
std::optional<std::pair<const core::DeviceSnapshot*, std::string>> PickStatusLineDeviceAddress(
    const core::SystemSnapshot& snapshot) {
    // List order decides between devices, and IPv4 comes before IPv6 only within one device: an
    // earlier device with just a usable IPv6 address wins over a later one with IPv4. The returned
    // pointer refers into the snapshot and is valid only as long as that is.
    for (const auto& device : snapshot.devices) {
        if (device.key.kind != core::DeviceKind::network) continue;
        const auto& details = device.networkDetails;
        const bool* route = core::UsableValue(details.defaultRoute);
        // A null pointer means the route has no usable reading, which is treated like not being on
        // a default route.
        if (!route || !*route) continue;
        if (const std::string* v4 = core::UsableValue(details.ipv4Address); v4 && IsUsableIpv4(*v4))
            return std::pair{&device, *v4};
        if (const std::string* v6 = core::UsableValue(details.ipv6Address); v6 && IsUsableIpv6(*v6))
            return std::pair{&device, *v6};
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> PickStatusLineAddress(const core::SystemSnapshot& snapshot) {
    auto picked = PickStatusLineDeviceAddress(snapshot);
    if (!picked) return std::nullopt;
    return std::move(picked->second);
}

std::optional<core::DeviceKey> PickStatusLineDevice(const core::SystemSnapshot& snapshot) {
    const auto picked = PickStatusLineDeviceAddress(snapshot);
    if (!picked) return std::nullopt;
    // The key is copied out, so the result does not depend on the snapshot's lifetime.
    return picked->first->key;
}

// Made here, before the status bar is built, because the configuration is read with the rest
// of the window's settings.
void TaskManagerWindow::LoadDiskLightsSettings() {
    // The lights are made once; a later call keeps the object and its links and only loads the
    // settings again.
    if (!diskLights_) {
        DiskLightsLinks links;
        links.window = this;
        // This pointer stays valid when the whole of liveSettings_ is assigned anew, because the
        // member keeps its address.
        links.windowKeys = &liveSettings_.extraStrings;
        links.requestSettingsSave = [this] { RequestSettingsSave(); };
        links.canBeSeen = [this] {
            // The links are made before the status bar, so status_.bar can still be null when this
            // is asked.
            return textMapState_.statusBarVisible && status_.bar && status_.bar->isVisible() &&
                   IsWindowPresent();
        };
        links.showDisk = [this](const std::string& name) { OpenDiskFromLights(name); };
        links.automationRun = launchOptions_.automation;
        diskLights_ = std::make_unique<DiskLights>(std::move(links), seams_.diskLights);
    }
    diskLights_->LoadSettings();
}

void TaskManagerWindow::UpdateDiskLightsPolling() {
    if (diskLights_) diskLights_->UpdatePolling();
}

// Call this only once LoadDiskLightsSettings has created diskLights_.
void TaskManagerWindow::PostDiskLightsSettingsDialog() { diskLights_->PostSettingsDialog(); }

bool TaskManagerWindow::DiskLightsPolling() const {
    return diskLights_ && diskLights_->IsPolling();
}

// The lights have already checked that the disk is present.
void TaskManagerWindow::OpenDiskFromLights(const std::string& diskName) {
    PerformancePage* performance = typedPages_.performance;
    if (!performance) return;
    ShowPage(kPerformancePage);
    const core::DeviceSnapshot* chosen = nullptr;
    // The first disk is kept as a fallback until a name matches. With sda, sdb and sdc listed,
    // "sdb" first notes sda and then settles on sdb, while an unknown name ends with sda.
    for (const core::DeviceSnapshot& device : devices_) {
        if (device.key.kind != core::DeviceKind::disk) continue;
        if (device.name == diskName) {
            chosen = &device;
            break;
        }
        if (!chosen) chosen = &device;
    }
    if (!chosen) return;
    // A device without a row leaves the page open with its selection unchanged.
    if (const std::optional<int> row = performance->RowForDevice(chosen->key))
        performance->SelectRow(*row);
}

}  // namespace kavo::host::linux_client
