/*
 * Checks term keys as templates load and puts their translations on the object's text element.
 * Components register on waking, so that a language switch reaches them until they are destroyed.
 */
#include "engine/localization/localize.h"

#include "engine/localization/localization.h"
#include "engine/localization/text_target.h"
#include "engine/scene/object.h"

namespace marrow {

void FieldReader<TermKey>::Read(JsonView value, TermKey& out, LoadContext& ctx) {
    if (!value.IsString()) ctx.Fail("expected a term");
    std::string key = value.AsString();
    // An empty key passes, and OnLocalize then leaves the text element alone. The check may itself
    // trigger the first load of the table.
    if (!key.empty() && !Localization::Table().HasTerm(key)) ctx.Fail("unknown term '" + key + "'");
    out.key = std::move(key);
}

void Localize::SetTerm(std::string term) {
    term_.key = std::move(term);
    OnLocalize();
}

void Localize::OnLocalize() {
    if (term_.key.empty()) return;
    auto* target = object().Get<TextTarget>();
    if (target == nullptr) return;
    target->SetText(Localization::GetTranslation(term_.key).value_or(std::string()));
}

void Localize::Awake() {
    Localization::Register(*this);
}

void Localize::OnEnable() {
    OnLocalize();
}

void Localize::OnDestroy() {
    Localization::Unregister(*this);
}

}  // namespace marrow
