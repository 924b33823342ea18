// An engine on a still clock with one object that records the messages it receives.
#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/type_info.h"

namespace marrow::testing {

class StillClock final : public Clock {
public:
    double RealSeconds() const override { return 0; }
    DateTime LocalNow() const override { return {}; }
    DateTime UtcNow() const override { return {}; }
};

// Records each "Heard" message with its argument and the thread it ran on.
class Listener final : public Component {
public:
    static constexpr std::string_view kTypeName = "Test.Listener";
    static void Describe(Describer<Listener>& d) {
        d.Message("Heard", &Listener::Heard);
        d.Message("Poke", &Listener::Poke);
    }
    void Heard(const std::string& argument) {
        heard.push_back(argument);
        threads.push_back(std::this_thread::get_id());
    }
    void Poke() { ++pokes; }

    std::vector<std::string> heard;
    std::vector<std::thread::id> threads;
    int pokes = 0;
};

struct TestScene {
    TestScene() {
        static const bool registered = (Registry::Add<Listener>(), true);
        (void)registered;
        listener = &engine.activeScene().CreateObject("Ear").Add<Listener>();
    }

    StillClock clock;
    Engine engine{clock, 1, Assets()};
    Listener* listener = nullptr;
};

}  // namespace marrow::testing
