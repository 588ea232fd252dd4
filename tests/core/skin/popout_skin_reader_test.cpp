/*
 * Checks how the text of a JSON skin document becomes a PopoutSkin. Most tests pass a few extra
 * root members to LoadSkin, which wraps them in a minimal valid document, loads it and hands back
 * the skin for comparison with expected values or with a default PopoutSkin. Two levels of
 * strictness show up: bad syntax, format, id or name refuses the whole document, while a bad value
 * in an optional section is clamped, skipped or replaced by its default. Pictures depend on a
 * separate flag given to the loader, and their file names must be portable.
 */
#include "core/skin/popout_skin_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/json/json_reader.h"

namespace kavo::core {
namespace {

// A valid document with the given extra root members (each starting with a comma).
std::string Document(const std::string& extraMembers) {
    return R"({"format":1,"id":"test.skin","name":"Test")" + extraMembers + "}";
}

// Uses EXPECT because googletest's ASSERT macros need a function returning void. After a failed
// load the caller gets a default skin, so its comparisons still run and report, and no empty
// optional is read.
PopoutSkin LoadSkin(const std::string& extraMembers, bool picturesAllowed = true) {
    const PopoutSkinLoadResult result =
        LoadPopoutSkinDocument(Document(extraMembers), picturesAllowed);
    EXPECT_EQ(result.status, PopoutSkinLoadStatus::loaded) << extraMembers;
    return result.skin.value_or(PopoutSkin{});
}

// A document padded with a string member to exactly `size` bytes.
std::string DocumentOfSize(std::size_t size) {
    const std::string head = R"({"format":1,"id":"big","name":"Big","pad":")";
    const std::string tail = "\"}";
    // The size must be at least that of head and tail together, since the unsigned subtraction
    // would wrap round otherwise. The pad member is unknown to the reader and does not stop the
    // document from loading.
    return head + std::string(size - head.size() - tail.size(), 'x') + tail;
}

// The limit of 262144 bytes is inclusive. Text that does not parse, a repeated key or a root that
// is no object is unreadable; a missing or unusable format, id or name is invalid. A different
// format number is settled before id and name are looked at, so {"format":2} alone is otherFormat.
TEST(PopoutSkinReaderTest, DocumentStatusFollowsSizeFormatAndSyntax) {
    const struct {
        std::string document;
        PopoutSkinLoadStatus status;
        // Set once a whole number that fits 32 bits was found, even if the document is then
        // refused: a missing id still reports 1. So 1.0 counts as 1 and -0 as 0, while 1.5, "1"
        // and 3000000000, above the maximum of 2147483647, give nothing.
        std::optional<std::int32_t> format;
    } cases[] = {
        {DocumentOfSize(262144), PopoutSkinLoadStatus::loaded, 1},
        {DocumentOfSize(262145), PopoutSkinLoadStatus::invalid, std::nullopt},
        {R"({"format":1.0,"id":"a","name":"A"})", PopoutSkinLoadStatus::loaded, 1},
        {R"({"format":1.5,"id":"a","name":"A"})", PopoutSkinLoadStatus::invalid, std::nullopt},
        {R"({"format":"1","id":"a","name":"A"})", PopoutSkinLoadStatus::invalid, std::nullopt},
        {R"({"format":2,"id":"a","name":"A"})", PopoutSkinLoadStatus::otherFormat, 2},
        {R"({"format":2})", PopoutSkinLoadStatus::otherFormat, 2},
        {R"({"format":-0,"id":"a","name":"A"})", PopoutSkinLoadStatus::otherFormat, 0},
        {R"({"format":3000000000,"id":"a","name":"A"})", PopoutSkinLoadStatus::invalid,
         std::nullopt},
        {R"({"format":1e999,"id":"a","name":"A"})", PopoutSkinLoadStatus::invalid, std::nullopt},
        {R"({"id":"a","name":"A"})", PopoutSkinLoadStatus::invalid, std::nullopt},
        {R"({"format":1,"name":"A"})", PopoutSkinLoadStatus::invalid, 1},
        {R"([{"format":1,"id":"a","name":"A"}])", PopoutSkinLoadStatus::unreadable, std::nullopt},
        {R"({"format":1,"id":"a","name":"A")", PopoutSkinLoadStatus::unreadable, std::nullopt},
        {R"({"format":1,"id":"a","id":"b","name":"A"})", PopoutSkinLoadStatus::unreadable,
         std::nullopt},
        {"", PopoutSkinLoadStatus::unreadable, std::nullopt},
    };
    for (const auto& c : cases) {
        const PopoutSkinLoadResult result = LoadPopoutSkinDocument(c.document, true);
        // Cut to 60 bytes so that a failure does not print a document of 262144 bytes.
        const std::string shown = c.document.substr(0, 60);
        EXPECT_EQ(result.status, c.status) << shown;
        EXPECT_EQ(result.format, c.format) << shown;
        EXPECT_EQ(result.skin.has_value(), c.status == PopoutSkinLoadStatus::loaded) << shown;
    }
}

// A document without a description uses its name as the summary. What is not set here must equal
// the defaults of PopoutSkin.
TEST(PopoutSkinReaderTest, MinimalDocumentIsTheDefaultLookWithItsIdentity) {
    const PopoutSkin skin = LoadSkin("");
    PopoutSkin expected;
    expected.id = "test.skin";
    expected.name = "Test";
    expected.summary = "Test";
    expected.symbol = "paintbrush";
    EXPECT_EQ(skin, expected);
    EXPECT_TRUE(skin.author.empty());
}

// An id has 1 to 64 characters from ASCII letters, digits, hyphen, underscore and dot. A name may
// hold other text but is limited to 64 bytes and must not be empty. Breaking either rule refuses
// the document; nothing is shortened.
TEST(PopoutSkinReaderTest, IdentityRulesDecideTheDocument) {
    const std::string id64(64, 'i');
    // Holds 60 bytes. Two accented letters of two bytes each bring the name to 64, and one more x
    // makes it 65. Those letters are in ordinary literals, so the compiler turns them into UTF-8,
    // whereas the one in the raw id literal reaches the JSON parser as an escape.
    const std::string name64(60, 'n');
    const struct {
        std::string idAndName;
        bool loads;
    } cases[] = {
        {R"("id":"has space","name":"A")", false},
        {R"("id":")" + id64 + R"(i","name":"A")", false},
        {R"("id":")" + id64 + R"(","name":"A")", true},
        {R"("id":"A-z_0.9","name":"Any name, with spaces")", true},
        {R"("id":"","name":"A")", false},
        {R"("id":"caf\u00e9","name":"A")", false},
        {R"("id":7,"name":"A")", false},
        {R"("id":"a","name":"")", false},
        {R"("id":"a","name":")" + name64 + "\u00e9\u00e9\"", true},
        {R"("id":"a","name":")" + name64 + "\u00e9\u00e9x\"", false},
        {R"("id":"a","name":null)", false},
        {R"("name":"A")", false},
    };
    for (const auto& c : cases) {
        const std::string document = R"({"format":1,)" + c.idAndName + "}";
        const PopoutSkinLoadResult result = LoadPopoutSkinDocument(document, false);
        EXPECT_EQ(result.status,
                  c.loads ? PopoutSkinLoadStatus::loaded : PopoutSkinLoadStatus::invalid)
            << document;
    }
}

TEST(PopoutSkinReaderTest, LongTextsAreCutOnACharacterBoundary) {
    // 63 ASCII bytes, then a two-byte character in bytes 64 and 65, then 5 more: 70 bytes.
    const std::string author = std::string(63, 'a') + "\xC3\xA9" + "bbbbb";
    ASSERT_EQ(author.size(), 70U);
    // The character fills bytes 32 to 34 and the cut falls inside it, so it goes as a whole and 31
    // bytes remain.
    const std::string title = std::string(31, 't') + "\xE2\x82\xAC";  // a three-byte character
    // Unlike id and name, these texts are shortened instead of refusing the document. The author
    // limit of 64 would split the two-byte character, so 63 bytes are left; the description is cut
    // from 250 to 200.
    const PopoutSkin skin =
        LoadSkin(R"(,"author":")" + author + R"(","description":")" + std::string(250, 'd') +
                 R"(","symbol":"gauge.medium","header":{"title":")" + title + R"("})");
    EXPECT_EQ(skin.author, std::string(63, 'a'));
    EXPECT_EQ(skin.summary, std::string(200, 'd'));
    EXPECT_EQ(skin.symbol, "gauge.medium");
    EXPECT_EQ(skin.titleText, std::string(31, 't'));
}

// Repeated names, unknown words and values that are not strings are skipped, and the rest keep
// their order. The alert channel has colours but is not accepted as a quadrant. If nothing usable
// is left, or the value is not an array, the default list stays.
TEST(PopoutSkinReaderTest, QuadrantsKeepDistinctShowableChannelsInOrder) {
    using C = SkinChannel;
    const std::vector<C> defaults = PopoutSkin{}.quadrants;
    const struct {
        std::string array;
        std::vector<C> quadrants;
    } cases[] = {
        {R"(["gpu","gpu","power","cpu",7])", {C::gpu, C::cpu}},
        {R"(["network","disk","thermal","gpu","memory","cpu","alert"])",
         {C::network, C::disk, C::thermal, C::gpu, C::memory, C::cpu}},
        {R"(["power"])", defaults},
        {R"([])", defaults},
        {R"(["CPU"])", defaults},
        {R"("cpu")", defaults},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadSkin(R"(,"quadrants":)" + c.array).quadrants, c.quadrants) << c.array;
    }
}

// A number outside its range moves to the nearest end, as 100 becomes 40 for cornerRadius. A wrong
// type, or 1e999, which overflows a double, leaves the default of 12 in place.
TEST(PopoutSkinReaderTest, MetricsAreClampedAndWrongTypesKeepDefaults) {
    const struct {
        std::string metrics;
        float cornerRadius;
        // One number sets the four sides. An object sets the sides it names, limited to 0 to 240,
        // and the others become 0.
        SkinInsets frameInset;
    } cases[] = {
        {R"({"cornerRadius":100})", 40.0F, {}},
        {R"({"cornerRadius":-3})", 0.0F, {}},
        {R"({"cornerRadius":"30"})", 12.0F, {}},
        {R"({"cornerRadius":1e999})", 12.0F, {}},
        {R"({"frameInset":5})", 12.0F, {5, 5, 5, 5}},
        {R"({"frameInset":{"top":300}})", 12.0F, {240, 0, 0, 0}},
        {R"({"frameInset":{"top":1,"bottom":2,"leading":3,"trailing":-4}})", 12.0F, {1, 2, 3, 0}},
        {R"({"frameInset":true})", 12.0F, {0, 0, 0, 0}},
        {R"(12)", 12.0F, {}},
    };
    for (const auto& c : cases) {
        const PopoutSkin skin = LoadSkin(R"(,"metrics":)" + c.metrics);
        EXPECT_EQ(skin.cornerRadius, c.cornerRadius) << c.metrics;
        EXPECT_EQ(skin.frameInset, c.frameInset) << c.metrics;
    }
    // Values beyond the range at either end show the limits of the remaining metrics. The one
    // inside its range, 3.5, is exact as a float, so plain equality is enough.
    const PopoutSkin all = LoadSkin(
        R"(,"metrics":{"borderWidth":9,"padding":25,"headerBottomPadding":-1,"headerGap":3.5,)"
        R"("sectionSpacing":30,"tileCornerRadius":30,"tileStrokeWidth":4,"badgeCornerRadius":13})");
    EXPECT_EQ(all.borderWidth, 3.0F);
    EXPECT_EQ(all.padding, 24.0F);
    EXPECT_EQ(all.headerBottomPadding, 0.0F);
    EXPECT_EQ(all.headerGap, 3.5F);
    EXPECT_EQ(all.sectionSpacing, 24.0F);
    EXPECT_EQ(all.tileCornerRadius, 24.0F);
    EXPECT_EQ(all.tileStrokeWidth, 3.0F);
    EXPECT_EQ(all.badgeCornerRadius, 12.0F);
}

// Kind words ignore case and have synonyms, such as Ellipse for oval and pill for capsule. An
// unknown word or a wrong type leaves a rectangle.
TEST(PopoutSkinReaderTest, ShapeSectionSetsOutlineKindSidesAndRotation) {
    const struct {
        std::string shape;
        SkinShape kind;
        // Rounded and then limited to 3 to 24: 7.5 gives 8 and 99 gives 24. The value 3e9 is too
        // big for 32 bits and leaves the default of 6 instead of being limited to 24.
        std::int32_t sides;
        // Wrapped by full turns, not clamped: 450 - 360 = 90 and 270 - 360 = -90. An infinite
        // value leaves 0.
        float rotation;
    } cases[] = {
        {R"({"kind":"Ellipse"})", SkinShape::oval, 6, 0.0F},
        {R"({"kind":"OVAL"})", SkinShape::oval, 6, 0.0F},
        {R"({"kind":"pill"})", SkinShape::capsule, 6, 0.0F},
        {R"({"kind":"star"})", SkinShape::rectangle, 6, 0.0F},
        {R"({"kind":5})", SkinShape::rectangle, 6, 0.0F},
        {R"({"kind":"polygon","sides":2.5})", SkinShape::polygon, 3, 0.0F},
        {R"({"kind":"polygon","sides":7.5})", SkinShape::polygon, 8, 0.0F},
        {R"({"kind":"polygon","sides":99})", SkinShape::polygon, 24, 0.0F},
        {R"({"kind":"polygon","sides":3e9})", SkinShape::polygon, 6, 0.0F},
        {R"({"rotation":450})", SkinShape::rectangle, 6, 90.0F},
        {R"({"rotation":270})", SkinShape::rectangle, 6, -90.0F},
        {R"({"rotation":1e999})", SkinShape::rectangle, 6, 0.0F},
        {R"({"kind":"mask"})", SkinShape::mask, 6, 0.0F},
    };
    for (const auto& c : cases) {
        const PopoutSkin skin = LoadSkin(R"(,"shape":)" + c.shape);
        EXPECT_EQ(skin.shape, c.kind) << c.shape;
        EXPECT_EQ(skin.polygonSides, c.sides) << c.shape;
        EXPECT_EQ(skin.polygonRotation, c.rotation) << c.shape;
    }
}

TEST(PopoutSkinReaderTest, PathPointsSkipBadElementsAndStopAtSixtyFour) {
    std::string seventy = "[";
    // The points run from [0e-2,0.5] to [69e-2,0.5], so the 64th has x = 0.63, which tells that
    // the first ones are kept.
    for (int i = 0; i < 70; ++i) seventy += (i == 0 ? "[" : ",[") + std::to_string(i) + "e-2,0.5]";
    seventy += "]";
    const PopoutSkin many = LoadSkin(R"(,"shape":{"kind":"path","points":)" + seventy + "}");
    ASSERT_EQ(many.pathPoints.size(), 64U);
    EXPECT_EQ(many.pathPoints.back(), (SkinPathPoint{0.63F, 0.5F}));

    // Two of the six elements survive. [2,-1] is clamped to (1, 0), and the third number of
    // [0.25,0.75,9] is ignored. Points are read even though no kind is given.
    const PopoutSkin mixed =
        LoadSkin(R"(,"shape":{"points":[[0.5],["a",1],[2,-1],[0.25,0.75,9],{"x":1},[1e999,0]]})");
    EXPECT_EQ(mixed.pathPoints, (std::vector<SkinPathPoint>{{1.0F, 0.0F}, {0.25F, 0.75F}}));
}

// Short forms double their digits, so #ABC becomes AABBCC, and opaque alpha FF is added when none
// is given. The leading # is required. The word clear, in any case, is a colour with zero alpha.
TEST(PopoutSkinReaderTest, ColourTextsAndOptionalColours) {
    const SkinColor fallback = PopoutSkin{}.primaryText;
    const struct {
        std::string text;
        SkinColor color;
    } cases[] = {
        {R"("#ABC")", SkinRgba(0xAABBCCFF)},
        {R"("#ABCD")", SkinRgba(0xAABBCCDD)},
        {R"("#abcdef")", SkinRgba(0xABCDEFFF)},
        {R"("#01234567")", SkinRgba(0x01234567)},
        {R"("ABCDEF")", fallback},
        {R"("#ABCDE")", fallback},
        {R"("#ABCDEG")", fallback},
        {R"("# ABCDE")", fallback},
        {R"("ClEaR")", SkinRgba(0x00000000)},
        {R"("none")", fallback},
        {R"("red")", fallback},
        {"16777215", fallback},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadSkin(R"(,"ink":{"primary":)" + c.text + "}").primaryText, c.color) << c.text;
    }

    // For an optional colour the word none means no colour, in any case. An unknown word counts as
    // bad input and keeps the default, which for headerRule is also no colour.
    const PopoutSkin none = LoadSkin(R"(,"surfaces":{"headerRule":"NONE","windowStroke":"red"})");
    EXPECT_FALSE(none.headerRule.has_value());
    EXPECT_EQ(none.windowStroke, PopoutSkin{}.windowStroke);
    EXPECT_FALSE(LoadSkin(R"(,"surfaces":{"headerRule":"red"})").headerRule.has_value());
    EXPECT_EQ(LoadSkin(R"(,"ink":{"rule":"#123"})").ruleColor, SkinRgba(0x112233FF));
    EXPECT_FALSE(LoadSkin(R"(,"meters":{"ground":"none"})").meterGround.has_value());
    EXPECT_EQ(LoadSkin(R"(,"meters":{"ground":"#00000080"})").meterGround, SkinRgba(0x00000080));
}

// Entries that are no colour are skipped before two are taken, so nope does not use up a place and
// the blue one is left out. A single usable colour gives a solid fill; with none the default fill
// stays. A bare array is not accepted as a gradient.
TEST(PopoutSkinReaderTest, FillsTakeTheFirstTwoColoursOfAGradient) {
    const SkinFill fallback = PopoutSkin{}.windowFill;
    const struct {
        std::string fill;
        SkinFill expected;
    } cases[] = {
        {R"({"gradient":["nope","#FF0000FF","#00FF00FF","#0000FFFF"]})",
         SkinFill::Gradient(SkinRgba(0xFF0000FF), SkinRgba(0x00FF00FF))},
        {R"({"gradient":["#FF0000FF"]})", SkinFill::Solid(SkinRgba(0xFF0000FF))},
        {R"("#102030")", SkinFill::Solid(SkinRgba(0x102030FF))},
        {R"({"gradient":[]})", fallback},
        {R"({"gradient":"#FF0000FF"})", fallback},
        {R"({})", fallback},
        {R"(["#FF0000FF"])", fallback},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadSkin(R"(,"surfaces":{"window":)" + c.fill + "}").windowFill, c.expected)
            << c.fill;
    }
    EXPECT_FALSE(LoadSkin(R"(,"surfaces":{"tileGloss":"bad"})").tileGloss.has_value());
    EXPECT_EQ(LoadSkin(R"(,"surfaces":{"tileGloss":"#FFFFFF20"})").tileGloss,
              SkinFill::Solid(SkinRgba(0xFFFFFF20)));
}

// An empty glow object still switches the glow on, with radius 6 and no colour of its own. A
// radius of 40 is limited to 24.
TEST(PopoutSkinReaderTest, GlowEntriesAreReplacedAndRadiusBounded) {
    const PopoutSkin skin = LoadSkin(
        R"(,"glow":{"window":{"radius":40},"tile":{},"text":{"radius":3,"color":"#F00"}})");
    ASSERT_TRUE(skin.windowGlow.has_value());
    EXPECT_EQ(skin.windowGlow->radius, 24.0F);
    EXPECT_FALSE(skin.windowGlow->color.has_value());
    ASSERT_TRUE(skin.tileGlow.has_value());
    EXPECT_EQ(skin.tileGlow->radius, 6.0F);
    ASSERT_TRUE(skin.textGlow.has_value());
    EXPECT_EQ(skin.textGlow->color, SkinRgba(0xFF0000FF));

    // A radius too small for a float is no glow, not a glow of radius 0.
    for (const std::string radius : {"0", "-1", "1e-320"}) {
        // A negative radius removes the glow instead of being raised to 0. 1e-320 is above zero as
        // a double and becomes 0 only on conversion to float, so the test for zero has to come
        // after that.
        EXPECT_FALSE(
            LoadSkin(R"(,"glow":{"window":{"radius":)" + radius + "}}").windowGlow.has_value())
            << radius;
    }
    const PopoutSkin empty = LoadSkin(R"(,"glow":{})");
    EXPECT_FALSE(empty.windowGlow || empty.tileGlow || empty.textGlow);
}

// The meter style must match in case, so Gauge falls back to bars, while font weight and design
// ignore case.
TEST(PopoutSkinReaderTest, WordsAreCaseSensitiveOnlyWhereTheFormatSaysSo) {
    EXPECT_EQ(LoadSkin(R"(,"meters":{"style":"Gauge"})").meterStyle, SkinMeterStyle::bars);
    EXPECT_EQ(LoadSkin(R"(,"meters":{"style":"gauge"})").meterStyle, SkinMeterStyle::gauge);
    EXPECT_EQ(LoadSkin(R"(,"meters":{"style":"vertical"})").meterStyle, SkinMeterStyle::vertical);

    const PopoutSkin fonts =
        LoadSkin(R"(,"typography":{"label":{"weight":"SemiBold","design":"MONO","size":30},)"
                 R"("row":{"weight":"fat","design":"Serif"},"title":{"size":"big"}})");
    EXPECT_EQ(fonts.labelFont,
              (SkinFont{24.0F, SkinFontWeight::semibold, SkinFontDesign::monospaced}));
    // The parts of a font are judged one by one: the unknown weight fat leaves regular, yet Serif
    // is still applied.
    EXPECT_EQ(fonts.rowFont, (SkinFont{11.0F, SkinFontWeight::regular, SkinFontDesign::serif}));
    EXPECT_EQ(fonts.titleFont, PopoutSkin{}.titleFont);
}

// An accent without lit or unlit sets the lit colour to itself and the unlit colour to the same
// RGB with alpha 1F, or 31 of 255.
TEST(PopoutSkinReaderTest, ChannelAccentLightsAndDimsUnlessTheDocumentSaysOtherwise) {
    const PopoutSkin accentOnly =
        LoadSkin(R"(,"meters":{"channels":{"cpu":{"accent":"#102030FF"}}})");
    EXPECT_EQ(accentOnly.Channel(SkinChannel::cpu),
              (SkinChannelColors{SkinRgba(0x102030FF), SkinRgba(0x102030FF), SkinRgba(0x1020301F),
                                 std::nullopt}));
    // A given unlit colour replaces the derived one, and lit still follows the accent. The unknown
    // channel bogus and the gpu entry, which is not an object, are ignored.
    const PopoutSkin withUnlit = LoadSkin(
        R"(,"meters":{"channels":{"cpu":{"accent":"#102030FF","unlit":"#000000FF"},"bogus":{},)"
        R"("gpu":"#FFFFFF"}})");
    EXPECT_EQ(withUnlit.Channel(SkinChannel::cpu).lit, SkinRgba(0x102030FF));
    EXPECT_EQ(withUnlit.Channel(SkinChannel::cpu).unlit, SkinRgba(0x000000FF));
    EXPECT_EQ(withUnlit.Channel(SkinChannel::gpu), PopoutSkin{}.Channel(SkinChannel::gpu));
    // Once lit is given, the accent no longer dims into unlit, which stays at the channel's
    // default.
    const PopoutSkin withLit =
        LoadSkin(R"(,"meters":{"channels":{"alert":{"accent":"#102030","lit":"#405060"}}})");
    EXPECT_EQ(withLit.Channel(SkinChannel::alert).lit, SkinRgba(0x405060FF));
    EXPECT_EQ(withLit.Channel(SkinChannel::alert).unlit,
              PopoutSkin{}.Channel(SkinChannel::alert).unlit);
}

TEST(PopoutSkinReaderTest, ChannelGaugesAreReadOverTheSkinWideGauge) {
    // "channels" comes before "gauge" in the document; the skin-wide gauge still applies.
    const PopoutSkin skin = LoadSkin(
        R"(,"meters":{"channels":{"gpu":{"gauge":{"bezelWidth":30,"arc":"#FF0000"}}},)"
        R"("gauge":{"majorTicks":20,"minorPerMajor":0.4,"sweepAngle":10,"needle":"#00FF00",)"
        R"("arc":"none","value":{"size":7},"glass":false}})");
    // Limits at work: 20 major ticks become 13, 0.4 minor ticks become 1 and a sweep of 10 degrees
    // becomes 90.
    EXPECT_EQ(skin.gauge.majorTicks, 13);
    EXPECT_EQ(skin.gauge.minorPerMajor, 1);
    EXPECT_EQ(skin.gauge.sweepAngle, 90.0F);
    EXPECT_EQ(skin.gauge.needle, SkinRgba(0x00FF00FF));
    EXPECT_FALSE(skin.gauge.arc.has_value());
    EXPECT_EQ(skin.gauge.valueFont.size, 7.0F);
    EXPECT_FALSE(skin.gauge.glass);
    // The channel gauge starts as a copy of the skin-wide one, ticks, needle and glass included,
    // then applies its own members: arc is set again after none, and a bezel of 30 is limited to
    // 6. A channel without a gauge entry holds none.
    const std::optional<SkinGauge>& gpu = skin.Channel(SkinChannel::gpu).gauge;
    ASSERT_TRUE(gpu.has_value());
    EXPECT_EQ(gpu->majorTicks, 13);
    EXPECT_EQ(gpu->needle, SkinRgba(0x00FF00FF));
    EXPECT_EQ(gpu->arc, SkinRgba(0xFF0000FF));
    EXPECT_EQ(gpu->bezelWidth, 6.0F);
    EXPECT_FALSE(gpu->glass);
    EXPECT_FALSE(skin.Channel(SkinChannel::cpu).gauge.has_value());
}

// A logo without further members gets fill, opacity 1 and a size of 24 by 18. Opacity 2 is limited
// to 1, width 200 to 96, and height 1 is raised to 8.
TEST(PopoutSkinReaderTest, PicturesNeedAFolderAndAPortableName) {
    const std::string header = R"(,"header":{"logo":{"file":"logo.png"}})";
    EXPECT_FALSE(LoadSkin(header, false).logo.has_value());
    EXPECT_EQ(LoadSkin(header, true).logo, (SkinImage{"logo.png", SkinImageFit::fill, 1, 24, 18}));
    EXPECT_EQ(LoadSkin(R"(,"header":{"logo":{"file":"a.png","fit":"TILE","opacity":2,)"
                       R"("width":200,"height":1}})")
                  .logo,
              (SkinImage{"a.png", SkinImageFit::tile, 1, 96, 8}));
    EXPECT_FALSE(LoadSkin(R"(,"header":{"logo":{"file":"../logo.png"}})").logo.has_value());

    // Width and height are read for the logo but not for surface art, so the width of 50 is
    // ignored here. CON.png is refused because its base name is a device on Windows.
    const PopoutSkin art = LoadSkin(
        R"(,"surfaces":{"windowImage":{"file":"w.png","fit":"stretch","opacity":0.5,"width":50},)"
        R"("headerImage":{"file":"CON.png"}},"shape":{"kind":"mask","file":"mask.png"})");
    EXPECT_EQ(art.windowArt, (SkinImage{"w.png", SkinImageFit::stretch, 0.5F, 24, 18}));
    EXPECT_FALSE(art.headerArt.has_value());
    EXPECT_EQ(art.shapeMask, (SkinImage{"mask.png"}));
    EXPECT_FALSE(
        LoadSkin(R"(,"shape":{"kind":"mask","file":"mask.png"})", false).shapeMask.has_value());
}

TEST(PopoutSkinReaderTest, PortableFileNames) {
    const struct {
        std::string name;
        bool portable;
    } cases[] = {
        {"logo.png", true},
        {"console.png", true},
        {"com10.png", true},
        {"Neon.JSON", true},
        {"logo.svg", true},
        {"com0.png", true},
        {std::string(128, 'a'), true},
        {"CON.png", false},
        {"con.png", false},
        {"con", false},
        {"Con.tar.gz", false},
        {"lpt3.jpg", false},
        {"COM9", false},
        {"conin$.png", false},
        {"CONOUT$", false},
        {"nul.txt", false},
        {".hidden.png", false},
        {"logo.png.", false},
        {"logo.png ", false},
        {"a/b.png", false},
        {"../logo.png", false},
        {"a\\b.png", false},
        {"a:b.png", false},
        {"what?.png", false},
        {"a|b", false},
        {std::string("a\x01.png"), false},
        {std::string("a\x7F.png"), false},
        {std::string("a\0b", 3), false},
        {"", false},
        {std::string(129, 'a'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPortableFileName(c.name), c.portable) << c.name;
}

// ParsePopoutSkin works on a value that is already parsed and does not ask for a format: the
// object here has none and is accepted, although LoadPopoutSkinDocument would refuse it.
TEST(PopoutSkinReaderTest, ParseRefusesARootThatIsNotAnObject) {
    const auto array = ParseJson(R"([{"id":"a","name":"A"}])");
    ASSERT_TRUE(array.value.has_value());
    EXPECT_FALSE(ParsePopoutSkin(*array.value, true).has_value());
    const auto object = ParseJson(R"({"id":"a","name":"A"})");
    ASSERT_TRUE(object.value.has_value());
    EXPECT_TRUE(ParsePopoutSkin(*object.value, true).has_value());
}

}  // namespace
}  // namespace kavo::core
