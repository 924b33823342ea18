/*
 * Wires the canvas's static lookup hooks to the renderer's resources and passes on the canvas's
 * draw lists. The sprite and texture lookups and both per-frame calls test for a live engine when
 * they run, so the hooks can stay installed while none exists. DrawLists syncs the screen size
 * first, so the lists are built for the size Screen holds at that moment.
 */
#include "engine/host/canvas_bridge.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_assets.h"
#include "engine/canvas/ui_system.h"
#include "engine/render/camera.h"
#include "engine/render/freetype_font.h"
#include "engine/render/render_resources.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"

namespace marrow {

void CanvasBridge::InstallLookups() {
    UiAssets::SetSpriteLookup([](std::string_view name) -> const Sprite* {
        return Engine::Exists() ? RenderResources::Get().FindSprite(name) : nullptr;
    });
    UiAssets::SetTextureLookup([](std::string_view path) -> const Texture* {
        if (!Engine::Exists()) return nullptr;
        try {
            return RenderResources::Get().TextureAt(path).get();
        } catch (const AssetError&) {
            return nullptr;  // the canvas reports the unknown picture with its place
        }
    });
    // The game has one typeface; every name a page gives means it.
    UiAssets::SetFontLookup([](std::string_view) -> Font* { return &FreeTypeFont::Default(); });
    UiAssets::SetDefaultFont(&FreeTypeFont::Default());
    // A canvas bound to a camera stands at its plane distance, facing along the camera's view.
    Canvas::SetPlacementLookup([](const Object& object, float planeDistance, glm::vec2 screen,
                                  CanvasPlacement& out) {
        const Camera* camera = object.Get<Camera>();
        // A zero height would be a division by zero below. Returning false leaves the output
        // untouched.
        if (camera == nullptr || screen.y <= 0) return false;
        // Visible world height at the plane. For a 60 degree field at distance 10 it is 20 *
        // tan(30°), about 11.55 units, so 1280 pixels give about 0.009 units per pixel.
        const float viewHeight = camera->orthographic
                                     ? 2 * camera->orthographicSize
                                     : 2 * planeDistance * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
        out.center = camera->ScreenToWorldPoint(glm::vec3(screen * 0.5f, planeDistance));
        out.rotation = camera->transform().rotation();
        out.unitsPerPixel = viewHeight / screen.y;
        return true;
    });
}

void CanvasBridge::SyncScreen() {
    if (UiSystem* ui = Engine::Exists() ? UiSystem::Find() : nullptr) {
        ui->SetScreenSize(glm::vec2(Screen::width(), Screen::height()));
    }
}

std::span<const CanvasDrawList> CanvasBridge::DrawLists() {
    SyncScreen();
    UiSystem* ui = Engine::Exists() ? UiSystem::Find() : nullptr;
    if (ui == nullptr) return {};
    const std::vector<CanvasDrawList>& lists = ui->BuildDrawLists();
    // The span refers to the canvas system's own vector, so it must not be kept past that vector's
    // next change.
    return {lists.data(), lists.size()};
}

}  // namespace marrow
