// UTF-8 <-> UTF-16 conversion for text that crosses into Java.
//
// Java strings are UTF-16. JNI's own UTF-8 functions use a modified form that writes a character
// outside the Basic Multilingual Plane (most emoji) as two encoded surrogates, so the bridge passes
// UTF-16 both ways and converts here. Malformed input never fails: each bad byte or unpaired
// surrogate becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace marrow {

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace marrow
