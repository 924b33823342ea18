/*
 * Works out a frame number from the time since startTime and writes it to the material's "_Tile"
 * while hasProp is set. Setting a material restarts that clock, draws a new random rest and clears
 * hasProp, so Update then leaves the material alone until hasProp is set again.
 */
#include "game/puzzle/face_anim.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "game/core/random_util.h"

namespace Morvane {

void FaceAnim::Describe(marrow::Describer<FaceAnim>& d) {
    d.Field("animTime", &FaceAnim::animTime)
        .Field("gapTime", &FaceAnim::gapTime)
        .Field("gapTimeAddRange", &FaceAnim::gapTimeAddRange)
        .Field("tileMax", &FaceAnim::tileMax);
}

void FaceAnim::Awake() {
    meshRender = object().Get<marrow::MeshRenderer>();
    ResetTile();
}

void FaceAnim::Start() {
    startTime = static_cast<float>(marrow::Time::time());
}

void FaceAnim::ResetTile() {
    hasProp = false;
}

void FaceAnim::SetMaterial(std::shared_ptr<marrow::Material> material) {
    if (meshRender) meshRender->SetMaterial(std::move(material));
    ResetTile();
    startTime = static_cast<float>(marrow::Time::time());
    gapTimeOffset = RandomUtil::RandomFloat(0, gapTimeAddRange);
}

void FaceAnim::SetMaterial(std::shared_ptr<marrow::Material> material, float anim, float gap,
                           float gapAddRange) {
    animTime = anim;
    gapTime = gap;
    gapTimeAddRange = gapAddRange;
    // The timings must be stored first, because this call draws the offset from gapTimeAddRange.
    SetMaterial(std::move(material));
}

int FaceAnim::FrameAt(float now) const {
    const float cycle = animTime + gapTime + gapTimeOffset;
    if (cycle <= 0 || animTime <= 0) return 0;
    // With animTime 0.6, gapTime 1 and offset 0.5 the cycle is 2.1 s. At 0.3 s into it the frame
    // is floor(0.5 x 35) = 17; from 0.6 s on the ratio is clamped to 1, so the rest holds frame
    // 35.
    const float into = std::fmod(now - startTime, cycle);
    return static_cast<int>(
        std::floor(std::clamp(into / animTime, 0.0f, 1.0f) * static_cast<float>(tileMax)));
}

void FaceAnim::Update() {
    if (!hasProp || !meshRender) return;
    if (marrow::Material* material = meshRender->material())
        material->SetFloat("_Tile", static_cast<float>(FrameAt(static_cast<float>(marrow::Time::time()))));
}

}  // namespace Morvane
