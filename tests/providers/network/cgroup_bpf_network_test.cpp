/*
 * Drives the eBPF accounting against a scripted kernel, so that each system call can be refused on
 * demand and each open descriptor counted. Initialisation comes first: how failures are
 * classified, and which program bytes are handed over. The fixture then starts from an active
 * accounting and checks how a wanted set of cgroups is turned into attachments, and how their
 * counters are read back. Closing must leave nothing open and must be repeatable.
 */
#include "providers/network/cgroup_bpf_network.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/providers/network/scripted_bpf_kernel.h"

namespace kavo::providers {
namespace {

using testing::ScriptedBpfKernel;

constexpr char kNotSupported[] =
    "; this kernel or cgroup hierarchy does not support the required cgroup-v2 BPF hooks";

// `what` names the missing capabilities and `context` the step that was refused; the remedy
// between them is the same for each caller.
std::string Privilege(const std::string& what, const std::string& context) {
    return "per-process network attribution needs " + what +
           "; grant both to the installed binary with sudo setcap cap_bpf,cap_net_admin+ep "
           "/usr/bin/kavo-task-manager (an AppImage cannot hold them); " +
           context;
}

// Construction alone sets just the placeholder text. Initialising twice must give the same answer,
// and error 19 is ENODEV on Linux.
TEST(CgroupBpfNetworkAccounting, WithoutTheUnifiedHierarchyItIsUnsupportedAndCallsNoBpf) {
    ScriptedBpfKernel kernel;
    kernel.unified = false;
    CgroupBpfNetworkAccounting accounting(kernel.root, &kernel);
    EXPECT_EQ(accounting.detailText, "cgroup-v2 eBPF network attribution has not been initialized");
    accounting.Initialize();
    accounting.Initialize();
    EXPECT_EQ(accounting.state, CgroupBpfState::unsupported);
    EXPECT_EQ(accounting.lastErrno, 19);
    EXPECT_EQ(accounting.detailText, std::string("cgroup v2 is unavailable") + kNotSupported);
    EXPECT_TRUE(kernel.bpfCommands.empty());
}

TEST(CgroupBpfNetworkAccounting, EveryProbeFailureIsClassifiedAndLeavesNothingOpen) {
    // Each row fails one step, and 0 lets a step succeed. EPERM and EACCES mean missing rights,
    // EINVAL means the kernel lacks the feature, and the other codes are plain failures that carry
    // the system's error text.
    const struct {
        int mapErrno;
        int ingressErrno;
        int egressErrno;
        CgroupBpfState state;
        int lastErrno;
        std::string text;
    } cases[] = {
        {EPERM, 0, 0, CgroupBpfState::accessDenied, 1,
         Privilege("CAP_BPF and CAP_NET_ADMIN", "eBPF cgroup storage map creation failed")},
        {EINVAL, 0, 0, CgroupBpfState::unsupported, EINVAL,
         std::string("eBPF cgroup storage map creation failed") + kNotSupported},
        {EIO, 0, 0, CgroupBpfState::failed, EIO,
         "eBPF cgroup storage map creation failed: Input/output error"},
        {0, EACCES, 0, CgroupBpfState::accessDenied, EACCES,
         Privilege("CAP_BPF and CAP_NET_ADMIN", "eBPF ingress program load failed")},
        {0, 0, EINVAL, CgroupBpfState::unsupported, EINVAL,
         std::string("eBPF egress program load failed") + kNotSupported},
        {0, 0, ENOMEM, CgroupBpfState::failed, ENOMEM,
         "eBPF egress program load failed: Cannot allocate memory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptedBpfKernel kernel;
        if (c.mapErrno != 0) kernel.failCommand[ScriptedBpfKernel::kMapCreate] = c.mapErrno;
        // Index 0 is the ingress program and index 1 the egress program.
        if (c.ingressErrno != 0) kernel.failLoad[0] = c.ingressErrno;
        if (c.egressErrno != 0) kernel.failLoad[1] = c.egressErrno;
        CgroupBpfNetworkAccounting accounting(kernel.root, &kernel);
        accounting.Initialize();
        EXPECT_EQ(accounting.state, c.state);
        EXPECT_EQ(accounting.lastErrno, c.lastErrno);
        EXPECT_EQ(accounting.detailText, c.text);
        // A late failure must also undo earlier steps: when the egress load fails, the map and the
        // ingress program are already open.
        EXPECT_EQ(accounting.mapFd, -1);
        EXPECT_EQ(accounting.ingressProgramFd, -1);
        EXPECT_EQ(accounting.egressProgramFd, -1);
        EXPECT_TRUE(kernel.open.empty());
        // The outcome of the first probe sticks, so a repeated call must not reach the kernel
        // again.
        const std::size_t calls = kernel.bpfCommands.size();
        accounting.Initialize();
        EXPECT_EQ(kernel.bpfCommands.size(), calls) << "no second probe";
    }
}

TEST(CgroupBpfNetworkAccounting, LoadsTwoCountingProgramsThatAddAtTheirHalfOfTheValue) {
    ScriptedBpfKernel kernel;
    CgroupBpfNetworkAccounting accounting(kernel.root, &kernel);
    accounting.Initialize();
    ASSERT_EQ(accounting.state, CgroupBpfState::active);
    EXPECT_EQ(accounting.detailText, "cgroup-v2 eBPF network attribution initialized");
    ASSERT_EQ(kernel.programLoads.size(), 2U);
    // The loop index doubles as the kernel's attach type: 0 for cgroup ingress and 1 for egress,
    // which is also the order of loading.
    for (unsigned attach = 0; attach < 2; ++attach) {
        SCOPED_TRACE(attach);
        const std::vector<unsigned char>& attributes = kernel.programLoads[attach];
        // The first 32 bytes of the load attributes are viewed as eight words. Words 0 and 1 are
        // the program type and instruction count, 2 to 5 hold two 64-bit pointers, and 6 and 7 are
        // the log level and log size.
        std::uint32_t words[8];
        std::memcpy(words, attributes.data(), sizeof words);
        EXPECT_EQ(words[0], 8U) << "cgroup-skb";
        EXPECT_EQ(words[1], 10U);
        // The attributes hold the licence as a 64-bit user address at byte 16. It can be followed
        // here because the accounting runs in the same process, provided the string still exists
        // after the load.
        std::uint64_t licence = 0;
        std::memcpy(&licence, attributes.data() + 16, 8);
        EXPECT_STREQ(reinterpret_cast<const char*>(static_cast<std::uintptr_t>(licence)), "GPL");
        EXPECT_EQ(words[6], 1U);
        EXPECT_EQ(words[7], 16384U);
        // Starts at 9, which matches neither direction, so the comparison cannot pass by accident.
        std::uint32_t expectedAttach = 9;
        std::memcpy(&expectedAttach, attributes.data() + 68, 4);
        EXPECT_EQ(expectedAttach, attach);

        const std::vector<unsigned char>& code = kernel.programs[attach];
        // Ten instructions of eight bytes each. Within one, the opcode is byte 0, the registers
        // byte 1, the offset bytes 2 and 3, and the immediate bytes 4 to 7.
        ASSERT_EQ(code.size(), 80U);
        const unsigned char opcodes[10] = {0xbf, 0x61, 0x18, 0x00, 0xb7,
                                           0x85, 0x15, 0xdb, 0xb7, 0x95};
        for (int i = 0; i < 10; ++i) EXPECT_EQ(code[8 * i], opcodes[i]) << i;
        EXPECT_EQ(code[1], 0x16) << "r6 = r1";
        EXPECT_EQ(code[2 * 8 + 1], 0x11) << "r1 = map, pseudo map descriptor";
        // The map is named by its descriptor inside the code, so it has to be created before the
        // programs are loaded.
        std::int32_t mapImmediate = 0;
        std::memcpy(&mapImmediate, code.data() + 2 * 8 + 4, 4);
        EXPECT_EQ(mapImmediate, accounting.mapFd);
        EXPECT_EQ(code[7 * 8 + 1], 0x70) << "add r7 at r0";
        std::int16_t offset = -1;
        std::memcpy(&offset, code.data() + 7 * 8 + 2, 2);
        // One map value holds two 64-bit counters: ingress adds at byte 0 and egress at byte 8, so
        // the two programs never touch each other's half.
        EXPECT_EQ(offset, attach == 0 ? 0 : 8);
        std::int32_t helper = 0;
        std::memcpy(&helper, code.data() + 5 * 8 + 4, 4);
        EXPECT_EQ(helper, 81);
    }
    accounting.Close();
    accounting.Close();
    EXPECT_TRUE(kernel.open.empty());
    EXPECT_EQ(kernel.badCloses, 0) << "a second close closes nothing";
    EXPECT_EQ(accounting.state, CgroupBpfState::active);
}

// Starts each test with an initialised accounting over four folders. The accounting keeps a
// pointer to the kernel, so the kernel is declared first and destroyed last.
class CgroupSyncTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each folder maps to its cgroup ID. Cgroup paths are relative to the root, so "/a" is
        // "/cg/a" and "/" is "/cg" itself.
        kernel_.folders = {{"/cg/a", 11}, {"/cg/a/b", 12}, {"/cg/c", 13}, {"/cg", 1}};
        accounting_.Initialize();
        ASSERT_EQ(accounting_.state, CgroupBpfState::active);
    }
    ScriptedBpfKernel kernel_;
    CgroupBpfNetworkAccounting accounting_{kernel_.root, &kernel_};
};

TEST_F(CgroupSyncTest, AttachesWantedCgroupsAndDetachesGoneOrRecreatedOnes) {
    // A folder that does not exist is recorded as a failure and does not stop the others. Three
    // attachments with one link per direction give the six links below.
    CgroupAttachmentSync sync = SyncCgroupAttachments(accounting_, {"/", "/a", "/a/b", "/gone"});
    EXPECT_TRUE(sync.detached.empty());
    EXPECT_EQ(sync.failures, (CgroupErrnoMap{{"/gone", ENOENT}}));
    ASSERT_EQ(accounting_.attachments.size(), 3U);
    EXPECT_EQ(accounting_.attachments.at("/").cgroupId, 1U);
    EXPECT_EQ(accounting_.attachments.at("/a/b").cgroupId, 12U);
    EXPECT_EQ(kernel_.OpenOfKind("link"), 6);
    EXPECT_EQ(kernel_.OpenOfKind("folder"), 0) << "the links keep the attachment";

    // The path stays while the ID changes from 11 to 21. Comparing paths alone would keep links to
    // the removed cgroup.
    kernel_.folders["/cg/a"] = 21;  // removed and made again
    const int linksBefore = kernel_.BpfCalls(ScriptedBpfKernel::kLinkCreate);
    sync = SyncCgroupAttachments(accounting_, {"/a", "/a/b"});
    // "/" goes because it is no longer wanted, and "/a" because its ID changed; "/a" is attached
    // afresh in the same call.
    EXPECT_EQ(sync.detached, (std::set<std::string>{"/", "/a"}));
    EXPECT_TRUE(sync.failures.empty());
    EXPECT_EQ(accounting_.attachments.at("/a").cgroupId, 21U);
    EXPECT_EQ(kernel_.BpfCalls(ScriptedBpfKernel::kLinkCreate) - linksBefore, 2)
        << "the unchanged /a/b costs no new link";
    EXPECT_EQ(kernel_.OpenOfKind("link"), 4);
    EXPECT_EQ(kernel_.badCloses, 0);
}

TEST_F(CgroupSyncTest, AFailedEgressLinkClosesTheIngressLinkAndTheFolder) {
    // The key is the folder and the direction, 0 for ingress and 1 for egress. "/c" therefore
    // fails with its ingress link already open, while "/a" fails before it has any.
    kernel_.failLink["/cg/c:1"] = EPERM;
    kernel_.failLink["/cg/a:0"] = EACCES;
    const CgroupAttachmentSync sync = SyncCgroupAttachments(accounting_, {"/a", "/a/b", "/c"});
    EXPECT_EQ(sync.failures, (CgroupErrnoMap{{"/a", EACCES}, {"/c", EPERM}}));
    EXPECT_EQ(accounting_.attachments.size(), 1U);
    // What remains is the pair of links of "/a/b".
    EXPECT_EQ(kernel_.OpenOfKind("link"), 2);
    EXPECT_EQ(kernel_.OpenOfKind("folder"), 0);
}

TEST_F(CgroupSyncTest, ReadsBothHalvesAndRecordsAFailedReadWithoutErrnoAsEio) {
    SyncCgroupAttachments(accounting_, {"/a", "/a/b", "/c"});
    // ID 12 has no entry, so the lookup for "/a/b" finds nothing and reports ENOENT. ID 13 has
    // counters, but its lookup is made to fail with error 0.
    kernel_.counters = {{11, {500, 70}}, {13, {1, 2}}};
    kernel_.failLookup[13] = 0;
    CgroupErrnoMap failures;
    const CgroupCounterMap counters = accounting_.ReadCounters(failures);
    // A failed read is left out of the counters altogether, since a zero would look like a real
    // reading.
    EXPECT_EQ(counters, (CgroupCounterMap{{"/a", {500, 70}}}));
    EXPECT_EQ(failures, (CgroupErrnoMap{{"/a/b", ENOENT}, {"/c", EIO}}));

    accounting_.Close();
    EXPECT_TRUE(kernel_.open.empty());
    EXPECT_TRUE(accounting_.attachments.empty());
}

}  // namespace
}  // namespace kavo::providers
