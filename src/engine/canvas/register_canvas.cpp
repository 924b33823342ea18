/*
 * Adds the canvas's component types to the Registry through one plain function. Nothing here runs
 * by itself at start-up, so the types are added only when RegisterCanvasComponents is called,
 * which has to happen before anything looks them up.
 */
#include "engine/canvas/register_canvas.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/graphic_raycaster.h"
#include "engine/canvas/horizontal_layout_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/label.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/raw_image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "engine/canvas/toggle_group.h"
#include "engine/canvas/vertical_layout_group.h"

namespace marrow {

// A new canvas component needs its include above and a line here. Selectable has no line of its
// own: it serves as a base, and Slider, for one, takes over its fields through Inherit in its own
// Describe.
void RegisterCanvasComponents() {
    Registry::Add<RectTransform>();
    Registry::Add<Canvas>();
    Registry::Add<CanvasScaler>();
    Registry::Add<CanvasGroup>();
    Registry::Add<GraphicRaycaster>();
    Registry::Add<Image>();
    Registry::Add<RawImage>();
    Registry::Add<Label>();
    Registry::Add<Mask>();
    Registry::Add<RectMask>();
    Registry::Add<Button>();
    Registry::Add<Toggle>();
    Registry::Add<ToggleGroup>();
    Registry::Add<Slider>();
    Registry::Add<ScrollRect>();
    Registry::Add<Dropdown>();
    Registry::Add<InputField>();
    Registry::Add<HorizontalLayoutGroup>();
    Registry::Add<VerticalLayoutGroup>();
}

}  // namespace marrow
