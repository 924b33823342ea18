/*
 * Waking turns the data directory into the full save path, loads the record from it and then runs
 * the record's config step, in that order. A load that finds no file, or cannot reach it, leaves
 * both the disk and the record in memory as they were. A file that is reached but cannot be read
 * is renamed first, so that the next Save() writes to a free name.
 */
#include "game/data/record_mgr.h"

#include <new>

#include "engine/scene/log.h"
#include "game/data/my_io_helper.h"

namespace Morvane {
namespace {
// A function-local static is built on first use, so the directory can be set at any point of
// start-up, whatever the order in which globals are initialised.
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
    // A copy, so that appending the save folder below does not change the stored directory.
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
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(filename, ec);
    // Tested before ec, because status() may set ec for a missing file as well, and a first start
    // must not be logged as an error.
    if (status.type() == std::filesystem::file_type::not_found) return;  // a first start
    if (ec) {
        // Not a first start: a folder that may not be read, a loop of links. The reason names no
        // path, which may hold the name of the player's account.
        marrow::LogError(
            " RecordMgr Load : the save file cannot be reached ({}); play goes on with a new record",
            ec.message());
        return;
    }
    std::string reason;
    try {
        if (!std::filesystem::is_regular_file(status)) throw SaveFileError("not a file");
        // When GetData throws, the assignment never happens and record_ keeps its content.
        record_ = MyIOHelper::GetData(filename);
        return;
    } catch (const SaveFileError& e) {
        reason = e.what();
    } catch (const std::bad_alloc&) {
        reason = "too large to read";
    } catch (const std::exception&) {
        // Whatever else goes wrong while reading, the file is no record this build can read.
        reason = "it could not be read";
    }
    const std::filesystem::path kept = MoveAside();
    marrow::LogError(
        " RecordMgr Load : the save file cannot be read ({}); {}; play goes on with a new record", reason,
        kept.empty() ? std::string("it could not be moved aside")
                     : "it was kept as " + kept.filename().string());
}

void RecordMgr::OnLoadOver() {
    // Awake() calls this after every outcome of Load(), so it also runs on a new record.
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
        // exists() returns false on an error too, so ec is read next. The check matters because
        // rename() can replace an existing file, which would lose an earlier kept save.
        if (std::filesystem::exists(target, ec)) continue;
        if (ec) return {};
        std::filesystem::rename(filename, target, ec);
        return ec ? std::filesystem::path() : target;
    }
}

}  // namespace Morvane
