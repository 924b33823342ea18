#include "game/boot/boot.h"

#include "engine/host/device.h"
#include "engine/scene/engine.h"
#include "engine/stage/stage.h"
#include "game/core/register_core.h"
#include "game/core/statics.h"
#include "game/data/config.h"
#include "game/data/record_mgr.h"
#include "game/data/register_data.h"
#include "game/meta/register_meta.h"
#include "game/platform/register_handlers.h"
#include "game/platform/register_platform.h"
#include "game/puzzle/guide/register_guide.h"
#include "game/puzzle/register_puzzle.h"
#include "game/screens/register_screens.h"
#include "game/ui/register_ui.h"

namespace Morvane {

void RegisterAllComponents() {
    marrow::RegisterEngineComponents();
    RegisterCoreComponents();
    RegisterDataComponents();
    RegisterUiComponents();
    RegisterScreenComponents();
    RegisterPlatformComponents();
    RegisterHandlerComponents();
    RegisterPuzzleComponents();
    RegisterMetaComponents();
    RegisterGuideComponents();
}

void StartGame(marrow::Engine& engine, const BootSettings& settings) {
    GameStatics::ResetAll();
    RegisterAllComponents();
    Record::Config::vibrator = [] { marrow::Device::Vibrate(Record::Config::kVibrationMilliseconds); };
    RecordMgr::SetDataDirectory(settings.dataDirectory);
    engine.LoadScene(kFirstScene);
}

}  // namespace Morvane
