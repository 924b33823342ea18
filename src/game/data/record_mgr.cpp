#include "game/data/record_mgr.h"

#include "engine/scene/log.h"
#include "game/data/my_io_helper.h"

namespace Morvane {
namespace {
std::filesystem::path& StoredDataDirectory() {
    static std::filesystem::path directory;
    return directory;
}
}  // namespace

void RecordMgr::SetDataDirectory(std::filesystem::path directory) {
    StoredDataDirectory() = std::move(directory);
}

const std::filesystem::path& RecordMgr::DataDirectory() {
    return StoredDataDirectory();
}

void RecordMgr::Awake() {
    std::filesystem::path folder = DataDirectory();
    if (folder.empty()) {
        marrow::LogWarning(" RecordMgr : no data directory was set; saving in the working directory");
        folder = ".";
    }
    folder /= kSaveFolder;
    if (!MyIOHelper::CreateDirectory(folder)) {
        marrow::LogError(" RecordMgr : cannot create the save folder {}", folder.string());
    }
    filename = (folder / kSaveFile).string();
    Load();
    OnLoadOver();
}

void RecordMgr::Load() {
    if (!MyIOHelper::IsFileExists(filename)) return;
    try {
        record_ = MyIOHelper::GetData(filename);
    } catch (const SaveFileError& e) {
        const std::filesystem::path kept = MoveAside();
        marrow::LogError(
            " RecordMgr Load : the save file cannot be read ({}); {}; play goes on with a new record",
            e.what(),
            kept.empty() ? std::string("it could not be moved aside")
                         : "it was kept as " + kept.filename().string());
    }
}

void RecordMgr::OnLoadOver() {
    record_.Config().OnLoadOver();
}

void RecordMgr::Save() {
    MyIOHelper::SetData(filename, record_);
}

std::filesystem::path RecordMgr::MoveAside() const {
    for (int number = 0;; ++number) {
        std::filesystem::path target = filename + std::string(kBadSuffix);
        if (number > 0) target += std::to_string(number);
        std::error_code ec;
        if (std::filesystem::exists(target, ec)) continue;
        if (ec) return {};
        std::filesystem::rename(filename, target, ec);
        return ec ? std::filesystem::path() : target;
    }
}

}  // namespace Morvane
