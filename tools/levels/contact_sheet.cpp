/*
 * Paints the tied ropes of each level into one RGB buffer, fifteen cells to a row, and writes it
 * out as a P6 image. Within a cell the frame comes first; then the particle chains of the
 * blueprints are cut into segments, sorted by height and stamped as dots, so whatever is drawn
 * later covers what lies below it. A level's blueprints and colours are read by the same rope
 * index and must be equally long.
 */
#include "tools/levels/contact_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

namespace Morvane {
namespace {

constexpr int kCellWidth = 96, kCellHeight = 120, kColumns = 15;
constexpr float kScale = 36;  // pixels a unit
// Rope colours 1-4 (yellow, red, blue, green), and the background.
constexpr std::array<std::array<unsigned char, 3>, 4> kColours{
    {{{230, 190, 40}}, {{210, 60, 50}}, {{60, 110, 210}}, {{70, 170, 80}}}};

// The colour is a 0-based index into kColours, one less than the level's own 1-based number.
struct Segment {
    glm::vec3 a, b;
    int colour;
};

}  // namespace

bool WriteContactSheet(const std::vector<AuthoredLevel>& levels, const std::filesystem::path& file) {
    // Rounds up, so 15 levels fill one row and 16 need two.
    const int rows = (static_cast<int>(levels.size()) + kColumns - 1) / kColumns;
    const int width = kColumns * kCellWidth, height = rows * kCellHeight;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 3), 245);
    for (std::size_t n = 0; n < levels.size(); ++n) {
        const int cx = static_cast<int>(n % kColumns) * kCellWidth,
                  cy = static_cast<int>(n / kColumns) * kCellHeight;
        for (int x = cx; x < cx + kCellWidth; ++x) {  // cell frame; challenges framed darker
            const unsigned char ink = levels[n].plan.challenge ? 90 : 200;
            for (int y : {cy, cy + kCellHeight - 1})
                std::fill_n(&pixels[static_cast<std::size_t>(y * width + x) * 3], 3, ink);
        }
        std::vector<Segment> segments;
        for (std::size_t r = 0; r < levels[n].blueprints.size(); ++r) {
            const auto& particles = levels[n].blueprints[r].particles();
            for (std::size_t i = 0; i + 1 < particles.size(); ++i)
                segments.push_back(
                    {particles[i].position, particles[i + 1].position, levels[n].colours[r] - 1});
        }
        // There is no depth buffer; this order alone puts upper ropes on top. The sum of both end
        // heights ranks segments as their midpoints would.
        std::sort(segments.begin(), segments.end(),
                  [](const Segment& a, const Segment& b) { return a.a.y + a.b.y < b.a.y + b.b.y; });
        for (const Segment& s : segments) {
            for (int step = 0; step <= 8; ++step) {
                const glm::vec3 p = s.a + (s.b - s.a) * (static_cast<float>(step) / 8);
                // From above, the posts at the top of the cell; height lifts a point a little.
                const int px = cx + kCellWidth / 2 + static_cast<int>(std::lround(p.z * kScale));
                // A point at x = 0 and height 0 lands 54 rows below the cell's top (14 + 40); each
                // unit of height lifts it by 8 pixels.
                const int py = cy + 14 + static_cast<int>(std::lround((p.x + 1.1f) * kScale - p.y * 8));
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = px + dx, y = py + dy;
                        // Keeps dots off the frame and out of the neighbouring cells, and so also
                        // inside the buffer.
                        if (x <= cx || x >= cx + kCellWidth - 1 || y <= cy || y >= cy + kCellHeight - 1)
                            continue;
                        // The four corners of a dot get half the brightness, which leaves a dark
                        // rim along the rope.
                        const bool edge = dx != 0 && dy != 0;
                        for (int c = 0; c < 3; ++c)
                            pixels[(y * width + x) * 3 + c] =
                                edge ? static_cast<unsigned char>(kColours[s.colour][c] / 2)
                                     : kColours[s.colour][c];
                    }
            }
        }
    }
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << width << " " << height << "\n255\n";
    out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
    // A file that could not be opened also ends here as false, since writing to a failed stream
    // does nothing.
    return static_cast<bool>(out);
}

}  // namespace Morvane
