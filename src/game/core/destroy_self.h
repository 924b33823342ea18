// On a template: destroys its object after lifeTime, or at once when hidden.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace Morvane {

class DestroySelf : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.DestroySelf";
    static void Describe(marrow::Describer<DestroySelf>& d) { d.Field("lifeTime", &DestroySelf::lifeTime); }

    float lifeTime = 0.9f;  // seconds

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    marrow::Routine DestroyLater();
};

}  // namespace Morvane
