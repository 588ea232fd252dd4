/*
 * Checks the helper functions that name a recording's target and file and lay out its picture,
 * without starting a recording. Page ids are parsed from text and turned back into canonical ids;
 * file names are built from a time and numbered until one is free, first against a fake predicate
 * and then against real directory entries. The remaining tests cover the time stamp's text and the
 * rectangle that keeps an aspect inside given bounds. Nearly all are tables of inputs and exact
 * results, including empty and out-of-range values.
 */
#include "host/linux_client/recording/recording_names.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "host/linux_client/app/startup_options.h"

namespace kavo::host::linux_client {
namespace {

TEST(RecordingTargets, ParseAcceptsThePageIdsAndAliasesOfRecordablePagesOnly) {
    struct Case {
        const char* text;
        std::optional<RecordingTarget> target;
    };
    // Letter case is ignored, and one page may have several spellings, as Power and powerandfreq
    // do. Spaces are not trimmed, so "summary " is refused just like an unknown or empty id.
    const Case cases[] = {
        {"Summary", RecordingTarget::Summary},
        {"performance", RecordingTarget::Performance},
        {"Power", RecordingTarget::PowerAndFreq},
        {"powerandfreq", RecordingTarget::PowerAndFreq},
        {"ai", RecordingTarget::FlightRecorder},
        {"Flight", RecordingTarget::FlightRecorder},
        {"benchmark", RecordingTarget::Benchmarks},
        {"DISK", RecordingTarget::DiskSpace},
        {"drivers", std::nullopt},
        {"settings", std::nullopt},
        {"", std::nullopt},
        {"summary ", std::nullopt},
        {"apple-silicon", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseRecordingTarget(QString::fromUtf8(c.text)), c.target) << c.text;
}

TEST(RecordingTargets, CanonicalIdsRoundTripAndOutOfRangeIsEmpty) {
    EXPECT_EQ(RecordingTargetNames(),
              "summary, performance, power-and-freq, flight-recorder, benchmarks, disk-space");
    for (int target = 0; target < 6; ++target) {
        const std::string_view id = RecordingTargetPageId(target);
        ASSERT_FALSE(id.empty());
        // A string_view need not end in a null character, so its length is passed along with its
        // data.
        EXPECT_EQ(ParseRecordingTarget(QString::fromLatin1(id.data(), qsizetype(id.size()))),
                  RecordingTarget(target));
    }
    EXPECT_TRUE(RecordingTargetPageId(6).empty());
    EXPECT_TRUE(RecordingTargetPageId(-1).empty());
}

TEST(RecordingFileNames, BaseNameHasMinuteResolution) {
    const QDateTime when(QDate(2024, 1, 31), QTime(9, 15, 42));
    // The 42 seconds are dropped, so two recordings begun within one minute share a base name; the
    // numbering tested below tells them apart.
    EXPECT_EQ(RecordingBaseName(when), "KAVO_20240131_0915");
}

TEST(RecordingFileNames, UniquePathTakesTheFirstFreeNumber) {
    const QString base = QStringLiteral("KAVO_20240131_0915");
    QSet<QString> asked;
    // Makes a predicate that calls the first `count` distinct names taken and the next one free.
    // With 3, the plain name, -2 and -3 are taken and -4 is the result; numbering starts at 2
    // because the plain name counts as the first. The count is copied, since the returned lambda
    // outlives this call.
    const auto taken = [&](int count) {
        return [&asked, count](const QString& name) {
            asked.insert(name);
            return asked.size() <= count;
        };
    };
    EXPECT_EQ(UniqueRecordingPath(base, taken(0)), "KAVO_20240131_0915.webm");
    asked.clear();
    EXPECT_EQ(UniqueRecordingPath(base, taken(1)), "KAVO_20240131_0915-2.webm");
    asked.clear();
    EXPECT_EQ(UniqueRecordingPath(base, taken(3)), "KAVO_20240131_0915-4.webm");
    EXPECT_TRUE(asked.contains("KAVO_20240131_0915-3.webm"));
}

TEST(RecordingFileNames, EveryEntryTakesANameDanglingLinksIncluded) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    const auto link = [&folder](const char* target, const char* name) {
        // Both paths are absolute, built on the temporary folder. symlink does not need its target
        // to exist, which is how the dangling link below is made; it returns 0 on success.
        return ::symlink(QFile::encodeName(folder + u'/' + QString::fromUtf8(target)).constData(),
                         QFile::encodeName(folder + u'/' + QString::fromUtf8(name)).constData());
    };
    QFile file(folder + QStringLiteral("/file.webm"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("folder.webm")));
    ASSERT_EQ(link("file.webm", "link.webm"), 0);
    ASSERT_EQ(link("nowhere.webm", "dangling.webm"), 0);
    // An existence check that follows links would report the dangling one as missing, so this case
    // requires looking at the entry itself.
    for (const char* name : {"file.webm", "folder.webm", "link.webm", "dangling.webm"})
        EXPECT_TRUE(RecordingNameTaken(folder, QString::fromUtf8(name))) << name;
    EXPECT_FALSE(RecordingNameTaken(folder, QStringLiteral("free.webm")));

    // A link planted under this minute's name, leading to where the recording would go.
    ASSERT_EQ(link("elsewhere.webm", "KAVO_20240131_0915.webm"), 0);
    // Were the dangling link's name judged free, a file created through it would appear at
    // elsewhere.webm; the next number has to be used instead.
    EXPECT_EQ(UniqueRecordingPath(
                  QStringLiteral("KAVO_20240131_0915"),
                  [&folder](const QString& name) { return RecordingNameTaken(folder, name); }),
              "KAVO_20240131_0915-2.webm");
}

TEST(RecordingStamp, ShowsClockAndElapsedTime) {
    const QDateTime now(QDate(2024, 1, 31), QTime(9, 15, 0));
    struct Case {
        std::int64_t seconds;
        const char* elapsed;
    };
    // Negative time shows as zero. Hours are not capped at two digits: 360000 s / 3600 gives 100,
    // whereas FormatRecordingTime stops at 99:59:59.
    const Case cases[] = {{0, "00:00:00"},
                          {65, "00:01:05"},
                          {-5, "00:00:00"},
                          {3599, "00:59:59"},
                          {360000, "100:00:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(RecordingStampText(now, c.seconds),
                  QStringLiteral("2024-01-31 09:15:00 \u00B7 ") + QLatin1String(c.elapsed));
}

TEST(AspectFit, CentresTheLargestRectangleOfTheAspect) {
    struct Case {
        QSize aspect;
        QRect bounds;
        QRect fitted;
    };
    // Sizes are rounded to the nearest pixel and the leftover space is halved downwards. In
    // 1000x1000 the height is 1000 * 720 / 1280 = 562.5, so 563, and the top is (1000 - 563) / 2 =
    // 218. In 2000x500 the width is 889 and the left edge 555, or 655 when the bounds begin at
    // 100. An empty aspect or empty bounds gives the bounds back unchanged.
    const Case cases[] = {
        {{1280, 720}, {0, 0, 1000, 1000}, {0, 218, 1000, 563}},
        {{1280, 720}, {0, 0, 2000, 500}, {555, 0, 889, 500}},
        {{1280, 720}, {10, 20, 1280, 720}, {10, 20, 1280, 720}},
        {{1280, 720}, {100, 50, 2000, 500}, {655, 50, 889, 500}},
        {{0, 720}, {0, 0, 300, 200}, {0, 0, 300, 200}},
        {{1280, 720}, {0, 0, 0, 200}, {0, 0, 0, 200}},
    };
    for (const Case& c : cases) EXPECT_EQ(AspectFitRect(c.aspect, c.bounds), c.fitted);
}

}  // namespace
}  // namespace kavo::host::linux_client
