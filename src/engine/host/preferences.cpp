/*
 * Loads a JSON file into a map when a store is built, answers gets and sets from that map, and
 * goes back to the disk only in Save(). A set that no Save() follows is lost with the object. The
 * getters return the caller's fallback when the key is absent or its value cannot be read as the
 * type asked for.
 */
#include "engine/host/preferences.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/host/device.h"
#include "engine/scene/log.h"

namespace marrow {
namespace {
std::unique_ptr<Preferences> g_default;
}  // namespace

Preferences& Preferences::Default() {
    if (!g_default) g_default = std::make_unique<Preferences>(Device::DataDirectory() / kFileName);
    return *g_default;
}

// Drops the store without saving it. References taken from Default() dangle afterwards, and the
// next Default() reads the file again.
void Preferences::ResetDefault() {
    g_default.reset();
}

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    std::ifstream in(file_);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad text gives a discarded value, which fails the object test
    // below just as a top-level array does.
    const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!doc.is_object()) {
        LogWarning("the preferences in '{}' are broken: starting empty", file_.string());
        return;
    }
    for (const auto& [key, value] : doc.items()) {
        // Integers are tested first because is_number() holds for them too: 3 is kept as an int,
        // 3.5 as a float. Booleans, nulls, arrays and nested objects are skipped, so the next
        // Save() drops them from the file.
        if (value.is_number_integer()) {
            values_[key] = value.get<int>();
        } else if (value.is_number()) {
            values_[key] = value.get<float>();
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        }
    }
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    // The cast cuts toward zero: a stored 2.9 reads as 2 and -2.9 as -2.
    if (const float* f = std::get_if<float>(&it->second)) return static_cast<int>(*f);
    return fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const float* v = std::get_if<float>(&it->second)) return *v;
    if (const int* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
    // Lookups take a string_view directly, but operator[] needs a std::string. The assignment
    // replaces the type as well, so a key that held text now holds an int.
    values_[std::string(key)] = value;
}

void Preferences::SetFloat(std::string_view key, float value) {
    values_[std::string(key)] = value;
}

void Preferences::SetString(std::string_view key, std::string value) {
    values_[std::string(key)] = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void Preferences::DeleteAll() {
    values_.clear();
}

bool Preferences::Save() const {
    // An empty store must still be written as {}: a default-constructed document would be null,
    // which the constructor rejects as broken.
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const auto& entry : values_) {
        const std::string& key = entry.first;
        std::visit([&doc, &key](const auto& v) { doc[key] = v; }, entry.second);
    }
    std::error_code ec;
    // The error is not tested here: if the directory is missing, opening the temporary file fails
    // and is reported below.
    std::filesystem::create_directories(file_.parent_path(), ec);
    const std::filesystem::path temporary = file_.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << doc.dump(2) << '\n';
        if (!out) {
            LogError("cannot write the preferences to '{}'", temporary.string());
            return false;
        }
    }
    // The inner block has closed the stream by now, so the text is flushed before the file takes
    // the place of the old one.
    std::filesystem::rename(temporary, file_, ec);
    if (ec) {
        LogError("cannot write the preferences to '{}': {}", file_.string(), ec.message());
        return false;
    }
    return true;
}

}  // namespace marrow
