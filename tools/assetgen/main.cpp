// assetgen: draws every picture and synthesises every sound of the game into an assets folder.
// Usage: assetgen <assets folder>. The output is deterministic, so it is committed as made.
#include <cstdio>

#include "art/sets.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen <assets folder>\n");
        return 2;
    }
    assetgen::AssetWriter out(argv[1]);
    assetgen::makePucks(out);
    assetgen::makeTables(out);
    assetgen::makeAvatars(out);
    assetgen::makeTablePieces(out);
    assetgen::makeUi(out);
    assetgen::makeIcons(out);
    assetgen::makeEffects(out);
    assetgen::makeTutorials(out);
    assetgen::makeLogo(out);
    assetgen::makeAppIcons(out);
    assetgen::makeMenuArt(out);
    assetgen::makeParallaxArt(out);
    assetgen::makeSounds(out);
    assetgen::makeMusic(out);
    assetgen::makePackArt(out);
    out.writeManifest();
    if (out.failures() > 0) {
        std::fprintf(stderr, "assetgen: %d file(s) could not be written\n", out.failures());
        return 1;
    }
    return 0;
}
