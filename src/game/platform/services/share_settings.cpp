/*
 * Pairs each setting with its JSON name in one template and leaves reading the asset to the shared
 * settings reader.
 */
#include "game/platform/services/share_settings.h"

#include "game/data/settings_file.h"

namespace Morvane {

template <class V>
void Fields(V& v, ShareSettings& s) {
    v("bridgeClass", s.bridgeClass);
    v("linkShareWebUrl", s.linkShareWebUrl);
    v("linkSharePictureUrl", s.linkSharePictureUrl);
}

ShareSettings ShareSettings::Load() {
    return ReadSettingsFile<ShareSettings>(kAsset);
}

}  // namespace Morvane
