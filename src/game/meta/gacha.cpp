#include "game/meta/gacha.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/engine.h"
#include "game/core/game_event.h"
#include "game/core/messenger.h"
#include "game/data/data_mgr.h"
#include "game/data/game_config_mgr.h"
#include "game/meta/gacha_mgr.h"
#include "game/monetization/ad_mgr.h"
#include "game/ui/page_util.h"

namespace Morvane::UI {
namespace {
constexpr float kPi = 3.14159265f;
// How far the capsules bob while idle and jump while tumbling (units).
constexpr float kIdleBob = 4;
constexpr float kTumbleJump = 46;
constexpr float kChuteDrop = 100;  // the capsule falls this far out of the chute (units)

marrow::RectTransform* RectOf(marrow::Object* object) {
    return object != nullptr ? object->Get<marrow::RectTransform>() : nullptr;
}
float EaseOutBack(float t) {
    const float c = 1.70158f;
    const float u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}
float Bounce(float t) {
    // A fall that lands and bounces twice, 0 to 1.
    if (t < 0.6f) return (t / 0.6f) * (t / 0.6f);
    if (t < 0.85f) {
        const float u = (t - 0.725f) / 0.125f;
        return 1 - 0.12f * (1 - u * u);
    }
    const float u = (t - 0.925f) / 0.075f;
    return 1 - 0.04f * (1 - u * u);
}
}  // namespace

void Gacha::Describe(marrow::Describer<Gacha>& d) {
    d.Field("btnOk", &Gacha::btnOk)
        .Field("btnBack", &Gacha::btnBack)
        .Field("btnAd", &Gacha::btnAd)
        .Field("btnGet", &Gacha::btnGet)
        .Field("textDesc", &Gacha::textDesc)
        .Field("textStars", &Gacha::textStars)
        .Field("animBall1", &Gacha::animBall1)
        .Field("animBall2", &Gacha::animBall2)
        .Field("animBall3", &Gacha::animBall3)
        .Field("animBall4", &Gacha::animBall4)
        .Field("animBall5", &Gacha::animBall5)
        .Field("animBoxBtn", &Gacha::animBoxBtn)
        .Field("animOutBall", &Gacha::animOutBall)
        .Field("paneGet", &Gacha::paneGet)
        .Field("iconGet", &Gacha::iconGet)
        .Field("paneItem", &Gacha::paneItem)
        .Message("OnStartGacha", &Gacha::PlayAnim1);
}

void Gacha::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    GachaMgr::Instance();
    FindChild(object(), btnOk, "bg/btnOk");
    FindChild(object(), btnBack, "bg/btnBack");
    FindChild(object(), btnAd, "bg/btnAd");
    if (btnOk) btnOk->onClick.AddListener([this] { OnOkClicked(); });
    if (btnAd) btnAd->onClick.AddListener([this] { OnAdClicked(); });
    if (btnGet) btnGet->onClick.AddListener([this] { OnGetClicked(); });
    if (btnBack) {
        btnBack->onClick.AddListener([this] {
            _audioMgr->PlaySound("Button");
            _uimgr->Close(this);
            _uimgr->SendMsg("OnGachaClose");
        });
    }
    items.clear();
    if (paneItem) {
        for (const auto& row : paneItem->children()) items.emplace_back(row.get());
    }
}

std::array<marrow::Object*, Gacha::kBallCount> Gacha::Balls() const {
    return {animBall1.get(), animBall2.get(), animBall3.get(), animBall4.get(), animBall5.get()};
}

void Gacha::OnOpen() {
    // A draw that was left by closing the page is counted and saved already; the page starts afresh.
    StopAllRoutines();
    drawing = false;
    UpdateState();
    ResetAnim();
}

void Gacha::UpdateState() {
    Record::Level& level = _recordMgr->Record().Level();
    const int next = level.GetStarsCountNextGacha();
    const int total = level.GetStarsTotal();
    _uimgr->SetModelText(textDesc.get(), next);
    if (textStars) textStars->SetText(Ratio(total, next));
    Show(btnOk, false);
    Show(btnAd, false);
    if (total < next) {
        Show(btnAd, true);
        AdMgr* ads = AdMgr::Instance();
        hasVideo = ads != nullptr && ads->HasVideo();
        SetAvailable(btnAd.get(), hasVideo && !drawing);
    } else {
        Show(btnOk, true);
        SetAvailable(btnOk.get(), !drawing);
    }
    const auto& rows = DataMgr::Instance()->ItemsLists();
    for (std::size_t i = 0; i < items.size() && i < static_cast<std::size_t>(kItemTypeCount); ++i) {
        marrow::Object* row = items[i].get();
        if (row == nullptr) continue;
        Show(row->Find("btnAd"), false);
        marrow::Object* item = row->Find("btnItem");
        Show(item, true);
        if (item == nullptr) continue;
        if (auto* button = item->Get<marrow::Button>()) button->interactable = false;
        const int index = static_cast<int>(i) + 1;
        if (marrow::Object* icon = item->Find("icon")) {
            if (auto* image = icon->Get<marrow::Image>())
                image->sprite = _uimgr->GetSprite(rows[index].Icon());
        }
        if (marrow::Object* count = item->Find("textCount")) {
            if (auto* label = count->Get<marrow::Label>()) {
                label->SetText(
                    std::to_string(_recordMgr->Record().Item().GetItemCount(static_cast<ItemType>(i))));
            }
        }
    }
}

void Gacha::ResetAnim() {
    const auto balls = Balls();
    if (!homesKnown_) {
        for (int i = 0; i < kBallCount; ++i) {
            if (auto* rect = RectOf(balls[i])) ballHome_[i] = rect->anchoredPosition;
        }
        if (auto* rect = RectOf(animOutBall.get())) outBallHome_ = rect->anchoredPosition;
        homesKnown_ = true;
    }
    for (int i = 0; i < kBallCount; ++i) {
        if (auto* rect = RectOf(balls[i])) rect->anchoredPosition = ballHome_[i];
    }
    if (auto* rect = RectOf(animBoxBtn.get())) rect->visualScale = 1;
    tumbling_ = false;
    Show(animOutBall, false);
    Show(paneGet, false);
}

void Gacha::SetDrawButtonsAvailable(bool on) {
    if (btnOk) SetAvailable(btnOk.get(), on);
    if (btnAd) SetAvailable(btnAd.get(), on && hasVideo);
}

void Gacha::OnOkClicked() {
    _audioMgr->PlaySound("Button");
    if (drawing) return;
    drawing = true;
    SetDrawButtonsAvailable(false);
    Messenger::Broadcast(GameEvent::START_GACHA, false);
}

void Gacha::OnAdClicked() {
    _audioMgr->PlaySound("Button");
    if (drawing) return;
    AdMgr::RequestVideo(AdMgr::SceneId::gacha);
}

void Gacha::OnGetClicked() {
    _audioMgr->PlaySound("Button");
    if (!drawing || tumbling_) return;
    drawing = false;
    UpdateState();
    ResetAnim();
}

void Gacha::PlayAnim1() {
    _audioMgr->PlaySound("Lottery");
    // A video draw arrives here without a press of the free draw.
    drawing = true;
    SetDrawButtonsAvailable(false);
    StopAllRoutines();
    StartRoutine(PlayDraw());
}

marrow::Routine Gacha::PlayDraw() {
    const auto balls = Balls();
    tumbling_ = true;
    Show(paneGet, false);
    Show(animOutBall, false);
    // The capsules jump about in the dome, each at its own rhythm.
    for (float t = 0; t < kTumbleTime; t += marrow::Time::deltaTime()) {
        for (int i = 0; i < kBallCount; ++i) {
            auto* rect = RectOf(balls[i]);
            if (rect == nullptr) continue;
            const float phase = static_cast<float>(i) * 1.3f;
            const float jump = std::abs(std::sin(t * (9.0f + static_cast<float>(i)) + phase)) * kTumbleJump;
            const float sway = std::sin(t * 7.0f + phase * 2) * kTumbleJump * 0.4f;
            rect->anchoredPosition = ballHome_[i] + glm::vec2(sway, jump);
        }
        co_await marrow::NextFrame();
    }
    for (int i = 0; i < kBallCount; ++i) {
        if (auto* rect = RectOf(balls[i])) rect->anchoredPosition = ballHome_[i];
    }
    // The knob turns: two squashes.
    for (float t = 0; t < kKnobTime; t += marrow::Time::deltaTime()) {
        if (auto* rect = RectOf(animBoxBtn.get())) {
            rect->visualScale = 1 - 0.15f * std::abs(std::sin(t / kKnobTime * 2 * kPi));
        }
        co_await marrow::NextFrame();
    }
    if (auto* rect = RectOf(animBoxBtn.get())) rect->visualScale = 1;
    // One capsule drops out of the chute and bounces.
    Show(animOutBall, true);
    for (float t = 0; t < kBallOutTime; t += marrow::Time::deltaTime()) {
        if (auto* rect = RectOf(animOutBall.get())) {
            const float u = std::min(t / kBallOutTime, 1.0f);
            rect->anchoredPosition = outBallHome_ - glm::vec2(0, kChuteDrop * Bounce(u));
            rect->visualScale = 0.6f + 0.4f * u;
        }
        co_await marrow::NextFrame();
    }
    Show(animOutBall, false);
    // The result pops in.
    const auto& rows = DataMgr::Instance()->ItemsLists();
    const int index = static_cast<int>(GachaMgr::Instance()->resultType) + 1;
    if (iconGet) iconGet->sprite = _uimgr->GetSprite(rows[index].Icon());
    Show(paneGet, true);
    _audioMgr->PlaySound("RandomResult");
    auto* pop = paneGet ? paneGet->Get<marrow::RectTransform>() : nullptr;
    for (float t = 0; t < kPopTime; t += marrow::Time::deltaTime()) {
        if (pop != nullptr) pop->visualScale = std::max(0.0f, EaseOutBack(t / kPopTime));
        co_await marrow::NextFrame();
    }
    if (pop != nullptr) pop->visualScale = 1;
    tumbling_ = false;
}

void Gacha::Update() {
    if (tumbling_) return;
    idleTime_ += marrow::Time::deltaTime();
    const auto balls = Balls();
    for (int i = 0; i < kBallCount; ++i) {
        if (auto* rect = RectOf(balls[i])) {
            rect->anchoredPosition =
                ballHome_[i] + glm::vec2(0, kIdleBob * std::sin(idleTime_ * 2.0f + static_cast<float>(i)));
        }
    }
}

}  // namespace Morvane::UI
