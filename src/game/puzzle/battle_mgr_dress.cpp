// The board's skins: the equipped rope, background, rope-end and post materials, applied at set-up
// and whenever the player changes dress.
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_resources.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "game/data/game_config_mgr.h"
#include "game/data/record_mgr.h"
#include "game/puzzle/battle_mgr.h"
#include "game/puzzle/joint_system_up_point.h"
#include "game/puzzle/line_ctrl_piont.h"
#include "game/puzzle/rope_info.h"

namespace Morvane {
namespace {

// An empty name gives nullptr silently, while a failed load is caught, logged as a warning and
// also given as nullptr. One bad skin entry therefore can't break off set-up or a dress change
// halfway through.
std::shared_ptr<marrow::Material> MaterialNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    try {
        return marrow::RenderResources::Get().MaterialAt("materials/" + name);
    } catch (const std::exception& e) {
        marrow::LogWarning("BattleMgr: {}", e.what());
        return nullptr;
    }
}

// The config's skin that the record has equipped for the dress type, from the config's list of that
// type's skins; nullptr without a config or a record, or when the record names a skin the list lacks.
template <class Skin>
const Skin* EquippedSkin(std::vector<Skin> DressingConfig::*skins, int dressType) {
    const GameConfigMgr* config = GameConfigMgr::Instance();
    RecordMgr* record = RecordMgr::Instance();
    if (config == nullptr || record == nullptr) return nullptr;
    // Bound by reference, so the pointer returned below leads into the config's own list, not into
    // a local copy. It must not be kept across a change to that list.
    const std::vector<Skin>& list = config->dressingConfig2.*skins;
    const int equip = record->Record().Store().GetEquip(dressType);
    if (equip < 0 || equip >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(equip)];
}

}  // namespace

// Turns the stored colour, counted from 1, into an index from 0. With the default {1, 2, 3, 4},
// rope 2 gives 3 - 1 = 2. A rope beyond the table, such as 4, falls back to colour 0. A stored 0
// would come out as -1, which is why the material lookups also test for negative colours.
int BattleMgr::GetRopeMaterialIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(ropeMaterialIndexs.size())) return 0;
    return ropeMaterialIndexs[static_cast<std::size_t>(index)] - 1;
}

std::shared_ptr<marrow::Material> BattleMgr::GetRopeMaterial(int index) const {
    const RopeDressingData* skin = EquippedSkin(&DressingConfig::ropeMaterials, DressingConfig::kRope);
    if (skin == nullptr) return nullptr;
    // The rope index picks a colour and the colour picks the material, so two ropes with the same
    // colour share a material name.
    const int colour = GetRopeMaterialIndex(index);
    if (colour < 0 || colour >= static_cast<int>(skin->materials.size())) return nullptr;
    return MaterialNamed(skin->materials[static_cast<std::size_t>(colour)]);
}

void BattleMgr::ResetBgMaterial() {
    if (!background) return;
    const BgDressingData* skin = EquippedSkin(&DressingConfig::bgMaterials, DressingConfig::kBackground);
    if (skin == nullptr) return;
    auto* renderer = background->Get<marrow::MeshRenderer>();
    auto material = MaterialNamed(skin->material);
    // The current material stays when the new one can't be found.
    if (renderer != nullptr && material) renderer->SetMaterial(material);
}

void BattleMgr::ResetStartPointMaterial() {
    if (!stick) return;
    const StartPiontDressingData* skin =
        EquippedSkin(&DressingConfig::startPiontMaterials, DressingConfig::kStartPoint);
    if (skin == nullptr) return;
    // The renderer to dress sits on a nested child of the stick, so renaming either level of this
    // path leaves the bar undressed.
    marrow::Object* bar = stick->Find("shangkou/shangkou");
    auto* renderer = bar != nullptr ? bar->Get<marrow::MeshRenderer>() : nullptr;
    auto material = MaterialNamed(skin->material);
    if (renderer != nullptr && material) renderer->SetMaterial(material);
}

void BattleMgr::ResetRopeMaterial() {
    const RopeDressingData* skin = EquippedSkin(&DressingConfig::ropeMaterials, DressingConfig::kRope);
    for (std::size_t r = 0; r < ropes.size(); ++r) {
        marrow::RopeComponent* rope = ropes[r].get();
        if (rope == nullptr) continue;
        if (auto* renderer = rope->object().Get<marrow::MeshRenderer>()) {
            renderer->SetMaterial(GetRopeMaterial(static_cast<int>(r)));
        }
        // Without an equipped skin the rope keeps its present UV scale.
        if (skin != nullptr) rope->uvScale = {skin->uvScaleX, skin->uvScaleY};
        // A rope that has no RopeInfo yet is still dressed itself; only its post is skipped.
        if (r < ropeInfos.size() && ropeInfos[r]) {
            const int post = ropeInfos[r]->startPedIndex;
            if (post >= 0 && post < static_cast<int>(startPedsNow.size()) &&
                startPedsNow[static_cast<std::size_t>(post)]) {
                // startPedsNow holds the "UpPoint" children, while the joint component is on their
                // parent.
                if (auto* joint =
                        startPedsNow[static_cast<std::size_t>(post)]->parent()->Get<JointSystemUpPoint>()) {
                    joint->ChangeMaterial(GetRopeMaterial(static_cast<int>(r)));
                    joint->SetOverEffectName(GetRopeMaterialIndex(static_cast<int>(r)));
                }
            }
        }
    }
}

void BattleMgr::ResetLineCtrlMaterial() {
    for (std::size_t i = 0; i < lineCtrls.size(); ++i) {
        LineCtrlPiont* point = lineCtrls[i].get();
        if (point == nullptr) continue;
        // The rope end's rope is the one hanging from its post; before set-up ends, the one of its index.
        int rope = static_cast<int>(i);
        // Matches by post because a rope end's place in lineCtrls need not be its rope's index. If
        // rope end 0 and rope 1 both name post 2, rope becomes 1, and the default table gives
        // colour 1.
        for (std::size_t r = 0; r < ropeInfos.size(); ++r) {
            if (ropeInfos[r] && ropeInfos[r]->startPedIndex == point->startPedIndex)
                rope = static_cast<int>(r);
        }
        point->SetOverEffectName(GetRopeMaterialIndex(rope));
        point->SetMaterials(GetLineCtrlIdleMaterial(rope), nullptr, nullptr);
    }
}

// Uses the same colour index as GetRopeMaterial, which keeps a rope end and its rope in matching
// colours.
std::shared_ptr<marrow::Material> BattleMgr::GetLineCtrlIdleMaterial(int index) const {
    const CtrlPiontDressingData* skin =
        EquippedSkin(&DressingConfig::ctrlPiontMaterials, DressingConfig::kCtrlPoint);
    const int colour = GetRopeMaterialIndex(index);
    if (skin == nullptr || colour < 0 || colour >= static_cast<int>(skin->singleDressingData.size()))
        return nullptr;
    return MaterialNamed(skin->singleDressingData[static_cast<std::size_t>(colour)].idleMaterial);
}

// Each step looks up the equipped skin afresh, so the record must already hold the new choice when
// this runs.
void BattleMgr::OnChangeDress() {
    ResetRopeMaterial();
    ResetBgMaterial();
    ResetLineCtrlMaterial();
    ResetStartPointMaterial();
}

void BattleMgr::ChangeRopeMat(int indexRope, int indexMat) {
    if (indexRope < 0 || indexRope >= static_cast<int>(ropeMaterialIndexs.size())) return;
    // indexMat counts from 0 and the table from 1: ChangeRopeMat(1, 3) stores 4, which
    // GetRopeMaterialIndex reads back as 3. The store must come before the two resets, since both
    // read the table. Background and bar don't depend on rope colours and are left alone.
    ropeMaterialIndexs[static_cast<std::size_t>(indexRope)] = indexMat + 1;
    ResetRopeMaterial();
    ResetLineCtrlMaterial();
}

}  // namespace Morvane
