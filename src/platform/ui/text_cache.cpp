#include "platform/ui/text_cache.h"

#include <SDL_ttf.h>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/ui/fallback_text.h"

#include <filesystem>

namespace gs {

TextCache& textCacheOf(const World& world) { return world.local<TextCache>(); }

namespace {
// The face that draws `font` at `pixelSize`: bold text takes the face's own
// bold where it has one; only without one does SDL_ttf thicken the regular
// glyphs, which runs small details together (the two dots of an ä).
TTF_Font* faceFor(FontAsset& font, int pixelSize, bool bold) {
    FontAsset& drawn = bold && font.boldFace ? *font.boldFace : font;
    TTF_Font* face = drawn.at(pixelSize);
    if (face) TTF_SetFontStyle(face, bold && &drawn == &font ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    return face;
}
}  // namespace

void TextCache::clear() {
    entries_.clear();
    order_.clear();
}

TTF_Font* TextCache::fallbackFace(Log& log) {
    if (!fallback_) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(GAPSHOT_EMOJI_FONT, ec)) return nullptr;
        fallback_ = std::make_unique<FontAsset>("emoji", GAPSHOT_EMOJI_FONT, log);
    }
    // A bitmap face has one size, whatever is asked: one face serves every text.
    return fallback_->at(0);
}

Sprite TextCache::get(FontAsset& font, const Key& key) {
    if (key.text.empty()) return {};
    if (auto it = entries_.find(key); it != entries_.end()) {
        ++hits_;
        order_.splice(order_.begin(), order_, it->second.use);
        return it->second.sprite;
    }
    TTF_Font* face = faceFor(font, key.pixelSize, key.bold);
    if (!face) return {};
    ++renders_;
    TTF_SetFontWrappedAlign(face, key.align == 1 ? TTF_WRAPPED_ALIGN_CENTER : key.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_LEFT);
    const SDL_Color white{255, 255, 255, 255};
    TTF_Font* emoji = fallbackFace(font.log());
    // Text the face cannot wholly draw is laid out in runs of the two faces (not wrapped: names and short labels).
    SDL_Surface* surface = emoji && needsFallback(face, emoji, key.text)
                               ? renderWithFallback(face, emoji, key.text, key.align)
                               : TTF_RenderUTF8_Blended_Wrapped(face, key.text.c_str(), white, static_cast<Uint32>(key.wrapWidth));
    if (!surface) {
        font.log().warning("RENDER: cannot render the text '{}': {}", key.text, TTF_GetError());
        return {};
    }
    Sprite sprite = Sprite::fromSurface(surface);
    order_.push_front(key);
    entries_[key] = Entry{sprite, order_.begin()};
    while (entries_.size() > capacity_) {
        entries_.erase(order_.back());
        order_.pop_back();
    }
    return sprite;
}

int TextCache::lineWidth(FontAsset& font, int pixelSize, bool bold, const std::string& text) {
    TTF_Font* face = text.empty() ? nullptr : faceFor(font, pixelSize, bold);
    if (!face) return 0;
    int width = 0;
    return TTF_SizeUTF8(face, text.c_str(), &width, nullptr) == 0 ? width : 0;
}

}  // namespace gs
