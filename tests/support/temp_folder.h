/*
 * Makes a uniquely named folder on construction and deletes it on destruction, so tests can write
 * files without clashing.
 */
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

// A fresh folder under the system temp folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gapshot-test-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs the string's own writable
        // buffer.
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // With an error_code, file errors are not thrown out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};
