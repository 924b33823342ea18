/*
 * Reads a template's JSON list into bindings, replacing those already there and reporting a
 * malformed entry through the load context.
 */
#include "engine/canvas/ui_action.h"

namespace marrow {

void ReadUiBindings(JsonView value, std::vector<UiBinding>& out, LoadContext& ctx) {
    if (!value.IsArray()) ctx.Fail("expected a list of {\"target\", \"message\"}");
    out.clear();
    out.resize(value.Size());  // sized once: the references are resolved into these places later
    for (std::size_t i = 0; i < value.Size(); ++i) {
        JsonView entry = value[i];
        if (!entry.IsObject() || !entry.Get("message").IsString()) ctx.Fail("a binding needs a \"message\"");
        UiBinding& b = out[i];
        b.message = entry.Get("message").AsString();
        if (!entry.Has("target")) ctx.Fail("a binding needs a \"target\"");
        FieldReader<Ref<Object>>::Read(entry.Get("target"), b.target, ctx);
        // At most one argument is kept: with both "int" and "bool" present the later assignment
        // wins, so the bool stays. With none, argument is empty and Invoke falls back to the
        // action's own value.
        if (entry.Has("int")) b.argument = entry.Get("int").AsInt();
        if (entry.Has("float")) b.argument = static_cast<float>(entry.Get("float").AsNumber());
        if (entry.Has("string")) b.argument = entry.Get("string").AsString();
        if (entry.Has("bool")) b.argument = entry.Get("bool").AsBool();
    }
}

}  // namespace marrow
