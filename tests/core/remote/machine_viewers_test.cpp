/*
 * Checks what connected viewers are sent and in which order. Each test joins phones that hold
 * credentials, changes the fixture's content or sends a sealed message, then opens the payloads
 * addressed to one connection and compares their type words. Content is numbered by a revision
 * shared by all viewers, while a device selection belongs to one viewer and adds detail messages
 * to its broadcasts. A phone opens sealed messages strictly in counter order, so a test has to
 * open what it was sent before it can read anything later.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/remote/payload_readers.h"
#include "tests/core/remote/machine_fixture.h"

namespace kavo::core::remote {
namespace {

using namespace testing;

class ViewerSessions : public MachineWithPhones {
  protected:
    // Connects and reads the welcome, so the phone's counter follows the server's.
    void Join(OpenSslPhone& phone, std::uint64_t id) {
        // ASSERT_EQ returns from the enclosing function on failure, so it needs a void one; Join
        // therefore reports nothing to its caller.
        ASSERT_EQ(Types(Opened(phone, Connect(phone, id), id)),
                  (std::vector<std::string>{"sr", "i", "h"}));
    }
};

// Gives -1 for a text that does not decode, which matches none of the revisions expected below.
std::int64_t RevisionOf(const std::string& text) {
    const auto content = DecodeContentMessage(text);
    return content ? content->revision : -1;
}

TEST_F(ViewerSessions, ContentRevisionsAcrossViewers) {
    // With no viewer connected a broadcast sends nothing and uses up no revision; the first join
    // below takes revision 1.
    EXPECT_TRUE(machine.Broadcast().empty());
    EXPECT_EQ(machine.ContentRevision(), 0u);

    OpenSslPhone a = PairedPhone(0);
    const auto first = Opened(a, Connect(a, 1), 1);
    ASSERT_EQ(Types(first), (std::vector<std::string>{"sr", "i", "h"}));
    EXPECT_EQ(RevisionOf(first[1]), 1);

    // Unchanged content: only the performance message, still at revision 1.
    const auto unchanged = Opened(a, machine.Broadcast(), 1);
    ASSERT_EQ(Types(unchanged), (std::vector<std::string>{"s"}));
    EXPECT_EQ(DecodePerformanceMessage(unchanged[0])->revision, 1);

    // A second viewer with the content unchanged: it gets revision 1, the first nothing.
    OpenSslPhone b = PairedPhone(1);
    const Effects joinB = Connect(b, 2);
    EXPECT_TRUE(PayloadsTo(joinB, 1).empty());
    EXPECT_EQ(RevisionOf(Opened(b, joinB, 2).at(1)), 1);

    // Changed content: the viewers already there get revision 2 before the third's "sr".
    content.content.hostName = "desk-2";
    OpenSslPhone c = PairedPhone(2);
    const Effects joinC = Connect(c, 3);
    std::vector<std::uint64_t> order;
    for (const auto& send : EffectsOf<effect::Send>(joinC)) order.push_back(send.connection);
    // One new content message each for viewers 1 and 2, then the three welcome messages for viewer
    // 3.
    EXPECT_EQ(order, (std::vector<std::uint64_t>{1, 2, 3, 3, 3}));
    EXPECT_EQ(RevisionOf(Opened(a, joinC, 1).at(0)), 2);
    const auto third = Opened(c, joinC, 3);
    EXPECT_EQ(RevisionOf(third.at(1)), 2);
    EXPECT_TRUE(DecodeContentMessage(third.at(1))->series);
    // Only the new viewer's first content carries the history.
    EXPECT_FALSE(DecodeContentMessage(Opened(b, joinC, 2).at(0))->series);
}

TEST_F(ViewerSessions, SelectionLengthsAndRepeats) {
    OpenSslPhone phone = PairedPhone(0);
    Join(phone, 1);
    // Each call seals with the phone's next send counter, so a repeated selection is still a new
    // frame and not a replay.
    const auto select = [&](const std::string& id) {
        return machine.Received(
            1, phone.Sealed(*EncodeDeviceSelection(DeviceSelectionMessage{.deviceId = id})),
            MachineAt(1.0));
    };
    std::string sixtyFour;
    // 64 characters make 128 bytes, so a limit of 64 counted in bytes would wrongly turn away the
    // id accepted below.
    for (int i = 0; i < 64; ++i) sixtyFour += "\xC3\xA9";  // é, two bytes each
    content.rows[sixtyFour] = {DetailRow{"Type", DetailUnit::text, std::string("SSD")}};

    // One character more, 65 in all, is ignored and leaves no selection behind.
    EXPECT_TRUE(select(sixtyFour + "e").empty());
    EXPECT_EQ(machine.SelectionCount(), 0u);
    EXPECT_TRUE(select(sixtyFour).empty());
    EXPECT_EQ(machine.SelectionCount(), 1u);
    EXPECT_TRUE(select(sixtyFour).empty());  // the same again keeps its serial

    const auto first = Opened(phone, machine.Broadcast(), 1);
    ASSERT_EQ(Types(first), (std::vector<std::string>{"s", "pd", "ps"}));
    // Still 1: neither the overlong id nor the repeated one used up a generation.
    EXPECT_EQ(DecodeDeviceDetailMessage(first[1])->generation, 1);
    // The page was already sent and its rows are unchanged, so "pd" is left out while "ps" keeps
    // coming.
    EXPECT_EQ(Types(Opened(phone, machine.Broadcast(), 1)), (std::vector<std::string>{"s", "ps"}));

    // Changed rows send the page again; a message without "d" ends the selection.
    content.rows[sixtyFour].push_back(DetailRow{"Model", DetailUnit::text, std::string("X")});
    EXPECT_EQ(Types(Opened(phone, machine.Broadcast(), 1)),
              (std::vector<std::string>{"s", "pd", "ps"}));
    select(std::string());
    // Written by hand so that the message has no "d" member at all.
    machine.Received(1, phone.Sealed(R"({"t":"c"})"), MachineAt(1.0));
    EXPECT_EQ(machine.SelectionCount(), 0u);
    EXPECT_EQ(Types(Opened(phone, machine.Broadcast(), 1)), (std::vector<std::string>{"s"}));
}

// A detail page that cannot be encoded must not count as sent, or it would never be sent.
TEST_F(ViewerSessions, DetailThatDidNotEncodeIsSentWithTheNextBroadcast) {
    OpenSslPhone phone = PairedPhone(0);
    Join(phone, 1);
    content.rows["disk0"] = {DetailRow{"Type", DetailUnit::text, std::string("SSD")}};
    // JSON has no way to write NaN, so this history keeps the page from being encoded.
    content.detailHistory = {1.0, std::nan("")};
    machine.Received(1,
                     phone.Sealed(*EncodeDeviceSelection(
                         DeviceSelectionMessage{.deviceId = std::string("disk0")})),
                     MachineAt(1.0));
    // Only the page is missing; "ps" still goes out and the selection survives the failure.
    EXPECT_EQ(Types(Opened(phone, machine.Broadcast(), 1)), (std::vector<std::string>{"s", "ps"}));
    EXPECT_EQ(machine.SelectionCount(), 1u);

    // The rows stay as they were, so "pd" appears now only if the failed attempt was not recorded
    // as sent.
    content.detailHistory = {1.0, 2.0};
    EXPECT_EQ(Types(Opened(phone, machine.Broadcast(), 1)),
              (std::vector<std::string>{"s", "pd", "ps"}));
}

TEST_F(ViewerSessions, UnknownDeviceEndsTheSelection) {
    OpenSslPhone phone = PairedPhone(0);
    Join(phone, 1);
    machine.Received(1,
                     phone.Sealed(*EncodeDeviceSelection(
                         DeviceSelectionMessage{.deviceId = std::string("gone")})),
                     MachineAt(1.0));
    // One broadcast is enough to drop the selection, and it sends neither "pd" nor "ps" for it.
    EXPECT_EQ(Types(Opened(phone, machine.Broadcast(), 1)), (std::vector<std::string>{"s"}));
    EXPECT_EQ(machine.SelectionCount(), 0u);
}

TEST_F(ViewerSessions, PausedChangedReachesOnlyViewers) {
    OpenSslPhone phone = PairedPhone(0);
    Join(phone, 1);
    // The temporary pointer yields an lvalue, and the phone lives until the end of this statement.
    // Connection 2 has sent its proof but must not count as a viewer yet.
    HelloAndProof(*std::make_unique<OpenSslPhone>(PairedPhone(1)), 2);
    content.paused = true;
    const Effects effects = machine.PausedChanged();
    EXPECT_TRUE(PayloadsTo(effects, 2).empty());
    const auto texts = Opened(phone, effects, 1);
    // A pause change sends a heartbeat alone; the content is not sent again.
    ASSERT_EQ(Types(texts), (std::vector<std::string>{"h"}));
    EXPECT_TRUE(DecodeHeartbeat(texts[0])->paused);
}

TEST_F(ViewerSessions, MakingAViewerClearsTheNoticeBeforeItsMessages) {
    Accept(50, 0.0);
    AdmissionFacts outside;
    // A public internet address, so this connection is turned away and leaves the notice that the
    // join must clear.
    outside.peerAddress = "8.8.8.8";
    ASSERT_EQ(machine.Accepted(51, outside, 0.0).size(), 2u);
    OpenSslPhone phone = PairedPhone(0);
    const Effects made = Connect(phone, 1);
    // Notice, save and viewer list, then at least the three welcome messages: 3 + 3 = 6. Asserted
    // first because the lines below index into the list.
    ASSERT_GE(made.size(), 6u);
    EXPECT_EQ(made[0], ServerEffect(effect::SetRefusalNotice{}));
    EXPECT_TRUE(std::holds_alternative<effect::SaveState>(made[1]));
    EXPECT_TRUE(std::holds_alternative<effect::SetViewers>(made[2]));
}

}  // namespace
}  // namespace kavo::core::remote
