// assetsheet: lays PNG files out in a grid on a checkered background, for reviewing the art.
// Usage: assetsheet <output.png> <cell size> <file.png>...
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // At least one picture is required: with none, columns would be 0 and the row count below
    // would divide by zero.
    if (argc < 4) {
        std::fprintf(stderr, "usage: assetsheet <output.png> <cell size> <file.png>...\n");
        return 2;
    }
    // atoi gives 0 for text that is not a number, so such input ends up as 16-pixel cells. The
    // minimum also keeps cell - 4 positive.
    const int cell = std::max(16, std::atoi(argv[2]));
    const int count = argc - 3;
    const int columns = std::min(count, 8);
    // Rounds up, so 9 files in 8 columns give (9 + 7) / 8 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * cell, rows * cell, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return 1;
    for (int y = 0; y < sheet->h; y += 16)
        for (int x = 0; x < sheet->w; x += 16) {
            SDL_Rect square{x, y, 16, 16};
            const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
            SDL_FillRect(sheet, &square, dark ? SDL_MapRGB(sheet->format, 70, 74, 84) : SDL_MapRGB(sheet->format, 96, 100, 110));
        }
    for (int i = 0; i < count; ++i) {
        SDL_Surface* image = IMG_Load(argv[3 + i]);
        if (!image) {
            std::fprintf(stderr, "assetsheet: %s: %s\n", argv[3 + i], IMG_GetError());
            // An unreadable file leaves its cell empty and does not change the exit code.
            continue;
        }
        // The longer side is fitted to the cell less a 2-pixel margin, enlarging small pictures
        // too. With cell 128, a 200x100 picture becomes 124x62, placed 2 pixels in and 33 down.
        const float scale = static_cast<float>(cell - 4) / std::max(image->w, image->h);
        const int w = static_cast<int>(std::lround(image->w * scale)), h = static_cast<int>(std::lround(image->h * scale));
        SDL_Rect target{(i % columns) * cell + (cell - w) / 2, (i / columns) * cell + (cell - h) / 2, w, h};
        SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_BLEND);
        SDL_BlitScaled(image, nullptr, sheet, &target);
        SDL_FreeSurface(image);
    }
    const bool ok = IMG_SavePNG(sheet, argv[1]) == 0;
    SDL_FreeSurface(sheet);
    return ok ? 0 : 1;
}
