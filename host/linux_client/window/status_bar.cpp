#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <cmath>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/focus_ring.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
namespace {

int DesignHeight(double pixels) {
    return int(std::lround(pixels * CurrentDesignMetrics().uiScale));
}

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

bool IsUsableIpv4(const std::string& text) {
    if (text.size() > 3 && text.starts_with("127.")) return false;
    if (text.size() >= 8 && text.starts_with("169.254.")) return false;
    return text != "0.0.0.0";
}

bool IsUsableIpv6(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    if (text.size() > 4 && text.starts_with("fe80:")) return false;
    return text != "::" && text != "::1";
}

}  // namespace

void TaskManagerWindow::BuildStatusBar(QWidget* central, QVBoxLayout* layout) {
    statusDivider_ = MakeDivider(central, QFrame::HLine);
    layout->addWidget(statusDivider_);

    statusBar_ = new QWidget(central);
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    statusBar_->setFixedHeight(DesignHeight(44));
    statusBar_->setVisible(textMapState_.statusBarVisible);
    statusDivider_->setVisible(textMapState_.statusBarVisible);

    auto* row = new QHBoxLayout(statusBar_);
    row->setContentsMargins(14, 0, 14, 0);
    row->setSpacing(8);

    providerDot_ = new QLabel(statusBar_);
    providerDot_->setTextFormat(Qt::RichText);
    providerDot_->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                          Qt::LinksAccessibleByKeyboard);
    providerDot_->setFocusPolicy(Qt::StrongFocus);
    providerDot_->setOpenExternalLinks(false);
    providerDot_->setCursor(Qt::PointingHandCursor);
    providerDot_->setToolTip(tr("Open Provider Diagnostics"));
    providerDot_->setAccessibleName(tr("Provider Diagnostics"));
    // A one-character link draws no focus mark of its own that anyone could see.
    AttachKeyboardFocusRing(providerDot_, 4);
    providerDot_->setText(ProviderDotText(QColor(0x34, 0xC7, 0x59)));
    QObject::connect(providerDot_, &QLabel::linkActivated, this, [this](const QString& link) {
        if (link == u"provider-diagnostics") OpenProviderDiagnostics();
    });
    row->addWidget(providerDot_);

    statusLabel_ = new QLabel(tr("Waiting for Linux providers"), statusBar_);
    statusLabel_->setObjectName(QStringLiteral("StatusMessage"));
    statusLabel_->setTextFormat(Qt::RichText);
    statusLabel_->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    statusLabel_->setOpenExternalLinks(false);
    QObject::connect(statusLabel_, &QLabel::linkActivated, this, [this](const QString& link) {
        if (link != u"performance-network") return;
        // The device whose address the link shows, not merely the first network device: that
        // may be one without any address.
        if (currentSnapshot_) {
            if (const auto key = PickStatusLineDevice(*currentSnapshot_)) {
                SelectPerformanceDevice(*key);
                return;
            }
        }
        ShowPerformanceDeviceKind(core::DeviceKind::network);
    });
    statusGenerationLabel_ = new QLabel(statusBar_);
    statusGenerationLabel_->setObjectName(QStringLiteral("StatusGeneration"));
    statusGenerationLabel_->setTextFormat(Qt::PlainText);
    statusGenerationLabel_->setVisible(false);
    // No gap between the two, so they read as the one line they are.
    auto* line = new QHBoxLayout;
    line->setSpacing(0);
    line->addWidget(statusLabel_);
    line->addWidget(statusGenerationLabel_);
    row->addLayout(line);
    row->addStretch(1);

    QFrame* lightsDivider = MakeDivider(statusBar_, QFrame::VLine);
    lightsDivider->setFixedHeight(DesignHeight(20));
    row->addWidget(lightsDivider);
    // The disk activity lights and the recording transport take their places here when they
    // land, each after a divider of its own.
    QFrame* transportDivider = MakeDivider(statusBar_, QFrame::VLine);
    transportDivider->setFixedHeight(DesignHeight(20));
    row->addWidget(transportDivider);

    layout->addWidget(statusBar_);
}

void TaskManagerWindow::SetStatusBarVisible(bool visible) {
    textMapState_.statusBarVisible = visible;
    if (statusBar_) statusBar_->setVisible(visible);
    if (statusDivider_) statusDivider_->setVisible(visible);
    UpdateDiskLightsPolling();
    liveSettings_.extraStrings["statusBarVisible"] = visible ? "true" : "false";
    RequestSettingsSave();
}

std::chrono::steady_clock::time_point TaskManagerWindow::StatusNow() const {
    return seams_.statusClock ? seams_.statusClock() : std::chrono::steady_clock::now();
}

void TaskManagerWindow::ShowStatusMessage(const QString& text) {
    if (!statusLabel_) return;
    statusLabel_->setText(text.toHtmlEscaped());
    if (statusGenerationLabel_) statusGenerationLabel_->setVisible(false);
    // At the fastest speed the next sample comes within 250 ms; a failure shown only that
    // long would go unseen.
    statusMessageHeldUntil_ = StatusNow() + kStatusMessageHold;
}

QString TaskManagerWindow::StatusMessage() const {
    if (!statusLabel_) return QString();
    QString text = QTextDocumentFragment::fromHtml(statusLabel_->text()).toPlainText();
    if (statusGenerationLabel_ && !statusGenerationLabel_->isHidden())
        text += statusGenerationLabel_->text();
    return text;
}

void TaskManagerWindow::RefreshStatusLine(const core::SystemSnapshot& snapshot) {
    int unavailable = 0;
    int degraded = 0;
    for (const auto& record : snapshot.providerHealth) {
        if (record.status == core::ProviderHealthStatus::unavailable) ++unavailable;
        if (record.status == core::ProviderHealthStatus::degraded ||
            record.status == core::ProviderHealthStatus::restarting)
            ++degraded;
    }
    QString health;
    QColor color;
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
    if (providerDot_) {
        providerDot_->setText(ProviderDotText(color));
        providerDot_->setToolTip(tr("Open Provider Diagnostics: %1").arg(health));
    }
    if (!statusLabel_) return;
    if (statusMessageHeldUntil_) {
        if (StatusNow() < *statusMessageHeldUntil_) return;
        statusMessageHeldUntil_.reset();
    }
    QString line = tr("%1 • %2 processes")
                       .arg(health.toHtmlEscaped(), QString::number(snapshot.processes.size()));
    if (const auto address = PickStatusLineAddress(snapshot)) {
        line += tr(" • <a href=\"performance-network\">IP %1</a>")
                    .arg(QString::fromStdString(*address).toHtmlEscaped());
    }
    // Setting the same markup again would still parse and lay it out anew.
    if (statusLabel_->text() != line) statusLabel_->setText(line);
    if (statusGenerationLabel_) {
        statusGenerationLabel_->setText(
            tr(" • Generation %1").arg(qulonglong(snapshot.generation)));
        statusGenerationLabel_->setVisible(true);
    }
}

namespace {

// The first network device with a usable address on a default route, and that address.
std::optional<std::pair<const core::DeviceSnapshot*, std::string>> PickStatusLineDeviceAddress(
    const core::SystemSnapshot& snapshot) {
    for (const auto& device : snapshot.devices) {
        if (device.key.kind != core::DeviceKind::network) continue;
        const auto& details = device.networkDetails;
        const bool* route = core::UsableValue(details.defaultRoute);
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
    return picked->first->key;
}

}  // namespace kavo::host::linux_client
