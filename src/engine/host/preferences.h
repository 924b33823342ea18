// A small key-value store of the platform, kept as one JSON file in the app's data directory
// (what the offline-time measure remembers between runs). Values are whole numbers, numbers or
// texts; Save() writes the file whole, through a temporary file, so a crash never leaves half of one.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace marrow {

class Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";

    // Reads the file if there is one; a broken file is logged and read as empty.
    explicit Preferences(std::filesystem::path file);

    // The store of the app: kFileName in the data directory (Device::DataDirectory), opened on first
    // use. ResetDefault() forgets it, for a test that starts another game in the same process.
    static Preferences& Default();
    static void ResetDefault();

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // False (and a log line) when the file cannot be written.
    bool Save() const;

private:
    using Value = std::variant<int, float, std::string>;
    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace marrow
