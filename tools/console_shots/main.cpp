// Draws the debug console offscreen, collapsed and on each of its pages, with a few log lines of
// every level, and writes one PNG per view into the folder given (default: the working folder).
//
//   SDL_VIDEODRIVER=offscreen dunmarrow-console-shots /tmp/console
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/debug_ui/debug_ui_host.h"
#include "engine/host/headless_host.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "game/core/debugger.h"

int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? argv[1] : ".";
    std::filesystem::create_directories(out);
    const glm::ivec2 size{720, 1280};
    marrow::HeadlessHost host({.size = size});
    marrow::Screen::SetSize(size.x, size.y);
    marrow::DebugUiHost overlay(host);
    marrow::Engine engine(host.clock(), 1, marrow::Assets());
    marrow::Object& object = engine.activeScene().CreateObject("Debugger");
    Morvane::Debugger& console = object.Add<Morvane::Debugger>();
    auto frame = [&] {
        host.clock().Advance(1.0 / 60);
        engine.Step();
        host.Draw();
    };
    for (int i = 0; i < 70; ++i) frame();  // past one second: a frame rate to show
    marrow::LogInfo("level 3 loaded");
    marrow::LogWarning("sprite 'star' has no slice");
    marrow::LogError("level 900: no such level");
    marrow::Log::Write(marrow::LogLevel::Fatal, "rope solver diverged");
    console._currentLogIndex = 2;
    auto shot = [&](const std::string& name) {
        frame();
        frame();  // the first frame of a new layout measures, the second draws it settled
        const std::string file = (out / (name + ".png")).string();
        if (!host.Shot(file)) std::fprintf(stderr, "could not write %s\n", file.c_str());
    };
    shot("collapsed");
    console.Expand(true);
    const std::pair<Morvane::DebugType, const char*> pages[] = {
        {Morvane::DebugType::Instruct, "instruct"}, {Morvane::DebugType::Console, "console"},
        {Morvane::DebugType::Memory, "memory"},     {Morvane::DebugType::System, "system"},
        {Morvane::DebugType::Screen, "screen"},     {Morvane::DebugType::Environment, "environment"}};
    for (const auto& [type, name] : pages) {
        console._debugType = type;
        shot(name);
    }
    return 0;
}
