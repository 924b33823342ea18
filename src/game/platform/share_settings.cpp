/*
 * Lays the asset's values over the built-in ones, matching JSON names to members through the
 * Fields template.
 */
#include "game/platform/share_settings.h"

#include "engine/scene/engine.h"
#include "game/data/asset_reader.h"

namespace Morvane {

template <class V>
void Fields(V& v, ShareSettings& s) {
    v("bridgeClass", s.bridgeClass);
    v("linkShareWebUrl", s.linkShareWebUrl);
    v("linkSharePictureUrl", s.linkSharePictureUrl);
}

ShareSettings ShareSettings::Load() {
    ShareSettings settings;
    // Without the asset's text the reader is skipped and the defaults are returned.
    if (auto text = marrow::Engine::Current().assets().ReadText(kAsset))
        detail::AssetReader(kAsset).ReadDocument(*text, settings);
    return settings;
}

}  // namespace Morvane
