/*
 * Checks the reading tiles, the core block, the auxiliary row and the title of the popout: where
 * they lie, what they show, what a click opens and whether their texts fit. The first tests set up
 * one skin and feed it FullReadout, sometimes with fields changed. The later ones go through the
 * shipped skins in several languages or text sizes, with empty, idle or widest figures. There the
 * language or scale must be in place before the window is built, and the window must be shown and
 * its events processed before a width means anything. Texts are compared through Shown or the
 * label's full text, since a label may show a shortened form.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QTranslator>
#include <string>
#include <vector>

#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/popout/popout_fitted_label.h"
#include "host/linux_client/popout/popout_readout.h"
#include "host/linux_client/popout/popout_skin_meter.h"
#include "host/linux_client/popout/popout_window.h"
#include "host/linux_client/program/program_entry.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/plain_text.h"
#include "tests/host/linux_client/popout/popout_window_test_peer.h"

namespace kavo::host::linux_client {
namespace {

using Peer = PopoutWindowTestPeer;
using test_support::ShippedSkin;
using test_support::SkinFrom;

// The long dash that stands for a text not known yet; the tiles show it until their first readout.
const QString kDash(QChar(0x2014));

// Gives every field a distinct text, so a tile wired to the wrong field shows up. The number feeds
// the meter and the text the label, and the two need not agree: the temperature has 50.0 beside
// "55 °C".
PopoutReadout FullReadout() {
    PopoutReadout r;
    r.cpu = {42.0, QStringLiteral("42%")};
    r.memory = {61.0, QStringLiteral("61%")};
    r.gpu = {7.0, QStringLiteral("7%")};
    r.thermal = {50.0, QStringLiteral("55 °C")};
    r.disk = {3.0, QStringLiteral("3%")};
    r.network = {1.0, QStringLiteral("1%")};
    r.diskReadText = QStringLiteral("1.0 MB/s");
    r.diskWriteText = QStringLiteral("2.0 MB/s");
    r.networkSendText = QStringLiteral("3 KB/s");
    r.networkReceiveText = QStringLiteral("4 KB/s");
    r.gpuName = QStringLiteral("Radeon");
    r.powerText = QStringLiteral("12.5 W");
    r.powerSourceText = QStringLiteral("CPU package");
    r.alertText = QStringLiteral("55 °C");
    r.thermalStateText = QStringLiteral("Nominal");
    // Four cores, the third without a reading. It still counts as a core and keeps its cell.
    r.cores = {10.0, 20.0, std::nullopt, 90.0};
    return r;
}

core::PopoutSkin SixReadings(core::SkinMeterStyle style) {
    core::PopoutSkin skin;
    skin.id = "test.six";
    skin.meterStyle = style;
    // The tiles are made in this order, and the tests index them by it: 0 is the CPU, 1 memory, 2
    // the GPU and 3 the temperature. Everything not set here keeps the defaults of the skin.
    skin.quadrants = {core::SkinChannel::cpu,  core::SkinChannel::memory,
                      core::SkinChannel::gpu,  core::SkinChannel::thermal,
                      core::SkinChannel::disk, core::SkinChannel::network};
    return skin;
}

// The whole text a tile label shows, elided or not.
QString Shown(const QLabel* label) {
    // A fitted label may display a shortened text, so its full text is asked for; any other label
    // is read directly.
    const auto* fitted = dynamic_cast<const PopoutFittedLabel*>(label);
    return fitted ? fitted->FullText() : label->text();
}

// Takes the first colour in the style sheet as '#' and eight digits. QColor reads those as alpha,
// red, green and blue, so the alpha can be checked too. A sheet without a colour gives an invalid
// one.
QColor SheetColor(const QWidget* widget) {
    const QString sheet = widget->styleSheet();
    const int hash = sheet.indexOf(QLatin1Char('#'));
    return hash < 0 ? QColor() : QColor(sheet.mid(hash, 9));
}

TEST(PopoutQuadrantsTest, RowsStyleLaysSixReadingsInThreeRowsOfTwo) {
    core::PopoutSkin skin = SixReadings(core::SkinMeterStyle::rows);
    skin.meterColumns = 2;
    PopoutWindow popout(SkinFrom(skin), {});
    const auto& tiles = Peer::Tiles(popout);
    ASSERT_EQ(tiles.size(), 6U);
    QGridLayout* grid = Peer::MeterGrid(popout);
    for (int i = 0; i < 6; ++i) {
        // If a tile were not in the grid, the call would leave these values alone, and the -1
        // would fail the comparison.
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(tiles[std::size_t(i)].surface), &row, &column, &rowSpan,
                              &columnSpan);
        // Filled row by row: tile 3 belongs in row 3 / 2 = 1 and column 3 % 2 = 1.
        EXPECT_EQ(row, i / 2) << i;
        EXPECT_EQ(column, i % 2) << i;
    }
    popout.ApplyReadout(FullReadout());
    // The value texts stay hidden; screen readers still hear them.
    EXPECT_TRUE(tiles[0].valueLabel->isHidden());
    EXPECT_EQ(tiles[0].surface->accessibleName(), QStringLiteral("CPU performance, 42%"));
    EXPECT_EQ(tiles[3].surface->accessibleName(), QStringLiteral("Temperature performance, 55 °C"));
    EXPECT_EQ(Shown(tiles[1].label), QStringLiteral("MEM"));
}

TEST(PopoutQuadrantsTest, TheFirstReadoutFillsEveryTileAndAGapCountsAsZero) {
    core::PopoutSkin skin = SixReadings(core::SkinMeterStyle::graph);
    skin.graphHeight = 33.5F;
    PopoutWindow popout(SkinFrom(skin), {});
    const auto& tiles = Peer::Tiles(popout);
    for (const QuadrantTile& tile : tiles) {
        // The skin asks for 33.5, and the meter rounds that up to 34 whole pixels.
        EXPECT_EQ(tile.meter->height(), 34);
        EXPECT_EQ(Shown(tile.valueLabel), kDash);
    }
    PopoutReadout readout = FullReadout();
    // A reading can lack its number and still have a text to show.
    readout.gpu = {std::nullopt, QStringLiteral("Unavailable")};
    popout.ApplyReadout(readout);
    for (const QuadrantTile& tile : tiles) EXPECT_NE(Shown(tile.valueLabel), kDash);
    EXPECT_EQ(Shown(tiles[0].valueLabel), QStringLiteral("42%"));
    // The gap takes its place in the history as 0, so the graph moves on with every readout, while
    // Value stays empty and tells a gap from a real zero.
    ASSERT_EQ(tiles[2].meter->History().size(), 1U);
    EXPECT_FALSE(tiles[2].meter->Value().has_value());
    EXPECT_EQ(tiles[2].meter->History().back(), 0.0);
    EXPECT_EQ(Shown(tiles[2].valueLabel), QStringLiteral("Unavailable"));
    EXPECT_EQ(tiles[0].meter->History().back(), 42.0);
}

TEST(PopoutQuadrantsTest, TheCoreTileLeavesWithoutCoresAndComesBack) {
    PopoutWindow popout(ShippedSkin("retro"), {});
    PopoutReadout readout = FullReadout();
    // No cores at all is different from a core without a reading: here the whole block hides and
    // the tile calls itself unavailable.
    readout.cores.clear();
    popout.ApplyReadout(readout);
    EXPECT_EQ(Peer::CoreTile(popout)->accessibleName(),
              QStringLiteral("CPU core activity, unavailable"));
    EXPECT_TRUE(Peer::CoreBlock(popout)->isHidden());
    // The same window gets its cores back, so hiding must not have thrown the block away.
    popout.ApplyReadout(FullReadout());
    EXPECT_FALSE(Peer::CoreBlock(popout)->isHidden());
    EXPECT_EQ(Peer::CoreTile(popout)->accessibleName(),
              QStringLiteral("CPU core activity, 4 logical processors"));
    // Counts the core without a reading as well.
    EXPECT_EQ(Peer::CoreGrid(popout)->CellCount(), 4);
}

TEST(PopoutQuadrantsTest, AuxiliaryCellsShowTheirLinesAndTheDiskDotItsActivity) {
    core::PopoutSkin skin;  // classic has the auxiliary row
    // The checks below rest on this default, so the test stops here if it ever changes.
    ASSERT_TRUE(skin.showsAuxiliaryRow);
    PopoutWindow popout(SkinFrom(skin), {});
    const auto& cells = Peer::AuxiliaryCells(popout);
    ASSERT_EQ(cells.size(), 5U);
    const AuxiliaryCell& disk = cells[0];
    const AuxiliaryCell& network = cells[1];
    const AuxiliaryCell& gpu = cells[2];

    struct Case {
        QString gpuName;
        bool diskActive;
        bool gpuSecondLine;
        int dotAlpha;  // of the accent's 255
    };
    // The dash and the empty name both mean that there is no GPU name, and either hides the second
    // line. The last case pairs an empty name with an active disk, which shows that the dot does
    // not depend on the GPU. Alpha 64 is about a quarter of 255.
    const Case cases[] = {{QStringLiteral("Radeon"), true, true, 255},
                          {kDash, false, false, 64},
                          {QString(), true, false, 255}};
    // One window takes all the cases in turn, so the line and the dot have to follow each readout
    // and may not just keep their first state.
    for (const Case& c : cases) {
        PopoutReadout readout = FullReadout();
        readout.gpuName = c.gpuName;
        readout.diskActive = c.diskActive;
        popout.ApplyReadout(readout);
        SCOPED_TRACE(c.gpuName.toStdString());
        EXPECT_EQ(Shown(gpu.firstLine), QStringLiteral("7%"));
        EXPECT_EQ(!gpu.secondLine->isHidden(), c.gpuSecondLine);
        EXPECT_FALSE(disk.secondLine->isHidden());
        EXPECT_EQ(SheetColor(Peer::DiskDot(popout)).alpha(), c.dotAlpha);
    }
    EXPECT_EQ(Shown(disk.firstLine), QStringLiteral("R: 1.0 MB/s"));
    EXPECT_EQ(Shown(disk.secondLine), QStringLiteral("W: 2.0 MB/s"));
    EXPECT_EQ(Shown(network.firstLine), QString::fromUtf8("↑ 3 KB/s"));
    EXPECT_EQ(Shown(network.secondLine), QString::fromUtf8("↓ 4 KB/s"));
    // Screen readers get the caption and both lines in one name.
    EXPECT_EQ(cells[3].surface->accessibleName(),
              QStringLiteral("Power performance, 12.5 W, CPU package"));
}

TEST(PopoutQuadrantsTest, WithoutTheAuxiliaryRowNothingOfItExists) {
    core::PopoutSkin skin;
    skin.showsAuxiliaryRow = false;
    PopoutWindow popout(SkinFrom(skin), {});
    popout.ApplyReadout(FullReadout());
    EXPECT_TRUE(Peer::AuxiliaryCells(popout).empty());
    EXPECT_EQ(Peer::DiskDot(popout), nullptr);
    // Searches every label in the window, hidden ones included, for the prefix that the disk's
    // first line carries when the row exists.
    for (QLabel* label : popout.findChildren<QLabel*>())
        EXPECT_FALSE(Shown(label).startsWith(QStringLiteral("R: "))) << "no disk line";
}

TEST(PopoutQuadrantsTest, ClicksOpenTheDeviceOfTheirReading) {
    PopoutWindow popout(SkinFrom(core::PopoutSkin()), {});
    std::vector<core::DeviceKind> opened;
    popout.showDeviceKind = [&opened](core::DeviceKind kind) { opened.push_back(kind); };
    const auto& cells = Peer::AuxiliaryCells(popout);
    // Cells are addressed by position: 0 disk, 1 network, 2 GPU, 3 power and 4 alert.
    cells[3].surface->click();                // power
    cells[4].surface->click();                // alert
    Peer::Tiles(popout)[2].surface->click();  // the GPU tile of classic
    // The cast holds only while the core tile is a button; it is there to reach click().
    static_cast<QAbstractButton*>(Peer::CoreTile(popout))->click();
    // Alert opens the thermal page and the core block the CPU page. The list also shows that each
    // click is reported once and in order.
    EXPECT_EQ(opened,
              (std::vector<core::DeviceKind>{core::DeviceKind::energy, core::DeviceKind::thermals,
                                             core::DeviceKind::gpu, core::DeviceKind::cpu}));
    // Without a callback a click does nothing.
    popout.showDeviceKind = nullptr;
    cells[0].surface->click();
}

// Every caption and reading of every shipped skin, in every language, with nothing measured
// yet: each shows whole, or elided with the whole text in its tool tip.
TEST(PopoutQuadrantsTest, CaptionsAndReadingsShowWholeInEverySkinAndLanguage) {
    for (const char* language : {"en", "cs", "de", "es", "fr", "nl", "zh-hans", "zh-hant"}) {
        // Installed before the text below is translated and before any window is built, as both
        // take their words from the translators in place at that moment.
        std::vector<QTranslator*> translators =
            InstallTranslators(LocaleForLanguage(QString::fromLatin1(language)));
        const QString unavailable = QCoreApplication::translate("QObject", "Unavailable");
        PopoutReadout readout;
        // Goes through pointers to the fields, so all six readings are set in the readout itself.
        for (PopoutReading* reading : {&readout.cpu, &readout.memory, &readout.gpu,
                                       &readout.thermal, &readout.disk, &readout.network})
            *reading = {std::nullopt, unavailable};
        for (const LinuxPopoutSkin& skin : test_support::ShippedSkins().skins) {
            SCOPED_TRACE(std::string(language) + " " + skin.skin.id);
            PopoutWindow popout(skin, {});
            // Shown first, then filled, then given a turn of the event loop, so that the widths
            // measured below are those of a finished layout.
            popout.show();
            popout.ApplyReadout(readout);
            QCoreApplication::processEvents();
            std::vector<QLabel*> labels;
            for (const QuadrantTile& tile : Peer::Tiles(popout))
                labels.insert(labels.end(), {tile.label, tile.valueLabel});
            for (const AuxiliaryCell& cell : Peer::AuxiliaryCells(popout))
                labels.insert(labels.end(), {cell.titleLabel, cell.firstLine, cell.secondLine});
            for (QLabel* label : labels) {
                // A hidden label has no room of its own to judge, such as the values of a skin in
                // rows style.
                if (!label->isVisibleTo(&popout)) continue;
                const auto* elided = dynamic_cast<PopoutFittedLabel*>(label);
                const QString text = Shown(label);
                // Measures the full text in the label's own font. If it fits, nothing more is
                // asked; otherwise the label must be one that can shorten its text, with the whole
                // text in its tool tip.
                if (label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width())
                    continue;
                EXPECT_TRUE(elided && label->toolTip() == PlainToolTip(text))
                    << text.toStdString() << " is cut in " << label->contentsRect().width()
                    << " px";
            }
        }
        // InstallTranslators leaves the translators to the caller. They are taken out of the
        // application before they are deleted, or the next language would be laid over this one.
        for (QTranslator* translator : translators) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

// The auxiliary row's captions, the disk's beside its activity dot, read whole in every shipped
// skin at every text size, and in the resizable skin at its narrowest, at a smaller size where
// the figures beside them take the room.
TEST(PopoutQuadrantsTest, AuxiliaryCaptionsShowWholeInEverySkinAndSize) {
    for (const LinuxPopoutSkin& skin : test_support::ShippedSkins().skins) {
        for (const double scale : {1.0, 1.1, 1.25, 1.5, 1.75, 2.0}) {
            // Set before the popout is built and, being declared earlier in the block, released
            // only after the window is gone.
            test_support::ScopedDesignScale scoped(scale);
            PopoutWindow popout(skin, {});
            popout.show();
            popout.ApplyReadout(FullReadout());
            // The same window is measured twice, first at the width it opens with and then at its
            // minimum.
            for (const bool narrowest : {false, true}) {
                if (narrowest) popout.resize(popout.minimumWidth(), popout.height());
                QCoreApplication::processEvents();
                for (const AuxiliaryCell& cell : Peer::AuxiliaryCells(popout)) {
                    const auto* title = dynamic_cast<PopoutFittedLabel*>(cell.titleLabel);
                    ASSERT_NE(title, nullptr);
                    // Equal texts mean that the caption was not shortened, though it may still
                    // have been drawn smaller.
                    EXPECT_EQ(title->ShownText(), title->FullText())
                        << skin.skin.id << " at " << scale << (narrowest ? " narrowest" : "");
                    // Measured in the font really used, since the label may have picked a smaller
                    // one than its own to make the text fit.
                    EXPECT_LE(
                        QFontMetrics(title->ShownFont()).horizontalAdvance(title->ShownText()),
                        title->width());
                }
            }
        }
    }
}

// The installed catalogues for one test, removed afterwards.
class ScopedLanguage {
  public:
    // Has to be created before any text or window that should use the language. Declared first in
    // a loop body it is also destroyed last, after the windows built under it.
    explicit ScopedLanguage(const char* language)
        : translators_(InstallTranslators(LocaleForLanguage(QString::fromLatin1(language)))) {}
    // Each translator leaves the application before it is deleted, so the next language starts
    // without the texts of this one.
    ~ScopedLanguage() {
        for (QTranslator* translator : translators_) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

  private:
    // Owned by this object alone and deleted in its destructor.
    std::vector<QTranslator*> translators_;
};

constexpr const char* kLanguages[] = {"en", "cs", "de", "es", "fr", "nl", "zh-hans", "zh-hant"};

// Every field at the widest figure it can show, each carrying the stale note, formatted as the
// main window formats them.
PopoutReadout WidestFigures() {
    // Adds the note that a value is out of date, which makes each text longer than the bare
    // figure. The tests call this function with a language installed, so any translated words come
    // in that language.
    const auto stale = [](const QString& text) {
        return AppendStaleSuffix(text, core::ObservedValueStatus::stale);
    };
    const QString percent = stale(QStringLiteral("100%"));
    // Just short of 1024 x 1024 x 1024 bytes a second, where the next binary unit begins, so the
    // number has four digits before its point.
    const QString rate = stale(FormatByteRate(1023.4 * 1024 * 1024));
    const QString temperature = stale(QString::fromUtf8("230 °F"));
    PopoutReadout r;
    // The temperature is left out of this loop, because it is shown in degrees and gets its own
    // text below.
    for (PopoutReading* reading : {&r.cpu, &r.memory, &r.gpu, &r.disk, &r.network})
        *reading = {100.0, percent};
    r.thermal = {100.0, temperature};
    r.diskReadText = r.diskWriteText = r.networkSendText = r.networkReceiveText = rate;
    // A long name for a second line. FigureLabels skips that line, so this name may be cut while
    // the figures around it may not.
    r.gpuName = QStringLiteral("NVIDIA GeForce RTX 4090 Laptop GPU");
    r.powerText = stale(QStringLiteral("999.9 W"));
    r.powerSourceText = QStringLiteral("CPU package");
    r.alertText = temperature;
    r.thermalStateText = QStringLiteral("Nominal");
    return r;
}

// The labels of a popout that show a figure: every tile's value and the auxiliary lines that
// carry one (the names and states on the other second lines give way).
std::vector<PopoutFittedLabel*> FigureLabels(PopoutWindow& popout) {
    std::vector<QLabel*> labels;
    for (const QuadrantTile& tile : Peer::Tiles(popout)) labels.push_back(tile.valueLabel);
    for (const AuxiliaryCell& cell : Peer::AuxiliaryCells(popout)) {
        labels.push_back(cell.firstLine);
        // Disk and network have a rate on both lines. The second line of the others holds a name
        // or a state.
        if (cell.kind == core::SkinChannel::disk || cell.kind == core::SkinChannel::network)
            labels.push_back(cell.secondLine);
    }
    std::vector<PopoutFittedLabel*> figures;
    // Hidden labels are dropped. A label of another type goes in as a null pointer, so the caller
    // has to check each entry before using it.
    for (QLabel* label : labels)
        if (label->isVisibleTo(&popout)) figures.push_back(dynamic_cast<PopoutFittedLabel*>(label));
    return figures;
}

// A figure and its unit read whole in every skin and every language, at the widest each field
// shows: the note and the caption give way, then the size, down to the readable floor, never
// the figure. Captions that give way keep their whole text in the tool tip.
TEST(PopoutQuadrantsTest, FiguresReadWholeAtTheWidestInEverySkinAndLanguage) {
    // The same rate without the note. A label that gives up the note must still contain this text
    // in full.
    const QString bareRate = FormatByteRate(1023.4 * 1024 * 1024);
    for (const char* language : kLanguages) {
        ScopedLanguage scoped(language);
        const PopoutReadout readout = WidestFigures();
        for (const LinuxPopoutSkin& skin : test_support::ShippedSkins().skins) {
            SCOPED_TRACE(std::string(language) + " " + skin.skin.id);
            PopoutWindow popout(skin, {});
            popout.show();
            popout.ApplyReadout(readout);
            QCoreApplication::processEvents();
            const int width = popout.width();
            for (PopoutFittedLabel* label : FigureLabels(popout)) {
                ASSERT_NE(label, nullptr);
                const QString shown = label->ShownText();
                SCOPED_TRACE(shown.toStdString());
                // A figure ending in an ellipsis has lost digits or its unit, which the label may
                // not do however narrow it is.
                EXPECT_FALSE(shown.endsWith(QChar(0x2026))) << "the figure is cut";
                // Looks inside the text instead of comparing all of it, because the note may be
                // gone and the rates have a mark in front, such as "R: ". Each visible figure must
                // hold one of the four.
                EXPECT_TRUE(shown.contains(bareRate) || shown.contains(QStringLiteral("100%")) ||
                            shown.contains(QString::fromUtf8("230 °F")) ||
                            shown.contains(QStringLiteral("999.9 W")));
                // Uses the font the label settled on. In its nominal font a shrunken text would
                // seem too wide.
                EXPECT_LE(QFontMetrics(label->ShownFont()).horizontalAdvance(shown),
                          label->width());
                // Shrinking has a lower limit, so a label cannot pass the width check by becoming
                // too small to read.
                EXPECT_GE(label->ShownFont().pointSizeF(), kPopoutReadableFloorPoints);
                // Asked of every figure, shortened or not.
                EXPECT_EQ(label->toolTip(), PlainToolTip(label->FullText()));
            }
            EXPECT_EQ(popout.width(), width) << "the window keeps its width";
            for (const AuxiliaryCell& cell : Peer::AuxiliaryCells(popout)) {
                auto* title = dynamic_cast<PopoutFittedLabel*>(cell.titleLabel);
                ASSERT_NE(title, nullptr);
                // A caption may be shortened here, unlike a figure, as long as its tool tip keeps
                // the whole text.
                if (title->ShownText() != title->FullText())
                    EXPECT_EQ(title->toolTip(), PlainToolTip(title->FullText()));
            }
        }
    }
}

// On an idle machine without GPU telemetry, as the popout mostly shows, every reading reads
// whole in every language and keeps the skin's size where it fits it; the English captions
// and status word read whole too. A caption or status word that gives way elsewhere keeps its
// whole text in the tool tip.
TEST(PopoutQuadrantsTest, IdleReadingsAndCaptionsReadWholeInEverySkinAndLanguage) {
    for (const char* language : kLanguages) {
        ScopedLanguage scoped(language);
        const bool english = std::string(language) == "en";
        PopoutReadout readout = FullReadout();
        // Replaces the rates of the full readout with the text for zero, as on a machine at rest.
        readout.diskReadText = readout.diskWriteText = FormatByteRate(0);
        readout.networkSendText = readout.networkReceiveText = FormatByteRate(0);
        // Translated while the language is installed, because the check below recognises the
        // status word by comparing a label's text with this one.
        readout.gpu = {std::nullopt, QCoreApplication::translate("QObject", "Unavailable")};
        readout.gpuName = kDash;
        for (const LinuxPopoutSkin& skin : test_support::ShippedSkins().skins) {
            SCOPED_TRACE(std::string(language) + " " + skin.skin.id);
            PopoutWindow popout(skin, {});
            popout.show();
            popout.ApplyReadout(readout);
            QCoreApplication::processEvents();
            std::vector<QLabel*> readings;
            std::vector<QLabel*> captions;
            // Readings and captions are kept apart because different rules hold for them. Only the
            // first auxiliary lines count as readings here.
            for (const QuadrantTile& tile : Peer::Tiles(popout)) {
                captions.push_back(tile.label);
                readings.push_back(tile.valueLabel);
            }
            for (const AuxiliaryCell& cell : Peer::AuxiliaryCells(popout)) {
                captions.push_back(cell.titleLabel);
                readings.push_back(cell.firstLine);
            }
            for (QLabel* label : readings) {
                if (!label->isVisibleTo(&popout)) continue;
                auto* fitted = dynamic_cast<PopoutFittedLabel*>(label);
                ASSERT_NE(fitted, nullptr);
                // A reading that does not end in an ellipsis is whole and needs no further check.
                if (!fitted->ShownText().endsWith(QChar(0x2026))) continue;
                // Only a status word gives way, where fixed-width letters make it wider than
                // the room four figures leave it, and never in English.
                EXPECT_TRUE(!english && fitted->FullText() == readout.gpu.text &&
                            fitted->toolTip() == PlainToolTip(fitted->FullText()))
                    << fitted->FullText().toStdString() << " is cut to "
                    << fitted->ShownText().toStdString();
            }
            for (QLabel* label : captions) {
                auto* fitted = dynamic_cast<PopoutFittedLabel*>(label);
                ASSERT_NE(fitted, nullptr);
                // English captions must show whole. In the other languages a shortened caption
                // passes if its tool tip has the full text.
                if (english)
                    EXPECT_EQ(fitted->ShownText(), fitted->FullText());
                else if (fitted->ShownText() != fitted->FullText())
                    EXPECT_EQ(fitted->toolTip(), PlainToolTip(fitted->FullText()));
            }
            // In this style the value labels are hidden, so there is no shown size to compare.
            if (skin.skin.meterStyle == core::SkinMeterStyle::rows) continue;
            // "42%" fits any tile at the skin's own size.
            auto* cpu = dynamic_cast<PopoutFittedLabel*>(Peer::Tiles(popout)[0].valueLabel);
            EXPECT_EQ(cpu->ShownText(), QStringLiteral("42%"));
            // Equal fonts mean that the label did not have to shrink its text.
            EXPECT_EQ(cpu->ShownFont(), cpu->font());
        }
    }
}

// The title gives way to the placement and close buttons: in every skin and language it ends
// before the first of them, cut with an ellipsis and whole in its tooltip where it is too long.
TEST(PopoutQuadrantsTest, TheTitleEndsBeforeTheHeaderButtons) {
    for (const char* language : kLanguages) {
        ScopedLanguage scoped(language);
        for (const LinuxPopoutSkin& skin : test_support::ShippedSkins().skins) {
            SCOPED_TRACE(std::string(language) + " " + skin.skin.id);
            PopoutWindow popout(skin, {});
            popout.show();
            QCoreApplication::processEvents();
            QWidget* header = Peer::Header(popout);
            const QPushButton* menu = Peer::MenuButton(popout);
            const ElidedLabel* title = Peer::Title(popout);
            ASSERT_NE(title, nullptr);
            // A title that is not visible in the header takes no room there, so there is nothing
            // to measure.
            if (!title->isVisibleTo(header)) continue;
            // Works out the text as it is drawn, cut at the right to the label's contents, in the
            // same font.
            const QString shown = title->fontMetrics().elidedText(title->FullText(), Qt::ElideRight,
                                                                  title->contentsRect().width());
            // The right end of the drawn letters in header coordinates, not the end of the label,
            // which may be wider than its text. With contents starting at 12 and a text 90 wide,
            // the end is 102, and the menu button may not start before that.
            const int end = title->mapTo(header, title->contentsRect().topLeft()).x() +
                            title->fontMetrics().horizontalAdvance(shown);
            EXPECT_LE(end, menu->mapTo(header, QPoint(0, 0)).x())
                << title->FullText().toStdString();
            // Only a title that was cut has to carry its full text in the tool tip.
            if (shown != title->FullText())
                EXPECT_EQ(title->toolTip(), PlainToolTip(title->FullText()));
        }
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
