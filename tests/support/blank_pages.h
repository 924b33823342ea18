// A page that does nothing, for tests whose page manager needs a template for every page id (a
// missing one stops the UI root) but that show only a few pages or none.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/type_info.h"
#include "game/ui/ui_base_page.h"
#include "game/ui/ui_page_id.h"

namespace marrow::testing {

class BlankPage : public Morvane::UI::UIBasePage {
public:
    static constexpr std::string_view kTypeName = "Test.BlankPage";

protected:
    void Awake() override {}
};

// The blank page's template text, for tests that write their UI root as a file.
inline constexpr const char* kBlankPageJson =
    R"({"name": "blank", "components": [{"type": "Test.BlankPage"}]})";

inline const Template& BlankPageTemplate() {
    static const Template blank("test/blank_page.json", kBlankPageJson);
    return blank;
}

// Registers the blank page and puts its template wherever the list has none (the list grows to one
// entry per page id).
inline void FillBlankPages(std::vector<const Template*>& templates) {
    Registry::Add<BlankPage>();
    templates.resize(static_cast<std::size_t>(Morvane::kPageCount), nullptr);
    for (const Template*& entry : templates) {
        if (entry == nullptr) entry = &BlankPageTemplate();
    }
}

}  // namespace marrow::testing
