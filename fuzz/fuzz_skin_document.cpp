// Arbitrary bytes as a popout skin document, read both as a folder skin and as a single-file
// skin: reading never crashes, every skin that loads keeps the description's ranges, and
// writing it out never throws and gives JSON that the document reader refuses.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/json_reader.h"
#include "core/json/utf8.h"
#include "core/skin/popout_skin_reader.h"
#include "core/skin/popout_skin_writer.h"

using namespace kavo::core;

namespace {

// Aborting makes the fuzzer keep the input as a crash, and unlike assert it still works when
// NDEBUG is defined.
void Require(bool condition) {
    if (!condition) std::abort();
}

// Both ends belong to the range. A NaN fails, because each comparison with it is false, so the
// float checks below also refuse NaN.
bool Within(float value, float low, float high) { return value >= low && value <= high; }

// Valid UTF-8 throughout, so in particular not cut inside a character.
bool IsWholeUtf8(std::string_view text, std::size_t maxBytes) {
    // The limit counts bytes, not characters, so text in a script with multi-byte characters
    // reaches it sooner.
    if (text.size() > maxBytes) return false;
    for (std::size_t position = 0; position < text.size();) {
        const Utf8SequenceCheck check = CheckUtf8Sequence(text, position);
        if (!check.valid) return false;
        // Stepping by the length of the whole sequence puts the next check on a character's first
        // byte; the loop relies on a valid sequence having a length above zero.
        position += check.length;
    }
    return true;
}

void CheckColorRange(const SkinFill& fill) {
    Require(fill.kind == SkinFillKind::solid || fill.kind == SkinFillKind::gradient);
    // A solid fill carries its one colour in both slots, so code that reads either slot gets the
    // same colour.
    if (fill.kind == SkinFillKind::solid) Require(fill.first == fill.second);
}

void CheckFont(const SkinFont& font) {
    Require(Within(font.size, 6, 24));
    // The weight is cast to a signed integer first, so that values below the first weight are
    // caught as well as those above the last.
    Require(static_cast<std::int32_t>(font.weight) >= 0 &&
            static_cast<std::int32_t>(font.weight) <= 8);
    Require(static_cast<int>(font.design) <= 3);
}

void CheckInsets(const SkinInsets& insets) {
    for (const float side : {insets.top, insets.bottom, insets.leading, insets.trailing}) {
        Require(Within(side, 0, 240));
    }
}

// A picture that is absent passes. When present, it must be permitted for this kind of skin, and
// `sized` tells whether the description may choose its width and height.
void CheckPicture(const std::optional<SkinImage>& picture, bool picturesAllowed, bool sized) {
    if (!picture) return;
    Require(picturesAllowed);
    Require(IsPortableFileName(picture->file));
    Require(static_cast<int>(picture->fit) <= 3);
    Require(Within(picture->opacity, 0, 1));
    if (sized) {
        Require(Within(picture->width, 8, 96) && Within(picture->height, 8, 24));
    } else {
        // Where the size is not the description's to choose, the fields must still hold 24 by 18.
        // Both are whole numbers that a float holds exactly, so == is reliable here.
        Require(picture->width == 24 && picture->height == 18);
    }
}

void CheckGlow(const std::optional<SkinGlow>& glow) {
    // Zero is excluded at the low end: a skin without a glow has an empty optional, not a glow of
    // radius 0.
    if (glow) Require(glow->radius > 0 && glow->radius <= 24);
}

void CheckGauge(const SkinGauge& gauge) {
    Require(Within(gauge.bezelWidth, 0, 6));
    Require(Within(gauge.trackWidth, 0, 8) && Within(gauge.arcWidth, 0, 8));
    Require(gauge.majorTicks >= 2 && gauge.majorTicks <= 13);
    Require(gauge.minorPerMajor >= 1 && gauge.minorPerMajor <= 10);
    CheckFont(gauge.valueFont);
    // The start angle may run a full turn either way, while the sweep has to be positive and stay
    // short of a closed circle.
    Require(Within(gauge.startAngle, -360, 360) && Within(gauge.sweepAngle, 90, 330));
}

// Checks hold for each loaded skin, including fields that its chosen shape or meter style may not
// use, so a reader of the skin need not test ranges again.
void CheckSkin(const PopoutSkin& skin, bool picturesAllowed) {
    Require(!skin.id.empty() && skin.id.size() <= 64);
    for (const char c : skin.id) {
        // Only ASCII passes, so the 64-byte limit on the id is also a limit of 64 characters.
        Require((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                c == '.' || c == '-' || c == '_');
    }
    Require(!skin.name.empty() && skin.name.size() <= 64);
    Require(IsWholeUtf8(skin.author, 64) && IsWholeUtf8(skin.summary, 200));
    Require(IsWholeUtf8(skin.symbol, 128) && IsWholeUtf8(skin.titleText, 32));

    Require(static_cast<int>(skin.shape) <= 6);
    // Two sides would enclose no area, hence the minimum of 3; the range is required whatever the
    // shape is.
    Require(skin.polygonSides >= 3 && skin.polygonSides <= 24);
    Require(Within(skin.polygonRotation, -180, 180));
    // An empty path passes here. The points are fractions from 0 to 1, not pixel positions.
    Require(skin.pathPoints.size() <= 64);
    for (const SkinPathPoint& point : skin.pathPoints) {
        Require(Within(point.x, 0, 1) && Within(point.y, 0, 1));
    }
    CheckPicture(skin.shapeMask, picturesAllowed, false);
    CheckInsets(skin.frameInset);
    Require(Within(skin.cornerRadius, 0, 40) && Within(skin.borderWidth, 0, 3));
    for (const float length : {skin.padding, skin.headerBottomPadding, skin.headerGap,
                               skin.sectionSpacing, skin.tileCornerRadius}) {
        Require(Within(length, 0, 24));
    }
    Require(Within(skin.tileStrokeWidth, 0, 3) && Within(skin.badgeCornerRadius, 0, 12));
    CheckPicture(skin.logo, picturesAllowed, true);
    CheckPicture(skin.windowArt, picturesAllowed, false);
    CheckPicture(skin.headerArt, picturesAllowed, false);
    for (const SkinFill& fill : {skin.windowFill, skin.headerFill, skin.tileFill}) {
        CheckColorRange(fill);
    }
    if (skin.tileGloss) CheckColorRange(*skin.tileGloss);
    CheckGlow(skin.windowGlow);
    CheckGlow(skin.tileGlow);
    CheckGlow(skin.textGlow);
    for (const SkinFont& font : {skin.titleFont, skin.headingFont, skin.labelFont, skin.valueFont,
                                 skin.rowFont, skin.rowValueFont, skin.auxLineFont}) {
        CheckFont(font);
    }
    Require(Within(skin.titleTracking, -2, 6));

    // At least one quadrant must remain, and the upper bound together with the uniqueness check
    // below means that no channel can be shown twice.
    Require(!skin.quadrants.empty() && skin.quadrants.size() <= kSkinQuadrantChannelCount);
    for (std::size_t index = 0; index < skin.quadrants.size(); ++index) {
        Require(static_cast<std::size_t>(skin.quadrants[index]) < kSkinQuadrantChannelCount);
        // Counting each entry over the whole list finds duplicates: with channels 0, 1, 0 the
        // first entry already counts 2 and aborts. The list is short, so the repeated scan costs
        // little.
        Require(std::count(skin.quadrants.begin(), skin.quadrants.end(), skin.quadrants[index]) ==
                1);
    }
    Require(static_cast<int>(skin.meterStyle) <= 4);
    Require(skin.meterColumns >= 1 && skin.meterColumns <= 2);
    Require(Within(skin.graphHeight, 16, 120));
    CheckGauge(skin.gauge);
    Require(skin.meterSplit >= 1 && skin.meterSplit <= 8);
    CheckInsets(skin.meterInset);
    for (const SkinChannelColors& channel : skin.channels) {
        // A channel may bring its own gauge, which has to meet the same ranges as the skin's
        // shared one.
        if (channel.gauge) CheckGauge(*channel.gauge);
    }
}

void ReadAs(std::string_view document, bool picturesAllowed) {
    const PopoutSkinLoadResult result = LoadPopoutSkinDocument(document, picturesAllowed);
    // The skin and the status must agree in both directions: no skin comes with a failure, and no
    // success comes without a skin.
    Require(result.skin.has_value() == (result.status == PopoutSkinLoadStatus::loaded));
    if (result.status == PopoutSkinLoadStatus::loaded) Require(result.format == 1);
    if (result.status == PopoutSkinLoadStatus::otherFormat) {
        // This status needs a format number that was read and differs from 1; a document with no
        // readable format must be reported some other way.
        Require(result.format.has_value() && result.format != 1);
    }
    if (!result.skin) return;
    CheckSkin(*result.skin, picturesAllowed);
    const std::string text = WritePopoutSkinJson(*result.skin);
    Require(ParseJson(text).value.has_value());
    // Pictures are allowed in this second read, so the refusal cannot come from a picture that the
    // skin names.
    Require(LoadPopoutSkinDocument(text, true).status == PopoutSkinLoadStatus::invalid);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view document(reinterpret_cast<const char*>(data), size);
    // Both modes run on the same bytes, because a document with pictures may load in the first and
    // has to fail or drop them in the second.
    ReadAs(document, true);
    ReadAs(document, false);
    return 0;
}
