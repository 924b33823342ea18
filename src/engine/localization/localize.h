// Localize: binds a term to the text element of its object. The template names the term; the
// component shows the term's translation in the current language on the object's TextTarget (the
// canvas label) whenever it is enabled and whenever the language changes, and gives the term to
// code that fills in parameters itself.
//
//   { "name": "textTitle",
//     "components": [ { "type": "Label" }, { "type": "Localize", "term": "idt_Next" } ] }
//
// A term that the table does not know is an error of the template, naming its file, the object's
// path and the term.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/type_info.h"

namespace marrow {

// A term key as a template field: checked against the table as the template is read.
struct TermKey {
    std::string key;
};

template <>
struct FieldReader<TermKey> {
    static void Read(JsonView value, TermKey& out, LoadContext& ctx);
};

class Localize : public Component {
public:
    static constexpr std::string_view kTypeName = "Localize";
    static void Describe(Describer<Localize>& d) { d.Field("term", &Localize::term_); }

    const std::string& Term() const { return term_.key; }
    // Binds another term and shows it at once; the term is not checked here.
    void SetTerm(std::string term);

    // Shows the term's translation on the object's text element; an empty text when the current
    // language has none, nothing at all when the object carries no text element.
    void OnLocalize();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    TermKey term_;
};

}  // namespace marrow
