/*
 * Checks how the sd-bus binding chooses a library at run time, looks up its symbols and behaves
 * when either is absent. Most tests replace the list of library names inside a forked child, since
 * the choice holds for the whole process, and then call the forwarders or the service code built
 * on them. A child returns its failures as text, which ExpectChildPassed judges in the parent. The
 * stub library can be scripted and counts calls, which shows what really reached it.
 */
#include "providers/dbus/sd_bus_binding.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <barrier>
#include <map>
#include <string>
#include <thread>

#include "providers/services/systemd_services.h"
#include "providers/services/unit_file_census.h"
#include "tests/providers/dbus/forked_child.h"

namespace kavo::providers {
namespace {

using testing::ChildChecks;
using testing::RunInForkedChild;

constexpr std::string_view kAbsentNames[] = {"libkavo-absent-a.so.0", "libkavo-absent-b.so.0"};
constexpr std::string_view kStubSecond[] = {"libkavo-absent-a.so.0", KAVO_STUB_SDBUS_PATH};
constexpr std::string_view kStubOnly[] = {KAVO_STUB_SDBUS_PATH};
// Returned by a child whose library names could no longer be replaced; the parent turns this text
// into a skip instead of a failure.
constexpr char kAlreadyLoaded[] = "already loaded";

// GTEST_SKIP returns from this helper alone, not from the test that called it, so each test makes
// this call its last statement.
void ExpectChildPassed(const std::string& report) {
    if (report == kAlreadyLoaded) {
        GTEST_SKIP() << "the sd-bus binding was loaded before the fork";
    }
    EXPECT_EQ(report, "");
}

template <typename Fn>
Fn StubSymbol(const char* name) {
    // RTLD_NOLOAD finds the stub only if it is already loaded, so the binding must have opened it
    // first. The symbol then comes from the same instance that the forwarders use, and its
    // counters and script are shared with them.
    void* stub = ::dlopen(KAVO_STUB_SDBUS_PATH, RTLD_NOW | RTLD_NOLOAD);
    return stub != nullptr ? reinterpret_cast<Fn>(::dlsym(stub, name)) : nullptr;
}

TEST(SdBusBinding, WithoutAnyLibraryEveryForwarderAnswersMissing) {
    ExpectChildPassed(RunInForkedChild([] {
        if (!detail::ReplaceSdBusLibraryNamesForTest(kAbsentNames, std::size(kAbsentNames))) {
            return std::string(kAlreadyLoaded);
        }
        ChildChecks c;
        c.Expect(!SdBusAvailable(), "available");
        c.Expect(SdBusLibraryName().empty(), "library name");
        sd_bus* bus = nullptr;
        sd_bus_message* m = nullptr;
        sd_bus_slot* slot = nullptr;
        sd_bus_error error = SdBusErrorNull();
        std::uint64_t usec = 0;
        const char* text = nullptr;
        char* owned = nullptr;
        char type = 0;
        const void* data = nullptr;
        std::size_t size = 0;
        // The handles stay null throughout, as nothing can be opened, so each forwarder has to
        // answer before it needs a real object.
        const int results[] = {
            SdBusOpenSystem(&bus),
            SdBusOpenUser(&bus),
            SdBusSetMethodCallTimeout(bus, 1),
            SdBusGetFd(bus),
            SdBusGetEvents(bus),
            SdBusGetTimeout(bus, &usec),
            SdBusGetUniqueName(bus, &text),
            SdBusProcess(bus, nullptr),
            SdBusWait(bus, 1),
            SdBusCall(bus, m, 0, &error, &m),
            SdBusCallAsync(bus, &slot, m, nullptr, nullptr, 0),
            SdBusCallMethod(bus, "d", "/p", "i", "m", &error, &m, "s", "value"),
            SdBusCallMethodAsync(bus, &slot, "d", "/p", "i", "m", nullptr, nullptr, "s", "v"),
            SdBusGetProperty(bus, "d", "/p", "i", "m", &error, &m, "u"),
            SdBusGetPropertyTrivial(bus, "d", "/p", "i", "m", &error, 'u', &usec),
            SdBusGetPropertyString(bus, "d", "/p", "i", "m", &error, &owned),
            SdBusMatchSignalAsync(bus, &slot, "s", "/p", "i", "m", nullptr, nullptr, nullptr),
            SdBusMessageNewMethodCall(bus, &m, "d", "/p", "i", "m"),
            SdBusMessageSetAutoStart(m, 0),
            SdBusMessageAppend(m, "s", "value"),
            SdBusMessageRead(m, "s", &text),
            SdBusMessageReadArray(m, 'y', &data, &size),
            SdBusMessageSkip(m, "s"),
            SdBusMessagePeekType(m, &type, &text),
            SdBusMessageOpenContainer(m, 'a', "s"),
            SdBusMessageCloseContainer(m),
            SdBusMessageEnterContainer(m, 'a', "s"),
            SdBusMessageExitContainer(m),
            SdBusMessageIsMethodError(m, nullptr),
            SdPidGetSession(0, &owned),
        };
        for (std::size_t i = 0; i < std::size(results); ++i) {
            // Each int forwarder must give the same missing answer. The index in the text is the
            // position in the array above, so a new forwarder belongs at the end if old numbers
            // are to stay comparable.
            c.Expect(results[i] == -38, "int forwarder " + std::to_string(i));
        }
        c.Expect(SdBusUnref(bus) == nullptr && SdBusCloseUnref(bus) == nullptr, "bus unref");
        c.Expect(SdBusSlotUnref(slot) == nullptr, "slot unref");
        c.Expect(SdBusMessageRef(m) == nullptr && SdBusMessageUnref(m) == nullptr, "message ref");
        c.Expect(SdBusMessageGetError(m) == nullptr && SdBusMessageGetPath(m) == nullptr,
                 "message pointers");
        SdBusErrorFree(&error);
        // With no library open there is nothing to search, so the calls above must not have tried
        // a single symbol lookup.
        c.Expect(detail::SdBusSymbolLookupCount() == 0, "looked symbols up");

        // The callers of the binding must turn its absence into a reported failure: the service
        // inventory gives a status and message within its 40 ms deadline, and the unit file census
        // is marked both failed and incomplete.
        SystemdQueryState state;
        MainPidCache cache;
        const ServiceInventoryResult result =
            CollectSystemdServices(state, cache, {}, {}, {}, SteadyClockNowNs() + 40'000'000);
        c.Expect(result.status == 1, "inventory status");
        c.Expect(
            result.message == "no sd-bus library is installed (libsystemd, libelogind or basu)",
            "inventory message: " + result.message);
        const SystemdUnitFileInventory census = CollectUnitFileCensus();
        c.Expect(census.failed && !census.complete &&
                     census.message == "sd_bus_open_system failed for the unit file census",
                 "census: " + census.message);
        return c.failures;
    }));
}

TEST(SdBusBinding, OpensTheSecondLibraryWhenTheFirstIsMissing) {
    ExpectChildPassed(RunInForkedChild([] {
        if (!detail::ReplaceSdBusLibraryNamesForTest(kStubSecond, std::size(kStubSecond))) {
            return std::string(kAlreadyLoaded);
        }
        ChildChecks c;
        c.Expect(SdBusAvailable(), "not available");
        c.Expect(SdBusLibraryName() == KAVO_STUB_SDBUS_PATH, "name");
        sd_bus* bus = nullptr;
        // The stub's own answer of 42 proves that the call reached it and not an sd-bus library
        // installed on the machine.
        c.Expect(SdBusOpenSystem(&bus) == 42, "open went elsewhere");
        // Symbols the stub lacks stay missing; nothing falls back to another library.
        c.Expect(SdBusMessageUnref(nullptr) == nullptr, "unref");
        c.Expect(SdBusCallMethod(nullptr, "d", "/p", "i", "m", nullptr, nullptr, "s", "v") == -38,
                 "call method");

        // Static storage keeps the strings valid while the stub hands out pointers to them.
        static const char* const kPair[] = {"/usr/lib/systemd/system/a.service", "enabled"};
        const auto script =
            StubSymbol<void (*)(const char* const*, std::size_t)>("kavo_stub_script_entries");
        c.Expect(script != nullptr, "stub not loaded");
        if (script == nullptr) {
            return c.failures;
        }
        // The count is in entries of two strings each, path then state, so 1 covers this pair and
        // 3 covers the six strings further down.
        script(kPair, 1);
        const char* path = nullptr;
        const char* state = nullptr;
        c.Expect(SdBusMessageRead(nullptr, "(ss)", &path, &state) == 1, "read result");
        // Comparing pointers rather than text shows that the forwarder passed both output
        // arguments through to the stub.
        c.Expect(path == kPair[0] && state == kPair[1], "(ss) read did not fill both");
        c.Expect(SdBusMessageRead(nullptr, "(ss)", &path, &state) == 0, "end of entries");

        // Entries a real reply cannot carry: a null state is stored empty, a null path skipped.
        static const char* const kOdd[] = {"/lib/b.service", nullptr,     nullptr,
                                           "enabled",        "c.service", "static"};
        script(kOdd, 3);
        std::map<std::string, UnitFileCensusEntry> files;
        c.Expect(ParseUnitFileCensusReply(nullptr, files), "parse result");
        // Three entries go in and two come out, because the one with the null path is dropped. The
        // key is the part after the last slash, so /lib/b.service is filed under b.service, and a
        // path without a slash is its own key.
        c.Expect(files.size() == 2, "entries " + std::to_string(files.size()));
        c.Expect(files["b.service"].path == "/lib/b.service" && files["b.service"].state.empty(),
                 "null state");
        c.Expect(files["c.service"].path == "c.service", "path without a slash");
        return c.failures;
    }));
}

TEST(SdBusBinding, ConcurrentFirstCallsResolveTheSymbolOnce) {
    ExpectChildPassed(RunInForkedChild([] {
        if (!detail::ReplaceSdBusLibraryNamesForTest(kStubOnly, std::size(kStubOnly))) {
            return std::string(kAlreadyLoaded);
        }
        ChildChecks c;
        c.Expect(SdBusAvailable(), "not available");
        // Opening the library may already have looked symbols up, so the test compares with this
        // count instead of expecting a total of 1.
        const std::size_t before = detail::SdBusSymbolLookupCount();
        // Both threads wait here until the other arrives, which makes it likely that their first
        // calls overlap.
        std::barrier start(2);
        auto call = [&start] {
            start.arrive_and_wait();
            SdBusGetEvents(nullptr);
        };
        std::thread first(call);
        std::thread second(call);
        first.join();
        second.join();
        c.Expect(detail::SdBusSymbolLookupCount() - before == 1, "resolved more than once");
        const auto calls = StubSymbol<int (*)()>("kavo_stub_get_events_calls");
        // One lookup must serve both threads without swallowing a call: the stub has to count two.
        c.Expect(calls != nullptr && calls() == 2, "both calls reach the library");
        return c.failures;
    }));
}

TEST(SdBusBinding, AMainProcessReadWithoutItsOwnTimeoutIsNotSent) {
    ExpectChildPassed(RunInForkedChild([] {
        if (!detail::ReplaceSdBusLibraryNamesForTest(kStubOnly, std::size(kStubOnly))) {
            return std::string(kAlreadyLoaded);
        }
        ChildChecks c;
        // The stub lacks sd_bus_set_method_call_timeout: the read would wait sd-bus's default.
        UnitStateMap lastStates;
        MainPidCache cache;
        const ProcessIdentities identities{{1, core::ProcessKey{1, 5, std::nullopt}}};
        MainPidLookupContext context;
        context.lastStates = &lastStates;
        context.cache = &cache;
        context.identities = &identities;
        context.passStartNs = SteadyClockNowNs();
        // The lookup has 200 ms, which a read bound by sd-bus's much longer default timeout could
        // overrun.
        context.lookupDeadlineNs = context.passStartNs + 200'000'000;
        std::optional<core::ProcessKey> mainProcess;
        // True means that the pass may go on to further units, even though this one yields no main
        // process.
        c.Expect(LookUpMainProcess(context, "a.service", "/unit/a", {}, mainProcess), "stopped");
        const auto reads = StubSymbol<int (*)()>("kavo_stub_property_reads");
        // The stub's counter shows that the property read was held back, not sent and then failed.
        c.Expect(reads != nullptr && reads() == 0, "the read was sent");
        c.Expect(!mainProcess.has_value(), "main process");
        // The retry time counts from the start of the pass and not from the moment of failure, so
        // it can be compared exactly: passStartNs plus 10 s.
        c.Expect(cache.contains("a.service") &&
                     cache.at("a.service").retryAtNs == context.passStartNs + 10'000'000'000,
                 "a failed read retries after 10 s");
        return c.failures;
    }));
}

TEST(SdBusBinding, FirstLibraryOfTheListWinsAndTheRestIsNotOpened) {
    // This test runs without a fork, so the stub may already be loaded in this process. In that
    // case its presence later would say nothing about OpenFirstLibrary, and the check is left out.
    const bool stubWasLoaded = ::dlopen(KAVO_STUB_SDBUS_PATH, RTLD_NOW | RTLD_NOLOAD) != nullptr;
    constexpr std::string_view kSystemdFirst[] = {"libsystemd.so.0", KAVO_STUB_SDBUS_PATH};
    const OpenedLibrary opened = OpenFirstLibrary(kSystemdFirst, 2);
    if (opened.handle == nullptr) {
        GTEST_SKIP() << "libsystemd.so.0 is not installed";
    }
    EXPECT_EQ(opened.position, 0u);
    if (!stubWasLoaded) {
        // Finding libsystemd at position 0 must end the search, so the second name may not have
        // been loaded.
        EXPECT_EQ(::dlopen(KAVO_STUB_SDBUS_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr);
    }
    // The result is an index into the list: the first name is absent and the stub loads, which
    // gives 1.
    EXPECT_EQ(FirstLoadableLibrary(kStubSecond, 2), std::optional<std::size_t>(1));
    EXPECT_EQ(FirstLoadableLibrary(kAbsentNames, 2), std::nullopt);
    const OpenedLibrary none = OpenFirstLibrary(kAbsentNames, 2);
    EXPECT_EQ(none.handle, nullptr);
    // Position 0 is also what a successful open of the first name reports, so callers must test
    // the handle to detect failure.
    EXPECT_EQ(none.position, 0u);
}

}  // namespace
}  // namespace kavo::providers
