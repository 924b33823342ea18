#include "engine/java/utf16.h"

#include <gtest/gtest.h>

namespace marrow {
namespace {

TEST(Utf16, RoundTripsEveryPlane) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {"\xC3\xA9", u"\u00E9"},                        // two bytes
        {"\xE8\xA7\xA3\xE7\xBB\xB3", u"\u89E3\u7EF3"},  // 解绳: three bytes each
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},          // an emoji: a surrogate pair
        {"a\xF0\x9F\x8E\x89z", u"a\xD83C\xDF89z"},
        {std::string("\0x", 2), std::u16string(u"\0x", 2)},  // a NUL stays inside the text
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(Utf16, ReplacesWhatIsMalformed) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"\xFF", u"\uFFFD"},
        {"\xE8\xA7", u"\uFFFD"},  // cut short
        {"\xE8"
         "a",
         u"\uFFFDa"},                     // a lead byte without its continuation
        {"\xC0\xAF", u"\uFFFD"},          // overlong
        {"\xED\xA0\x80", u"\uFFFD"},      // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD"},  // past U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);

    EXPECT_EQ(Utf16ToUtf8(u"\xD83D"), "\xEF\xBF\xBD");    // a lone high surrogate
    EXPECT_EQ(Utf16ToUtf8(u"\xDE00x"), "\xEF\xBF\xBDx");  // a lone low surrogate
}

}  // namespace
}  // namespace marrow
