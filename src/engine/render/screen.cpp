/*
 * Holds the screen size in two globals.
 */
#include "engine/render/screen.h"

#include <algorithm>

namespace marrow {
namespace {
int g_width = Screen::kReferenceWidth;
int g_height = Screen::kReferenceHeight;
}  // namespace

int Screen::width() {
    return g_width;
}

int Screen::height() {
    return g_height;
}

void Screen::SetSize(int width, int height) {
    // At least 1 each way, so 0 x 0 becomes 1 x 1 and can be divided by.
    g_width = std::max(width, 1);
    g_height = std::max(height, 1);
}

}  // namespace marrow
