/*
 * Reads the skins asset into a DressingConfig and answers lookups by dress type and skin index.
 * The Fields overloads pair the JSON keys of each record with its members, and FromJson passes the
 * text and an empty config to AssetReader, then refuses a config in which a dress type has no
 * skin. GetIcon leans on GetCount for its bounds, so a new dress type has to be added to both
 * switches and to the name table in FromJson.
 */
#include "game/data/dressing_config.h"

#include "game/data/asset_reader.h"

namespace Morvane {

template <class V>
void Fields(V& v, RopeDressingData& d) {
    v("materials", d.materials);
    v("icon", d.icon);
    v("uvScaleX", d.uvScaleX);
    v("uvScaleY", d.uvScaleY);
}

template <class V>
void Fields(V& v, BgDressingData& d) {
    v("material", d.material);
    v("icon", d.icon);
}

template <class V>
void Fields(V& v, SingleCtrlPiontDressingData& d) {
    v("idleMaterial", d.idleMaterial);
    v("upMaterial", d.upMaterial);
    v("overMaterial", d.overMaterial);
}

template <class V>
void Fields(V& v, CtrlPiontDressingData& d) {
    v("singleDressingData", d.singleDressingData);
    v("icon", d.icon);
}

template <class V>
void Fields(V& v, StartPiontDressingData& d) {
    v("material", d.material);
    v("icon", d.icon);
}

template <class V>
void Fields(V& v, DressingConfig& d) {
    v("ropeMaterials", d.ropeMaterials);
    v("bgMaterials", d.bgMaterials);
    v("ctrlPiontMaterials", d.ctrlPiontMaterials);
    v("startPiontMaterials", d.startPiontMaterials);
}

int DressingConfig::GetCount(int type) const {
    switch (type) {
        case kRope:
            return static_cast<int>(ropeMaterials.size());
        case kBackground:
            return static_cast<int>(bgMaterials.size());
        case kCtrlPoint:
            return static_cast<int>(ctrlPiontMaterials.size());
        case kStartPoint:
            return static_cast<int>(startPiontMaterials.size());
        default:
            return 0;
    }
}

// The view points into the icon string held by this config, so it must not outlive the config or a
// reassignment of it.
std::string_view DressingConfig::GetIcon(int type, int index) const {
    // Also rejects unknown types: GetCount(7) is 0, so even index 0 is out of range. It has to run
    // before the cast below, which would turn -1 into a huge index.
    if (index < 0 || index >= GetCount(type)) return {};
    const auto at = static_cast<std::size_t>(index);
    switch (type) {
        case kRope:
            return ropeMaterials[at].icon;
        case kBackground:
            return bgMaterials[at].icon;
        case kCtrlPoint:
            return ctrlPiontMaterials[at].icon;
        case kStartPoint:
            return startPiontMaterials[at].icon;
        default:
            return {};
    }
}

DressingConfig DressingConfig::FromJson(std::string_view text, std::string_view source) {
    const detail::AssetReader reader(source);
    DressingConfig config;
    reader.ReadDocument(text, config);
    // Skin 0 of every type is owned from the start, so every type needs it.
    const char* names[] = {"ropeMaterials", "bgMaterials", "ctrlPiontMaterials", "startPiontMaterials"};
    // Uses the type as an index into names, so the four constants must stay consecutive from 0 and
    // in the order of that array.
    for (int type = kRope; type <= kStartPoint; ++type) {
        if (config.GetCount(type) == 0) reader.Fail(names[type], "needs at least skin 0");
    }
    return config;
}

}  // namespace Morvane
