/*
 * Turns a skin description into one compact JSON object in a single pass. A small wrapper owns the
 * JSON writer and adds a helper for each compound value, and the function at the end calls those
 * helpers field by field in a fixed order. The wrapper and the raw writer reference write into the
 * same output, so every key must be followed at once by exactly one value, and each object or
 * array opened must be closed before the text is taken.
 */
#include "core/skin/popout_skin_writer.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/json/json_object_array.h"
#include "core/json/json_writer.h"

namespace kavo::core {

namespace {

// Asked of the JSON writer once, in the wrapper's constructor, before anything is written.
constexpr std::size_t kReservedBytes = 8192;

// Enums go out as their underlying numbers, not as names, so renumbering an enumerator changes the
// output for skins that use it.
template <typename Enum>
std::int64_t EnumNumber(Enum value) {
    return static_cast<std::int64_t>(value);
}

// Holds no state besides the JSON writer. Helpers that take a key write a whole member; those
// without one write just a value, for use inside an array or after a key already written.
class SkinJsonWriter {
  public:
    SkinJsonWriter() { writer_.Reserve(kReservedBytes); }

    // Call this last, once the root object is closed.
    std::string Finish() { return writer_.Finish(); }

    // The same writer the helpers use, not a copy, so calls through either one land at the current
    // position. The reference is good only while this object lives.
    JsonWriter& Raw() { return writer_; }

    void Key(std::string_view key) { writer_.Key(key); }

    // The key, then null for an empty value or what `write` makes of it.
    template <typename Value, typename Write>
    void Nullable(std::string_view key, const std::optional<Value>& value, Write&& write) {
        // The key is written in both cases, so an empty value shows up as null and not as a
        // missing member. `write` must produce exactly one value and no key of its own.
        writer_.Key(key);
        if (value) {
            write(*value);
        } else {
            writer_.Null();
        }
    }

    void String(std::string_view key, std::string_view value) { writer_.StringMember(key, value); }
    void Int(std::string_view key, std::int64_t value) { writer_.IntMember(key, value); }
    // A float widens to double exactly, so the writer gets the float's own value: 0.1f is passed
    // on as about 0.10000000149, not as 0.1.
    void Number(std::string_view key, float value) { writer_.DoubleMember(key, value); }
    void Bool(std::string_view key, bool value) { writer_.BoolMember(key, value); }

    // Value only, with no key: fills put it straight into an array, and the keyed overloads call
    // it after writing their key.
    void Color(const SkinColor& color) {
        writer_.BeginObject();
        writer_.UIntMember("r", color.r);
        writer_.UIntMember("g", color.g);
        writer_.UIntMember("b", color.b);
        writer_.UIntMember("a", color.a);
        writer_.EndObject();
    }
    void Color(std::string_view key, const SkinColor& color) {
        writer_.Key(key);
        Color(color);
    }
    // The lambda calls the overload without a key because Nullable has already written it; the
    // keyed one would put a second key where the value belongs.
    void Color(std::string_view key, const std::optional<SkinColor>& color) {
        Nullable(key, color, [this](const SkinColor& value) { Color(value); });
    }

    // An absent picture is a single null, never an object with empty members. Width and height are
    // written whatever the fit is.
    void Picture(std::string_view key, const std::optional<SkinImage>& picture) {
        Nullable(key, picture, [this](const SkinImage& value) {
            writer_.BeginObject();
            String("file", value.file);
            Int("fit", EnumNumber(value.fit));
            Number("opacity", value.opacity);
            Number("width", value.width);
            Number("height", value.height);
            writer_.EndObject();
        });
    }

    void Insets(std::string_view key, const SkinInsets& insets) {
        writer_.Key(key);
        writer_.BeginObject();
        Number("top", insets.top);
        Number("bottom", insets.bottom);
        Number("leading", insets.leading);
        Number("trailing", insets.trailing);
        writer_.EndObject();
    }

    void Font(std::string_view key, const SkinFont& font) {
        writer_.Key(key);
        writer_.BeginObject();
        Number("size", font.size);
        Int("weight", EnumNumber(font.weight));
        Int("design", EnumNumber(font.design));
        writer_.EndObject();
    }

    // The kind is not written; the length of the array shows it. A gradient gives two colours,
    // first then second, and any other kind gives one, in which case whatever `second` holds is
    // left out.
    void Fill(const SkinFill& fill) {
        writer_.BeginArray();
        Color(fill.first);
        if (fill.kind == SkinFillKind::gradient) Color(fill.second);
        writer_.EndArray();
    }
    void Fill(std::string_view key, const SkinFill& fill) {
        writer_.Key(key);
        Fill(fill);
    }
    // An absent fill is null, which keeps it distinct from a present one, whose array holds at
    // least one colour.
    void Fill(std::string_view key, const std::optional<SkinFill>& fill) {
        Nullable(key, fill, [this](const SkinFill& value) { Fill(value); });
    }

    void Glow(std::string_view key, const std::optional<SkinGlow>& glow) {
        Nullable(key, glow, [this](const SkinGlow& value) {
            writer_.BeginObject();
            Color("color", value.color);
            Number("radius", value.radius);
            writer_.EndObject();
        });
    }

    // Value only, since the skin's own gauge and the optional gauge of a channel both use it and
    // each writes the key in its own way. A member added here appears in both places.
    void Gauge(const SkinGauge& gauge) {
        writer_.BeginObject();
        Color("face", gauge.face);
        Color("faceEdge", gauge.faceEdge);
        Color("bezel", gauge.bezel);
        Number("bezelWidth", gauge.bezelWidth);
        Color("majorTick", gauge.majorTick);
        Color("minorTick", gauge.minorTick);
        Int("majorTicks", gauge.majorTicks);
        Int("minorPerMajor", gauge.minorPerMajor);
        Color("track", gauge.track);
        Number("trackWidth", gauge.trackWidth);
        Color("arc", gauge.arc);
        Number("arcWidth", gauge.arcWidth);
        Color("needle", gauge.needle);
        Color("cap", gauge.cap);
        Color("text", gauge.text);
        Font("valueFont", gauge.valueFont);
        Bool("glass", gauge.glass);
        Number("startAngle", gauge.startAngle);
        Number("sweepAngle", gauge.sweepAngle);
        writer_.EndObject();
    }

  private:
    JsonWriter writer_{JsonWriterStyle::compact, false};
};

}  // namespace

// Reads the skin without checking or clamping it, so ranges must already hold when it is called. A
// new field of the description reaches the output only if a line for it is added here.
std::string WritePopoutSkinJson(const PopoutSkin& skin) {
    SkinJsonWriter out;
    JsonWriter& raw = out.Raw();
    raw.BeginObject();
    out.String("id", skin.id);
    out.String("name", skin.name);
    out.String("author", skin.author);
    out.String("summary", skin.summary);
    out.String("symbol", skin.symbol);
    out.Int("shape", EnumNumber(skin.shape));
    out.Int("polygonSides", skin.polygonSides);
    out.Number("polygonRotation", skin.polygonRotation);
    // The callback writes just the members of one point; the helper supplies the key, the array
    // and the braces around each element. It works because `out` and `raw` share one writer.
    WriteObjectArrayMember(raw, "pathPoints", skin.pathPoints, [&](const SkinPathPoint& point) {
        out.Number("x", point.x);
        out.Number("y", point.y);
    });
    out.Picture("shapeMask", skin.shapeMask);
    out.Insets("frameInset", skin.frameInset);
    out.Number("cornerRadius", skin.cornerRadius);
    out.Number("borderWidth", skin.borderWidth);
    out.Number("padding", skin.padding);
    out.Number("headerBottomPadding", skin.headerBottomPadding);
    out.Number("headerGap", skin.headerGap);
    out.Number("sectionSpacing", skin.sectionSpacing);
    out.Number("tileCornerRadius", skin.tileCornerRadius);
    out.Number("tileStrokeWidth", skin.tileStrokeWidth);
    out.Number("badgeCornerRadius", skin.badgeCornerRadius);
    out.String("titleText", skin.titleText);
    out.Bool("showsTitle", skin.showsTitle);
    out.Picture("logo", skin.logo);
    // The field's type picks the overload from here on: a plain fill or colour always gives a
    // value, an optional one may give null.
    out.Fill("windowFill", skin.windowFill);
    out.Color("windowStroke", skin.windowStroke);
    out.Picture("windowArt", skin.windowArt);
    out.Fill("headerFill", skin.headerFill);
    out.Picture("headerArt", skin.headerArt);
    out.Color("headerRule", skin.headerRule);
    out.Fill("tileFill", skin.tileFill);
    out.Color("tileStroke", skin.tileStroke);
    out.Fill("tileGloss", skin.tileGloss);
    out.Glow("windowGlow", skin.windowGlow);
    out.Glow("tileGlow", skin.tileGlow);
    out.Glow("textGlow", skin.textGlow);
    out.Color("badgeStroke", skin.badgeStroke);
    out.Color("badgeTint", skin.badgeTint);
    out.Font("titleFont", skin.titleFont);
    out.Number("titleTracking", skin.titleTracking);
    out.Font("headingFont", skin.headingFont);
    out.Font("labelFont", skin.labelFont);
    out.Font("valueFont", skin.valueFont);
    out.Font("rowFont", skin.rowFont);
    out.Font("rowValueFont", skin.rowValueFont);
    out.Font("auxLineFont", skin.auxLineFont);
    out.Color("titleColor", skin.titleColor);
    out.Color("primaryText", skin.primaryText);
    out.Color("secondaryText", skin.secondaryText);
    out.Color("controlTint", skin.controlTint);
    out.Color("gripColor", skin.gripColor);
    out.Color("ruleColor", skin.ruleColor);
    // The elements are bare numbers, not objects, so the array is opened and closed by hand.
    // Position carries the meaning, so the container's order is kept.
    out.Key("quadrants");
    raw.BeginArray();
    for (const SkinChannel channel : skin.quadrants) raw.Int(EnumNumber(channel));
    raw.EndArray();
    out.Int("meterStyle", EnumNumber(skin.meterStyle));
    out.Int("meterColumns", skin.meterColumns);
    out.Bool("showsAuxiliaryRow", skin.showsAuxiliaryRow);
    out.Bool("graphShowsGrid", skin.graphShowsGrid);
    out.Number("graphHeight", skin.graphHeight);
    // The gauge helper writes no key, so it has to come first.
    out.Key("gauge");
    out.Gauge(skin.gauge);
    out.Bool("meterUsesPositionalPalette", skin.meterUsesPositionalPalette);
    out.Color("meterGround", skin.meterGround);
    out.Bool("meterIsFlat", skin.meterIsFlat);
    out.Int("meterSplit", skin.meterSplit);
    out.Insets("meterInset", skin.meterInset);
    WriteObjectArrayMember(raw, "channels", skin.channels, [&](const SkinChannelColors& channel) {
        out.Color("accent", channel.accent);
        out.Color("lit", channel.lit);
        out.Color("unlit", channel.unlit);
        // A channel without its own gauge gets null here; the skin's gauge is not copied in as a
        // substitute.
        out.Nullable("gauge", channel.gauge, [&](const SkinGauge& gauge) { out.Gauge(gauge); });
    });
    raw.EndObject();
    return out.Finish();
}

}  // namespace kavo::core
