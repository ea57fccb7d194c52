#pragma once
// Shared looks of the 96x96 icons: white glyphs for controls, coloured stickers for rewards.
#include "art/style.h"
#include "core/asset_writer.h"

namespace assetgen {

inline constexpr int kIconSize = 96;
inline constexpr Vec2 kIconCentre{48, 48};

inline Sticker glyphLook() { return {hex(0xffffff), hex(0xcfdcef), hex(0x1c2a55), 4.5f, 0.35f, 0}; }
inline Sticker colourLook(std::uint32_t upper, std::uint32_t lower, std::uint32_t outline) {
    return {hex(upper), hex(lower), hex(outline), 4, 0.35f, 0.45f};
}
// The red cross or slash laid over a glyph to say "off".
inline Sticker offLook() { return colourLook(0xff6a5a, 0xd61e2a, 0x4a0a10); }

void makeControlIcons(AssetWriter& out);
void makeRewardIcons(AssetWriter& out);

}  // namespace assetgen
