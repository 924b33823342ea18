// The save file: its exact form, a peer cipher tool reading and writing it, damaged files, failed
// writes, and that nothing of the record reaches the log.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

#include "data_fixture.h"
#include "engine/host/device.h"
#include "game/core/audio_mgr.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/my_io_helper.h"
#include "game/data/record_codec.h"

namespace Morvane::testing {
namespace {

// These three values stand for the personal data of a player. PersonalRecord puts them into a
// record and NoPersonalDataLogged looks for the same texts in the log, so each must be a text that
// no ordinary log line contains.
constexpr const char* kName = "张三丰";
constexpr const char* kIdNumber = "110101199003071234";
constexpr const char* kToken = "cert-token-7f3a9c";

// The comparison is character by character, so the order of the members and forms such as 1.0 for
// a whole volume are part of the file form. A field added, renamed or moved in the record needs
// the same change here.
const char* const kDefaultRecordJson =
    R"({"Account":{"offLineTime":0,"name":"player","gold":0,"showMarketState":0,"payTimes":0,"firstLogin":true,)"
    R"("agreeProtocol":false,"firstLoginDate":"0001-01-01T00:00:00","realName":"","idNum":"","pi":"",)"
    R"("isRealName":false,"isAdult":true,"age":0,"isRemoveAds":false,"isRemoveAllAds":false},)"
    R"("Config":{"soundVolume":1.0,"musicVolume":1.0,"vibration":true,"isMute":false},)"
    R"("Store":{"unlooks":{},"equips":{}},"Statistics":{"analytics":{},"ad":{},"task":{},"guide":{}},)"
    R"("Level":{"levelNow":1,"stars":{},"gachaIndex":0},"GiftBox":{"progress":0,"okLevels":[]},)"
    R"("Challenge":{"infos":{}},"Item":{"items":{}}})";

// A file that is missing or cannot be opened reads as an empty text, so tests that care about the
// difference check for existence separately.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary that closes at the end of the statement, so the whole text is in the
// file when this returns.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The bytes are taken as unsigned so that those above 0x7f give two digits: 0xC3 becomes c3, where
// a signed char would be formatted as a negative number.
std::string Hex(std::string_view bytes) {
    std::string hex;
    for (unsigned char c : bytes) hex += fmt::format("{:02x}", c);
    return hex;
}

// Runs the system's openssl enc with the build's key; true when it succeeded.
bool PeerCipher(bool decipher, const std::filesystem::path& in, const std::filesystem::path& out) {
    // The option -K takes the key as hex digits, used as they are with no password derivation, and
    // ECB needs no initialisation vector. The options -base64 -A keep the text on a single line,
    // the form that the game writes too.
    const std::string command =
        fmt::format("openssl enc {} -aes-256-ecb -K {} -base64 -A -in '{}' -out '{}' 2>/dev/null",
                    decipher ? "-d" : "-e", Hex(MyIOHelper::KEY), in.string(), out.string());
    // A system without the openssl command also ends up here with a non-zero status, so tests that
    // assert on the result fail there and do not skip.
    return std::system(command.c_str()) == 0;
}

MyRecord PersonalRecord() {
    MyRecord record;
    record.Account().realName = kName;
    record.Account().idNum = kIdNumber;
    record.Account().pi = kToken;
    return record;
}

class SaveFileTest : public DataFixture {
protected:
    // The first call after SetUp builds the manager, which loads saveFile() at once. A test
    // therefore has to put its file, and any folder permissions, in place before it; a bare
    // Manager() statement is there for that load alone.
    RecordMgr& Manager() { return *RecordMgr::Instance(); }
    bool NoPersonalDataLogged() const { return !Logged(kName) && !Logged(kIdNumber) && !Logged(kToken); }
};

TEST_F(SaveFileTest, DefaultRecordHasTheFileFormExactly) {
    EXPECT_EQ(MyIOHelper::SerializeObject(MyRecord()), kDefaultRecordJson);
}

TEST_F(SaveFileTest, FilledRecordWritesItsValuesInTheirForms) {
    MyRecord record = PersonalRecord();
    record.Account().firstLoginDate = *Record::RecordDate::FromIso("2021-10-01T20:30:00.25+08:00");
    record.Account().offLineTime = Record::PackLocalDate({2021, 10, 1, 12, 30, 0});
    // The float nearest to 0.8 must come out as the short 0.8 and not with the digits that
    // widening it to a double would show.
    record.Config().soundVolume = 0.8f;
    // Level 11 is set before level 0 on purpose: the expected text lists 11 first, so the map
    // keeps the order of insertion and does not sort its keys.
    record.Level().SetStar(11, 2);
    record.Level().SetStar(0, 3);
    // Called for its side effect: asking for skin 1 of type 2 creates the list [true,false] that
    // the text below must contain.
    record.Store().IsUnlock(2, 1);
    record.Challenge().GetChallengeInfo(2).bestTime = 17;
    record.Item().AddItemCount(ItemType::Undo, 2);
    const std::string json = MyIOHelper::SerializeObject(record);
    for (const char* part :
         {R"("realName":"张三丰")", R"("firstLoginDate":"2021-10-01T20:30:00.25+08:00")",
          R"("soundVolume":0.8,)", R"("stars":{"11":2,"0":3})", R"("unlooks":{"2":[true,false]})",
          R"("infos":{"2":{"id":2,"unlockLevel":20,"state":0,"bestStep":0,"bestTime":17,"playTimes":0}})",
          R"("items":{"Undo":2})"}) {
        EXPECT_NE(json.find(part), std::string::npos) << part;
    }
    // With bit 63 set, the signed number is negative. Unpacking must drop that mark again and give
    // back the same wall-clock time.
    EXPECT_LT(record.Account().offLineTime, 0) << "bit 63 marks a local time";
    EXPECT_EQ(Record::UnpackDate(record.Account().offLineTime)->SecondsSinceEpoch(),
              (marrow::DateTime{2021, 10, 1, 12, 30, 0}.SecondsSinceEpoch()));

    MyRecord back;
    MyIOHelper::DeserializeObject(json, back);
    EXPECT_EQ(back, record);
    // Comparing the text as well as the record catches what equality of values could miss, such as
    // a changed order of keys.
    EXPECT_EQ(MyIOHelper::SerializeObject(back), json);
}

// A missing file is the normal state of a first start: the record has its defaults, no error is
// logged, and loading alone does not create the file.
TEST_F(SaveFileTest, AFirstStartWritesNothingUntilTheFirstSave) {
    EXPECT_EQ(Manager().Record(), MyRecord());
    EXPECT_EQ(Manager().filename, saveFile().string());
    EXPECT_FALSE(std::filesystem::exists(saveFile()));
    Manager().Save();
    EXPECT_TRUE(std::filesystem::exists(saveFile()));
    EXPECT_EQ(CountLines(marrow::LogLevel::Error), 0);
}

TEST_F(SaveFileTest, SavingTwiceWritesTheSameFileAndTheNextRunLoadsIt) {
    Manager().Record().Account().gold = 1234;
    Manager().Record().Account().SetFirstDate();
    Manager().Record().Config().isMute = true;
    Manager().Save();
    const std::string first = ReadFile(saveFile());
    // Nothing changed in between, so the bytes must be the same. That holds only while the key
    // order is stable and the cipher adds nothing random.
    Manager().Save();
    EXPECT_EQ(ReadFile(saveFile()), first);
    // The Base64 text has no line breaks, which is also what the peer tool is told to expect.
    EXPECT_EQ(first.find('\n'), std::string::npos);

    const MyRecord loaded = MyIOHelper::GetData(saveFile());
    EXPECT_EQ(loaded, Manager().Record());
    EXPECT_TRUE(loaded.Config().isMute);
}

TEST_F(SaveFileTest, AFileMadeByThePeerToolLoads) {
    const std::filesystem::path plain = dataDir() / "plain.json";
    // The text names only a few members, so this also covers a partial record: sections and fields
    // that are absent do not count as an error.
    WriteFile(plain, R"({"Account":{"gold":77,"realName":"李四"},"Level":{"levelNow":9,"stars":{"3":2}}})");
    ASSERT_TRUE(PeerCipher(false, plain, saveFile()));
    Manager();
    EXPECT_EQ(Manager().Record().Account().gold, 77);
    EXPECT_EQ(Manager().Record().Account().realName, "李四");
    EXPECT_EQ(Manager().Record().Level().levelNow, 9);
    EXPECT_EQ(Manager().Record().Level().GetStar(3), 2);
    EXPECT_EQ(CountLines(marrow::LogLevel::Error), 0);
}

// A save that an earlier build of the game wrote, after a first launch in which levels 1 and 2
// were won, loads into the same record and is written back as the very same text: players keep
// their progress across updates. Saves are only readable under the key they were written with, and
// the kept one was written with the development key.
TEST_F(SaveFileTest, ASaveFromAnEarlierBuildLoadsAndIsWrittenBackUnchanged) {
    constexpr std::string_view kDevelopmentKey = "dunmarrow-dev-key-0123456789abcd";
    if (MyIOHelper::KEY != kDevelopmentKey) GTEST_SKIP() << "this build enciphers saves under another key";
    const std::filesystem::path kept =
        std::filesystem::path(DUNMARROW_DATA_FIXTURES) / "saves" / "two_levels_won.sav";
    // The copy must come before the first Manager() call, which would otherwise find no file and
    // start a new record.
    std::filesystem::copy_file(kept, saveFile());
    const MyRecord& record = Manager().Record();
    EXPECT_EQ(CountLines(marrow::LogLevel::Error), 0);
    EXPECT_FALSE(record.Account().firstLogin);
    // The minimum date, year 1, is what a new record holds, so any other value shows that the
    // stamp came through the load.
    EXPECT_FALSE(record.Account().firstLoginDate.IsMinimum());
    EXPECT_EQ(record.Level().levelNow, 3);
    EXPECT_EQ(record.Level().stars.size(), 2u);
    EXPECT_EQ(record.Statistics().guide.size(), 2u);
    EXPECT_EQ(record.Challenge().infos.size(), 15u);
    EXPECT_EQ(record.Store().equips.size(), 4u);

    Manager().Save();
    // The plain texts are compared, so a difference in member order, number form or a dropped
    // field shows up even if the record would load the same.
    EXPECT_EQ(MyIOHelper::RijndaelDecrypt(ReadFile(saveFile()), MyIOHelper::KEY),
              MyIOHelper::RijndaelDecrypt(ReadFile(kept), MyIOHelper::KEY));
}

// The opposite direction of the peer test: the tool deciphers what SetData wrote, and the result
// must be exactly the serialized text, with no padding or extra bytes left.
TEST_F(SaveFileTest, AFileThatTheGameWroteIsReadByThePeerTool) {
    MyRecord record = PersonalRecord();
    record.Account().gold = 5;
    ASSERT_TRUE(MyIOHelper::SetData(saveFile(), record));
    const std::filesystem::path plain = dataDir() / "plain.json";
    ASSERT_TRUE(PeerCipher(true, saveFile(), plain));
    EXPECT_EQ(ReadFile(plain), MyIOHelper::SerializeObject(record));
}

TEST_F(SaveFileTest, MembersAreMatchedExactlyFirstThenRegardlessOfCase) {
    MyRecord record;
    // Three rules in one text: GOLD and levelnow match despite their case, name wins over Name
    // because it matches exactly, and the unknown members Extra and unknown are passed over
    // whatever they hold. The whole number 1 is accepted for a volume, which is a float.
    MyIOHelper::DeserializeObject(
        R"({"account":{"GOLD":7,"Name":"x","name":"y"},"LEVEL":{"levelnow":3},"Extra":{"a":1},)"
        R"("Config":{"soundVolume":1,"unknown":[1,2]}})",
        record);
    EXPECT_EQ(record.Account().gold, 7);
    EXPECT_EQ(record.Account().name, "y");
    EXPECT_EQ(record.Level().levelNow, 3);
    EXPECT_EQ(record.Config().soundVolume, 1.0f);
    EXPECT_EQ(record.Store(), Record::Store());  // missing section: defaults
}

// Runs the action with the permissions of an ordinary user, as root may write anywhere.
template <class F>
void AsOrdinaryUser(F action) {
    constexpr uid_t kNobody = 65534;
    // Only the effective user changes, which is what file access is checked against. The real user
    // stays root, and that is what allows the switch back after the action. For anyone but root
    // the action runs as it is.
    const bool root = ::geteuid() == 0;
    if (root) {
        // A failed assertion returns from this function, so the action does not run with root's
        // rights, under which blocked folders would not be blocked.
        ASSERT_EQ(::seteuid(kNobody), 0);
    }
    action();
    if (root) {
        ASSERT_EQ(::seteuid(0), 0);
    }
}

// A list nested that deep, as the text of one member.
std::string Nested(int depth) {
    // Nested(2) gives [[]]: as many opening as closing brackets, so the text is valid JSON and its
    // depth is the only thing wrong with it.
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// What the game makes of a damaged record: either a file it cannot read, kept aside while play goes
// on with a new record, or one that loads with each value that no play can produce brought to the
// nearest one the game can hold. Either way the saved settings reach the game.
TEST_F(SaveFileTest, DamagedRecordsAreKeptAsideOrLoadWithinWhatTheGameCanHold) {
    // A record that holds the personal values is the base of the first cases, so that a log line
    // quoting any of the file's content would be caught.
    MyRecord full = PersonalRecord();
    full.Account().gold = 900;
    const std::string good = MyIOHelper::RijndaelEncrypt(MyIOHelper::SerializeObject(full), MyIOHelper::KEY);
    const auto enciphered = [](const std::string& plain) {
        return MyIOHelper::RijndaelEncrypt(plain, MyIOHelper::KEY);
    };
    // The members come without their braces, so cases can place them right before the damage,
    // where an error message that quotes its surroundings would show them.
    const std::string personal =
        fmt::format(R"("realName":"{}","idNum":"{}","pi":"{}")", kName, kIdNumber, kToken);
    // A record that plays on at level 40 with 5000 gold and the settings of a careful player.
    const std::string level40 =
        "{\"Account\":{" + personal + R"(,"gold":5000},"Config":{"vibration":true},"Level":{"levelNow":40})";
    using Expect = std::function<void(MyRecord&)>;
    struct Case {
        const char* name;
        std::string file;
        const char* field = nullptr;  // the field brought within range; none: the file is kept aside
        Expect loaded = nullptr;      // applied to a new record, gives the record loaded
    };
    // Cases without a field must be kept aside; the others change only what is out of range. A
    // levelNow of -7 loads as 1, the value of a new record, while the star saved next to it stays.
    // The soundVolume 1e39 is past the largest float and loads as 1, again the default, so only
    // the music volume has to be set in the expected record. The texts built on level40 add their
    // own closing brace.
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"cut at a block", good.substr(0, 44)},
        {"empty", ""},
        {"not Base64", "这不是 base64 !!"},
        {"wrong key",
         MyIOHelper::RijndaelEncrypt(MyIOHelper::SerializeObject(full), "another-key-0123456789abcdefghij")},
        {"null", enciphered("null")},
        {"a list", enciphered("[1,2]")},
        {"broken JSON", enciphered("{\"Account\":{" + personal + ",\"gold\":")},
        {"text for a number", enciphered("{\"Account\":{" + personal + ",\"gold\":\"lots\"}}")},
        {"number for a text", enciphered(R"({"Account":{"realName":12}})")},
        {"section not an object", enciphered(R"({"Level":[1]})")},
        {"number too large", enciphered(R"({"Level":{"levelNow":99999999999}})")},
        {"fraction for a whole number", enciphered(R"({"Account":{"gold":1.5}})")},
        {"map key not a number", enciphered(R"({"Level":{"stars":{"x":1}}})")},
        {"bad date", enciphered(R"({"Account":{"firstLoginDate":"yesterday"}})")},
        {"null member", enciphered(R"({"Config":{"vibration":null}})")},
        {"bad UTF-8", enciphered("{\"Account\":{\"name\":\"\xC3\x28\"}}")},
        {"a number past a double", enciphered(level40 + R"(,"Extra":1e400})")},
        {"a member nested 200,000 deep", enciphered(level40 + ",\"Extra\":" + Nested(200'000) + "}")},
        {"a member nested past a record's depth", enciphered(level40 + ",\"Extra\":" + Nested(16) + "}")},

        {"levelNow 0", enciphered(R"({"Level":{"levelNow":0}})"), "Level.levelNow",
         [](MyRecord& r) { r.Level().levelNow = 1; }},
        {"levelNow below 0", enciphered(R"({"Level":{"levelNow":-7,"stars":{"0":2}}})"), "Level.levelNow",
         [](MyRecord& r) { r.Level().SetStar(0, 2); }},
        {"levelNow past the last level", enciphered(R"({"Level":{"levelNow":2147483647}})"), "Level.levelNow",
         [](MyRecord& r) { r.Level().levelNow = Record::Level::kMaxLevel; }},
        {"stars past three", enciphered(R"({"Level":{"stars":{"3":2147483647,"4":-1}}})"), "Level.stars",
         [](MyRecord& r) {
             // Stars run from 0 to 3, so 2147483647 comes down to 3 and -1 goes up to 0, each on
             // its own.
             r.Level().SetStar(3, 3);
             r.Level().SetStar(4, 0);
         }},
        {"gachaIndex below 0", enciphered(R"({"Level":{"levelNow":5,"gachaIndex":-2147483648}})"),
         "Level.gachaIndex", [](MyRecord& r) { r.Level().levelNow = 5; }},
        {"gold below 0", enciphered(R"({"Account":{"gold":-2147483648},"Level":{"levelNow":40}})"),
         "Account.gold", [](MyRecord& r) { r.Level().levelNow = 40; }},
        {"gold past the most", enciphered(R"({"Account":{"gold":9223372036854775807}})"), "Account.gold",
         [](MyRecord& r) { r.Account().gold = Record::Account::kMaxGold; }},
        {"an item count below 0", enciphered(R"({"Item":{"items":{"Undo":-3,"Scissors":2}}})"), "Item.items",
         [](MyRecord& r) {
             // Undo is brought from -3 to 0, and the valid count of 2 next to it is left as it
             // was.
             r.Item().AddItemCount(ItemType::Undo, 0);
             r.Item().AddItemCount(ItemType::Scissors, 2);
         }},
        {"a counter below 0", enciphered(R"({"Statistics":{"analytics":{"StoreUnlockTimes":-5}}})"),
         "Statistics.analytics", [](MyRecord& r) { r.Statistics().SetAnalyticsData("StoreUnlockTimes", 0); }},
        {"volumes past their range", enciphered(R"({"Config":{"soundVolume":1e39,"musicVolume":-0.5}})"),
         "Config.soundVolume", [](MyRecord& r) { r.Config().musicVolume = 0; }},
        {"gift-box progress past full", enciphered(R"({"GiftBox":{"progress":2147483647}})"),
         "GiftBox.progress", [](MyRecord& r) { r.GiftBox().progress = Record::GiftBox::kFullProgress; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh game: a new empty folder, an empty list of log lines, and no
        // manager, so that the next Manager() call loads again. The file is written after SetUp
        // because that is what creates the folder.
        TearDown();
        SetUp();
        WriteFile(saveFile(), c.file);
        int vibrations = 0;
        // The callback refers to a counter that lives for one pass of the loop, which is why it is
        // taken off at the end of the pass.
        marrow::Device::SetVibrator([&vibrations](int) { ++vibrations; });

        MyRecord expected;
        // A case kept aside has no function here, so a new record is expected.
        if (c.loaded) c.loaded(expected);
        EXPECT_EQ(Manager().Record(), expected);
        EXPECT_TRUE(NoPersonalDataLogged());
        if (c.loaded) {
            EXPECT_EQ(CountLines(marrow::LogLevel::Error), 0);
            // The field is set only for cases that load; for the others it is null and must not be
            // turned into a text to search for.
            EXPECT_TRUE(Logged(c.field)) << "a warning names " << c.field;
            // Loading corrects the record in memory and leaves the file alone; the corrected
            // values reach the disk with the save further down.
            EXPECT_EQ(ReadFile(saveFile()), c.file);
            EXPECT_FALSE(std::filesystem::exists(saveFile().string() + ".bad"));
        } else {
            EXPECT_EQ(CountLines(marrow::LogLevel::Error), 1);
            // The damaged file is moved, not copied: its bytes are unchanged under the new name
            // and nothing is left under the old one.
            EXPECT_EQ(ReadFile(saveFile().string() + ".bad"), c.file);
            EXPECT_FALSE(std::filesystem::exists(saveFile()));
        }

        // The settings were applied: vibration is on and listening.
        Messenger::Broadcast(GameEvent::VIBRATE);
        // Exactly one call: none would mean the settings were not applied, and two that the
        // listener was added twice.
        EXPECT_EQ(vibrations, 1);

        Manager().Save();
        // The record now in play, corrected or new, must survive a full save and load without
        // further change.
        EXPECT_EQ(MyIOHelper::GetData(saveFile()), expected);
        if (!c.loaded) {
            // Saving the new record must not touch the file kept aside, which is the player's only
            // copy of the old one.
            EXPECT_EQ(ReadFile(saveFile().string() + ".bad"), c.file);
        }
        marrow::Device::SetVibrator(nullptr);
    }
}

// A save that cannot be reached is no first start: one line says why, without the path, and play
// goes on with a new record.
TEST_F(SaveFileTest, ASaveThatCannotBeReachedIsReported) {
    struct Case {
        const char* name;
        // Run after SetUp; it asks for the paths only when called, so it works on the new folder
        // of its case.
        std::function<void()> block;
        const char* reason;
    };
    // The fixture's folders are new for each case.
    const auto folder = [this] { return saveFile().parent_path(); };
    // A link that points to itself cannot be resolved by any user. A folder without permissions
    // stops an ordinary user but not root, hence the switch of user around the load. The reasons
    // are the system's own error texts.
    const Case cases[] = {
        {"a loop of links", [&] { std::filesystem::create_symlink(saveFile(), saveFile()); },
         "Too many levels of symbolic links"},
        {"a folder that may not be read",
         [&] {
             ASSERT_TRUE(MyIOHelper::SetData(saveFile(), PersonalRecord()));
             std::filesystem::permissions(folder(), std::filesystem::perms::none);
         },
         "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.block();
        // The first Manager() call has to be inside the action, as the load it triggers is what
        // must meet the blocked path.
        AsOrdinaryUser([&] { EXPECT_EQ(Manager().Record(), MyRecord()); });
        // The rights are given back so that the next TearDown can list and empty the folder.
        std::filesystem::permissions(folder(), std::filesystem::perms::owner_all);
        EXPECT_EQ(CountLines(marrow::LogLevel::Error), 1);
        EXPECT_TRUE(Logged("cannot be reached")) << "the line says why";
        EXPECT_TRUE(Logged(c.reason));
        EXPECT_FALSE(Logged(dataDir().string())) << "the line names no path";
    }
}

TEST_F(SaveFileTest, FilesKeptAsideAreNumberedAndNeverOverwritten) {
    // The names .bad and .bad1 are taken, so the unreadable save has to go to .bad2 while both
    // older files keep their content.
    WriteFile(saveFile().string() + ".bad", "first");
    WriteFile(saveFile().string() + ".bad1", "second");
    WriteFile(saveFile(), "third");
    Manager();
    EXPECT_EQ(ReadFile(saveFile().string() + ".bad"), "first");
    EXPECT_EQ(ReadFile(saveFile().string() + ".bad1"), "second");
    EXPECT_EQ(ReadFile(saveFile().string() + ".bad2"), "third");
    EXPECT_TRUE(Logged("GameData.sav.bad2"));
}

TEST_F(SaveFileTest, LoadedSettingsReachTheAudio) {
    MyRecord record;
    record.Config().isMute = true;
    record.Config().musicVolume = 0.25f;
    ASSERT_TRUE(MyIOHelper::SetData(saveFile(), record));
    Manager();
    EXPECT_TRUE(AudioMgr::Instance()->AudioMute());
    // An exact comparison is fine here, as 0.25 has an exact binary form and survives the way
    // through the text.
    EXPECT_EQ(AudioMgr::Instance()->MusicVolume(), 0.25f);
    // The setter acts on the audio at once, with no save or reload in between.
    Manager().Record().Config().SetMute(false);
    EXPECT_FALSE(AudioMgr::Instance()->AudioMute());
}

// Both directions are covered: a loaded false keeps the broadcast from reaching the device, and
// SetVibration(true) starts the listening within the same run.
TEST_F(SaveFileTest, LoadedSettingsDecideVibration) {
    MyRecord record;
    record.Config().vibration = false;
    ASSERT_TRUE(MyIOHelper::SetData(saveFile(), record));
    int vibrations = 0;
    marrow::Device::SetVibrator([&vibrations](int) { ++vibrations; });
    Manager();
    Messenger::Broadcast(GameEvent::VIBRATE);
    EXPECT_EQ(vibrations, 0);
    Manager().Record().Config().SetVibration(true);
    Messenger::Broadcast(GameEvent::VIBRATE);
    EXPECT_EQ(vibrations, 1);
    // The callback refers to a local counter, and the fixture's TearDown does not take it off, so
    // it must go before the test ends.
    marrow::Device::SetVibrator(nullptr);
}

TEST_F(SaveFileTest, AFailedWriteKeepsTheOldFileAndTheNextSaveTriesAgain) {
    Manager().Record().Account().gold = 10;
    Manager().Save();
    // The bytes of a good save, with 10 gold, for comparison after the failed one.
    const std::string before = ReadFile(saveFile());
    const std::filesystem::path folder = saveFile().parent_path();
    // Others may pass through the test's folders, but not write in the save folder.
    for (auto p = folder; p != p.root_path() && p != std::filesystem::temp_directory_path();
         p = p.parent_path()) {
        // The save folder is the first one in this loop, so the tighter rights set after the loop
        // have to come second or they would be undone.
        std::filesystem::permissions(
            p, std::filesystem::perms::owner_all | std::filesystem::perms::group_exec |
                   std::filesystem::perms::others_exec | std::filesystem::perms::others_read);
    }
    // Without the right to write in the folder no temporary file can be created in it. The owner
    // loses that right as well, so the save also fails when the tests do not run as root.
    std::filesystem::permissions(
        folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                    std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    Manager().Record().Account().gold = 20;
    // The manager was built earlier with full rights, so the write is the only thing that fails
    // here.
    AsOrdinaryUser([&] { Manager().Save(); });
    EXPECT_EQ(CountLines(marrow::LogLevel::Error), 1);
    EXPECT_TRUE(Logged("could not be saved"));
    EXPECT_EQ(ReadFile(saveFile()), before);
    EXPECT_EQ(MyIOHelper::GetData(saveFile()).Account().gold, 10);
    // A failed save leaves no half-made temporary file next to the good one.
    EXPECT_FALSE(std::filesystem::exists(saveFile().string() + ".tmp"));

    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    // The gold was not set again: the record in memory kept its 20 through the failed save, so a
    // plain retry is enough.
    Manager().Save();
    EXPECT_EQ(MyIOHelper::GetData(saveFile()).Account().gold, 20);
}

TEST_F(SaveFileTest, AReadOnlySaveFileCannotLoseTheRecord) {
    // The temporary file and the rename replace even a file that may not be written in place.
    Manager().Record().Account().gold = 3;
    Manager().Save();
    // Replacing a file by a rename needs write access to the folder and not to the file, so taking
    // it from the file alone must not stop the next save.
    std::filesystem::permissions(saveFile(), std::filesystem::perms::owner_read);
    Manager().Record().Account().gold = 4;
    Manager().Save();
    EXPECT_EQ(MyIOHelper::GetData(saveFile()).Account().gold, 4);
}

}  // namespace
}  // namespace Morvane::testing
