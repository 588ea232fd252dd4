/*
 * Holds the look of a popout as plain values: colours, fills, fonts, insets, pictures, glows,
 * gauges and the colours of each channel, gathered in PopoutSkin. The default member values
 * together make up the built-in skin, so a reader can begin with a default object and overwrite
 * just what a document supplies. SkinChannel values double as indices into the name table and the
 * colour table, which ties the order of all three together. Empty optionals mean that a part is
 * not drawn or that its choice is left to other code.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavo::core {

// Straight (not premultiplied) alpha; 255 is opaque.
struct SkinColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend bool operator==(const SkinColor&, const SkinColor&) = default;
};

// A colour written as 0xRRGGBBAA, the way skin authors write "#RRGGBBAA".
constexpr SkinColor SkinRgba(std::uint32_t rrggbbaa) {
    // The narrowing casts keep only the low byte of each shifted value, so no masks are needed:
    // 0x30E167FF gives r 0x30, g 0xE1, b 0x67 and a 0xFF.
    return SkinColor{static_cast<std::uint8_t>(rrggbbaa >> 24),
                     static_cast<std::uint8_t>(rrggbbaa >> 16),
                     static_cast<std::uint8_t>(rrggbbaa >> 8), static_cast<std::uint8_t>(rrggbbaa)};
}

enum class SkinFillKind : std::uint8_t {
    solid = 1,
    gradient = 2,
};

// A surface paint; a solid fill keeps both colours equal.
struct SkinFill {
    SkinColor first;
    SkinColor second;
    SkinFillKind kind = SkinFillKind::solid;

    static constexpr SkinFill Solid(SkinColor color) {
        return SkinFill{color, color, SkinFillKind::solid};
    }
    static constexpr SkinFill Gradient(SkinColor from, SkinColor to) {
        return SkinFill{from, to, SkinFillKind::gradient};
    }

    // The kind takes part in the comparison, so a gradient between two equal colours is not equal
    // to a solid fill of that colour.
    friend bool operator==(const SkinFill&, const SkinFill&) = default;
};

// The reader casts a position in its word list straight to this type, so values and word order
// must change together. Zero is also its fallback for an unknown word.
enum class SkinImageFit : std::uint8_t {
    fill = 0,
    fit = 1,
    stretch = 2,
    tile = 3,
};

// A picture named by a plain file name inside the skin's folder; the catalogue loads it.
struct SkinImage {
    std::string file;
    SkinImageFit fit = SkinImageFit::fill;
    float opacity = 1.0F;
    // The reader takes width and height from a document for the header logo only; other pictures
    // keep these defaults.
    float width = 24.0F;
    float height = 18.0F;

    friend bool operator==(const SkinImage&, const SkinImage&) = default;
};

struct SkinInsets {
    float top = 0.0F;
    float bottom = 0.0F;
    float leading = 0.0F;
    float trailing = 0.0F;

    friend bool operator==(const SkinInsets&, const SkinInsets&) = default;
};

// The values run from the lightest to the heaviest weight and equal the positions in the reader's
// weight word list, which casts an index to this type.
enum class SkinFontWeight : std::int32_t {
    ultralight = 0,
    thin = 1,
    light = 2,
    regular = 3,
    medium = 4,
    semibold = 5,
    bold = 6,
    heavy = 7,
    black = 8,
};

enum class SkinFontDesign : std::uint8_t {
    standard = 0,
    monospaced = 1,
    rounded = 2,
    serif = 3,
};

struct SkinFont {
    float size = 11.0F;  // points, before the popout's design scale
    SkinFontWeight weight = SkinFontWeight::regular;
    SkinFontDesign design = SkinFontDesign::standard;

    friend bool operator==(const SkinFont&, const SkinFont&) = default;
};

// A present glow always has 0 < radius <= 24; without a colour the drawing code picks one.
struct SkinGlow {
    std::optional<SkinColor> color;
    float radius = 6.0F;

    friend bool operator==(const SkinGlow&, const SkinGlow&) = default;
};

// Fractions of the outline box's width and height.
struct SkinPathPoint {
    float x = 0.0F;
    float y = 0.0F;

    friend bool operator==(const SkinPathPoint&, const SkinPathPoint&) = default;
};

// The first six can be shown as quadrants; power and alert only carry colours.
enum class SkinChannel : std::uint8_t {
    cpu = 0,
    memory = 1,
    gpu = 2,
    thermal = 3,
    disk = 4,
    network = 5,
    power = 6,
    alert = 7,
};

// Sizes both the name table and the colour table, so a new channel needs a larger count, a new
// name and a new row of default colours in the same change.
inline constexpr std::size_t kSkinChannelCount = 8;
// Channels below this index may be quadrants, so they must stay at the front of the enum. The
// reader searches just this many names, which is why "power" is refused as a quadrant.
inline constexpr std::size_t kSkinQuadrantChannelCount = 6;

// The channels' words in documents, indexed by SkinChannel.
inline constexpr std::array<std::string_view, kSkinChannelCount> kSkinChannelNames = {
    "cpu", "memory", "gpu", "thermal", "disk", "network", "power", "alert"};

enum class SkinShape : std::uint8_t {
    rectangle = 0,
    circle = 1,
    oval = 2,
    capsule = 3,
    polygon = 4,
    path = 5,
    mask = 6,
};

// The values match the order of the style words in the reader, which casts a found position to
// this type.
enum class SkinMeterStyle : std::uint8_t {
    bars = 0,
    gauge = 1,
    rows = 2,
    graph = 3,
    vertical = 4,
};

// The look of a dial meter; an absent optional colour is left to the meter widget.
struct SkinGauge {
    SkinColor face = SkinRgba(0x12161AFF);
    SkinColor faceEdge = SkinRgba(0x04070AFF);
    SkinColor bezel = SkinRgba(0x7C848CFF);
    float bezelWidth = 1.5F;
    SkinColor majorTick = SkinRgba(0xFFFFFFD9);
    SkinColor minorTick = SkinRgba(0xFFFFFF66);
    // The reader keeps major ticks within 2 to 13 and minor ticks per major within 1 to 10.
    std::int32_t majorTicks = 5;
    std::int32_t minorPerMajor = 4;
    SkinColor track = SkinRgba(0xFFFFFF21);
    float trackWidth = 2.0F;
    std::optional<SkinColor> arc;
    float arcWidth = 2.0F;
    std::optional<SkinColor> needle;
    SkinColor cap = SkinRgba(0xC8CED4FF);
    std::optional<SkinColor> text;
    SkinFont valueFont{9.0F, SkinFontWeight::semibold, SkinFontDesign::standard};
    bool glass = true;
    // The reader holds the start within -360 to 360 and the sweep within 90 to 330, so a dial read
    // from a document never closes into a full turn.
    float startAngle = 135.0F;
    float sweepAngle = 270.0F;

    friend bool operator==(const SkinGauge&, const SkinGauge&) = default;
};

struct SkinChannelColors {
    SkinColor accent;
    SkinColor lit;
    SkinColor unlit;
    std::optional<SkinGauge> gauge;  // absent: the skin-wide gauge

    friend bool operator==(const SkinChannelColors&, const SkinChannelColors&) = default;
};

using SkinChannelTable = std::array<SkinChannelColors, kSkinChannelCount>;

// The eight default colour sets, indexed by SkinChannel.
SkinChannelTable DefaultSkinChannels();

// How the popout looks. A plain value; default construction gives the built-in skin
// "classic", and every document is read over one.
struct PopoutSkin {
    // Parsing a document replaces id, name, summary and symbol in every case, with fallbacks for
    // the last two, so these four defaults belong to the built-in skin alone.
    std::string id = "classic";
    std::string name = "Classic";
    std::string author;
    std::string summary = "The popout drawn in the application's own colours";
    std::string symbol = "rectangle.on.rectangle";

    SkinShape shape = SkinShape::rectangle;
    std::int32_t polygonSides = 6;
    float polygonRotation = 0.0F;
    // Holds at most 64 points after reading, each coordinate within 0 to 1. It can be empty even
    // when shape is path, just as shapeMask can be absent when shape is mask, so drawing code has
    // to handle both.
    std::vector<SkinPathPoint> pathPoints;
    std::optional<SkinImage> shapeMask;
    SkinInsets frameInset;

    float cornerRadius = 12.0F;
    float borderWidth = 1.0F;
    float padding = 10.0F;
    float headerBottomPadding = 0.0F;
    float headerGap = 8.0F;
    float sectionSpacing = 8.0F;
    float tileCornerRadius = 7.0F;
    float tileStrokeWidth = 1.0F;
    float badgeCornerRadius = 4.0F;

    std::string titleText;
    bool showsTitle = true;
    std::optional<SkinImage> logo;

    SkinFill windowFill = SkinFill::Solid(SkinRgba(0x1E1E1EFF));
    SkinColor windowStroke = SkinRgba(0x69696EFF);
    std::optional<SkinImage> windowArt;
    SkinFill headerFill = SkinFill::Solid(SkinRgba(0x1E1E1EFF));
    std::optional<SkinImage> headerArt;
    std::optional<SkinColor> headerRule;
    SkinFill tileFill = SkinFill::Solid(SkinRgba(0x1F1F1FFF));
    SkinColor tileStroke = SkinRgba(0x434343FF);
    std::optional<SkinFill> tileGloss;
    std::optional<SkinGlow> windowGlow;
    std::optional<SkinGlow> tileGlow;
    std::optional<SkinGlow> textGlow;
    SkinColor badgeStroke = SkinRgba(0x5B5B60FF);
    SkinColor badgeTint = SkinRgba(0xEBEBF0FF);

    SkinFont titleFont{12.0F, SkinFontWeight::semibold, SkinFontDesign::standard};
    float titleTracking = 0.0F;
    SkinFont headingFont{10.0F, SkinFontWeight::semibold, SkinFontDesign::standard};
    SkinFont labelFont{9.0F, SkinFontWeight::semibold, SkinFontDesign::standard};
    SkinFont valueFont{11.0F, SkinFontWeight::semibold, SkinFontDesign::standard};
    SkinFont rowFont{11.0F, SkinFontWeight::regular, SkinFontDesign::standard};
    SkinFont rowValueFont{11.0F, SkinFontWeight::semibold, SkinFontDesign::standard};
    SkinFont auxLineFont{9.0F, SkinFontWeight::medium, SkinFontDesign::standard};

    SkinColor titleColor = SkinRgba(0xEBEBF0FF);
    SkinColor primaryText = SkinRgba(0xEBEBF0FF);
    SkinColor secondaryText = SkinRgba(0x9B9BA0FF);
    SkinColor controlTint = SkinRgba(0xEBEBF0FF);
    SkinColor gripColor = SkinRgba(0x9B9BA080);
    std::optional<SkinColor> ruleColor;

    // The order is the one given in the document. After reading, the list is never empty, holds no
    // channel twice and contains only the first six channels.
    std::vector<SkinChannel> quadrants = {SkinChannel::cpu, SkinChannel::memory, SkinChannel::gpu,
                                          SkinChannel::thermal};
    SkinMeterStyle meterStyle = SkinMeterStyle::bars;
    std::int32_t meterColumns = 1;
    bool showsAuxiliaryRow = true;
    bool graphShowsGrid = false;
    float graphHeight = 34.0F;
    SkinGauge gauge;
    bool meterUsesPositionalPalette = false;
    std::optional<SkinColor> meterGround;
    bool meterIsFlat = false;
    std::int32_t meterSplit = 1;
    SkinInsets meterInset;
    // Each new skin gets its own filled table, so a channel that a document leaves out still has
    // colours.
    SkinChannelTable channels = DefaultSkinChannels();

    // The index is not range-checked, so the argument must be one of the eight named enumerators.
    const SkinChannelColors& Channel(SkinChannel channel) const {
        return channels[static_cast<std::size_t>(channel)];
    }
    SkinChannelColors& Channel(SkinChannel channel) {
        return channels[static_cast<std::size_t>(channel)];
    }

    friend bool operator==(const PopoutSkin&, const PopoutSkin&) = default;
};

}  // namespace kavo::core
