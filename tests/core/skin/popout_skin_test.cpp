/*
 * Pins the values that a default-constructed PopoutSkin carries, so a changed default shows up as
 * a failing test. One test checks identity, the optional parts that start out unset and a sample
 * of channel colours; the other sorts colours into opaque and translucent ones.
 */
#include "core/skin/popout_skin.h"

#include <gtest/gtest.h>

#include <vector>

namespace kavo::core {
namespace {

TEST(PopoutSkinTest, DefaultIsTheClassicSkin) {
    const PopoutSkin skin;
    EXPECT_EQ(skin.id, "classic");
    EXPECT_EQ(skin.name, "Classic");
    EXPECT_TRUE(skin.author.empty());
    EXPECT_EQ(skin.quadrants, (std::vector<SkinChannel>{SkinChannel::cpu, SkinChannel::memory,
                                                        SkinChannel::gpu, SkinChannel::thermal}));
    EXPECT_FALSE(skin.windowGlow || skin.tileGlow || skin.textGlow);
    EXPECT_FALSE(skin.logo || skin.shapeMask || skin.windowArt || skin.headerArt);
    EXPECT_FALSE(skin.headerRule || skin.ruleColor || skin.meterGround || skin.tileGloss);
    // SkinRgba takes red, green, blue and alpha from the top byte down, so 0xDC30FFFF is red 220,
    // green 48, blue 255 and alpha 255.
    EXPECT_EQ(skin.Channel(SkinChannel::memory),
              (SkinChannelColors{SkinRgba(0xDC30FFFF), SkinRgba(0xDC30FFFF), SkinRgba(0x2A0739FF),
                                 std::nullopt}));
    EXPECT_EQ(skin.Channel(SkinChannel::network).unlit, SkinRgba(0x040E2EFF));
}

TEST(PopoutSkinTest, OnlyGripAndGaugeMarkingsAreTranslucentByDefault) {
    const PopoutSkin skin;
    // The last byte is the alpha: 0x80 is 128 of 255, about half.
    EXPECT_EQ(skin.gripColor, SkinRgba(0x9B9BA080));
    for (const SkinColor color : {skin.gauge.majorTick, skin.gauge.minorTick, skin.gauge.track}) {
        EXPECT_LT(color.a, 255);
    }
    for (const SkinColor color :
         {skin.windowFill.first, skin.windowStroke, skin.headerFill.first, skin.tileFill.first,
          skin.tileStroke, skin.badgeStroke, skin.badgeTint, skin.titleColor, skin.primaryText,
          skin.secondaryText, skin.controlTint, skin.gauge.face, skin.gauge.faceEdge,
          skin.gauge.bezel, skin.gauge.cap}) {
        EXPECT_EQ(color.a, 255);
    }
    for (const SkinChannelColors& channel : skin.channels) {
        EXPECT_EQ(channel.accent.a, 255);
        EXPECT_EQ(channel.unlit.a, 255);
    }
}

}  // namespace
}  // namespace kavo::core
