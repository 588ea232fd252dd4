/*
 * Checks how command-line arguments become a StartupOptions value. Each test hands a list of
 * arguments to ParseStartupOptions and looks at the fields or the error text; no window or process
 * is involved. One table holds the exact error messages, including cases that must give none, and
 * the other tests cover accepted values, defaults and the page id table. Pages appear as positions
 * in that table, so moving a page changes the numbers expected here.
 */
#include "host/linux_client/app/startup_options.h"

#include <gtest/gtest.h>

namespace kavo::host::linux_client {
namespace {

// The order counts: the position, from 0, is the page index used in this file. "summary" is 0,
// "performance" 1, "flight-recorder" 8, "disk-space" 12, "benchmarks" 13 and "settings" 14.
const QString kPageIds =
    "summary, performance, processes, system-info, startup, users, services, power-and-freq, "
    "flight-recorder, connections, installed-apps, drivers, disk-space, benchmarks, settings";

StartupOptions Parse(std::initializer_list<const char*> arguments) {
    QStringList list;
    for (const char* argument : arguments) list << QString::fromUtf8(argument);
    return ParseStartupOptions(list);
}

// Turns a missing error into an empty text, so the table can write "" for arguments that are
// accepted or ignored.
QString ErrorOf(const StartupOptions& options) { return options.error.value_or(QString()); }

TEST(StartupOptionsTest, NoArgumentsSetsNothing) {
    const StartupOptions options = Parse({});
    EXPECT_FALSE(options.automation);
    EXPECT_FALSE(options.page.has_value());
    EXPECT_FALSE(options.error.has_value());
}

struct ErrorCase {
    std::vector<const char*> arguments;
    const char* error;
};

// GoogleTest finds this by its name and argument type and prints the arguments for a failed case,
// instead of the raw bytes of the struct.
void PrintTo(const ErrorCase& c, std::ostream* out) {
    for (const char* argument : c.arguments) *out << argument << ' ';
}

class StartupOptionErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// Compares whole messages, so a new page or value also needs its name added to the texts in the
// table.
TEST_P(StartupOptionErrorTest, ReportsExactText) {
    QStringList list;
    for (const char* argument : GetParam().arguments) list << QString::fromUtf8(argument);
    const StartupOptions options = ParseStartupOptions(list);
    EXPECT_EQ(ErrorOf(options).toStdString(), GetParam().error);
}

// --page reports a bad value as typed ('Bogus'), while --display and --capture-scope report it in
// lower case ('PINK' becomes 'pink'). 3000000000 is refused because it exceeds 2147483647, the
// largest 32-bit signed number. A bad --display after a good one gives no error, and neither do a
// bad --start-page, a wrongly cased --system-color-scheme or the last row's remaining arguments.
INSTANTIATE_TEST_SUITE_P(
    Table, StartupOptionErrorTest,
    ::testing::Values(
        ErrorCase{{"--page=app-history"},
                  "unknown --page value 'app-history'. Valid values: summary, performance, "
                  "processes, system-info, startup, users, services, power-and-freq, "
                  "flight-recorder, connections, installed-apps, drivers, disk-space, "
                  "benchmarks, settings"},
        ErrorCase{{"--page=Bogus"},
                  "unknown --page value 'Bogus'. Valid values: summary, performance, "
                  "processes, system-info, startup, users, services, power-and-freq, "
                  "flight-recorder, connections, installed-apps, drivers, disk-space, "
                  "benchmarks, settings"},
        ErrorCase{{"--device=other"},
                  "unknown --device value 'other'. Valid values: cpu, memory, disk, network, "
                  "gpu, npu, energy, thermals"},
        ErrorCase{{"--record-seconds=12"},
                  "--record-seconds needs --record=<target> to say what to film"},
        ErrorCase{{"--record-seconds=0"},
                  "unknown --record-seconds value '0'. Valid values: a whole number of "
                  "seconds, 1 or more"},
        ErrorCase{{"--record-seconds=-3"},
                  "unknown --record-seconds value '-3'. Valid values: a whole number of "
                  "seconds, 1 or more"},
        ErrorCase{{"--record-seconds=3000000000"},
                  "unknown --record-seconds value '3000000000'. Valid values: a whole number "
                  "of seconds, 1 or more"},
        ErrorCase{{"--record=processes"},
                  "unknown --record value 'processes'. Valid values: summary, performance, "
                  "power-and-freq, flight-recorder, benchmarks, disk-space"},
        ErrorCase{{"--text-size=105"},
                  "unknown --text-size value '105'. Valid values: 100, 110, 125, 150, 175, 200"},
        ErrorCase{{"--display=PINK"},
                  "unknown --display value 'pink'. Valid values: color, mono, green, amber, "
                  "blue, red, purple"},
        ErrorCase{{"--display=green", "--display=pink"}, ""},
        ErrorCase{{"--theme=Dark", "--window-size=huge"},
                  "unknown --window-size value 'huge'. Valid values: normal, narrow, wide"},
        ErrorCase{{"--capture-scope=Screen"},
                  "unknown --capture-scope value 'screen'. Valid values: window, page"},
        ErrorCase{{"--popout-skin=   "}, "--popout-skin requires a non-empty skin identifier"},
        ErrorCase{{"--system-info-category= "},
                  "--system-info-category requires a category id, such as providers or "
                  "capabilities"},
        ErrorCase{{"--start-page=bogus", "--system-color-scheme=Dark", "--reset-settings",
                   "--Page=summary"},
                  ""}));

TEST(StartupOptionsTest, AcceptedValuesFillTheirFields) {
    // A smoke run opens the first page, whereas --cycle-pages below leaves the page unset.
    EXPECT_EQ(Parse({"--smoke"}).page, 0);
    EXPECT_TRUE(Parse({"--smoke"}).automation);
    const StartupOptions cycle = Parse({"--cycle-pages"});
    EXPECT_TRUE(cycle.automation && cycle.cyclePages);
    EXPECT_FALSE(cycle.page.has_value());
    // Accepts a short name and ignores case: "Disk" leads to "disk-space", index 12.
    EXPECT_EQ(Parse({"--page=Disk"}).page, 12);

    // Unlike --page, a bad --start-page is dropped without an error, and it does not mark the run
    // as automated.
    const StartupOptions start = Parse({"--start-page=bogus"});
    EXPECT_FALSE(start.startPage.has_value());
    EXPECT_FALSE(start.automation);
    EXPECT_EQ(Parse({"--start-page=flight"}).startPage, 8);

    // An alias again: "Temperature" selects the thermals device. Naming a device also selects the
    // performance page, index 1.
    const StartupOptions device = Parse({"--device=Temperature"});
    EXPECT_EQ(device.device, core::DeviceKind::thermals);
    EXPECT_EQ(device.page, 1);

    const StartupOptions record = Parse({"--record=power"});
    EXPECT_EQ(record.recordTarget, RecordingTarget::PowerAndFreq);
    // The length when --record comes without --record-seconds.
    EXPECT_EQ(record.recordSeconds, 5);
    // The seconds come before the target here, so whether they belong to a recording can be judged
    // only after all arguments are read.
    EXPECT_EQ(Parse({"--record-seconds=12", "--record=summary"}).recordSeconds, 12);

    EXPECT_EQ(Parse({"--text-size=175"}).textSizePercent, 175);
    // The index counts from 0 in the order of the error text: color 0, mono 1, green 2.
    EXPECT_EQ(Parse({"--display=GREEN"}).displayColor, 2);
    // The unknown second value leaves the first in force instead of resetting it.
    EXPECT_EQ(Parse({"--display=green", "--display=pink"}).displayColor, 2);
    EXPECT_EQ(Parse({"--theme=Dark"}).theme, 2);

    // This option respects case: "Dark" sets nothing, while "dark" below gives true.
    const StartupOptions scheme = Parse({"--system-color-scheme=Dark"});
    EXPECT_FALSE(scheme.systemColorScheme.has_value());
    EXPECT_FALSE(scheme.automation);
    EXPECT_EQ(Parse({"--system-color-scheme=dark"}).systemColorScheme, true);
    EXPECT_EQ(Parse({"--system-contrast=normal"}).systemContrastHigh, false);

    const StartupOptions scan = Parse({"--scan"});
    // --scan without a path differs from no --scan at all: the field is set but empty. The
    // assertion has to stop the test here, as the next line reads through the optional.
    ASSERT_TRUE(scan.scanPath.has_value());
    EXPECT_TRUE(scan.scanPath->isEmpty());
    EXPECT_EQ(scan.page, 12);
    EXPECT_EQ(Parse({"--scan=/home"}).scanPath, QStringLiteral("/home"));

    // The category alone must not override a page that was asked for: benchmarks, index 13, stays.
    const StartupOptions category =
        Parse({"--system-info-category=providers", "--page=benchmarks"});
    EXPECT_EQ(category.page, 13);
    EXPECT_EQ(category.systemInfoCategory, QStringLiteral("providers"));

    EXPECT_EQ(Parse({"--show-popout"}).popoutMode, PopoutMode::Topmost);
    EXPECT_EQ(Parse({"--show-desktop-widget"}).popoutMode, PopoutMode::Desktop);
    // Blanks around the identifier are cut off. One made of blanks only is an error, as the table
    // above shows.
    EXPECT_EQ(Parse({"--popout-skin= id "}).popoutSkinId, std::string("id"));
    EXPECT_TRUE(Parse({"--capture-scope=PAGE"}).captureScopePage);
    // An empty path still counts as given, so the field is set and the run is automated.
    EXPECT_EQ(Parse({"--capture="}).capturePath, QString());
    EXPECT_TRUE(Parse({"--capture="}).automation);
}

TEST(StartupOptionsTest, PageIdTableRoundTrips) {
    EXPECT_EQ(ValidPageIds(), kPageIds);
    EXPECT_EQ(PageIdForIndex(4), QStringLiteral("startup"));
    EXPECT_EQ(PageIdForIndex(8), QStringLiteral("flight-recorder"));
    // With 15 pages the valid indexes are 0 to 14; 15 and -1 are the nearest ones outside and give
    // an empty id, not a failure.
    EXPECT_TRUE(PageIdForIndex(15).isEmpty());
    EXPECT_TRUE(PageIdForIndex(-1).isEmpty());
    // Each id must lead back to its own index, which would fail if two pages shared an id or an
    // alias hid one.
    for (int page = 0; page < kPageCount; ++page)
        EXPECT_EQ(PageIndexForId(PageIdForIndex(page)), page);
    EXPECT_FALSE(PageIndexForId(QStringLiteral("apple-silicon")).has_value());
    EXPECT_FALSE(PageIndexForId(QString()).has_value());
    // Outside Latin-1 becomes '?' and never matches.
    EXPECT_FALSE(PageIndexForId(QStringLiteral("summ\u0101ry")).has_value());
    // An alias in capitals that leads to the flight recorder's index.
    EXPECT_EQ(PageIndexForId(QStringLiteral("AI")), 8);
}

}  // namespace
}  // namespace kavo::host::linux_client
