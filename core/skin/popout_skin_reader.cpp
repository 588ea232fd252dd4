/*
 * Turns a JSON skin document into a PopoutSkin. LoadPopoutSkinDocument checks the size, parses the
 * text and checks the format number, then hands the root to ParsePopoutSkin, which requires a
 * valid id and name and passes a default skin through one reader per section. Each section reader
 * overwrites its own fields, and a bad optional value never fails the document: it is skipped,
 * clamped or replaced by a fallback. The picturesAllowed flag travels down to each place that
 * accepts a file name. Several word lists share their order with enums, because a found position
 * is cast to the enum value.
 */
#include "core/skin/popout_skin_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/json/json_reader.h"
#include "core/text/ascii.h"

namespace kavo::core {

namespace {

using SkinMembers = std::vector<JsonMember>;

// Counts accepted points, not array elements; whatever follows the 64th accepted point is ignored.
constexpr std::size_t kMaxPathPoints = 64;

// Index of the word that equals `text` ignoring ASCII case, or nothing.
template <std::size_t N>
std::optional<std::size_t> FindWordIgnoringCase(std::string_view text,
                                                const std::array<std::string_view, N>& words) {
    // Several callers cast the returned index to an enum, so the order of their word lists is part
    // of the result.
    for (std::size_t index = 0; index < N; ++index) {
        if (EqualsIgnoringAsciiCase(text, words[index])) return index;
    }
    return std::nullopt;
}

// The longest prefix of at most `limit` bytes that does not stop inside a UTF-8 sequence.
std::string CutUtf8(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    // Steps back while the first byte to be dropped is a continuation byte (10xxxxxx). With a
    // limit of 32 and a two-byte character at bytes 31 and 32, byte 32 is a continuation, so the
    // cut moves to 31 and the whole character goes. Reading text[length] is in range because the
    // text is longer than the limit here.
    std::size_t length = limit;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    return std::string(text.substr(0, length));
}

const JsonValue* MemberOf(const SkinMembers& members, std::string_view key) {
    return JsonValue::FindMember(members, key);
}

// Null covers both a missing key and a value of another type, so callers treat a section such as
// "metrics": 5 as if it were not there.
const SkinMembers* FindObject(const SkinMembers& members, std::string_view key) {
    const JsonValue* value = MemberOf(members, key);
    return value != nullptr ? value->AsObject() : nullptr;
}

const std::string* FindString(const SkinMembers& members, std::string_view key) {
    const JsonValue* value = MemberOf(members, key);
    return value != nullptr ? value->AsString() : nullptr;
}

std::optional<double> FindNumber(const SkinMembers& members, std::string_view key) {
    return JsonNumberOf(MemberOf(members, key));
}

// Clamping happens in double before the conversion, so a number such as 1e300 becomes the upper
// bound instead of overflowing the float.
float ClampToFloat(double value, double low, double high) {
    return static_cast<float>(std::clamp(value, low, high));
}

// Leaves the field alone when the key is missing or not a number, so the value already in the
// field acts as the fallback. Callers that want another fallback set it first.
void ReadNumber(const SkinMembers& members, std::string_view key, double low, double high,
                float& field) {
    if (const auto number = FindNumber(members, key)) field = ClampToFloat(*number, low, high);
}

// Rounded half away from zero; a number outside the signed 32-bit range counts as missing.
std::optional<std::int32_t> IntegerOf(const JsonValue* value, std::int32_t low, std::int32_t high) {
    // The 32-bit check comes before the clamp, so the two kinds of excess differ. With a range of
    // 3 to 24, 100 becomes 24 and 2.5 rounds to 3, but 1e10 gives nothing and the caller's
    // fallback applies.
    const auto number = JsonNumberOf(value);
    if (!number || *number < -2147483648.0 || *number > 2147483647.0) return std::nullopt;
    return static_cast<std::int32_t>(
        std::clamp(std::round(*number), static_cast<double>(low), static_cast<double>(high)));
}

void ReadInteger(const SkinMembers& members, std::string_view key, std::int32_t low,
                 std::int32_t high, std::int32_t& field) {
    if (const auto number = IntegerOf(MemberOf(members, key), low, high)) field = *number;
}

// Accepts JSON booleans only; a number or a string such as "true" leaves the field unchanged.
void ReadFlag(const SkinMembers& members, std::string_view key, bool& field) {
    const JsonValue* value = MemberOf(members, key);
    if (const bool* flag = value != nullptr ? value->AsBool() : nullptr) field = *flag;
}

std::optional<SkinColor> ParseColorText(std::string_view text) {
    // Fully transparent black is a real colour, distinct from the empty result that means the text
    // is not a colour.
    if (EqualsIgnoringAsciiCase(text, "clear")) return SkinColor{0, 0, 0, 0};
    if (text.empty() || text.front() != '#') return std::nullopt;
    const std::string_view digitsText = text.substr(1);
    const std::size_t count = digitsText.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
    // All digits are checked before any are combined, so one bad character rejects the whole text.
    std::array<int, 8> digits{};
    for (std::size_t index = 0; index < count; ++index) {
        digits[index] = HexDigitValue(digitsText[index]);
        if (digits[index] < 0) return std::nullopt;
    }
    // Short forms double every digit: "#1AF" is "#11AAFF".
    const bool shortForm = count <= 4;
    // Three components leave the alpha at its preset 255; "#RGBA" and "#RRGGBBAA" supply a fourth
    // and replace it.
    const std::size_t components = shortForm ? count : count / 2;
    std::array<std::uint8_t, 4> rgba = {0, 0, 0, 255};
    for (std::size_t index = 0; index < components; ++index) {
        // In the long form, component i uses digits 2i and 2i + 1. For "#30E16780" the alpha comes
        // from digits 6 and 7, which gives 8 * 16 + 0 = 128.
        const int high = shortForm ? digits[index] : digits[2 * index];
        const int low = shortForm ? digits[index] : digits[2 * index + 1];
        rgba[index] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return SkinColor{rgba[0], rgba[1], rgba[2], rgba[3]};
}

std::optional<SkinColor> ColorOf(const JsonValue* value) {
    const std::string* text = value != nullptr ? value->AsString() : nullptr;
    return text != nullptr ? ParseColorText(*text) : std::nullopt;
}

// Unlike ReadOptionalColor, a present value that is not a colour leaves the field as it was, since
// the field has no empty state.
void ReadColor(const SkinMembers& members, std::string_view key, SkinColor& field) {
    if (const auto color = ColorOf(MemberOf(members, key))) field = *color;
}

// Present key: "none" or anything that is not a colour clears the field.
void ReadOptionalColor(const SkinMembers& members, std::string_view key,
                       std::optional<SkinColor>& field) {
    if (const JsonValue* value = MemberOf(members, key)) field = ColorOf(value);
}

// Accepts a colour string or an object with a "gradient" array. The first two readable stops make
// the gradient and the rest are ignored: ["#000", "oops", "#FFF", "#F00"] runs from black to
// white. A single readable stop gives a solid fill, and none gives nothing.
std::optional<SkinFill> FillOf(const JsonValue* value) {
    if (value == nullptr) return std::nullopt;
    if (const auto color = ColorOf(value)) return SkinFill::Solid(*color);
    const SkinMembers* object = value->AsObject();
    const JsonValue* gradient = object != nullptr ? MemberOf(*object, "gradient") : nullptr;
    const std::vector<JsonValue>* stops = gradient != nullptr ? gradient->AsArray() : nullptr;
    if (stops == nullptr) return std::nullopt;
    std::optional<SkinColor> first;
    for (const JsonValue& stop : *stops) {
        const auto color = ColorOf(&stop);
        if (!color) continue;
        if (!first) {
            first = color;
        } else {
            return SkinFill::Gradient(*first, *color);
        }
    }
    if (first) return SkinFill::Solid(*first);
    return std::nullopt;
}

void ReadFill(const SkinMembers& members, std::string_view key, SkinFill& field) {
    if (const auto fill = FillOf(MemberOf(members, key))) field = *fill;
}

constexpr double kMaxInset = 240.0;

// Set whenever the key is present: a number for every side, an object side by side, and
// anything else all zero.
void ReadInsets(const SkinMembers& members, std::string_view key, SkinInsets& field) {
    const JsonValue* value = MemberOf(members, key);
    if (value == nullptr) return;
    // Clearing first makes sides that the object leaves out 0 instead of keeping their earlier
    // values: {"top": 300} gives a top of 240 and zeros elsewhere.
    field = SkinInsets{};
    if (const auto number = JsonNumberOf(value)) {
        const float side = ClampToFloat(*number, 0.0, kMaxInset);
        field = SkinInsets{side, side, side, side};
    } else if (const SkinMembers* sides = value->AsObject()) {
        ReadNumber(*sides, "top", 0.0, kMaxInset, field.top);
        ReadNumber(*sides, "bottom", 0.0, kMaxInset, field.bottom);
        ReadNumber(*sides, "leading", 0.0, kMaxInset, field.leading);
        ReadNumber(*sides, "trailing", 0.0, kMaxInset, field.trailing);
    }
}

// Listed in the order of SkinFontWeight, because ApplyFont casts the position to that type.
constexpr std::array<std::string_view, 9> kWeightWords = {
    "ultralight", "thin", "light", "regular", "medium", "semibold", "bold", "heavy", "black"};

// Changes only the keys that are present, so a document can alter the size and keep the default
// weight. A weight or design string that is not recognised does not keep the old value: it sets
// regular or standard.
void ApplyFont(const SkinMembers& object, SkinFont& font) {
    ReadNumber(object, "size", 6.0, 24.0, font.size);
    if (const std::string* weight = FindString(object, "weight")) {
        const auto index = FindWordIgnoringCase(*weight, kWeightWords);
        font.weight = index ? static_cast<SkinFontWeight>(*index) : SkinFontWeight::regular;
    }
    if (const std::string* design = FindString(object, "design")) {
        if (EqualsIgnoringAsciiCase(*design, "monospaced") ||
            EqualsIgnoringAsciiCase(*design, "mono")) {
            font.design = SkinFontDesign::monospaced;
        } else if (EqualsIgnoringAsciiCase(*design, "rounded")) {
            font.design = SkinFontDesign::rounded;
        } else if (EqualsIgnoringAsciiCase(*design, "serif")) {
            font.design = SkinFontDesign::serif;
        } else {
            font.design = SkinFontDesign::standard;
        }
    }
}

void ReadFont(const SkinMembers& members, std::string_view key, SkinFont& font) {
    if (const SkinMembers* object = FindObject(members, key)) ApplyFont(*object, font);
}

// Listed in the order of SkinImageFit, with the fallback "fill" at position 0.
constexpr std::array<std::string_view, 4> kFitWords = {"fill", "fit", "stretch", "tile"};

// A reference is usable only beside a folder and with a portable "file" name.
std::optional<SkinImage> PictureOf(const JsonValue* value, bool picturesAllowed, bool withSize) {
    const SkinMembers* object = value != nullptr ? value->AsObject() : nullptr;
    // When pictures are not allowed, each reference reads as absent, so the rest of the skin still
    // loads without its images.
    if (!picturesAllowed || object == nullptr) return std::nullopt;
    const std::string* file = FindString(*object, "file");
    if (file == nullptr || !IsPortableFileName(*file)) return std::nullopt;
    SkinImage picture;
    picture.file = *file;
    if (const std::string* fit = FindString(*object, "fit")) {
        // An unknown fit word gives index 0, which is fill; a missing one keeps the same value
        // from the default picture.
        picture.fit = static_cast<SkinImageFit>(FindWordIgnoringCase(*fit, kFitWords).value_or(0));
    }
    ReadNumber(*object, "opacity", 0.0, 1.0, picture.opacity);
    // Only the header logo asks for a size. Window and header art skip these keys and keep the
    // default width and height.
    if (withSize) {
        ReadNumber(*object, "width", 8.0, 96.0, picture.width);
        ReadNumber(*object, "height", 8.0, 24.0, picture.height);
    }
    return picture;
}

// Keeps the document's order, drops unknown words and repeats, and matches case exactly: ["gpu",
// "power", "gpu", "cpu"] gives gpu, then cpu. A list with no usable word leaves the default
// quadrants in place.
void ReadQuadrants(const SkinMembers& root, PopoutSkin& skin) {
    const JsonValue* value = MemberOf(root, "quadrants");
    const std::vector<JsonValue>* elements = value != nullptr ? value->AsArray() : nullptr;
    if (elements == nullptr) return;
    std::vector<SkinChannel> quadrants;
    for (const JsonValue& element : *elements) {
        const std::string* word = element.AsString();
        if (word == nullptr) continue;
        // The search ends after the quadrant channels, so "power" and "alert" are not found
        // although they are channel names. The found position is the SkinChannel value.
        const auto found = std::find(kSkinChannelNames.begin(),
                                     kSkinChannelNames.begin() + kSkinQuadrantChannelCount, *word);
        if (found == kSkinChannelNames.begin() + kSkinQuadrantChannelCount) continue;
        const auto channel = static_cast<SkinChannel>(found - kSkinChannelNames.begin());
        if (std::find(quadrants.begin(), quadrants.end(), channel) == quadrants.end()) {
            quadrants.push_back(channel);
        }
    }
    if (!quadrants.empty()) skin.quadrants = std::move(quadrants);
}

// Ties a document key to a skin field and its permitted range, so one loop can read the whole
// table through member pointers.
struct NumberField {
    std::string_view key;
    float PopoutSkin::*field;
    double low;
    double high;
};

// The array size must equal the number of rows. Extra rows do not compile, but missing ones would
// leave entries with a null member pointer that ReadMetrics would go on to use; the font and ink
// tables work the same way.
constexpr std::array<NumberField, 9> kMetricFields = {{
    {"cornerRadius", &PopoutSkin::cornerRadius, 0, 40},
    {"borderWidth", &PopoutSkin::borderWidth, 0, 3},
    {"padding", &PopoutSkin::padding, 0, 24},
    {"headerBottomPadding", &PopoutSkin::headerBottomPadding, 0, 24},
    {"headerGap", &PopoutSkin::headerGap, 0, 24},
    {"sectionSpacing", &PopoutSkin::sectionSpacing, 0, 24},
    {"tileCornerRadius", &PopoutSkin::tileCornerRadius, 0, 24},
    {"tileStrokeWidth", &PopoutSkin::tileStrokeWidth, 0, 3},
    {"badgeCornerRadius", &PopoutSkin::badgeCornerRadius, 0, 12},
}};

void ReadMetrics(const SkinMembers& root, PopoutSkin& skin) {
    const SkinMembers* metrics = FindObject(root, "metrics");
    if (metrics == nullptr) return;
    for (const NumberField& entry : kMetricFields) {
        ReadNumber(*metrics, entry.key, entry.low, entry.high, skin.*entry.field);
    }
    ReadInsets(*metrics, "frameInset", skin.frameInset);
}

// "rectangle" needs no row: that word, an unknown word and a missing kind all reach the final
// return.
SkinShape ShapeOf(const std::string* kind) {
    struct Word {
        std::string_view word;
        SkinShape shape;
    };
    static constexpr std::array<Word, 8> kWords = {{
        {"circle", SkinShape::circle},
        {"oval", SkinShape::oval},
        {"ellipse", SkinShape::oval},
        {"capsule", SkinShape::capsule},
        {"pill", SkinShape::capsule},
        {"polygon", SkinShape::polygon},
        {"path", SkinShape::path},
        {"mask", SkinShape::mask},
    }};
    if (kind != nullptr) {
        for (const Word& entry : kWords) {
            if (EqualsIgnoringAsciiCase(*kind, entry.word)) return entry.shape;
        }
    }
    return SkinShape::rectangle;
}

// An array that is present replaces the points even if no element is usable, which leaves the list
// empty.
void ReadPathPoints(const SkinMembers& shape, PopoutSkin& skin) {
    const JsonValue* value = MemberOf(shape, "points");
    const std::vector<JsonValue>* elements = value != nullptr ? value->AsArray() : nullptr;
    if (elements == nullptr) return;
    std::vector<SkinPathPoint> points;
    for (const JsonValue& element : *elements) {
        if (points.size() == kMaxPathPoints) break;
        const std::vector<JsonValue>* pair = element.AsArray();
        // Numbers after the second are ignored and elements with fewer than two are skipped.
        // Coordinates outside the box are pulled to its edge, so [0.5, 1.7] becomes (0.5, 1.0).
        if (pair == nullptr || pair->size() < 2) continue;
        const auto x = JsonNumberOf(&(*pair)[0]);
        const auto y = JsonNumberOf(&(*pair)[1]);
        if (!x || !y) continue;
        points.push_back(SkinPathPoint{ClampToFloat(*x, 0.0, 1.0), ClampToFloat(*y, 0.0, 1.0)});
    }
    skin.pathPoints = std::move(points);
}

void ReadShape(const SkinMembers& root, bool picturesAllowed, PopoutSkin& skin) {
    const SkinMembers* shape = FindObject(root, "shape");
    if (shape == nullptr) return;
    // Once a "shape" object exists, kind, sides and rotation are all assigned, with rectangle, 6
    // and 0 for missing values. A rotation of 270 is stored as -90, since 270 is nearer to 360
    // than to 0.
    skin.shape = ShapeOf(FindString(*shape, "kind"));
    skin.polygonSides = IntegerOf(MemberOf(*shape, "sides"), 3, 24).value_or(6);
    // The IEEE remainder brings any angle into [-180, 180].
    skin.polygonRotation =
        static_cast<float>(std::remainder(FindNumber(*shape, "rotation").value_or(0.0), 360.0));
    ReadPathPoints(*shape, skin);
    if (picturesAllowed) {
        const std::string* file = FindString(*shape, "file");
        // The mask is stored whatever the kind says, and it takes only the file name; fit and
        // opacity keep their defaults.
        if (file != nullptr && IsPortableFileName(*file)) skin.shapeMask = SkinImage{*file};
    }
}

void ReadHeader(const SkinMembers& root, bool picturesAllowed, PopoutSkin& skin) {
    const SkinMembers* header = FindObject(root, "header");
    if (header == nullptr) return;
    if (const std::string* title = FindString(*header, "title")) {
        skin.titleText = CutUtf8(*title, 32);
    }
    // The document's flag is the inverse of showsTitle, so it goes through a local that starts
    // false. A missing or false flag leaves the title showing.
    bool hideTitle = false;
    ReadFlag(*header, "hideTitle", hideTitle);
    if (hideTitle) skin.showsTitle = false;
    skin.logo = PictureOf(MemberOf(*header, "logo"), picturesAllowed, true);
}

void ReadSurfaces(const SkinMembers& root, bool picturesAllowed, PopoutSkin& skin) {
    const SkinMembers* surfaces = FindObject(root, "surfaces");
    if (surfaces == nullptr) return;
    ReadFill(*surfaces, "window", skin.windowFill);
    ReadColor(*surfaces, "windowStroke", skin.windowStroke);
    ReadFill(*surfaces, "header", skin.headerFill);
    ReadOptionalColor(*surfaces, "headerRule", skin.headerRule);
    ReadFill(*surfaces, "tile", skin.tileFill);
    ReadColor(*surfaces, "tileStroke", skin.tileStroke);
    // An unreadable gloss leaves the field as it was, unlike headerRule, where any present value
    // that is not a colour clears it.
    if (const auto gloss = FillOf(MemberOf(*surfaces, "tileGloss"))) skin.tileGloss = gloss;
    ReadColor(*surfaces, "badgeStroke", skin.badgeStroke);
    // Art is assigned without a check, so a missing or refused picture leaves the field empty.
    skin.windowArt = PictureOf(MemberOf(*surfaces, "windowImage"), picturesAllowed, false);
    skin.headerArt = PictureOf(MemberOf(*surfaces, "headerImage"), picturesAllowed, false);
}

// Ties a key in "typography" to a font of the skin; ReadTypography applies each row through the
// member pointer.
struct FontField {
    std::string_view key;
    SkinFont PopoutSkin::*field;
};

constexpr std::array<FontField, 7> kFontFields = {{
    {"title", &PopoutSkin::titleFont},
    {"heading", &PopoutSkin::headingFont},
    {"label", &PopoutSkin::labelFont},
    {"value", &PopoutSkin::valueFont},
    {"row", &PopoutSkin::rowFont},
    {"rowValue", &PopoutSkin::rowValueFont},
    {"auxLine", &PopoutSkin::auxLineFont},
}};

void ReadTypography(const SkinMembers& root, PopoutSkin& skin) {
    const SkinMembers* typography = FindObject(root, "typography");
    if (typography == nullptr) return;
    for (const FontField& entry : kFontFields) ReadFont(*typography, entry.key, skin.*entry.field);
    // The reset makes 0 the result whenever "typography" lacks a usable tracking number. Negative
    // values down to -2 are permitted.
    skin.titleTracking = 0.0F;
    ReadNumber(*typography, "titleTracking", -2.0, 6.0, skin.titleTracking);
}

struct ColorField {
    std::string_view key;
    SkinColor PopoutSkin::*field;
};

// "badge" here sets the badge's tint; its stroke colour is read from "surfaces".
constexpr std::array<ColorField, 6> kInkFields = {{
    {"title", &PopoutSkin::titleColor},
    {"primary", &PopoutSkin::primaryText},
    {"secondary", &PopoutSkin::secondaryText},
    {"control", &PopoutSkin::controlTint},
    {"badge", &PopoutSkin::badgeTint},
    {"grip", &PopoutSkin::gripColor},
}};

void ReadInk(const SkinMembers& root, PopoutSkin& skin) {
    const SkinMembers* ink = FindObject(root, "ink");
    if (ink == nullptr) return;
    for (const ColorField& entry : kInkFields) ReadColor(*ink, entry.key, skin.*entry.field);
    ReadOptionalColor(*ink, "rule", skin.ruleColor);
}

constexpr double kMaxGlowRadius = 24.0;

// A missing radius counts as 6 and a larger one than the limit is lowered to 24, while zero or
// less means no glow. An empty object therefore gives a glow of radius 6 with no colour.
std::optional<SkinGlow> GlowOf(const SkinMembers* entry) {
    if (entry == nullptr) return std::nullopt;
    const double radius = std::min(FindNumber(*entry, "radius").value_or(6.0), kMaxGlowRadius);
    // The test runs after the upper limit is applied, so only the lower end can turn a glow off
    // here.
    if (!(radius > 0.0)) return std::nullopt;
    SkinGlow glow;
    glow.radius = static_cast<float>(radius);
    // A positive radius too small for a float would become 0: no glow either.
    if (!(glow.radius > 0.0F)) return std::nullopt;
    glow.color = ColorOf(MemberOf(*entry, "color"));
    return glow;
}

void ReadGlow(const SkinMembers& root, PopoutSkin& skin) {
    const SkinMembers* glow = FindObject(root, "glow");
    if (glow == nullptr) return;
    // Once "glow" exists, all three glows are assigned, and an entry that is missing or not an
    // object leaves its glow empty.
    skin.windowGlow = GlowOf(FindObject(*glow, "window"));
    skin.tileGlow = GlowOf(FindObject(*glow, "tile"));
    skin.textGlow = GlowOf(FindObject(*glow, "text"));
}

// Missing numbers take the base value, brought into the same range.
SkinGauge GaugeOver(const SkinMembers& object, const SkinGauge& base) {
    // Starting from a copy lets colours, the value font and the glass flag fall through from the
    // base when the object does not give them.
    SkinGauge gauge = base;
    ReadColor(object, "face", gauge.face);
    ReadColor(object, "faceEdge", gauge.faceEdge);
    ReadColor(object, "bezel", gauge.bezel);
    ReadColor(object, "majorTick", gauge.majorTick);
    ReadColor(object, "minorTick", gauge.minorTick);
    ReadColor(object, "track", gauge.track);
    ReadColor(object, "cap", gauge.cap);
    // Only a readable colour replaces these optional fields. "none" therefore cannot remove an
    // arc, needle or text colour that the base already has, in contrast to ReadOptionalColor.
    for (auto [key, field] :
         {std::pair{"arc", &SkinGauge::arc}, std::pair{"needle", &SkinGauge::needle},
          std::pair{"text", &SkinGauge::text}}) {
        if (const auto color = ColorOf(MemberOf(object, key))) gauge.*field = color;
    }
    gauge.bezelWidth =
        ClampToFloat(FindNumber(object, "bezelWidth").value_or(base.bezelWidth), 0, 6);
    gauge.trackWidth =
        ClampToFloat(FindNumber(object, "trackWidth").value_or(base.trackWidth), 0, 8);
    gauge.arcWidth = ClampToFloat(FindNumber(object, "arcWidth").value_or(base.arcWidth), 0, 8);
    // The base value is clamped first because ReadInteger leaves the field untouched when the key
    // is missing, and the result has to be in range in that case too.
    gauge.majorTicks = std::clamp(base.majorTicks, 2, 13);
    ReadInteger(object, "majorTicks", 2, 13, gauge.majorTicks);
    gauge.minorPerMajor = std::clamp(base.minorPerMajor, 1, 10);
    ReadInteger(object, "minorPerMajor", 1, 10, gauge.minorPerMajor);
    ReadFont(object, "value", gauge.valueFont);
    ReadFlag(object, "glass", gauge.glass);
    gauge.startAngle =
        ClampToFloat(FindNumber(object, "startAngle").value_or(base.startAngle), -360, 360);
    gauge.sweepAngle =
        ClampToFloat(FindNumber(object, "sweepAngle").value_or(base.sweepAngle), 90, 330);
    return gauge;
}

// Walks the document's own members, so unknown names and entries that are not objects are passed
// over. Names must match in exact case, and channels that are not mentioned keep their default
// colours.
void ReadChannels(const SkinMembers& channels, PopoutSkin& skin) {
    for (const JsonMember& member : channels) {
        const auto found =
            std::find(kSkinChannelNames.begin(), kSkinChannelNames.end(), member.key);
        const SkinMembers* entry = member.value.AsObject();
        if (found == kSkinChannelNames.end() || entry == nullptr) continue;
        SkinChannelColors& colors = skin.channels[found - kSkinChannelNames.begin()];
        if (const auto accent = ColorOf(MemberOf(*entry, "accent"))) {
            colors.accent = *accent;
            // Without a readable "lit", both meter colours follow the accent: "#FF0000" alone
            // gives lit FF0000FF and unlit FF00001F, the same red at alpha 31 of 255. With a
            // "lit", the unlit colour stays at its default unless the entry also gives one.
            if (!ColorOf(MemberOf(*entry, "lit"))) {
                colors.lit = *accent;
                colors.unlit = SkinColor{accent->r, accent->g, accent->b, 0x1F};
            }
        }
        // Explicit colours are read after the derived ones, so an "unlit" in the document wins
        // over the faint accent.
        ReadColor(*entry, "lit", colors.lit);
        ReadColor(*entry, "unlit", colors.unlit);
        if (const SkinMembers* gauge = FindObject(*entry, "gauge")) {
            // The channel stores a complete gauge, not a difference: values that its object lacks
            // are copied from the skin-wide gauge at this moment, and later changes to that gauge
            // do not reach it.
            colors.gauge = GaugeOver(*gauge, skin.gauge);
        }
    }
}

// The match is case-sensitive, so "Gauge" falls back to bars just as a missing word does. The word
// order follows SkinMeterStyle.
SkinMeterStyle MeterStyleOf(const std::string* word) {
    static constexpr std::array<std::string_view, 5> kStyleWords = {"bars", "gauge", "rows",
                                                                    "graph", "vertical"};
    if (word != nullptr) {
        const auto found = std::find(kStyleWords.begin(), kStyleWords.end(), *word);
        if (found != kStyleWords.end())
            return static_cast<SkinMeterStyle>(found - kStyleWords.begin());
    }
    return SkinMeterStyle::bars;
}

void ReadMeters(const SkinMembers& root, PopoutSkin& skin) {
    const SkinMembers* meters = FindObject(root, "meters");
    if (meters == nullptr) return;
    // The style is assigned whenever "meters" exists, whereas the numbers and flags below keep
    // their earlier values if their keys are missing.
    skin.meterStyle = MeterStyleOf(FindString(*meters, "style"));
    ReadInteger(*meters, "columns", 1, 2, skin.meterColumns);
    ReadFlag(*meters, "auxiliary", skin.showsAuxiliaryRow);
    ReadFlag(*meters, "positionalPalette", skin.meterUsesPositionalPalette);
    ReadFlag(*meters, "flat", skin.meterIsFlat);
    ReadInteger(*meters, "split", 1, 8, skin.meterSplit);
    ReadInsets(*meters, "inset", skin.meterInset);
    ReadOptionalColor(*meters, "ground", skin.meterGround);
    if (const SkinMembers* graph = FindObject(*meters, "graph")) {
        ReadFlag(*graph, "showsGrid", skin.graphShowsGrid);
        ReadNumber(*graph, "height", 16.0, 120.0, skin.graphHeight);
    }
    if (const SkinMembers* gauge = FindObject(*meters, "gauge")) {
        // GaugeOver works on its own copy, so the same gauge can be both the base and the target.
        skin.gauge = GaugeOver(*gauge, skin.gauge);
    }
    if (const SkinMembers* channels = FindObject(*meters, "channels"))
        ReadChannels(*channels, skin);
}

// The ranges are spelled out for ASCII, so the result does not depend on the locale, and bytes of
// non-ASCII characters are refused.
bool IsIdentifierByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_';
}

// The limit is in bytes, which equals characters here because only ASCII passes. Spaces and path
// separators are not identifier bytes.
bool IsValidId(std::string_view id) {
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), IsIdentifierByte);
}

// Recognises the names that Windows reserves for devices, in any case. The caller passes the part
// of the file name before the first dot.
bool IsDeviceName(std::string_view stem) {
    static constexpr std::array<std::string_view, 6> kNames = {"con", "prn",    "aux",
                                                               "nul", "conin$", "conout$"};
    if (FindWordIgnoringCase(stem, kNames)) return true;
    // COM1 to COM9 and LPT1 to LPT9; COM10 is an ordinary name.
    return stem.size() == 4 &&
           (EqualsIgnoringAsciiCase(stem.substr(0, 3), "com") ||
            EqualsIgnoringAsciiCase(stem.substr(0, 3), "lpt")) &&
           stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

// Accepts 1 to 128 bytes that can serve as a plain file name on common systems. Refusing a leading
// dot rules out "." and "..", and refusing a trailing dot or space matters because Windows drops
// them and would open a different name.
bool IsPortableFileName(std::string_view name) {
    if (name.empty() || name.size() > 128) return false;
    if (name.front() == '.' || name.back() == '.' || name.back() == ' ') return false;
    constexpr std::string_view kReserved = "\"*/:<>?\\|";
    for (const char c : name) {
        // The cast keeps non-ASCII names usable: where char is signed, the UTF-8 byte 0xC3 would
        // be -61 and would fail the test for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127 || kReserved.find(c) != std::string_view::npos) return false;
    }
    // Windows reserves a device name even with an extension, so only the stem counts: "nul.png" is
    // refused. Without a dot, find returns npos and substr takes the whole name.
    return !IsDeviceName(name.substr(0, name.find('.')));
}

std::optional<PopoutSkin> ParsePopoutSkin(const JsonValue& root, bool picturesAllowed) {
    const SkinMembers* members = root.AsObject();
    if (members == nullptr) return std::nullopt;
    const std::string* id = FindString(*members, "id");
    const std::string* name = FindString(*members, "name");
    // These two members are the only ones that can fail the document. An overlong name is refused
    // here, while author, description and symbol are shortened instead. Lengths are in bytes.
    if (id == nullptr || name == nullptr || !IsValidId(*id) || name->empty() || name->size() > 64) {
        return std::nullopt;
    }
    // Starts as the built-in skin, so whatever the readers below do not touch keeps the built-in
    // look.
    PopoutSkin skin;
    skin.id = *id;
    skin.name = *name;
    if (const std::string* author = FindString(*members, "author")) {
        skin.author = CutUtf8(*author, 64);
    }
    const std::string* description = FindString(*members, "description");
    // Falls back to the skin's own name, since the default summary describes the built-in skin.
    skin.summary = description != nullptr ? CutUtf8(*description, 200) : skin.name;
    const std::string* symbol = FindString(*members, "symbol");
    skin.symbol = symbol != nullptr ? CutUtf8(*symbol, 128) : std::string("paintbrush");
    // The section readers write separate fields, so their order among themselves does not affect
    // the result; the order that matters lies inside ReadMeters.
    ReadQuadrants(*members, skin);
    ReadMetrics(*members, skin);
    ReadShape(*members, picturesAllowed, skin);
    ReadHeader(*members, picturesAllowed, skin);
    ReadSurfaces(*members, picturesAllowed, skin);
    ReadTypography(*members, skin);
    ReadInk(*members, skin);
    ReadGlow(*members, skin);
    // Channel gauges are read over the skin-wide gauge, so "meters" reads it first.
    ReadMeters(*members, skin);
    return skin;
}

PopoutSkinLoadResult LoadPopoutSkinDocument(std::string_view document, bool picturesAllowed) {
    PopoutSkinLoadResult result;
    // The size is checked before parsing, so an oversized document costs no parsing work. It
    // returns with the status that a new result starts with.
    if (document.size() > kPopoutSkinDocumentMaxBytes) return result;
    const JsonParseResult parsed = ParseJson(document);
    // Text that does not parse and a root that is not an object are reported alike.
    if (!parsed.value || parsed.value->AsObject() == nullptr) {
        result.status = PopoutSkinLoadStatus::unreadable;
        return result;
    }
    const auto format = JsonNumberOf(MemberOf(*parsed.value->AsObject(), "format"));
    // The number must be whole and within 32 bits before the cast below, because converting an
    // out-of-range double to an integer is undefined. 1.0 passes as 1, while 1.5 returns before
    // the format is recorded.
    if (!format || *format != std::trunc(*format) || *format < -2147483648.0 ||
        *format > 2147483647.0) {
        return result;
    }
    result.format = static_cast<std::int32_t>(*format);
    // The format is stored before this test, so a caller that gets otherFormat can still see which
    // number the document carried.
    if (*result.format != 1) {
        result.status = PopoutSkinLoadStatus::otherFormat;
        return result;
    }
    // If the id or name is unusable, the skin stays empty and the status keeps its initial value,
    // though the format is already set to 1.
    result.skin = ParsePopoutSkin(*parsed.value, picturesAllowed);
    if (result.skin) result.status = PopoutSkinLoadStatus::loaded;
    return result;
}

}  // namespace kavo::core
