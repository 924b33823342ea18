// The level camera's five poses and the moves between them ("SwitchCamera"). A pose gives the
// camera's position and its orthographic half height; on a screen narrower than the board the
// height grows so that the whole row of pegs stays in view.
#pragma once

#include <glm/glm.hpp>
#include <map>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type_info.h"

namespace Morvane {

enum class CameraId { Main = 0, Store1 = 1, Store2 = 2, Store3 = 3, Main2 = 4 };

struct CameraData {
    glm::vec3 position{0};
    float orthoSize = 0;  // half the visible height, world units
};

class CameraMover : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.CameraMover";
    static void Describe(marrow::Describer<CameraMover>& d);

    // Half the width of world that must stay on screen (units): the base under the six pegs (1.31)
    // and a margin, about what the main pose shows at 720x1280. On a narrower screen the
    // orthographic size grows until this fits.
    float boardHalfWidth = 1.42f;

    marrow::Ref<marrow::Camera> cameraNow;
    std::map<CameraId, CameraData> cameraDatas;
    CameraId cameraIdNow = CameraId::Main;
    CameraId cameraIdTarget = CameraId::Main;
    float switchTime = 0;
    float timeStart = 0;

    void SwitchCamera(CameraId cameraId, float time);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Place(const CameraData& from, const CameraData& to, float t);
};

}  // namespace Morvane
