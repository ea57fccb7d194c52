#pragma once
#include <filesystem>
#include <string>

namespace gs {

// The folder that data paths ("sprites/puck_00.png") are relative to.
const std::filesystem::path& assetsRoot();
void setAssetsRoot(std::filesystem::path root);
std::filesystem::path assetPath(const std::string& relative);

}  // namespace gs
