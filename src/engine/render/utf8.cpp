/*
 * Decodes UTF-8 in one forward pass and does not stop on bad input: each failure yields one
 * replacement and reading goes on.
 */
#include "engine/render/utf8.h"

namespace marrow {

std::u32string Utf8CodePoints(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        if (length == 0 || i + length > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask drops the length marker: for lead 0xE2, 0x7F >> 3 is 0x0F, which leaves 0x02.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(valid ? c : kReplacement);
        // A bad sequence skips only its lead, so a letter inside it is still read.
        i += valid ? length : 1;
    }
    return out;
}

}  // namespace marrow
