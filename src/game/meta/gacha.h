// The capsule machine page: a free draw each time the stars reach the next threshold, else a draw for
// a rewarded video. A draw tumbles the capsules in the dome, turns the knob, drops one capsule down
// the chute and opens it on the item won; the result must be collected before another draw starts.
#pragma once

#include <array>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/routine.h"
#include "game/core/audio_mgr.h"
#include "game/data/record_mgr.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_mgr.h"

namespace Morvane::UI {

class Gacha : public UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.Gacha";
    static void Describe(marrow::Describer<Gacha>& d);

    // Timings of the draw (s, scaled game time).
    static constexpr float kTumbleTime = 1.1f;
    static constexpr float kKnobTime = 0.5f;
    static constexpr float kBallOutTime = 0.7f;
    static constexpr float kPopTime = 0.35f;
    static constexpr int kBallCount = 5;

    marrow::Ref<marrow::Button> btnOk, btnBack, btnAd, btnGet;
    marrow::Ref<marrow::Label> textDesc, textStars;
    marrow::Ref<marrow::Object> animBall1, animBall2, animBall3, animBall4, animBall5;
    marrow::Ref<marrow::Object> animBoxBtn, animOutBall;
    marrow::Ref<marrow::Object> paneGet;
    marrow::Ref<marrow::Image> iconGet;
    marrow::Ref<marrow::Object> paneItem;
    std::vector<marrow::Ref<marrow::Object>> items;

    AudioMgr* _audioMgr = nullptr;
    UIMgr* _uimgr = nullptr;
    RecordMgr* _recordMgr = nullptr;
    bool hasVideo = false;
    // From the press of a draw until its result is collected: no other draw may start.
    bool drawing = false;

    void OnOpen() override;
    void UpdateState();
    void ResetAnim();
    // "OnStartGacha": plays the draw of the item that the manager has just granted.
    void PlayAnim1();

protected:
    void Awake() override;
    void Update() override;

private:
    std::array<marrow::Object*, kBallCount> Balls() const;
    void OnOkClicked();
    void OnAdClicked();
    void OnGetClicked();
    void SetDrawButtonsAvailable(bool on);
    marrow::Routine PlayDraw();

    std::array<glm::vec2, kBallCount> ballHome_{};
    glm::vec2 outBallHome_{0};
    bool homesKnown_ = false;
    float idleTime_ = 0;  // s since open: the capsules bob gently while idle
    bool tumbling_ = false;
};

}  // namespace Morvane::UI
