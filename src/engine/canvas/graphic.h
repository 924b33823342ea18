// Base of everything a canvas draws: images, raw images and labels.
//
// A graphic draws its own rectangle's content, before its children. It takes pointer presses when
// raycastTarget is on, also where it is transparent: a dialog's dark backdrop is a graphic that takes
// every press meant for what lies under it.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace marrow {

class Material;

class Graphic : public Component {
public:
    static constexpr std::string_view kTypeName = "Graphic";
    static void Describe(Describer<Graphic>& d);

    glm::vec4 color{1};
    bool raycastTarget = true;

    // The rectangle of the same object. Every graphic needs one; the canvas gives one to a graphic
    // that has none when it first lays it out (a full-size element), so add yours before then.
    RectTransform* rectTransform() const;

    // Writes the graphic's triangles, in its own space, through the builder.
    virtual void Fill(UiMeshBuilder& mesh) = 0;
    // Whether a press at this screen point lands on the graphic (inside its rectangle by default).
    virtual bool HitTest(glm::vec2 screen) const;
    // The text shown, for the list of texts on screen; empty for pictures.
    virtual std::string ShownText() const { return {}; }
    // The tint a selectable's colour transition applies on top of color.
    glm::vec4 tint{1};
    // A canvas shader's material (a glow, say), owned elsewhere; nullptr: the plain canvas shader.
    const Material* material = nullptr;
};

}  // namespace marrow
