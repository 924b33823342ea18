#include "engine/render/sprite_atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/render/texture_levels.h"
#include "engine/scene/assets.h"
#include "engine/scene/log.h"
#include "engine/scene/memory.h"

namespace marrow {

namespace {

// Copies a picture of w x h into a page `pageWidth` wide at (x, y), with its edge pixels repeated
// into the padding around it; row by row, as start-up packs every picture of the game.
void CopyPadded(const std::vector<std::uint8_t>& in, int w, int h, std::vector<std::uint8_t>& out,
                int pageWidth, int x, int y) {
    constexpr int kPadding = SpriteAtlas::kPadding;
    for (int dy = -kPadding; dy < h + kPadding; ++dy) {
        const int sy = std::clamp(dy, 0, h - 1);
        std::uint8_t* row = out.data() + (static_cast<std::size_t>(y + dy) * pageWidth + x) * 4;
        const std::uint8_t* from = in.data() + static_cast<std::size_t>(sy) * w * 4;
        std::copy_n(from, static_cast<std::size_t>(w) * 4, row);
        for (int dx = 1; dx <= kPadding; ++dx) {
            std::copy_n(from, 4, row - static_cast<std::ptrdiff_t>(dx) * 4);
            std::copy_n(from + static_cast<std::ptrdiff_t>(w - 1) * 4, 4,
                        row + static_cast<std::ptrdiff_t>(w - 1 + dx) * 4);
        }
    }
}

}  // namespace

int SpriteAtlas::Load(const Assets& assets, std::string_view folder) {
    std::map<std::string, Options> options;
    const std::string manifestPath = std::string(folder) + "/sprites.json";
    if (auto text = assets.ReadText(manifestPath)) {
        const auto manifest = nlohmann::json::parse(*text, nullptr, false);
        if (!manifest.is_object() || !manifest.contains("sprites") || !manifest["sprites"].is_array()) {
            throw AssetError(manifestPath + ": expected an object with a list \"sprites\"");
        }
        const float scale = manifest.value("scale", 1.0f);
        for (const auto& entry : manifest["sprites"]) {
            if (!entry.is_object() || !entry.contains("name"))
                throw AssetError(manifestPath + ": a sprite without a name");
            Options o;
            o.scale = entry.value("scale", scale);
            o.packed = entry.value("atlas", true);
            if (entry.contains("slice")) {
                const auto& b = entry["slice"];
                o.border = {b.at(0).get<float>(), b.at(1).get<float>(), b.at(2).get<float>(),
                            b.at(3).get<float>()};
            }
            if (entry.contains("pivot"))
                o.pivot = {entry["pivot"].at(0).get<float>(), entry["pivot"].at(1).get<float>()};
            options[entry["name"].get<std::string>()] = o;
        }
    }
    const std::string prefix = std::string(folder) + "/";
    std::vector<std::string> paths;
    std::vector<std::string> files;
    for (const std::string& path : assets.List(folder, ".png")) {
        const std::string name = path.substr(prefix.size(), path.size() - prefix.size() - 4);
        if (auto it = options.find(name); it != options.end() && !it->second.packed) continue;
        auto file = assets.Resolve(path);
        if (!file) continue;
        paths.push_back(path);
        files.push_back(file->string());
    }
    // Decoding is most of the time that start-up spends on pictures: it runs on several threads,
    // each taking the next file; the pictures are then added in the order of their paths, so the
    // packing comes out the same every time.
    std::vector<std::unique_ptr<Texture>> pictures(files.size());
    std::vector<std::string> errors(files.size());
    std::atomic<std::size_t> next{0};
    auto decode = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++)
            pictures[i] = Texture::FromPng(files[i], errors[i]);
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kDecodeThreads);
    std::vector<std::thread> workers;
    for (unsigned t = 1; t < threads; ++t) workers.emplace_back(decode);
    decode();
    for (std::thread& worker : workers) worker.join();
    int count = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (pictures[i]->width() == 0) {
            LogError("cannot load the picture '{}': {}", files[i], errors[i]);
            continue;
        }
        std::string name = paths[i].substr(prefix.size(), paths[i].size() - prefix.size() - 4);
        auto it = options.find(name);
        pending_.push_back({std::move(name), std::move(pictures[i]),
                            it == options.end() ? Options{} : it->second, files[i]});
        ++count;
    }
    Pack();
    // The decoding threads' memory goes back to the system (their arenas would keep it).
    ReleaseFreeMemory();
    return count;
}

void SpriteAtlas::Add(std::string name, std::unique_ptr<Texture> picture, Options options) {
    pending_.push_back({std::move(name), std::move(picture), options, {}});
}

void SpriteAtlas::Pack() {
    // Tallest first packs tighter.
    std::stable_sort(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
        return a.picture->height() > b.picture->height();
    });
    std::vector<Pending> todo = std::move(pending_);
    pending_.clear();
    // Where each page's pictures came from, for pages that can be made again from their files.
    std::map<Texture*, std::vector<Placed>> placed;
    auto place = [this, &placed](const Pending& p, Texture& page, int x, int y) {
        const Texture& src = *p.picture;
        const int w = src.width(), h = src.height();
        CopyPadded(src.pixels(), w, h, page.mutablePixels(), page.width(), x, y);
        placed[&page].push_back({p.file, x, y});
        Sprite s;
        s.name = p.name;
        s.texture = &page;
        s.uv = {static_cast<float>(x) / page.width(), static_cast<float>(y) / page.height(),
                static_cast<float>(x + w) / page.width(), static_cast<float>(y + h) / page.height()};
        // Size and border in reference units: a picture drawn at 2 pixels a unit is as large on
        // the screen as one at 1, and its nine slices keep their shape.
        const float scale = std::max(p.options.scale, 1e-3f);
        s.size = glm::vec2(w, h) / scale;
        s.border = p.options.border / scale;
        s.pivot = p.options.pivot;
        sprites_[p.name] = s;
    };
    while (!todo.empty()) {
        std::vector<Pending> later;
        // A picture too big for a page gets a texture of its own.
        const Pending& first = todo.front();
        if (first.picture->width() + 2 * kPadding > kPageSize ||
            first.picture->height() + 2 * kPadding > kPageSize) {
            auto page = std::make_unique<Texture>(first.picture->width() + 2 * kPadding,
                                                  first.picture->height() + 2 * kPadding);
            place(first, *page, kPadding, kPadding);
            pages_.push_back(std::move(page));
            todo.erase(todo.begin());
            continue;
        }
        std::vector<stbrp_rect> rects(todo.size());
        for (std::size_t i = 0; i < todo.size(); ++i) {
            rects[i].id = static_cast<int>(i);
            rects[i].w = todo[i].picture->width() + 2 * kPadding;
            rects[i].h = todo[i].picture->height() + 2 * kPadding;
        }
        std::vector<stbrp_node> nodes(kPageSize);
        stbrp_context context;
        stbrp_init_target(&context, kPageSize, kPageSize, nodes.data(), static_cast<int>(nodes.size()));
        stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
        // Shrink the page to what was used (rounded up to a multiple of 64) to save memory.
        int usedW = 0, usedH = 0;
        for (const auto& r : rects) {
            if (!r.was_packed) continue;
            usedW = std::max(usedW, r.x + r.w);
            usedH = std::max(usedH, r.y + r.h);
        }
        auto page = std::make_unique<Texture>((usedW + 63) / 64 * 64, (usedH + 63) / 64 * 64);
        for (const auto& r : rects) {
            if (r.was_packed) {
                place(todo[r.id], *page, r.x + kPadding, r.y + kPadding);
            } else {
                later.push_back(std::move(todo[r.id]));
            }
        }
        pages_.push_back(std::move(page));
        todo = std::move(later);
    }
    // The pages' levels for the GPU are made on workers while start-up goes on; the first frame
    // then only uploads them.
    for (const auto& page : pages_) {
        const Texture* texture = page.get();
        const bool mipmapped = texture->smooth && texture->mipmaps;
        page->SetPrepared(
            std::async(std::launch::async, [texture, mipmapped] { return MakeLevels(*texture, mipmapped); })
                .share(),
            mipmapped);
    }
    for (auto& [page, pictures] : placed) {
        const bool fromFiles =
            std::all_of(pictures.begin(), pictures.end(), [](const Placed& p) { return !p.file.empty(); });
        if (!fromFiles) continue;
        const int width = page->width();
        page->SetRestore([width, pictures = std::move(pictures)](std::vector<std::uint8_t>& out) {
            for (const Placed& p : pictures) {
                std::string error;
                const auto picture = Texture::FromPng(p.file, error);
                if (picture->width() == 0) {
                    LogError("cannot load the picture '{}' again: {}", p.file, error);
                    continue;
                }
                CopyPadded(picture->pixels(), picture->width(), picture->height(), out, width, p.x, p.y);
            }
        });
    }
}

const Sprite* SpriteAtlas::Get(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : sprites_) names.push_back(name);
    return names;
}

}  // namespace marrow
