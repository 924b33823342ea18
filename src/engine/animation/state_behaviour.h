// Code attached to an animator state by name: told when the state is entered, each frame in it, and
// when it is left (a transition out has finished, or Play jumped elsewhere). The game registers its
// behaviours once; a controller's state names them under "behaviours".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace marrow {

class Animator;

// What an animator reports about a state it plays.
struct AnimatorStateInfo {
    std::string name;       // full name: "Base Layer.faceOver"
    std::string shortName;  // "faceOver"
    std::uint32_t fullPathHash = 0, shortNameHash = 0;
    float normalizedTime = 0;  // 1 at the clip's end; counts on through the loops of a looping clip
    float length = 0;          // seconds of one pass at speed 1
    float speed = 1;
    bool loop = false;

    // By full or short name.
    bool IsName(std::string_view n) const { return n == name || n == shortName; }
};

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
};

class StateBehaviours {
public:
    using Factory = std::function<std::unique_ptr<StateBehaviour>()>;
    static void Add(std::string name, Factory factory);
    template <class T>
    static void Add(std::string name) {
        Add(std::move(name), [] { return std::make_unique<T>(); });
    }
    // nullptr for an unknown name.
    static std::unique_ptr<StateBehaviour> Create(std::string_view name);
};

}  // namespace marrow
