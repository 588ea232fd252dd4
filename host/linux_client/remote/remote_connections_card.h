#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/remote/server_interfaces.h"

class QAbstractButton;

// The Settings page's card for the remote viewer. It renders a state its owner builds from the
// remote server and reports the user's actions through callbacks; it holds no server logic.
namespace kavo::host::linux_client {

struct RemoteAddressRow {
    QString address;
    QString interfaceName;

    friend bool operator==(const RemoteAddressRow&, const RemoteAddressRow&) = default;
};

struct RemoteCardState {
    bool remoteOn = false;
    core::remote::ServerStatus status;
    std::int64_t pairingSecondsRemaining = 0;
    std::vector<RemoteAddressRow> addresses;  // filled only while remote connections are on
    bool avahiUnavailable = false;
    double now = 0.0;  // wall-clock seconds

    bool IsRemoteOn() const { return remoteOn; }
};

// An empty member is never called.
struct RemoteCardCallbacks {
    std::function<void(bool)> allowToggled;
    std::function<void()> pair;
    std::function<void()> cancelPairing;
    std::function<void()> confirmPairing;
    std::function<void()> denyPairing;
    std::function<void(const std::string&)> forget;
    std::function<void()> forgetAll;
    std::function<void(std::uint64_t)> disconnect;
    std::function<void()> resetIdentity;
    std::function<void()> refresh;
};

class RemoteConnectionsCard : public QWidget {
  public:
    explicit RemoteConnectionsCard(RemoteCardCallbacks callbacks, QWidget* parent = nullptr);
    ~RemoteConnectionsCard() override;

    // Cheap when nothing changed: a list is rebuilt only when its content differs. Safe from
    // inside one of the card's own callbacks.
    void ApplyState(const RemoteCardState& state);
    QAbstractButton* AllowSwitch() const;

    struct Impl;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    std::unique_ptr<Impl> impl_;
};

QString RemoteConnectionsTitle();

QString RemoteStatusText(const core::remote::ServerStatus& status);
QString RemoteRefusalText(const core::remote::RefusalNotice& refusal);
QString RemoteExplanationText();
QString LastSeenText(std::optional<double> lastSeen, double now);
QString PairRequestHeadline(const std::string& name);
QString PairingCountdownText(std::int64_t seconds);
QString DisconnectToolTipText(const std::string& name);

// 2 with a request pending, 1 while the pairing window is open, else 0.
int RemotePairingPhase(const core::remote::ServerStatus& status);
// Only an identity that cannot be read or could not be reset offers a reset.
bool RemoteStatusOffersReset(const core::remote::ServerStatus& status);

}  // namespace kavo::host::linux_client
