#include "game/data/record_codec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/scene/log.h"
#include "game/data/bounded_json.h"

namespace Morvane::Record {
namespace {

using Json = nlohmann::ordered_json;

// Objects and lists open at once in a record: four (the record, a section, a map, a challenge
// entry); the rest is room for members that a later build may add.
constexpr int kRecordDepth = 16;

constexpr std::size_t kTypicalRecordBytes =
    std::size_t{16} * 1024;  // a player at level 500 writes about 10 KB

template <class S, class T>
concept SectionOf = std::same_as<std::remove_const_t<S>, T>;

// --- the fields of each type, in file order, for both directions ---

template <class V, class S>
requires SectionOf<S, Account>
void Fields(V& v, S& s) {
    v("offLineTime", s.offLineTime);
    v("name", s.name);
    v("gold", s.gold);
    v("showMarketState", s.showMarketState);
    v("payTimes", s.payTimes);
    v("firstLogin", s.firstLogin);
    v("agreeProtocol", s.agreeProtocol);
    v("firstLoginDate", s.firstLoginDate);
    v("realName", s.realName);
    v("idNum", s.idNum);
    v("pi", s.pi);
    v("isRealName", s.isRealName);
    v("isAdult", s.isAdult);
    v("age", s.age);
    v("isRemoveAds", s.isRemoveAds);
    v("isRemoveAllAds", s.isRemoveAllAds);
}

template <class V, class S>
requires SectionOf<S, Config>
void Fields(V& v, S& s) {
    v("soundVolume", s.soundVolume);
    v("musicVolume", s.musicVolume);
    v("vibration", s.vibration);
    v("isMute", s.isMute);
}

template <class V, class S>
requires SectionOf<S, Store>
void Fields(V& v, S& s) {
    v("unlooks", s.unlooks);
    v("equips", s.equips);
}

template <class V, class S>
requires SectionOf<S, Statistics>
void Fields(V& v, S& s) {
    v("analytics", s.analytics);
    v("ad", s.ad);
    v("task", s.task);
    v("guide", s.guide);
}

template <class V, class S>
requires SectionOf<S, Level>
void Fields(V& v, S& s) {
    v("levelNow", s.levelNow);
    v("stars", s.stars);
    v("gachaIndex", s.gachaIndex);
}

template <class V, class S>
requires SectionOf<S, GiftBox>
void Fields(V& v, S& s) {
    v("progress", s.progress);
    v("okLevels", s.okLevels);
}

template <class V, class S>
requires SectionOf<S, Challenge>
void Fields(V& v, S& s) {
    v("infos", s.infos);
}

template <class V, class S>
requires SectionOf<S, ChallengeInfo>
void Fields(V& v, S& s) {
    v("id", s.id);
    v("unlockLevel", s.unlockLevel);
    v("state", s.state);
    v("bestStep", s.bestStep);
    v("bestTime", s.bestTime);
    v("playTimes", s.playTimes);
}

template <class V, class S>
requires SectionOf<S, Item>
void Fields(V& v, S& s) {
    v("items", s.items);
}

template <class V, class R>
requires SectionOf<R, MyRecord>
void Fields(V& v, R& r) {
    v("Account", r.Account());
    v("Config", r.Config());
    v("Store", r.Store());
    v("Statistics", r.Statistics());
    v("Level", r.Level());
    v("GiftBox", r.GiftBox());
    v("Challenge", r.Challenge());
    v("Item", r.Item());
}

// --- writing ---
//
// The text is written straight out rather than through a JSON tree: the library's ordered objects
// find a member by walking all of them, which makes a tree of a long star map cost quadratic time.

class TextWriter {
public:
    std::string text;

    template <class T>
    void operator()(const char* name, const T& value) {
        Separate();
        text += '"';
        text += name;
        text += "\":";
        Value(value);
    }

    template <class T>
    void Object(const T& value) {
        text += '{';
        first_ = true;
        Fields(*this, value);
        text += '}';
        first_ = false;
    }

private:
    void Separate() {
        if (!first_) text += ',';
        first_ = false;
    }

    void Value(bool value) { text += value ? "true" : "false"; }
    void Value(int value) { AppendNumber(value); }
    void Value(std::int64_t value) { AppendNumber(value); }
    void Value(float value) {
        if (!std::isfinite(value)) value = 0;
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof(digits), value).ptr;
        const std::string_view number(digits, static_cast<std::size_t>(end - digits));
        text += number;
        // A float always carries a point or an exponent: 1 is written 1.0.
        if (number.find_first_of(".e") == std::string_view::npos) text += ".0";
    }
    void Value(const std::string& value) {
        // Escaped by the library (quotes, controls); other characters stay as they are, and invalid
        // UTF-8 is replaced rather than reported, as the library's report would quote it.
        text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    void Value(const RecordDate& value) { Value(value.ToIso()); }
    template <class T>
    void Value(const std::vector<T>& list) {
        text += '[';
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i > 0) text += ',';
            Value(static_cast<T>(list[i]));
        }
        text += ']';
    }
    template <class K, class V>
    void Value(const OrderedMap<K, V>& map) {
        text += '{';
        bool firstEntry = true;
        for (const auto& [key, value] : map) {
            if (!firstEntry) text += ',';
            firstEntry = false;
            if constexpr (std::is_same_v<K, int>) {
                text += '"';
                AppendNumber(key);
                text += "\":";
            } else {
                Value(key);
                text += ':';
            }
            Value(value);
        }
        text += '}';
    }
    template <class T>
    void Value(const T& section) {
        Object(section);
    }

    template <class N>
    void AppendNumber(N value) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof(digits), value).ptr;
        text.append(digits, end);
    }

    bool first_ = true;
};

// --- reading ---

[[noreturn]] void Fail(const std::string& path, const char* what) {
    throw RecordFormatError(path + ": " + what);
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The member of that name: the exact name first, then the first that differs only in case.
const Json* Member(const Json& object, std::string_view name) {
    if (auto it = object.find(std::string(name)); it != object.end()) return &*it;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (SameIgnoringCase(it.key(), name)) return &it.value();
    }
    return nullptr;
}

void Read(const Json& json, auto& value, const std::string& path);

struct Reader {
    const Json& object;
    const std::string& path;
    template <class T>
    void operator()(const char* name, T& value) {
        if (const Json* member = Member(object, name))
            Read(*member, value, path.empty() ? name : path + "." + name);
    }
};

template <class T>
void ReadInteger(const Json& json, T& value, const std::string& path) {
    if (json.is_number_integer()) {
        if (json.is_number_unsigned()) {
            const auto number = json.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                Fail(path, "number out of range");
            value = static_cast<T>(number);
            return;
        }
        const auto number = json.get<std::int64_t>();
        if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) {
            Fail(path, "number out of range");
        }
        value = static_cast<T>(number);
        return;
    }
    if (json.is_number_float()) {
        const double number = json.get<double>();
        if (number != std::floor(number)) Fail(path, "expected a whole number");
        if (number < static_cast<double>(std::numeric_limits<T>::min()) ||
            number > static_cast<double>(std::numeric_limits<T>::max())) {
            Fail(path, "number out of range");
        }
        value = static_cast<T>(number);
        return;
    }
    Fail(path, "expected a whole number");
}

int ReadKey(const std::string& key, const std::string& path) {
    int number = 0;
    const char* end = key.data() + key.size();
    auto [ptr, ec] = std::from_chars(key.data(), end, number);
    if (ec != std::errc() || ptr != end || key.empty()) Fail(path, "a key is not a whole number");
    return number;
}

template <class K, class V>
void ReadMap(const Json& json, OrderedMap<K, V>& map, const std::string& path) {
    if (!json.is_object()) Fail(path, "expected an object");
    map.clear();
    for (auto it = json.begin(); it != json.end(); ++it) {
        V entry{};  // ChallengeInfo: the argument-less constructor, then filled
        Read(it.value(), entry, path);
        if constexpr (std::is_same_v<K, int>) {
            map.GetOrAdd(ReadKey(it.key(), path)) = std::move(entry);
        } else {
            map.GetOrAdd(it.key()) = std::move(entry);
        }
    }
}

void Read(const Json& json, auto& value, const std::string& path) {
    using T = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) Fail(path, "expected true or false");
        value = json.get<bool>();
    } else if constexpr (std::is_same_v<T, float>) {
        if (!json.is_number()) Fail(path, "expected a number");
        // A double past the range of a float has no float value: it becomes the nearest one.
        constexpr double kLargest = std::numeric_limits<float>::max();
        value = static_cast<float>(std::clamp(json.get<double>(), -kLargest, kLargest));
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(json, value, path);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_null()) {
            value.clear();
        } else if (!json.is_string()) {
            Fail(path, "expected a text");
        } else {
            value = json.get<std::string>();
        }
    } else if constexpr (std::is_same_v<T, RecordDate>) {
        if (!json.is_string()) Fail(path, "expected a date text");
        std::optional<RecordDate> date = RecordDate::FromIso(json.get_ref<const std::string&>());
        if (!date) Fail(path, "expected a date text");
        value = *date;
    } else if constexpr (std::is_same_v<T, std::vector<bool>> || std::is_same_v<T, std::vector<int>>) {
        if (!json.is_array()) Fail(path, "expected a list");
        value.clear();
        for (const Json& element : json) {
            typename T::value_type item{};
            Read(element, item, path);
            value.push_back(item);
        }
    } else if constexpr (requires { value.Find(value.begin()->first); }) {
        ReadMap(json, value, path);
    } else {
        if (!json.is_object()) Fail(path, "expected an object");
        Reader reader{json, path};
        Fields(reader, value);
    }
}

// --- values that no play can produce ---
//
// A field that holds a value the game can never give it (a hand-edited or damaged file) takes the
// nearest value that the game can hold, and play goes on with the rest of the record.

// Brings the value into [low, high]; true when it was outside.
template <class T>
bool KeepWithin(T& value, T low, T high) {
    if (value >= low && value <= high) return false;
    value = std::clamp(value, low, high);
    return true;
}

void KeepPlayable(MyRecord& record) {
    const auto report = [](bool changed, const char* path) {
        if (changed)
            marrow::LogWarning(
                " RecordMgr Load : {} was out of range; it holds the nearest value the game allows", path);
    };
    report(KeepWithin<std::int64_t>(record.Account().gold, 0, Account::kMaxGold), "Account.gold");
    report(KeepWithin(record.Config().soundVolume, 0.0f, 1.0f), "Config.soundVolume");
    report(KeepWithin(record.Config().musicVolume, 0.0f, 1.0f), "Config.musicVolume");
    Level& level = record.Level();
    report(KeepWithin(level.levelNow, 1, Level::kMaxLevel), "Level.levelNow");
    bool changed = false;
    for (auto& [index, stars] : level.stars) changed |= KeepWithin(stars, 0, Level::kMaxStars);
    report(changed, "Level.stars");
    report(KeepWithin(level.gachaIndex, 0, Level::kMaxStars * Level::kMaxLevel), "Level.gachaIndex");
    report(KeepWithin(record.GiftBox().progress, 0, GiftBox::kFullProgress), "GiftBox.progress");
    changed = false;
    for (auto& [name, count] : record.Item().items)
        changed |= KeepWithin(count, 0, std::numeric_limits<int>::max());
    report(changed, "Item.items");
    // Counts of things done: the store's unlock count picks a price from a list by it.
    changed = false;
    for (auto& [name, count] : record.Statistics().analytics)
        changed |= KeepWithin(count, 0, std::numeric_limits<int>::max());
    report(changed, "Statistics.analytics");
}

}  // namespace

std::string RecordToJson(const MyRecord& record) {
    TextWriter writer;
    writer.text.reserve(kTypicalRecordBytes);
    writer.Object(record);
    return std::move(writer.text);
}

void RecordFromJson(std::string_view text, MyRecord& record) {
    Json json;
    try {
        json = ParseBoundedJson(text, kRecordDepth);
    } catch (const JsonTextError& e) {
        throw RecordFormatError(e.what());
    }
    if (json.is_null()) throw RecordFormatError("the record is null");
    if (!json.is_object()) throw RecordFormatError("expected an object");
    const std::string root;
    try {
        Read(json, record, root);
    } catch (const nlohmann::json::exception& e) {
        // The library's own messages may quote a value: keep only its number.
        throw RecordFormatError("not a record (library error " + std::to_string(e.id) + ")");
    }
    KeepPlayable(record);
}

}  // namespace Morvane::Record
