/*
 * Registers the Animator component, then ties property names to the component members they stand
 * for. A member with several channels gets one name per channel, so each can be driven by itself.
 */
#include "engine/animation/register_animation.h"

#include "engine/animation/animated_property.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/raw_image.h"
#include "engine/canvas/rect_transform.h"

namespace marrow {

void RegisterAnimationComponents() {
    Registry::Add<Animator>();
    AnimatedProperties::AddBuiltIns();
    static constexpr const char* kColor[] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i) {
        // The letter's place in kColor is also the channel index passed on, so the order of the
        // letters must match that of the channels: i = 3 registers "Graphic.color.a" with index 3.
        AnimatedProperties::AddComponent<Graphic>(std::string("Graphic.color.") + kColor[i], &Graphic::color,
                                                  i);
        AnimatedProperties::AddComponent<RawImage>(std::string("RawImage.uvRect.") + "xywh"[i],
                                                   &RawImage::uvRect, i);
    }
    static constexpr const char* kAxes[] = {"x", "y"};
    for (int i = 0; i < 2; ++i) {
        // These members are registered for two axes only, hence a loop apart from the four-channel
        // one.
        AnimatedProperties::AddComponent<RectTransform>(
            std::string("RectTransform.anchoredPosition.") + kAxes[i], &RectTransform::anchoredPosition, i);
        AnimatedProperties::AddComponent<RectTransform>(std::string("RectTransform.sizeDelta.") + kAxes[i],
                                                        &RectTransform::sizeDelta, i);
    }
    // Single numbers need no channel index and go through AddField.
    AnimatedProperties::AddField<CanvasGroup>("CanvasGroup.alpha", &CanvasGroup::alpha);
    AnimatedProperties::AddField<Image>("Image.fillAmount", &Image::fillAmount);
    AnimatedProperties::AddField<Label>("Label.fontSize", &Label::fontSize);
}

}  // namespace marrow
