// A control that shows its chosen option and, when tapped, a list of all options above everything
// else; tapping an option chooses it, tapping beside the list closes it.
//
// The list is built when it opens, as a child "Dropdown List" of the root canvas with a sorting order
// of its own: a full-screen "Blocker" and a "List" of buttons "Item <n>: <text>". A list too long for
// the room below the dropdown scrolls: its buttons then stand in "List/Content".
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/ui_action.h"

namespace marrow {

struct DropdownOption {
    std::string text;
    const Sprite* image = nullptr;
};

template <>
struct FieldReader<DropdownOption> {
    static void Read(JsonView value, DropdownOption& out, LoadContext& ctx);
};

class Dropdown : public Selectable, public PointerClickListener {
public:
    static constexpr std::string_view kTypeName = "Dropdown";
    static void Describe(Describer<Dropdown>& d);

    static constexpr int kListSortingOrder = 30000;  // above every page
    static constexpr float kListMargin = 24;         // units kept free below a list cut to fit

    std::vector<DropdownOption> options;
    Ref<Label> captionText;
    Ref<Image> captionImage;
    float itemHeight = 0;  // 0: the dropdown's own height
    const Sprite* listSprite = nullptr;
    glm::vec4 listColor{1};
    glm::vec4 itemTextColor{0.231f, 0.184f, 0.290f, 1};
    UiAction<int> onValueChanged;

    int value() const { return value_; }
    void SetValue(int v);  // tells the listeners when it changed
    void SetValueWithoutNotify(int v);
    void RefreshShownValue();

    void Show();
    void Hide();
    bool isShown() const { return static_cast<bool>(list_); }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    int value_ = 0;
    Ref<Object> list_;
};

}  // namespace marrow
