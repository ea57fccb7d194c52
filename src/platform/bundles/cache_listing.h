#pragma once
#include <filesystem>
#include <string>

namespace gs {

// What a stored pack's folder held when it entered the cache: one line per
// file with its size, modification time and content hash. Opening the pack
// later compares the folder against it, so a file damaged on disk since is
// found before the game uses it.
//
// The listing is made on the download's worker, where reading every file
// costs no frame; checking it reads sizes always, and a file's content only
// when its modification time has changed.
std::string listFolder(const std::filesystem::path& folder, std::string& error);

// Why `folder` no longer matches `listing` ("'sprites/a.png' is 120 bytes, it
// was 4096"), or empty when it does.
std::string listingMismatch(const std::filesystem::path& folder, const std::string& listing);

}  // namespace gs
