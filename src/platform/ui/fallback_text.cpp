/*
 * Renders text with two faces by splitting it into lines, each line into runs that one face draws,
 * and each run into a surface of its own, then copying the pieces side by side into one image.
 * needsFallback makes the same choice per character without rendering anything. The pieces free
 * themselves, while the finished surface belongs to the caller.
 */
#include "platform/ui/fallback_text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <utf8proc.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/ui/graphemes.h"

namespace gs {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A character's face is chosen by its first code point: the rest of it
// (joiners, skin tones, variation selectors) goes with it.
bool drawnByFallback(TTF_Font* face, TTF_Font* fallback, std::string_view character) {
    utf8proc_int32_t code = -1;
    utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(character.data()), static_cast<utf8proc_ssize_t>(character.size()),
                     &code);
    // Empty or invalid text leaves the code negative; like a line break, it never asks for the
    // fallback.
    if (code < 0 || code == '\n') return false;
    const auto c = static_cast<Uint32>(code);
    // A character that neither face has stays with the main face.
    return !TTF_GlyphIsProvided32(face, c) && TTF_GlyphIsProvided32(fallback, c);
}

// One line's stretches of text that one face draws.
struct Run {
    std::string text;
    bool fallback = false;
};

// Starts with one line and opens another at each "\n" character, so the result is never empty:
// "a\n" gives two lines, the second without runs.
std::vector<std::vector<Run>> linesOfRuns(TTF_Font* face, TTF_Font* fallback, std::string_view text) {
    std::vector<std::vector<Run>> lines(1);
    const std::vector<size_t> starts = graphemeStarts(text);
    for (size_t i = 0; i < starts.size(); ++i) {
        const std::string_view character = text.substr(starts[i], (i + 1 < starts.size() ? starts[i + 1] : text.size()) - starts[i]);
        if (character == "\n") {
            lines.emplace_back();
            continue;
        }
        const bool useFallback = drawnByFallback(face, fallback, character);
        std::vector<Run>& line = lines.back();
        // Neighbours with the same face share a run, so a new one starts only at the start of a
        // line or where the face changes.
        if (line.empty() || line.back().fallback != useFallback) line.push_back({{}, useFallback});
        line.back().text += character;
    }
    return lines;
}

// A run rendered, the fallback's scaled to `height`.
Surface renderRun(const Run& run, TTF_Font* face, TTF_Font* fallback, int height) {
    const SDL_Color white{255, 255, 255, 255};
    Surface drawn(TTF_RenderUTF8_Blended(run.fallback ? fallback : face, run.text.c_str(), white), SDL_FreeSurface);
    if (!drawn || !run.fallback || drawn->h == height) return drawn;
    // Keeps the proportions: a 136x128 run at height 32 becomes 136 * 32 / 128 = 34 wide. The
    // lower bounds prevent a division by zero and an empty surface.
    const int width = std::max(1, drawn->w * height / std::max(1, drawn->h));
    Surface scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    if (!scaled) return scaled;
    // Copies colour and alpha as they are; blending onto the transparent surface would darken
    // half-transparent edges.
    SDL_SetSurfaceBlendMode(drawn.get(), SDL_BLENDMODE_NONE);
    SDL_Rect to{0, 0, width, height};
    SDL_BlitScaled(drawn.get(), nullptr, scaled.get(), &to);
    return scaled;
}

}  // namespace

bool needsFallback(TTF_Font* face, TTF_Font* fallback, std::string_view text) {
    const std::vector<size_t> starts = graphemeStarts(text);
    for (size_t i = 0; i < starts.size(); ++i)
        if (drawnByFallback(face, fallback, text.substr(starts[i], (i + 1 < starts.size() ? starts[i + 1] : text.size()) - starts[i])))
            return true;
    return false;
}

SDL_Surface* renderWithFallback(TTF_Font* face, TTF_Font* fallback, const std::string& text, int align) {
    // A line step is never less than the face's height, so lines do not overlap.
    const int height = TTF_FontHeight(face), skip = std::max(height, TTF_FontLineSkip(face));
    std::vector<std::vector<Surface>> lines;
    std::vector<int> widths;
    for (const std::vector<Run>& runs : linesOfRuns(face, fallback, text)) {
        lines.emplace_back();
        widths.push_back(0);
        for (const Run& run : runs) {
            Surface drawn = renderRun(run, face, fallback, height);
            // One failed run gives up the whole text; the pieces made so far are freed on return.
            if (!drawn) return nullptr;
            widths.back() += drawn->w;
            lines.back().push_back(std::move(drawn));
        }
    }
    // There is at least one line, so the maximum exists; empty text still gets a width of 1.
    const int width = std::max(1, *std::max_element(widths.begin(), widths.end()));
    // The last line adds its height, not a full step: two lines of height 20 and step 24 need 44
    // pixels.
    const int total = skip * static_cast<int>(lines.size() - 1) + height;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, total, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // Transparent white rather than black, so smoothing at the edges of the white text does not
    // pull in a dark rim.
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    for (size_t l = 0; l < lines.size(); ++l) {
        // In an image 100 wide, a line of 60 starts at 20 when centred and at 40 when aligned
        // right.
        int x = align == 1 ? (width - widths[l]) / 2 : align == 2 ? width - widths[l] : 0;
        for (const Surface& piece : lines[l]) {
            SDL_SetSurfaceBlendMode(piece.get(), SDL_BLENDMODE_NONE);
            // Centres a piece whose height differs from the line's: 18 in 20 sits 1 pixel down.
            SDL_Rect to{x, static_cast<int>(l) * skip + (height - piece->h) / 2, piece->w, piece->h};
            SDL_BlitSurface(piece.get(), nullptr, out, &to);
            x += piece->w;
        }
    }
    return out;
}

}  // namespace gs
