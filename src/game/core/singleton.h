// The base of every manager: finds or creates the one live object of its type.
//
// Instance() returns the stored manager while it lives; else the first active manager of the type in
// the loaded scenes; else it creates a new object named after the type with " (Singleton)" appended,
// attaches the manager (whose Awake runs at once) and keeps the object across scene loads. Once the
// base's destroy handling has run for a type, Instance() returns nullptr for good. Managers that
// declare their own OnDestroy replace that handling, so a destroyed one is found or made anew on the
// next access (the map manager lives this way in the map scene).
//
// A manager class says its full type name, which names the created object:
//   class AudioMgr : public Singleton<AudioMgr> {
//   public: static constexpr std::string_view kTypeName = "Morvane.AudioMgr"; ...
#pragma once

#include <mutex>
#include <string>

#include "engine/scene/engine.h"
#include "game/core/statics.h"

template <class T>
class Singleton : public marrow::Component {
public:
    static T* Instance() {
        State& s = state();
        if (s.m_ShuttingDown) return nullptr;
        std::lock_guard<std::recursive_mutex> guard(s.m_Lock);
        if (!s.m_Instance) {
            marrow::Engine& engine = marrow::Engine::Current();
            T* found = engine.FindFirst<T>();
            if (found == nullptr) {
                marrow::Object& object =
                    engine.activeScene().CreateObject(std::string(T::kTypeName) + " (Singleton)");
                engine.KeepAcrossLoads(object);
                // The manager's Awake runs inside Add and may ask for Instance again: it then finds
                // this component in the scene.
                found = &object.Add<T>();
            }
            s.m_Instance = found;
        }
        return s.m_Instance.get();
    }

protected:
    // The base's destroy handling; a manager that overrides OnDestroy replaces it.
    void OnDestroy() override { state().m_ShuttingDown = true; }

private:
    struct State {
        bool m_ShuttingDown = false;
        std::recursive_mutex m_Lock;  // the game's only lock: guards the find-or-create
        marrow::Ref<T> m_Instance;
        State() {
            Morvane::GameStatics::AtReset([this] {
                m_ShuttingDown = false;
                m_Instance.reset();
            });
        }
    };
    static State& state() {
        static State s;
        return s;
    }
};
