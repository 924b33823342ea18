/*
 * Keeps one process-wide record through which game code and the host that draws the overlay
 * exchange data without calling each other. Game code adds passes and leaves requests; the host
 * runs the passes once a drawn frame, then takes the requests, which clears them. Nothing here
 * locks, so all calls belong on one thread.
 */
#include "engine/debug_ui/debug_gui.h"

#include <utility>
#include <vector>

namespace marrow {
namespace {

struct Entry {
    int id;
    DebugGui::Pass pass;
};

struct State {
    std::vector<Entry> passes;
    int nextId = 1;
    std::string glyphs;
    bool typing = false;
    std::string screenshot;
    bool fullScreenToggle = false;
    float dpi = 0;
    int refreshRate = 0;
};

// Built at the first call, so passes and glyphs can be added even during static initialisation.
State& state() {
    static State s;
    return s;
}

}  // namespace

int DebugGui::AddPass(Pass pass) {
    const int id = state().nextId++;
    state().passes.push_back({id, std::move(pass)});
    return id;
}

// An id that matches no pass is ignored.
void DebugGui::RemovePass(int id) {
    auto& passes = state().passes;
    std::erase_if(passes, [id](const Entry& e) { return e.id == id; });
}

// A pass added during the run is first called in the next one.
void DebugGui::RunPasses() {
    // A pass may remove passes (a button that destroys its object): run a snapshot.
    const std::vector<Entry> passes = state().passes;
    for (const Entry& e : passes) e.pass();
}

bool DebugGui::hasPasses() {
    return !state().passes.empty();
}

void DebugGui::AddGlyphs(const std::string& utf8) {
    state().glyphs += utf8;
}
const std::string& DebugGui::glyphs() {
    return state().glyphs;
}

bool DebugGui::typing() {
    return state().typing;
}
void DebugGui::SetTyping(bool typing) {
    state().typing = typing;
}

// One slot: asking for a.png, then b.png before the host takes it, yields only b.png. An empty
// name means no request.
void DebugGui::RequestScreenshot(std::string file) {
    state().screenshot = std::move(file);
}
std::string DebugGui::TakeScreenshotRequest() {
    return std::exchange(state().screenshot, {});
}

void DebugGui::RequestFullScreenToggle() {
    state().fullScreenToggle = true;
}
bool DebugGui::TakeFullScreenToggle() {
    return std::exchange(state().fullScreenToggle, false);
}

float DebugGui::dpi() {
    return state().dpi;
}
int DebugGui::refreshRate() {
    return state().refreshRate;
}
void DebugGui::SetRefreshRate(int hertz) {
    state().refreshRate = hertz;
}
void DebugGui::SetDpi(float dpi) {
    state().dpi = dpi;
}

// Ids restart at 1, so an id kept from before may match a new pass.
void DebugGui::Reset() {
    const std::string glyphs = state().glyphs;
    state() = State{};
    state().glyphs = glyphs;  // the labels are the program's, not the game's
}

}  // namespace marrow
