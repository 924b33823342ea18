// Joining shapes into one mesh so that they cost one draw call: their meshes are put in world space,
// with their material's colour and tiling baked into the vertices.
#pragma once

#include "engine/render/draw_collector.h"

namespace marrow {

class Mesh;

// True when the two items can be drawn as one: the same shader, texture and queue, and parameters
// equal but for the colour and the tiling. Whether they cast a shadow does not matter: the shadow
// pass joins the casters of a group apart.
bool Batchable(const DrawItem& a, const DrawItem& b);

// Appends the item's mesh to `into`, in world space, with the material's colour multiplied into the
// vertex colours and its tiling applied to the texture coordinates.
void AppendWorld(const DrawItem& item, Mesh& into);

}  // namespace marrow
