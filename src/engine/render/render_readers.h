// How templates name what the renderer draws (see field_reader.h):
//   const Sprite*               "btn_go": a sprite of the atlas
//   shared_ptr<Material>        "materials/rope_yellow" (a file), or an inline { "shader": ... }
//   shared_ptr<Mesh>            "sphere", "meshes/knob.obj"
//   shared_ptr<Texture>         "textures/strands.png"
//   MinMaxFloat, MinMaxColor    5 or [2, 8]; "#FFFFFF" or ["#FFFFFF", "#FFD23F"]
//   ParticleCurve                       1 or [[0, 0], [0.2, 1], [1, 0]]
//   Gradient                    "#FFFFFF" or [[0, "#FFFFFFFF"], [1, "#FFFFFF00"]]
//   ParticleBurst               { "time": 0, "count": 30, "cycles": 1, "interval": 0.01 }
// Colours are glm::vec4, read by the scene's own reader.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/particle_values.h"
#include "engine/scene/field_reader.h"

namespace marrow {

struct Sprite;
class Material;
class Mesh;
class Texture;

MARROW_FIELD_READER(const Sprite*);
// Where templates' sprite names are found: the render resources' atlas unless a lookup is set (the
// canvas's UiAssets sets one; tests give their own sprites).
void SetTemplateSpriteLookup(std::function<const Sprite*(std::string_view name)> lookup);
MARROW_FIELD_READER(std::shared_ptr<Material>);
MARROW_FIELD_READER(std::shared_ptr<Mesh>);
MARROW_FIELD_READER(std::shared_ptr<Texture>);
MARROW_FIELD_READER(MinMaxFloat);
MARROW_FIELD_READER(MinMaxColor);
MARROW_FIELD_READER(ParticleCurve);
MARROW_FIELD_READER(Gradient);
MARROW_FIELD_READER(ParticleBurst);

}  // namespace marrow
