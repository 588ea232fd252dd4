/*
 * Checks that revealing a file asks the desktop's file manager over D-Bus and otherwise opens the
 * containing folder. A mock service records the ShowItems calls, which ShownItems decodes, while a
 * replaced opener collects folder URLs. Each test looks at both routes or at the one that should
 * have run.
 */
#include "host/linux_client/desktop/file_manager_reveal.h"

#include <gtest/gtest.h>

#include <QUrl>
#include <string>
#include <vector>

#include "tests/host/linux_client/desktop/desktop_bus_fixture.h"

namespace kavo::host::linux_client {
namespace {

using testing::PrivateSystemBus;

constexpr const char* kFileManager = "org.freedesktop.FileManager1";
constexpr const char* kObject = "/org/freedesktop/FileManager1";
constexpr const char* kMock = "org.freedesktop.DBus.Mock";

// The URL lists of every ShowItems call the mock received.
std::vector<std::vector<std::string>> ShownItems(sd_bus* bus) {
    using namespace providers;
    // Each recorded call is a struct of a time and an array of variants, one per argument: first
    // the URL list, then the start-up id. Every container entered has to be left again, innermost
    // first, or the next read starts in the wrong place. On an unexpected shape the loop stops and
    // returns the calls decoded so far.
    std::vector<std::vector<std::string>> calls;
    sd_bus_error error = SdBusErrorNull();
    sd_bus_message* reply = nullptr;
    if (SdBusCallMethod(bus, kFileManager, kObject, kMock, "GetMethodCalls", &error, &reply, "s",
                        "ShowItems") >= 0 &&
        SdBusMessageEnterContainer(reply, 'a', "(tav)") > 0) {
        while (SdBusMessageEnterContainer(reply, 'r', "tav") > 0) {
            std::uint64_t time = 0;
            std::vector<std::string> urls;
            if (SdBusMessageRead(reply, "t", &time) <= 0 ||
                SdBusMessageEnterContainer(reply, 'a', "v") <= 0 ||
                SdBusMessageEnterContainer(reply, 'v', "as") <= 0 ||
                SdBusMessageEnterContainer(reply, 'a', "s") <= 0)
                break;
            const char* url = nullptr;
            while (SdBusMessageRead(reply, "s", &url) > 0) urls.emplace_back(url);
            calls.push_back(urls);
            SdBusMessageExitContainer(reply);  // the URLs
            SdBusMessageExitContainer(reply);  // their variant
            SdBusMessageSkip(reply, "v");      // the start-up id
            SdBusMessageExitContainer(reply);  // the arguments
            SdBusMessageExitContainer(reply);  // the call
        }
    }
    SdBusMessageUnref(reply);
    SdBusErrorFree(&error);
    return calls;
}

class RevealInFileManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!bus_.Error().empty()) GTEST_SKIP() << bus_.Error();
        ::setenv("DBUS_SESSION_BUS_ADDRESS", bus_.Address().c_str(), 1);
        // Stands in for the desktop's folder opener, so no window appears. It captures the
        // fixture, so TearDown takes it out before opened_ is destroyed.
        detail::ReplaceRevealFolderOpenerForTest([this](const QString& url) {
            opened_.push_back(url);
            return true;
        });
    }
    void TearDown() override { detail::ReplaceRevealFolderOpenerForTest({}); }

    PrivateSystemBus bus_;
    std::vector<QString> opened_;
};

TEST_F(RevealInFileManagerTest, FileManagerGetsOneUtf8FileUrl) {
    if (bus_.StartPythonService("dbusmock_service.py", {"--session", kFileManager, kFileManager,
                                                        kObject, kFileManager}) <= 0)
        GTEST_SKIP() << "python3-dbusmock did not start";
    testing::BusClient client(bus_.Address());
    // The mock answers only methods that were added to it, so ShowItems is registered first, with
    // an array of strings and a string as its arguments.
    ASSERT_TRUE(client.Call(kFileManager, kObject, kMock, "AddMethod", "sssss", "", "ShowItems",
                            "ass", "", ""));
    // Spaces and letters outside ASCII show whether the path survives the trip through a URL.
    const QString path = QStringLiteral("/tmp/kavo reveal/Grüße ünd Ωmega.txt");
    RevealInFileManager(path);

    sd_bus* raw = nullptr;
    ASSERT_GE(providers::SdBusOpenUser(&raw), 0);
    const auto calls = ShownItems(raw);
    providers::SdBusUnref(raw);
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].size(), 1u);
    const QString sent = QString::fromUtf8(calls[0][0]);
    EXPECT_TRUE(sent.startsWith(u"file:///")) << calls[0][0];
    EXPECT_EQ(QUrl(sent).toLocalFile(), path);
    // The letters have to arrive as UTF-8 and not percent-encoded, which the round trip through
    // QUrl alone would not reveal.
    EXPECT_NE(calls[0][0].find("Grüße"), std::string::npos);
    EXPECT_TRUE(opened_.empty());
}

TEST_F(RevealInFileManagerTest, WithoutAFileManagerTheFolderOpens) {
    RevealInFileManager(QStringLiteral("/tmp/kavo reveal/report.txt"));
    // The bus runs here but has no file manager on it; below, the bus itself cannot be reached.
    // Both end at the parent folder, not at the file.
    EXPECT_EQ(opened_, std::vector<QString>{QUrl::fromLocalFile("/tmp/kavo reveal").toString()});

    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kavo-no-bus", 1);
    opened_.clear();
    RevealInFileManager(QStringLiteral("/var/log/syslog"));
    EXPECT_EQ(opened_, std::vector<QString>{QStringLiteral("file:///var/log")});
}

}  // namespace
}  // namespace kavo::host::linux_client
