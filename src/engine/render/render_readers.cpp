/*
 * Turns the JSON values of templates into the fields of drawing components. Resource fields take
 * null as "none" and resolve a name through RenderResources, or through the sprite lookup when one
 * is set; value types are built up from the scene's own number, vector and colour readers.
 * Failures go to ctx.Fail, and the readers rely on it not returning: the lines after a failed
 * check use the value as if the check had passed.
 */
#include "engine/render/render_readers.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/engine.h"

namespace marrow {
namespace {

// Turns an asset error of a resource into one that names the template, object and field.
template <class F>
auto Guarded(LoadContext& ctx, F&& load) {
    // Only AssetError is translated here; an exception of another type passes through unchanged.
    // The catch branch returns no value, which holds because Fail does not return.
    try {
        return load();
    } catch (const AssetError& e) {
        ctx.Fail(e.what());
    }
}

RenderResources& Resources(LoadContext&) {
    return RenderResources::Get();
}

// A function-local static is built on the first call, so the lookup can be set at any point of
// start-up. It is returned by reference so that the setter can replace it.
std::function<const Sprite*(std::string_view)>& SpriteLookup() {
    static std::function<const Sprite*(std::string_view)> lookup;
    return lookup;
}

}  // namespace

// Passing an empty function brings the atlas back, since the reader tests the lookup before
// calling it.
void SetTemplateSpriteLookup(std::function<const Sprite*(std::string_view name)> lookup) {
    SpriteLookup() = std::move(lookup);
}

void FieldReader<const Sprite*>::Read(JsonView value, const Sprite*& out, LoadContext& ctx) {
    if (value.IsNull()) {
        out = nullptr;
        return;
    }
    if (!value.IsString()) ctx.Fail("expected a sprite name");
    const std::string name = value.AsString();
    // A lookup that is set replaces the atlas entirely: a name it does not know fails and is not
    // searched for in the atlas.
    out = SpriteLookup() ? SpriteLookup()(name) : Resources(ctx).FindSprite(name);
    if (out == nullptr) ctx.Fail("no sprite '" + name + "'");
}

void FieldReader<std::shared_ptr<Material>>::Read(JsonView value, std::shared_ptr<Material>& out,
                                                  LoadContext& ctx) {
    if (value.IsNull()) {
        out.reset();
        return;
    }
    // An inline material is built anew for each field that holds one, while a path gives the
    // cached material that other users of the path share. A change made through one such field
    // then shows in the others.
    if (value.IsObject()) {
        out = Guarded(ctx, [&] { return Resources(ctx).MakeMaterial(ctx.file, value.Dump()); });
        return;
    }
    if (!value.IsString()) ctx.Fail("expected a material path or a material");
    out = Guarded(ctx, [&] { return Resources(ctx).MaterialAt(value.AsString()); });
}

void FieldReader<std::shared_ptr<Mesh>>::Read(JsonView value, std::shared_ptr<Mesh>& out, LoadContext& ctx) {
    if (value.IsNull()) {
        out.reset();
        return;
    }
    if (!value.IsString()) ctx.Fail("expected a mesh name or path");
    out = Guarded(ctx, [&] { return Resources(ctx).MeshAt(value.AsString()); });
}

void FieldReader<std::shared_ptr<Texture>>::Read(JsonView value, std::shared_ptr<Texture>& out,
                                                 LoadContext& ctx) {
    if (value.IsNull()) {
        out.reset();
        return;
    }
    if (!value.IsString()) ctx.Fail("expected a picture path");
    out = Guarded(ctx, [&] { return Resources(ctx).TextureAt(value.AsString()); });
}

void FieldReader<MinMaxFloat>::Read(JsonView value, MinMaxFloat& out, LoadContext& ctx) {
    // A number sets both bounds, so 5 picks 5 whatever the random value. A pair keeps its written
    // order: [2, 8] with a random value of 0.5 picks 5.
    if (value.IsNumber()) {
        out = MinMaxFloat(static_cast<float>(value.AsNumber()));
        return;
    }
    glm::vec2 range;
    FieldReader<glm::vec2>::Read(value, range, ctx);
    out = MinMaxFloat(range.x, range.y);
}

void FieldReader<MinMaxColor>::Read(JsonView value, MinMaxColor& out, LoadContext& ctx) {
    // The type of the first element tells a pair of colours from one colour written as numbers:
    // ["#FFFFFF", "#FFD23F"] is a pair, while an array starting with a number goes to the colour
    // reader whole.
    if (value.IsArray() && value.Size() == 2 && !value[0].IsNumber()) {
        glm::vec4 a, b;
        FieldReader<glm::vec4>::Read(value[0], a, ctx);
        FieldReader<glm::vec4>::Read(value[1], b, ctx);
        out = MinMaxColor(a, b);
        return;
    }
    glm::vec4 c;
    FieldReader<glm::vec4>::Read(value, c, ctx);
    out = MinMaxColor(c);
}

void FieldReader<ParticleCurve>::Read(JsonView value, ParticleCurve& out, LoadContext& ctx) {
    // Old keys go first, so a template's curve replaces the default instead of adding to it. An
    // empty list leaves no keys, which reads as 1 throughout.
    out.keys.clear();
    if (value.IsNumber()) {
        out.keys.emplace_back(0, static_cast<float>(value.AsNumber()));
        return;
    }
    if (!value.IsArray()) ctx.Fail("expected a number or a list of [time, value]");
    for (std::size_t i = 0; i < value.Size(); ++i) {
        glm::vec2 key;
        FieldReader<glm::vec2>::Read(value[i], key, ctx);
        // Equal times are accepted; only a step back fails. In [[0, 0], [0.2, 1], [0.1, 0]] the
        // third key fails, as 0.1 is less than 0.2.
        if (!out.keys.empty() && key.x < out.keys.back().x) ctx.Fail("curve keys must be in order of time");
        out.keys.push_back(key);
    }
}

void FieldReader<Gradient>::Read(JsonView value, Gradient& out, LoadContext& ctx) {
    out.keys.clear();
    // A plain colour has to be a string here, because an array is taken as a list of keys: [1, 0,
    // 0, 1] fails on its first element, which is no [time, colour] pair.
    if (value.IsString()) {
        glm::vec4 c;
        FieldReader<glm::vec4>::Read(value, c, ctx);
        out.keys.emplace_back(0.0f, c);
        return;
    }
    if (!value.IsArray()) ctx.Fail("expected a colour or a list of [time, colour]");
    for (std::size_t i = 0; i < value.Size(); ++i) {
        JsonView key = value[i];
        if (!key.IsArray() || key.Size() != 2 || !key[0].IsNumber())
            ctx.Fail("a gradient key is [time, colour]");
        glm::vec4 c;
        FieldReader<glm::vec4>::Read(key[1], c, ctx);
        const auto t = static_cast<float>(key[0].AsNumber());
        if (!out.keys.empty() && t < out.keys.back().first)
            ctx.Fail("gradient keys must be in order of time");
        out.keys.emplace_back(t, c);
    }
}

void FieldReader<ParticleBurst>::Read(JsonView value, ParticleBurst& out, LoadContext& ctx) {
    if (!value.IsObject()) ctx.Fail("a burst is { \"time\", \"count\", \"cycles\", \"interval\" }");
    // Members that the template leaves out keep the value already in out, and an unknown member
    // fails, so a misspelt name does not pass unnoticed.
    for (const std::string& key : value.Keys()) {
        if (key == "time") {
            FieldReader<float>::Read(value.Get(key), out.time, ctx);
        } else if (key == "count") {
            FieldReader<MinMaxFloat>::Read(value.Get(key), out.count, ctx);
        } else if (key == "cycles") {
            FieldReader<int>::Read(value.Get(key), out.cycles, ctx);
        } else if (key == "interval") {
            FieldReader<float>::Read(value.Get(key), out.interval, ctx);
        } else {
            ctx.Fail("unknown burst member '" + key + "'");
        }
    }
}

}  // namespace marrow
