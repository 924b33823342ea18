// The shaders that materials name. Each is written once in GLSL ES 3.0 (shader_sources.cpp) and
// described here by what the renderer must know without a GL context: how it blends, which queue it
// draws in, whether it is lit (and so gets the outline and ground shadow passes) and the defaults of
// its parameters.
//
// Built-in names:
//   "Marrow/Lit"              lit from the top left of the screen, textured, with an outline of
//                             _OutlineSize (0.4 pixels a unit: 5 is 2 pixels) and a soft ground
//                             shadow of _ShadowStrength
//   "Marrow/Unlit"            texture times colour, opaque
//   "Marrow/Transparent"      texture times colour, blended
//   "Marrow/Background"       texture times colour, drawn first, without depth
//   "Marrow/Particle"         particle quads, blended;  "Marrow/ParticleAdditive" adds light
//   "Marrow/Text"             glyph atlases tinted by the vertex colour
//   "Marrow/UI"               canvas quads (what a draw list command with no material uses)
//   "Custom/SpriteGlow"       a soft glow around a padded picture, for canvas images
#pragma once

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>

namespace marrow {

enum class BlendMode { Opaque, Alpha, Additive };

// Render queues: lower draws first.
struct RenderQueue {
    static constexpr int kBackground = 1000;
    static constexpr int kGeometry = 2000;
    static constexpr int kTransparent = 3000;
    static constexpr int kOverlay = 4000;
};

class Shader {
public:
    std::string name;
    int program = 0;  // index of the GLSL program in shader_sources.cpp
    BlendMode blend = BlendMode::Opaque;
    int queue = RenderQueue::kGeometry;
    bool depthWrite = true;
    bool depthTest = true;
    bool lit = false;  // draws the outline and ground shadow passes
    bool ui = false;   // draws canvas vertices (screen pixels) rather than meshes
    std::map<std::string, float, std::less<>> floatDefaults;
    std::map<std::string, glm::vec4, std::less<>> colorDefaults;

    // A built-in shader by name, or nullptr.
    static const Shader* Find(std::string_view name);
};

}  // namespace marrow
