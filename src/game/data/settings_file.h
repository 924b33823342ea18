// Reads a small settings file from the asset search path into a plain struct whose fields a
// Fields(V&, T&) function lists (see asset_reader.h). A missing file keeps every default; a file
// that is present but wrong fails loudly.
#pragma once

#include <string_view>

#include "engine/scene/engine.h"
#include "game/data/asset_reader.h"

namespace Morvane {

template <class T>
T ReadSettingsFile(std::string_view asset) {
    T settings;
    if (auto text = marrow::Engine::Current().assets().ReadText(asset))
        detail::AssetReader(asset).ReadDocument(*text, settings);
    return settings;
}

}  // namespace Morvane
