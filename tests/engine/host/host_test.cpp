// The host without a display: input from SDL events, the offscreen window and its frame loop, the
// report of a missing display, clocks and the preference store.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/animation/tween.h"
#include "engine/canvas/rect_transform.h"
#include "engine/host/device.h"
#include "engine/host/event_translator.h"
#include "engine/host/headless_host.h"
#include "engine/host/host_error.h"
#include "engine/host/preferences.h"
#include "engine/host/simulated_clock.h"
#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/register.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/scene/input.h"
#include "engine/scene/type_info.h"
#include "engine/stage/stage.h"

namespace marrow {
namespace {

// Sets environment variables for one test and puts them back after it.
class Environment {
public:
    // A null value removes the variable instead of setting it.
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied before the change, since the pointer from getenv may not survive
        // it. An empty optional records that the variable was not set, which differs from being
        // set to nothing.
        saved_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~Environment() {
        // Undone last to first, so a name set twice ends at its first value: setting an unset name
        // to a and then b saves "unset" and "a", and going backwards restores a, then unsets it.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The event is zeroed first so that the fields not filled in have known values. Mouse positions
// are in window units from the top-left corner.
SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives touch positions as fractions of the window, 0 to 1 from the top-left corner, unlike
// the mouse's window units.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(EventTranslator, MouseAndFirstTouchAreOnePointerFromTheBottomLeft) {
    EventTranslator translator;
    // A window of 360 x 640 units drawn at 720 x 1280 pixels.
    translator.SetSizes({360, 640}, {720, 1280});
    Input input;
    translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 40), input);
    // Doubled to pixels, {10, 40} is {20, 80}; counted from the bottom, 1280 - 80 is 1200.
    EXPECT_EQ(input.pointer, glm::vec2(20, 1200));
    EXPECT_TRUE(input.pointerPressed && input.pointerHeld);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 600;
    translator.Translate(motion, input);
    translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, 100, 600), input);
    EXPECT_EQ(input.pointer, glm::vec2(200, 80));
    EXPECT_TRUE(input.pointerReleased);
    EXPECT_FALSE(input.pointerHeld);

    // A fresh input clears the flags left by the mouse, while the translator keeps its sizes.
    input = Input{};
    translator.Translate(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f), input);
    translator.Translate(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), input);  // a second finger is ignored
    // A quarter of 720 is 180, and a quarter down from the top of 1280 leaves 960 from the bottom.
    // The second finger would have given 648 across.
    EXPECT_EQ(input.pointer, glm::vec2(180, 960));
    // Lifting the ignored finger must not end the press of the first, so the translator has to
    // tell them apart by id.
    translator.Translate(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f), input);
    EXPECT_TRUE(input.pointerHeld);
    translator.Translate(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), input);
    EXPECT_FALSE(input.pointerHeld);
    EXPECT_TRUE(input.pointerReleased);
    // The lifting finger also carries a position, and the pointer follows it to the middle of the
    // window.
    EXPECT_EQ(input.pointer, glm::vec2(360, 640));
}

TEST(EventTranslator, KeysTextAndWindowNotices) {
    EventTranslator translator;
    Input input;
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_s, SDLK_EQUALS, SDLK_RETURN, SDLK_AC_BACK}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        translator.Translate(e, input);
    }
    // Key presses are kept in order, repeats included. The Android back key reads as escape, which
    // is why that name stands at both ends.
    EXPECT_EQ(input.keysPressed,
              (std::vector<std::string>{"escape", "backspace", "s", "=", "return", "escape"}));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL's text field is a fixed buffer of 32 bytes; these two characters take 6 bytes in UTF-8
    // plus the closing zero.
    std::strcpy(text.text.text, "关卡");
    translator.Translate(text, input);
    EXPECT_EQ(input.text, "关卡");

    struct Case {
        Uint8 window;
        EventTranslator::Notice notice;
    };
    for (const Case& c : {Case{SDL_WINDOWEVENT_FOCUS_LOST, EventTranslator::Notice::FocusLost},
                          Case{SDL_WINDOWEVENT_MINIMIZED, EventTranslator::Notice::Minimised},
                          Case{SDL_WINDOWEVENT_CLOSE, EventTranslator::Notice::Quit}}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = c.window;
        EXPECT_EQ(translator.Translate(e, input), c.notice);
    }
    // Focus was lost in the first case, and the minimise and close events after it did not bring
    // it back.
    EXPECT_FALSE(input.focused);
}

TEST(Window, MissingDisplayIsReportedClearly) {
    Environment env;
    // With no driver forced and neither an X11 nor a Wayland display named, SDL finds nothing to
    // open a window on.
    env.Set("SDL_VIDEODRIVER", nullptr);
    env.Set("DISPLAY", nullptr);
    env.Set("WAYLAND_DISPLAY", nullptr);
    try {
        Window window({.title = "Ropewright"});
        FAIL() << "a window without a display";
    } catch (const HostError& e) {
        // rfind with position 0 can match at the start alone, so this checks that the message
        // begins with the window's title.
        EXPECT_EQ(std::string(e.what()).rfind("Ropewright needs a display", 0), 0U) << e.what();
        // The message also has to tell the user the way to run without a display.
        EXPECT_NE(std::string(e.what()).find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << e.what();
    }
}

class Catcher : public Component {
public:
    static constexpr std::string_view kTypeName = "Test.Catcher";
    static void Describe(Describer<Catcher>& d) {
        d.Message("OnApplicationFocus", &Catcher::OnApplicationFocus)
            .Message("OnApplicationQuit", &Catcher::OnApplicationQuit);
    }
    void OnApplicationFocus(bool focused) { focus = focused; }
    void OnApplicationQuit() { quit = true; }
    // Empty until a message comes, so "told that focus is lost" differs from "told nothing".
    std::optional<bool> focus;
    bool quit = false;
};

TEST(Window, OffscreenWindowRunsFramesUntilClosed) {
    Environment env;
    // Has to be set before the window is made, because SDL picks its video driver when video
    // starts.
    env.Set("SDL_VIDEODRIVER", "offscreen");
    Registry::Add<Catcher>();
    Window window({{180, 320}, 0, {}});
    Engine engine(window.clock(), 1, Assets(std::vector<std::filesystem::path>{}));
    engine.SetTargetFrameRate(200);
    auto& catcher = engine.activeScene().CreateObject("catcher").Add<Catcher>();
    EXPECT_EQ(Screen::width(), 180);

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // SDL copies the event into its queue, so the local may change or go afterwards. Both events
    // wait there until PumpEvents takes them.
    SDL_PushEvent(&focus);
    SDL_Event press = MouseButton(SDL_MOUSEBUTTONDOWN, 90, 300);
    SDL_PushEvent(&press);
    // True means that the loop may go on: neither event asks to quit.
    EXPECT_TRUE(window.PumpEvents(engine));
    // An empty optional does not equal false, so this passes only if the message arrived.
    EXPECT_EQ(catcher.focus, false);
    // Window units and pixels are the same size here, so x stays 90 and y turns into 320 - 300 =
    // 20.
    EXPECT_EQ(engine.input().pointer, glm::vec2(90, 20));
    window.Draw();
    // The scene has no camera; drawing still has to work and count none.
    EXPECT_EQ(window.renderer().stats().cameras, 0);

    // The close button ends the loop; the scene hears of it.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The quit event is already queued, so Run comes back instead of looping on, with 0 as its
    // result.
    EXPECT_EQ(window.Run(engine), 0);
    EXPECT_TRUE(catcher.quit);
}

TEST(HeadlessHost, DrawsOnlyWithGraphics) {
    HeadlessHost none({{64, 32}, false, 0, {}});
    // Without graphics, drawing reports false and a capture gives null, so callers have to check
    // the frame before using it.
    EXPECT_FALSE(none.Draw());
    EXPECT_EQ(none.Capture(), nullptr);
    HeadlessHost drawn({{64, 32}, true, 4, {}});
    auto frame = drawn.Capture();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width(), 64);
    EXPECT_EQ(frame->height(), 32);
}

// An asset folder of one red sprite ("red") and the page template given, as "page".
bool WritePageAssets(const std::filesystem::path& folder, const char* page) {
    // Creates the folder itself as well, being the parent of sprites.
    std::filesystem::create_directories(folder / "sprites");
    Texture red(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) red.SetPixel(x, y, {1, 0, 0, 1});
    }
    std::ofstream(folder / "page.json") << page;
    return red.SavePng((folder / "sprites/red.png").string());
}

// A page from a template, its sprite from the atlas and its text in the game's font, drawn by the
// host over the camera's picture once the stage joins canvas and renderer.
TEST(HeadlessHost, DrawsPagesWithTheRenderersAssets) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("marrow-page-" + std::to_string(::getpid()));
    ASSERT_TRUE(WritePageAssets(folder, R"({"name": "page", "components": [
        {"type": "RectTransform"}, {"type": "Canvas"}],
      "children": [
        {"name": "box", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
           "anchoredPosition": [50, 50], "sizeDelta": [60, 60]}, {"type": "Image", "sprite": "red"}]},
        {"name": "title", "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
           "anchoredPosition": [0, -40], "sizeDelta": [200, 60]},
          {"type": "Label", "text": "关卡1", "fontSize": 40, "color": "#000000"}]}]})"));
    HeadlessHost host({{200, 200}, true, 4, {}});
    {
        // The engine uses the host's clock, so the host stands outside this block. Engine and
        // stage end with the block, before the folder is removed.
        Engine engine(host.clock(), 1, Assets({folder}));
        Stage stage(engine);
        Object& camera = engine.activeScene().CreateObject("camera");
        camera.Add<Camera>().backgroundColor = {1, 1, 1, 1};
        engine.Instantiate("page");
        host.clock().Advance(0.02);
        engine.Step();
        auto frame = host.Capture();
        ASSERT_TRUE(frame);
        // The box is centred at {50, 50} from the bottom-left and is 60 wide, so it covers 20 to
        // 80 and leaves {10, 10} to the background. Pixel rows count from the bottom too.
        EXPECT_EQ(frame->GetPixel(50, 50), glm::vec4(1, 0, 0, 1)) << "the sprite";
        EXPECT_EQ(frame->GetPixel(10, 10), glm::vec4(1, 1, 1, 1)) << "the camera's background";
        // Counts dark pixels where the title stands, 40 below the top of a 200 high page. Red and
        // white both have a full red channel and do not count. The limit of 100 out of 6000 pixels
        // asks for some text, not for exact glyph shapes.
        int ink = 0;
        for (int y = 140; y < 190; ++y) {
            for (int x = 40; x < 160; ++x) ink += frame->GetPixel(x, y).x < 0.5f ? 1 : 0;
        }
        EXPECT_GT(ink, 100) << "the label";
    }
    std::filesystem::remove_all(folder);
}

// The stage joins before any tween exists, so the animation system is added after the canvas's
// publishing; the phases still pose first and publish last, so a frame shows this frame's tween.
TEST(HeadlessHost, DrawsATweenedImageWhereTheTweenPutItThisFrame) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("marrow-tween-" + std::to_string(::getpid()));
    ASSERT_TRUE(WritePageAssets(folder, R"({"name": "page", "components": [
        {"type": "RectTransform"}, {"type": "Canvas"}],
      "children": [
        {"name": "box", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
           "anchoredPosition": [20, 50], "sizeDelta": [20, 20]}, {"type": "Image", "sprite": "red"}]}]})"));
    HeadlessHost host({{400, 100}, true, 4, {}});
    {
        Engine engine(host.clock(), 1, Assets({folder}));
        Stage stage(engine);
        Object& camera = engine.activeScene().CreateObject("camera");
        camera.Add<Camera>().backgroundColor = {1, 1, 1, 1};
        Object& page = engine.Instantiate("page");
        Object& box = *page.Find("box");
        // 360 px in 0.1 s: about 70 px a frame of 0.02 s, far more than the box is wide.
        Tween::Run(box, 0.1f, Ease::Linear,
                   [&box](float share) { box.Get<RectTransform>()->anchoredPosition.x = 20 + 360 * share; });
        // Four frames of 0.02 s stay inside the tween's 0.1 s. The box goes to about 92, 164, 236
        // and 308, within the 400 pixel window.
        for (int frame = 0; frame < 4; ++frame) {
            host.clock().Advance(0.02);
            engine.Step();
            const float x = box.Get<RectTransform>()->anchoredPosition.x;
            // Being past 40 also keeps the second pixel below, 40 to the left, inside the picture.
            ASSERT_GT(x, 40) << "the tween has moved the box by frame " << frame;
            auto shot = host.Capture();
            ASSERT_TRUE(shot);
            // A picture one frame late would show the box about 72 pixels further left. It reaches
            // 10 to each side, so this pixel would be white.
            EXPECT_EQ(shot->GetPixel(static_cast<int>(x), 50), glm::vec4(1, 0, 0, 1)) << "frame " << frame;
            EXPECT_EQ(shot->GetPixel(static_cast<int>(x) - 40, 50), glm::vec4(1, 1, 1, 1))
                << "frame " << frame;
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(SimulatedClock, MovesOnlyWhenAdvanced) {
    // The clock starts from local time, 30 seconds before midnight on a day numbered 5 in the
    // week, at 8 hours ahead of UTC.
    SimulatedClock clock({2021, 10, 1, 23, 59, 30, 5}, 8 * 3600);
    EXPECT_EQ(clock.RealSeconds(), 0);
    clock.Advance(45.5);
    EXPECT_DOUBLE_EQ(clock.RealSeconds(), 45.5);
    const DateTime local = clock.LocalNow();
    // 45.5 seconds after 23:59:30 it is 00:00:15.5 on the next day, so day and weekday move on
    // together and the half second is dropped.
    EXPECT_EQ(local.day, 2);
    EXPECT_EQ(local.minute, 0);
    EXPECT_EQ(local.second, 15);
    EXPECT_EQ(local.weekday, 6);
    // Eight hours before local midnight is 16 o'clock of the day before.
    EXPECT_EQ(clock.UtcNow().hour, 16);
    // A negative step is ignored rather than taken off.
    clock.Advance(-3);
    EXPECT_DOUBLE_EQ(clock.RealSeconds(), 45.5) << "never backwards";
}

TEST(Preferences, SurviveARestartAndBrokenFiles) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("marrow-prefs-" + std::to_string(::getpid()));
    const auto file = folder / Preferences::kFileName;
    {
        // The store lives in its own block so that it is gone before the next one opens the file:
        // what is read back must come from disk.
        Preferences prefs(file);
        // A float cannot hold this number exactly, so integers have to be stored as integers to
        // come back the same.
        prefs.SetInt("offlineTime", 1633091400);
        prefs.SetFloat("volume", 0.5f);
        prefs.SetString("name", "关卡");
        // The test did not make the folder, so saving has to create it.
        ASSERT_TRUE(prefs.Save());
    }
    Preferences again(file);
    EXPECT_EQ(again.GetInt("offlineTime"), 1633091400);
    EXPECT_FLOAT_EQ(again.GetFloat("volume"), 0.5f);
    EXPECT_EQ(again.GetString("name"), "关卡");
    EXPECT_EQ(again.GetInt("missing", 7), 7);
    again.DeleteKey("name");
    EXPECT_FALSE(again.HasKey("name"));
    // Five bytes are too few to be a whole store. Opening it must give an empty store, not an
    // error. The key checked next was not deleted above, so its absence comes from the cut.
    std::filesystem::resize_file(file, 5);
    Preferences broken(file);
    EXPECT_FALSE(broken.HasKey("offlineTime"));
    std::filesystem::remove_all(folder);
}

TEST(Device, DescribesTheMachineAndKeepsItsDataDirectory) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("marrow-data-" + std::to_string(::getpid()));
    // The folder does not exist yet; setting it as the data directory has to create it, as the
    // check for a directory shows.
    Device::SetDataDirectory(folder);
    EXPECT_EQ(Device::DataDirectory(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    const DeviceInfo info = Device::Info();
    // The values differ from machine to machine, so the test asks only that they are filled in.
    EXPECT_FALSE(info.model.empty());
    EXPECT_FALSE(info.osVersion.empty());
    EXPECT_GT(info.processorCount, 0);
    Device::Vibrate();  // no haptic device here: nothing happens, nothing fails
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace marrow
