/*
 * Joins the canvas to the renderer. The constructor registers the component types, gives the
 * canvas code its lookups for sprites, textures, fonts and camera placement, and adds a late
 * system that calls PublishCanvases. Each publish withdraws the previous draw lists before it
 * builds and adds new ones. The destructor undoes the connections.
 */
#include "engine/stage/stage.h"

#include <vector>

#include "engine/animation/register_animation.h"
#include "engine/audio/register_audio.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/register_canvas.h"
#include "engine/canvas/ui_assets.h"
#include "engine/canvas/ui_system.h"
#include "engine/localization/register_localization.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_lists.h"
#include "engine/render/register.h"
#include "engine/render/render_resources.h"
#include "engine/render/screen.h"
#include "engine/rope/register_rope_components.h"
#include "engine/scene/engine.h"

namespace marrow {
namespace {
// The lists handed to the renderer last, to take back before the next ones.
std::vector<const CanvasDrawList*>& Published() {
    // One list for the process, not one per Stage.
    static std::vector<const CanvasDrawList*> lists;
    return lists;
}

void Withdraw() {
    // The renderer's side is given bare pointers, so they are taken back before BuildDrawLists
    // runs again. Clearing afterwards makes a second call do nothing.
    for (const CanvasDrawList* list : Published()) CanvasLists::Remove(list);
    Published().clear();
}
}  // namespace

void RegisterEngineComponents() {
    RegisterRenderComponents();
    RegisterCanvasComponents();
    RegisterAnimationComponents();
    RegisterAudioComponents();
    RegisterLocalizationComponents();
    RegisterRopeComponents();
}

Stage::Stage(Engine& engine) : engine_(engine) {
    RegisterEngineComponents();
    // The lookups ask for RenderResources at each call, while the default font below is fetched
    // once, here.
    UiAssets::SetSpriteLookup([](std::string_view name) { return RenderResources::Get().FindSprite(name); });
    UiAssets::SetTextureLookup(
        [](std::string_view path) -> const Texture* { return RenderResources::Get().TextureAt(path).get(); });
    // The requested name is ignored: each font name gets the renderer's one font.
    UiAssets::SetFontLookup([](std::string_view) { return &RenderResources::Get().font(); });
    UiAssets::SetDefaultFont(&RenderResources::Get().font());
    // A canvas bound to a camera stands in the world in front of it, one pixel per pixel.
    Canvas::SetPlacementLookup(
        [](const Object& cameraObject, float planeDistance, glm::vec2 screen, CanvasPlacement& placement) {
            const Camera* camera = cameraObject.Get<Camera>();
            if (camera == nullptr) return false;
            // Half the screen size is the middle pixel, (960, 540) on a 1920 by 1080 screen, so
            // the canvas is centred in the view at planeDistance.
            placement.center = camera->ScreenToWorldPoint(glm::vec3(screen * 0.5f, planeDistance));
            placement.rotation = cameraObject.transform().rotation();
            placement.unitsPerPixel = camera->UnitsPerPixelAt(planeDistance);
            return true;
        });
    // The callback captures this, so the id is kept for the destructor to remove the system.
    systemId_ = engine_.AddLateSystem(LatePhase::Canvas, [this] { PublishCanvases(); });
}

Stage::~Stage() {
    Withdraw();
    UiAssets::Reset();
    Canvas::SetPlacementLookup(nullptr);
    // The engine may already be gone, and engine_ would then refer to a dead object.
    if (Engine::Exists()) engine_.RemoveSystem(systemId_);
}

void Stage::PublishCanvases() {
    UiSystem& ui = UiSystem::Get();
    ui.SetScreenSize(glm::vec2(Screen::width(), Screen::height()));
    Withdraw();
    for (const CanvasDrawList& list : ui.BuildDrawLists()) {
        CanvasLists::Add(&list);
        Published().push_back(&list);
    }
}

}  // namespace marrow
