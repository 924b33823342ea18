// The save file: the record as compact JSON, enciphered with AES-256 (ECB, PKCS7 padding) under
// the build's key and stored as one line of Base64 text.
//
// A save never leaves a half-written file: the text goes to a temporary file beside the save,
// which is flushed to the disk and then renamed over the old one, so a crash or a kill at any
// moment leaves either the old record or the new one.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/data/my_record.h"

namespace Morvane {

// A save file that cannot be read. The message says what is wrong (not Base64, does not decipher,
// the place of a fault in the JSON) and never quotes the content.
class SaveFileError : public std::runtime_error {
public:
    explicit SaveFileError(const std::string& what) : std::runtime_error(what) {}
};

class MyIOHelper {
public:
    // The cipher key: 32 ASCII characters whose bytes are the AES-256 key, a setting of the build.
    // It must stay the same between releases, or earlier saves can no longer be read.
    static const std::string_view KEY;
    static constexpr std::size_t kKeyBytes = 32;

    // Serialises, enciphers and writes the record; false, after an error line in the log, when the
    // file could not be written (the old file is then left as it was).
    static bool SetData(const std::filesystem::path& fileName, const MyRecord& record);
    // Reads, deciphers and parses a save file; throws SaveFileError.
    static MyRecord GetData(const std::filesystem::path& fileName);

    static std::string SerializeObject(const MyRecord& record);
    // Fills the record; throws SaveFileError.
    static void DeserializeObject(std::string_view text, MyRecord& record);

    // The UTF-8 text enciphered under the key, as Base64.
    static std::string RijndaelEncrypt(std::string_view text, std::string_view key);
    // The reverse; a leading byte-order mark and white space around the text are skipped. Throws
    // SaveFileError when the text is no Base64 or does not decipher under the key.
    static std::string RijndaelDecrypt(std::string_view text, std::string_view key);

    static bool IsFileExists(const std::filesystem::path& fileName);
    static bool IsDirectoryExists(const std::filesystem::path& fileName);
    // Creates the directory (and its parents) when it does not exist; false when that failed.
    static bool CreateDirectory(const std::filesystem::path& fileName);
    // Writes plain text to a file, replacing it whole (see WriteFileAtomically).
    static bool CreateFile(const std::filesystem::path& fileName, std::string_view content);

    // Writes through a temporary file, flushed and renamed over the target. On failure returns
    // false with the reason in error, removes the temporary file and leaves the target untouched.
    static bool WriteFileAtomically(const std::filesystem::path& fileName, std::string_view content,
                                    std::string& error);
};

}  // namespace Morvane
