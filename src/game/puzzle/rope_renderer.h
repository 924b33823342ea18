// Draws a rope: the tube around its smoothed centre line, rebuilt when a frame is drawn and the rope
// has moved since, so that game frames that are not drawn pay nothing for it. The lit material
// draws the outline; the board's ropes cast no shadow.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/rope/rope_tube_mesh.h"

namespace Morvane {

class RopeRenderer : public marrow::MeshRenderer {
public:
    static constexpr std::string_view kTypeName = "Morvane.RopeRenderer";

    // Radius of the drawn tube before the rope's thickness scale (units); 0 takes the blueprint's
    // thickness. The board draws its ropes as thick as they touch, so that ropes lying against each
    // other meet at their outlines instead of cutting into each other.
    float tubeRadius = 0;
    // The radius drawn, thickness scale included (units).
    float DrawnRadius() const;

    void Collect(marrow::DrawCollector& out) const override;

protected:
    void Awake() override;

private:
    void Rebuild() const;
    // Drawing data, rebuilt from the rope on the frame it is drawn.
    mutable marrow::RopeTubeMesh tube_;
    mutable std::vector<glm::vec3> smooth_, scratch_;
    mutable std::int64_t builtFrame_ = -1;
};

}  // namespace Morvane
