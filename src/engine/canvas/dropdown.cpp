/*
 * Keeps a chosen index in step with a caption, and builds a temporary list of buttons to change
 * it. A click toggles between Show, which builds the list under the topmost enabled canvas, and
 * Hide, which destroys it. The list's buttons reach back through a Ref to the dropdown, and a
 * choice goes through Set, which clamps, refreshes the caption and then notifies. Since the list
 * lives outside the dropdown's own subtree, disabling the dropdown has to close it explicitly.
 */
#include "engine/canvas/dropdown.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/scene/object.h"

namespace marrow {

void FieldReader<DropdownOption>::Read(JsonView value, DropdownOption& out, LoadContext& ctx) {
    if (value.IsString()) {
        out.text = value.AsString();
        return;
    }
    if (!value.IsObject()) ctx.Fail("an option is a text or {\"text\", \"image\"}");
    // Absent keys leave the option's present text or image as it was.
    if (value.Has("text")) FieldReader<std::string>::Read(value.Get("text"), out.text, ctx);
    if (value.Has("image")) FieldReader<const Sprite*>::Read(value.Get("image"), out.image, ctx);
}

void Dropdown::Describe(Describer<Dropdown>& d) {
    d.Inherit<Selectable>()
        .Field("options", &Dropdown::options)
        .Field("captionText", &Dropdown::captionText)
        .Field("captionImage", &Dropdown::captionImage)
        .Field("itemHeight", &Dropdown::itemHeight)
        .Field("listSprite", &Dropdown::listSprite)
        .Field("listColor", &Dropdown::listColor)
        .Field("itemTextColor", &Dropdown::itemTextColor)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Custom("value", [](Dropdown& dd, JsonView v, LoadContext& ctx) {
            // Stored as read, with no clamping and no notice to listeners; the caption follows in
            // Start.
            FieldReader<int>::Read(v, dd.value_, ctx);
        });
}

void Dropdown::Start() {
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::SetValue(int v) {
    Set(v, true);
}
void Dropdown::SetValueWithoutNotify(int v) {
    Set(v, false);
}

void Dropdown::Set(int v, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0; with none the value is 0.
    v = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    const bool changed = v != value_;
    value_ = v;
    // Refreshed even when the index is unchanged, since the options behind it may have been
    // edited.
    RefreshShownValue();
    // Comes last, so listeners already see the new value and caption.
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // An index outside the options clears the caption and its image instead of reading past the
    // end.
    const DropdownOption* option = value_ >= 0 && value_ < static_cast<int>(options.size())
                                       ? &options[static_cast<std::size_t>(value_)]
                                       : nullptr;
    if (Label* caption = captionText.get()) caption->text = option != nullptr ? option->text : "";
    if (Image* image = captionImage.get()) image->sprite = option != nullptr ? option->image : nullptr;
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    if (isShown()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Hide() {
    if (Object* list = list_.get()) Object::Destroy(list);
    // Makes isShown() false at once, whatever the destroyed object's remaining lifetime.
    list_.reset();
}

void Dropdown::Show() {
    Hide();
    Canvas* own = nullptr;
    for (Object* o = &object(); o != nullptr; o = o->parent()) {
        // No break here: each enabled canvas further up replaces the last, so the outermost one
        // wins.
        if (Canvas* c = o->Get<Canvas>(); c != nullptr && c->enabled()) own = c;
    }
    RectTransform* self = object().Get<RectTransform>();
    if (own == nullptr || self == nullptr) return;
    Object& rootObject = own->object();
    RectTransform& root = *rootObject.Get<RectTransform>();

    Object& list = rootObject.CreateChild("Dropdown List");
    list_ = &list;
    list.Add<RectTransform>().FillParent();
    Canvas& canvas = list.Add<Canvas>();
    // Without this the nested canvas would draw as part of the root and its sorting order would
    // not count.
    canvas.overrideSorting = true;
    canvas.sortingOrder = kListSortingOrder;

    // Created before the panel, so the panel comes later in the hierarchy and its rows get presses
    // first.
    Object& blocker = list.CreateChild("Blocker");
    blocker.Add<RectTransform>().FillParent();
    // Fully transparent, yet it still takes presses, which is what lets a tap beside the list
    // close it.
    blocker.Add<Image>().color = glm::vec4(0);
    Button& close = blocker.Add<Button>();
    close.transition = SelectionTransition::None;
    close.pressedScale = 1;
    // The list is not a child of the dropdown, so its callbacks check this reference instead of
    // holding a bare pointer.
    Ref<Dropdown> me(this);
    close.onClick.AddListener([me] {
        if (Dropdown* d = me.get()) d->Hide();
    });

    // The list hangs below the dropdown, as wide as it, one row per option.
    glm::vec2 corners[4];
    self->ScreenCorners(corners);
    glm::vec2 topLeft, bottomRight;
    // Both points use the lower edge of the dropdown, so the panel's top meets its bottom.
    // Converting to the root's local space turns pixels into the units that sizes and positions
    // below are given in.
    root.ScreenToLocal({std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[3].y)}, topLeft);
    root.ScreenToLocal({std::max(corners[2].x, corners[3].x), std::min(corners[0].y, corners[3].y)},
                       bottomRight);
    const float width = bottomRight.x - topLeft.x;
    const float row = itemHeight > 0 ? itemHeight : self->rect().height;
    // A list longer than the room below the dropdown is cut to whole rows that fit and scrolls, with
    // the chosen option in view.
    const float full = row * static_cast<float>(options.size());
    const float room = topLeft.y - root.rect().y - kListMargin;
    // If not even one row fits, the list keeps its full height and does not scroll.
    const bool scrolls = full > room && room >= row;
    // Ten rows of 80 need 800; with room for 500, six whole rows give a height of 480.
    const float height = scrolls ? std::floor(room / row) * row : full;
    Object& panel = list.CreateChild("List");
    RectTransform& panelRect = panel.Add<RectTransform>();
    panelRect.pivot = {0, 1};
    panelRect.sizeDelta = {width, height};
    panelRect.anchoredPosition = topLeft - root.rect().center();
    Image& background = panel.Add<Image>();
    background.sprite = listSprite;
    background.type =
        listSprite != nullptr && listSprite->border != glm::vec4(0) ? ImageType::Sliced : ImageType::Simple;
    background.color = listColor;

    Object* rows = &panel;
    if (scrolls) {
        panel.Add<RectMask>();
        Object& content = panel.CreateChild("Content");
        RectTransform& contentRect = content.Add<RectTransform>();
        contentRect.anchorMin = {0, 1};
        contentRect.anchorMax = {1, 1};
        contentRect.pivot = {0.5f, 1};
        contentRect.sizeDelta = {0, full};
        // Centres the chosen row where the ends allow it. With row 80, height 480, full 800 and
        // value 5, the offset is 400 - 200 = 200, within 0 to 320; value 0 would give -200 and is
        // held at 0.
        contentRect.anchoredPosition = {
            0, std::clamp(row * static_cast<float>(value_) - (height - row) * 0.5f, 0.0f, full - height)};
        ScrollRect& scroll = panel.Add<ScrollRect>();
        scroll.content = &contentRect;
        scroll.horizontal = false;
        scroll.movementType = ScrollMovement::Clamped;
        rows = &content;
    }
    for (std::size_t i = 0; i < options.size(); ++i) {
        Object& item = rows->CreateChild("Item " + std::to_string(i) + ": " + options[i].text);
        RectTransform& itemRect = item.Add<RectTransform>();
        itemRect.anchorMin = {0, 1};
        itemRect.anchorMax = {1, 1};
        itemRect.pivot = {0.5f, 1};
        itemRect.sizeDelta = {0, row};
        // The pivot and anchors sit at the top edge, so rows step downwards with negative y.
        itemRect.anchoredPosition = {0, -row * static_cast<float>(i)};
        Image& back = item.Add<Image>();
        // Rows other than the chosen one are invisible here but keep their image as the press
        // target.
        back.color = glm::vec4(1, 1, 1, static_cast<int>(i) == value_ ? 0.35f : 0.0f);
        Button& button = item.Add<Button>();
        const int index = static_cast<int>(i);
        button.onClick.AddListener([me, index] {
            if (Dropdown* d = me.get()) {
                // The list closes before the value is set, so listeners run with isShown() false.
                d->Hide();
                d->SetValue(index);
            }
        });
        Object& text = item.CreateChild("Item Label");
        text.Add<RectTransform>().FillParent();
        Label& label = text.Add<Label>();
        label.text = options[i].text;
        label.color = itemTextColor;
        label.fontSize = std::max(row * 0.5f, label.minSize);
    }
}

}  // namespace marrow
