/*
 * Builds all the pages under one root object at start-up, then drives what is shown, in which
 * order, and who hears about it. Awake fills the map of pages, and showing, hiding, hit testing
 * and camera resets all work from that map. A second map keeps, for each sorting layer, the ids in
 * the order they were opened; Open turns list positions into canvas sorting orders and Close takes
 * ids out again. Notices and messages walk the object tree and skip hidden branches, so activation
 * and notification have to happen in a fixed order. The remaining methods convert between screen
 * and canvas units and place or format small UI pieces.
 */
#include "game/ui/ui_mgr.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/graphic_raycaster.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_resources.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/log.h"
#include "game/core/generic_extension.h"
#include "game/screens/confirm_dialog.h"
#include "game/ui/loc_text.h"
#include "game/ui/morvane_number_roller.h"

namespace Morvane {

using UI::UIBasePage;

void UIMgr::Describe(marrow::Describer<UIMgr>& d) {
    d.Field("pageTemplates2", &UIMgr::pageTemplates2);
}

// Initted turns true only on the last line, so an exception from a template or page check leaves
// it false.
void UIMgr::Awake() {
    canvas = Get<marrow::Canvas>();
    spriteAtlas = &marrow::RenderResources::Get().sprites();
    Initted = false;
    marrow::Engine::Current().KeepAcrossLoads(object());
    // The loop below indexes entries 0 to kPageCount - 1 without a further check, so a shorter
    // list has to be refused here. Extra entries are ignored.
    if (pageTemplates2.size() < static_cast<std::size_t>(kPageCount)) {
        throw marrow::AssetError(
            fmt::format("UIMgr: {} page templates, {} needed", pageTemplates2.size(), kPageCount));
    }
    // Ids start at 1 because 0 is None: id 1 reads entry 0 and id 22 reads entry 21.
    for (int value = 1; value <= kPageCount; ++value) {
        const auto id = static_cast<UIPageId>(value);
        const marrow::Template* tmpl = pageTemplates2[static_cast<std::size_t>(value - 1)];
        if (tmpl == nullptr)
            throw marrow::AssetError(fmt::format("UIMgr: no page template for {}", PageName(id)));
        marrow::Object& page = marrow::Engine::Current().Instantiate(*tmpl, &object());
        auto* component = page.Get<UIBasePage>();
        if (component == nullptr) {
            throw marrow::AssetError(
                fmt::format("{}: the page {} has no page component", tmpl->path(), PageName(id)));
        }
        Pages[id] = component;
        page.SetActive(false);
    }
    PagesOrder.clear();
    // The bare subscript is enough: it inserts an empty list for the layer.
    PagesOrder[SortOrder::Window];
    PagesOrder[SortOrder::Dialog];
    PagesOrder[SortOrder::Topmost];
    Initted = true;
}

// The result can be null, so callers test it before use. None has no entry, since Awake starts at
// id 1.
UIBasePage* UIMgr::GetPage(UIPageId id) const {
    return GenericExtension::GetValue(Pages, id).get();
}

namespace {

// OnOpen or OnClose on the page and its shown panes: the page first, then depth first.
void NotifyPanes(marrow::Object& object, void (UIBasePage::*notice)()) {
    // Stops at a hidden object together with everything below it. Open therefore activates the
    // page before calling this, and Close calls it before deactivating.
    if (!object.activeInHierarchy()) return;
    for (const auto& c : object.components()) {
        auto* pane = dynamic_cast<UIBasePage*>(c.get());
        if (pane != nullptr && pane->enabled() && pane->alive()) (pane->*notice)();
    }
    for (std::size_t i = 0; i < object.children().size(); ++i) NotifyPanes(*object.children()[i], notice);
}

// Null when the page has no canvas of its own; Open and Close then leave its sorting order alone.
marrow::Canvas* PageCanvas(UIBasePage& page) {
    return page.object().Get<marrow::Canvas>();
}

}  // namespace

// The order argument does two jobs: it is the key of the layer's list and the number its canvases
// count up from. It must be one of the SortOrder values, as those are the lists Close searches.
UIBasePage* UIMgr::Open(UIPageId id, int order) {
    marrow::LogInfo(" UI - Open - {}", PageName(id));
    UIBasePage* page = GetPage(id);
    if (page == nullptr) return nullptr;
    page->object().SetAsLastSibling();
    auto& list = PagesOrder[static_cast<SortOrder>(order)];
    // Removing the id first keeps it in this list once and moves a page that is opened again to
    // the top.
    std::erase(list, id);
    list.push_back(id);
    // The whole layer is renumbered because the removal may have shifted pages down. With
    // CommonPop at 2000 and AdPop at 2001, opening CommonPop again gives AdPop 2000 and CommonPop
    // 2001.
    for (std::size_t i = 0; i < list.size(); ++i) {
        UIBasePage* inLayer = GetPage(list[i]);
        if (inLayer == nullptr) continue;
        if (marrow::Canvas* c = PageCanvas(*inLayer)) c->sortingOrder = order + static_cast<int>(i);
    }
    page->object().SetActive(true);
    NotifyPanes(page->object(), &UIBasePage::OnOpen);
    return page;
}

// Compares owning objects, not component pointers, so any page component on the page's own object
// will do. A pane on a child object matches nothing, and the call then has no effect.
void UIMgr::Close(UIBasePage* page) {
    if (page == nullptr) return;
    for (const auto& [id, stored] : Pages) {
        if (stored.get() != nullptr && &stored->object() == &page->object()) {
            Close(id);
            return;
        }
    }
}

void UIMgr::Close(UIPageId id) {
    UIBasePage* page = GetPage(id);
    if (page == nullptr) return;
    for (SortOrder layer : {SortOrder::Window, SortOrder::Dialog, SortOrder::Topmost}) {
        auto& list = PagesOrder[layer];
        auto it = std::find(list.begin(), list.end(), id);
        if (it == list.end()) continue;
        list.erase(it);
        // The closed page returns to its layer's base while the others keep their numbers: after
        // closing the first of 1000, 1001 and 1002, the rest stay at 1001 and 1002 until the next
        // Open in that layer renumbers them.
        if (marrow::Canvas* c = PageCanvas(*page)) c->sortingOrder = static_cast<int>(layer);
        break;
    }
    // Must come before SetActive(false), since NotifyPanes returns at once on an inactive object
    // and no pane would get OnClose.
    NotifyPanes(page->object(), &UIBasePage::OnClose);
    page->object().SetActive(false);
}

namespace {
// Only enabled components of shown objects take a message: a disabled pane is as deaf as a hidden one.
void Deliver(marrow::Object& object, const std::string& method, const std::any& param) {
    if (!object.activeInHierarchy()) return;
    // A handler may add or destroy components: walk by index over those there now.
    const std::size_t count = object.components().size();
    for (std::size_t i = 0; i < count && i < object.components().size(); ++i) {
        marrow::Component& component = *object.components()[i];
        if (component.enabled() && component.alive()) component.SendMessage(method, param);
    }
    // Unlike the components, the children are not counted beforehand, so a child appended by a
    // handler during the walk is visited too.
    for (std::size_t i = 0; i < object.children().size(); ++i) Deliver(*object.children()[i], method, param);
}
}  // namespace

void UIMgr::SendMsg(const std::string& methodName, const std::any& param) {
    Deliver(object(), methodName, param);
}

// Gives null for an empty name, and also before Awake has set the atlas.
const marrow::Sprite* UIMgr::GetSprite(const std::string& name) const {
    if (name.empty() || spriteAtlas == nullptr) return nullptr;
    return spriteAtlas->Get(name);
}

// The dialog is opened first, so its OnOpen notices go out before the texts are set. dynamic_cast
// turns a null page into null, so if the page is absent or of another class, resultAction is
// dropped without being called.
void UIMgr::CommonPop(const std::string& desc, const std::string& strBtnOk, const std::string& strBtnCancel,
                      std::function<void(bool)> resultAction) {
    if (auto* page = dynamic_cast<UI::CommonPop*>(OpenDialog(UIPageId::CommonPop))) {
        page->OnCommonPop(desc, strBtnOk, strBtnCancel, std::move(resultAction));
    }
}

// Shares its page with CommonPop, so a call while that dialog is up refills it instead of stacking
// a second one.
void UIMgr::CommonPopSingle(const std::string& desc) {
    if (auto* page = dynamic_cast<UI::CommonPop*>(OpenDialog(UIPageId::CommonPop))) {
        page->OnCommonPopSingle(desc, LocText::idt_common_button_ok(), "", nullptr);
    }
}

void UIMgr::AdPop(const std::string& desc, const std::string& strBtnOk, const std::string& strBtnCancel,
                  std::function<void(bool)> resultAction) {
    if (auto* page = dynamic_cast<UI::AdPop*>(OpenDialog(UIPageId::AdPop))) {
        page->OnAdPop(desc, strBtnOk, strBtnCancel, std::move(resultAction));
    }
}

void UIMgr::ResetCamera(marrow::Camera* camera) {
    marrow::LogInfo(" uimgr ResetCamera ");
    if (camera == nullptr) camera = marrow::Camera::main();
    // With neither a given camera nor a main one, the canvas is explicitly given null instead of
    // keeping its previous camera.
    if (canvas) canvas->SetCamera(camera != nullptr ? &camera->object() : nullptr);
    for (const auto& [id, page] : Pages) {
        if (!page) continue;
        // Puts each page back to no rotation, unit scale and anchors stretched with zero offsets,
        // so that it fills its parent. Pages without a RectTransform are left as they are.
        if (auto* rect = page->object().Get<marrow::RectTransform>()) {
            page->transform().SetLocalEulerAngles(glm::vec3(0));
            page->transform().SetLocalScale(glm::vec3(1));
            rect->SetAnchor(marrow::AnchorPresets::StretchAll, 0, 0);
            rect->SetOffsetMin(glm::vec2(0));
            rect->SetOffsetMax(glm::vec2(0));
        }
    }
}

bool UIMgr::IsHitUI() const {
    const glm::vec2 pointer = marrow::Engine::Current().input().pointer;
    for (const auto& [id, page] : Pages) {
        if (!page) continue;
        const auto* raycaster = page->object().Get<marrow::GraphicRaycaster>();
        if (raycaster != nullptr && !raycaster->Raycast(pointer).empty()) return true;
    }
    return false;
}

glm::vec2 UIMgr::WorldPosToUIPos(glm::vec3 worldPosition) const {
    marrow::Camera* camera = marrow::Camera::main();
    // (-1, -1) stands for no position. Points on screen, edges included, have viewport values from
    // 0 to 1, so a real result is not negative.
    if (camera == nullptr || !canvas) return {-1, -1};
    const glm::vec3 viewport = camera->WorldToViewportPoint(worldPosition);
    if (viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) return {-1, -1};
    const glm::vec2 screen = marrow::UiSystem::Get().screenSize();
    return {GetFixed(viewport.x * screen.x, canvas.get()), GetFixed(viewport.y * screen.y, canvas.get())};
}

// Converts screen pixels to canvas units with a single ratio for both axes. With a reference
// height of 1920 on a screen 960 high, matching height, a value of 100 becomes 1920 * 100 / 960 =
// 200. Without a scaler the value comes back unchanged.
float UIMgr::GetFixed(float value, const marrow::Canvas* forCanvas) const {
    const marrow::CanvasScaler* scaler =
        forCanvas != nullptr ? forCanvas->object().Get<marrow::CanvasScaler>() : nullptr;
    if (scaler == nullptr) return value;
    const glm::vec2 screen = marrow::UiSystem::Get().screenSize();
    // Any match value other than 0, such as 0.5, takes the height ratio alone; the two ratios are
    // not blended.
    if (scaler->matchWidthOrHeight != 0) return scaler->referenceResolution.y * value / screen.y;
    return scaler->referenceResolution.x * value / screen.x;
}

// The size of one screen pixel in canvas units: 2 for a reference height of 1920 on a screen 960
// high, when matching height.
float UIMgr::GetUIScale() const {
    return GetFixed(1, canvas.get());
}

std::string UIMgr::NumToMoneyText(double num) {
    // The currency format of the game's culture (Chinese) without decimals: the sign before the
    // currency symbol, thousands grouped, halves rounded away from zero ("¥12,345", "-¥12,345").
    const std::int64_t whole = std::llround(num);
    // The sign is read after rounding, so -0.4 becomes 0 and gets no minus, while -2.5 becomes -3
    // and does. Grouped is handed the magnitude.
    return (whole < 0 ? "-¥" : "¥") + UI::MorvaneNumberRoller::Grouped(whole < 0 ? -whole : whole);
}

void UIMgr::LeftOfText(marrow::Object* icon, marrow::Label* label) const {
    if (icon == nullptr || label == nullptr) return;
    icon->SetParent(&label->object(), true);
    // Laid out under its new parent, so that the local position set below is the one it keeps.
    marrow::UiSystem::Get().Refresh();
    auto* iconRect = icon->Get<marrow::RectTransform>();
    auto* labelRect = label->object().Get<marrow::RectTransform>();
    if (iconRect == nullptr || labelRect == nullptr) return;
    const float iconWidth = iconRect->rect().width;
    const float labelWidth = labelRect->rect().width;
    const float textWidth = label->preferredWidth();
    const auto align = label->alignment;
    const bool centred = align == marrow::TextAlignment::UpperCenter ||
                         align == marrow::TextAlignment::MiddleCenter ||
                         align == marrow::TextAlignment::LowerCenter;
    const bool right = align == marrow::TextAlignment::UpperRight ||
                       align == marrow::TextAlignment::MiddleRight ||
                       align == marrow::TextAlignment::LowerRight;
    // Each x puts the icon's right edge on the text's left edge, measured from the label's middle,
    // so it relies on centred pivots. For a label 200 wide, text 100 and icon 40, left alignment
    // gives -100 - 20 = -120, centred gives -20 - 50 = -70, and right gives 100 - 20 - 100 = -20.
    float x = -labelWidth / 2 - iconWidth / 2;
    if (centred) x = -iconWidth / 2 - textWidth / 2;
    if (right) x = labelWidth / 2 - iconWidth / 2 - textWidth;
    // The local x, against the label's pivot, whatever the icon's anchors.
    glm::vec3 local = icon->transform().localPosition();
    local.x = x;
    icon->transform().SetLocalPosition(local);
}

void UIMgr::EnablePage(bool enable, marrow::Object* target) {
    if (target == nullptr) return;
    auto* group = target->Get<marrow::CanvasGroup>();
    if (group == nullptr) group = &target->Add<marrow::CanvasGroup>();
    group->blocksRaycasts = !enable;
}

}  // namespace Morvane
