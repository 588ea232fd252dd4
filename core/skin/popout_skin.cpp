#include "core/skin/popout_skin.h"

namespace kavo::core {

SkinChannelTable DefaultSkinChannels() {
    // accent and lit are the same colour; unlit is a dark shade of it.
    struct Row {
        std::uint32_t accent;
        std::uint32_t unlit;
    };
    static constexpr std::array<Row, kSkinChannelCount> kRows = {{
        {0x30E167FF, 0x002D0CFF},  // cpu
        {0xDC30FFFF, 0x2A0739FF},  // memory
        {0x2AB0FFFF, 0x001432FF},  // gpu
        {0xFF9F0AFF, 0x361702FF},  // thermal
        {0x30E167FF, 0x00280CFF},  // disk
        {0x2AB0FFFF, 0x040E2EFF},  // network
        {0xFFD60AFF, 0x322800FF},  // power
        {0xFF453AFF, 0x370805FF},  // alert
    }};
    SkinChannelTable channels;
    for (std::size_t index = 0; index < kSkinChannelCount; ++index) {
        channels[index].accent = SkinRgba(kRows[index].accent);
        channels[index].lit = SkinRgba(kRows[index].accent);
        channels[index].unlit = SkinRgba(kRows[index].unlit);
    }
    return channels;
}

}  // namespace kavo::core
