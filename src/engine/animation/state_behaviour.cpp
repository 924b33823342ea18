/*
 * Keeps a table from behaviour names to factories; Create calls the factory found and hands the
 * new object to the caller.
 */
#include "engine/animation/state_behaviour.h"

#include <map>

namespace marrow {
namespace {
std::map<std::string, StateBehaviours::Factory, std::less<>>& Factories() {
    // Built on first use, so behaviours can also be registered during static initialisation.
    static std::map<std::string, StateBehaviours::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

void StateBehaviours::Add(std::string name, Factory factory) {
    // A second Add under the same name replaces the first factory.
    Factories()[std::move(name)] = std::move(factory);
}

std::unique_ptr<StateBehaviour> StateBehaviours::Create(std::string_view name) {
    auto it = Factories().find(name);
    return it == Factories().end() ? nullptr : it->second();
}

}  // namespace marrow
