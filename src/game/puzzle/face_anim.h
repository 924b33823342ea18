// The face of a rope end: a material that may hold a sheet of frames, played by its "_Tile" number.
// One run of the sheet takes animTime; then the face rests for gapTime plus a random offset of up
// to gapTimeAddRange, so that the faces on a board do not blink together.
//
// The sheet plays only while hasProp is set, and waking and every change of material clear it:
// the faces of this game are single pictures and keep the material they were given.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type_info.h"

namespace marrow {
class MeshRenderer;
}  // namespace marrow

namespace Morvane {

class FaceAnim : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.FaceAnim";
    static void Describe(marrow::Describer<FaceAnim>& d);

    float animTime = 0.6f;                         // s for one run of the sheet
    float gapTime = 1;                             // s of rest after a run
    float startTime = 0;                           // game s at which the face began
    float gapTimeAddRange = 1;                     // s: the most the rest may be drawn longer
    float gapTimeOffset = 1;                       // s: this face's draw from that range
    int tileMax = 35;                              // frames of the sheet
    bool hasProp = true;                           // the sheet plays (see above)
    marrow::Ref<marrow::MeshRenderer> meshRender;  // its own renderer

    void ResetTile();
    void SetMaterial(std::shared_ptr<marrow::Material> material);
    void SetMaterial(std::shared_ptr<marrow::Material> material, float anim, float gap, float gapAddRange);
    // The sheet's frame at game time `now`, from 0 to tileMax.
    int FrameAt(float now) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace Morvane
