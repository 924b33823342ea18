/*
 * Pays BlackBoard::GoldOffLine into the account when the page is confirmed. The close and OK
 * handlers both end in Pay, whose paid flag lets one payment through per showing, and OnOpen
 * clears that flag for the next.
 */
#include "game/meta/off_line_gold.h"

#include "game/data/black_board.h"
#include "game/ui/page_util.h"

namespace Morvane::UI {

void OffLineGold::Describe(marrow::Describer<OffLineGold>& d) {
    d.Field("textGold", &OffLineGold::textGold)
        .Field("btnClose", &OffLineGold::btnClose)
        .Field("btnOk", &OffLineGold::btnOk)
        .Field("btnAd", &OffLineGold::btnAd);
}

void OffLineGold::Awake() {
    _audioMgr = AudioMgr::Instance();
    _uimgr = UIMgr::Instance();
    _recordMgr = RecordMgr::Instance();
    FindChild(object(), textGold, "bg/paneGold/textGold");
    FindChild(object(), btnClose, "bg/btnClose");
    FindChild(object(), btnOk, "bg/btnOk");
    FindChild(object(), btnAd, "bg/btnAd");
    if (btnClose) btnClose->onClick.AddListener([this] { OnCloseClicked(); });
    if (btnOk) btnOk->onClick.AddListener([this] { OnOKClicked(); });
    if (btnAd) btnAd->onClick.AddListener([this] { OnAdClicked(); });
}

void OffLineGold::OnOpen() {
    // Without this reset a page shown a second time would pay nothing, since Pay returns early
    // while the flag is set.
    paid = false;
    if (btnOk) btnOk->interactable = true;
    Show(btnClose, false);
}

void OffLineGold::Pay() {
    if (paid) return;
    // Set before the gold is added, so a further click on either button finds the showing already
    // paid.
    paid = true;
    _recordMgr->Record().Account().AddGold(BlackBoard::GoldOffLine);
    if (btnOk) btnOk->interactable = false;
}

void OffLineGold::OnCloseClicked() {
    _audioMgr->PlaySound("Close");
    Pay();
}

void OffLineGold::OnOKClicked() {
    _audioMgr->PlaySound("Button");
    Pay();
}

void OffLineGold::OnAdClicked() {
    _audioMgr->PlaySound("Button");
}

}  // namespace Morvane::UI
