// Tells the scene about the application as a whole: every component of every active object that
// declares the message gets "OnApplicationFocus"(bool), "OnApplicationPause"(bool) and
// "OnApplicationQuit"().
#pragma once

namespace marrow {

class Engine;

struct AppNotices {
    static void Focus(Engine& engine, bool focused);
    static void Pause(Engine& engine, bool paused);
    static void Quit(Engine& engine);
};

}  // namespace marrow
