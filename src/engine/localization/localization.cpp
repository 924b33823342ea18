/*
 * Keeps the table, the current language and the registered components in one process-wide state.
 * Table() fills it on first use and picks the starting language, and the language queries go
 * through it. A switch stores the new language first and then has the components fetch their texts
 * again. The engine's shutdown hook clears everything, so the next engine loads afresh.
 */
#include "engine/localization/localization.h"

#include <algorithm>
#include <vector>

#include "engine/localization/localize.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"

namespace marrow {
namespace {

struct State {
    std::optional<LocalizationTable> table;
    // An index into the table's languages; -1 when none is enabled, for which Translation finds no
    // text.
    int language = -1;
    std::string languageName;
    bool resetAtShutdown = false;
    std::vector<Ref<Localize>> live;  // in the order they woke
};

State& Current() {
    static State state;
    return state;
}

// Registers the shutdown hook at most once until Reset clears the flag. Without an engine nothing
// is registered and the flag stays false, so a later call can still do it.
void ResetWithEngine(State& state) {
    if (state.resetAtShutdown || !Engine::Exists()) return;
    state.resetAtShutdown = true;
    Engine::Current().AtShutdown([] { Localization::Reset(); });
}

// Needs state.table to be set. If the first language is disabled and the second enabled, the index
// becomes 1; if none is enabled, it stays -1 with an empty name.
void StartLanguage(State& state) {
    state.language = -1;
    state.languageName.clear();
    const auto& languages = state.table->languages();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (!languages[i].enabled) continue;
        state.language = static_cast<int>(i);
        state.languageName = languages[i].name;
        break;
    }
}

}  // namespace

const LocalizationTable& Localization::Table() {
    State& state = Current();
    if (!state.table) {
        if (!Engine::Exists()) {
            // Without an engine there are no assets to read, so an empty table is used and stays
            // until UseTable or Reset.
            state.table.emplace();
        } else {
            Assets& assets = Engine::Current().assets();
            const std::optional<std::string> text = assets.ReadText(kTermsAsset);
            if (!text) throw AssetError(std::string(kTermsAsset) + ": missing asset");
            // If reading or parsing throws, state.table stays empty and the next call tries again.
            state.table = LocalizationTable::Parse(*text, std::string(kTermsAsset));
            ResetWithEngine(state);
        }
        StartLanguage(state);
    }
    return *state.table;
}

void Localization::UseTable(LocalizationTable table) {
    State& state = Current();
    state.table = std::move(table);
    ResetWithEngine(state);
    StartLanguage(state);
}

const std::string& Localization::CurrentLanguage() {
    // Called for its effect: loading the table sets the name returned below.
    Table();
    return Current().languageName;
}

bool Localization::SetCurrentLanguage(std::string_view language) {
    // Disabled languages are skipped, and "en-GB" may settle on "en" when nothing matches exactly.
    const int index = Table().FindLanguage(language, true, true);
    if (index < 0) {
        LogWarning("Localization: no language '{}'", language);
        return false;
    }
    State& state = Current();
    state.language = index;
    state.languageName = state.table->languages()[static_cast<std::size_t>(index)].name;
    // A refresh may wake or destroy other components: walk a copy.
    std::erase_if(state.live, [](const Ref<Localize>& ref) { return !ref; });
    const std::vector<Ref<Localize>> live = state.live;
    for (const Ref<Localize>& component : live) {
        // An earlier refresh in this loop may have destroyed this component, so its reference is
        // tested again here.
        if (component) component->OnLocalize();
    }
    return true;
}

bool Localization::HasLanguage(std::string_view language, bool allowRegionless, bool skipDisabled) {
    return Table().FindLanguage(language, allowRegionless, skipDisabled) >= 0;
}

std::optional<std::string> Localization::GetTranslation(std::string_view term) {
    // Must come before the language is read, because the first load is what sets it.
    const LocalizationTable& table = Table();
    // Scripts written right to left would be turned for display here (no line-length limit, digits
    // kept in reading order). Chinese and English run left to right, so the text goes out unchanged.
    return table.Translation(term, Current().language);
}

// A reference obtained from Table() is dead after this. Clearing the flag lets the next engine get
// its own shutdown hook.
void Localization::Reset() {
    State& state = Current();
    state.table.reset();
    state.language = -1;
    state.languageName.clear();
    state.resetAtShutdown = false;
    state.live.clear();
}

void Localization::Register(Localize& component) {
    Current().live.emplace_back(&component);
}

void Localization::Unregister(Localize& component) {
    // Sweeps out references that have gone empty along with the given component.
    std::erase_if(Current().live, [&](const Ref<Localize>& ref) { return !ref || ref.get() == &component; });
}

}  // namespace marrow
