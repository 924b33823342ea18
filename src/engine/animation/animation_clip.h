// An animation clip: curves over named properties of an object and its descendants, and events at
// clip times.
//
// A clip file reads:
//   { "name": "faceOver", "length": 1.0, "loop": false,
//     "curves": [ {"path": "", "property": "scale.x", "curve": [[0, 1], [0.5, 1.2], [1, 1]]},
//                 {"path": "niukou", "property": "Graphic.color.a", "curve": "linear"} ],
//     "events": [ {"time": 0.5, "function": "OnRopeReleaseAnimEvent", "int": 0} ] }
// "path" is below the animator's object ("" is the object itself); the name defaults to the file's
// stem and the length to the last key or event. An event calls the message handler of that name on
// the animator's object, with its "int", "float" or "string" argument if it has one.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/json_view.h"

namespace marrow {

struct LoadContext;

struct ClipCurve {
    std::string path;
    std::string property;
    Curve curve;
};

struct AnimationEvent {
    float time = 0;  // seconds into the clip
    std::string function;
    std::any argument;
};

class AnimationClip {
public:
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<AnimationEvent> events;  // in time order

    // Reads a clip; unknown properties are errors naming the place.
    static std::unique_ptr<AnimationClip> Read(JsonView value, std::string defaultName, LoadContext& ctx);
};

}  // namespace marrow
