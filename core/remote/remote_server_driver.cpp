/*
 * Runs host events as steps of the ServerStateMachine and carries out the effects those steps
 * return. An operation runs at once or, when another is already on the stack, waits in a queue;
 * Settle then drains the queue, brings the timer in line with the machine's deadline and publishes
 * the status. Apply performs the effects in order and feeds save results and forced closes back
 * into the machine, whose answers join the same batch. The status record changes piece by piece
 * during an operation, and the observer hears of it once the queue has been drained, if it differs
 * from the last published copy.
 */
#include "core/remote/remote_server_driver.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/remote/persisted_state.h"
#include "core/remote/server_state_machine.h"

namespace kavo::core::remote {

namespace {

// No connection is handed more unwritten bytes than this without being closed as too slow.
constexpr std::size_t kDriverMaxPendingBytes = 2097152;

// Merges the effect lambdas into one visitor by pulling in the call operator of each base.
// std::visit needs a handler for every alternative, so a new effect without one fails to compile.
template <typename... Visitors>
struct DriverOverloads : Visitors... {
    using Visitors::operator()...;
};
// Lets the braces in Apply deduce the lambda types, which have no names to write out.
template <typename... Visitors>
DriverOverloads(Visitors...) -> DriverOverloads<Visitors...>;

}  // namespace

// Keeps references to the host interfaces, the content and the entropy source, directly or in the
// machine, so those objects must outlive the driver.
struct RemoteServerDriver::Impl {
    // The entropy source is used twice: the machine draws handshake values from it, and
    // LoadOrCreateState draws a new stored state.
    Impl(ServerContent& content, Entropy& entropySource, ProtocolVersions versions, ServerHost host)
        : transport(host.transport),
          advertiser(host.advertiser),
          store(host.store),
          timer(host.timer),
          observer(host.observer),
          entropy(entropySource),
          machine(
              std::make_unique<ServerStateMachine>(content, entropySource, std::move(versions))) {}

    ServerTransport& transport;
    ServerAdvertiser& advertiser;
    ServerStateStore& store;
    ServerTimer& timer;
    ServerObserver& observer;
    Entropy& entropy;
    std::unique_ptr<ServerStateMachine> machine;
    // Working record, changed in steps while an operation runs.
    ServerStatus status;
    // Copy last handed to the observer. Both records start equal, so an operation that changes
    // nothing notifies nobody.
    ServerStatus publishedStatus;
    // What the timer was last told. Empty stands both for never scheduled and for cancelled.
    std::optional<double> scheduledDeadline;
    bool busy = false;
    // Set by Tick: a timer that has fired must be armed again even when the wanted deadline equals
    // the recorded one.
    bool forceSchedule = false;
    // True from the call of StartListening, whatever its result, until StopListening, so that each
    // start is matched by one stop.
    bool listenerStarted = false;
    // Operations that arrived during another one, oldest first. They hold a plain pointer to this
    // Impl, which works because the queue lives and dies with it.
    std::deque<std::function<void()>> queue;

    // Runs the body now with settling, or, while another operation runs, queues it. A queued
    // body must own everything it refers to.
    template <typename Body>
    void Operate(Body&& body) {
        // A host interface has called back into the driver. The caller gets control back before
        // the body has run, so Status does not yet show its outcome.
        if (busy) {
            queue.emplace_back(std::forward<Body>(body));
            return;
        }
        busy = true;
        // Cleared also when an exception leaves; what is still queued runs next time.
        struct ClearBusy {
            bool& flag;
            ~ClearBusy() { flag = false; }
        } clear{busy};
        // If the body throws, Settle is skipped. Status changes made so far stay in the working
        // record and are published by the next operation that settles.
        body();
        Settle();
    }

    // Loops because the timer and the observer may call back and queue more work. If the observer
    // answers a change with Stop, the loop goes round again, runs the stop and publishes the
    // stopped status before the outer call returns.
    void Settle() {
        while (true) {
            while (!queue.empty()) {
                // Taken off the queue before it runs, so an operation that throws is not run a
                // second time.
                std::function<void()> next = std::move(queue.front());
                queue.pop_front();
                next();
            }
            const std::optional<double> wanted = machine->NextDeadline();
            // With 12.0 both wanted and recorded, nothing is scheduled unless a tick forces it.
            // Wanting none while 12.0 is recorded counts as a difference and passes the empty
            // value on to the timer. Wanting none with none recorded does nothing, even when
            // forced.
            const bool differs = wanted.has_value() != scheduledDeadline.has_value() ||
                                 (wanted && (*wanted != *scheduledDeadline || forceSchedule));
            forceSchedule = false;
            if (differs) {
                scheduledDeadline = wanted;
                timer.Schedule(wanted);
            }
            if (!(status == publishedStatus)) {
                // The observer gets the copy, which cannot change under it during the call, since
                // operations it starts are queued.
                publishedStatus = status;
                observer.Changed(publishedStatus);
            }
            // Work queued by the two calls above needs another round; otherwise everything is
            // settled.
            if (queue.empty()) return;
        }
    }

    // Works through the effects first in, first out. Follow-up effects go to the back: for a send
    // to slow connection 7 followed by an advertise, connection 7 is closed, the advertising
    // changes, and then come the effects of the machine's Closed for 7.
    void Apply(std::vector<ServerEffect> effects, const Instant& now) {
        std::deque<ServerEffect> pending(std::make_move_iterator(effects.begin()),
                                         std::make_move_iterator(effects.end()));
        effects.clear();
        // Connections closed as too slow during this call. The rest of the batch was made before
        // the machine knew of the close, so later sends and closes for them must be skipped.
        std::vector<std::uint64_t> closedHere;
        const auto closed = [&](std::uint64_t id) {
            return std::find(closedHere.begin(), closedHere.end(), id) != closedHere.end();
        };
        const auto append = [&](std::vector<ServerEffect> more) {
            for (ServerEffect& effect : more) pending.push_back(std::move(effect));
        };
        while (!pending.empty()) {
            ServerEffect next = std::move(pending.front());
            pending.pop_front();
            std::visit(
                DriverOverloads{
                    [&](effect::Send& send) {
                        if (closed(send.connection)) return;
                        const std::size_t size = send.bytes.size();
                        // The size is compared first so that the unsigned subtraction cannot wrap.
                        // A frame of 1000000 bytes passes with up to 1097152 bytes pending and
                        // closes the connection at 1097153. A frame that ends the connection is
                        // exempt, as nothing can pile up behind it.
                        if (!send.closeAfter && (size > kDriverMaxPendingBytes ||
                                                 transport.PendingBytes(send.connection) >
                                                     kDriverMaxPendingBytes - size)) {
                            // Too slow to keep up: closed rather than buffered without end.
                            closedHere.push_back(send.connection);
                            transport.Close(send.connection);
                            // The machine learns of the close here, without waiting for the host
                            // to report it.
                            append(machine->Closed(send.connection));
                            return;
                        }
                        transport.Send(send.connection, send.bytes, send.closeAfter);
                    },
                    [&](effect::Close& close) {
                        if (!closed(close.connection)) transport.Close(close.connection);
                    },
                    [&](effect::Advertise& advertise) {
                        advertiser.Advertise(advertise.advertised);
                    },
                    [&](effect::SaveState& save) {
                        // Saving is synchronous. The result goes straight back to the machine
                        // under the same update number, on failure as well, so that it can finish
                        // the update.
                        const bool ok = PersistState(save.state);
                        // The effect owns a copy of the private key and the device tokens, which
                        // must not linger once the store has been called.
                        WipePersistedServerState(save.state);
                        append(machine->Saved(save.updateNumber, ok, now.monotonic));
                    },
                    [&](effect::SetPendingPairing& set) {
                        status.pendingPairing = std::move(set.pending);
                    },
                    [&](effect::SetPairingOpen& set) { status.pairingOpen = set.open; },
                    [&](effect::SetViewers& set) { status.viewers = std::move(set.viewers); },
                    [&](effect::SetPairedDevices& set) {
                        // The list is replaced as a whole. The status entries leave out the token,
                        // because the status is handed to the observer and to callers of Status.
                        status.pairedDevices.clear();
                        status.pairedDevices.reserve(set.devices.size());
                        for (PairedDevice& device : set.devices) {
                            status.pairedDevices.push_back(PairedDeviceStatus{
                                device.id, device.name, device.pairedAt, device.lastSeen});
                            // The token in the effect's own copy has no further use.
                            SecureWipe(device.token.data(), device.token.size());
                        }
                    },
                    [&](effect::SetRefusalNotice& set) { status.refusal = std::move(set.notice); },
                    [&](effect::MarkStoreFailed&) { status.saveFailed = true; },
                },
                next);
        }
    }

    // Writes all three fields together, so that no problem or detail from an earlier state
    // survives next to a new one.
    void SetListenerStatus(ListenerState state, ServerProblem problem, std::string detail) {
        status.state = state;
        status.problem = problem;
        status.detail = std::move(detail);
    }

    // Maps a listen result to the status, both for a failed start and for a later ListenerFailed.
    // The host's detail text is kept just for codes without a problem value of their own.
    void SetByListenResult(const ListenResult& result) {
        switch (result.code) {
            case 0:
                SetListenerStatus(ListenerState::Listening, ServerProblem::None, {});
                break;
            case 1:
                SetListenerStatus(ListenerState::Failed, ServerProblem::PortInUse, {});
                break;
            case 2:
                SetListenerStatus(ListenerState::Failed, ServerProblem::ListenDenied, {});
                break;
            default:
                SetListenerStatus(ListenerState::Failed, ServerProblem::ListenFailed,
                                  result.detail);
                break;
        }
    }

    // Returns false when the state cannot be encoded, without touching the store, or when the
    // store fails to save. A failure does not set saveFailed here; that is left to the machine's
    // MarkStoreFailed effect.
    bool PersistState(const PersistedServerState& state) {
        std::optional<std::string> text = EncodePersistedServerState(state);
        if (!text) return false;
        const bool saved = store.Save(*text);
        // The encoded text holds the same secrets as the state and is wiped whether or not it was
        // saved.
        SecureWipe(text->data(), text->size());
        text->clear();
        if (saved) status.saveFailed = false;
        return saved;
    }

    // Gives the state to start with, or nothing after setting the Failed status with the matching
    // problem. Code 0 decodes the stored bytes, code 1 creates and saves a new state, and other
    // codes fail without creating one, so an existing identity is not replaced by accident.
    std::optional<PersistedServerState> LoadOrCreateState() {
        LoadResult loaded = store.Load();
        std::optional<PersistedServerState> state;
        ServerProblem problem = ServerProblem::None;
        switch (loaded.code) {
            case 0:
                state = DecodePersistedServerState(loaded.bytes);
                // A state that decodes but yields no public key is useless, since session hellos
                // and pairing grants both need that key.
                if (state && !IdentityPublicKey(*state)) {
                    WipePersistedServerState(*state);
                    state.reset();
                }
                if (!state) problem = ServerProblem::IdentityUnreadable;
                break;
            case 1:
                state = CreatePersistedServerState(entropy);
                // A state that could not be saved is discarded: phones paired with it would meet a
                // different identity after the next load.
                if (!PersistState(*state)) {
                    WipePersistedServerState(*state);
                    state.reset();
                    problem = ServerProblem::StateNotSaved;
                }
                break;
            case 2:
                problem = ServerProblem::IdentityUnreadable;
                break;
            default:
                problem = ServerProblem::StoreUnreadable;
                break;
        }
        // Reached from each case, so the raw bytes are wiped after a failed decode too.
        SecureWipe(loaded.bytes.data(), loaded.bytes.size());
        loaded.bytes.clear();
        if (!state) SetListenerStatus(ListenerState::Failed, problem, {});
        return state;
    }

    // Does nothing when already listening. If the machine is enabled but its listener has failed,
    // it is stopped completely first, which makes this a restart; the Stopped status in between is
    // not published, as that waits for Settle.
    void StartServer(const Instant& now) {
        if (machine->IsEnabled()) {
            if (status.state == ListenerState::Listening) return;
            StopServer(now);
        }
        std::optional<PersistedServerState> state;
        // A state the machine already holds is preferred to reading the store again. It is copied
        // because Start takes its own value.
        if (const PersistedServerState* stored = machine->StoredState()) {
            state = *stored;
        } else {
            state = LoadOrCreateState();
        }
        if (!state) return;
        // The machine starts and its effects are carried out before listening begins. If listening
        // then fails, the machine is stopped again below.
        Apply(machine->Start(std::move(*state), now.monotonic), now);
        const ListenResult result = transport.StartListening();
        listenerStarted = true;
        if (result.code == 0) {
            SetListenerStatus(ListenerState::Listening, ServerProblem::None, {});
            return;
        }
        Apply(machine->Stop(now.monotonic), now);
        if (listenerStarted) {
            listenerStarted = false;
            transport.StopListening();
        }
        // Set last, so that the reason for the failure is what remains in the status.
        SetByListenResult(result);
    }

    // Can be repeated: the listener is stopped only if it was started. It also turns a Failed
    // status into Stopped without a problem, after which ResetStoredState does nothing until a
    // start fails again.
    void StopServer(const Instant& now) {
        Apply(machine->Stop(now.monotonic), now);
        if (listenerStarted) {
            listenerStarted = false;
            transport.StopListening();
        }
        SetListenerStatus(ListenerState::Stopped, ServerProblem::None, {});
    }
};

RemoteServerDriver::RemoteServerDriver(ServerContent& content, Entropy& entropy,
                                       ProtocolVersions versions, ServerHost host)
    : impl_(std::make_unique<Impl>(content, entropy, std::move(versions), host)) {}

// Defined here because unique_ptr can destroy Impl only where the type is complete.
RemoteServerDriver::~RemoteServerDriver() = default;

// Brings the server to the wanted state, so repeating it while listening changes nothing, while
// repeating it after a failed start tries again. The status is read when the body runs, not when
// it is queued.
void RemoteServerDriver::Synchronize(bool enabled, const Instant& now) {
    impl_->Operate([impl = impl_.get(), enabled, now] {
        if (!enabled) {
            impl->StopServer(now);
        } else if (impl->status.state != ListenerState::Listening) {
            impl->StartServer(now);
        }
    });
}

void RemoteServerDriver::Start(const Instant& now) {
    impl_->Operate([impl = impl_.get(), now] { impl->StartServer(now); });
}

void RemoteServerDriver::Stop(const Instant& now) {
    impl_->Operate([impl = impl_.get(), now] { impl->StopServer(now); });
}

// After a successful erase the normal start path runs, and it creates a new identity if the store
// then answers with code 1. A failed erase leaves ResetFailed, which the first check accepts, so
// the reset can be tried again.
void RemoteServerDriver::ResetStoredState(const Instant& now) {
    impl_->Operate([impl = impl_.get(), now] {
        const ServerProblem problem = impl->status.problem;
        if (problem != ServerProblem::IdentityUnreadable && problem != ServerProblem::ResetFailed) {
            return;
        }
        if (impl->machine->IsEnabled()) return;
        if (impl->store.Erase()) {
            impl->StartServer(now);
        } else {
            impl->SetListenerStatus(ListenerState::Failed, ServerProblem::ResetFailed, {});
        }
    });
}

// Ignored while the machine is off, so a late report cannot overwrite a Stopped status. The
// machine stays enabled; the next start sees that it is not listening and restarts it.
void RemoteServerDriver::ListenerFailed(ListenResult result, const Instant&) {
    impl_->Operate([impl = impl_.get(), result = std::move(result)] {
        if (impl->machine->IsEnabled()) impl->SetByListenResult(result);
    });
}

void RemoteServerDriver::Accepted(std::uint64_t connection, const AdmissionFacts& facts,
                                  const Instant& now) {
    impl_->Operate([impl = impl_.get(), connection, facts, now] {
        impl->Apply(impl->machine->Accepted(connection, facts, now.monotonic), now);
    });
}

// Queues by itself instead of through Operate, so that the bytes are copied only when they have to
// wait.
void RemoteServerDriver::Received(std::uint64_t connection, ByteView bytes, const Instant& now) {
    if (impl_->busy) {
        // The host may reuse its buffer once we return.
        impl_->queue.emplace_back(
            [impl = impl_.get(), connection, owned = Bytes(bytes.begin(), bytes.end()), now] {
                impl->Apply(impl->machine->Received(connection, owned, now), now);
            });
        return;
    }
    // Not busy here, so the body runs before this returns and may use the host's buffer directly.
    impl_->Operate([impl = impl_.get(), connection, bytes, now] {
        impl->Apply(impl->machine->Received(connection, bytes, now), now);
    });
}

void RemoteServerDriver::Closed(std::uint64_t connection, const Instant& now) {
    impl_->Operate([impl = impl_.get(), connection, now] {
        impl->Apply(impl->machine->Closed(connection), now);
    });
}

void RemoteServerDriver::Tick(const Instant& now) {
    impl_->Operate([impl = impl_.get(), now] {
        impl->forceSchedule = true;
        impl->Apply(impl->machine->Tick(now), now);
    });
}

void RemoteServerDriver::Broadcast(const Instant& now) {
    impl_->Operate([impl = impl_.get(), now] { impl->Apply(impl->machine->Broadcast(), now); });
}

void RemoteServerDriver::PausedChanged(const Instant& now) {
    impl_->Operate([impl = impl_.get(), now] { impl->Apply(impl->machine->PausedChanged(), now); });
}

// The machine can be enabled while the listener has failed, hence the check on the status: a phone
// could not connect to use the window.
void RemoteServerDriver::OpenPairingWindow(const Instant& now) {
    impl_->Operate([impl = impl_.get(), now] {
        if (impl->status.state != ListenerState::Listening) return;
        impl->Apply(impl->machine->OpenPairingWindow(now.monotonic), now);
    });
}

void RemoteServerDriver::CancelPairing(const Instant& now) {
    impl_->Operate([impl = impl_.get(), now] {
        impl->Apply(impl->machine->CancelPairing(now.monotonic), now);
    });
}

// Passes both clocks: monotonic time for the pairing window, wall time for the pairing date stored
// with the device.
void RemoteServerDriver::ConfirmPairing(const Instant& now) {
    impl_->Operate([impl = impl_.get(), now] {
        impl->Apply(impl->machine->ConfirmPairing(now.monotonic, now.wall), now);
    });
}

void RemoteServerDriver::DenyPairing(const Instant& now) {
    impl_->Operate(
        [impl = impl_.get(), now] { impl->Apply(impl->machine->DenyPairing(now.monotonic), now); });
}

// The id is copied because a queued body may run after the caller's text is gone.
void RemoteServerDriver::Forget(std::string_view deviceId, const Instant& now) {
    impl_->Operate([impl = impl_.get(), id = std::string(deviceId), now] {
        impl->Apply(impl->machine->Forget(id), now);
    });
}

void RemoteServerDriver::ForgetAll(const Instant& now) {
    impl_->Operate([impl = impl_.get(), now] { impl->Apply(impl->machine->ForgetAll(), now); });
}

void RemoteServerDriver::Disconnect(std::uint64_t connection, const Instant& now) {
    impl_->Operate([impl = impl_.get(), connection, now] {
        impl->Apply(impl->machine->Disconnect(connection), now);
    });
}

const ServerStatus& RemoteServerDriver::Status() const noexcept { return impl_->status; }

std::int64_t RemoteServerDriver::PairingSecondsRemaining(double monotonic) const {
    return impl_->machine->PairingSecondsRemaining(monotonic);
}

// Asks the machine directly, so during an operation the answer can be ahead of what the timer has
// been told.
std::optional<double> RemoteServerDriver::NextDeadline() const {
    return impl_->machine->NextDeadline();
}

}  // namespace kavo::core::remote
