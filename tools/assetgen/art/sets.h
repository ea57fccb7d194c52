#pragma once
// Each function makes one group of assets (sprites or sounds) and hands the files to the writer.
#include "core/asset_writer.h"

namespace assetgen {

void makePucks(AssetWriter& out);
void makeTables(AssetWriter& out);
void makeAvatars(AssetWriter& out);
void makeTablePieces(AssetWriter& out);
void makeUi(AssetWriter& out);
void makeIcons(AssetWriter& out);
void makeEffects(AssetWriter& out);
void makeTutorials(AssetWriter& out);
void makeLogo(AssetWriter& out);
void makeAppIcons(AssetWriter& out);
void makeMenuArt(AssetWriter& out);
void makeParallaxArt(AssetWriter& out);
void makeSounds(AssetWriter& out);
void makeMusic(AssetWriter& out);
void makePackArt(AssetWriter& out);

}  // namespace assetgen
