/*
 * Checks where the colour scheme and contrast come from, and how changes to them are followed.
 * Reads ask a fake portal on a private session bus first and fall back to settings files and theme
 * hints in a scratch configuration folder. The watcher tests send signals through the same fake
 * and run the Qt event loop until the callbacks have stored their values. Everything is steered
 * through the process environment, so each test starts from the state that SetUp puts there.
 */
#include "host/linux_client/desktop/portal_settings.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <QObject>
#include <QSocketNotifier>
#include <memory>
#include <optional>

#include "tests/host/linux_client/desktop/desktop_bus_fixture.h"

namespace kavo::host::linux_client {
namespace {

using testing::FakePortalBus;
using testing::Settle;
using testing::WaitFor;

constexpr const char* kNamespace = "org.freedesktop.appearance";

// A user configuration folder of the test's own, with no theme hints in the environment.
class PortalSettingsTest : public ::testing::Test {
  protected:
    // Tests set these variables and do not restore them; clearing them here keeps one test's theme
    // hint from reaching the next.
    void SetUp() override {
        ::unsetenv("GTK_THEME");
        ::unsetenv("QT_STYLE_OVERRIDE");
        ::setenv("XDG_CONFIG_HOME", config_.path().c_str(), 1);
    }
    void WriteConfig(const std::string& relative, const std::string& text) {
        config_.Write(relative, text);
    }
    // Portal(1, 0) gives {"settings": {"color-scheme": ["u", 1], "contrast": ["u", 0]}}.
    static std::string Portal(int scheme, int contrast) {
        return R"({"settings": {"color-scheme": ["u", )" + std::to_string(scheme) +
               R"(], "contrast": ["u", )" + std::to_string(contrast) + "]}}";
    }
    static void NoSessionBus() {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kavo-no-bus", 1);
    }

    test_support::ScratchDir config_;
};

TEST_F(PortalSettingsTest, ColorSchemeComesFromThePortalBeforeTheGtkFiles) {
    struct Case {
        int portal;
        const char* gtk4;  // settings.ini text of gtk-4.0, or null
        const char* gtk3;
        std::optional<bool> expected;
    };
    // Portal values 1 and 2 win over a GTK file that says the opposite; only 0 lets the files
    // decide. The gtk-4.0 file comes first, but one without the dark-theme key passes the question
    // on to gtk-3.0. The key is accepted as a digit or a word, in either case.
    const Case cases[] = {
        {1, "[Settings]\ngtk-application-prefer-dark-theme=0\n", nullptr, true},
        {2, "[Settings]\ngtk-application-prefer-dark-theme=1\n", nullptr, false},
        {0, "[Settings]\ngtk-application-prefer-dark-theme=1\n", nullptr, true},
        {0, nullptr, "[Settings]\ngtk-application-prefer-dark-theme=false\n", false},
        {0, "[Settings]\ngtk-theme-name=Adwaita\n",
         "[Settings]\ngtk-application-prefer-dark-theme=TRUE\n", true},
        {0, nullptr, nullptr, std::nullopt},
    };
    FakePortalBus bus(Portal(0, 0));
    if (!bus.Error().empty()) GTEST_SKIP() << bus.Error();
    for (const Case& c : cases) {
        // A new folder for each row, so that a file written for one case cannot answer the next.
        // The bus stays and only its portal is reconfigured.
        test_support::ScratchDir folder;
        ::setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
        if (c.gtk4) folder.Write("gtk-4.0/settings.ini", c.gtk4);
        if (c.gtk3) folder.Write("gtk-3.0/settings.ini", c.gtk3);
        ASSERT_TRUE(bus.Control("Configure", "s", Portal(c.portal, 0).c_str()));
        EXPECT_EQ(ReadPortalColorScheme(), c.expected) << "portal " << c.portal;
    }
}

TEST_F(PortalSettingsTest, ContrastComesFromThePortalElseTheThemeHint) {
    FakePortalBus bus(Portal(0, 1));
    if (!bus.Error().empty()) GTEST_SKIP() << bus.Error();
    EXPECT_TRUE(ReadPortalContrast());
    ASSERT_TRUE(bus.Control("Configure", "s", Portal(0, 0).c_str()));
    EXPECT_FALSE(ReadPortalContrast());
    ::setenv("GTK_THEME", "HighContrast", 1);
    // The portal still says 0, so this answer comes from the theme name.
    EXPECT_TRUE(ReadPortalContrast());
    // Three reads for three calls: the value is not cached, and the portal is asked even when a
    // hint is set.
    EXPECT_EQ(bus.CallsStartingWith("Read org.freedesktop.appearance contrast").size(), 3u);
}

TEST_F(PortalSettingsTest, WithoutASessionBusReadsFallBackAndTheWatcherStaysInert) {
    NoSessionBus();
    WriteConfig("gtk-4.0/settings.ini", "[Settings]\ngtk-application-prefer-dark-theme=1\n");
    EXPECT_EQ(ReadPortalColorScheme(), true);
    EXPECT_FALSE(ReadPortalContrast());
    ::setenv("GTK_THEME", "Adwaita:HighContrast", 1);
    EXPECT_TRUE(ReadPortalContrast());

    QObject parent;
    int calls = 0;
    InstallPortalSettingsWatcher(
        &parent, [&](std::optional<bool>) { ++calls; }, [&](bool) { ++calls; });
    // The watcher still hangs an object on the parent when there is no bus, but that object has no
    // socket notifier, so nothing can wake it.
    ASSERT_EQ(parent.children().size(), 1);
    EXPECT_TRUE(parent.children().front()->findChildren<QSocketNotifier*>().isEmpty());
    Settle(100);
    EXPECT_EQ(calls, 0);
}

TEST_F(PortalSettingsTest, ThemeNamesThatMentionHighContrast) {
    // "high" has to be followed by "contrast", in any case, with at most one space, hyphen or
    // underscore between them. Text before or after does not matter, so "HighContrastInverse"
    // counts, while the doubled hyphen in "High--Contrast" and the reversed order do not.
    const std::pair<const char*, bool> names[] = {
        {"HighContrast", true},
        {"high-contrast", true},
        {"High_Contrast", true},
        {"Dusk-high contrast", true},
        {"HighContrastInverse", true},
        {"High--Contrast", false},
        {"contrast-high", false},
        {"HC", false},
        {"", false},
        {"high", false},
    };
    for (const auto& [name, expected] : names)
        EXPECT_EQ(MentionsHighContrast(name), expected) << name;
}

TEST_F(PortalSettingsTest, HighContrastHintSourcesInOrder) {
    NoSessionBus();
    EXPECT_FALSE(DesktopThemeSuggestsHighContrast());
    WriteConfig("kdeglobals", "[General]\nColorScheme=DuskHighContrast\n");
    EXPECT_TRUE(DesktopThemeSuggestsHighContrast());
    // Only the file and the key are passed, so the value is found without naming its section.
    EXPECT_EQ(ReadUserConfigIniValue("kdeglobals", "ColorScheme"), "DuskHighContrast");
    EXPECT_TRUE(ReadUserConfigIniValue("missing.ini", "ColorScheme").isEmpty());

    // Moving to a new folder leaves kdeglobals behind, so the GTK theme name is the only hint; the
    // empty folder below does the same for QT_STYLE_OVERRIDE.
    test_support::ScratchDir other;
    ::setenv("XDG_CONFIG_HOME", other.path().c_str(), 1);
    other.Write("gtk-3.0/settings.ini", "[Settings]\ngtk-theme-name=Adwaita-high-contrast\n");
    EXPECT_TRUE(DesktopThemeSuggestsHighContrast());
    test_support::ScratchDir empty;
    ::setenv("XDG_CONFIG_HOME", empty.path().c_str(), 1);
    ::setenv("QT_STYLE_OVERRIDE", "highcontrast", 1);
    EXPECT_TRUE(DesktopThemeSuggestsHighContrast());
}

// A watcher on a parent of the test's own, with the values its callbacks received.
struct WatchedValues {
    // The watcher lives as long as this object. The destructor deletes it before the vectors go,
    // because the callbacks write to them through this.
    QObject* parent = new QObject;
    std::vector<std::optional<bool>> schemes;
    std::vector<bool> contrasts;

    explicit WatchedValues(FakePortalBus& bus) {
        InstallPortalSettingsWatcher(
            parent, [this](std::optional<bool> dark) { schemes.push_back(dark); },
            [this](bool high) { contrasts.push_back(high); });
        // A signal sent before the bus has the watcher's match is lost: signals go until one
        // arrives, then one more fences off those still on their way, and the slate is wiped.
        int turn = 0;
        // The condition is checked over and over while the event loop runs, and a signal goes out
        // on turns 0, 10, 20 and so on, so that few are still under way when the first arrives.
        EXPECT_TRUE(WaitFor([&] {
            if (turn++ % 10 == 0)
                bus.Control("EmitSettingChangedNow", "ssv", kNamespace, "color-scheme", "u", 0u);
            return !schemes.empty();
        }));
        EXPECT_TRUE(
            bus.Control("EmitSettingChangedNow", "ssv", kNamespace, "color-scheme", "u", 1u));
        // The repeated signals carry 0 and arrive as an empty value, while the last carries 1 and
        // arrives as true. Signals from one sender keep their order, so once true is at the back
        // none of the earlier ones can still turn up in a test.
        EXPECT_TRUE(WaitFor([&] { return !schemes.empty() && schemes.back() == true; }));
        schemes.clear();
        contrasts.clear();
    }
    ~WatchedValues() { delete parent; }
};

TEST_F(PortalSettingsTest, WatcherFollowsColorSchemeAndContrastSignals) {
    FakePortalBus bus(Portal(0, 0));
    if (!bus.Error().empty()) GTEST_SKIP() << bus.Error();
    WatchedValues watched(bus);
    ASSERT_TRUE(bus.Control("EmitSettingChangedNow", "ssv", kNamespace, "color-scheme", "u", 2u));
    ASSERT_TRUE(WaitFor([&] { return watched.schemes.size() == 1; }));
    EXPECT_EQ(watched.schemes[0], false);
    ASSERT_TRUE(bus.Control("EmitSettingChangedNow", "ssv", kNamespace, "color-scheme", "u", 0u));
    ASSERT_TRUE(WaitFor([&] { return watched.schemes.size() == 2; }));
    // An empty value is delivered too, so a return to no preference is reported and not swallowed.
    EXPECT_EQ(watched.schemes[1], std::nullopt);

    ::setenv("GTK_THEME", "HighContrast", 1);
    // The signal says 0, yet the callback gets true: the theme hint applies to changes just as it
    // does to reads.
    ASSERT_TRUE(bus.Control("EmitSettingChangedNow", "ssv", kNamespace, "contrast", "u", 0u));
    ASSERT_TRUE(WaitFor([&] { return watched.contrasts.size() == 1; }));
    EXPECT_TRUE(watched.contrasts[0]);
}

TEST_F(PortalSettingsTest, WatcherIgnoresOtherTypesNamespacesAndSenders) {
    FakePortalBus bus(Portal(0, 0));
    if (!bus.Error().empty()) GTEST_SKIP() << bus.Error();
    WatchedValues watched(bus);
    // The right key with a signed integer where an unsigned one belongs. The checks on Control
    // show only that the fake accepted the request, not that the watcher reacted.
    EXPECT_TRUE(bus.Control("EmitSettingChangedNow", "ssv", kNamespace, "color-scheme", "i", 1));
    EXPECT_TRUE(bus.Control("EmitSettingChangedNow", "ssv", "org.gnome.desktop.interface",
                            "color-scheme", "u", 1u));
    EXPECT_TRUE(bus.Control("EmitSettingChangedNow", "ssv", kNamespace, "accent-color", "u", 1u));
    // Another client on the bus sending the portal's signal on the portal's path.
    EXPECT_TRUE(bus.Control("ForgeSettingChanged", "ssv", kNamespace, "color-scheme", "u", 1u));
    EXPECT_TRUE(bus.Control("ForgeSettingChanged", "ssv", kNamespace, "contrast", "u", 1u));
    // Gives a signal that was wrongly accepted the time to reach a callback before the lists are
    // checked.
    Settle();
    EXPECT_TRUE(watched.schemes.empty());
    EXPECT_TRUE(watched.contrasts.empty());

    // A genuine signal has to get through afterwards. Otherwise a watcher that had stopped
    // listening would pass the checks above.
    ASSERT_TRUE(bus.Control("EmitSettingChangedNow", "ssv", kNamespace, "color-scheme", "u", 1u));
    ASSERT_TRUE(WaitFor([&] { return watched.schemes.size() == 1; }));
    EXPECT_EQ(watched.schemes[0], true);
}

TEST_F(PortalSettingsTest, CallbackQueuedBeforeTheParentWentNeverRuns) {
    FakePortalBus bus(Portal(0, 0));
    if (!bus.Error().empty()) GTEST_SKIP() << bus.Error();
    WatchedValues watched(bus);
    // The notifier is the watcher's link to the event loop; through it the test can trigger the
    // read itself, without running the loop.
    const auto notifiers = watched.parent->findChildren<QSocketNotifier*>();
    ASSERT_EQ(notifiers.size(), 1);
    const int fd = static_cast<int>(notifiers[0]->socket());
    ASSERT_TRUE(bus.Control("EmitSettingChangedNow", "ssv", kNamespace, "color-scheme", "u", 1u));
    // Waits for the bytes with poll, since waiting in Qt would also run the queued callback.
    pollfd ready{fd, POLLIN, 0};
    ASSERT_EQ(::poll(&ready, 1, 5000), 1);
    // The signal is handled and its callback queued; the parent goes before the loop runs.
    QEvent activation(QEvent::SockAct);
    QCoreApplication::sendEvent(notifiers[0], &activation);
    ready.revents = 0;
    // Nothing left to read means that the signal was consumed, so the empty list below shows a
    // callback still queued and not a signal still unread.
    EXPECT_EQ(::poll(&ready, 1, 0), 0) << "the signal was not read";
    EXPECT_TRUE(watched.schemes.empty());
    delete watched.parent;
    // Keeps the destructor of WatchedValues from deleting the parent a second time.
    watched.parent = nullptr;
    // Runs the loop so that a callback which had outlived the parent would show up in schemes.
    Settle(100);
    EXPECT_TRUE(watched.schemes.empty());
}

}  // namespace
}  // namespace kavo::host::linux_client
