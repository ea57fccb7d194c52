#pragma once
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/render/font.h"
#include "platform/render/sprite.h"

namespace gs {

class Log;
class World;

// Rendered strings, by font, pixel size, style, wrap width, alignment and
// text. Strings are rendered white and tinted when drawn, so a colour change
// costs nothing. The least recently used entries go beyond `capacity`.
class TextCache {
public:
    struct Key {
        const FontAsset* font;
        int pixelSize;
        bool bold;
        int wrapWidth;  // pixels; 0 = one line
        int align;      // 0 left, 1 centre, 2 right
        std::string text;
        auto tie() const { return std::tie(font, pixelSize, bold, wrapWidth, align, text); }
        bool operator<(const Key& other) const { return tie() < other.tie(); }
    };

    explicit TextCache(size_t capacity = 512) : capacity_(capacity) {}
    // The rendered string (empty for an empty text or a font that cannot render).
    Sprite get(FontAsset& font, const Key& key);
    // The width in pixels of `text` on one line, measured without rendering it.
    static int lineWidth(FontAsset& font, int pixelSize, bool bold, const std::string& text);

    size_t size() const { return entries_.size(); }
    long hits() const { return hits_; }
    long renders() const { return renders_; }
    void clear();

private:
    // The system's colour emoji face, for the characters a text's own face lacks; nullptr without one.
    TTF_Font* fallbackFace(Log& log);

    using Order = std::list<Key>;
    struct Entry {
        Sprite sprite;
        Order::iterator use;
    };
    size_t capacity_;
    std::map<Key, Entry> entries_;
    Order order_;  // most recently used first
    long hits_ = 0;
    long renders_ = 0;
    std::unique_ptr<FontAsset> fallback_;
};

// The cache the UI's texts of a world draw through.
TextCache& textCacheOf(const World& world);

}  // namespace gs
