/*
 * Loads clips and controllers on first request and hands out references into one cache shared by
 * the whole program. The cache serves one engine at a time: the first request under another engine
 * empties it, which ends the references given out before. Controllers fetch their clips through
 * the same cache, so two controllers naming one path share one clip.
 */
#include "engine/animation/animation_library.h"

#include <map>
#include <memory>

#include "engine/scene/engine.h"

namespace marrow {
namespace {

// The unique_ptrs keep each clip and controller at a fixed address while the maps grow, which the
// references given out rely on. The engine pointer is only compared, never followed.
struct Cache {
    const Engine* engine = nullptr;
    std::map<std::string, std::unique_ptr<AnimationClip>, std::less<>> clips;
    std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>> controllers;
};

Cache g_cache;

// Files are read anew for each engine, which may search other folders. They are not dropped when an
// engine shuts down: its animators still point at them while its scenes go.
Cache& TheCache() {
    Engine& engine = Engine::Current();
    if (g_cache.engine != &engine) {
        g_cache.clips.clear();
        g_cache.controllers.clear();
        g_cache.engine = &engine;
    }
    return g_cache;
}

// Takes the name from after the last slash to the first dot after it: "anims/rope_end.anim.json"
// gives "rope_end".
std::string Stem(std::string_view path) {
    std::string_view name = path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1);
    if (const std::size_t dot = name.find('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

// A clip enters the cache only after it was read in full, so a file that throws leaves no entry
// and is read again on the next request.
const AnimationClip& LoadClip(std::string_view path) {
    Cache& cache = TheCache();
    if (auto it = cache.clips.find(path); it != cache.clips.end()) return *it->second;
    Engine& engine = Engine::Current();
    const Template& file = engine.assets().ReadTemplate(path);
    LoadContext ctx{engine, file.path()};
    auto clip = AnimationClip::Read(file.root(), Stem(path), ctx);
    return *cache.clips.emplace(std::string(path), std::move(clip)).first->second;
}

}  // namespace

const AnimationClip& AnimationLibrary::Clip(std::string_view path) {
    return LoadClip(path);
}

const AnimatorController& AnimationLibrary::Controller(std::string_view path) {
    Cache& cache = TheCache();
    if (auto it = cache.controllers.find(path); it != cache.controllers.end()) return *it->second;
    Engine& engine = Engine::Current();
    const Template& file = engine.assets().ReadTemplate(path);
    LoadContext ctx{engine, file.path()};
    auto loader = [](std::string_view clipPath, LoadContext& c) -> const AnimationClip* {
        try {
            return &LoadClip(clipPath);
        } catch (const AssetError& e) {
            // The clip's error is raised again through the controller's context, so the report
            // also concerns the file that named the clip.
            c.Fail(e.what());
        }
    };
    auto controller = AnimatorController::Read(file.root(), Stem(path), ctx, loader);
    return *cache.controllers.emplace(std::string(path), std::move(controller)).first->second;
}

// Destroys the clips and controllers, so no animator may still point at one. With the engine reset
// to null, the next request claims the cache anew.
void AnimationLibrary::Clear() {
    g_cache.clips.clear();
    g_cache.controllers.clear();
    g_cache.engine = nullptr;
}

// A JSON null means no clip. A failure inside the clip's file is passed on through ctx, the
// context of the value that named it.
void FieldReader<const AnimationClip*>::Read(JsonView value, const AnimationClip*& out, LoadContext& ctx) {
    if (value.IsNull()) {
        out = nullptr;
        return;
    }
    if (!value.IsString()) ctx.Fail("expected a clip path");
    try {
        out = &AnimationLibrary::Clip(value.AsString());
    } catch (const AssetError& e) {
        ctx.Fail(e.what());
    }
}

void FieldReader<const AnimatorController*>::Read(JsonView value, const AnimatorController*& out,
                                                  LoadContext& ctx) {
    if (value.IsNull()) {
        out = nullptr;
        return;
    }
    if (!value.IsString()) ctx.Fail("expected an animator controller path");
    try {
        out = &AnimationLibrary::Controller(value.AsString());
    } catch (const AssetError& e) {
        ctx.Fail(e.what());
    }
}

}  // namespace marrow
