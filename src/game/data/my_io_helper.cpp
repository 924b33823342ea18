/*
 * Saves and loads the player record as a Base64 text of AES-enciphered JSON. SetData serializes,
 * enciphers and then replaces the file through a temporary one; GetData runs the same steps
 * backwards. The helpers report trouble by throwing SaveFileError: SetData turns it into a log
 * line and false, while GetData lets it reach the caller. File writing reports through a bool and
 * an error text instead, and CreateFile shares that path.
 */
#include "game/data/my_io_helper.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/scene/log.h"
#include "game/data/record_codec.h"

#ifndef DUNMARROW_SAVE_KEY_HEX
#error "DUNMARROW_SAVE_KEY_HEX must be defined by the build"
#endif

namespace Morvane {
namespace {

constexpr std::size_t kBlockBytes = 16;  // AES block
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kTemporarySuffix = ".tmp";

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The deleter frees the context on every way out, including the throws between the cipher steps.
CipherContext NewContext() {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw SaveFileError("no cipher context");
    return context;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// OpenSSL gets only a pointer to the key and reads 32 bytes from it, so a shorter key would be
// read past its end.
void CheckKey(std::string_view key) {
    if (key.size() != MyIOHelper::kKeyBytes) throw SaveFileError("the cipher key must have 32 bytes");
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool IsBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

std::string Base64Encode(std::string_view bytes) {
    // Every 3 bytes, or part of 3, become 4 characters: 16 bytes give 4 * 6 = 24. EVP_EncodeBlock
    // also writes a closing NUL, which lands on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), Bytes(bytes),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

// Standard alphabet with "=" padding, nothing else inside the text.
std::string Base64Decode(std::string_view text) {
    // The test for empty text also protects the padding loop below, which reads the last two
    // characters.
    if (text.empty() || text.size() % 4 != 0) throw SaveFileError("not Base64 (wrong length)");
    std::size_t padding = 0;
    while (padding < 2 && text[text.size() - 1 - padding] == '=') ++padding;
    // An "=" before the padding is no Base64 letter, so "AB=C" is refused at character 2.
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsBase64Letter(text[i]))
            throw SaveFileError("not Base64 (at character " + std::to_string(i) + ")");
    }
    // Sized for the full groups: 24 characters give 18 bytes, and with "==" at the end the resize
    // below leaves 16.
    std::string bytes(text.size() / 4 * 3, '\0');
    const int decoded = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), Bytes(text),
                                        static_cast<int>(text.size()));
    if (decoded < 0) throw SaveFileError("not Base64");
    // EVP_DecodeBlock counts the bytes that the padding stands for.
    bytes.resize(static_cast<std::size_t>(decoded) - padding);
    return bytes;
}

std::string_view Trim(std::string_view text) {
    // The mark goes first, since it would otherwise hide white space behind it from the loops.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Reads errno, so it must be called right after the step that failed, before another call can
// change it.
std::string SystemError(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        // One write may take only part of the content: if 60 of 100 bytes go out, the next round
        // offers the other 40. A signal that interrupts the call is no failure, so the same bytes
        // are offered again.
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; a failure here cannot lose data, so it is not reported.
void SyncDirectory(const std::filesystem::path& directory) {
    // A bare file name has an empty parent path, which stands for the current directory.
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

constexpr int HexDigit(char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c - 'A' + 10;
}

// The build's key, decoded from its hexadecimal form while compiling.
constexpr auto DecodeKey() {
    constexpr std::string_view hex = DUNMARROW_SAVE_KEY_HEX;
    static_assert(hex.size() == 2 * MyIOHelper::kKeyBytes, "the save key must have 32 characters");
    std::array<char, MyIOHelper::kKeyBytes> key{};
    for (std::size_t i = 0; i < key.size(); ++i) {
        // Two digits make one byte, the high one first: "7f" gives 7 * 16 + 15 = 127.
        key[i] = static_cast<char>(HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1]));
    }
    return key;
}

constexpr std::array<char, MyIOHelper::kKeyBytes> kKey = DecodeKey();

}  // namespace

// A view of the constant array above, which lives as long as the program. The size is given
// explicitly because a key byte may be 0, which would end a C string early.
const std::string_view MyIOHelper::KEY(kKey.data(), kKey.size());

bool MyIOHelper::SetData(const std::filesystem::path& fileName, const MyRecord& record) {
    std::string error;
    try {
        // The whole text is ready before the file is touched, so a failure to encipher leaves the
        // disk alone. Both kinds of failure fill error and meet at the log line below.
        if (WriteFileAtomically(fileName, RijndaelEncrypt(SerializeObject(record), KEY), error)) return true;
    } catch (const SaveFileError& e) {
        error = e.what();
    }
    marrow::LogError(
        " MyIOHelper SetData : the record could not be saved to {} ({}); the previous save is kept",
        fileName.string(), error);
    return false;
}

MyRecord MyIOHelper::GetData(const std::filesystem::path& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw SaveFileError("cannot be opened");
    std::ostringstream text;
    // An empty file puts nothing in and sets only the fail state of text, which is not checked
    // here; the decoder then refuses the empty string.
    text << in.rdbuf();
    if (in.bad()) throw SaveFileError("cannot be read");
    MyRecord record;
    DeserializeObject(RijndaelDecrypt(text.str(), KEY), record);
    return record;
}

std::string MyIOHelper::SerializeObject(const MyRecord& record) {
    return Record::RecordToJson(record);
}

void MyIOHelper::DeserializeObject(std::string_view text, MyRecord& record) {
    try {
        Record::RecordFromJson(text, record);
    } catch (const Record::RecordFormatError& e) {
        throw SaveFileError(std::string("not a record: ") + e.what());
    }
}

std::string MyIOHelper::RijndaelEncrypt(std::string_view text, std::string_view key) {
    CheckKey(key);
    CipherContext context = NewContext();
    // The padding adds 1 to 16 bytes, so one extra block is always enough: 5 bytes become 16, and
    // 16 become 32.
    std::string cipher(text.size() + kBlockBytes, '\0');
    int written = 0, last = 0;
    auto* out = reinterpret_cast<unsigned char*>(cipher.data());
    // The order matters: the update writes the whole blocks, and the final call adds the padded
    // last one behind them. For 20 bytes each writes 16, 32 in all.
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr) != 1 ||
        EVP_EncryptUpdate(context.get(), out, &written, Bytes(text), static_cast<int>(text.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), out + written, &last) != 1) {
        throw SaveFileError("cannot encipher");
    }
    cipher.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return Base64Encode(cipher);
}

std::string MyIOHelper::RijndaelDecrypt(std::string_view text, std::string_view key) {
    CheckKey(key);
    const std::string cipher = Base64Decode(Trim(text));
    if (cipher.empty() || cipher.size() % kBlockBytes != 0)
        throw SaveFileError("does not decipher (wrong length)");
    CipherContext context = NewContext();
    std::string plain(cipher.size() + kBlockBytes, '\0');
    int written = 0, last = 0;
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    // The update holds back the last block until the final call has checked its padding, so the
    // length is known only after both. The 32 bytes made from a 20-byte text come back as 16 and
    // then 4.
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr) != 1 ||
        EVP_DecryptUpdate(context.get(), out, &written, Bytes(cipher), static_cast<int>(cipher.size())) !=
            1 ||
        EVP_DecryptFinal_ex(context.get(), out + written, &last) != 1) {
        throw SaveFileError("does not decipher (wrong key or damaged)");
    }
    plain.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return plain;
}

bool MyIOHelper::IsFileExists(const std::filesystem::path& fileName) {
    // With an error code the query does not throw; a path that cannot be examined counts as no
    // file.
    std::error_code ec;
    return std::filesystem::is_regular_file(fileName, ec);
}

bool MyIOHelper::IsDirectoryExists(const std::filesystem::path& fileName) {
    std::error_code ec;
    return std::filesystem::is_directory(fileName, ec);
}

bool MyIOHelper::CreateDirectory(const std::filesystem::path& fileName) {
    std::error_code ec;
    // Tested first because create_directories returns false for a directory that is already there.
    // Otherwise it makes missing parents too.
    if (std::filesystem::is_directory(fileName, ec)) return true;
    return std::filesystem::create_directories(fileName, ec);
}

bool MyIOHelper::CreateFile(const std::filesystem::path& fileName, std::string_view content) {
    std::string error;
    if (WriteFileAtomically(fileName, content, error)) return true;
    marrow::LogError(" MyIOHelper CreateFile : cannot write {} ({})", fileName.string(), error);
    return false;
}

// Writes a neighbour file, flushes it and renames it over the target, so the target holds either
// its old content or all of the new. The directory must already exist. On failure error names the
// step and the system's reason.
bool MyIOHelper::WriteFileAtomically(const std::filesystem::path& fileName, std::string_view content,
                                     std::string& error) {
    std::filesystem::path temporary = fileName;
    // Appended to the full name, so "a.dat" uses "a.dat.tmp" in the same directory; a rename
    // cannot cross file systems. A leftover from an interrupted run is emptied by O_TRUNC.
    temporary += kTemporarySuffix;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = SystemError("create");
        return false;
    }
    bool ok = WriteAll(fd, content);
    if (!ok) error = SystemError("write");
    // The data must be on the disk before the rename makes it the save; else a power cut could
    // leave a renamed but empty file.
    if (ok && ::fsync(fd) != 0) {
        error = SystemError("flush");
        ok = false;
    }
    // The close runs even after a failed write, so the descriptor is not leaked; testing ok
    // afterwards keeps the first error from being overwritten.
    if (::close(fd) != 0 && ok) {
        error = SystemError("close");
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), fileName.c_str()) != 0) {
        error = SystemError("replace");
        ok = false;
    }
    // Only the temporary file is removed; the target has not been touched when any step up to the
    // rename fails.
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncDirectory(fileName.parent_path());
    return true;
}

}  // namespace Morvane
