/*
 * Checks the remote connections card, first through the free functions that make its texts and
 * then through the widget itself. A test builds a RemoteCardState, hands it to ApplyState, and
 * looks up the resulting labels and buttons by text or object name. Clicks come back through
 * RemoteCardCallbacks, which most tests record in a Counts. ApplyState may replace rows, so
 * pointers to row widgets are good only until the old rows are deleted, and deletion waits for
 * FlushDeletes or an event loop.
 */
#include "host/linux_client/remote/remote_connections_card.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <string>
#include <vector>

#include "host/linux_client/remote/remote_viewer_indicator.h"
#include "tests/host/linux_client/support/context_tagging_translator.h"

namespace kavo::host::linux_client {
namespace {

using core::remote::ListenerState;
using core::remote::PairedDeviceStatus;
using core::remote::RefusalCause;
using core::remote::ServerProblem;
using core::remote::ServerStatus;

// A null receiver means the pending deletions of all objects in this thread. Without a running
// event loop, widgets given to deleteLater would otherwise stay children of the card and still be
// found by a search.
void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Searches all descendants for an exact text. isHidden reads the widget's own flag, not that of
// its parents, so this works on a card that was never shown, but it also returns a widget whose
// parent is hidden.
template <typename T>
std::vector<T*> Shown(QWidget* root, const QString& text) {
    std::vector<T*> found;
    for (T* widget : root->findChildren<T*>())
        if (!widget->isHidden() && widget->text() == text) found.push_back(widget);
    return found;
}

// Returns null when no descendant has that type and name, and finds hidden widgets too, so
// visibility has to be checked separately.
template <typename T>
T* Named(QWidget* root, const char* name) {
    return root->findChild<T*>(QString::fromLatin1(name));
}

// The clock is fixed, so that ages such as "seen 2m ago" do not depend on when the test runs.
// Address, phone and viewer lists stay empty for the caller to fill.
RemoteCardState OnState() {
    RemoteCardState state;
    state.remoteOn = true;
    state.status.state = ListenerState::Listening;
    state.now = 1.8e9;
    return state;
}

// lastSeen is on the same clock as RemoteCardState::now, in seconds; nullopt stands for a phone
// that has not been seen yet.
PairedDeviceStatus Phone(const char* id, const char* name, std::optional<double> lastSeen) {
    return PairedDeviceStatus{id, name, 0.0, lastSeen};
}

// The empty name matches any timer. Looking at direct children only leaves out timers that belong
// to widgets inside the card, but a second timer parented to the card itself would make the result
// ambiguous.
QTimer* CountdownTimer(RemoteConnectionsCard& card) {
    return card.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
}

// What the card reported, in order. The callbacks from Counting keep a reference to this object,
// so it must be declared before the card and outlive it.
struct Counts {
    std::vector<bool> toggled;
    std::vector<std::string> forgotten;
    std::vector<std::uint64_t> disconnected;
    int refresh = 0;
    int reset = 0;
};

RemoteCardCallbacks Counting(Counts& counts) {
    RemoteCardCallbacks callbacks;
    callbacks.allowToggled = [&counts](bool on) { counts.toggled.push_back(on); };
    callbacks.forget = [&counts](const std::string& id) { counts.forgotten.push_back(id); };
    callbacks.disconnect = [&counts](std::uint64_t id) { counts.disconnected.push_back(id); };
    callbacks.refresh = [&counts] { ++counts.refresh; };
    callbacks.resetIdentity = [&counts] { ++counts.reset; };
    return callbacks;
}

TEST(RemoteConnectionsCard, StatusAndRefusalTexts) {
    struct Case {
        ListenerState state;
        ServerProblem problem;
        QString text;
        bool offersReset;
    };
    const auto listen = [](int value) { return static_cast<ListenerState>(value); };
    const auto problem = [](int value) { return static_cast<ServerProblem>(value); };
    // The state is looked at before the problem: a listening server shows its port even with
    // problem 3 set, and state 0 with problem 1 neither explains nor offers a reset. In state 2,
    // only problems 1 and 4 offer the reset. Values without a text of their own, such as problem 8
    // or state 9, fall back to "Not listening".
    const Case cases[] = {
        {listen(1), problem(3), "Listening on port 51843", false},
        {listen(0), problem(1), "Not listening", false},
        {listen(2), problem(0), "Not listening", false},
        {listen(2), problem(1), "The saved remote identity is unreadable.", true},
        {listen(2), problem(2),
         "The saved pairing data could not be read. Remote connections were not started.", false},
        {listen(2), problem(3),
         "The pairing data could not be saved. Remote connections were not started.", false},
        {listen(2), problem(4), "The saved remote identity could not be reset.", true},
        {listen(2), problem(5),
         "Port 51843 is already in use. Another copy of Task Manager KAVO may be running.", false},
        {listen(2), problem(6), "The system did not allow listening on port 51843.", false},
        {listen(2), problem(7), "Remote connections could not listen on port 51843: busy %1",
         false},
        {listen(2), problem(8), "Not listening", false},
        {listen(9), problem(1), "Not listening", false},
    };
    for (const Case& c : cases) {
        ServerStatus status;
        status.state = c.state;
        status.problem = c.problem;
        // The detail is set for every row but shows up only for problem 7. Its %1 must come out
        // unchanged, which would fail if a later arg() call ran over the text after the detail was
        // put in.
        status.detail = "busy %1";
        EXPECT_EQ(RemoteStatusText(status), c.text);
        EXPECT_EQ(RemoteStatusOffersReset(status), c.offersReset) << c.text.toStdString();
    }

    const core::remote::RefusalNotice tooMany{RefusalCause::tooManyFromAddress, "10.0.0.9"};
    EXPECT_EQ(RemoteRefusalText(tooMany),
              "Refused a connection from 10.0.0.9: too many connections from one address.");
    EXPECT_EQ(RemoteRefusalText({RefusalCause::notAdmitted, "8.8.8.8"}),
              "Refused a connection from 8.8.8.8: only local networks and your own tailnet are "
              "accepted.");
    EXPECT_TRUE(RemoteRefusalText({static_cast<RefusalCause>(3), "x"}).isEmpty());
}

TEST(RemoteConnectionsCard, LastSeenBoundaries) {
    const double now = 1.8e9;
    struct Case {
        std::optional<double> elapsed;
        QString text;
    };
    // Ages are rounded down to whole units: 3599 s is 59 minutes and 86399 s is 23 hours, and the
    // next unit starts exactly at 60, 3600 and 86400 seconds. A negative age, which arises when
    // the clock was set back, reads as just now.
    const Case cases[] = {
        {std::nullopt, "not seen yet"}, {59.9, "seen just now"},  {-30.0, "seen just now"},
        {60.0, "seen 1m ago"},          {3599.0, "seen 59m ago"}, {3600.0, "seen 1h ago"},
        {86399.0, "seen 23h ago"},      {86400.0, "seen 1d ago"},
    };
    for (const Case& c : cases) {
        const std::optional<double> lastSeen =
            c.elapsed ? std::optional<double>(now - *c.elapsed) : std::nullopt;
        EXPECT_EQ(LastSeenText(lastSeen, now), c.text) << c.text.toStdString();
    }
    // A NaN time makes every comparison with it false, so it needs a defined result instead of
    // reaching the conversion to a whole number.
    EXPECT_EQ(LastSeenText(std::nan(""), now), "seen just now");
}

TEST(RemoteConnectionsCard, CardAndIndicatorTextsAreLookedUpAsRemoteSettings) {
    // A text looked up in the wrong context, where a real catalogue would never translate it,
    // shows its context in the brackets.
    const test::ContextTaggingTranslator translator(
        [](const QString& context, const QString& text, int) {
            // Both arguments are put in during one pass, so a %1 inside the looked-up text
            // survives for the caller to fill in, as with the port number and the seconds.
            return QStringLiteral("[%1] %2").arg(context, text);
        });
    EXPECT_EQ(RemoteConnectionsTitle(), "[RemoteSettings] Remote connections");
    EXPECT_EQ(LastSeenText(std::nullopt, 0.0), "[RemoteSettings] not seen yet");
    EXPECT_EQ(PairingCountdownText(42), "[RemoteSettings] Waiting for a phone… 42s");
    EXPECT_EQ(WatchingPhonesText({}), "[RemoteSettings] No phone is connected");
    {
        // The card is built while the translator is in place, because some texts are set during
        // construction, and it is gone before the translator is destroyed.
        Counts counts;
        RemoteConnectionsCard card(Counting(counts));
        card.ApplyState(OnState());
        EXPECT_EQ(card.AllowSwitch()->text(), "[RemoteSettings] Allow Remote Connections");
        EXPECT_EQ(Named<QPushButton>(&card, "RemotePairButton")->text(),
                  "[RemoteSettings] Pair a Phone…");
        EXPECT_EQ(Named<QLabel>(&card, "RemoteStatus")->text(),
                  "[RemoteSettings] Listening on port 51843");
        EXPECT_EQ(Shown<QLabel>(&card, "[RemoteSettings] None yet.").size(), 1u);
    }
}

TEST(RemoteConnectionsCard, DefaultStateThenOnWithEmptyLists) {
    Counts counts;
    RemoteConnectionsCard card(Counting(counts));
    EXPECT_FALSE(card.AllowSwitch()->isChecked());
    QWidget* pairButton = Named<QPushButton>(&card, "RemotePairButton");
    ASSERT_NE(pairButton, nullptr);
    // Relies on the nesting of the layout: the button's parent is the row for pairing, and the
    // parent of that row is the whole part hidden while remote connections are off. Moving the
    // button to another level would make this check a different widget.
    QWidget* details = pairButton->parentWidget()->parentWidget();
    EXPECT_TRUE(details->isHidden());
    EXPECT_FALSE(CountdownTimer(card)->isActive());

    card.ApplyState(OnState());
    EXPECT_FALSE(details->isHidden());
    EXPECT_FALSE(pairButton->parentWidget()->isHidden());
    EXPECT_EQ(Named<QLabel>(&card, "RemoteStatus")->text(), "Listening on port 51843");
    EXPECT_EQ(Shown<QLabel>(&card, "Addresses").size(), 1u);
    EXPECT_EQ(Shown<QLabel>(&card, "None yet.").size(), 1u);
    EXPECT_EQ(Shown<QLabel>(&card, "No phone is watching.").size(), 1u);
    const auto noAddress =
        Shown<QLabel>(&card, "No network address found. Connect this computer to a network.");
    ASSERT_EQ(noAddress.size(), 1u);
    EXPECT_EQ(noAddress[0]->property("kavoDisplayTint").value<QColor>(), QColor("#ff9f0a"));
    EXPECT_TRUE(Named<QPushButton>(&card, "RemoteResetIdentityButton")->isHidden());
    EXPECT_TRUE(Named<QLabel>(&card, "RemoteRefusal")->isHidden());
    EXPECT_TRUE(Shown<QPushButton>(&card, "Forget All").empty());

    // The heading is plural for an empty list and singular for exactly one address.
    RemoteCardState one = OnState();
    one.addresses = {{"192.168.1.5", "eth0"}};
    card.ApplyState(one);
    EXPECT_EQ(Shown<QLabel>(&card, "Address").size(), 1u);
    EXPECT_EQ(Shown<QLabel>(&card, "192.168.1.5").size(), 1u);
    EXPECT_TRUE(counts.toggled.empty());
}

TEST(RemoteConnectionsCard, OnlyTheUsersFlipOfTheSwitchIsReported) {
    Counts counts;
    RemoteConnectionsCard card(Counting(counts));
    card.ApplyState(OnState());
    card.ApplyState(OnState());
    // The three calls move the switch on, leave it on, then move it off, so a report caused by
    // code in either direction would show. Ending with the switch off also means the click below
    // turns it on and reports true.
    card.ApplyState(RemoteCardState{});
    EXPECT_TRUE(counts.toggled.empty());
    card.AllowSwitch()->click();
    EXPECT_EQ(counts.toggled, std::vector<bool>{true});
}

TEST(RemoteConnectionsCard, PairedPhonesRowsAndForgetAll) {
    Counts counts;
    RemoteConnectionsCard card(Counting(counts));
    RemoteCardState state = OnState();
    state.status.pairedDevices = {Phone("a1", "Ann's phone", state.now - 120)};
    card.ApplyState(state);
    EXPECT_TRUE(Shown<QPushButton>(&card, "Forget All").empty());
    EXPECT_EQ(Shown<QLabel>(&card, "seen 2m ago").size(), 1u);

    // "Forget All" needs at least two phones; with one, the row's own button does the same job.
    state.status.pairedDevices.push_back(Phone("b2", "Ben's phone", std::nullopt));
    card.ApplyState(state);
    EXPECT_EQ(Shown<QPushButton>(&card, "Forget All").size(), 1u);

    // The same state twice builds nothing anew.
    QLabel* ann = Shown<QLabel>(&card, "Ann's phone").at(0);
    card.ApplyState(state);
    // Had the row been rebuilt, the old label would now be deleted, and the search would find the
    // new one at another address.
    FlushDeletes();
    EXPECT_EQ(Shown<QLabel>(&card, "Ann's phone").at(0), ann);

    // Another order is another list.
    std::swap(state.status.pairedDevices[0], state.status.pairedDevices[1]);
    card.ApplyState(state);
    FlushDeletes();
    ASSERT_EQ(Shown<QLabel>(&card, "Ann's phone").size(), 1u);
    // The old label may already be deleted here, so the pointer is only compared and must not be
    // dereferenced.
    EXPECT_NE(Shown<QLabel>(&card, "Ann's phone").at(0), ann);

    const auto forget = Shown<QPushButton>(&card, "Forget");
    ASSERT_EQ(forget.size(), 2u);
    // After the swap Ben comes first, so the first button must report b2. This shows that a
    // rebuilt row carries the id of its own phone, not that of the position it took over.
    forget[0]->click();
    EXPECT_EQ(counts.forgotten, std::vector<std::string>{"b2"});
}

// Both callbacks apply a state that removes the row whose button is still delivering its click.
// The card has to hide such a row and delete it later; deleting it at once would destroy the
// button inside its own signal.
TEST(RemoteConnectionsCard, ReapplyingFromInsideAClickIsSafe) {
    RemoteCardState state = OnState();
    state.status.pairedDevices = {Phone("a1", "Ann", std::nullopt)};
    state.status.viewers = {{7, "a1", "Ann", "192.168.1.20"}};
    // The callbacks are needed to build the card and also have to call it, so they go through this
    // pointer, which is set before the first click.
    RemoteConnectionsCard* card = nullptr;
    RemoteCardCallbacks callbacks;
    std::vector<std::uint64_t> disconnected;
    callbacks.forget = [&](const std::string&) {
        RemoteCardState next = OnState();
        card->ApplyState(next);
    };
    callbacks.disconnect = [&](std::uint64_t id) {
        disconnected.push_back(id);
        // Only the viewer goes away; the paired phone stays, so that its Forget button is still
        // there for the second half of the test.
        RemoteCardState next = state;
        next.status.viewers.clear();
        card->ApplyState(next);
    };
    RemoteConnectionsCard built(std::move(callbacks));
    card = &built;
    built.ApplyState(state);

    QPushButton* disconnect = Shown<QPushButton>(&built, "Disconnect").at(0);
    // The leading tag makes Qt treat the tool tip as rich text without guessing from its content.
    EXPECT_TRUE(disconnect->toolTip().startsWith("<qt>"));
    disconnect->click();
    EXPECT_EQ(disconnected, std::vector<std::uint64_t>{7});
    // This pointer may be read only because FlushDeletes has not run yet: the removed button is
    // hidden at once but still exists.
    EXPECT_TRUE(disconnect->isHidden());
    Shown<QPushButton>(&built, "Forget").at(0)->click();
    FlushDeletes();
    EXPECT_EQ(Shown<QLabel>(&built, "None yet.").size(), 1u);
    EXPECT_EQ(Shown<QLabel>(&built, "No phone is watching.").size(), 1u);
}

TEST(RemoteConnectionsCard, PendingRequestShowsOutsideTextLiterallyAndKeepsTheCountdown) {
    Counts counts;
    RemoteConnectionsCard card(Counting(counts));
    RemoteCardState state = OnState();
    state.status.pairingOpen = true;
    state.pairingSecondsRemaining = 170;
    card.ApplyState(state);
    QTimer* countdown = CountdownTimer(card);
    EXPECT_TRUE(countdown->isActive());
    EXPECT_EQ(Shown<QLabel>(&card, "Waiting for a phone… 170s").size(), 1u);
    EXPECT_TRUE(Named<QPushButton>(&card, "RemotePairButton")->parentWidget()->isHidden());

    // A label left on automatic format would take this name for rich text, drop the tags and try
    // to load the image. The headline and the row of the paired phone must both show it letter by
    // letter.
    const std::string name = "<b>x</b><img src=\"/dev/zero\">";
    state.status.pendingPairing = core::remote::PendingPairing{3, name, "192.168.1.30", "ABCDEF"};
    state.status.pairedDevices = {Phone("a1", name.c_str(), std::nullopt)};
    card.ApplyState(state);
    QLabel* headline = Named<QLabel>(&card, "RemotePendingHeadline");
    EXPECT_FALSE(headline->parentWidget()->isHidden());
    EXPECT_EQ(headline->textFormat(), Qt::PlainText);
    EXPECT_EQ(headline->text(), QString::fromStdString(name) + " wants to pair");
    EXPECT_EQ(Named<QLabel>(&card, "RemotePairingCode")->text(), "ABC DEF");
    const auto paired = Shown<QLabel>(&card, QString::fromStdString(name));
    ASSERT_EQ(paired.size(), 1u);
    EXPECT_EQ(paired[0]->textFormat(), Qt::PlainText);
    // Either outcome will do: the label may be gone, or still exist in a hidden parent, which
    // Shown does not notice.
    EXPECT_TRUE(Shown<QLabel>(&card, "Waiting for a phone… 170s").empty() ||
                Shown<QLabel>(&card, "Waiting for a phone… 170s")[0]->parentWidget()->isHidden());
    EXPECT_TRUE(countdown->isActive());

    // The pending request is still in the state, so it is the closed pairing window alone that
    // stops the timer.
    state.status.pairingOpen = false;
    card.ApplyState(state);
    EXPECT_FALSE(countdown->isActive());
}

TEST(RemoteConnectionsCard, ResetIdentityOnlyWhenChosenInTheConfirmation) {
    Counts counts;
    RemoteConnectionsCard card(Counting(counts));
    RemoteCardState state = OnState();
    state.status.state = ListenerState::Failed;
    state.status.problem = ServerProblem::IdentityUnreadable;
    card.ApplyState(state);
    QPushButton* reset = Named<QPushButton>(&card, "RemoteResetIdentityButton");
    ASSERT_FALSE(reset->isHidden());
    EXPECT_EQ(Named<QLabel>(&card, "RemoteStatus")->property("kavoDisplayTint").value<QColor>(),
              QColor("#ff9f0a"));

    // Escape, then the Cancel button, then Reset Identity.
    const auto answer = [](const QString& choice) {
        // reset->click() does not return until the confirmation is closed, so the answer has to be
        // queued beforehand. The zero timer fires in the dialog's own event loop, when the box is
        // the active modal widget. An empty choice means the Escape key.
        QTimer::singleShot(0, [choice] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // Cancel is the default button, so pressing Enter without reading does not reset the
            // identity.
            EXPECT_EQ(box->defaultButton()->text(), "Cancel");
            if (choice.isEmpty()) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* button : box->buttons())
                if (button->text() == choice) button->click();
        });
    };
    answer(QString());
    reset->click();
    answer("Cancel");
    reset->click();
    EXPECT_EQ(counts.reset, 0);
    answer("Reset Identity");
    reset->click();
    EXPECT_EQ(counts.reset, 1);
}

TEST(RemoteConnectionsCard, ShowingTheCardAsksForAFreshState) {
    Counts counts;
    RemoteConnectionsCard card(Counting(counts));
    // Building the card asks for nothing; the single request comes from the show event, which
    // show() delivers before it returns.
    card.show();
    EXPECT_EQ(counts.refresh, 1);
}

}  // namespace
}  // namespace kavo::host::linux_client
