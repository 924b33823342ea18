/*
 * Turns the JSON values of a template into typed component fields. A value of the wrong kind or
 * out of range ends in ctx.Fail, which throws, so the lines after a check can rely on it. The
 * vector readers share ReadNumbers, and it and the float reader narrow through ToFloat.
 */
#include "engine/scene/field_reader.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/scene/engine.h"

namespace marrow {
namespace {

// A double that a float can hold: beyond its range the conversion is undefined.
float ToFloat(double number, LoadContext& ctx) {
    if (std::abs(number) > std::numeric_limits<float>::max()) ctx.Fail("number out of range");
    return static_cast<float>(number);
}

// Fills out[0] up to the length of the list, which may be from minimum to N. Entries past a
// shorter list stay as they were, so a caller that lowers minimum must set them first.
template <int N>
void ReadNumbers(JsonView value, float* out, LoadContext& ctx, int minimum = N) {
    if (!value.IsArray() || value.Size() < static_cast<std::size_t>(minimum) || value.Size() > N) {
        ctx.Fail("expected a list of " + std::to_string(N) + " numbers");
    }
    for (std::size_t i = 0; i < value.Size(); ++i) {
        if (!value[i].IsNumber()) ctx.Fail("expected numbers");
        out[i] = ToFloat(value[i].AsNumber(), ctx);
    }
}

}  // namespace

void FieldReader<bool>::Read(JsonView value, bool& out, LoadContext& ctx) {
    if (!value.IsBool()) ctx.Fail("expected true or false");
    out = value.AsBool();
}

void FieldReader<int>::Read(JsonView value, int& out, LoadContext& ctx) {
    if (!value.IsNumber()) ctx.Fail("expected a whole number");
    const double number = value.AsNumber();
    // 3.0 passes as 3, while 3.5 is refused rather than rounded.
    if (number != std::floor(number)) ctx.Fail("expected a whole number");
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        ctx.Fail("number out of range");
    out = static_cast<int>(number);
}

void FieldReader<float>::Read(JsonView value, float& out, LoadContext& ctx) {
    if (!value.IsNumber()) ctx.Fail("expected a number");
    out = ToFloat(value.AsNumber(), ctx);
}

void FieldReader<double>::Read(JsonView value, double& out, LoadContext& ctx) {
    if (!value.IsNumber()) ctx.Fail("expected a number");
    out = value.AsNumber();
}

void FieldReader<std::string>::Read(JsonView value, std::string& out, LoadContext& ctx) {
    if (!value.IsString()) ctx.Fail("expected a text");
    out = value.AsString();
}

void FieldReader<glm::vec2>::Read(JsonView value, glm::vec2& out, LoadContext& ctx) {
    ReadNumbers<2>(value, &out.x, ctx);
}

void FieldReader<glm::vec3>::Read(JsonView value, glm::vec3& out, LoadContext& ctx) {
    ReadNumbers<3>(value, &out.x, ctx);
}

void FieldReader<glm::vec4>::Read(JsonView value, glm::vec4& out, LoadContext& ctx) {
    if (value.IsString()) {
        const std::string text = value.AsString();
        // Checked in full first because strtoul would stop at a bad digit and return what it had
        // read so far.
        const bool valid = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                           text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!valid) ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        const unsigned long bits = std::strtoul(text.c_str() + 1, nullptr, 16);
        const bool alpha = text.size() == 9;
        // Six digits are moved up to make room for a full alpha: "#FF8000" becomes 0xFF8000FF,
        // which gives about (1, 0.5, 0, 1).
        const unsigned long rgba = alpha ? bits : (bits << 8) | 0xFF;
        out = glm::vec4((rgba >> 24) & 0xFF, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF) / 255.0f;
        return;
    }
    // Defaults for a short list: [0.5, 0.2] gives (0.5, 0.2, 0, 1).
    out = glm::vec4(0, 0, 0, 1);
    ReadNumbers<4>(value, &out.x, ctx, 2);
}

void FieldReader<glm::ivec2>::Read(JsonView value, glm::ivec2& out, LoadContext& ctx) {
    glm::vec2 v;
    ReadNumbers<2>(value, &v.x, ctx);
    // Fractions are cut towards zero, so 2.7 gives 2 and -2.7 gives -2.
    out = glm::ivec2(v);
}

void FieldReader<const Template*>::Read(JsonView value, const Template*& out, LoadContext& ctx) {
    if (value.IsNull()) {
        out = nullptr;
        return;
    }
    if (!value.IsString()) ctx.Fail("expected a template path");
    try {
        out = &ctx.engine.assets().GetTemplate(value.AsString());
    } catch (const AssetError& e) {
        // Thrown again through Fail so that the message also names the object and field that hold
        // the path.
        ctx.Fail(e.what());
    }
}

}  // namespace marrow
