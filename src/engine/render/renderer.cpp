/*
 * Keeps a process-wide list of bare pointers to renderers: OnEnable appends, OnDisable removes and
 * All() returns the live list by reference.
 */
#include "engine/render/renderer.h"

namespace marrow {
namespace {
std::vector<Renderer*>& Enabled() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
}  // namespace

void Renderer::Describe(Describer<Renderer>& d) {
    d.Field("sortingOrder", &Renderer::sortingOrder)
        .Field("castShadows", &Renderer::castShadows)
        .Field("receiveShadows", &Renderer::receiveShadows);
}

void Renderer::OnEnable() {
    Enabled().push_back(this);
}

void Renderer::OnDisable() {
    std::erase(Enabled(), this);
}

// Enabling or disabling a renderer while looping over this list invalidates the loop's iterators.
const std::vector<Renderer*>& Renderer::All() {
    return Enabled();
}

}  // namespace marrow
