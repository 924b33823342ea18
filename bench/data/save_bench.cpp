// The cost of one save on the main thread: serialising and enciphering a record of a player at
// level 500 (the record grows with the levels reached), and the whole save with its flush to disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/data/my_io_helper.h"

namespace {

// Fills the parts of the record that grow with progress in proportion to levelNow, so that the
// size of the text follows the level asked for.
Morvane::MyRecord RecordAtLevel(int levelNow) {
    Morvane::MyRecord record;
    Morvane::Record::Account& account = record.Account();
    account.gold = 123456;
    account.realName = "张三丰";
    account.idNum = "110101199003071234";
    account.pi = "cert-token-7f3a9c2b4d";
    // The parsed date is dereferenced at once, so this literal has to stay in a form FromIso
    // accepts.
    account.firstLoginDate = *Morvane::Record::RecordDate::FromIso("2021-10-01T20:30:00.1234567+08:00");
    record.Config().soundVolume = 0.8f;
    for (int type = 0; type < 4; ++type) record.Store().SetUnlock(type, 5, true);
    record.Level().levelNow = levelNow;
    // Stars are indexed from 0 and run 1, 2, 3, 1 and so on, so level 500 gives 500 entries.
    for (int level = 0; level < levelNow; ++level) record.Level().SetStar(level, 1 + level % 3);
    // Both ends count here: at level 500 the gifts are those of 10, 20, up to 500, fifty in all.
    for (int level = 10; level <= levelNow; level += 10) record.GiftBox().SetGiftGetted(level);
    // The bound is strict: at level 500 the ids run from 1 to 49, and the even ones are finished.
    for (int id = 1; id * 10 < levelNow; ++id) record.Challenge().GetChallengeInfo(id).SetFinish(id % 2 == 0);
    // One key for every tenth level from 1, so level 500 adds fifty separate entries, the last for
    // 491.
    for (int level = 1; level <= levelNow; level += 10) {
        record.Statistics().AddAnalyticsData("RefreshTimes_0_" + std::to_string(level), 1);
    }
    record.Statistics().SetGuideData("firstLevel", -1);
    record.Item().AddItemCount(Morvane::ItemType::Undo, 3);
    return record;
}

// The record is made once, outside the timing. Each pass makes a new text, and the size of the
// last one is reported as the counter.
void SerialiseAndEncipher(benchmark::State& state) {
    const Morvane::MyRecord record = RecordAtLevel(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = Morvane::MyIOHelper::RijndaelEncrypt(Morvane::MyIOHelper::SerializeObject(record),
                                                                Morvane::MyIOHelper::KEY);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SerialiseAndEncipher)->Arg(500)->Unit(benchmark::kMicrosecond);

// The text is enciphered once before the loop, with the same key that the loop deciphers with.
void DecipherAndParse(benchmark::State& state) {
    const std::string text = Morvane::MyIOHelper::RijndaelEncrypt(
        Morvane::MyIOHelper::SerializeObject(RecordAtLevel(static_cast<int>(state.range(0)))),
        Morvane::MyIOHelper::KEY);
    for (auto _ : state) {
        // A new record for each pass, so nothing parsed earlier is left in it. Its construction
        // and destruction are part of the time.
        Morvane::MyRecord record;
        Morvane::MyIOHelper::DeserializeObject(
            Morvane::MyIOHelper::RijndaelDecrypt(text, Morvane::MyIOHelper::KEY), record);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(DecipherAndParse)->Arg(500)->Unit(benchmark::kMicrosecond);

// The whole save, through the temporary file, its flush and the rename: bound by the disk.
void SaveToDisk(benchmark::State& state) {
    const Morvane::MyRecord record = RecordAtLevel(static_cast<int>(state.range(0)));
    // The process id in the name keeps two runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("dunmarrow-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The path stays the same, so passes after the first save over an existing file.
    for (auto _ : state) Morvane::MyIOHelper::SetData(folder / "GameData.sav", record);
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveToDisk)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
