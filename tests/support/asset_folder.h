// A temporary asset folder of a test's own, removed when the test ends.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace marrow::testing {

class AssetFolder {
public:
    AssetFolder() {
        path_ = std::filesystem::temp_directory_path() /
                ("dunmarrow_assets_" + std::to_string(::getpid()) + "_" + std::to_string(next_++));
        std::filesystem::create_directories(path_);
    }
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
    static inline int next_ = 0;
};

}  // namespace marrow::testing
