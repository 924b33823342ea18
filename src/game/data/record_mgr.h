// The owner of the player's record. It reads the save file once, when it wakes, and writes the
// whole record at every Save(). Callers change the record's sections directly and call Save() when
// the change must reach the disk at once.
//
// A save file that cannot be read is moved aside as "GameData.sav.bad" (".bad1", ".bad2", ... when
// that exists) before play goes on with a new record, so that the next save cannot destroy what a
// repaired build or a developer might still recover.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "game/core/singleton.h"
#include "game/data/my_record.h"

namespace Morvane {

class RecordMgr : public Singleton<RecordMgr> {
public:
    static constexpr std::string_view kTypeName = "Morvane.RecordMgr";
    static constexpr std::string_view kSaveFolder = "Save";
    static constexpr std::string_view kSaveFile = "GameData.sav";
    static constexpr std::string_view kBadSuffix = ".bad";

    // The app's data directory, set by Boot before the manager first wakes. The save goes to
    // "Save/GameData.sav" below it.
    static void SetDataDirectory(std::filesystem::path directory);
    static const std::filesystem::path& DataDirectory();

    Record::MyRecord& Record() { return record_; }
    // Replaces the live record's content; its sections keep their addresses.
    void SetRecord(const Record::MyRecord& record) { record_ = record; }

    // Writes the whole record now. A failed write is logged and leaves the previous file whole;
    // the next save writes the record again.
    void Save();

    // The two steps of the wake.
    void Load();
    void OnLoadOver();

    std::string filename;  // full path of the save file

protected:
    void Awake() override;

private:
    // Keeps an unreadable save under a free ".bad" name; the name used, or empty when it failed.
    std::filesystem::path MoveAside() const;

    Record::MyRecord record_;
};

}  // namespace Morvane
