// Base of the components that draw in the world: mesh renderers, particle systems and 3D text.
// A renderer is seen by the cameras whose culling mask holds its object's layer; it adds its meshes
// to the frame in Collect, which only reads the scene.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace marrow {

class DrawCollector;

class Renderer : public Component {
public:
    static constexpr std::string_view kTypeName = "Renderer";
    static void Describe(Describer<Renderer>& d);

    int sortingOrder = 0;  // among equal queues, lower draws first
    bool castShadows = true;
    bool receiveShadows = true;

    virtual void Collect(DrawCollector& out) const = 0;

    // Every enabled renderer on an active object, in enabling order.
    static const std::vector<Renderer*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace marrow
