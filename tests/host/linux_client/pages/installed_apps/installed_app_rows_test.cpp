/*
 * Turns single installed-application records into table rows and checks the texts, key and flags
 * that come out, then how such rows are filtered and counted. Record supplies a minimal snapshot,
 * a test overwrites the figures it cares about, and MakeInstalledAppRow converts the result. No
 * widget or tool takes part, so the outcome depends on the record alone, apart from the date text,
 * which follows the local time zone and the default QLocale.
 */
#include "host/linux_client/pages/installed_apps/installed_app_rows.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

namespace kavo::host::linux_client {
namespace {

using core::ObservedValueStatus;

// Status and value are set independently, so a test can pair valid with no value, or accessDenied
// with a value that must not be shown.
template <typename T>
core::ObservedValue<T> Figure(ObservedValueStatus status, std::optional<T> value = std::nullopt) {
    core::ObservedValue<T> figure;
    figure.status = status;
    figure.value = std::move(value);
    return figure;
}

core::InstalledAppSnapshot Record(core::InstalledAppSource source, std::string id) {
    core::InstalledAppSnapshot record;
    record.source = source;
    record.id = std::move(id);
    record.name = "Name";
    // Without a usable true flag here the row would stay hidden until the show-all argument is
    // set, as the filter test shows at its end.
    record.hasDesktopEntry = Figure<bool>(ObservedValueStatus::valid, true);
    return record;
}

TEST(InstalledAppRowsTest, RowKeyIsSourceAndKeySoTheSameKeyUnderAnotherSourceIsAnotherRow) {
    const InstalledAppRow deb =
        MakeInstalledAppRow(Record(core::InstalledAppSource::linuxDpkg, "bash"));
    const InstalledAppRow snap =
        MakeInstalledAppRow(Record(core::InstalledAppSource::linuxSnap, "bash"));
    // The key is the source number, the control character 0x1F and the id, so linuxDpkg with
    // "bash" gives "3", 0x1F, "bash".
    EXPECT_EQ(deb.rowKey, QString("3") + QChar(0x1F) + "bash");
    EXPECT_NE(deb.rowKey, snap.rowKey);
    EXPECT_EQ(deb.sourceText, "deb (dpkg)");
    EXPECT_EQ(MakeInstalledAppRow(Record(core::InstalledAppSource::macBundle, "x")).sourceText,
              "Other");
}

TEST(InstalledAppRowsTest, SizesKeepTheirStatusAndOnlyUsableOnesCount) {
    struct Case {
        core::ObservedValue<std::uint64_t> size;
        QString text;
        bool hasSize;
    };
    // Sizes step by 1024: 1572864 / 1048576 is 1.5 MB, and 2^52 / 2^40 is 4096, which stays in TB.
    // Zero and stale sizes are usable. A valid status without a value is not, and shows a dash.
    const Case cases[] = {
        {Figure<std::uint64_t>(ObservedValueStatus::zero, 0), "0 B", true},
        {Figure<std::uint64_t>(ObservedValueStatus::accessDenied), "Access denied", false},
        {Figure<std::uint64_t>(ObservedValueStatus::stale, 1572864), "1.5 MB (stale)", true},
        {Figure<std::uint64_t>(ObservedValueStatus::valid, std::uint64_t(1) << 52), "4096.0 TB",
         true},
        {Figure<std::uint64_t>(ObservedValueStatus::valid), "\u2014", false},
        {Figure<std::uint64_t>(ObservedValueStatus::notApplicable), "Unavailable", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        core::InstalledAppSnapshot record = Record(core::InstalledAppSource::linuxDpkg, "a");
        record.sizeBytes = c.size;
        const InstalledAppRow row = MakeInstalledAppRow(record);
        EXPECT_EQ(row.sizeText, c.text);
        EXPECT_EQ(row.hasSize, c.hasSize);
    }
}

TEST(InstalledAppRowsTest, InstalledDateTextsAndObservedTexts) {
    core::InstalledAppSnapshot record = Record(core::InstalledAppSource::linuxDpkg, "a");
    // Noon is built in the local zone and read back there, so the day stays 5 March. The extra
    // 999,999,999 ns make the stamp a fraction short of the next whole second.
    const std::uint64_t noon =
        std::uint64_t(QDateTime(QDate(2024, 3, 5), QTime(12, 0)).toSecsSinceEpoch()) *
            1'000'000'000ULL +
        999'999'999ULL;
    record.installedAtWallClockNs = Figure<std::uint64_t>(ObservedValueStatus::stale, noon);
    record.installDate = Figure<std::string>(ObservedValueStatus::valid, "2020-01-01");
    // A usable wall-clock stamp, even a stale one, wins over the valid installDate text.
    EXPECT_EQ(MakeInstalledAppRow(record).installedText,
              QLocale().toString(QDate(2024, 3, 5), QLocale::ShortFormat) + " (stale)");

    record.installedAtWallClockNs = Figure<std::uint64_t>(ObservedValueStatus::notApplicable);
    EXPECT_EQ(MakeInstalledAppRow(record).installedText, "2020-01-01");
    record.installDate = Figure<std::string>(ObservedValueStatus::unsupported);
    EXPECT_EQ(MakeInstalledAppRow(record).installedText, "Unavailable");
    record.installedAtWallClockNs = Figure<std::uint64_t>(ObservedValueStatus::valid);
    EXPECT_EQ(MakeInstalledAppRow(record).installedText, "\u2014");

    // An observed text that is valid but has no value becomes empty, unlike sizes and dates, which
    // show a dash.
    EXPECT_EQ(installed_apps::FormatObservedText(Figure<std::string>(ObservedValueStatus::valid)),
              "");
    EXPECT_EQ(
        installed_apps::FormatObservedText(Figure<std::string>(ObservedValueStatus::stale, "1.0")),
        "1.0 (stale)");
    EXPECT_EQ(installed_apps::FormatObservedText(
                  Figure<std::string>(ObservedValueStatus::accessDenied, "x")),
              "Access denied");
}

TEST(InstalledAppRowsTest, FilterSearchesNamePublisherSourceAndCommandOnly) {
    core::InstalledAppSnapshot record = Record(core::InstalledAppSource::linuxDpkg, "gimp");
    record.name = "GIMP";
    record.command = "/usr/bin/gimp-2.10";
    record.version = Figure<std::string>(ObservedValueStatus::valid, "2.10.34");
    record.publisher = Figure<std::string>(ObservedValueStatus::valid, "The GIMP Team");
    record.scope = static_cast<core::InstallScope>(7);
    const InstalledAppRow row = MakeInstalledAppRow(record);
    struct Case {
        QString filter;
        bool shown;
    };
    // Matching is a case-insensitive substring search: "TEAM" is found in the publisher and
    // "gimp-2" in the command. The filter is not trimmed, so " dpkg" misses "deb (dpkg)", where a
    // parenthesis precedes the word.
    for (const Case& c :
         {Case{"", true}, Case{"dpkg", true}, Case{"gimp", true}, Case{"TEAM", true},
          Case{"gimp-2", true}, Case{"2.10.34", false}, Case{" dpkg", false}}) {
        EXPECT_EQ(IsInstalledAppRowShown(row, c.filter, false), c.shown) << c.filter.toStdString();
    }
    // A scope that has no text of its own is still counted as a system install.
    EXPECT_EQ(row.scopeText, "");
    InstalledAppCounts counts;
    CountInstalledAppRow(counts, row);
    EXPECT_EQ(counts.systemInstalled, 1);

    // Without a usable desktop-entry flag the row is a package only the check box shows.
    record.hasDesktopEntry = Figure<bool>(ObservedValueStatus::accessDenied);
    const InstalledAppRow hidden = MakeInstalledAppRow(record);
    EXPECT_FALSE(IsInstalledAppRowShown(hidden, "", false));
    EXPECT_TRUE(IsInstalledAppRowShown(hidden, "", true));
}

}  // namespace
}  // namespace kavo::host::linux_client
