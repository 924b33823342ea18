/*
 * Wakes a finished copy of an effect where it can and makes a new one only when none is free.
 * PlayEffect asks ReuseParked first; each copy it instantiates goes into made_ under its
 * template's address, where later calls look for it.
 */
#include "game/core/effect_mgr.h"

#include "game/core/recycle_self.h"

namespace Morvane {

void EffectMgr::Describe(marrow::Describer<EffectMgr>& d) {
    d.Field("effectTemplates", &EffectMgr::effectTemplates);
}

void EffectMgr::Awake() {
    marrow::Engine::Current().KeepAcrossLoads(object());
}

marrow::Object* EffectMgr::ReuseParked(const marrow::Template* tmpl) {
    auto& copies = made_[tmpl];
    // References whose object is gone are dropped first, since the loop below dereferences each
    // one.
    std::erase_if(copies, [](const marrow::Ref<marrow::Object>& copy) { return !copy; });
    for (const auto& copy : copies) {
        const auto* recycle = copy->Get<RecycleSelf>();
        // Being hidden is not enough: isReclaim must be set as well.
        if (!copy->activeSelf() && recycle != nullptr && recycle->isReclaim) return copy.get();
    }
    return nullptr;
}

marrow::Object* EffectMgr::PlayEffect(EffectId id, glm::vec3 position) {
    const auto index = static_cast<std::size_t>(id);
    // With 3 templates, ids 1 to 3 pass and 4 gives null.
    if (id == EffectId::none || index > effectTemplates.size() || effectTemplates[index - 1] == nullptr) {
        return nullptr;
    }
    const marrow::Template* tmpl = effectTemplates[index - 1];
    marrow::Object* effect = ReuseParked(tmpl);
    if (effect != nullptr) {
        effect->SetParent(&object(), false);
        effect->transform().SetPosition(position);
        effect->SetActive(true);  // its RecycleSelf starts the particles and the timer again
        return effect;
    }
    effect = &marrow::Engine::Current().Instantiate(*tmpl, &object());
    effect->transform().SetPosition(position);
    // ReuseParked passes over copies without this component, so one lacking it would never be
    // played again.
    if (effect->Get<RecycleSelf>() == nullptr) effect->Add<RecycleSelf>();
    made_[tmpl].emplace_back(effect);
    return effect;
}

}  // namespace Morvane
