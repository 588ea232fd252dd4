/*
 * Drives the appearance pass of a real task manager window against simulated desktops and checks
 * what lands in process-wide state: the application palette, font and style sheet, the design
 * metrics and the high-contrast record. The fixture's Simulate writes the theme, display mode and
 * desktop facts, then runs ApplyAppearance; the tests read the outcome back through QApplication
 * and the Current... accessors. Because that state outlives a test, the fixture and the
 * free-standing style sheet test put it back at their end. The remaining tests check colour,
 * contrast and font arithmetic directly, and menu readability by grabbing pixels.
 */
#include "host/linux_client/window/appearance.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <cmath>
#include <functional>

#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/design_scaling.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/history_graph.h"
#include "tests/host/linux_client/window/window_test_access.h"

namespace kavo::host::linux_client {
namespace {

using Access = TaskManagerWindowTestAccess;

// Gives the background roles one colour and the text roles another, so a single pair decides
// whether the palette counts as readable. Highlight equals the ground here, and Link is left at
// its default, so tests that depend on either must set it afterwards.
QPalette UniformPalette(const QColor& ground, const QColor& text) {
    QPalette palette;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
                      QPalette::Highlight, QPalette::ToolTipBase})
        SetPaletteColor(palette, role, ground);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                      QPalette::PlaceholderText, QPalette::HighlightedText, QPalette::ToolTipText})
        SetPaletteColor(palette, role, text);
    return palette;
}

// The highlight pair is written last because UniformPalette has already filled those two roles
// with black and white.
QPalette BlackAndWhite(const QColor& highlight, const QColor& highlightedText) {
    QPalette palette = UniformPalette(Qt::black, Qt::white);
    SetPaletteColor(palette, QPalette::Highlight, highlight);
    SetPaletteColor(palette, QPalette::HighlightedText, highlightedText);
    return palette;
}

// Treats one line of the sheet as one rule and drops blank lines, so an index into the list is a
// rule number.
QStringList SheetRules(const QString& sheet) { return sheet.split(u'\n', Qt::SkipEmptyParts); }

// Runs the appearance pass of a real window against simulated desktops and restores the
// process-wide appearance afterwards.
class Appearance : public testing::QuietWindowTest {
  protected:
    void SetUp() override {
        // The palette and font are saved before a window exists, since Window() builds it on first
        // use and the appearance pass then replaces both.
        QuietWindowTest::SetUp();
        savedPalette_ = QApplication::palette();
        savedFont_ = QApplication::font();
    }
    void TearDown() override {
        // The window goes first, so the resets below do not send palette, font and style changes
        // through a live one.
        window_.reset();
        CurrentDesignMetrics() = DesignMetrics{};
        CurrentHighContrastPalette() = HighContrastPalette{};
        DisplayHeadingFamily().clear();
        qApp->setStyleSheet(QString());
        QApplication::setPalette(savedPalette_);
        QApplication::setFont(savedFont_);
    }
    // Creates the window on first use and returns the same one for the rest of the test, so
    // repeated Simulate calls also exercise the change from one appearance to the next.
    TaskManagerWindow& Window() {
        if (!window_) {
            StartupOptions options;
            // Fixed by the launch options, so no test reads the session's portal.
            options.systemColorScheme = false;
            options.systemContrastHigh = false;
            window_ = MakeWindow(options);
        }
        return *window_;
    }
    // The desktop facts live in the window, so it must exist before they are written, and
    // ApplyAppearance comes last because it reads them. The display mode goes straight into the
    // metrics instead of through the window's setter. An empty prefersDark stands for a desktop
    // that states no preference.
    void Simulate(core::ThemeMode theme, int mode, const QPalette& desktop,
                  std::optional<bool> prefersDark, bool highContrast) {
        TaskManagerWindow& window = Window();
        window.LiveSettings().theme = theme;
        CurrentDesignMetrics().displayMode = mode;
        Access::DesktopPalette(window) = desktop;
        Access::DesktopPrefersDark(window) = prefersDark;
        Access::DesktopHighContrast(window) = highContrast;
        window.ApplyAppearance();
    }
    // Reads the application palette, the one the pass publishes, not the simulated desktop palette
    // that went in.
    static QColor Applied(QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active) {
        return QApplication::palette().color(group, role);
    }

    std::unique_ptr<TaskManagerWindow> window_;
    QPalette savedPalette_;
    QFont savedFont_;
};

// Two decisions are pinned at their borders. A desktop counts as dark up to lightness 127 and
// light from 128. Its own palette is kept when text and ground differ by at least 64 in lightness:
// 84 - 20 = 64 passes, 83 - 20 = 63 does not.
TEST_F(Appearance, PaletteFollowsThemeDesktopAndDisplayColour) {
    QPalette readable = UniformPalette(QColor(20, 20, 20), QColor(84, 84, 84));
    SetPaletteColor(readable, QPalette::Link, QColor(0x9AC1FF));
    QPalette oneShort = readable;
    // Changes the inactive group alone, so one short pair outside the active group is enough to
    // reject the whole desktop palette.
    oneShort.setColor(QPalette::Inactive, QPalette::WindowText, QColor(83, 83, 83));
    const QColor darkWindow(0x1D1F22);
    const auto system = core::ThemeMode::system;
    const struct {
        const char* name;
        core::ThemeMode theme;
        int mode;
        QPalette desktop;
        // A function instead of a colour, because the tinted expectation depends on the display
        // mode, which is not set until Simulate has run.
        std::function<QColor()> window;
    } cases[] = {
        {"lightness 127 reads as dark", system, 0, UniformPalette(QColor(127, 127, 127), Qt::gray),
         [&] { return darkWindow; }},
        {"lightness 128 reads as light", system, 0, UniformPalette(QColor(128, 128, 128), Qt::gray),
         [] { return QColor(0xD9D9D9); }},
        {"readable dark desktop kept", system, 0, readable, [] { return QColor(20, 20, 20); }},
        {"63 in the inactive group", system, 0, oneShort, [&] { return darkWindow; }},
        {"light theme with amber", core::ThemeMode::light, 3, readable,
         [&] { return AdjustColorForDisplay(darkWindow); }},
    };
    for (const auto& c : cases) {
        Simulate(c.theme, c.mode, c.desktop, std::nullopt, false);
        EXPECT_FALSE(CurrentHighContrastPalette().active) << c.name;
        EXPECT_EQ(Applied(QPalette::Window).rgb(), c.window().rgb()) << c.name;
    }
    // The amber case ran last and its mode still holds. This proves that the tint really changes
    // the colour, so the comparison above could not pass with a tint that does nothing.
    EXPECT_NE(AdjustColorForDisplay(darkWindow), darkWindow);
    // The tinted run is dark whatever the theme said.
    const QStringList rules = SheetRules(qApp->styleSheet());
    // value(0) yields an empty string for an empty list, so a missing sheet fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(rules.value(0),
              "QMainWindow, QWidget { background: palette(base); color: "
              "palette(window-text); }");
    EXPECT_TRUE(
        rules.contains("#SettingsCard { background: rgba(127, 132, 140, 0.10); border: "
                       "none; border-radius: 8px; }"));

    Simulate(system, 0, readable, std::nullopt, false);
    EXPECT_EQ(Applied(QPalette::Link).rgb(), QColor(0x9AC1FF).rgb());
    const QString sheet = qApp->styleSheet();
    // A second pass over unchanged inputs must reproduce the same sheet and colours; the pass must
    // not take its own published palette for the desktop's.
    Window().ApplyAppearance();
    EXPECT_EQ(qApp->styleSheet(), sheet);
    EXPECT_EQ(Applied(QPalette::Window).rgb(), QColor(20, 20, 20).rgb());

    // A kept desktop palette whose link would vanish on its ground gets a link that reads.
    QPalette darkLink = readable;
    // This link has a contrast of about 1.45:1 on the (20, 20, 20) ground, far below the 4.5:1
    // required afterwards.
    SetPaletteColor(darkLink, QPalette::Link, QColor(0x123456));
    Simulate(system, 0, darkLink, std::nullopt, false);
    EXPECT_EQ(Applied(QPalette::Window).rgb(), QColor(20, 20, 20).rgb());
    EXPECT_GE(ContrastRatio(Applied(QPalette::Link), Applied(QPalette::Window)), 4.5);
    // The replacement keeps the desktop's hue, 210 degrees here; the tolerance of 3 leaves room
    // for rounding to 8-bit channels.
    EXPECT_NEAR(Applied(QPalette::Link).hue(), QColor(0x123456).hue(), 3);
}

// Only what shows a ground of its own fills it: a plain container leaves its parent's ground
// alone, so a repaint inside it does not fill its rectangle again, while the window, panels and
// pages keep theirs and painted widgets keep the ground in their palette.
TEST_F(Appearance, PlainContainersTakeNoStyledGround) {
    const QPalette desktop = Access::DesktopPalette(Window());
    const struct {
        const char* name;
        core::ThemeMode theme;
        bool highContrast;
    } looks[] = {{"dark", core::ThemeMode::dark, false},
                 {"light", core::ThemeMode::light, false},
                 {"high contrast", core::ThemeMode::dark, true}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.name);
        Simulate(look.theme, 0, desktop, std::nullopt, look.highContrast);
        // A fresh tree per look, so its widgets are polished under the sheet just applied. The
        // window on the stack owns the tree once the page becomes its central widget.
        QMainWindow top;
        auto* page = new QWidget;
        // The sheet can select on this property and on the object name below, so both are set
        // before the widgets are polished.
        page->setProperty("kavoSurface", QStringLiteral("content"));
        auto* container = new QWidget(page);
        auto* panel = new QFrame(container);
        panel->setObjectName(QStringLiteral("Panel"));
        auto* inner = new QWidget(panel);
        auto* stack = new QStackedWidget(inner);
        auto* graph = new GraphWidget(stack);
        stack->addWidget(graph);
        top.setCentralWidget(page);
        // These widgets are never shown, and Qt would otherwise put off applying the style sheet
        // until then; the attributes checked below are set during polishing.
        for (QWidget* widget :
             std::initializer_list<QWidget*>{&top, page, container, panel, inner, stack, graph})
            widget->ensurePolished();

        EXPECT_TRUE(top.testAttribute(Qt::WA_StyledBackground));
        EXPECT_TRUE(panel->testAttribute(Qt::WA_StyledBackground));
        EXPECT_FALSE(container->testAttribute(Qt::WA_StyledBackground));
        EXPECT_FALSE(inner->testAttribute(Qt::WA_StyledBackground));
        EXPECT_FALSE(stack->testAttribute(Qt::WA_StyledBackground));
        // Light pages name their ground; dark and high-contrast pages share the window's.
        EXPECT_EQ(page->testAttribute(Qt::WA_StyledBackground),
                  look.theme == core::ThemeMode::light);
        // The painted widget still finds the window's ground in its palette.
        const QColor ground = look.highContrast                     ? Applied(QPalette::Window)
                              : look.theme == core::ThemeMode::dark ? Applied(QPalette::Base)
                                                                    : QColor(Qt::transparent);
        // Compares with alpha, because rgb() would turn the transparent expectation of the light
        // look into opaque black.
        EXPECT_EQ(graph->palette().color(QPalette::Window).rgba(), ground.rgba());
    }
}

// The theme stays dark throughout, yet three cases expect a white window: under high contrast the
// desktop's stated preference decides, or the lightness of its ground when it states none. The
// desktop palette survives if it reaches 7:1 and matches that choice; otherwise a built-in black
// or white one replaces it.
TEST_F(Appearance, HighContrastFollowsTheDesktopNotTheTheme) {
    const auto dark = core::ThemeMode::dark;
    const struct {
        const char* name;
        QPalette desktop;
        std::optional<bool> prefersDark;
        QColor window;
        QColor highlight;
        QColor accent;
    } cases[] = {
        {"light preference below 7:1", UniformPalette(Qt::gray, Qt::darkGray), false, Qt::white,
         QColor(0x37006E), QColor(0x37006E)},
        {"7:1 but darker than preferred", BlackAndWhite(Qt::yellow, Qt::black), false, Qt::white,
         QColor(0x37006E), QColor(0x37006E)},
        {"qualifying desktop kept", BlackAndWhite(Qt::yellow, Qt::black), true, Qt::black,
         Qt::yellow, Qt::yellow},
        {"highlight below 4.5:1", BlackAndWhite(QColor(88, 88, 88), Qt::white), true, Qt::black,
         QColor(88, 88, 88), Qt::white},
        {"no preference, light desktop", UniformPalette(Qt::lightGray, Qt::gray), std::nullopt,
         Qt::white, QColor(0x37006E), QColor(0x37006E)},
    };
    for (const auto& c : cases) {
        // Mode 2 would tint colours if high contrast were off. Passing it here shows that the
        // record takes precedence, and AdjustColorForDisplay returns the accent instead.
        Simulate(dark, 2, c.desktop, c.prefersDark, true);
        const HighContrastPalette& record = CurrentHighContrastPalette();
        EXPECT_TRUE(record.active) << c.name;
        EXPECT_TRUE(MeetsHighContrastRatio(QApplication::palette())) << c.name;
        EXPECT_EQ(Applied(QPalette::Window).rgb(), c.window.rgb()) << c.name;
        EXPECT_EQ(Applied(QPalette::Highlight).rgb(), c.highlight.rgb()) << c.name;
        EXPECT_EQ(record.accent.rgb(), c.accent.rgb()) << c.name;
        EXPECT_EQ(AdjustColorForDisplay(QColor(0x31D1FF)).rgb(), record.accent.rgb()) << c.name;
    }
    // The kept desktop palette greys its disabled text so it stays distinguishable.
    Simulate(dark, 0, BlackAndWhite(Qt::yellow, Qt::black), true, true);
    EXPECT_EQ(Applied(QPalette::WindowText, QPalette::Disabled).rgb(), QColor(0x999999).rgb());
    EXPECT_EQ(CurrentHighContrastPalette().dim.rgb(), QColor(0x999999).rgb());
    EXPECT_EQ(CurrentHighContrastPalette().faint.rgb(), QColor(0x333333).rgb());

    // The same black and white desktop without the high-contrast flag: the flag, not the palette's
    // contrast, activates the record. Once it is inactive, mode 2 tints again.
    Simulate(dark, 2, BlackAndWhite(Qt::yellow, Qt::black), true, false);
    EXPECT_FALSE(CurrentHighContrastPalette().active);
    EXPECT_NE(AdjustColorForDisplay(QColor(0x31D1FF)).rgb(), QColor(0x31D1FF).rgb());
}

TEST_F(Appearance, DesktopHooksReapplyOnlyWhenTheyMatter) {
    TaskManagerWindow& window = Window();
    Simulate(core::ThemeMode::light, 0, UniformPalette(Qt::white, Qt::black), std::nullopt, false);
    // The marker shows whether a pass ran, since a pass replaces the sheet. It must be set after
    // Simulate, which runs one itself.
    qApp->setStyleSheet(QStringLiteral("/* untouched */"));
    window.OnDesktopColorSchemeChanged(true);  // a fixed theme ignores the scheme
    window.OnDesktopContrastChanged(false);    // unchanged
    EXPECT_EQ(qApp->styleSheet(), "/* untouched */");
    // The simulated desktop is black on white, so a black window here also proves that the dark
    // preference reported earlier was remembered although the light theme ignored it.
    window.OnDesktopContrastChanged(true);
    EXPECT_TRUE(CurrentHighContrastPalette().active);
    EXPECT_EQ(Applied(QPalette::Window).rgb(), QColor(Qt::black).rgb());
    // With a light preference the black on white desktop qualifies at 21:1, so the ground turns
    // white.
    window.OnDesktopColorSchemeChanged(false);  // high contrast follows the scheme
    EXPECT_EQ(Applied(QPalette::Window).rgb(), QColor(Qt::white).rgb());
}

TEST(AppearanceArithmetic, MixesBlendsAndRatios) {
    // The third argument is the share of the second colour: 255 x 0.6 = 153 = 0x99, and 255 x 0.2
    // = 51 = 0x33. These are the dim and faint greys expected of the high-contrast record.
    EXPECT_EQ(MixColors(Qt::white, Qt::black, 0.4), QColor(0x999999));
    EXPECT_EQ(MixColors(Qt::white, Qt::black, 0.8), QColor(0x333333));
    // Halves round up, 4.5 to 5, and the first colour's alpha of 10 is dropped, giving an opaque
    // result. A share below zero yields an invalid colour.
    EXPECT_EQ(MixColors(QColor(0, 0, 0, 10), QColor(9, 9, 9), 0.5), QColor(5, 5, 5));
    EXPECT_FALSE(MixColors(Qt::white, Qt::black, -0.1).isValid());
    // Dark blends are an even mix with the fraction cut off: (240 + 29) / 2 = 134.5 is written as
    // 134.
    EXPECT_EQ(BlendedRgbText(QColor(0xF0F2F5), QColor(0x1D1F22), true), "rgb(134, 136, 139)");
    EXPECT_EQ(BlendedRgbText(QColor(0x3D4044), QColor(0x2B2E33), true), "rgb(52, 55, 59)");
    // Light blends fit a weight of about 0.62 on the first colour, again cut off: 30 x 0.62 + 217
    // x 0.38 = 101.06 gives 101.
    EXPECT_EQ(BlendedRgbText(QColor(0x1E2125), QColor(0xD9D9D9), false), "rgb(101, 102, 105)");
    EXPECT_EQ(BlendedRgbText(QColor(0xDFE1E5), QColor(0xD9D9D9), false), "rgb(220, 221, 224)");
    // The extremes give (1 + 0.05) / (0 + 0.05) = 21, and swapping the two colours must not change
    // a ratio.
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::yellow, Qt::black), ContrastRatio(Qt::black, Qt::yellow), 1e-12);
    QPalette fixed;
    BuildHighContrastPalette(fixed, Qt::white, Qt::black, QColor(0x37006E), Qt::white,
                             QColor(0x00009F));
    // Disabled text is black mixed 0.4 towards the white ground, 255 x 0.4 = 102 = 0x66. The
    // disabled highlight takes the same grey, while the inactive highlight keeps its colour so a
    // selection stays visible in an unfocused window.
    EXPECT_EQ(fixed.color(QPalette::Disabled, QPalette::Text), QColor(0x666666));
    EXPECT_EQ(fixed.color(QPalette::Disabled, QPalette::Highlight), QColor(0x666666));
    EXPECT_EQ(fixed.color(QPalette::Inactive, QPalette::Highlight), QColor(0x37006E));
}

// Each appearance's sheet against its checked-in text, rule by rule.
TEST(ApplicationStyleSheet, MatchesTheReferenceRules) {
    const QPalette saved = QApplication::palette();
    const struct {
        const char* file;
        bool dark;
        bool highContrast;
        double scale;
    } cases[] = {
        {"style_sheet_dark.qss", true, false, 1.0},
        {"style_sheet_light.qss", false, false, 1.0},
        {"style_sheet_high_contrast.qss", true, true, 1.0},
        {"style_sheet_dark_200.qss", true, false, 2.0},
    };
    for (const auto& c : cases) {
        QPalette palette = BuildFixedPalette(c.dark, QPalette());
        HighContrastPalette& record = CurrentHighContrastPalette();
        // The record is process-wide and the loop reuses it, so it is cleared for each case;
        // otherwise the high-contrast colours would carry over into the 200 % dark case.
        record = HighContrastPalette{};
        if (c.highContrast) {
            BuildHighContrastPalette(palette, Qt::black, Qt::white, QColor(0x1AEBFF), Qt::black,
                                     QColor(0xFFFF00));
            // The two greys are the white text mixed 0.4 and 0.8 towards black, and the final true
            // switches the record on.
            record = {Qt::black,        Qt::white, QColor(0x1AEBFF), Qt::black, QColor(0x999999),
                      QColor(0x333333), true};
        }
        // BuildApplicationStyleSheet receives just the dark flag, so the palette, the record and
        // the scale have to be in place before it is called.
        QApplication::setPalette(palette);
        CurrentDesignMetrics().uiScale = c.scale;
        const QStringList actual =
            SheetRules(ScaleStyleSheetPixels(BuildApplicationStyleSheet(c.dark)));
        QFile file(QStringLiteral(KAVO_FIXTURES_DIR "/window/") + QLatin1String(c.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        const QStringList expected = SheetRules(QString::fromUtf8(file.readAll()));
        // Stops at a differing rule count, which keeps actual[i] in range in the loop below.
        ASSERT_EQ(actual.size(), expected.size()) << c.file;
        for (qsizetype i = 0; i < expected.size(); ++i)
            EXPECT_EQ(actual[i], expected[i]) << c.file << " rule " << i;
    }
    CurrentDesignMetrics() = DesignMetrics{};
    CurrentHighContrastPalette() = HighContrastPalette{};
    QApplication::setPalette(saved);
}

TEST(ApplicationStyleSheet, CheckmarkArtworkIsEmbeddedAndWhite) {
    // Drawn large, so the thin stroke has fully covered pixels.
    QImageReader reader(QStringLiteral(":/kavo/icons/checkmark.svg"));
    // The size has to be set before read(), which renders the SVG at that size.
    reader.setScaledSize(QSize(64, 64));
    const QImage mark = reader.read().convertToFormat(QImage::Format_ARGB32);
    // A missing or unreadable resource gives a null image, and converting a null image leaves it
    // null, so this check catches both.
    ASSERT_FALSE(mark.isNull());
    int white = 0;
    int other = 0;
    for (int y = 0; y < mark.height(); ++y) {
        for (int x = 0; x < mark.width(); ++x) {
            const QRgb pixel = mark.pixel(x, y);
            // Partly covered pixels at the edge of the stroke are skipped; fully opaque ones carry
            // the artwork's own colour.
            if (qAlpha(pixel) != 255) continue;
            (QColor(pixel) == Qt::white ? white : other) += 1;
        }
    }
    // At least one white pixel is required, because a fully transparent image would also have no
    // pixels of another colour.
    EXPECT_GT(white, 0);
    EXPECT_EQ(other, 0);
}

// The highlighted and plain first item of a shown menu stand out from an opaque ground.
bool MenuItemReadableForTest(QMenu& menu, QAction* action) {
    const QImage image = menu.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal ratio = image.devicePixelRatio();
    const QRect logical = menu.actionGeometry(action);
    // Converts logical to device pixels. QRect's right and bottom are inclusive, so one is added
    // before scaling and taken off after: at ratio 2 a right edge of 99 becomes 199, where plain
    // doubling would give 198 and lose a column.
    const QRect rect(
        QPoint(int(std::lround(logical.left() * ratio)), int(std::lround(logical.top() * ratio))),
        QPoint(int(std::lround((logical.right() + 1) * ratio)) - 1,
               int(std::lround((logical.bottom() + 1) * ratio)) - 1));
    // Samples the ground 6 logical pixels in from the right edge at mid-height, a spot the short
    // labels do not reach.
    const QPoint reference(rect.right() - int(std::lround(6 * ratio)), rect.center().y());
    if (!image.rect().contains(rect) || !image.rect().contains(reference)) return false;
    const QRgb ground = image.pixel(reference);
    if (qAlpha(ground) != 255) return false;
    const int groundLightness = QColor(ground).lightness();
    int widest = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) != 255) continue;
            widest = std::max(widest, std::abs(QColor(pixel).lightness() - groundLightness));
        }
    }
    // The same limit as for desktop palettes: a lightness difference of at least 64 counts as
    // readable.
    return widest > 63;
}

TEST_F(Appearance, MenusStayReadableUnderEveryThemeAndTint) {
    TaskManagerWindow& window = Window();
    const QPalette desktop = Access::DesktopPalette(window);
    const struct {
        core::ThemeMode theme;
        int mode;
    } cases[] = {{core::ThemeMode::system, 0},
                 {core::ThemeMode::light, 0},
                 {core::ThemeMode::dark, 0},
                 {core::ThemeMode::light, 2}};
    for (const auto& c : cases) {
        Simulate(c.theme, c.mode, desktop, std::nullopt, false);
        // Built after Simulate so the menu is polished with the sheet under test.
        QMenu menu;
        QAction* first = menu.addAction(QStringLiteral("Refresh Now"));
        menu.addAction(QStringLiteral("Always on Top"));
        menu.popup(QPoint(0, 0));
        // The menu must be on screen before its item geometry and its grabbed pixels are used.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        EXPECT_TRUE(MenuItemReadableForTest(menu, first))
            << "theme " << int(c.theme) << " mode " << c.mode;
        // Making the action active paints it highlighted, so the second check covers the highlight
        // pair instead of the plain one.
        menu.setActiveAction(first);
        EXPECT_TRUE(MenuItemReadableForTest(menu, first))
            << "active, theme " << int(c.theme) << " mode " << c.mode;
        menu.hide();
    }
}

// Load failures are not reported here; the family check in the calling test shows them.
void LoadEmbeddedFontsForTest() {
    for (const char* font :
         {":/kavo/fonts/Michroma-Regular.ttf", ":/kavo/fonts/LED Dot-Matrix.ttf",
          ":/kavo/fonts/Selawik-Regular.woff2", ":/kavo/fonts/Selawik-SemiBold.woff2"})
        QFontDatabase::addApplicationFont(QString::fromUtf8(font));
}

TEST_F(Appearance, EmbeddedFontsAndHeadingFamilies) {
    LoadEmbeddedFontsForTest();
    const QStringList families = QFontDatabase::families();
    for (const char* family : {"Michroma", "Selawik", "LED Dot-Matrix"})
        EXPECT_TRUE(families.contains(QString::fromLatin1(family))) << family;

    TaskManagerWindow& window = Window();
    // The window owns this label, so the appearance pass can reach it. A base size of 18 points at
    // 150 % should come out as 27.
    auto* heading = new QLabel(QStringLiteral("Processes"), &window);
    ApplyDisplayHeadingFont(heading, 18);
    // Far too low for the text on purpose: the pass has to replace it with the line height of the
    // new font.
    heading->setFixedHeight(5);
    const struct {
        const char* setting;
        const char* family;
        // Michroma headings keep the default weight, while Selawik ones are demi-bold. The
        // lower-case name shows that the setting is matched exactly and otherwise falls back to
        // Selawik.
        int weight;
    } cases[] = {{"Michroma", "Michroma", QFont().weight()},
                 {"Selawik", "Selawik", QFont::DemiBold},
                 {"michroma", "Selawik", QFont::DemiBold}};
    for (const auto& c : cases) {
        window.LiveSettings().applicationFont = c.setting;
        window.SetTextSizePercent(150);
        // From the second case on the size is already 150 and setting it again does nothing, so
        // the new font choice needs an explicit pass.
        window.ApplyAppearance();
        // The body font stays Selawik even when Michroma is chosen, at 11 x 1.5 = 16.5 points; the
        // setting reaches the headings alone.
        EXPECT_EQ(QApplication::font().family(), "Selawik") << c.setting;
        EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 16.5) << c.setting;
        EXPECT_EQ(DisplayHeadingFamily(), c.family) << c.setting;
        EXPECT_EQ(heading->font().family(), c.family) << c.setting;
        EXPECT_EQ(heading->font().weight(), c.weight) << c.setting;
        EXPECT_DOUBLE_EQ(heading->font().pointSizeF(), 27.0) << c.setting;
        EXPECT_EQ(heading->height(), QFontMetrics(heading->font()).height()) << c.setting;
    }
}

// "System" adds one unit to the desktop font and then scales it, in the unit the font uses: (13 +
// 1) x 1.5 = 21 pixels, or (10 + 1) x 2 = 22 points. The unscaled 11 is written back to the
// metrics for point-sized fonts.
TEST(ApplicationFont, SystemChoiceGrowsTheDesktopFontOneStep) {
    DesignMetrics metrics;
    metrics.uiScale = 1.5;
    metrics.basePointSize = 9.0;
    QFont pixels(QStringLiteral("Sans"));
    pixels.setPixelSize(13);
    QFont resolved = ResolveApplicationFont("System", pixels, metrics);
    EXPECT_EQ(resolved.pixelSize(), 21);
    EXPECT_DOUBLE_EQ(metrics.basePointSize, 9.0) << "a pixel-sized font has no point size";

    QFont points(QStringLiteral("Sans"), 10);
    metrics.uiScale = 2.0;
    resolved = ResolveApplicationFont("System", points, metrics);
    EXPECT_DOUBLE_EQ(metrics.basePointSize, 11.0);
    EXPECT_DOUBLE_EQ(resolved.pointSizeF(), 22.0);

    // An unknown name falls back to the embedded Selawik, not to the desktop font passed in.
    resolved = ResolveApplicationFont("Comic", points, metrics);
    EXPECT_EQ(resolved.family(), "Selawik");
    EXPECT_DOUBLE_EQ(resolved.pointSizeF(), 22.0);
}

TEST_F(Appearance, TextSizeSnapsToPresetsAndBoundsTheWindow) {
    TaskManagerWindow& window = Window();
    const struct {
        unsigned asked, stored;
    } cases[] = {{104, 100}, {105, 100}, {106, 110}, {117, 110}, {118, 125}, {137, 125}, {138, 150},
                 {162, 150}, {163, 175}, {187, 175}, {188, 200}, {0, 100},   {500, 200}};
    // A request goes to the nearest of 100, 110, 125, 150, 175 and 200, and an exact tie goes
    // down: 105 lies midway and becomes 100, 106 becomes 110. Values outside the range end at 100
    // or 200. The last case leaves the window at 200 % for the checks below.
    for (const auto& c : cases) {
        window.SetTextSizePercent(c.asked);
        EXPECT_EQ(window.LiveSettings().textSizePercent, c.stored) << c.asked;
        EXPECT_DOUBLE_EQ(CurrentDesignMetrics().uiScale, c.stored / 100.0) << c.asked;
    }
    // At 200 % the window wants 1520 x 1040, within the screen and never below 760 x 520.
    const QRect available = window.screen()->availableGeometry();
    // The lower bound is applied last, so it wins over the screen: with 1280 pixels available the
    // minimum is 1280, with 640 it is 760.
    EXPECT_EQ(window.minimumWidth(), std::max(std::min(1520, available.width()), 760));
    EXPECT_EQ(window.minimumHeight(), std::max(std::min(1040, available.height()), 520));

    // The stored, applied size again: nothing is re-applied.
    qApp->setStyleSheet(QStringLiteral("/* untouched */"));
    // 199 snaps to the 200 already in force, so the comparison must use the snapped value, not the
    // request.
    window.SetTextSizePercent(199);
    EXPECT_EQ(qApp->styleSheet(), "/* untouched */");
    window.SetTextSizePercent(100);
    EXPECT_NE(qApp->styleSheet(), "/* untouched */");
    EXPECT_EQ(window.minimumSize(), QSize(760, 520));
}

}  // namespace
}  // namespace kavo::host::linux_client
