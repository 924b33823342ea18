// A folder of the calling process's own, made empty: mkdtemp never hands out a name that exists,
// so neither a test running at the same time (here or in another build tree) nor one killed
// earlier, whose process id has come round again, can leave files in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace marrow::testing {

inline std::filesystem::path FreshFolder(const std::string& prefix) {
    std::string name = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("no temporary folder " + name);
    return name;
}

}  // namespace marrow::testing
