/*
 * Adds GuideMgr and the guide components from the UI namespace to marrow's type registry in one
 * call, so a caller needs no knowledge of the separate classes or their headers.
 */
#include "game/puzzle/guide/register_guide.h"

#include "engine/scene/type_info.h"
#include "game/puzzle/guide/guide.h"
#include "game/puzzle/guide/guide_douyin_record.h"
#include "game/puzzle/guide/guide_douyin_share.h"
#include "game/puzzle/guide/guide_first_level.h"
#include "game/puzzle/guide/guide_mgr.h"
#include "game/puzzle/guide/guide_second_level.h"

namespace Morvane {

void RegisterGuideComponents() {
    marrow::Registry::Add<GuideMgr>();
    marrow::Registry::Add<UI::Guide>();
    marrow::Registry::Add<UI::GuideFirstLevel>();
    marrow::Registry::Add<UI::GuideSecondLevel>();
    marrow::Registry::Add<UI::GuideDouyinRecord>();
    marrow::Registry::Add<UI::GuideDouyinShare>();
}

}  // namespace Morvane
