// A component that writes its life-cycle calls to a shared journal.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/type_info.h"

namespace marrow::testing {

// A static inside an inline function is a single list shared by every test file that includes this
// header. It lasts as long as the process, so tests clear it themselves.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public Component {
public:
    static constexpr std::string_view kTypeName = "Test.Recorder";
    static void Describe(Describer<Recorder>& d) {
        // These names are the ones scene files and messages use. total and onUpdate are left out,
        // so only test code reaches them.
        d.Field("label", &Recorder::label)
            .Field("speed", &Recorder::speed)
            .Field("target", &Recorder::target);
        d.Message("Ping", &Recorder::Ping).Message("Add", &Recorder::Add);
    }

    std::string label = "r";
    float speed = 1;
    Ref<Object> target;
    int total = 0;
    std::function<void()> onUpdate;

    void Ping() { Journal().push_back(label + ".Ping"); }
    void Add(int n) { total += n; }

protected:
    void Awake() override { Journal().push_back(label + ".Awake"); }
    void OnEnable() override { Journal().push_back(label + ".OnEnable"); }
    void Start() override { Journal().push_back(label + ".Start"); }
    void Update() override {
        // Written before the hook, so the line is there even when the hook destroys this
        // component. Nothing after the hook touches a member.
        Journal().push_back(label + ".Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Journal().push_back(label + ".OnDisable"); }
    void OnDestroy() override { Journal().push_back(label + ".OnDestroy"); }
};

// A component without a frame step.
class Quiet : public Component {
public:
    static constexpr std::string_view kTypeName = "Test.Quiet";
};

// Fixtures call this before each of their tests, so it runs many times in one process.
inline void RegisterTestComponents() {
    Registry::Add<Recorder>();
    Registry::Add<Quiet>();
}

}  // namespace marrow::testing
