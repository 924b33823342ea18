// Remembers the engine's time scale when its object wakes (a development helper kept across loads).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace Morvane {

class TestHelper : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.TestHelper";
    static void Describe(marrow::Describer<TestHelper>&) {}

    float _timeScale = 1;

protected:
    void Awake() override;
};

}  // namespace Morvane
