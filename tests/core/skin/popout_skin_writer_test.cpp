/*
 * Checks the JSON text that WritePopoutSkinJson makes from a PopoutSkin. The tests mostly parse
 * the text back with ParseJson and compare JsonValues, so a failure points at a field rather than
 * at spacing; the start of the text and its lack of whitespace are checked on the raw string. A
 * default skin covers the order of keys and the form of unset fields, and a second skin with
 * values filled in covers the form of present ones. The last test hands the text to the skin
 * reader and expects a refusal.
 */
#include "core/skin/popout_skin_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/json_reader.h"
#include "core/skin/popout_skin_reader.h"

namespace kavo::core {
namespace {

// The root object of a written text, which must be valid JSON.
std::vector<JsonMember> WrittenMembers(const PopoutSkin& skin) {
    JsonParseResult parsed = ParseJson(WritePopoutSkinJson(skin));
    EXPECT_TRUE(parsed.value.has_value()) << parsed.message;
    // EXPECT_TRUE records a failure and goes on, so this return keeps the next line from
    // dereferencing an empty optional or a null object. The empty vector then makes the callers'
    // lookups fail as well.
    if (!parsed.value || parsed.value->AsObject() == nullptr) return {};
    // Returns a copy, because the object belongs to parsed, which ends with this function.
    return *parsed.value->AsObject();
}

// Finds a member and reports a missing key as a failure without ending the test. The reference
// points into members, or to the static kMissing, so the caller has to keep the vector alive while
// using it. A fatal ASSERT would not compile here, since the function returns a value.
const JsonValue& Member(const std::vector<JsonMember>& members, std::string_view key) {
    static const JsonValue kMissing;
    const JsonValue* value = JsonValue::FindMember(members, key);
    EXPECT_NE(value, nullptr) << key;
    return value != nullptr ? *value : kMissing;
}

TEST(PopoutSkinWriterTest, DefaultSkinListsEveryFieldInOrder) {
    const std::string text = WritePopoutSkinJson(PopoutSkin{});
    // rfind with position 0 can match only at the start, so a result of 0 means that the text
    // begins with this prefix.
    EXPECT_EQ(text.rfind(R"({"id":"classic","name":"Classic","author":"",)"
                         R"("summary":"The popout drawn in the application's own colours",)"
                         R"("symbol":"rectangle.on.rectangle","shape":0,"polygonSides":6,)",
                         0),
              0U)
        << text.substr(0, 200);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find("\": "), std::string::npos);

    // Comparing whole vectors catches a missing, extra or misplaced key in one check. A field
    // added to the writer needs its name added at the same place here.
    const std::vector<std::string> order = {"id",
                                            "name",
                                            "author",
                                            "summary",
                                            "symbol",
                                            "shape",
                                            "polygonSides",
                                            "polygonRotation",
                                            "pathPoints",
                                            "shapeMask",
                                            "frameInset",
                                            "cornerRadius",
                                            "borderWidth",
                                            "padding",
                                            "headerBottomPadding",
                                            "headerGap",
                                            "sectionSpacing",
                                            "tileCornerRadius",
                                            "tileStrokeWidth",
                                            "badgeCornerRadius",
                                            "titleText",
                                            "showsTitle",
                                            "logo",
                                            "windowFill",
                                            "windowStroke",
                                            "windowArt",
                                            "headerFill",
                                            "headerArt",
                                            "headerRule",
                                            "tileFill",
                                            "tileStroke",
                                            "tileGloss",
                                            "windowGlow",
                                            "tileGlow",
                                            "textGlow",
                                            "badgeStroke",
                                            "badgeTint",
                                            "titleFont",
                                            "titleTracking",
                                            "headingFont",
                                            "labelFont",
                                            "valueFont",
                                            "rowFont",
                                            "rowValueFont",
                                            "auxLineFont",
                                            "titleColor",
                                            "primaryText",
                                            "secondaryText",
                                            "controlTint",
                                            "gripColor",
                                            "ruleColor",
                                            "quadrants",
                                            "meterStyle",
                                            "meterColumns",
                                            "showsAuxiliaryRow",
                                            "graphShowsGrid",
                                            "graphHeight",
                                            "gauge",
                                            "meterUsesPositionalPalette",
                                            "meterGround",
                                            "meterIsFlat",
                                            "meterSplit",
                                            "meterInset",
                                            "channels"};
    const std::vector<JsonMember> members = WrittenMembers(PopoutSkin{});
    std::vector<std::string> keys;
    for (const JsonMember& member : members) keys.push_back(member.key);
    EXPECT_EQ(keys, order);

    // An unset optional is written as null and keeps its key, so the list of keys above stays
    // complete.
    for (const char* key :
         {"headerRule", "ruleColor", "meterGround", "tileGloss", "windowGlow", "tileGlow",
          "textGlow", "shapeMask", "logo", "windowArt", "headerArt"}) {
        EXPECT_TRUE(Member(members, key).IsNull()) << key;
    }
    // A solid fill becomes an array of one colour; the gradient in the next test becomes an array
    // of two.
    EXPECT_EQ(Member(members, "windowFill"),
              ParseJson(R"([{"r":30,"g":30,"b":30,"a":255}])").value);
    // Channels are written as numbers: the default cpu, memory, gpu and thermal come out as 0, 1,
    // 2 and 3.
    EXPECT_EQ(Member(members, "quadrants"), ParseJson("[0,1,2,3]").value);
    const auto* channels = Member(members, "channels").AsArray();
    ASSERT_NE(channels, nullptr);
    ASSERT_EQ(channels->size(), 8U);
    for (const JsonValue& channel : *channels) {
        EXPECT_TRUE(Member(*channel.AsObject(), "gauge").IsNull());
    }
    EXPECT_EQ(Member(*channels->back().AsObject(), "accent"),
              ParseJson(R"({"r":255,"g":69,"b":58,"a":255})").value);
}

TEST(PopoutSkinWriterTest, WritesPresentValuesInTheirForms) {
    PopoutSkin skin;
    skin.windowFill = SkinFill::Gradient(SkinRgba(0x01020304), SkinRgba(0x05060708));
    // 0.2 has no exact float form. The nearest float, widened to double, prints as
    // 0.20000000298023224, which is the text expected below; 0.5 and 1.0 are exact and stay short.
    skin.padding = 0.2F;
    skin.logo = SkinImage{"logo.png", SkinImageFit::tile, 0.5F, 32, 16};
    // A glow that is set but has no colour differs from an unset glow: it is written as an object
    // whose color is null.
    skin.tileGlow = SkinGlow{std::nullopt, 4};
    skin.pathPoints = {{0.5F, 1.0F}};
    skin.Channel(SkinChannel::gpu).gauge = SkinGauge{};
    const std::vector<JsonMember> members = WrittenMembers(skin);
    EXPECT_EQ(Member(members, "windowFill"),
              ParseJson(R"([{"r":1,"g":2,"b":3,"a":4},{"r":5,"g":6,"b":7,"a":8}])").value);
    EXPECT_EQ(*Member(members, "padding").AsNumber(), "0.20000000298023224");
    EXPECT_EQ(
        Member(members, "logo"),
        ParseJson(R"({"file":"logo.png","fit":3,"opacity":0.5,"width":32,"height":16})").value);
    EXPECT_EQ(Member(members, "tileGlow"), ParseJson(R"({"color":null,"radius":4})").value);
    EXPECT_EQ(Member(members, "pathPoints"), ParseJson(R"([{"x":0.5,"y":1}])").value);
    const auto& gpu = *Member(members, "channels").AsArray()->at(2).AsObject();
    // The channel's gauge and the skin's own gauge were both left at their defaults, so the two
    // must be written as the same JSON.
    EXPECT_EQ(Member(gpu, "gauge"), Member(members, "gauge"));
}

TEST(PopoutSkinWriterTest, WrittenTextIsNotASkinDocument) {
    // It has no "format" member, so the reader refuses it.
    const PopoutSkinLoadResult result =
        LoadPopoutSkinDocument(WritePopoutSkinJson(PopoutSkin{}), true);
    EXPECT_EQ(result.status, PopoutSkinLoadStatus::invalid);
    EXPECT_FALSE(result.format.has_value());
}

}  // namespace
}  // namespace kavo::core
