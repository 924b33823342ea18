// The UI root: one persistent object with the UI canvas, under which every page lives.
//
// When it wakes it makes every page once from its template and hides it; afterwards pages are only
// shown (Open) and hidden (Close). A page shows in one of three sorting layers (Window, Dialog,
// Topmost); within a layer the page opened last is on top. UI messages (SendMsg) reach every shown
// component under the root that handles the message's name.
#pragma once

#include <any>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/canvas/label.h"
#include "engine/localization/localize.h"
#include "game/core/singleton.h"
#include "game/ui/loc.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_page_id.h"

namespace marrow {
class Canvas;
class Camera;
class SpriteAtlas;
struct Sprite;
class Template;
}  // namespace marrow

namespace Morvane {

class UIMgr : public Singleton<UIMgr> {
public:
    static constexpr std::string_view kTypeName = "Morvane.UIMgr";
    static void Describe(marrow::Describer<UIMgr>& d);

    // The canvas sorting-order base of each layer.
    enum class SortOrder { Window = 1000, Dialog = 2000, Topmost = 3000 };

    const marrow::SpriteAtlas* spriteAtlas = nullptr;
    marrow::Ref<marrow::Canvas> canvas;
    // One template per page id, entry id - 1; a missing one is an error when the root wakes.
    std::vector<const marrow::Template*> pageTemplates2;
    std::map<UIPageId, marrow::Ref<UI::UIBasePage>> Pages;
    std::map<SortOrder, std::vector<UIPageId>> PagesOrder;
    bool Initted = false;

    UI::UIBasePage* Open(UIPageId id, int order);
    UI::UIBasePage* OpenWindow(UIPageId id) { return Open(id, static_cast<int>(SortOrder::Window)); }
    UI::UIBasePage* OpenDialog(UIPageId id) { return Open(id, static_cast<int>(SortOrder::Dialog)); }
    UI::UIBasePage* OpenTopmost(UIPageId id) { return Open(id, static_cast<int>(SortOrder::Topmost)); }
    void Close(UI::UIBasePage* page);
    void Close(UIPageId id);
    UI::UIBasePage* GetPage(UIPageId id) const;

    // Delivers a UI message to every shown component under the root that handles it.
    void SendMsg(const std::string& methodName, const std::any& param = {});

    const marrow::Sprite* GetSprite(const std::string& name) const;

    // Sets the label's text to its own term formatted with the parameters.
    template <class... P>
    void SetModelText(marrow::Label* label, const P&... params);

    // The generic confirm dialog and the ad-offer dialog.
    void CommonPop(const std::string& desc, const std::string& strBtnOk, const std::string& strBtnCancel,
                   std::function<void(bool)> resultAction);
    void CommonPopSingle(const std::string& desc);
    void AdPop(const std::string& desc, const std::string& strBtnOk, const std::string& strBtnCancel,
               std::function<void(bool)> resultAction);

    // Binds the UI canvas to a scene camera (nullptr: the scene's main camera).
    void ResetCamera(marrow::Camera* camera);
    // Whether the pointer is over a graphic of a shown page.
    bool IsHitUI() const;

    glm::vec2 WorldPosToUIPos(glm::vec3 worldPosition) const;
    float GetFixed(float value, const marrow::Canvas* forCanvas) const;
    float GetUIScale() const;
    static std::string NumToMoneyText(double num);
    void LeftOfText(marrow::Object* icon, marrow::Label* label) const;
    marrow::Canvas* GetUICanvas() const { return canvas.get(); }
    void EnablePage(bool enable, marrow::Object* object);

protected:
    void Awake() override;
};

template <class... P>
void UIMgr::SetModelText(marrow::Label* label, const P&... params) {
    if (label == nullptr) return;
    const auto* localize = label->object().Get<marrow::Localize>();
    if (localize == nullptr) return;
    label->SetText(Loc::GetModelText(*localize, params...));
}

}  // namespace Morvane
