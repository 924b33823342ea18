// A temporary asset folder of a test's own, removed when the test ends.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "support/fresh_folder.h"

namespace marrow::testing {

class AssetFolder {
public:
    AssetFolder() : path_(FreshFolder("dunmarrow-assets")) {}
    ~AssetFolder() { std::filesystem::remove_all(path_); }
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    void Write(const std::string& file, const std::string& text) const {
        std::filesystem::create_directories((path_ / file).parent_path());
        std::ofstream(path_ / file) << text;
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace marrow::testing
