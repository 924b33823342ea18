/*
 * Brings a whole game up and down in a fixed order. The constructor names the device, picks the
 * data directory, then creates the engine, the stage and the game's first scene. Release takes
 * them down again, both for the destructor and for a constructor that fails after the engine
 * exists.
 */
#include "game/boot/boot.h"

#include "engine/audio/audio_system.h"
#include "engine/host/device.h"
#include "engine/scene/engine.h"
#include "engine/stage/stage.h"
#include "game/core/product.h"
#include "game/core/register_core.h"
#include "game/core/statics.h"
#include "game/data/config.h"
#include "game/data/record_mgr.h"
#include "game/data/register_data.h"
#include "game/meta/register_meta.h"
#include "game/platform/app_manager.h"
#include "game/platform/register_handlers.h"
#include "game/platform/register_platform.h"
#include "game/puzzle/guide/register_guide.h"
#include "game/puzzle/register_puzzle.h"
#include "game/screens/register_screens.h"
#include "game/ui/register_ui.h"

namespace Morvane {

void RegisterAllComponents() {
    // The Stage has registered the engine's types already; the registry keeps the first entry when
    // a type comes again.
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

namespace {

// Resets the game's statics, connects the game to the machine and loads the first scene, whose
// entry starts the game.
void StartGame(marrow::Engine& engine, const std::filesystem::path& dataDirectory) {
    // Statics outlive a Boot, so values left by an earlier game in the process are cleared first.
    // The types and the data directory must be set before LoadScene, whose objects may need them
    // as they wake.
    GameStatics::ResetAll();
    RegisterAllComponents();
    RecordMgr::SetDataDirectory(dataDirectory);
    engine.LoadScene(kFirstScene);
}

}  // namespace

Boot::Boot(const marrow::Clock& clock, const BootSettings& settings) {
    // The identity comes first because the default data directory is named after the product.
    marrow::Device::SetIdentity(Product::kPublisher, Product::kName);
    dataDirectory_ =
        settings.dataDirectory.empty() ? marrow::Device::DataDirectory() : settings.dataDirectory;
    engine_ = std::make_unique<marrow::Engine>(clock, settings.seed,
                                               marrow::Assets::Default(settings.assetOverrides));
    try {
        stage_ = std::make_unique<marrow::Stage>(*engine_);
        Tools::AppManager::SetPlatformChoice(settings.platform);
        StartGame(*engine_, dataDirectory_);
    } catch (...) {
        // The destructor does not run for a Boot that was never made.
        Release();
        throw;
    }
}

Boot::~Boot() {
    Release();
}

void Boot::Release() {
    // The stage goes first, since its destructor removes its system from the engine. Resetting an
    // empty pointer does nothing, so this also works when the stage was never made.
    stage_.reset();
    engine_.reset();
    marrow::AudioSystem::Close();
}

}  // namespace Morvane
