/*
 * Checks the translations from two sides: the compiled catalogues the program loads for a language
 * tag, and the .ts files in the source tree. The first test follows tags through LocaleForLanguage
 * and LoadTranslation to the catalogue that ends up loaded. The second runs lupdate over the
 * sources and looks up each extracted text in the .ts file of every listed language. Both share
 * the language table, so a new language needs a row there to be covered.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <map>
#include <vector>

#include "host/linux_client/program/program_entry.h"
#include "tests/host/linux_client/resources/translation_catalogue_reader.h"

namespace kavo::host::linux_client {
namespace {

using testing::CatalogueEntry;
using testing::ReadCatalogue;

struct Language {
    const char* tag;        // as the Settings page or the system hands it over
    const char* catalogue;  // the catalogue it must load
    // Number of numerusform entries a plural message must have in this language, for example 3 in
    // Czech and 1 in Chinese.
    int pluralForms;
};

constexpr Language kLanguages[] = {
    {"cs", "cs", 3}, {"de", "de", 2}, {"en", "en", 2},         {"es", "es", 2},
    {"fr", "fr", 2}, {"nl", "nl", 2}, {"zh-hans", "zh_CN", 1}, {"zh-hant", "zh_TW", 1},
};

QString CataloguePath(const char* catalogue) {
    return QStringLiteral(KAVO_SOURCE_DIR "/resources/i18n/kavo_%1.ts")
        .arg(QLatin1StringView(catalogue));
}

TEST(TranslationCataloguesTest, EachLanguageLoadsItsOwnCatalogueAndOthersFallBackToEnglish) {
    for (const Language& language : kLanguages) {
        QTranslator translator;
        ASSERT_TRUE(LoadTranslation(translator, LocaleForLanguage(QLatin1StringView(language.tag)),
                                    QStringLiteral("kavo"), QStringLiteral(":/i18n")))
            << language.tag;
        // LoadTranslation also succeeds when it falls back to English, so the language stored in
        // the loaded catalogue is what shows that the right one was found.
        EXPECT_EQ(translator.language(), QLatin1StringView(language.catalogue)) << language.tag;
        const QString file = translator.translate("QMainWindow", "&File");
        if (QLatin1StringView(language.catalogue) == u"en")
            EXPECT_EQ(file, QStringLiteral("&File"));
        else
            EXPECT_FALSE(file.isEmpty() || file == u"&File") << language.tag;
    }
    // The case a tag arrives in does not matter; a region without a catalogue of its own uses
    // its language's.
    for (const auto& [tag, catalogue] :
         {std::pair{"zh-Hant", "zh_TW"}, std::pair{"ZH-HANS", "zh_CN"}, std::pair{"zh_tw", "zh_TW"},
          std::pair{"de_AT", "de"}, std::pair{"fr-ca", "fr"}, std::pair{"pt_BR", "en"},
          std::pair{"xx", "en"}}) {
        QTranslator translator;
        ASSERT_TRUE(LoadTranslation(translator, LocaleForLanguage(QLatin1StringView(tag)),
                                    QStringLiteral("kavo"), QStringLiteral(":/i18n")))
            << tag;
        EXPECT_EQ(translator.language(), QLatin1StringView(catalogue)) << tag;
    }
}

// Placeholders and markup a translation must keep, as a sorted list.
QStringList Keepers(const QString& text) {
    // Matches %1, %L1 and %n as well as opening and closing tags. "<b>%2</b> of %1" gives "%1",
    // "%2", "</b>", "<b>" after sorting, so a translation may reorder them but not drop, add or
    // repeat one.
    static const QRegularExpression pattern(QStringLiteral(R"(%(?:L?\d+|n)|</?[A-Za-z][^<>]*>)"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();) found << it.next().captured();
    found.sort();
    return found;
}

// Extracts the texts of the sources afresh, so a text added without a translation fails here
// even before anyone refreshes the kept catalogues.
TEST(TranslationCataloguesTest, EverySourceTextHasAFinishedTranslationThatKeepsItsPlaceholders) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString extracted = scratch.filePath(QStringLiteral("kavo_en.ts"));
    QProcess lupdate;
    // The include path and the source folder passed below are relative, so lupdate has to run from
    // the source root.
    lupdate.setWorkingDirectory(QStringLiteral(KAVO_SOURCE_DIR));
    // Warnings may arrive on the error channel; merging puts them into the log that is searched
    // below.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(KAVO_LUPDATE),
                  {QStringLiteral("-I"), QStringLiteral("."), QStringLiteral("-recursive"),
                   QStringLiteral("host/linux_client"), QStringLiteral("-locations"),
                   QStringLiteral("none"), QStringLiteral("-ts"), extracted});
    // Also false when the program could not be started, so a missing lupdate fails here and not at
    // the exit code.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    const QString log = QString::fromUtf8(lupdate.readAll());
    ASSERT_EQ(lupdate.exitCode(), 0) << log.toStdString();
    // A class that calls tr() without naming its Qt context would have its texts filed under
    // the C++ class name, where the program never looks them up.
    QStringList misfiled;
    for (const QString& line : log.split(u'\n'))
        if (line.contains(u"lacks Q_OBJECT macro")) misfiled << line;
    EXPECT_TRUE(misfiled.isEmpty()) << misfiled.join(u'\n').toStdString();

    const std::vector<CatalogueEntry> sources = ReadCatalogue(extracted);
    // Guards against a pass without any work: an empty or unreadable extraction would leave the
    // loops below nothing to compare.
    ASSERT_GT(sources.size(), 500u);
    for (const Language& language : kLanguages) {
        // Keyed by context and source together, because the same text may be translated
        // differently in two contexts. If a pair occurs twice in the file, emplace keeps the
        // first.
        std::map<std::pair<QString, QString>, CatalogueEntry> catalogue;
        for (CatalogueEntry& entry : ReadCatalogue(CataloguePath(language.catalogue)))
            catalogue.emplace(std::pair{entry.context, entry.source}, std::move(entry));
        // Problems are collected and reported once per language, so a single run lists all of
        // them. One text can add several lines, for instance when it is both unfinished and empty.
        QStringList offenders;
        for (const CatalogueEntry& source : sources) {
            const auto found = catalogue.find({source.context, source.source});
            const QString where =
                source.context + QStringLiteral(" \"") + source.source + QStringLiteral("\": ");
            if (found == catalogue.end()) {
                offenders << where + QStringLiteral("missing");
                continue;
            }
            const CatalogueEntry& entry = found->second;
            if (!entry.finished) offenders << where + QStringLiteral("unfinished");
            // Whether a text is plural is taken from the fresh extraction, so a catalogue entry
            // still stored as a singular is caught by its count, such as 1 where German needs 2.
            if (source.plural && int(entry.translations.size()) != language.pluralForms)
                offenders << where + QStringLiteral("plural forms: ") +
                                 QString::number(entry.translations.size());
            // Each plural form is compared with the source on its own, so "%n file(s)" requires %n
            // in the singular form too.
            for (const QString& translation : entry.translations) {
                if (translation.trimmed().isEmpty())
                    offenders << where + QStringLiteral("empty");
                else if (Keepers(translation) != Keepers(source.source))
                    offenders << where + QStringLiteral("placeholders or markup differ: \"") +
                                     translation + u'"';
            }
        }
        EXPECT_TRUE(offenders.isEmpty()) << language.catalogue << ":\n"
                                         << offenders.join(u'\n').toStdString();
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
