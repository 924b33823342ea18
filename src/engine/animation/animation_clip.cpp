/*
 * Builds a clip from its JSON: the curves are checked against the registered properties, the
 * events are sorted by time, and the length is taken from the file or from the last key or event.
 * Mistakes in the data are reported through ctx.Fail.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/animation/animated_property.h"

namespace marrow {

std::unique_ptr<AnimationClip> AnimationClip::Read(JsonView value, std::string defaultName,
                                                   LoadContext& ctx) {
    if (!value.IsObject()) ctx.Fail("a clip is an object with \"curves\" and \"events\"");
    auto clip = std::make_unique<AnimationClip>();
    clip->name = value.Has("name") ? value.Get("name").AsString() : std::move(defaultName);
    clip->loop = value.Has("loop") && value.Get("loop").AsBool();
    float last = 0;
    JsonView curves = value.Get("curves");
    // A "curves" value that is no array gives a clip without curves, which may still carry events;
    // "events" is treated the same way.
    for (std::size_t i = 0; curves.IsArray() && i < curves.Size(); ++i) {
        JsonView c = curves[i];
        ClipCurve curve;
        curve.path = c.Has("path") ? c.Get("path").AsString() : "";
        if (!c.Get("property").IsString()) ctx.Fail("a clip curve needs a \"property\"");
        curve.property = c.Get("property").AsString();
        // Checked at load time, so a misspelt property shows up with the clip's name and not first
        // when an animator binds it.
        if (AnimatedProperties::Find(curve.property) == nullptr)
            ctx.Fail("clip '" + clip->name + "': no animated property '" + curve.property + "'");
        FieldReader<Curve>::Read(c.Get("curve"), curve.curve, ctx);
        last = std::max(last, curve.curve.endTime());
        clip->curves.push_back(std::move(curve));
    }
    JsonView events = value.Get("events");
    for (std::size_t i = 0; events.IsArray() && i < events.Size(); ++i) {
        JsonView e = events[i];
        if (!e.Get("function").IsString() || !e.Get("time").IsNumber())
            ctx.Fail("an animation event needs a \"time\" and a \"function\"");
        AnimationEvent event;
        event.time = static_cast<float>(e.Get("time").AsNumber());
        event.function = e.Get("function").AsString();
        // The last key present wins: with both "int" and "string" the argument is the string. The
        // number is cast to float because std::any_cast needs the exact stored type.
        if (e.Has("int")) event.argument = e.Get("int").AsInt();
        if (e.Has("float")) event.argument = static_cast<float>(e.Get("float").AsNumber());
        if (e.Has("string")) event.argument = e.Get("string").AsString();
        last = std::max(last, event.time);
        clip->events.push_back(std::move(event));
    }
    // Events at the same time keep their order in the file, and Animator::FireEvents sends them in
    // this order.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // With a curve ending at 1.0 and an event at 1.2 the default is 1.2. A given length wins even
    // when it is shorter, and keys past it are then not played.
    clip->length = value.Has("length") ? static_cast<float>(value.Get("length").AsNumber()) : last;
    return clip;
}

}  // namespace marrow
