// A fresh game for each test of the real-name rules: an engine on a clock that stands at a set
// local date and time, an empty data directory for the record, the game's own real-name UI, the
// platform facade as start-up sets it up, and the log lines of the test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/ui_system.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "engine/stage/stage.h"
#include "game/boot/boot.h"
#include "game/core/statics.h"
#include "game/data/record_mgr.h"
#include "game/platform/app_manager.h"
#include "game/platform/certify_result.h"
#include "game/platform/real_name/real_name.h"
#include "game/platform/real_name/real_name_mgr.h"
#include "game/ui/ui_mgr.h"
#include "support/blank_pages.h"
#include "support/finger.h"

namespace Morvane::testing {

// A clock standing at a set local time (UTC eight hours behind it).
class FixedClock : public marrow::Clock {
public:
    static constexpr std::int64_t kOffsetSeconds = std::int64_t{8} * 3600;

    double RealSeconds() const override { return realSeconds; }
    marrow::DateTime LocalNow() const override {
        return marrow::DateTime::FromSecondsSinceEpoch(local.SecondsSinceEpoch());
    }
    marrow::DateTime UtcNow() const override {
        return marrow::DateTime::FromSecondsSinceEpoch(local.SecondsSinceEpoch() - kOffsetSeconds);
    }
    void Set(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
        local = {year, month, day, hour, minute, second};
    }

    marrow::DateTime local{2021, 10, 14, 10, 0, 0};  // a Thursday morning: closed to minors
    double realSeconds = 0;
};

class RealNameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameStatics::ResetAll();
        RegisterAllComponents();
        root_ = std::filesystem::temp_directory_path() /
                ("dunmarrow-realname-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        RecordMgr::SetDataDirectory(root_);
        listener_ = marrow::Log::AddListener(
            [this](marrow::LogLevel, std::string_view text) { lines.emplace_back(text); });
        StartGame();
    }

    void TearDown() override {
        marrow::Log::RemoveListener(listener_);
        stage_.reset();
        engine_.reset();
        GameStatics::ResetAll();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // Quits the running game (if any) and starts a new one in the same process, as a restart does.
    void StartGame() {
        stage_.reset();
        engine_.reset();
        GameStatics::ResetAll();
        marrow::Screen::SetSize(720, 1280);
        engine_ = std::make_unique<marrow::Engine>(clock, 1u, marrow::Assets::Default());
        stage_ = std::make_unique<marrow::Stage>(*engine_);  // the sprites of the UI templates
        // The host's handlers, reached through the Java bridge (none here: every call answers empty).
        Tools::AppManager::Init();
        // A page manager with blank pages, for the panes that keep one.
        marrow::Object& root = engine_->activeScene().CreateObject("UIRoot");
        root.SetActive(false);
        marrow::testing::FillBlankPages(root.Add<UIMgr>().pageTemplates2);
        root.SetActive(true);
    }

    // The manager as the first scene carries it: on its own canvas, above every page, with the UI
    // template set before it wakes.
    RealNameMgr& MakeManager(bool withUi = true) {
        marrow::Object& holder = engine_->activeScene().CreateObject("RealNameMgr");
        holder.SetActive(false);
        holder.Add<marrow::RectTransform>();
        holder.Add<marrow::Canvas>().sortingOrder = 4000;
        holder.Add<marrow::CanvasScaler>().matchWidthOrHeight = 0.5f;
        RealNameMgr& mgr = holder.Add<RealNameMgr>();
        if (withUi) mgr.uiTemplate = &engine_->assets().GetTemplate("ui/real_name");
        holder.SetActive(true);
        return mgr;
    }

    // A platform's answer to the certification request, delivered where the facade's callback
    // leads: a result and a JSON text (nothing for no object).
    void AnswerCertification(CertifyResult result, const std::optional<std::string>& json);

    // How often the game asked the host to quit.
    int exits() const { return Count("AndroidHandler ExitGame"); }

    void Frame(double seconds = 1.0 / 60) {
        clock.realSeconds += seconds;
        engine_->Step();
    }

    // Types into an input field as a keyboard does: the field takes focus, the text arrives with
    // one frame's input, and the field lets go.
    void Type(marrow::InputField& field, const std::string& text) {
        field.ActivateInputField();
        engine_->input().text = text;
        Frame();
        field.DeactivateInputField();
    }

    // A press and a release at the control's place on the screen, as a finger does it; false when a
    // press there would not reach it (hidden, covered or not interactable).
    bool Tap(const marrow::Component& control) {
        Frame();  // the screen as it stands now, laid out and published
        for (const marrow::UiControl& listed : marrow::UiSystem::Get().ListControls()) {
            if (listed.object.get() != &control.object()) continue;
            marrow::testing::TapListed(engine_->input(), listed, [this] { Frame(); });
            return true;
        }
        return false;
    }

    Record::Account& Account() { return RecordMgr::Instance()->Record().Account(); }
    std::filesystem::path saveFile() const { return root_ / "Save" / "GameData.sav"; }

    int Count(std::string_view part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [part](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }
    bool Logged(std::string_view part) const {
        for (const auto& line : lines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    FixedClock clock;
    std::vector<std::string> lines;

private:
    static inline int counter_ = 0;
    std::filesystem::path root_;
    std::unique_ptr<marrow::Engine> engine_;
    std::unique_ptr<marrow::Stage> stage_;
    int listener_ = 0;
};

}  // namespace Morvane::testing
