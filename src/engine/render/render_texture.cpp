/*
 * Hands out off-screen targets from one process-wide pool, which owns them in two lists, free and
 * used. A target moves between the lists without changing address, so callers hold a bare pointer
 * until they release it. The active target is a separate non-owning pointer that SetActive stores
 * and ReadPixels copies from.
 */
#include "engine/render/render_texture.h"

#include <algorithm>
#include <vector>

#include "engine/scene/log.h"

namespace marrow {
namespace {

struct Pool {
    std::vector<std::unique_ptr<RenderTexture>> free;
    std::vector<std::unique_ptr<RenderTexture>> used;
    RenderTexture* active = nullptr;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

RenderTexture* RenderTexture::GetTemporary(int width, int height) {
    Pool& pool = ThePool();
    auto it = std::find_if(pool.free.begin(), pool.free.end(),
                           [&](const auto& t) { return t->width() == width && t->height() == height; });
    std::unique_ptr<RenderTexture> target;
    if (it != pool.free.end()) {
        target = std::move(*it);
        pool.free.erase(it);
        // A reused target still holds its last user's pixels.
        std::fill(target->mutablePixels().begin(), target->mutablePixels().end(), 0);
    } else {
        target = std::make_unique<RenderTexture>(width, height);
    }
    pool.used.push_back(std::move(target));
    return pool.used.back().get();
}

void RenderTexture::ReleaseTemporary(RenderTexture* target) {
    Pool& pool = ThePool();
    // Done before the lookup, so ReadPixels can't read a released target.
    if (pool.active == target) pool.active = nullptr;
    auto it =
        std::find_if(pool.used.begin(), pool.used.end(), [&](const auto& t) { return t.get() == target; });
    // Null or a target already released isn't in the list and is ignored.
    if (it == pool.used.end()) return;
    pool.free.push_back(std::move(*it));
    pool.used.erase(it);
}

void RenderTexture::ReleaseAll() {
    Pool& pool = ThePool();
    pool.active = nullptr;
    pool.free.clear();
    // Targets still in use die here too, so pointers from GetTemporary dangle afterwards.
    pool.used.clear();
}

RenderTexture* RenderTexture::active() {
    return ThePool().active;
}

void RenderTexture::SetActive(RenderTexture* target) {
    ThePool().active = target;
}

void RenderTexture::ReadPixels(Texture& into, glm::ivec4 rect, glm::ivec2 at) {
    RenderTexture* source = active();
    if (source == nullptr) {
        LogError("ReadPixels: no render target is active");
        return;
    }
    into.CopyFrom(*source, rect, at);
}

}  // namespace marrow
