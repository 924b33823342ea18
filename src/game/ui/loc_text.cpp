/*
 * Expands the term list of the header twice: once into the table of keys behind Terms, once into
 * the function bodies, which look their key up through Text.
 */
#include "game/ui/loc_text.h"

#include "engine/localization/localization.h"

namespace Morvane {
namespace {

// The lookup runs anew on each call, so the result follows the current language.
std::string Text(std::string_view term) {
    return marrow::Localization::GetTranslation(term).value_or(std::string());
}

// The comma after each key separates the array entries; the one after the last is allowed.
#define MORVANE_LOC_TEXT_KEY(name, key) std::string_view(key),
constexpr std::string_view kTerms[] = {MORVANE_LOC_TEXT_TERMS(MORVANE_LOC_TEXT_KEY)};
#undef MORVANE_LOC_TEXT_KEY

}  // namespace

// Turns the row X(idt_Buy, "idt_Buy") into LocText::idt_Buy(), which returns Text("idt_Buy").
#define MORVANE_LOC_TEXT_DEFINE(name, key) \
    std::string LocText::name() {          \
        return Text(key);                  \
    }
MORVANE_LOC_TEXT_TERMS(MORVANE_LOC_TEXT_DEFINE)
#undef MORVANE_LOC_TEXT_DEFINE

std::span<const std::string_view> LocText::Terms() {
    // The table and the literals in it have static lifetime, so the span stays valid for the
    // entire run.
    return kTerms;
}

}  // namespace Morvane
