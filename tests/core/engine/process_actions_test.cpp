/*
 * Drives the process action executor with a fake resolver and a fake backend that record what
 * reaches them. A request is checked first, then its target is resolved, then the identity found
 * is compared with the one asked for, and the backend runs last. A test sets the answers, calls
 * Run and looks at both the result and the recorded calls, since a refusal must also leave the
 * later steps untouched.
 */
#include "core/engine/process_actions.h"

#include <gtest/gtest.h>

#include <vector>

namespace kavo::core {
namespace {

// Leaving out the third argument makes a key without the extra identity, which differs from one
// that carries a value.
ProcessKey Key(std::uint32_t pid, std::uint64_t start,
               std::optional<std::uint64_t> extra = std::nullopt) {
    ProcessKey key;
    key.pid = pid;
    key.startIdentity = start;
    key.extraIdentity = extra;
    return key;
}

// Reports whatever identity it was given, so a test can hand back a process that differs from the
// requested target.
class FakeProcess : public ResolvedProcess {
  public:
    explicit FakeProcess(ProcessKey key) : key_(key) {}
    ProcessKey Identity() const override { return key_; }

  private:
    ProcessKey key_;
};

// Gives the same prepared answer for any target. An empty calls list proves that a request was
// refused before resolution.
class FakeResolver : public IProcessResolver {
  public:
    ProcessResolution Resolve(const ProcessKey& target) override {
        calls.push_back(target);
        return answer;
    }
    ProcessResolution answer;
    std::vector<ProcessKey> calls;
};

// Notes the identity and kind before answering, so an action counts as executed even when the
// answer is a failure. The answer is success unless a test changes it.
class FakeBackend : public IActionBackend {
  public:
    ActionResult Execute(const ResolvedProcess& process, const ActionRequest& request) override {
        executed.push_back(process.Identity());
        kinds.push_back(request.kind);
        return answer;
    }
    ActionResult answer = MakeActionSuccess();
    std::vector<ProcessKey> executed;
    std::vector<ActionKind> kinds;
};

class ProcessActionExecutorTest : public ::testing::Test {
  protected:
    // Sets a successful resolution to a process with this key and a system error of 0. The key may
    // differ from target on purpose.
    void ResolveTo(ProcessKey key) {
        resolver.answer = {ResolutionStatus::resolved, std::make_shared<FakeProcess>(key), 0};
    }
    // Builds a new executor for each call, so nothing carries over between calls except what the
    // fakes keep. It reads target at the time of the call, so a test must change target first.
    ActionResult Run(ActionKind kind, std::optional<std::int32_t> priority = std::nullopt,
                     std::optional<std::int32_t> signal = std::nullopt) {
        ActionRequest request;
        request.kind = kind;
        request.target = target;
        request.priority = priority;
        request.signal = signal;
        return ProcessActionExecutor(&resolver, &backend).Execute(request);
    }

    ProcessKey target = Key(4242, 987654321);
    FakeResolver resolver;
    FakeBackend backend;
};

// Also requires that the result has no detail text, so it does not suit a backend answer that
// carries one.
void ExpectResult(const ActionResult& result, ActionOutcome outcome, std::int64_t systemError,
                  const char* key) {
    EXPECT_EQ(result.outcome, outcome) << key;
    EXPECT_EQ(result.systemError, systemError) << key;
    EXPECT_EQ(result.messageKey, key);
    EXPECT_FALSE(result.detail.has_value()) << key;
}

TEST(ProcessActionWordsTest, OutcomeNamesAndSuccessResult) {
    EXPECT_EQ(ActionOutcomeName(ActionOutcome::success), "success");
    EXPECT_EQ(ActionOutcomeName(ActionOutcome::invalidArgument), "invalidArgument");
    EXPECT_EQ(ActionOutcomeName(ActionOutcome::timeout), "timeout");
    // The cast passes plain numbers in place of enumerators. All three give the name
    // transientFailure rather than an empty text.
    for (std::int32_t value : {8, 9, -1}) {
        EXPECT_EQ(ActionOutcomeName(static_cast<ActionOutcome>(value)), "transientFailure");
    }
    ExpectResult(MakeActionSuccess(), ActionOutcome::success, 0, "action.success");
}

TEST_F(ProcessActionExecutorTest, InvalidRequestsNeverReachTheResolver) {
    ExpectResult(Run(ActionKind::priority), ActionOutcome::invalidArgument, 0,
                 "action.priority.missing");
    // A signal request needs a number from 1 to 127. The cases are a missing one, the values just
    // outside both ends, and a negative one.
    for (std::optional<std::int32_t> signal : {std::optional<std::int32_t>{}, {0}, {128}, {-9}}) {
        ExpectResult(Run(ActionKind::signal, std::nullopt, signal), ActionOutcome::invalidArgument,
                     0, "action.signal.invalid");
    }
    EXPECT_TRUE(resolver.calls.empty());
}

TEST_F(ProcessActionExecutorTest, ValuesInRangeOrForOtherKindsPassToTheBackend) {
    ResolveTo(target);
    ExpectResult(Run(ActionKind::signal, std::nullopt, 127), ActionOutcome::success, 0,
                 "action.success");
    ExpectResult(Run(ActionKind::signal, std::nullopt, 1), ActionOutcome::success, 0,
                 "action.success");
    // The executor leaves the nice range to the backend and ignores values of other kinds.
    Run(ActionKind::priority, 99);
    // Signal 0 was refused above for a signal request, yet passes here because the kind is kill.
    Run(ActionKind::kill, std::nullopt, 0);
    Run(ActionKind::reserved);
    EXPECT_EQ(backend.kinds,
              (std::vector<ActionKind>{ActionKind::signal, ActionKind::signal, ActionKind::priority,
                                       ActionKind::kill, ActionKind::reserved}));
    ASSERT_EQ(resolver.calls.size(), 5u);
    EXPECT_EQ(resolver.calls[0].pid, 4242u);
    EXPECT_EQ(resolver.calls[0].startIdentity, 987654321u);
}

TEST_F(ProcessActionExecutorTest, UnresolvedTargetsMapToTheirOutcomes) {
    struct Case {
        ResolutionStatus status;
        ActionOutcome outcome;
        const char* key;
    };
    const Case cases[] = {
        {ResolutionStatus::gone, ActionOutcome::targetGone, "action.targetGone"},
        {ResolutionStatus::accessDenied, ActionOutcome::accessDenied, "action.accessDenied"},
        {ResolutionStatus::unsupported, ActionOutcome::unsupported, "action.unsupported"},
        {ResolutionStatus::failed, ActionOutcome::transientFailure, "action.resolve.failed"},
    };
    for (const Case& c : cases) {
        // Even a process object handed back with a failure status is not acted on.
        resolver.answer = {c.status, std::make_shared<FakeProcess>(target), 3};
        ExpectResult(Run(ActionKind::terminate), c.outcome, 3, c.key);
    }
    // A status of resolved without a process object is refused as well, and the resolver's system
    // error of 5 is passed on.
    resolver.answer = {ResolutionStatus::resolved, nullptr, 5};
    ExpectResult(Run(ActionKind::terminate), ActionOutcome::transientFailure, 5,
                 "action.resolve.invalid");
    EXPECT_TRUE(backend.executed.empty());
}

TEST_F(ProcessActionExecutorTest, ChangedIdentityIsNeverActedOn) {
    // One key differs in the start identity alone, as when a process number has been reused, the
    // other in the process number alone.
    const ProcessKey changed[] = {Key(4242, 987654322), Key(4243, 987654321)};
    for (const ProcessKey& key : changed) {
        ResolveTo(key);
        // The result must show 0, not this 11: a changed identity is found after a successful
        // resolution, so the resolver's error is not reported.
        resolver.answer.systemError = 11;
        ExpectResult(Run(ActionKind::kill), ActionOutcome::targetGone, 0, "action.targetChanged");
    }
    // When both keys carry the extra part, a difference there is enough to refuse the action.
    target = Key(4242, 987654321, 7);
    ResolveTo(Key(4242, 987654321, 8));
    ExpectResult(Run(ActionKind::kill), ActionOutcome::targetGone, 0, "action.targetChanged");
    EXPECT_TRUE(backend.executed.empty());
}

TEST_F(ProcessActionExecutorTest, ThirdIdentityPartCountsOnlyWhenBothCarryIt) {
    // The part is missing first from the resolved process and then from the target. Either way it
    // is left out of the comparison, and the other two parts decide.
    target = Key(4242, 987654321, 7);
    ResolveTo(Key(4242, 987654321));
    ExpectResult(Run(ActionKind::terminate), ActionOutcome::success, 0, "action.success");
    target = Key(4242, 987654321);
    ResolveTo(Key(4242, 987654321, 7));
    ExpectResult(Run(ActionKind::terminate), ActionOutcome::success, 0, "action.success");
    EXPECT_EQ(backend.executed.size(), 2u);
}

TEST_F(ProcessActionExecutorTest, BackendResultIsReturnedUnchangedAndProcessReleased) {
    auto process = std::make_shared<FakeProcess>(target);
    resolver.answer = {ResolutionStatus::resolved, process, 0};
    backend.answer.outcome = ActionOutcome::accessDenied;
    backend.answer.systemError = 1;
    backend.answer.messageKey = "action.signal.failed";
    backend.answer.detail = "kept";
    const ActionResult result = Run(ActionKind::suspend);
    EXPECT_EQ(result.outcome, ActionOutcome::accessDenied);
    EXPECT_EQ(result.systemError, 1);
    EXPECT_EQ(result.messageKey, "action.signal.failed");
    EXPECT_EQ(result.detail, "kept");
    // Dropping the resolver's copy leaves the local pointer as the sole owner. A count of 2 would
    // mean that the process was still held after Run returned.
    resolver.answer.process.reset();
    EXPECT_EQ(process.use_count(), 1);
}

}  // namespace
}  // namespace kavo::core
