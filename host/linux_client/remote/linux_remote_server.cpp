/*
 * Passes the window's calls to a driver that lives inside Engine, which the first
 * Synchronize(true) builds and Shutdown destroys. While there is no engine, commands do nothing
 * and queries answer with defaults; Record keeps the settings a later engine needs. Events run the
 * other way: transport and timer callbacks enter Engine, which stamps them with the current time
 * for the driver. Status and advertiser changes leave through Notify to the window's handler.
 * Published data goes into the content object first and is then broadcast by the driver.
 */
#include "host/linux_client/remote/linux_remote_server.h"

#include <utility>

#include "core/remote/entropy.h"
#include "core/remote/performance_projection.h"
#include "core/remote/protocol_versions.h"
#include "core/remote/remote_server_driver.h"
#include "host/linux_client/app/computer_display_name.h"
#include "host/linux_client/remote/host_facts.h"
#include "host/linux_client/remote/linux_remote_avahi.h"
#include "host/linux_client/remote/linux_remote_text.h"
#include "host/linux_client/remote/remote_transport.h"

namespace kavo::host::linux_client {

using core::remote::Instant;
using core::remote::RemoteServerDriver;
using core::remote::ServerStatus;

// Owns every host object the driver uses. Members are built in declaration order and go in
// reverse; the destructor drops the driver first, so no effect reaches a host object that is
// already gone.
class LinuxRemoteServer::Engine final : public core::remote::ServerObserver,
                                        public detail::RemoteConnectionSink {
  public:
    // The callbacks capture this and read members only when they run. The timer's callback uses
    // driver_, which is built last, so it relies on the timer not firing until construction is
    // over.
    Engine(const std::filesystem::path& stateDirectory, RemoteStoreOwner owner,
           const RemoteListenAddress& where, std::function<void()> changed)
        : changed_(std::move(changed)),
          projection_(&texts_),
          content_(&projection_, &texts_),
          listener_(where),
          transport_(
              &listener_, [] { return LocalTailnetAddresses(); },
              [](const std::string& local) { return OnLinkPrefixesForAddress(local); }),
          advertiser_([this] {
              // Read anew on each call, so the name follows the latest content; while that has no
              // host name, the computer's display name stands in.
              std::string name = content_.CurrentContent().hostName;
              return name.empty() ? ComputerDisplayName() : name;
          }),
          store_(stateDirectory, owner),
          timer_([this] { driver_->Tick(Instant::Now()); }),
          driver_(std::make_unique<RemoteServerDriver>(
              content_, core::remote::DefaultEntropy(), core::remote::DefaultProtocolVersions(),
              core::remote::ServerHost{transport_, advertiser_, store_, timer_, *this})) {
        // Connected only now because Accepted, Received and Closed dereference driver_ without a
        // check, so it must exist before the transport can call them.
        transport_.SetSink(this);
        advertiser_.SetChangeHandler([this] { Notify(); });
    }

    ~Engine() override {
        driver_.reset();
        // transport_ outlives this body, and driver_ is now null, so the transport must lose its
        // way back into the sink methods before the members are destroyed.
        transport_.SetSink(nullptr);
    }

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The status argument is dropped: the handler takes no parameters and is expected to fetch
    // what it needs through the queries.
    void Changed(const ServerStatus&) override { Notify(); }
    void Accepted(std::uint64_t connection, const core::remote::AdmissionFacts& facts) override {
        driver_->Accepted(connection, facts, Instant::Now());
    }
    void Received(std::uint64_t connection, std::span<const std::uint8_t> bytes) override {
        driver_->Received(connection, bytes, Instant::Now());
    }
    void Closed(std::uint64_t connection) override { driver_->Closed(connection, Instant::Now()); }

    RemoteServerDriver& driver() { return *driver_; }
    core::remote::SnapshotServerContent& content() { return content_; }
    LinuxRemoteAvahi& advertiser() { return advertiser_; }
    const QtRemoteListener& listener() const { return listener_; }

  private:
    void Notify() {
        // The local copy keeps the callable alive until it returns, whatever the handler does to
        // this object meanwhile.
        const auto changed = changed_;
        if (changed) changed();
    }

    std::function<void()> changed_;
    LinuxRemoteText texts_;
    core::remote::StandardPerformanceProjection projection_;
    core::remote::SnapshotServerContent content_;
    QtRemoteListener listener_;
    detail::LinuxRemoteTransport transport_;
    LinuxRemoteAvahi advertiser_;
    LinuxRemoteStore store_;
    QtServerTimer timer_;
    std::unique_ptr<RemoteServerDriver> driver_;
};

// Outlives each engine: holds the constructor arguments for building one on demand, and the
// choices that must carry over to the next.
struct LinuxRemoteServer::Record {
    std::filesystem::path stateDirectory;
    RemoteStoreOwner owner;
    RemoteListenAddress where;
    std::function<void()> changeHandler;
    std::unique_ptr<Engine> engine;
    // The last state asked for through Synchronize, not proof that a port is open; IsListening
    // answers that.
    bool enabled = false;
    bool paused = false;
};

namespace {

// A function-local static, so Status() can return a reference that stays valid when there is no
// driver to ask.
const ServerStatus& DefaultServerStatus() {
    static const ServerStatus status;
    return status;
}

}  // namespace

LinuxRemoteServer::LinuxRemoteServer(std::filesystem::path stateDirectory, RemoteStoreOwner owner,
                                     RemoteListenAddress where)
    : record_(std::make_unique<Record>()) {
    record_->stateDirectory = std::move(stateDirectory);
    record_->owner = owner;
    record_->where = std::move(where);
}

// Harmless after an explicit Shutdown, which leaves no engine and makes the second call return at
// once.
LinuxRemoteServer::~LinuxRemoteServer() { Shutdown(); }

void LinuxRemoteServer::SetChangeHandler(std::function<void()> handler) {
    record_->changeHandler = std::move(handler);
}

bool LinuxRemoteServer::IsEnabled() const { return record_->enabled; }

// The content is updated even while the server is off, but the driver hears of the change only
// while it is on. With no engine the flag just waits in Record: SetPaused(true) before the first
// switch-on is applied by Synchronize(true).
void LinuxRemoteServer::SetPaused(bool paused) {
    if (paused == record_->paused) return;
    record_->paused = paused;
    if (!record_->engine) return;
    record_->engine->content().SetPaused(paused);
    if (record_->enabled) record_->engine->driver().PausedChanged(Instant::Now());
}

// Like the commands below, this depends on an engine being present and not on enabled, so it still
// reaches the driver after Synchronize(false).
void LinuxRemoteServer::OpenPairingWindow() {
    if (record_->engine) record_->engine->driver().OpenPairingWindow(Instant::Now());
}

void LinuxRemoteServer::CancelPairing() {
    if (record_->engine) record_->engine->driver().CancelPairing(Instant::Now());
}

void LinuxRemoteServer::ConfirmPairing() {
    if (record_->engine) record_->engine->driver().ConfirmPairing(Instant::Now());
}

void LinuxRemoteServer::DenyPairing() {
    if (record_->engine) record_->engine->driver().DenyPairing(Instant::Now());
}

void LinuxRemoteServer::Forget(const std::string& deviceId) {
    if (record_->engine) record_->engine->driver().Forget(deviceId, Instant::Now());
}

void LinuxRemoteServer::ForgetAll() {
    if (record_->engine) record_->engine->driver().ForgetAll(Instant::Now());
}

void LinuxRemoteServer::Disconnect(std::uint64_t connectionId) {
    if (record_->engine) record_->engine->driver().Disconnect(connectionId, Instant::Now());
}

// Without an engine nothing is reset, and a state file already on disk stays as it is.
void LinuxRemoteServer::ResetIdentity() {
    if (record_->engine) record_->engine->driver().ResetStoredState(Instant::Now());
}

// With an engine, the reference points into the driver and must not be kept across Shutdown.
const ServerStatus& LinuxRemoteServer::Status() const {
    return record_->engine ? record_->engine->driver().Status() : DefaultServerStatus();
}

std::int64_t LinuxRemoteServer::PairingSecondsRemaining() const {
    if (!record_->engine) return 0;
    return record_->engine->driver().PairingSecondsRemaining(Instant::Now().monotonic);
}

// False also covers the case without an engine, so it does not show that advertising works.
bool LinuxRemoteServer::AdvertiserFlag() const {
    return record_->engine &&
           record_->engine->advertiser().Availability() == AdvertiserAvailability::unavailable;
}

bool LinuxRemoteServer::IsListening() const {
    return record_->engine && record_->engine->listener().IsListening();
}

void LinuxRemoteServer::Publish(std::shared_ptr<const core::SystemSnapshot>&& snapshot,
                                core::remote::RemoteHostInfo&& info,
                                const std::vector<core::DeviceSnapshot>& displayedDevices) {
    // Binding to an rvalue reference moves nothing by itself, so returning here leaves the
    // caller's snapshot and info intact.
    if (!record_->enabled || !record_->engine) return;
    Engine& engine = *record_->engine;
    {
        // This call's reference goes before the broadcast, so the content holds the only one.
        std::shared_ptr<const core::SystemSnapshot> taken = std::move(snapshot);
        engine.content().Update(std::move(taken), std::move(info), displayedDevices);
    }
    // Must follow Update, or the driver would send out the previous content.
    engine.driver().Broadcast(Instant::Now());
}

// An existing engine is reused for both directions; otherwise only switching on has any effect.
// After Shutdown, switching on builds a fresh engine from Record.
void LinuxRemoteServer::Synchronize(bool on) {
    Record& record = *record_;
    if (record.engine) {
        // Set before the driver runs, so a change handler called from within it already sees the
        // new value in IsEnabled.
        record.enabled = on;
        record.engine->driver().Synchronize(on, Instant::Now());
        // Whatever the driver did, nothing stays announced while remote connections are off.
        if (!on && record.engine) record.engine->advertiser().Withdraw();
        return;
    }
    if (!on) return;
    record.engine =
        std::make_unique<Engine>(record.stateDirectory, record.owner, record.where, [this] {
            // Looked up on every notification, so a handler set after the engine was built is used
            // too; the copy lets a handler replace itself while running.
            const auto handler = record_->changeHandler;
            if (handler) handler();
        });
    // The new engine knows nothing of an earlier pause, so the flag is handed over before the
    // driver starts.
    record.engine->content().SetPaused(record.paused);
    record.enabled = true;
    record.engine->driver().Synchronize(true, Instant::Now());
}

// Switches the driver off while all host objects still exist, then withdraws the announcement, and
// only then destroys the engine.
void LinuxRemoteServer::Shutdown() {
    Record& record = *record_;
    if (!record.engine) return;
    record.enabled = false;
    record.engine->driver().Synchronize(false, Instant::Now());
    record.engine->advertiser().Withdraw();
    // Emptying the record first means that a query made during destruction takes the path without
    // an engine and cannot reach a half-destroyed one.
    std::unique_ptr<Engine> engine = std::move(record.engine);
    engine.reset();
}

}  // namespace kavo::host::linux_client
