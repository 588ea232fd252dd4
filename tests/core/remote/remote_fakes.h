/*
 * In-memory fakes for the entropy, content and host interfaces the remote server works against.
 * The host fakes write to one shared log, which FakeHost owns and hands to them, so calls to
 * different interfaces can be compared in one sequence. Tests steer the answers through public
 * fields and read back what was sent, saved, scheduled or reported from others. The callbacks on
 * sending and on status changes run after the call has been recorded.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/remote/entropy.h"
#include "core/remote/frames.h"
#include "core/remote/server_interfaces.h"

namespace kavo::core::remote::testing {

// Every draw differs from the one before and repeats from run to run.
class CountingEntropy final : public Entropy {
  public:
    // The role number keeps the kinds of draw apart, but they share one counter, so a value
    // depends on how many draws of any kind came before it. Adding or moving a draw in the code
    // under test changes the later values.
    Bytes32 EphemeralPrivateKey() override { return Next(0x10); }
    Bytes32 IdentityPrivateKey() override { return Next(0x20); }
    Bytes32 HandshakeNonce() override { return Next(0x30); }
    Bytes32 DeviceToken() override { return Next(0x40); }
    std::string Identifier() override {
        static constexpr std::string_view kHex = "0123456789abcdef";
        std::string id;
        // Each byte gives one digit from its low four bits. On a first draw the bytes start 87,
        // 100, which give "7" and "4".
        for (std::uint8_t byte : Next(0x50)) id.push_back(kHex[byte % 16]);
        return id;
    }

  private:
    Bytes32 Next(std::uint8_t role) {
        Bytes32 bytes{};
        ++draws_;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // The cast keeps the low eight bits, so large sums wrap. The first ephemeral key
            // starts 16 + 7 = 23, then 36, then 49; the same role's next draw is 7 higher in each
            // byte, modulo 256.
            bytes[i] = static_cast<std::uint8_t>(role + draws_ * 7 + i * 13);
        }
        return bytes;
    }
    std::uint32_t draws_ = 0;
};

// Content whose every answer a test can set; the detail pages exist for the devices that have
// rows.
class FixedContent final : public ServerContent {
  public:
    FixedContent() { content.hostName = "desk"; }

    ContentPayload CurrentContent() override { return content; }
    std::vector<std::vector<std::optional<double>>> History() override { return history; }
    bool IsPaused() override { return paused; }
    // The argument is ignored: the same payload answers every request.
    PerformancePayload Performance(std::int64_t) override { return performance; }
    std::optional<std::vector<DetailRow>> DetailLayout(std::string_view deviceId) override {
        // The map compares std::string keys only, so the view is copied into a string for the
        // lookup.
        const auto found = rows.find(std::string(deviceId));
        if (found == rows.end()) return std::nullopt;
        return found->second;
    }
    std::optional<DeviceDetailPayload> DeviceDetail(std::string_view deviceId,
                                                    std::uint64_t serial) override {
        const auto found = rows.find(std::string(deviceId));
        if (found == rows.end()) return std::nullopt;
        DeviceDetailPayload detail;
        detail.deviceId = std::string(deviceId);
        // The serial comes back as the generation, so a test can tell which serial an answer was
        // made for.
        detail.generation = static_cast<std::int64_t>(serial);
        detail.title = "Disk 0";
        detail.rows = found->second;
        detail.history = detailHistory;
        return detail;
    }
    std::optional<DeviceSeriesPayload> DeviceSeries(std::string_view deviceId,
                                                    std::uint64_t serial) override {
        if (!rows.contains(std::string(deviceId))) return std::nullopt;
        DeviceSeriesPayload series;
        series.generation = static_cast<std::int64_t>(serial);
        series.value = 12.5;
        return series;
    }

    ContentPayload content;
    std::vector<std::vector<std::optional<double>>> history;
    PerformancePayload performance;
    // An entry makes a device exist for layout, detail and series alike, even when its row list is
    // empty; without one all three answer nullopt.
    std::map<std::string, std::vector<DetailRow>> rows;
    std::vector<std::optional<double>> detailHistory;
    bool paused = false;
};

// One log of every host call in order, shared by the fakes below, so tests can assert the
// order across interfaces.
using HostLog = std::vector<std::string>;

class RecordingTransport final : public ServerTransport {
  public:
    explicit RecordingTransport(HostLog& log) : log_(log) {}

    ListenResult StartListening() override {
        log_.push_back("listen");
        return listenResult;
    }
    void StopListening() override { log_.push_back("stop-listening"); }
    void Send(std::uint64_t connection, std::span<const std::uint8_t> bytes,
              bool closeAfter) override {
        log_.push_back("send " + std::to_string(connection) + (closeAfter ? " close-after" : ""));
        // A span does not own its bytes, so they are copied to outlive the call.
        sent.push_back(SendCall{connection, Bytes(bytes.begin(), bytes.end()), closeAfter});
        Bytes& stream = output[connection];
        stream.insert(stream.end(), bytes.begin(), bytes.end());
        // Runs last, so the callback already finds this call in the log, in `sent` and in
        // `output`, and may take the output itself. The check is needed because calling an empty
        // std::function throws.
        if (onSend) onSend(connection);
    }
    void Close(std::uint64_t connection) override {
        // Only logged: output written earlier can still be taken after the close.
        log_.push_back("close " + std::to_string(connection));
    }
    // Leaves no entry in the log. The figure comes from `pending`, which the test sets and sending
    // does not change.
    std::size_t PendingBytes(std::uint64_t connection) override {
        const auto found = pending.find(connection);
        return found == pending.end() ? 0 : found->second;
    }

    // Everything written to a connection since the last call, taken away.
    Bytes Take(std::uint64_t connection) {
        Bytes taken = std::move(output[connection]);
        // A moved-from vector has unspecified contents, so it is cleared to keep the next call
        // from returning old bytes. A connection never written to gives empty bytes.
        output[connection].clear();
        return taken;
    }

    struct SendCall {
        std::uint64_t connection;
        Bytes bytes;
        bool closeAfter;
    };
    ListenResult listenResult;
    std::vector<SendCall> sent;
    std::map<std::uint64_t, Bytes> output;
    std::map<std::uint64_t, std::size_t> pending;
    std::function<void(std::uint64_t)> onSend;

  private:
    HostLog& log_;
};

class RecordingAdvertiser final : public ServerAdvertiser {
  public:
    explicit RecordingAdvertiser(HostLog& log) : log_(log) {}
    void Advertise(bool advertised) override {
        log_.push_back(advertised ? "advertise" : "withdraw");
    }

  private:
    HostLog& log_;
};

// Keeps the saved text in memory; `failSaves` and `failErase` make the next calls fail.
class MemoryStore final : public ServerStateStore {
  public:
    explicit MemoryStore(HostLog& log) : log_(log) {}
    LoadResult Load() override {
        log_.push_back("load");
        // A set load code wins over saved text. With neither a code nor saved text the answer is
        // code 1.
        if (loadCode != 0) return LoadResult{loadCode, {}};
        if (!stored) return LoadResult{1, {}};
        return LoadResult{0, *stored};
    }
    bool Save(std::string_view bytes) override {
        log_.push_back("save");
        // The attempt is already logged, and the text saved before stays in place.
        if (failSaves) return false;
        stored = std::string(bytes);
        return true;
    }
    bool Erase() override {
        log_.push_back("erase");
        if (failErase) return false;
        stored.reset();
        // Erasing also lifts a load failure, so the next load reports 1 for an empty store instead
        // of the old code.
        loadCode = 0;
        return true;
    }

    std::optional<std::string> stored;
    std::int32_t loadCode = 0;  // 0 answers from `stored`
    // Both flags stay in force until the test clears them.
    bool failSaves = false;
    bool failErase = false;

  private:
    HostLog& log_;
};

class ManualTimer final : public ServerTimer {
  public:
    explicit ManualTimer(HostLog& log) : log_(log) {}
    void Schedule(std::optional<double> deadline) override {
        // std::to_string writes six decimals, so a deadline of 2.5 is logged as "schedule
        // 2.500000".
        log_.push_back(deadline ? "schedule " + std::to_string(*deadline) : "unschedule");
        schedules.push_back(deadline);
    }
    std::vector<std::optional<double>> schedules;

  private:
    HostLog& log_;
};

class RecordingObserver final : public ServerObserver {
  public:
    explicit RecordingObserver(HostLog& log) : log_(log) {}
    void Changed(const ServerStatus& status) override {
        log_.push_back("changed");
        changes.push_back(status);
        if (onChanged) onChanged(status);
    }
    std::vector<ServerStatus> changes;
    std::function<void(const ServerStatus&)> onChanged;

  private:
    HostLog& log_;
};

struct FakeHost {
    // Must stay the first member: members are built in declaration order, and the fakes below bind
    // references to it. A copied FakeHost would still log to the original's log.
    HostLog log;
    RecordingTransport transport{log};
    RecordingAdvertiser advertiser{log};
    MemoryStore store{log};
    ManualTimer timer{log};
    RecordingObserver observer{log};

    ServerHost Host() { return ServerHost{transport, advertiser, store, timer, observer}; }
};

}  // namespace kavo::core::remote::testing
