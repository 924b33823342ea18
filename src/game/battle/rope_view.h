// Shows a rope: each frame copies the rope's tube mesh into the mesh of the MeshRenderer on the same
// object, reusing its buffers. The lit material draws the outline and the ground shadow.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace marrow {
class Mesh;
}

namespace Morvane {

class RopeView : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.RopeView";

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<marrow::Mesh> mesh_;
};

}  // namespace Morvane
