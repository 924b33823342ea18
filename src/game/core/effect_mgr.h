// Visual effects by id, played at a world position: a copy of the effect's template that parks
// itself when its particles end (RecycleSelf).
//
// Finished effects are reused: a parked copy of the same template is woken again instead of a new
// one being made, so memory stays flat however many ropes are freed.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/type_info.h"
#include "game/core/effect_id.h"
#include "game/core/singleton.h"

namespace Morvane {

class EffectMgr : public Singleton<EffectMgr> {
public:
    static constexpr std::string_view kTypeName = "Morvane.EffectMgr";
    static void Describe(marrow::Describer<EffectMgr>& d);

    // The template of effect id n is entry n - 1.
    std::vector<const marrow::Template*> effectTemplates;

    marrow::Object* PlayEffect(EffectId id, glm::vec3 position);

protected:
    void Awake() override;
    // Its own destroy handling, which does nothing: the manager can be made again.
    void OnDestroy() override {}

private:
    marrow::Object* ReuseParked(const marrow::Template* tmpl);
    std::map<const marrow::Template*, std::vector<marrow::Ref<marrow::Object>>> made_;
};

}  // namespace Morvane
