// The skins: one list of skin records per dress type (0 rope, 1 background, 2 control point,
// 3 start point), indexed by skin index. Materials and icons are named by their asset names, which
// the drawing side resolves. Authored as one JSON asset (configs/dressing_config.json).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Morvane {

struct RopeDressingData {
    std::vector<std::string> materials;  // one per rope colour, by material index - 1
    std::string icon;
    float uvScaleX = 1;  // texture scale of the extruded rope
    float uvScaleY = 7;
};

struct BgDressingData {
    std::string material;
    std::string icon;
};

struct SingleCtrlPiontDressingData {
    std::string idleMaterial;
    std::string upMaterial;
    std::string overMaterial;
};

struct CtrlPiontDressingData {
    std::vector<SingleCtrlPiontDressingData> singleDressingData;  // one per colour
    std::string icon;
};

struct StartPiontDressingData {
    std::string material;
    std::string icon;
};

class DressingConfig {
public:
    static constexpr int kRope = 0;
    static constexpr int kBackground = 1;
    static constexpr int kCtrlPoint = 2;
    static constexpr int kStartPoint = 3;

    std::vector<RopeDressingData> ropeMaterials;
    std::vector<BgDressingData> bgMaterials;
    std::vector<CtrlPiontDressingData> ctrlPiontMaterials;
    std::vector<StartPiontDressingData> startPiontMaterials;

    // Skins of the dress type; 0 for any other type.
    int GetCount(int type) const;
    // The icon of a skin; empty for a type or index that has none.
    std::string_view GetIcon(int type, int index) const;
    void Save() {}

    // Throws marrow::AssetError naming the file and the member at fault.
    static DressingConfig FromJson(std::string_view text, std::string_view source);
};

}  // namespace Morvane
